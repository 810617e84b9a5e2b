#pragma once
// Whole-number edits of the recommendation dialogs: a value above the top is set back to
// it with a message as it is typed, and a text that is no whole number is refused.
#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;
class tnotifier;

void limitedit(QLineEdit* edit, int32_t top, const std::string& message, tnotifier& notifier);
// The edit's number, or nullopt after the message.
[[nodiscard]] std::optional<int32_t> editnumber(const QLineEdit* edit, tnotifier& notifier);

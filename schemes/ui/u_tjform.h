#pragma once
// What the statistics dialogs of the fix/kill page share: their number edits and reading
// them as the run needs them.
#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;
class QWidget;
struct tpublic;

// A number edit named name with its text (typing is not limited to the spin range).
QLineEdit* tjedit(QWidget* parent, const char* name, const char* text);
// The edit's integer; none, after the integer-conversion message, when it holds none.
[[nodiscard]] std::optional<int32_t> tjint(tpublic& pub, const QLineEdit* e);

#pragma once
// Controls that show a value read from a file or kept state, so that a save without a touch
// writes the value back as it was: a list combo that lacks it among its items shows it by an
// item of its own (gone when another value is shown); an edit too short for it keeps it whole
// behind the cut text it shows, until the user changes the edit.
class QComboBox;
class QLineEdit;
class QString;

// Selects the item reading text (the first such item); else adds an item of its own reading
// text and selects it without running a change handler. An item an earlier call added goes.
void showstored(QComboBox* box, const QString& text);

// Whether the item at index is one showstored added (not one of the box's own).
bool isstoreditem(const QComboBox* box, int index);

// Sets the edit's text; a text longer than the edit's maximum length shows cut to it.
void showstored(QLineEdit* edit, const QString& text);

// The text showstored set, whole, while the edit still shows it unchanged; else the edit's text.
QString storedtext(const QLineEdit* edit);

// Writes text into a box only when it shows another text, as the platform sets a control's
// text only when it differs: a handler that writes back the text the box already shows (a
// scroll bar moved by the box's own change) keeps the caret and the completed part selected,
// so the next typed key replaces the completion instead of being appended to it.
void setshowntext(QComboBox* box, const QString& text);

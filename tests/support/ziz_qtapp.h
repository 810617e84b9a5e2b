#pragma once
// The one QApplication of a test executable, created on first use, with the bundled font
// as the application font so offscreen pictures come out the same everywhere.

class QApplication;
class QLineEdit;
class QString;
class QWidget;

QApplication& ensureqtapp();

// Saves what the widget shows as build/screenshots/<name>.png, for a reviewer to look at.
bool savescreenshot(QWidget& widget, const QString& name);

// Puts the focus on w with a Tab from the widget the Tab order puts before it, as a user does.
void tabonto(QWidget* w);

// Replaces what the edit shows key by key, as a user who selects it all and types over it;
// an empty text is one Delete.
void typeover(QLineEdit* edit, const QString& text);

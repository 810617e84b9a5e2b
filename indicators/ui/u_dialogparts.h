#pragma once
// What the pickers' forms share: centring on the screen, a column of buttons and the
// colours of the forms.
#include <QColor>

#include <initializer_list>

class QPushButton;
class QVBoxLayout;
class QWidget;

// Money green, the background of several pickers and of the wait notice.
inline const QColor moneygreen(192, 220, 192);

void centreonscreen(QWidget* w);
void setbackground(QWidget* w, const QColor& colour);
// The buttons one below the other, then a stretch.
QVBoxLayout* buttoncolumn(std::initializer_list<QPushButton*> buttons);

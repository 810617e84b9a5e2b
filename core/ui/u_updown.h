#pragma once
// An up-down pair beside a whole-number edit: a press steps the edit's number by the increment
// (one unless set), kept within the range (0 and up unless set), and then tells its owner,
// which reads the edit afterwards.
#include <QWidget>

class QLineEdit;
class QToolButton;

class tupdown : public QWidget {
    Q_OBJECT
public:
    tupdown(QLineEdit* buddy, QWidget* parent = nullptr);

    QToolButton* b_up;
    QToolButton* b_down;

    void setminimum(int minimum) { minimum_ = minimum; }
    void setrange(int minimum, int maximum)
    {
        minimum_ = minimum;
        maximum_ = maximum;
    }
    void setincrement(int increment) { increment_ = increment; }
    // A press on an edit that holds no whole number leaves it as it is (the owner, told as
    // always, refuses the text) instead of stepping from 0.
    void setstrict(bool strict) { strict_ = strict; }

signals:
    void pressed();

private:
    void step(int delta);

    QLineEdit* buddy_;
    int minimum_ = 0;
    int maximum_ = 999999999;
    int increment_ = 1;
    bool strict_ = false;
};

// A whole-number edit named name showing value, with its arrows (named updown, stepping
// within lo..hi) beside it for the caller to lay out. The edit keeps what is typed, for the
// command to convert; a press on a text that holds no whole number leaves it.
QLineEdit* updownedit(QWidget* parent, const char* name, const char* updown, int lo, int hi, int value,
                      tupdown*& arrows);

// A whole-number edit showing text, with strict arrows of minimum..maximum right beside it,
// in one box for a form's layout; edit and arrows get the names given.
QWidget* numberedit(QWidget* parent, const char* name, const char* arrowsname, const QString& text, int minimum,
                    int maximum, QLineEdit*& edit, tupdown*& arrows);

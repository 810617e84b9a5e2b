#pragma once
// An up-down pair beside a whole-number edit. A press steps the number the edit shows by the
// increment (one unless set), kept within the range (0 and up unless set); a text that holds
// no whole number stays as typed. Either way the owner is told and reads the edit afterwards,
// so a command converting the text gives its own error: a typed text is never changed in silence.
#include <QWidget>

class QLineEdit;
class QToolButton;

class tupdown : public QWidget {
    Q_OBJECT
public:
    // The buttons are named after the edit (name_up, name_down) when it has a name.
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

signals:
    // After every press, whether or not the edit's text changed.
    void pressed();
    // After every press and every text typed into the edit.
    void changed();

private:
    void step(int delta);

    QLineEdit* buddy_;
    int minimum_ = 0;
    int maximum_ = 999999999;
    int increment_ = 1;
};

// A whole-number edit named name showing text, with arrows of lo..hi named arrowsname right
// beside it, in one box for the caller's layout.
QWidget* updownedit(QWidget* parent, const char* name, const char* arrowsname, const QString& text, int lo, int hi,
                    QLineEdit*& edit, tupdown*& arrows);
// The same for a caller that keeps only the edit; its arrows are named ud_ and the edit's name.
QWidget* updownedit(QWidget* parent, const char* name, const QString& text, int lo, int hi, QLineEdit*& edit);

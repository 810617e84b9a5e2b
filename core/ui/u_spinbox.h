#pragma once
// A number box with arrows that keeps what was typed into it, as an edit beside an up-down
// does: a text that is no number of its range (an emptied box, a number below its least
// value) stays shown when the box loses the focus or takes Enter, so the command that reads
// it refuses it with its message instead of taking the previous value without a word.
#include <QSpinBox>

class tspinbox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsvalue() const;
};

#pragma once
// An up-down pair beside a whole-number edit: a press steps the edit's number by one (never
// below the minimum, 0 unless set) and then tells its owner, which reads the edit afterwards.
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

signals:
    void pressed();

private:
    void step(int delta);

    QLineEdit* buddy_;
    int minimum_ = 0;
};

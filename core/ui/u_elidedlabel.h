#pragma once
// A one-line label for texts that come from files and settings (a hand-edited name, a
// damaged draw): it takes the width its layout gives and shows a longer text cut with "…",
// so that no such text widens its window past the screen. text() stays the whole text.
#include <QLabel>

class telidedlabel : public QLabel {
public:
    explicit telidedlabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

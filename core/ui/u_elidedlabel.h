#pragma once
// A one-line label whose text may be of any length (a draw read from a file, a name from
// the settings): it asks for no width of its own and shows what fits, cut with "…", so a
// long text never widens its window past the screen. text() stays the whole text.
#include <QLabel>

class telidedlabel : public QLabel {
    Q_OBJECT
public:
    explicit telidedlabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once
// A news line: a label that paints its one title at the offset the news tick gives, over
// its own background. tag is the line's offset in pixels.
#include <QLabel>
#include <QPoint>

#include <cstdint>

class tnewslabel : public QLabel {
    Q_OBJECT
public:
    explicit tnewslabel(const QString& text, QWidget* parent = nullptr);

    int32_t tag = 0;

    // The title and where its top-left corner goes; repaints.
    void drawtitle(const QString& title, QPoint at);
    QPoint titleat() const { return at_; }
    // A title of any width asks for no room: the line's place comes from its window.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint at_{1, 0};
};

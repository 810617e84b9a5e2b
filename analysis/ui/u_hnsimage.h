#pragma once
// A picture shown at its own size, telling where the mouse was pressed (the determinant
// view's pick area) and when the widget was resized (the page is drawn to fit).
#include <QImage>
#include <QWidget>

class thnsimage : public QWidget {
    Q_OBJECT
public:
    explicit thnsimage(QWidget* parent = nullptr);

    void setpicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void pressed(int x, int y, Qt::MouseButton button);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
};

#pragma once
// The new-draw notice: a small borderless window in the bottom-right corner of the work
// area, on top of the others and never taking the focus, with the draw's text and a link
// to the quick update. Its shape is cut from its picture where that is pure blue.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QToolButton;
class thoverlink;

class Tf_inform : public QWidget {
    Q_OBJECT
public:
    // picture: the notice's picture file; missing, the window is a plain rectangle.
    explicit Tf_inform(const std::string& picture, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* l_info;
    QToolButton* SpeedButton1; // ×
    QLabel* l_status_info1;    // 快速更新
    thoverlink* quicklink;

    // Runs when 快速更新 is pressed, before the notice hides.
    std::function<void()> onquickupdate;

    // The draw text, shown as it stands and whole (the notice grows wider than its design
    // width for a longer text), and the notice in its corner.
    void showinfo(const std::string& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The window width w: × and 快速更新 keep their distance from the right edge, the
    // picture and its cut-out follow.
    void layoutto(int w);

    QImage image_;
    QPixmap picture_;
};

#include "f_inform.h"

#include "u_formparts.h"
#include "u_hoverlink.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {
constexpr int informwidth = 320, informheight = 84;
}

Tf_inform::Tf_inform(const std::string& picture, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("f_inform");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false); // a notice left up never keeps the program running
    setFocusPolicy(Qt::NoFocus);
    resize(informwidth, informheight);

    Label1 = named(new QLabel("最新开奖信息：", this), "Label1");
    Label1->setGeometry(12, 10, 200, 16);
    l_info = named(new QLabel(this), "l_info");
    l_info->setTextFormat(Qt::PlainText); // the module's text, never markup
    l_info->setGeometry(12, 32, informwidth - 24, 18);
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText("×");
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::hide);
    l_status_info1 = named(new QLabel("快速更新", this), "l_status_info1");
    quicklink = new thoverlink(l_status_info1, Qt::blue, Qt::red, Qt::blue, "text-decoration: underline;", [this] {
        if (onquickupdate)
            onquickupdate();
        hide();
    });

    image_ = QImage(QString::fromStdString(picture));
    layoutto(informwidth);
}

void Tf_inform::layoutto(int w)
{
    resize(w, informheight);
    SpeedButton1->setGeometry(w - 24, 4, 18, 18);
    l_status_info1->setGeometry(w - 80, informheight - 24, 64, 16);
    if (image_.isNull())
        return;
    // The picture fills the window; its pure-blue pixels are cut out, so clicks pass them.
    const QImage scaled = image_.scaled(size()).convertToFormat(QImage::Format_RGB32);
    picture_ = QPixmap::fromImage(scaled);
    // The bitmap marks the blue pixels; the region made from it is every other pixel.
    const QImage blue = scaled.createMaskFromColor(qRgb(0, 0, 255), Qt::MaskInColor);
    setMask(QRegion(QBitmap::fromImage(blue)));
}

void Tf_inform::showinfo(const std::string& text)
{
    l_info->setText(q(text));
    // Ten numbers a draw can be wider than the design's label: the notice grows to show them.
    const int need = l_info->fontMetrics().horizontalAdvance(l_info->text());
    const int w = std::max(informwidth, l_info->x() + need + 12);
    if (w != width())
        layoutto(w);
    l_info->resize(w - l_info->x() - 12, l_info->height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + area.width() - width() - 1, area.y() + area.height() - height() - 1);
    }
    show();
}

void Tf_inform::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

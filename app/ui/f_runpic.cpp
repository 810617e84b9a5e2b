#include "f_runpic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int picwidth = 420;
constexpr int picheight = 240;
constexpr int maxexposewait = 1000; // ms

QPixmap splashpicture()
{
    QPixmap pic(picwidth, picheight);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picheight);
    sky.setColorAt(0, QColor(24, 64, 128));
    sky.setColorAt(1, QColor(8, 24, 56));
    p.fillRect(pic.rect(), sky);
    // A row of ten balls: the ten places of a draw.
    for (int i = 0; i < 10; ++i) {
        const QRectF ball(30 + i * 37, 150, 30, 30);
        QRadialGradient shade(ball.center() - QPointF(5, 5), 18);
        shade.setColorAt(0, QColor(255, 240, 200));
        shade.setColorAt(1, QColor(220, 60 + i * 15, 40));
        p.setBrush(shade);
        p.setPen(Qt::NoPen);
        p.drawEllipse(ball);
        p.setPen(Qt::white);
        p.drawText(ball, Qt::AlignCenter, QString::number(i + 1));
    }
    QFont title = QApplication::font();
    title.setPointSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 215, 90));
    p.drawText(QRect(0, 30, picwidth, 50), Qt::AlignCenter, "riVAvudoz");
    QFont sub = QApplication::font();
    sub.setPointSize(14);
    p.setFont(sub);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 85, picwidth, 30), Qt::AlignCenter, "ziZIz衡岳数枢");
    sub.setPointSize(9);
    p.setFont(sub);
    p.setPen(QColor(200, 210, 230));
    p.drawText(QRect(0, 205, picwidth, 24), Qt::AlignCenter, "正在载入数据，请稍候...");
    return pic;
}

} // namespace

Tf_runpic::Tf_runpic(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("f_runpic");
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(splashpicture());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    setFixedSize(picwidth, picheight);
}

void Tf_runpic::showpainted()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // The window system maps a new window a moment later; painting before that is lost, and
    // the start-up that follows keeps the loop from painting it. So wait for the window to be
    // shown (a second at most), then paint it and hand the picture over.
    QElapsedTimer waited;
    waited.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < maxexposewait) {
        QApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(5);
    }
    repaint();
    QApplication::processEvents();
}

#include "f_formwait.h"

#include "u_dialogparts.h"
#include "u_files.h"
#include "u_formparts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int labelleft = 32;
constexpr int rightmargin = 10;
constexpr int textpadding = 30;
constexpr int clientheight = 27;
constexpr int lastframe = 6;

// Freed by freeformwait, never by a static destructor: the application is gone by then.
Tf_formwait*& instance()
{
    static Tf_formwait* notice = nullptr;
    return notice;
}

} // namespace

Tf_formwait::Tf_formwait(const std::string& exepath, QWidget* over)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), over_(over)
{
    setObjectName("f_formwait");
    setbackground(this, moneygreen);
    setFixedSize(390, clientheight);
    Label1 = named(new QLabel("正在配置中", this), "Label1");
    Label1->setGeometry(labelleft, 5, 390 - labelleft - rightmargin, 18);
    Animate1 = named(new QLabel(this), "Animate1");
    Animate1->setGeometry(8, 4, 16, 16);
    // Installed beside the executable; a first start makes no sound/ in the program folder.
    const std::string avi = programresource(exepath, "sound/process.gif");
    if (fileexists(avi)) {
        movie = new QMovie(q(avi), QByteArray(), this);
        movie->setScaledSize(QSize(16, 16));
        // Frames up to the sixth, over and over.
        connect(movie, &QMovie::frameChanged, this, [this](int frame) {
            if (frame >= lastframe)
                movie->jumpToFrame(0);
        });
        Animate1->setMovie(movie);
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (isVisible())
            repaint();
    });
    Timer1->start();
}

void Tf_formwait::showtext(const std::string& text)
{
    Label1->setText(q(text));
    if (text.empty()) {
        if (movie)
            movie->stop();
        // Showing again does not restart it: later texts are painted by the repaint below.
        Timer1->stop();
        hide();
        return;
    }
    if (!isVisible()) {
        placeover();
        show();
    }
    if (movie && movie->state() != QMovie::Running)
        movie->start();
    repaint();
}

void Tf_formwait::placeover()
{
    const QRect area = over_ ? over_->frameGeometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    move(area.center() - QPoint(width() / 2, height() / 2));
}

Tf_formwait& createformwait(const std::string& exepath, QWidget* over)
{
    auto& notice = instance();
    if (!notice)
        notice = new Tf_formwait(exepath, over);
    else if (over)
        notice->over_ = over;
    return *notice;
}

Tf_formwait* f_formwait()
{
    return instance();
}

void freeformwait()
{
    delete instance();
    instance() = nullptr;
}

void showwait(const std::string& text)
{
    Tf_formwait& notice = createformwait(programfolder(), nullptr);
    const int width = QFontMetrics(notice.Label1->font()).horizontalAdvance(q(text)) + textpadding;
    notice.Label1->resize(width, notice.Label1->height());
    notice.setFixedWidth(labelleft + width + rightmargin);
    notice.showtext(text);
}

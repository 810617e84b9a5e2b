#include "f_alarm.h"

#include "f_tjfz.h"
#include "f_zh.h"
#include "u_alarm.h"
#include "u_alarmgroup.h"
#include "u_condgroup.h"
#include "u_formparts.h"
#include "u_notifier.h"
#include "u_zh.h"
#include "u_zhcondforms.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

QPushButton* pagebutton(QWidget* parent, const char* name, const char* text, const char* hint, int x, int w = 25)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    b->setToolTip(QString::fromUtf8(hint));
    b->setGeometry(x, 152, w, 25);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

tf_alarm::tf_alarm(talarms& alarms, tnotifier& notifier, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), alarms_(alarms),
      notifier_(notifier)
{
    setObjectName("f_alarm");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedWidth(273);

    title = new QLabel(this);
    title->setObjectName("title");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(9, 8, 224, 14); // 14 high: bold CJK glyphs are clipped at 12

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("×");
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(255, 2, 17, 17);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::close);

    clb_alarm = new QListWidget(this);
    clb_alarm->setObjectName("clb_alarm");
    clb_alarm->setGeometry(8, 24, 257, 121);
    clb_alarm->setContextMenuPolicy(Qt::CustomContextMenu);
    pm = new QMenu(this);
    n_all = pm->addAction("全选");
    n_all->setObjectName("n_all");
    connect(n_all, &QAction::triggered, this, &tf_alarm::n_allClick);
    connect(clb_alarm, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm->popup(clb_alarm->viewport()->mapToGlobal(at)); });

    b_top = pagebutton(this, "b_top", "<<", "最早记录", 8);
    b_prior = pagebutton(this, "b_prior", "<", "上一次记录", 32);
    b_next = pagebutton(this, "b_next", ">", "下一次记录", 56);
    b_bottom = pagebutton(this, "b_bottom", ">>", "最后记录", 80);
    b_cond = pagebutton(this, "b_cond", "形成条件组消除警报    ", "", 120, 137);
    connect(b_top, &QPushButton::clicked, this, &tf_alarm::b_topClick);
    connect(b_prior, &QPushButton::clicked, this, &tf_alarm::b_priorClick);
    connect(b_next, &QPushButton::clicked, this, &tf_alarm::b_nextClick);
    connect(b_bottom, &QPushButton::clicked, this, &tf_alarm::b_bottomClick);
    connect(b_cond, &QPushButton::clicked, this, &tf_alarm::b_condClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &tf_alarm::Timer1Timer);

    // FormCreate: below the work area, no height, until a slide.
    const QRect area = workarea();
    setGeometry(area.right() - width(), area.bottom() + 1, 273, 0);
}

QRect tf_alarm::workarea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool tf_alarm::sliding() const
{
    return Timer1->isActive();
}

void tf_alarm::collapse()
{
    if (!isVisible())
        return;
    Timer1->stop();
    setGeometry(x(), workarea().bottom() + 1, width(), 0);
    close();
}

void tf_alarm::showevaluation()
{
    clb_alarm->clear();
    if (alarms_.pending)
        showslot(alarms_.shownslot);
}

void tf_alarm::initData()
{
    alarm_slidestep = 3;
    const QRect area = workarea();
    setMinimumHeight(0);
    setGeometry(area.right() - width(), area.bottom() + 1, width(), 0);
    raise();
    Timer1->start();
}

void tf_alarm::Timer1Timer()
{
    const QRect area = workarea();
    const int top = y() - alarm_slidestep;
    const int h = height() + alarm_slidestep;
    setGeometry(area.right() - width(), top, width(), h);
    if (area.bottom() + 1 - alarm_fullheight >= top) {
        Timer1->stop();
        update(); // the bottom edge
    }
}

void tf_alarm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    const int r = width() - 1, b = height() - 1;
    p.drawLine(0, b, 0, 0);
    p.drawLine(0, 0, r, 0);
    p.drawLine(r, 0, r, b);
    if (!sliding())
        p.drawLine(r, b, 0, b);
}

void tf_alarm::mousePressEvent(QMouseEvent* event)
{
    dragging_ = !sliding() && event->button() == Qt::LeftButton;
    dragfrom_ = event->globalPosition().toPoint() - pos();
}

void tf_alarm::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragfrom_);
}

void tf_alarm::showslot(uint8_t slot)
{
    alarms_.shownslot = slot;
    clb_alarm->clear();
    for (const talarminfodata& d : alarms_.alarm_calc.history[slot])
        clb_alarm->addItem(q(d.str_caption));
    n_allClick();
    title->setText(q(alarmtitle(alarms_.alarm_calc.str_qs[slot])));
}

void tf_alarm::b_topClick()
{
    showslot(alarmtop(alarms_.alarm_calc));
}

void tf_alarm::b_priorClick()
{
    showslot(alarmprior(alarms_.shownslot));
}

void tf_alarm::b_nextClick()
{
    if (alarms_.shownslot != alarms_.alarm_calc.b_cur)
        showslot(alarmnext(alarms_.alarm_calc, alarms_.shownslot));
}

void tf_alarm::b_bottomClick()
{
    showslot(alarms_.alarm_calc.b_cur);
}

void tf_alarm::n_allClick()
{
    for (int i = 0; i < clb_alarm->count(); ++i) {
        QListWidgetItem* item = clb_alarm->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void tf_alarm::b_condClick()
{
    Tf_zh* zh = zhpage ? zhpage() : nullptr;
    if (!zh) {
        notifier_.showmessage("超强组号页面尚未打开，无法形成条件组。");
        return;
    }
    if (!zh->page.hasroom(tzhpage::tcondtable::selfzb))
        return;
    std::vector<int32_t> checked;
    for (int i = 0; i < clb_alarm->count(); ++i)
        if (clb_alarm->item(i)->checkState() == Qt::Checked)
            checked.push_back(i);
    Tf_tjfz* f_tjfz = zh->condforms->f_tjfz;
    alarmstogroup(f_tjfz->data, alarms_.alarm_calc.history[alarms_.shownslot], checked);
    f_tjfz->setWindowTitle(alarmgroup_caption);
    const bool ok = f_tjfz->exec() == QDialog::Accepted;
    f_tjfz->setWindowTitle("条件分组");
    // A full list refuses the group with its message and no row.
    if (ok && addcondgroup(zh->page, f_tjfz->data)) {
        zh->showselfzblist();
        notifier_.showmessage(alarmgroup_done);
    }
}

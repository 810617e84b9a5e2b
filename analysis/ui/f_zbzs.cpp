#include "f_zbzs.h"

#include "f_largerset.h"
#include "f_xtqz.h"
#include "f_zbpx.h"
#include "f_zsdset.h"
#include "u_keyclick.h"
#include "u_checklist.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_fxd.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_selfdraw.h"
#include "u_tabstrip.h"
#include "u_text.h"
#include "u_zbpxzpaint.h"
#include "u_fxdparts.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* speednames[] = {"n_slow", "n_mid", "n_quick", "n_veryquick"};
constexpr const char* showitems[] = {"显示指标及特征图", "只显示指标走势图", "只显示特征走势图"};

QComboBox* numbercombo(QWidget* parent, const char* name, int from, int to, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    typedbox(c);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    return c;
}

// The tile over the whole picture from its top left corner, one more than fits each way.
void tile(QImage& canvas, const QImage& bg)
{
    if (bg.isNull())
        return;
    QPainter p(&canvas);
    for (int y = 0; y <= canvas.height() / bg.height(); ++y)
        for (int x = 0; x <= canvas.width() / bg.width(); ++x)
            p.drawImage(x * bg.width(), y * bg.height(), bg);
}

} // namespace

Tf_zbzs::Tf_zbzs(tpublic& pub, QWidget* parent) : QWidget(parent), pub_(pub)
{
    setObjectName("ts_zbzs");
    f_zsdset = new Tf_zsdset(this);
    f_largerset = new Tf_largerset(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    buildleft();
    buildmain();
    buildmenu();
    row->addWidget(p_zbzs_left);
    row->addWidget(p_zbzs_ifshow, 0, Qt::AlignTop);
    auto* main = named(new QWidget(this), "p_zbzs_main");
    auto* column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(i_zbzs, 1);
    column->addWidget(sb_zbzs_h);
    column->addWidget(m_zbzs_tj);
    row->addWidget(main, 1);
    zsd_zb.markersize = zsd_tz.markersize = 3;
    zsd_zb.linecolor = rgb(0, 0, 255);
    zsd_tz.linecolor = zsd_tz.markercolor = rgb(255, 0, 0);
}

void Tf_zbzs::setdialogs(Tf_xtqz* xtqz, Tf_zbpx* zbpx)
{
    xtqz_ = xtqz;
    zbpx_ = zbpx;
}

void Tf_zbzs::buildleft()
{
    p_zbzs_left = named(new QWidget(this), "p_zbzs_left");
    p_zbzs_left->setFixedWidth(200);
    tv_zbzs = named(new QTreeWidget(p_zbzs_left), "tv_zbzs");
    tv_zbzs->setHeaderHidden(true);
    gb_zbzs_tzxx = named(new QGroupBox("特征选项", p_zbzs_left), "gb_zbzs_tzxx");
    rb_zbzs_tz = named(new QRadioButton("特征", gb_zbzs_tzxx), "rb_zbzs_tz");
    cb_zbzs_tz = named(new QComboBox(gb_zbzs_tzxx), "cb_zbzs_tz");
    for (const char* f : zbzs_features)
        cb_zbzs_tz->addItem(f);
    rb_zbzs_dx = named(new QRadioButton("大小", gb_zbzs_tzxx), "rb_zbzs_dx");
    cb_zbzs_zjz = numbercombo(gb_zbzs_tzxx, "cb_zbzs_zjz", 1, 1000, "17");
    rb_zbzs_ys = named(new QRadioButton("除", gb_zbzs_tzxx), "rb_zbzs_ys");
    cb_zbzs_ys = numbercombo(gb_zbzs_tzxx, "cb_zbzs_ys", 4, 20, "4");
    rb_zbzs_tz->setChecked(true);
    auto* radios = new QButtonGroup(this);
    auto* grid = new QGridLayout(gb_zbzs_tzxx);
    const std::pair<QRadioButton*, QWidget*> rows[] = {{rb_zbzs_tz, cb_zbzs_tz}, {rb_zbzs_dx, cb_zbzs_zjz}, {rb_zbzs_ys, cb_zbzs_ys}};
    for (int i = 0; i < 3; ++i) {
        radios->addButton(rows[i].first);
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
        onclickchosen(rows[i].first, [this] { refresh_zbzs(); });
    }
    grid->addWidget(new QLabel("余数", gb_zbzs_tzxx), 2, 2);
    cb_zbzs_showzbtz = named(new QComboBox(p_zbzs_left), "cb_zbzs_showzbtz");
    for (const char* s : showitems)
        cb_zbzs_showzbtz->addItem(s);
    b_zbzs_refresh = named(new QPushButton("刷新", p_zbzs_left), "b_zbzs_refresh");
    Button6 = named(new QPushButton("缩小", p_zbzs_left), "Button6");
    b_zbzs_small = named(new QPushButton("放大", p_zbzs_left), "b_zbzs_small");
    b_zbzs_extendto = named(new QPushButton("扩至", p_zbzs_left), "b_zbzs_extendto");
    b_zbzs_px = named(new QPushButton("剖析", p_zbzs_left), "b_zbzs_px");
    auto* buttons = new QGridLayout;
    buttons->addWidget(b_zbzs_refresh, 0, 0);
    buttons->addWidget(b_zbzs_px, 0, 1);
    buttons->addWidget(Button6, 1, 0);
    buttons->addWidget(b_zbzs_small, 1, 1);
    buttons->addWidget(b_zbzs_extendto, 2, 0);
    auto* column = new QVBoxLayout(p_zbzs_left);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(tv_zbzs, 1);
    column->addWidget(gb_zbzs_tzxx);
    column->addWidget(cb_zbzs_showzbtz);
    column->addLayout(buttons);

    p_zbzs_ifshow = named(new QPushButton("<<", this), "p_zbzs_ifshow");
    p_zbzs_ifshow->setFixedWidth(24);

    connect(tv_zbzs, &QTreeWidget::itemClicked, this, [this] { refresh_zbzs(); });
    connect(cb_zbzs_tz, &QComboBox::currentIndexChanged, this, [this] { refresh_zbzs(); });
    for (QComboBox* c : {cb_zbzs_zjz, cb_zbzs_ys}) {
        onnumberentered(c, [this] { refresh_zbzs(); });
        // Every typed change redraws once the text is a usable number; a text that is not
        // waits for Enter, which reports it, so that no message interrupts the typing.
        ontypedvalue(
            c,
            [this, c] {
                int32_t v = 0;
                return wholenumber(c->currentText().toStdString(), v) && !(c == cb_zbzs_ys && v == 0);
            },
            [this] { refresh_zbzs(); });
    }
    connect(cb_zbzs_showzbtz, &QComboBox::currentIndexChanged, this, [this] { cb_zbzs_showzbtzChange(); });
    connect(b_zbzs_refresh, &QPushButton::clicked, this, [this] { b_zbzs_refreshClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(b_zbzs_small, &QPushButton::clicked, this, [this] { b_zbzs_smallClick(); });
    connect(b_zbzs_extendto, &QPushButton::clicked, this, [this] { b_zbzs_extendtoClick(); });
    connect(b_zbzs_px, &QPushButton::clicked, this, [this] { b_zbzs_pxClick(); });
    connect(p_zbzs_ifshow, &QPushButton::clicked, this, [this] { p_zbzs_ifshowClick(); });
}

void Tf_zbzs::buildmain()
{
    i_zbzs = named(new tzbpxzimage(this), "i_zbzs");
    i_zbzs->setMinimumSize(300, 200);
    i_zbzs->setContextMenuPolicy(Qt::CustomContextMenu);
    sb_zbzs_h = named(new QScrollBar(Qt::Horizontal, this), "sb_zbzs_h");
    sb_zbzs_h->setPageStep(10);
    // A click on the charts hands the keys to the scroll bar, so the arrows scroll them.
    i_zbzs->setFocusPolicy(Qt::ClickFocus);
    i_zbzs->setFocusProxy(sb_zbzs_h);
    m_zbzs_tj = named(new QPlainTextEdit(this), "m_zbzs_tj");
    m_zbzs_tj->setReadOnly(true);
    m_zbzs_tj->setFixedHeight(6 * m_zbzs_tj->fontMetrics().height() + 12); // three lines, wrapped
    connect(i_zbzs, &tzbpxzimage::mousemoved, this, [this](int x, int y) { i_zbzsMouseMove(x, y); });
    connect(i_zbzs, &tzbpxzimage::resized, this, [this] {
        if (isVisible())
            paint_zbzs();
    });
    connect(sb_zbzs_h, &QScrollBar::valueChanged, this, [this](int v) {
        if (!settingbar_)
            sb_zbzs_hChange(v);
    });
}

void Tf_zbzs::buildmenu()
{
    pm_zbzs = named(new QMenu(this), "pm_zbzs");
    n_zbtofilter = pm_zbzs->addAction("指标转至过滤");
    n_zbtofilter->setObjectName("n_zbtofilter");
    n_tztofilter = pm_zbzs->addAction("特征转至过滤");
    n_tztofilter->setObjectName("n_tztofilter");
    pm_zbzs->addSeparator();
    auto* moving = new QActionGroup(this);
    n_startscroll = checkitem(pm_zbzs, moving, "n_startscroll", "开始滚动", false);
    n_stopscroll = checkitem(pm_zbzs, moving, "n_stopscroll", "停止滚动", true);
    QMenu* direction = pm_zbzs->addMenu("滚动方向");
    auto* directions = new QActionGroup(this);
    n_scrolldown = checkitem(direction, directions, "n_scrolldown", "向下滚动", true);
    n_scrollup = checkitem(direction, directions, "n_scrollup", "向上滚动", false);
    QMenu* speed = pm_zbzs->addMenu("滚动速度");
    auto* speedgroup = new QActionGroup(this);
    for (int i = 0; i < 4; ++i)
        n_speed[i] = checkitem(speed, speedgroup, speednames[i], fxd_speedcaptions[i], i == 0);
    pm_zbzs->addSeparator();
    n_zbpx = pm_zbzs->addAction("指标剖析");
    n_zbpx->setObjectName("n_zbpx");
    n_chartset = pm_zbzs->addAction("图表属性");
    n_chartset->setObjectName("n_chartset");
    n_update = pm_zbzs->addAction("更新");
    n_update->setObjectName("n_update");

    t_zbzs_scroll = named(new QTimer(this), "t_zbzs_scroll");
    t_zbzs_scroll->setInterval(fxd_speeds[0]);
    connect(n_zbtofilter, &QAction::triggered, this, [this] { n_zbtofilterClick(); });
    connect(n_tztofilter, &QAction::triggered, this, [this] { n_tztofilterClick(); });
    connect(n_startscroll, &QAction::triggered, t_zbzs_scroll, qOverload<>(&QTimer::start));
    connect(n_stopscroll, &QAction::triggered, t_zbzs_scroll, &QTimer::stop);
    for (int i = 0; i < 4; ++i)
        connect(n_speed[i], &QAction::triggered, this, [this, i] { t_zbzs_scroll->setInterval(fxd_speeds[i]); });
    connect(n_zbpx, &QAction::triggered, this, [this] { b_zbzs_pxClick(); });
    connect(n_chartset, &QAction::triggered, this, [this] { n_chartsetClick(); });
    connect(n_update, &QAction::triggered, this, [this] { refresh_zbzs(); });
    connect(t_zbzs_scroll, &QTimer::timeout, this, [this] { t_zbzs_scrollTimer(); });
    connect(i_zbzs, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { pm_zbzs->popup(i_zbzs->mapToGlobal(at)); });
}

// ---- tree and refresh

void Tf_zbzs::fill_tv_zbzs()
{
    fillfxdzbtree(tv_zbzs, pub_);
}

bool Tf_zbzs::selected(std::string& code, std::string& caption) const
{
    return selectedzb(tv_zbzs, code, caption);
}

tzbzschoice Tf_zbzs::choice() const
{
    tzbzschoice c;
    c.radio = rb_zbzs_dx->isChecked() ? tzbzsradio::dx : rb_zbzs_ys->isChecked() ? tzbzsradio::ys : tzbzsradio::tz;
    c.feature = cb_zbzs_tz->currentIndex();
    c.zjz = cb_zbzs_zjz->currentText().toStdString();
    c.ys = cb_zbzs_ys->currentText().toStdString();
    return c;
}

void Tf_zbzs::refresh_zbzs()
{
    selectfirstzb(tv_zbzs);
    std::string code, caption;
    if (!selected(code, caption) || !calc_zbzs())
        return;
    paint_zbzs();
    if (zsd_zb.showstats != 1)
        stat_zbzs();
}

bool Tf_zbzs::calc_zbzs()
{
    std::string code, caption;
    return selected(code, caption) && ::calc_zbzs(pub_, code, caption, choice(), zsd_zb, zsd_tz);
}

void Tf_zbzs::layoutcharts()
{
    const int32_t T = i_zbzs->fontMetrics().boundingRect("1").height();
    const int32_t W = sb_zbzs_h->width(), H = i_zbzs->height();
    const int show = cb_zbzs_showzbtz->currentIndex();
    zsd_zb.enabled = show != 2;
    zsd_tz.enabled = show != 1;
    if (show == 0) {
        zsd_zb.chartrect = {10, 10, W - 20, H / 2 - 20};
        zsd_tz.chartrect = {10, H / 2 + 10, W - 20, H - 20};
    } else
        zsd_zb.chartrect = zsd_tz.chartrect = {10, 10, W - 20, H - 20};
    for (t_s_zsd* z : {&zsd_zb, &zsd_tz}) {
        const int32_t w = z->chartrect.width(), h = z->chartrect.height();
        z->plotrect = {30, T + 10, w - 20, h - T - 10};
    }
    if (show == 0)
        zsd_tz.plotrect = zsd_zb.plotrect;
}

void Tf_zbzs::paint_zbzs()
{
    if (zsd_zb.last < 1)
        return;
    layoutcharts();
    zbzs_scale(pub_, zsd_zb, zsd_tz);
    zsd_zb.calcscale();
    zsd_tz.calcscale();
    repaint_zbzs();
    if (zsd_zb.showstats == 1)
        stat_zbzs();
}

void Tf_zbzs::repaint_zbzs()
{
    QImage canvas(i_zbzs->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    tile(canvas, tilestrips().zbzs_bg);
    try {
        painters_[0].paint(zsd_zb, canvas);
        painters_[1].paint(zsd_tz, canvas);
    } catch (const ezizerror&) {
        // A chart that does not fit the picture is left out rather than stopping the page.
    }
    i_zbzs->setpicture(canvas);
    zbzs_lastx = zbzs_lasty = -1;
    i_zbzs->setcross(-1, -1);
}

void Tf_zbzs::stat_zbzs()
{
    const std::array<std::string, 3> lines = ::stat_zbzs(zsd_zb, zsd_tz);
    m_zbzs_tj->setPlainText(q(lines[0] + "\n" + lines[1] + "\n" + lines[2]));
    m_zbzs_tj->moveCursor(QTextCursor::Start);
}

void Tf_zbzs::setupbar()
{
    settingbar_ = true;
    sb_zbzs_h->setPageStep(10);
    sb_zbzs_h->setRange(1, std::max(1, pub_.workdm.recordcount()));
    sb_zbzs_h->setValue(zsd_zb.first);
    settingbar_ = false;
}

void Tf_zbzs::ts_zbzsShow()
{
    if (tv_zbzs->topLevelItemCount() == 0)
        fill_tv_zbzs();
    refresh_zbzs();
    setupbar();
    if (isVisible())
        sb_zbzs_h->setFocus();
}

// ---- handlers

void Tf_zbzs::b_zbzs_refreshClick()
{
    fill_tv_zbzs();
    refresh_zbzs();
    setupbar();
}

void Tf_zbzs::Button6Click()
{
    if (zbzs_zoomout(zsd_zb, zsd_tz)) {
        setupbar();
        paint_zbzs();
    }
}

void Tf_zbzs::b_zbzs_smallClick()
{
    if (zbzs_zoomin(zsd_zb, zsd_tz)) {
        setupbar();
        paint_zbzs();
    }
}

void Tf_zbzs::b_zbzs_extendtoClick()
{
    if (f_largerset->exec() != QDialog::Accepted)
        return;
    int32_t a = 0;
    if (!wholenumber(f_largerset->ComboBox1->currentText().toStdString(), a)) {
        pub_.notifier->showmessage(notintmsg(f_largerset->ComboBox1->currentText().trimmed().toStdString()));
        return;
    }
    if (zbzs_extendto(zsd_zb, zsd_tz, a)) {
        setupbar();
        paint_zbzs();
    }
}

void Tf_zbzs::b_zbzs_pxClick()
{
    std::string code, caption;
    if (zbpx_ && selected(code, caption))
        zbpx_->analyse(code, caption);
}

void Tf_zbzs::p_zbzs_ifshowClick()
{
    const bool show = !p_zbzs_left->isVisible();
    p_zbzs_left->setVisible(show);
    p_zbzs_ifshow->setText(show ? "<<" : ">>");
    refresh_zbzs();
}

void Tf_zbzs::cb_zbzs_showzbtzChange()
{
    gb_zbzs_tzxx->setEnabled(cb_zbzs_showzbtz->currentIndex() != 1);
    paint_zbzs();
}

void Tf_zbzs::sb_zbzs_hChange(int position)
{
    zbzs_scrollto(zsd_zb, zsd_tz, position);
    paint_zbzs();
}

void Tf_zbzs::t_zbzs_scrollTimer()
{
    if (!scrolltick(t_zbzs_scroll, this, n_startscroll, n_stopscroll))
        return;
    sb_zbzs_h->setValue(sb_zbzs_h->value() + (n_scrolldown->isChecked() ? 1 : -1));
}

void Tf_zbzs::i_zbzsMouseMove(int x, int y)
{
    // The cross lies over the picture, so moving it leaves the charts untouched.
    zbzs_lastx = x;
    zbzs_lasty = y;
    i_zbzs->setcross(x, y);
}

void Tf_zbzs::n_zbtofilterClick()
{
    std::string code, caption;
    if (selected(code, caption))
        zbzs_tofilter(pub_, code, caption);
}

void Tf_zbzs::n_tztofilterClick()
{
    std::string code, name;
    tzbzscond cond;
    if (!selected(code, name) || !zbzs_featurecond(pub_, code, name, choice(), cond))
        return;
    if (cond.twostate.empty()) {
        zbzs_addcond(pub_, cond);
        return;
    }
    if (!xtqz_)
        return;
    xtqz_->cb_xtqz->setitems(cond.twostate);
    xtqz_->zbcode = cond.formula;
    xtqz_->e_zbmm->setText(q(cond.caption));
    if (xtqz_->exec() != QDialog::Accepted)
        return;
    std::vector<int32_t> values;
    for (int row : xtqz_->cb_xtqz->checkedrows())
        values.push_back(row);
    (void)zbzs_addtwostate(pub_, cond, values, xtqz_->cb_xtqz_rc->isChecked()); // refused with its message
}

void Tf_zbzs::n_chartsetClick()
{
    Tf_zsdset& d = *f_zsdset;
    const t_s_dm& dm = pub_.workdm;
    d.issues->setissues(pub_.workdm.issues());
    d.cb_web->setChecked(zsd_zb.showgrid);
    d.cb_mousecatch->setChecked(zsd_zb.mousetrack);
    d.cb_signal->setChecked(zsd_zb.showtext);
    const int32_t count = dm.recordcount();
    if (zsd_zb.showstats == 2) {
        d.cb_fxtj_from->setCurrentIndex(zsd_zb.statsfrom - 1);
        d.cb_fxtj_to->setCurrentIndex(zsd_zb.statsto - 1);
    } else {
        d.cb_fxtj_from->setCurrentIndex(std::max(count - 100, 0));
        d.cb_fxtj_to->setCurrentIndex(count - 1);
    }
    (zsd_zb.showstats == 1 ? d.rb_show : zsd_zb.showstats == 2 ? d.rb_setfw : d.rb_all)->setChecked(true);
    (zsd_zb.rangemode == 1 ? d.rb_jcxs : zsd_zb.rangemode == 2 ? d.rb_y_max : d.rb_cgxs)->setChecked(true);
    if (zsd_zb.rangemode == 2)
        d.cb_y_max->setCurrentText(QString::number(zsd_zb.fixedmax));
    if (d.exec() != QDialog::Accepted)
        return;
    int32_t limit = zsd_zb.fixedmax;
    if (d.rb_y_max->isChecked() && !zbzs_limit(pub_, zsd_zb, d.cb_y_max->currentText().toStdString(), limit))
        return;
    for (t_s_zsd* z : {&zsd_zb, &zsd_tz}) {
        z->showgrid = d.cb_web->isChecked();
        z->mousetrack = d.cb_mousecatch->isChecked();
        z->showtext = d.cb_signal->isChecked();
        z->rangemode = d.rb_jcxs->isChecked() ? 1 : d.rb_y_max->isChecked() ? 2 : 0;
        z->fixedmax = limit;
    }
    zsd_zb.showstats = d.rb_show->isChecked() ? 1 : d.rb_setfw->isChecked() ? 2 : 0;
    if (zsd_zb.showstats == 2) {
        zsd_zb.statsfrom = d.cb_fxtj_from->currentIndex() + 1;
        zsd_zb.statsto = d.cb_fxtj_to->currentIndex() + 1;
    }
    refresh_zbzs();
}

#include "f_fxd.h"

#include "f_addpredict.h"
#include "f_cgd.h"
#include "f_chart_set.h"
#include "f_dgqzylzs.h"
#include "f_extend.h"
#include "f_extend2.h"
#include "f_fbd.h"
#include "f_fxd_zbpxz.h"
#include "f_hns.h"
#include "f_ver_zsd.h"
#include "f_zbpxz.h"
#include "f_zbzhfx.h"
#include "f_zbzhxt.h"
#include "f_zbzs.h"
#include "f_zhb.h"
#include "f_zhxtdb.h"
#include "f_zhyltb.h"
#include "u_formparts.h"
#include "u_clickedit.h"
#include "u_fxdchartpanel.h"
#include "u_fxdparts.h"
#include "u_tabstrip.h"
#include "u_workdm.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr const char* speednames[] = {"pm_item_slow", "pm_item_mid", "pm_item_quick", "pm_item_veryquick"};

struct tstyleitem {
    const char* name;
    const char* caption;
};
constexpr tstyleitem styleitems[] = {{"pm_item_ballnum", "球+数字"},
                                     {"pm_item_ball", "球"},
                                     {"pm_item_squarenum", "方块+数字"},
                                     {"pm_item_square", "方块"}};

} // namespace

Tf_fxd::Tf_fxd(tpublic& pub, tfxdhost& host, Tf_coldhotset* coldhotset, QWidget* parent)
    : QWidget(parent), pub_(pub), host_(host)
{
    setObjectName("f_fxd");
    setWindowTitle("走势分析");
    buildtabs(coldhotset);
    builddialogs();
    buildmenus();
    wheelonpage();
}

// The scroll bars and the tab strip leave the wheel to the page: a bar does not scroll by
// itself, and the strip does not step its tabs.
void Tf_fxd::wheelonpage()
{
    for (QScrollBar* bar : {ts_fbd->sb_fbd_v, ts_fbd->sb_fbd_h, ts_zbzs->sb_zbzs_h, ts_ver_zsd->sb_ver_zsd_v,
                            ts_ver_zsd->sb_ver_zsd_h, ts_dgqzylzs->sb_dgqzylzs_h})
        bar->installEventFilter(this);
}

bool Tf_fxd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QScrollBar*>(watched)) {
        FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_fxd::buildtabs(Tf_coldhotset* coldhotset)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pc_redfxd = named(new QTabWidget(this), "pc_redfxd");
    ts_zbzs = new Tf_zbzs(pub_, pc_redfxd);
    ts_ver_zsd = new Tf_ver_zsd(pub_, *this, pc_redfxd);
    ts_zbpxz = new Tf_fxd_zbpxz(pub_, pc_redfxd);
    ts_cgd = new Tf_cgd(pub_, pc_redfxd);
    ts_fbd = new Tf_fbd(pub_, fxd, coldhotset, pc_redfxd);
    ts_zhyltb = new Tf_zhyltb(pub_, fxd, pc_redfxd);
    ts_dgqzylzs = new Tf_dgqzylzs(pub_, pc_redfxd);
    sheets[tab_zbzs] = ts_zbzs;
    sheets[tab_ver_zsd] = ts_ver_zsd;
    sheets[tab_zbpxz] = ts_zbpxz;
    sheets[tab_cgd] = ts_cgd;
    sheets[tab_fbd] = ts_fbd;
    sheets[tab_zhyltb] = ts_zhyltb;
    sheets[tab_dgqzylzs] = ts_dgqzylzs;
    ts_hns = new Tf_hns(pub_, forms_, pc_redfxd);
    ts_zhb = new Tf_zhb(pub_, forms_, pc_redfxd);
    sheets[tab_hns] = ts_hns;
    sheets[tab_zhb] = ts_zhb;
    buildcharttabs();
    for (int i = 0; i < fxd_tabcount; ++i)
        pc_redfxd->addTab(sheets[i], QString::fromUtf8(fxd_tabs[i].caption));
    pc_redfxd->setCurrentIndex(tab_zbzs);
    column->addWidget(pc_redfxd);
    for (QWidget* sheet : sheets)
        sheetpolicies_.push_back(sheet->sizePolicy().verticalPolicy());
    fitcurrenttab();
    connect(pc_redfxd, &QTabWidget::currentChanged, this, [this] {
        fitcurrenttab();
        pagechanged();
    });
    skiphiddentabs(pc_redfxd, [this](int delta) { FormMouseWheel(delta); });
    const auto popup = [this](bool pickrow, QPoint at) { (pickrow ? pm2 : pm1)->popup(at); };
    connect(ts_fbd, &Tf_fbd::popup, this, popup);
    connect(ts_zhyltb, &Tf_zhyltb::popup, this, popup);
}

// Only the tab in front counts for the page's height: a tall tab behind it does not push the
// boxes at the foot of the one shown off a small screen.
void Tf_fxd::fitcurrenttab()
{
    for (int i = 0; i < fxd_tabcount; ++i) {
        QSizePolicy policy = sheets[std::size_t(i)]->sizePolicy();
        policy.setVerticalPolicy(i == pc_redfxd->currentIndex() ? sheetpolicies_[std::size_t(i)] : QSizePolicy::Ignored);
        sheets[std::size_t(i)]->setSizePolicy(policy);
    }
    pc_redfxd->updateGeometry();
}

// The line-and-bar tabs; the shape tabs share their indicator edits.
void Tf_fxd::buildcharttabs()
{
    ts_extend = new Tf_extend(pub_, fxd, forms_, pc_redfxd);
    ts_extend2 = new Tf_extend2(pub_, fxd, forms_, pc_redfxd);
    ts_zbzhfx = new Tf_zbzhfx(pub_, fxd, forms_, pc_redfxd);
    ts_zbzhxt = new Tf_zbzhxt(pub_, fxd, forms_, pc_redfxd);
    ts_zhxtdb = new Tf_zhxtdb(pub_, forms_, *ts_zbzhxt, pc_redfxd);
    ts_zbzhxt->settwin(ts_zhxtdb);
    sheets[tab_extend] = ts_extend;
    sheets[tab_extend2] = ts_extend2;
    sheets[tab_zbzhfx] = ts_zbzhfx;
    sheets[tab_zbzhxt] = ts_zbzhxt;
    sheets[tab_zhxtdb] = ts_zhxtdb;
    for (int i = 0; i < 3; ++i) {
        QLineEdit* a = ts_zbzhxt->e_zbzhxt_zb[std::size_t(i)];
        QLineEdit* b = ts_zhxtdb->e_zhxtdb_zb[std::size_t(i)];
        connect(a, &QLineEdit::textChanged, b, [b](const QString& t) { if (b->text() != t) b->setText(t); });
        connect(b, &QLineEdit::textChanged, a, [a](const QString& t) { if (a->text() != t) a->setText(t); });
    }
    const auto chartset = [this] { n_chart_setClick(); };
    connect(ts_extend, &Tf_extend::chartsetrequested, this, chartset);
    connect(ts_extend2, &Tf_extend2::chartsetrequested, this, chartset);
    connect(ts_zbzhfx, &Tf_zbzhfx::chartsetrequested, this, chartset);
    connect(ts_zbzhxt, &Tf_zbzhxt::chartsetrequested, this, chartset);
}

void Tf_fxd::builddialogs()
{
    f_hint = named(new QDialog(this), "f_hint");
    f_hint->setWindowTitle("提示");
    f_hint->resize(360, 220);
    m_hint = named(new QPlainTextEdit(f_hint), "m_hint");
    m_hint->setReadOnly(true);
    auto* hintok = named(new QPushButton("确定", f_hint), "b_ok");
    connect(hintok, &QPushButton::clicked, f_hint, &QDialog::accept);
    auto* hintcolumn = new QVBoxLayout(f_hint);
    hintcolumn->addWidget(m_hint);
    hintcolumn->addWidget(hintok, 0, Qt::AlignRight);

    auto* predict = new Tf_addpredict(pub_, this);
    f_addpredict = predict;
    e_predict = predict->e_zh;
}

void Tf_fxd::buildmenus()
{
    // The vertical chart's item 转至副区过滤(待合并）is offered without a command, as its
    // caption says: the special zone takes no condition from this chart.
    m_ver_zsd_fq = ts_ver_zsd->pm_ver_zsd->addAction("转至副区过滤(待合并）");
    m_ver_zsd_fq->setObjectName("m_ver_zsd_fq");

    pm1 = named(new QMenu(this), "pm1");
    QMenu* style = pm1->addMenu("显示模式");
    auto* styles = new QActionGroup(this);
    std::array<QAction**, 4> styleactions = {&pm_item_ballnum, &pm_item_ball, &pm_item_squarenum, &pm_item_square};
    for (int i = 0; i < 4; ++i) {
        *styleactions[i] = checkitem(style, styles, styleitems[i].name, styleitems[i].caption, i == 0);
        connect(*styleactions[i], &QAction::triggered, this, [this, i] { setshowstyle(static_cast<uint8_t>(i)); });
    }
    auto* moving = new QActionGroup(this);
    pm_item_startmove = checkitem(pm1, moving, "pm_item_startmove", "开始滚动", false);
    N_stopmove = checkitem(pm1, moving, "N_stopmove", "停止滚动", true);
    connect(pm_item_startmove, &QAction::triggered, this, [this] { pm_item_startmoveClick(); });
    connect(N_stopmove, &QAction::triggered, this, [this] { N_stopmoveClick(); });
    QMenu* direction = pm1->addMenu("滚动方向");
    auto* directions = new QActionGroup(this);
    N_scroll_down = checkitem(direction, directions, "N_scroll_down", "向下滚动", true);
    n_scroll_up = checkitem(direction, directions, "n_scroll_up", "向上滚动", false);
    QMenu* speed = pm1->addMenu("滚动速度");
    auto* speedgroup = new QActionGroup(this);
    for (int i = 0; i < 4; ++i) {
        pm_item_speed[i] = checkitem(speed, speedgroup, speednames[i], fxd_speedcaptions[i], i == 0);
        connect(pm_item_speed[i], &QAction::triggered, this, [this, i] { setspeed(i); });
    }
    pm1->addSeparator();
    n_selfcond = pm1->addAction("过滤条件");
    n_selfcond->setObjectName("n_selfcond");
    // The number-group page may come after this page: asked each time the menu opens.
    n_selfcond->setEnabled(host_.canaddforselfcond());
    connect(pm1, &QMenu::aboutToShow, this, [this] { n_selfcond->setEnabled(host_.canaddforselfcond()); });
    connect(n_selfcond, &QAction::triggered, this, [this] { host_.addforselfcond(); });

    pm2 = named(new QMenu(this), "pm2");
    n_clearxh = pm2->addAction("清除选号区");
    n_clearxh->setObjectName("n_clearxh");
    n_xhtoyc = pm2->addAction("将选号导入到预测区");
    n_xhtoyc->setObjectName("n_xhtoyc");
    n_clearyc = pm2->addAction("清除预测区");
    n_clearyc->setObjectName("n_clearyc");
    connect(n_clearxh, &QAction::triggered, this, [this] { n_clearxhClick(); });
    connect(n_xhtoyc, &QAction::triggered, this, [this] { n_xhtoycClick(); });
    connect(n_clearyc, &QAction::triggered, this, [this] { n_clearycClick(); });

    t_zhyltb_scroll = named(new QTimer(this), "t_zhyltb_scroll");
    t_redfbd_scroll = named(new QTimer(this), "t_redfbd_scroll");
    for (QTimer* t : {t_zhyltb_scroll, t_redfbd_scroll})
        t->setInterval(fxd_speeds[0]);
    connect(t_zhyltb_scroll, &QTimer::timeout, this, [this] { t_zhyltb_scrollTimer(); });
    connect(t_redfbd_scroll, &QTimer::timeout, this, [this] { t_redfbd_scrollTimer(); });
}

void Tf_fxd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void Tf_fxd::FormShow()
{
    ts_ver_zsd->fill_tv_grid();
    fxd.xhq_flags.fill(0);
    std::fill(ts_hns->hns.hnsxhq.begin() + 1, ts_hns->hns.hnsxhq.begin() + 51, 0);
    showactive();
}

int Tf_fxd::activetab() const
{
    return pc_redfxd->currentIndex();
}

void Tf_fxd::pagechanged()
{
    if (shown_)
        showactive();
}

// The show handler of the active tab.
void Tf_fxd::showactive()
{
    switch (activetab()) {
    case tab_zbzs:
        ts_zbzs->ts_zbzsShow();
        break;
    case tab_ver_zsd:
        ts_ver_zsd->ts_ver_zsdShow();
        break;
    case tab_zbpxz:
        ts_zbpxz->ts_zbpxzShow();
        break;
    case tab_cgd:
        ts_cgd->showactive();
        break;
    case tab_dgqzylzs:
        ts_dgqzylzs->ts_dgqzylzsShow();
        break;
    case tab_fbd:
        ts_fbd->ts_fbdShow();
        break;
    case tab_zhyltb:
        ts_zhyltb->ts_zhyltbShow();
        break;
    case tab_extend:
        ts_extend->ts_extendShow();
        break;
    case tab_extend2:
        ts_extend2->ts_extend2Show();
        break;
    case tab_zbzhfx:
        ts_zbzhfx->ts_zbzhfxShow();
        break;
    case tab_zbzhxt:
        ts_zbzhxt->ts_zbzhxtShow();
        break;
    case tab_zhxtdb:
        ts_zhxtdb->ts_zhxtdbShow();
        break;
    case tab_hns:
        ts_hns->ts_hnsShow();
        break;
    case tab_zhb:
        ts_zhb->ts_zhbShow();
        break;
    default:
        break;
    }
}

void Tf_fxd::onmessage(int32_t message)
{
    switch (message) {
    case fxd_datachanged:
        ondatachanged();
        break;
    case fxd_playwaychanged:
        kindchanged();
        break;
    case fxd_zbsetchanged:
    case fxd_selfzbchanged:
        if (shown_) {
            ts_zbzs->fill_tv_zbzs();
            ts_zbpxz->fill_tv_zbpxz();
            if (message == fxd_zbsetchanged)
                ts_ver_zsd->fill_tv_grid();
            const int tab = activetab();
            if (tab == tab_zbzs || tab == tab_zbpxz || (tab == tab_ver_zsd && message == fxd_zbsetchanged))
                showactive();
        }
        break;
    default:
        break;
    }
}

// The data-changed steps in their order; later views add theirs in place.
void Tf_fxd::ondatachanged()
{
    {
        const tcursorguard guard(pub_.workdm);
        ts_ver_zsd->fillrange();
        ts_zbzs->datachanged();
        ts_ver_zsd->chart().vergrid.toprow = 0;
    }
    ts_zhb->fillissues();
    if (!shown_)
        return;
    if (activetab() == tab_zbzs)
        ts_zbzs->b_zbzs_refreshClick();
    else if (activetab() == tab_zhb)
        ts_zhb->datachanged();
    else
        showactive();
}

// The shape tabs take the indicator count of the kind without redrawing; the two common
// lists are read again.
void Tf_fxd::kindchanged()
{
    if (pub_.zcount >= 2) {
        ts_zbzhxt->setmode(pub_.zcount > 2);
        ts_zhxtdb->setmode(pub_.zcount > 2);
    }
    ts_zbzhfx->loadlist();
    ts_zbzhxt->loadlist();
}

void Tf_fxd::applychartset(const tchartlook& look)
{
    for (tfxdchartpanel* p : {ts_extend->panel, ts_extend2->panel, ts_zbzhfx->panel, ts_zbzhxt->panel})
        p->chart->applylook(look);
    ts_zbpxz->fxd_zbpxz->applychartset(look);
}

void Tf_fxd::n_chart_setClick()
{
    if (forms_.f_chart_set && forms_.f_chart_set->exec() == QDialog::Accepted)
        host_.applychartset();
}

void Tf_fxd::setkindtabs(bool ordinary, int32_t zcount)
{
    for (int i = 0; i < fxd_tabcount; ++i)
        pc_redfxd->setTabVisible(i, fxd_tabvisible(fxd_tabs[i], ordinary, zcount));
}

void Tf_fxd::setforms(const tfxdforms& forms)
{
    forms_ = forms;
    ts_zbpxz->fxd_zbpxz->setchartset(forms.f_chart_set);
    ts_zbpxz->fxd_zbpxz->setshell(&chartshell_);
    ts_zbzs->setdialogs(forms.f_xtqz, forms.f_zbpx);
    ts_dgqzylzs->setzbpxz(forms.f_zbpxz);
    ts_hns->setdialogs(forms.f_jzset, forms.f_hns_save);
    ts_hns->setzbpxz(forms.f_zbpxz);
    ts_zhb->setzbpxz(forms.f_zbpxz);
}

void Tf_fxd::showtab(int index)
{
    if (index < 0 || index >= fxd_tabcount || !pc_redfxd->isTabVisible(index))
        return;
    pc_redfxd->setCurrentIndex(index);
    host_.showfxd();
}

void Tf_fxd::showhint(const std::string& note)
{
    m_hint->clear();
    m_hint->setPlainText(q(note));
    f_hint->exec();
}

QString Tf_fxd::editmask(const std::string& mask)
{
    // "!" (blanks kept at the left) and ";1" (literals kept) have no counterpart here; an
    // optional digit "9" is "0" in this edit's masks.
    QString m = q(mask.substr(0, mask.find(';')));
    if (m.startsWith('!'))
        m.remove(0, 1);
    m.replace('9', '0');
    return m + ";_";
}

bool Tf_fxd::askforecast(const std::string& mask, std::string& text)
{
    e_predict->clear();
    e_predict->setInputMask(editmask(mask));
    if (f_addpredict->exec() != QDialog::Accepted)
        return false;
    text = e_predict->text().toStdString();
    return true;
}

void Tf_fxd::notifyviews(int32_t message)
{
    host_.notifyviews(message);
}

// ---- the two views' menus

void Tf_fxd::setshowstyle(uint8_t style)
{
    fxd.hm_showstyle = style;
    refresh_hmview();
}

void Tf_fxd::refresh_hmview()
{
    if (activetab() == tab_zhyltb)
        ts_zhyltb->b_zhyltbClick();
    else if (activetab() == tab_fbd)
        ts_fbd->b_fbd_refreshClick();
}

void Tf_fxd::n_clearxhClick()
{
    if (activetab() == tab_zhyltb) {
        fxd.xhq_flags.fill(0);
        ts_zhyltb->refreshpicks();
    } else if (activetab() == tab_fbd)
        ts_fbd->clearpicks();
}

void Tf_fxd::n_xhtoycClick()
{
    if (activetab() == tab_zhyltb) {
        // The notice below refills the tab: its issue lists end in the forecast row, chosen,
        // and the table reaches it.
        // a wrong count is reported and writes nothing
        (void)fxd_writeforecast(pub_, xhq_picks(fxd, pub_.zmax, pub_.zcount), "选号区主号个数应为");
    } else if (activetab() == tab_fbd) {
        if (fxd_writeforecast(pub_, fbd_picks(pub_, ts_fbd->chart()), "选号区号码个数应为"))
            ts_fbd->b_fbd_refreshClick();
    } else
        return;
    host_.notifyviews(fxd_datachanged);
}

void Tf_fxd::n_clearycClick()
{
    {
        const tcursorguard guard(pub_.workdm);
        if (!removeforecastrow(pub_))
            return;
    }
    ts_zhyltb->dropforecastissue();
    refresh_hmview();
    host_.notifyviews(fxd_datachanged); // refills the issue lists without the forecast row
}

QTimer* Tf_fxd::activetimer() const
{
    return activetab() == tab_zhyltb ? t_zhyltb_scroll : activetab() == tab_fbd ? t_redfbd_scroll : nullptr;
}

void Tf_fxd::pm_item_startmoveClick()
{
    pm_item_startmove->setChecked(true);
    if (QTimer* t = activetimer())
        t->start();
}

void Tf_fxd::N_stopmoveClick()
{
    N_stopmove->setChecked(true);
    if (QTimer* t = activetimer())
        t->stop();
}

void Tf_fxd::setspeed(int index)
{
    pm_item_speed[index]->setChecked(true);
    if (QTimer* t = activetimer())
        t->setInterval(fxd_speeds[index]);
}

void Tf_fxd::t_zhyltb_scrollTimer()
{
    if (!scrolltick(t_zhyltb_scroll, ts_zhyltb, pm_item_startmove, N_stopmove))
        return;
    QScrollBar* bar = ts_zhyltb->sg_zhyltb->verticalScrollBar();
    bar->setValue(bar->value() + (N_scroll_down->isChecked() ? 1 : -1));
}

void Tf_fxd::t_redfbd_scrollTimer()
{
    if (!scrolltick(t_redfbd_scroll, ts_fbd, pm_item_startmove, N_stopmove))
        return;
    ts_fbd->sb_fbd_v->setValue(ts_fbd->sb_fbd_v->value() + (N_scroll_down->isChecked() ? 1 : -1));
}

void Tf_fxd::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // the message goes on as not handled
    FormMouseWheel(event->angleDelta().y());
}

void Tf_fxd::FormMouseWheel(int delta)
{
    if (!wheelstep(pub_.wheelcount) || delta == 0)
        return;
    const int step = delta > 0 ? -1 : 1;
    QScrollBar* bar = nullptr;
    if (activetab() == tab_fbd)
        bar = ts_fbd->sb_fbd_v;
    else if (activetab() == tab_zbzs && !ts_zbzs->tv_zbzs->hasFocus())
        bar = ts_zbzs->sb_zbzs_h;
    else if (activetab() == tab_ver_zsd && !ts_ver_zsd->tv_grid->hasFocus())
        bar = ts_ver_zsd->sb_ver_zsd_v;
    if (bar)
        bar->setValue(bar->value() + step);
}

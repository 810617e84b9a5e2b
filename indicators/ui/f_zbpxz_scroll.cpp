// The automatic scroll of the analysis window: the popup menu of its two grids (with the
// look of their tiles) and that of three images, and the five timers, each acting only
// while its tab is the active page.
#include "f_zbpxz.h"

#include "u_formparts.h"
#include "u_zbpxzgrid.h"
#include "u_zbpxzpaint.h"
#include "u_zbpxzscroll.h"

#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace {

// Checkable items of one exclusive group; the first listed checked.
template <std::size_t N>
std::array<QAction*, N> checkitems(QMenu* menu, const std::array<std::pair<const char*, const char*>, N>& items)
{
    auto* group = new QActionGroup(menu);
    std::array<QAction*, N> actions{};
    for (std::size_t i = 0; i < N; ++i) {
        actions[i] = menu->addAction(items[i].second);
        actions[i]->setObjectName(items[i].first);
        actions[i]->setCheckable(true);
        group->addAction(actions[i]);
    }
    actions[0]->setChecked(true);
    return actions;
}

QTimer* scrolltimer(QObject* parent, const char* name)
{
    auto* t = new QTimer(parent);
    t->setObjectName(name);
    t->setInterval(1000);
    return t;
}

} // namespace

void Tf_zbpxz::createscroll()
{
    pm1 = named(new QMenu(this), "pm1");
    QMenu* n1 = pm1->addMenu("显示模式");
    n1->setObjectName("N1");
    const auto looks = checkitems<4>(n1, {{{"pm_item_ballnum", "球+数字"},
                                          {"pm_item_ball", "球"},
                                          {"pm_item_squarenum", "方块+数字"},
                                          {"pm_item_square", "方块"}}});
    pm_item_ballnum = looks[0];
    pm_item_ball = looks[1];
    pm_item_squarenum = looks[2];
    pm_item_square = looks[3];
    pm1->addSeparator();
    const auto move = checkitems<2>(pm1, {{{"N_stopmove", "停止滚动"}, {"pm_item_startmove", "开始滚动"}}});
    N_stopmove = move[0];
    pm_item_startmove = move[1];
    pm1->removeAction(pm_item_startmove); // 开始滚动 comes first in the menu
    pm1->insertAction(N_stopmove, pm_item_startmove);
    QMenu* dir = pm1->addMenu("滚动方向");
    dir->setObjectName("pm_item_movedir");
    const auto dirs = checkitems<2>(dir, {{{"N_scroll_down", "向下滚动"}, {"n_scroll_up", "向上滚动"}}});
    N_scroll_down = dirs[0];
    n_scroll_up = dirs[1];
    QMenu* n9 = pm1->addMenu("滚动速度");
    n9->setObjectName("N9");
    const auto speeds = checkitems<4>(n9, {{{"pm_item_slow", "慢速"},
                                            {"pm_item_mid", "中速"},
                                            {"pm_item_quick", "快速"},
                                            {"pm_item_veryquick", "特快"}}});
    pm_item_slow = speeds[0];
    pm_item_mid = speeds[1];
    pm_item_quick = speeds[2];
    pm_item_veryquick = speeds[3];

    pm_zsd = named(new QMenu(this), "pm_zsd");
    const auto zmove = checkitems<2>(pm_zsd, {{{"mi_zsd_stop", "停止滚动"}, {"mi_zsd_start", "开始滚动"}}});
    mi_zsd_stop = zmove[0];
    mi_zsd_start = zmove[1];
    pm_zsd->removeAction(mi_zsd_start);
    pm_zsd->insertAction(mi_zsd_stop, mi_zsd_start);
    const auto zdirs = checkitems<2>(pm_zsd->addMenu("滚动方向"), {{{"mi_zsd_right", "向右滚动"}, {"mi_zsd_left", "向左滚动"}}});
    mi_zsd_right = zdirs[0];
    mi_zsd_left = zdirs[1];
    const auto zspeeds = checkitems<4>(pm_zsd->addMenu("滚动速度"), {{{"mi_zsd_slow", "慢速"},
                                                                      {"mi_zsd_mid", "中速"},
                                                                      {"mi_zsd_quick", "快速"},
                                                                      {"mi_zsd_veryquick", "特快"}}});
    mi_zsd_slow = zspeeds[0];
    mi_zsd_mid = zspeeds[1];
    mi_zsd_quick = zspeeds[2];
    mi_zsd_veryquick = zspeeds[3];

    t_ylfbd_scroll = scrolltimer(this, "t_ylfbd_scroll");
    t_txd_scroll = scrolltimer(this, "t_txd_scroll");
    t_jzzs_scroll = scrolltimer(this, "t_jzzs_scroll");
    t_sjfbd_scroll = scrolltimer(this, "t_sjfbd_scroll");
    t_tyzsd_scroll = scrolltimer(this, "t_tyzsd_scroll");

    for (std::size_t i = 0; i < looks.size(); ++i)
        connect(looks[i], &QAction::triggered, this, [this, i] {
            tilestyle = uint8_t(i);
            gridredraw();
        });
    connect(pm_item_startmove, &QAction::triggered, this, [this] { pm1startstop(true); });
    connect(N_stopmove, &QAction::triggered, this, [this] { pm1startstop(false); });
    for (QAction* a : speeds)
        connect(a, &QAction::triggered, this, [this, a] { pm1speed(a); });
    connect(mi_zsd_start, &QAction::triggered, this, [this] { pmzsdstartstop(true); });
    connect(mi_zsd_stop, &QAction::triggered, this, [this] { pmzsdstartstop(false); });
    for (QAction* a : zspeeds)
        connect(a, &QAction::triggered, this, [this, a] { pmzsdspeed(a); });

    connect(t_ylfbd_scroll, &QTimer::timeout, this, [this] { gridtick(t_ylfbd_scroll, ts_ylfbd, sg_ylfbd); });
    connect(t_txd_scroll, &QTimer::timeout, this, [this] { gridtick(t_txd_scroll, ts_txd, sg_txd); });
    connect(t_jzzs_scroll, &QTimer::timeout, this, [this] { imagetick(t_jzzs_scroll, ts_jzzs, sb_zhzs_h); });
    connect(t_sjfbd_scroll, &QTimer::timeout, this, [this] { imagetick(t_sjfbd_scroll, ts_mlsjfbd, sb_mlsjfbd_h); });
    connect(t_tyzsd_scroll, &QTimer::timeout, this,
            [this] { imagetick(t_tyzsd_scroll, ts_mlsjtyzsd, sb_mlsjtyzsd_h); });

    for (tzbpxzimage* image : {i_zhzs, i_mlsjfbd, i_mlsjtyzsd}) {
        image->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(image, &QWidget::customContextMenuRequested, this,
                [this, image](const QPoint& pos) { pm_zsd->popup(image->mapToGlobal(pos)); });
    }
}

void Tf_zbpxz::gridredraw()
{
    if (pc_zbpxz->currentWidget() == ts_ylfbd)
        b_ylfbd->click();
    else if (pc_zbpxz->currentWidget() == ts_txd)
        b_txd->click();
}

QTimer* Tf_zbpxz::pm1timer() const
{
    QWidget* tab = pc_zbpxz->currentWidget();
    return tab == ts_ylfbd ? t_ylfbd_scroll : tab == ts_txd ? t_txd_scroll : nullptr;
}

QTimer* Tf_zbpxz::pmzsdtimer() const
{
    QWidget* tab = pc_zbpxz->currentWidget();
    return tab == ts_jzzs ? t_jzzs_scroll : tab == ts_mlsjfbd ? t_sjfbd_scroll
                                         : tab == ts_mlsjtyzsd ? t_tyzsd_scroll : nullptr;
}

void Tf_zbpxz::pm1startstop(bool start)
{
    (start ? pm_item_startmove : N_stopmove)->setChecked(true);
    if (QTimer* t = pm1timer())
        start ? t->start() : t->stop();
}

void Tf_zbpxz::pmzsdstartstop(bool start)
{
    (start ? mi_zsd_start : mi_zsd_stop)->setChecked(true);
    if (QTimer* t = pmzsdtimer())
        start ? t->start() : t->stop();
}

void Tf_zbpxz::pm1speed(QAction* item)
{
    const std::array<QAction*, 4> items{pm_item_slow, pm_item_mid, pm_item_quick, pm_item_veryquick};
    item->setChecked(true);
    if (QTimer* t = pm1timer())
        t->setInterval(pm1_speeds[std::size_t(std::find(items.begin(), items.end(), item) - items.begin())]);
}

void Tf_zbpxz::pmzsdspeed(QAction* item)
{
    const std::array<QAction*, 4> items{mi_zsd_slow, mi_zsd_mid, mi_zsd_quick, mi_zsd_veryquick};
    item->setChecked(true);
    if (QTimer* t = pmzsdtimer())
        t->setInterval(pmzsd_speeds[std::size_t(std::find(items.begin(), items.end(), item) - items.begin())]);
}

void Tf_zbpxz::gridtick(QTimer* timer, QWidget* tab, tfixedtableview* grid)
{
    if (pc_zbpxz->currentWidget() != tab) {
        timer->stop();
        N_stopmove->setChecked(true);
        return;
    }
    grid->settoprow(gridscrolltop(grid->toprow(), grid->frozenrows(), grid->model()->rowCount() - 1,
                                  N_scroll_down->isChecked()));
}

void Tf_zbpxz::imagetick(QTimer* timer, QWidget* tab, QScrollBar* bar)
{
    if (pc_zbpxz->currentWidget() != tab) {
        timer->stop();
        mi_zsd_stop->setChecked(true);
        return;
    }
    bar->setValue(bar->value() + (mi_zsd_right->isChecked() ? 1 : -1));
}

// A hidden window's image timer would move the shared cursor of workdm under other pages.
void Tf_zbpxz::hideEvent(QHideEvent* event)
{
    for (QTimer* t : {t_ylfbd_scroll, t_txd_scroll, t_jzzs_scroll, t_sjfbd_scroll, t_tyzsd_scroll})
        t->stop();
    N_stopmove->setChecked(true);
    mi_zsd_stop->setChecked(true);
    QDialog::hideEvent(event);
}

bool Tf_zbpxz::eventFilter(QObject* watched, QEvent* event)
{
    // The clicks on either grid, its fixed rows and columns included (they reach the grid's viewport).
    QTableView* ylfbdview = watched == sg_ylfbd->viewport() ? sg_ylfbd : nullptr;
    QTableView* txdview = watched == sg_txd->viewport() ? sg_txd : nullptr;
    if (event->type() == QEvent::MouseButtonPress && (ylfbdview || txdview)) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const bool ylfbdgrid = ylfbdview != nullptr;
        const QModelIndex index = (ylfbdgrid ? ylfbdview : txdview)->indexAt(me->position().toPoint());
        const int row = index.isValid() ? index.row() : -1, col = index.isValid() ? index.column() : -1;
        const QPoint global = me->globalPosition().toPoint();
        if (ylfbdgrid)
            sg_ylfbdMouseDown(row, col, me->button(), global);
        else
            sg_txdMouseDown(row, col, me->button(), global);
    }
    return QDialog::eventFilter(watched, event);
}

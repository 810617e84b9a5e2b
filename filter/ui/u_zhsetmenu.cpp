#include "u_zhsetmenu.h"

#include "f_chset_jsb.h"
#include "f_condchoice.h"
#include "f_groupfilter.h"
#include "f_qh.h"
#include "f_tjfz.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "u_chset.h"
#include "u_flowlayout.h"
#include "u_formparts.h"
#include "u_indicatorforms.h"
#include "u_zh.h"
#include "u_zhcondforms.h"
#include "u_zhcondset.h"
#include "u_zhgroupfiles.h"
#include "u_zhresultmenu.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>

namespace {

QAction* item(QMenu* menu, const char* name, const char* caption)
{
    QAction* a = new QAction(QString::fromUtf8(caption), menu);
    a->setObjectName(name);
    return a;
}

QPushButton* button(const char* name, const char* caption)
{
    return named(new QPushButton(QString::fromUtf8(caption)), name);
}

// The buttons go to the end of the row under a list tab's list.
void addtorow(QWidget* tab, std::initializer_list<QPushButton*> buttons)
{
    auto* row = tab->findChild<tflowlayout*>();
    for (QPushButton* b : buttons) {
        b->setParent(tab);
        row->addWidget(b);
    }
}

// The items of pm_selfcond and of pm_chset, in menu order.
constexpr const char* selfcondnames[] = {"MenuItem10", "MenuItem11", "MenuItem14", "MenuItem16",
                                         "MenuItem18", "MenuItem19", "MenuItem21"};
constexpr const char* chsetnames[] = {"n_chset_seltofz", "n_chset_alltofz", "n_chset_selrc", "n_chset_selnorc",
                                      "n_chset_allrc",   "n_chset_allnorc",  "n_chset_clear"};

} // namespace

tzhsetmenu::tzhsetmenu(Tf_zh& zh, const tindicatorforms& forms) : QObject(&zh), zh_(zh), forms_(forms)
{
    f_chset_jsb = new Tf_chset_jsb(zh.page.pub, &zh);
    f_chset_jsb->folder = &folder();
    f_chset_jsb->written = [this] {
        zh_.page.reloadselfcondlist();
        relist(false);
    };
    buildglmenu();
    buildtabs();
}

void tzhsetmenu::buildglmenu()
{
    QMenu* pm_gl = zh_.condforms->pm_gl;
    QAction* lcxd = pm_gl->findChild<QAction*>("n_lcxd");
    const auto add = [&](const char* name, const char* caption, void (tzhsetmenu::*handler)(), QAction* before) {
        QAction* a = item(pm_gl, name, caption);
        pm_gl->insertAction(before, a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    add("N4", "清空条件", &tzhsetmenu::N4Click, lcxd);
    add("N8", "保存条件", &tzhsetmenu::N8Click, lcxd);
    add("N10", "载入条件", &tzhsetmenu::N10Click, lcxd);
    add("N11", "显示条件", &tzhsetmenu::N11Click, lcxd);
    auto* restore = named(new QMenu("恢复操作", pm_gl), "N12");
    pm_gl->insertMenu(lcxd, restore);
    for (const auto& [name, caption, handler] :
         {std::tuple{"N14", "载入常规过滤条件", &tzhsetmenu::N14Click},
          std::tuple{"N15", "覆盖常规过滤条件", &tzhsetmenu::N15Click},
          std::tuple{"N17", "载入上次退出前的过滤条件", &tzhsetmenu::N17Click},
          std::tuple{"N18", "恢复上一次过滤条件", &tzhsetmenu::N18Click}}) {
        QAction* a = item(pm_gl, name, caption); // owned by pm_gl, so that findChild finds it
        restore->addAction(a);
        connect(a, &QAction::triggered, this, handler);
    }
    add("N13", "条件对错", &tzhsetmenu::N13Click, lcxd);
    QAction* batch = item(pm_gl, "N3", "批量过滤");
    pm_gl->addAction(batch);
    connect(batch, &QAction::triggered, this, &tzhsetmenu::N3Click);
}

QMenu* tzhsetmenu::tabmenu(bool tails, const char* name, const char* const* names)
{
    auto* menu = named(new QMenu(&zh_), name);
    const auto add = [&](int i, const char* caption, auto handler) {
        QAction* a = item(menu, names[i], caption);
        menu->addAction(a);
        connect(a, &QAction::triggered, this, handler);
    };
    add(0, "所选条件打包到条件分组", [this, tails] { pack(tails, false); });
    add(1, "全部条件打包到条件分组", [this, tails] { pack(tails, true); });
    menu->addSeparator();
    add(2, "所选条件容错", [this, tails] { tolerance(tails, false, true); });
    add(3, "所选条件不容错", [this, tails] { tolerance(tails, false, false); });
    add(4, "全部条件容错", [this, tails] { tolerance(tails, true, true); });
    add(5, "全部条件不容错", [this, tails] { tolerance(tails, true, false); });
    menu->addSeparator();
    add(6, "清除", [this, tails] { clear(tails); });
    return menu;
}

void tzhsetmenu::buildtabs()
{
    b_chset_dc = button("b_chset_dc", "保存");
    b_chset_dr = button("b_chset_dr", "载入");
    b_chset_jsb = button("b_chset_jsb", "记事版");
    b_selfcond_clear = button("b_selfcond_clear", "清除");
    b_selfcond_moreoper = button("b_selfcond_moreoper", "更多");
    addtorow(zh_.ts_zh_selfcond, {b_chset_dc, b_chset_dr, b_chset_jsb, b_selfcond_clear, b_selfcond_moreoper});
    Button1 = button("Button1", "保存");
    Button2 = button("Button2", "载入");
    b_chset_moreoper = button("b_chset_moreoper", "更多");
    addtorow(zh_.ts_zh_selfcond_ws, {Button1, Button2, b_chset_moreoper});

    pm_selfcond = tabmenu(false, "pm_selfcond", selfcondnames);
    pm_chset = tabmenu(true, "pm_chset", chsetnames);
    popuponpress(b_selfcond_moreoper, pm_selfcond);
    popuponpress(b_chset_moreoper, pm_chset);
    connect(b_chset_dc, &QPushButton::clicked, this, [this] { save(false); });
    connect(b_chset_dr, &QPushButton::clicked, this, [this] { load(false); });
    connect(b_chset_jsb, &QPushButton::clicked, this, &tzhsetmenu::b_chset_jsbClick);
    connect(b_selfcond_clear, &QPushButton::clicked, this, [this] { clear(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { save(true); });
    connect(Button2, &QPushButton::clicked, this, [this] { load(true); });
    for (QListWidget* l : {zh_.lb_selfcond, zh_.lb_wsset}) {
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }
}

QListWidget* tzhsetmenu::list(bool tails) const
{
    return tails ? zh_.lb_wsset : zh_.lb_selfcond;
}

void tzhsetmenu::relist(bool tails)
{
    QListWidget* l = list(tails);
    l->clear();
    for (const std::string& line : tails ? zh_.page.lb_wsset : zh_.page.lb_selfcond)
        l->addItem(q(line));
}

std::string& tzhsetmenu::folder()
{
    return zh_.resultmenu->tools.folder;
}

bool tzhsetmenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (QListWidget* l : {zh_.lb_selfcond, zh_.lb_wsset}) {
            if (watched != l->viewport())
                continue;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            QListWidgetItem* line = l->itemAt(at);
            if (!line) {
                l->setToolTip({});
                QToolTip::hideText();
                break;
            }
            l->setToolTip(q(chslinehint(l->row(line), l->count())));
            QToolTip::showText(l->viewport()->mapToGlobal(at), l->toolTip(), l->viewport());
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- 过滤操作

void tzhsetmenu::N4Click()
{
    zh_.page.resetzqgl();
    zh_.showstate();
}

void tzhsetmenu::N8Click()
{
    const std::string file = picksavefile(*zh_.page.pub.notifier, "保存主区过滤条件", "主区过滤条件格式文件(*.zh)|*.zh",
                                          folder(), zhfilename);
    if (file.empty())
        return;
    rememberfolder(folder(), file);
    (void)zh_.page.savezhfile(file); // reported
}

void tzhsetmenu::N10Click()
{
    const std::string file = zh_.page.pub.notifier->pickfilein(" 打开主区过滤条件存储文件",
                                                              "主区过滤条件格式文件(*.zh)|*.zh", folder(), false);
    if (file.empty())
        return;
    rememberfolder(folder(), file);
    if (zh_.page.loadzhfile(file) != tpartload::none)
        zh_.showstate();
}

void tzhsetmenu::N11Click()
{
    n11click(zh_.page);
}

void tzhsetmenu::N13Click()
{
    zh_.page.collectregularzb();
    if (!forms_.f_qh || forms_.f_qh->exec() != QDialog::Accepted)
        return;
    // The draw is found before the display mode is asked: a refused issue asks nothing.
    const int32_t r = n13record(zh_.page, forms_.f_qh->cb_qh->currentText().toStdString());
    if (r == 0)
        return;
    int32_t mode = 3; // closed without choosing: only the wrong ones
    if (forms_.f_condchoice && forms_.f_condchoice->exec() == QDialog::Accepted)
        mode = forms_.f_condchoice->choice();
    n13judge(zh_.page, r, mode);
}

void tzhsetmenu::N14Click()
{
    n14click(zh_.page, folder());
    zh_.showstate();
}

void tzhsetmenu::N15Click()
{
    n15click(zh_.page);
}

void tzhsetmenu::N17Click()
{
    n17click(zh_.page);
    zh_.showstate();
}

void tzhsetmenu::N18Click()
{
    n18click(zh_.page, folder());
    zh_.showstate();
}

void tzhsetmenu::N3Click()
{
    if (!forms_.f_groupfilter || forms_.f_groupfilter->exec() != QDialog::Accepted)
        return;
    (void)batchfilter(zh_.page, forms_.f_groupfilter->files()); // a batch that stops says where
    zh_.showstate();
}

// ---- 出号设置 and 尾号设置

void tzhsetmenu::save(bool tails)
{
    (void)savechsfile(zh_.page, tails); // reported, or cancelled
}

void tzhsetmenu::load(bool tails)
{
    (void)loadchsfile(zh_.page, tails, folder()); // reported, or cancelled; the list stays
    relist(tails);
}

void tzhsetmenu::clear(bool tails)
{
    if (clearchs(zh_.page, tails))
        relist(tails);
}

void tzhsetmenu::tolerance(bool tails, bool all, bool on)
{
    const std::vector<int32_t> lines = selectedrows(list(tails));
    setchstolerance(zh_.page, tails, all ? nullptr : &lines, on);
    relist(tails);
}

void tzhsetmenu::pack(bool tails, bool all)
{
    Tf_tjfz& editor = *zh_.condforms->f_tjfz;
    const std::vector<int32_t> lines = selectedrows(list(tails));
    std::vector<int32_t> packed;
    if (!packchsrows(zh_.page, tails, editor.data, all ? nullptr : &lines, packed))
        return;
    if (tails && all && forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
    if (editor.exec() != QDialog::Accepted)
        return;
    finishchspack(zh_.page, tails, editor.data, packed, all);
    relist(tails);
    zh_.PageControl2->setCurrentWidget(zh_.ts_zh_selfzb);
    zh_.showselfzblist();
}

void tzhsetmenu::b_chset_jsbClick()
{
    f_chset_jsb->showrows();
}

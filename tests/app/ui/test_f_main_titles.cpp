// Every window and dialog of the program carries its form's own caption as its title, and no
// application display name is set for the desktop's window plugins to append to it.
#include "f_main.h"
#include "f_regularzbzh.h"
#include "f_regularzbzhset.h"
#include "f_sjq_selfcond.h"
#include "f_dztj_yh.h"
#include "f_zntj.h"
#include "u_chartforms.h"
#include "u_mainlinks.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// When and how the program makes a window, in the order the test brings them about.
enum class tmade {
    withmain, // by the main window as it starts, or with the page that owns it at its first showing
    page,     // a page docked in the main window, made at its first showing
    zntj,     // by 智能推荐 at its first opening, with the dialogs it owns
    links,    // by the main window's chart links, at the first pick that needs it
};

class windowtitles : public tthirtydrawsprogramtest {
protected:
    // Every window of the program, as it makes them, with the stage that made each.
    std::map<QWidget*, tmade> makewindows();
};

// The caption a caller gives the window as it shows it, read while it is shown.
using topener = QString (*)(Tf_main&);

// The title of the modal dialog of class D that open shows, which the test then cancels.
template <class D>
QString titleshown(const std::function<void()>& open)
{
    QString seen;
    whenmodal<D>([&seen](D& d) {
        seen = d.windowTitle();
        d.reject();
    });
    open();
    return seen;
}

QString addcombination(Tf_main& main)
{
    return titleshown<Tf_regularzbzh>([&main] { main.chartforms.f_regularzbzhset->b_zbzhfx_add->click(); });
}

// 修改 on a line the user added.
QString modifycombination(Tf_main& main)
{
    Tf_regularzbzhset& set = *main.chartforms.f_regularzbzhset;
    whenmodal<Tf_regularzbzh>([](Tf_regularzbzh& d) {
        d.Edit1->setText("和值");
        d.Edit2->setText("z_hz");
        d.accept();
    });
    set.b_zbzhfx_add->click();
    set.lb_zbzhfx_style->setCurrentRow(set.lb_zbzhfx_style->count() - 1);
    return titleshown<Tf_regularzbzh>([&set] { set.b_zbzhfx_modify->click(); });
}

// The duplex recommendation's 优化 in 智能推荐.
QString duplexoptimiser(Tf_main& main)
{
    whenmodal<Tf_zntj>([](Tf_zntj& z) {
        z.b_fstj_yh->click();
        z.reject();
    });
    return titleshown<Tf_dztj_yh>([&main] { main.n_zntj->trigger(); });
}

struct twindowcaption {
    const char* form;    // the window's class
    const char* owner;   // the object name of the form that owns it, empty for none
    const char* caption; // its title
    tmade made;
    bool bycaller;  // its callers set captions of their own: this is the one it has until then
    topener opener; // when set, caption is the one the caller gives it
};

// A form of the program: a window or docked page of a form class, or a dialog the program names.
bool isform(const QWidget* w)
{
    const QByteArray c = w->metaObject()->className();
    return c.startsWith("Tf_") || c.startsWith("tf_") || (c == "QDialog" && w->objectName().startsWith("f_"));
}

std::string ownerof(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (isform(p))
            return p->objectName().toStdString();
    return "";
}

// The program makes its windows: every page shown once, 智能推荐 opened and closed, and the
// chart links' pick-to-filter window and hit-count dialog opened.
std::map<QWidget*, tmade> windowtitles::makewindows()
{
    std::map<QWidget*, tmade> made;
    std::set<const QWidget*> pages;
    const auto collect = [&](tmade stage) {
        for (const QScrollArea* frame : main().findChildren<QScrollArea*>())
            if (frame->objectName().startsWith("frame_") && frame->widget())
                pages.insert(frame->widget());
        for (QWidget* w : QApplication::allWidgets())
            if (isform(w) && (w->isWindow() || pages.count(w)) && !made.count(w))
                made[w] = pages.count(w) ? tmade::page : stage;
    };
    for (int i = 0; i < main().PageControl1->count(); ++i)
        showpage(main().PageControl1->tabData(i).toString().toUtf8().constData());
    collect(tmade::withmain);
    whenmodal<QDialog>([](QDialog& d) { d.reject(); });
    main().n_zntj->trigger();
    collect(tmade::zntj);
    tmainchartlinks links(main());
    links.showxhqtogl(40, 50);
    links.closexhqtogl();
    whenmodal<Tf_sjq_selfcond>([](Tf_sjq_selfcond& d) { d.reject(); });
    thitcountpick hit;
    EXPECT_FALSE(links.choosehitcount(hit));
    collect(tmade::links);
    return made;
}

TEST_F(windowtitles, EveryWindowsTitleIsItsFormsCaption)
{
    // The application is named, but no display name is set (the desktop's window plugins would
    // append it to every title): the display name follows the application name.
    EXPECT_EQ(QApplication::applicationName(), "riVAvudoz");
    QApplication::setApplicationName("probe");
    EXPECT_EQ(QApplication::applicationDisplayName(), "probe") << "no display name of its own";
    QApplication::setApplicationName("riVAvudoz");

    const twindowcaption windows[] = {
        {"Tf_main", "", "ziZIz衡岳数枢", tmade::withmain, false, nullptr},
        {"QDialog", "f_fxd", "提示", tmade::withmain, false, nullptr}, // f_hint of the analysis page
        {"Tf_addpredict", "f_fxd", "添加预测区数据", tmade::withmain, false, nullptr},
        {"Tf_addselfzb", "f_main", "添加自定义指标", tmade::withmain, true, nullptr},
        {"Tf_addsj", "f_main", "添加开奖数据", tmade::withmain, true, nullptr},
        {"Tf_adv_2mgl", "f_zh", "二码过滤", tmade::withmain, false, nullptr},
        {"Tf_adv_datastyle", "f_zh", "数据类型", tmade::withmain, false, nullptr},
        {"Tf_adv_dwpp", "f_zh", "定位匹配", tmade::withmain, false, nullptr},
        {"Tf_adv_zypp", "f_zh", "自由匹配", tmade::withmain, false, nullptr},
        {"Tf_alarm_set", "alarmlist", "警报设置（统计期包含当前分析期在内）", tmade::withmain, false, nullptr},
        {"Tf_bh", "f_main", "数据变换及荐杀", tmade::withmain, true, nullptr},
        {"Tf_bh_search_set", "f_bh", "变换搜索条件设置", tmade::withmain, false, nullptr},
        {"Tf_chart_set", "f_main", "图表设置", tmade::withmain, false, nullptr},
        {"Tf_checkreward", "f_main", "对奖", tmade::withmain, false, nullptr},
        {"Tf_checkreward", "ts_sqzh", "对奖", tmade::withmain, false, nullptr},
        {"Tf_chset_jsb", "f_zh", "出号设置(记事版)", tmade::withmain, false, nullptr},
        {"Tf_coldhotset", "f_main", "冷热号设置", tmade::withmain, true, nullptr},
        {"Tf_collectgs", "f_tdsh", "已收集公式0条", tmade::withmain, true, nullptr}, // renewed with the count
        {"Tf_condchoice", "f_main", "选择", tmade::withmain, false, nullptr},
        {"Tf_cpstyle", "f_main", "彩种", tmade::withmain, false, nullptr},
        {"Tf_dyz", "f_bh", "数据变换对应原始值", tmade::withmain, false, nullptr},
        {"Tf_dztj_set", "f_dztj_yh", "条件设置", tmade::zntj, false, nullptr},
        {"Tf_dztj_yh", "f_zntj", "单注推荐方案优化", tmade::zntj, true, nullptr},
        {"Tf_dztj_yh", "f_zntj", "复式推荐方案优化", tmade::zntj, true, duplexoptimiser},
        {"Tf_edit", "alarmlist", "修改", tmade::withmain, true, nullptr},
        {"Tf_edit", "f_set", "修改", tmade::withmain, true, nullptr},
        {"Tf_edit", "f_tjq", "修改", tmade::withmain, true, nullptr},
        {"Tf_fazh", "f_tdsh", "方案综合", tmade::withmain, false, nullptr},
        {"Tf_fazh_set", "f_fazh", "方案组合设置", tmade::withmain, false, nullptr},
        {"Tf_filter_zbpxz", "f_main", "过滤设置", tmade::withmain, false, nullptr},
        {"Tf_formwait", "", "", tmade::withmain, false, nullptr}, // borderless, no caption of its own
        {"Tf_fqfw", "f_main", "取值范围及分区", tmade::withmain, false, nullptr},
        {"Tf_fwfs", "f_predict", "分位不定位复式条件", tmade::withmain, false, nullptr},
        {"Tf_fxd", "f_main", "走势分析", tmade::page, false, nullptr},
        {"Tf_fzsr", "f_main", "辅助输入", tmade::withmain, false, nullptr},
        {"Tf_getchoiceextend", "f_main", "取值选择", tmade::withmain, false, nullptr},
        {"Tf_getchoiceextend_plus", "f_main", "取值选择", tmade::withmain, true, nullptr},
        {"Tf_gltj", "f_main", "关联统计", tmade::withmain, false, nullptr},
        {"Tf_grid_editor", "f_main", "走势图编辑器", tmade::withmain, false, nullptr},
        {"Tf_groupfilter", "f_main", "批量过滤", tmade::withmain, false, nullptr},
        {"Tf_gxsjq", "f_main", "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）", tmade::withmain, false, nullptr},
        {"Tf_hint", "f_main", "提示", tmade::withmain, true, nullptr},
        {"Tf_history_check_fw", "f_zntj", "历史验证范围（预测期）", tmade::zntj, false, nullptr},
        {"Tf_history_param", "f_searchcond", "历史验证", tmade::withmain, false, nullptr},
        {"Tf_hmtj", "", "频率统计器", tmade::withmain, false, nullptr},
        {"Tf_hns_save", "f_main", "保存", tmade::withmain, false, nullptr},
        {"Tf_inform", "", "", tmade::withmain, false, nullptr}, // borderless, no caption of its own
        {"Tf_jgcl", "f_main", "隔期处理", tmade::withmain, false, nullptr},
        {"Tf_jhfatj", "f_zhgl", "计划方案统计", tmade::withmain, false, nullptr},
        {"Tf_jqys", "f_main", "交集运算", tmade::withmain, false, nullptr},
        {"Tf_jzset", "f_main", "矩阵设置", tmade::withmain, false, nullptr},
        {"Tf_largerset", "f_main", "设置", tmade::withmain, false, nullptr},
        {"Tf_largerset", "ts_zbzs", "设置", tmade::withmain, false, nullptr},
        {"Tf_lcfslh", "f_zh", "滤除操作", tmade::withmain, false, nullptr},
        {"Tf_loadsyszb", "f_main", "追加系统指标", tmade::withmain, false, nullptr},
        {"Tf_luckyparam", "f_zntj", "幸运数字", tmade::zntj, false, nullptr},
        {"Tf_memo", "f_main", "编辑", tmade::withmain, true, nullptr},
        {"Tf_memo", "f_zhgl", "编辑", tmade::withmain, true, nullptr},
        {"Tf_mlszh_set", "f_predict", "魔力定杀方案设置", tmade::withmain, false, nullptr},
        {"Tf_moredb", "f_main", "更多图表", tmade::page, false, nullptr},
        {"Tf_perm_style", "f_main", "开奖号码排列顺序设置", tmade::withmain, false, nullptr},
        {"Tf_playsel", "f_main", "玩法选择", tmade::withmain, false, nullptr},
        {"Tf_playway", "f_main", "玩法设置(双击列表可进行快速选择)", tmade::withmain, false, nullptr},
        {"Tf_predict", "f_main", "预测集锦", tmade::page, false, nullptr}, // the page's name, as the other pages carry theirs
        {"Tf_predict_scfa", "f_predict", "优化", tmade::withmain, true, nullptr},
        {"Tf_printzh", "f_zh", "输出组号", tmade::withmain, false, nullptr},
        {"Tf_printzh", "f_zntj", "输出组号", tmade::zntj, false, nullptr},
        {"Tf_qh", "f_main", "选择期号", tmade::withmain, false, nullptr},
        {"Tf_qqq", "f_zntj", "幸运敲敲敲", tmade::zntj, false, nullptr},
        {"Tf_quickqz", "f_main", "快速取值", tmade::withmain, false, nullptr},
        {"Tf_regularzbzh", "f_regularzbzhset", "添加常用指标组合", tmade::withmain, true, addcombination},
        {"Tf_regularzbzh", "f_regularzbzhset", "修改常用指标组合", tmade::withmain, true, modifycombination},
        {"Tf_regularzbzhset", "f_main", "常用指标组合设置", tmade::withmain, false, nullptr},
        {"Tf_resultjq", "f_tdsh", "", tmade::withmain, true, nullptr}, // each command gives its own
        {"Tf_scfa", "f_tdsh", "优化方案", tmade::withmain, true, nullptr},
        {"Tf_searchcond", "f_main", "极限条件搜索", tmade::withmain, true, nullptr},
        {"Tf_searchgs", "f_main", "公式搜索", tmade::withmain, false, nullptr},
        {"Tf_selectwh", "f_main", "号码选择", tmade::withmain, false, nullptr},
        {"Tf_selfcond", "f_main", "出号设置", tmade::withmain, false, nullptr},
        {"Tf_selfhns", "f_main", "设计行列式", tmade::withmain, false, nullptr},
        {"Tf_selfsh_set", "f_main", "取值范围", tmade::withmain, true, nullptr},
        {"Tf_set", "f_main", "设置", tmade::withmain, false, nullptr},
        {"Tf_sh_pltj", "f_tdsh", "多方案频率统计", tmade::withmain, false, nullptr},
        {"Tf_sjq_selfcond", "f_main", "当前数据集的出号设置", tmade::links, false, nullptr},
        {"Tf_tdsh", "f_main", "提胆与杀号", tmade::page, false, nullptr},
        {"Tf_tdsh_dctj", "f_tdsh", "随机统计演绎（由于涉及对方案的随机化操作，原有方案将会发生改变）", tmade::withmain, false, nullptr},
        {"Tf_tdsh_tj", "f_tdsh", "统计", tmade::withmain, false, nullptr},
        {"Tf_text", "f_chset_jsb", "统一设置出号个数", tmade::withmain, false, nullptr},
        {"Tf_text", "f_main", "", tmade::withmain, true, nullptr}, // the chart columns' code display gives "指标代码显示"
        {"Tf_tjfh", "alarmlist", "条件复合", tmade::withmain, false, nullptr},
        {"Tf_tjfz", "f_zh", "条件分组", tmade::withmain, true, nullptr},
        {"Tf_tjq", "f_main", "统计区", tmade::page, false, nullptr},
        {"Tf_tyzsd_modify", "f_zbpxz", "田野走势图修改", tmade::withmain, false, nullptr},
        {"Tf_updatefile", "f_main", "最新软件下载", tmade::withmain, false, nullptr},
        {"Tf_ver_zsd_style_editor", "f_main", "走势图分类编辑", tmade::withmain, false, nullptr},
        {"Tf_wsset", "f_main", "尾号设置", tmade::withmain, false, nullptr},
        {"Tf_wz_replace", "f_main", "替换文字编辑", tmade::withmain, false, nullptr},
        {"Tf_xgzh", "f_main", "修改组号", tmade::withmain, true, nullptr},
        {"Tf_xgzh", "f_zh", "修改组号", tmade::withmain, true, nullptr},
        {"Tf_xhq_to_gl", "f_main", "提示", tmade::links, false, nullptr},
        {"Tf_xtqz", "f_main", "取值", tmade::withmain, true, nullptr},
        {"Tf_yhzl", "f_searchcond", "优化整理", tmade::withmain, false, nullptr},
        {"Tf_zbchoose", "f_main", "指标选择", tmade::withmain, true, nullptr},
        {"Tf_zbcode", "f_main", "指标操作", tmade::withmain, false, nullptr},
        {"Tf_zbcollect", "f_tdsh", "指标收集", tmade::withmain, false, nullptr},
        {"Tf_zbcook", "f_main", "指标加工", tmade::withmain, false, nullptr},
        {"Tf_zbps", "f_main", "指标派生", tmade::withmain, false, nullptr},
        {"Tf_zbpx", "f_main", "指标管理", tmade::page, false, nullptr},
        {"Tf_zbpxz", "f_main", "", tmade::withmain, true, nullptr}, // its opener gives the indicator's caption
        {"Tf_zh", "f_main", "超强组号", tmade::page, false, nullptr},
        {"Tf_zh_gs", "f_main", "组号格式", tmade::withmain, false, nullptr},
        {"Tf_zhfsz_set", "ts_zhb", "转换法杀值标准设置", tmade::withmain, false, nullptr},
        {"Tf_zhgl", "f_main", "追号攻略", tmade::page, false, nullptr},
        {"Tf_zhgl_searchgs", "f_zhgl", "智能搜索公式", tmade::withmain, true, nullptr},
        {"Tf_zhgl_ssjh_editor", "f_zhgl", "编辑计划项目", tmade::withmain, false, nullptr},
        {"Tf_zhgl_ssjh_gs_library", "f_zhgl", "计划公式收集库", tmade::withmain, false, nullptr},
        {"Tf_zj1", "f_main", "组件", tmade::withmain, false, nullptr},
        {"Tf_zntj", "f_main", "智能推荐", tmade::zntj, false, nullptr},
        {"Tf_zq_lczh", "f_main", "滤除组号", tmade::withmain, false, nullptr},
        {"Tf_zsdset", "f_main", "图表属性设置", tmade::withmain, false, nullptr},
        {"Tf_zsdset", "ts_zbzs", "图表属性设置", tmade::withmain, false, nullptr},
        {"tf_alarm", "f_main", "", tmade::withmain, false, nullptr}, // borderless, no caption of its own
    };

    const std::map<QWidget*, tmade> made = makewindows();
    std::set<const QWidget*> matched;
    for (const twindowcaption& row : windows) {
        const std::string name = std::string(row.form) + " of " + (*row.owner ? row.owner : "none");
        int found = 0;
        for (const auto& [w, stage] : made) {
            if (w->metaObject()->className() != std::string(row.form) || ownerof(w) != row.owner)
                continue;
            ++found;
            matched.insert(w);
            EXPECT_EQ(stage, row.made) << name;
            if (!row.opener) {
                EXPECT_EQ(w->windowTitle().toStdString(), row.caption)
                    << name << (row.bycaller ? " before a caller sets one" : "");
            }
        }
        EXPECT_GE(found, 1) << name << " was not made";
        if (row.opener) {
            EXPECT_EQ(row.opener(main()).toStdString(), row.caption) << name;
        }
    }
    // A picture of each window as it is made, before any caller fills it.
    for (const auto& [w, stage] : made) {
        if (w->size().isEmpty())
            continue; // the alarm pop-up takes its size when it first shows
        const std::string owner = ownerof(w);
        const QString file = QString("title_%1_%2").arg(w->objectName(), owner.empty() ? "none" : QString::fromStdString(owner));
        EXPECT_TRUE(savescreenshot(*w, file)) << w->objectName().toStdString();
    }
    // Every window the program made has its row.
    for (const auto& [w, stage] : made)
        if (!matched.count(w))
            ADD_FAILURE() << "no row for " << w->metaObject()->className() << " of " << ownerof(w) << ": \""
                          << w->windowTitle().toStdString() << "\"";
}

// No dialog of the program has a default or a cancel button: Enter in its first box and Esc
// press no button and leave it open with nothing taken (Qt would press its first button or
// 确定, and close it on Esc); a focused 确定 takes Enter. The analysis window shown inside the
// analysis page stays there on Esc.
TEST_F(windowtitles, EnterAndEscTakeNothingInAnyDialogAndAFocusedOkTakesEnter)
{
    const std::map<QWidget*, tmade> made = makewindows();
    int checked = 0;
    int oks = 0;
    for (const auto& [w, stage] : made) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || d->isVisible())
            continue;
        if (std::string_view(w->metaObject()->className()) == "Tf_qqq")
            continue; // the knock ends with Enter and is cancelled with Esc, as its text tells the user
        const std::string name = std::string(w->metaObject()->className()) + " of " + ownerof(w);
        QList<QPushButton*> buttons;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->window() == d)
                buttons.push_back(b);
        int pressed = 0;
        int finished = 0;
        QString which;
        std::vector<QMetaObject::Connection> watches;
        for (QPushButton* b : buttons) {
            EXPECT_FALSE(b->isDefault()) << name << ": " << b->text().toStdString();
            watches.push_back(QObject::connect(b, &QPushButton::clicked, [&pressed, &which, b] {
                ++pressed;
                which = b->text();
            }));
        }
        watches.push_back(QObject::connect(d, &QDialog::finished, [&finished] { ++finished; }));
        d->show();
        QApplication::setActiveWindow(d);
        // The keys where the user types: the first box of the dialog, or the dialog itself.
        QWidget* target = d;
        for (QWidget* c : d->findChildren<QWidget*>())
            if (c->window() == d && c->isVisible() && c->isEnabled() &&
                (qobject_cast<QLineEdit*>(c) || qobject_cast<QListWidget*>(c))) {
                target = c;
                break;
            }
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            target->setFocus();
            QTest::keyClick(target, key);
            EXPECT_EQ(pressed, 0) << name << " pressed " << which.toStdString() << " at " << key;
            EXPECT_TRUE(d->isVisible()) << name << " at " << key;
            EXPECT_EQ(finished, 0) << name << " at " << key;
        }
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible()) << name << " at Esc on the dialog";
        for (const QMetaObject::Connection& c : watches)
            QObject::disconnect(c);
        // A focused 确定 takes Enter: only whether it is pressed is watched here, not what it does.
        for (QPushButton* b : buttons)
            if (b->text() == "确定" && b->isVisible() && b->isEnabled()) {
                QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
                int clicks = 0;
                QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
                b->setFocus();
                QTest::keyClick(b, Qt::Key_Return);
                EXPECT_EQ(clicks, 1) << name;
                ++oks;
                break;
            }
        d->hide();
        ++checked;
    }
    EXPECT_GE(checked, 60);
    EXPECT_GE(oks, 20);

    // The analysis window inside the analysis page.
    showpage("ts_fxd");
    int embedded = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || d->isWindow() || !isform(d))
            continue;
        // Its tab, and the tabs around it, in front.
        for (QWidget* p = d; p && !p->isWindow(); p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(d))
                        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        if (!d->isVisible())
            continue;
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible()) << d->metaObject()->className();
        ++embedded;
    }
    EXPECT_GE(embedded, 1);
    EXPECT_TRUE(savescreenshot(main(), "dialogs_embedded_esc"));
}

} // namespace

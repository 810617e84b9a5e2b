// The 纵向走势 tab as a user drives it: range boxes, buttons, the chart popup menu, the
// forecast draw and the tree's library commands.
#include "f_ver_zsd.h"

#include "u_codec.h"
#include "u_files.h"
#include "u_vergridlib.h"
#include "vergrid_testing.h"
#include "ziz_qtapp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using strings = std::vector<std::string>;

// The hint and forecast dialogs and the views' notice, scripted.
class tfakelinks final : public tchartviewlinks {
public:
    std::vector<std::string> hints;
    std::vector<std::string> masks;
    std::vector<int32_t> notices;
    std::string forecast; // empty: the dialog is cancelled

    void showhint(const std::string& note) override { hints.push_back(note); }
    bool askforecast(const std::string& mask, std::string& text) override
    {
        masks.push_back(mask);
        text = forecast;
        return !forecast.empty();
    }
    void notifyviews(int32_t message) override { notices.push_back(message); }
};

class vertabtest : public vergridtest {
protected:
    tfakelinks links;
    // The tab as the analysis page holds it: a page of a tab widget, beside another.
    std::unique_ptr<QTabWidget> pages;
    QWidget* otherpage = nullptr;
    Tf_ver_zsd* tab = nullptr;

    void start(int draws)
    {
        ensureqtapp();
        std::vector<int32_t> values;
        for (int i = 0; i < draws; ++i)
            values.push_back(i * 7 % 10);
        usevalues(values);
        pub.grid_admin.classes.classnames = {"常用", "形态"};
        titem_data_info trend = vercolumn(gt_trend, "z_num1");
        trend.str_note = "第一个号码的走势";
        trend.str_caption = "一位";
        titem_data_info tails = vercolumn(gt_trend, "z_num1", 0, 9, 6);
        tails.str_caption = "012路";
        titem_data_info value = vercolumn(gt_value, "z_num1");
        value.str_caption = "值";
        pub.grid_admin.setting.grids = {verchart("P", 0, {trend, tails, value}), verchart("Q", 1, {value}),
                                        verchart("R", 0, {trend})};
        pages = std::make_unique<QTabWidget>();
        tab = new Tf_ver_zsd(pub, links);
        pages->addTab(tab, "纵向走势");
        otherpage = new QWidget;
        pages->addTab(otherpage, "指标走势");
        pages->resize(1100, 700);
        pages->show();
        QApplication::processEvents();
        pages->resize(pages->size() + QSize(1100, 700) - tab->size());
        QApplication::processEvents();
        tab->fill_tv_grid();
        QTest::mouseClick(tab->b_tv_grid_gx, Qt::LeftButton);
    }

    tverzsd& chart() { return tab->chart(); }
    std::string selectedtext() const
    {
        const QTreeWidgetItem* item = tab->tv_grid->currentItem();
        return item ? item->text(0).toStdString() : std::string();
    }
    void selectnode(const std::string& text)
    {
        const QList<QTreeWidgetItem*> found = tab->tv_grid->findItems(q(text), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text;
        tab->tv_grid->setCurrentItem(found[0]);
    }
    strings treetexts() const
    {
        strings out;
        for (QTreeWidgetItemIterator it(tab->tv_grid); *it; ++it)
            out.push_back((*it)->text(0).toStdString());
        return out;
    }
    // A point of the image inside data row 2 of chart column i.
    QPoint columnpoint(int32_t i) const
    {
        const t_s_grid& g = tab->chart().vergrid;
        const trect e = g.extent(g.datainfo.items[i].firstcol, 2);
        return {g.rect.left + e.left - g.hscroll + 3, g.rect.top + e.top + 3};
    }
    void rightclick(QPoint at)
    {
        QTest::mouseClick(tab->i_ver_zsd, Qt::RightButton, {}, at);
        tab->pm_ver_zsd->hide();
    }
    void mousemove(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, tab->i_ver_zsd->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tab->i_ver_zsd, &move);
    }
    static QString q(const std::string& s) { return QString::fromStdString(s); }
};

TEST_F(vertabtest, RangeBoxesFollowTheWorkingDrawsAndKeepFromBeforeTo)
{
    start(130);
    EXPECT_EQ(tab->cb_ver_zsd_from->count(), 130);
    EXPECT_EQ(tab->cb_ver_zsd_from->currentIndex(), 30);
    EXPECT_EQ(tab->cb_ver_zsd_to->currentIndex(), 129);
    EXPECT_EQ(selectedtext(), "P") << "the first chart is chosen";
    EXPECT_EQ(tab->sb_ver_zsd_v->minimum(), 31);
    EXPECT_EQ(tab->sb_ver_zsd_v->maximum(), 130);
    EXPECT_GT(chart().vergrid.usedcols, 0);

    tab->cb_ver_zsd_to->setCurrentIndex(10);
    EXPECT_EQ(tab->cb_ver_zsd_from->currentIndex(), 0);
    EXPECT_EQ(chart().qh_to, 2025011);
    EXPECT_EQ(chart().vergrid.toprow, 1);

    tab->sb_ver_zsd_v->setValue(5);
    EXPECT_EQ(chart().vergrid.toprow, 5);
    EXPECT_EQ(pub.workdm.recno(), 5) << "the working draw follows the first row";
    EXPECT_EQ(chart().vergrid.getcelltext(0, 2), "2025005");

    pub.workdm.setrecno(1);
    QTest::mouseClick(tab->b_ver_zsd_refresh, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 12) << "刷新 leaves the cursor after the range";
    tab->cb_ver_zsd_to->setCurrentIndex(129);
    EXPECT_EQ(pub.workdm.recno(), 12) << "showing the tab puts it back";
    QTest::mouseClick(tab->b_ver_zsd_refresh, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 130);
    EXPECT_TRUE(pub.workdm.eof()) << "on the last draw, past the end";
}

TEST_F(vertabtest, ZoomSpeedsAndTheControlPanel)
{
    start(40);
    chart().cellsize = 6;
    QTest::mouseClick(tab->b_ver_zsd_smaller, Qt::LeftButton);
    EXPECT_EQ(chart().cellsize, 4);
    QTest::mouseClick(tab->b_ver_zsd_smaller, Qt::LeftButton);
    EXPECT_EQ(chart().cellsize, 4);
    EXPECT_EQ(chart().vergrid.cell(0, 2).font.size, 2);
    tab->N15->trigger();
    EXPECT_EQ(chart().cellsize, 6);

    tab->mi_ver_zsd_speed[3]->trigger();
    EXPECT_EQ(tab->t_ver_zsd->interval(), 200);
    EXPECT_TRUE(tab->mi_ver_zsd_speed[3]->isChecked());
    EXPECT_FALSE(tab->mi_ver_zsd_speed[1]->isChecked());
    tab->mi_ver_zsd_start->trigger();
    EXPECT_TRUE(tab->t_ver_zsd->isActive());
    tab->mi_ver_zsd_up->trigger();
    const int before = tab->sb_ver_zsd_v->value();
    tab->t_ver_zsdTimer();
    EXPECT_EQ(tab->sb_ver_zsd_v->value(), std::max(before - 1, tab->sb_ver_zsd_v->minimum()));
    pages->hide(); // the analysis page covered by another: the tab is still active
    tab->t_ver_zsdTimer();
    EXPECT_TRUE(tab->t_ver_zsd->isActive());
    EXPECT_EQ(tab->sb_ver_zsd_v->value(), std::max(before - 2, tab->sb_ver_zsd_v->minimum()));
    pages->show();
    pages->setCurrentWidget(otherpage);
    tab->t_ver_zsdTimer(); // on another tab the timer stops itself
    EXPECT_FALSE(tab->t_ver_zsd->isActive());
    EXPECT_TRUE(tab->mi_ver_zsd_stop->isChecked());
    EXPECT_FALSE(tab->mi_ver_zsd_start->isChecked());
    tab->mi_ver_zsd_start->trigger(); // nor does the menu start it there
    EXPECT_FALSE(tab->t_ver_zsd->isActive());
    pages->setCurrentWidget(tab);

    QTest::mouseClick(tab->p_ver_zsd_ifshow, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(tab->p_ver_zsd_control->isVisible());
    EXPECT_EQ(tab->p_ver_zsd_ifshow->text(), ">>");
    EXPECT_EQ(tab->image().width(), tab->i_ver_zsd->width());
    // Either caption shows whole in the program's font.
    const auto room = [&] {
        QStyleOptionButton option;
        option.initFrom(tab->p_ver_zsd_ifshow);
        return tab->style()->subElementRect(QStyle::SE_PushButtonContents, &option, tab->p_ver_zsd_ifshow).width();
    };
    EXPECT_GE(room(), tab->p_ver_zsd_ifshow->fontMetrics().horizontalAdvance(">>"));
    QTest::mouseClick(tab->p_ver_zsd_ifshow, Qt::LeftButton);
    EXPECT_EQ(tab->p_ver_zsd_ifshow->text(), "<<");
    EXPECT_GE(room(), tab->p_ver_zsd_ifshow->fontMetrics().horizontalAdvance("<<"));
    EXPECT_LE(tab->p_ver_zsd_ifshow->width(), 40) << "just enough";
}

TEST_F(vertabtest, PopupTogglesTheLibraryFlagAndTheMemoShowsNotes)
{
    start(40);
    rightclick(columnpoint(0));
    EXPECT_TRUE(tab->n_ver_zsd_ylz->isChecked());
    tab->n_ver_zsd_ylz->trigger();
    EXPECT_EQ(pub.grid_admin.setting.grids[0].items[0].bln_showylz, 0);
    EXPECT_EQ(chart().vergrid.datainfo.items[0].bln_showylz, 0) << "refreshed into the working copy";
    EXPECT_FALSE(tab->n_ver_zsd_ylz->isChecked());
    EXPECT_FALSE(fileexists(folder.file(vergridfile(pub)))) << "the library is changed in memory only";
    tab->mi_writegridback->trigger();
    EXPECT_NE(folder.read(vergridfile(pub)).find("grid_item0"), std::string::npos) << "written back on request";

    tab->n_verzsd_hint->trigger();
    EXPECT_EQ(links.hints, strings{"第一个号码的走势"});

    mousemove(columnpoint(0));
    EXPECT_EQ(tab->m_ver_zsd_help->toPlainText().toStdString(), "第一个号码的走势");
    mousemove(columnpoint(2));
    EXPECT_EQ(tab->m_ver_zsd_help->toPlainText().toStdString(), ver_defaulthelp);
    mousemove({1, 1});
    EXPECT_EQ(tab->m_ver_zsd_help->toPlainText().toStdString(), ver_defaulthelp) << "left unchanged";
}

TEST_F(vertabtest, AToggleOffEveryChartColumnLeavesItsMark)
{
    start(40);
    rightclick(columnpoint(0));
    ASSERT_TRUE(tab->n_ver_zsd_ylz->isChecked());
    const t_s_grid& g = chart().vergrid;
    const trect e = g.extent(0, 2);
    rightclick({g.rect.left + e.left + 3, g.rect.top + e.top + 3}); // the issue column
    tab->n_ver_zsd_ylz->trigger();
    EXPECT_TRUE(tab->n_ver_zsd_ylz->isChecked());
    EXPECT_EQ(pub.grid_admin.setting.grids[0].items[0].bln_showylz, 1);
}

TEST_F(vertabtest, TheForecastDrawIsAddedOnceAndCleared)
{
    start(40);
    links.forecast = "2-1-3";
    tab->n_ver_zsd_addpredict->trigger();
    tab->n_ver_zsd_addpredict->trigger();
    EXPECT_EQ(links.masks, (strings{"!99-99-99;1;_", "!99-99-99;1;_"}));
    EXPECT_EQ(links.notices, (std::vector<int32_t>{ver_datachanged, ver_datachanged}));
    ASSERT_EQ(pub.workdm.recordcount(), 41);
    EXPECT_EQ(pub.workdm.record(41).fields[0], qh_predict);
    EXPECT_EQ(tab->cb_ver_zsd_to->currentText(), "2111111111");
    EXPECT_EQ(chart().vergrid.getcelltext(0, 2 + 41 - chart().vergrid.toprow), "预测区");

    links.notices.clear();
    links.forecast = "2-11-3";
    tab->n_ver_zsd_addpredict->trigger();
    EXPECT_TRUE(links.notices.empty());
    EXPECT_EQ(pub.workdm.record(41).fields[2], 1) << "refused, nothing changed";
    EXPECT_EQ(notes.messages.size(), 1u);

    tab->n_ver_zsd_clearpredict->trigger();
    EXPECT_EQ(pub.workdm.recordcount(), 40);
    EXPECT_EQ(links.notices, std::vector<int32_t>{ver_datachanged});
    tab->n_ver_zsd_clearpredict->trigger();
    EXPECT_EQ(links.notices.size(), 1u);
}

TEST_F(vertabtest, TreeCommandsReshapeAndSaveTheLibrary)
{
    start(40);
    EXPECT_EQ(treetexts(), (strings{"常用", "P", "R", "形态", "Q"}));
    selectnode("P");
    tab->n_tv_grid_up->trigger();
    selectnode("R");
    tab->n_tv_grid_down->trigger();
    EXPECT_EQ(treetexts(), (strings{"常用", "P", "R", "形态", "Q"}));
    tab->n_tv_grid_up->trigger();
    EXPECT_EQ(treetexts(), (strings{"常用", "R", "P", "形态", "Q"}));
    EXPECT_EQ(selectedtext(), "R");
    EXPECT_EQ(chart().curgrid, 0) << "R now sits in slot 0";

    selectnode("常用");
    tab->n_tv_grid_up->trigger();
    EXPECT_EQ(notes.messages, strings{"请先选择要修改的图表"});

    notes.files = {folder.file("save/lib"), folder.file("save/x.tbx.bak")};
    tab->n_savetbsys->trigger();
    tab->n_savetbsys->trigger();
    EXPECT_TRUE(fileexists(folder.file("save/lib.tbx")));
    EXPECT_TRUE(fileexists(folder.file("save/x.tbx.bak")));

    notes.answers = {tanswer::yes};
    tab->n_deleteltb->trigger();
    EXPECT_EQ(treetexts(), (strings{"形态", "Q"}));
    EXPECT_EQ(pub.grid_admin.setting.grids.at(0).classindex, 0);
    EXPECT_EQ(selectedtext(), "Q");
    EXPECT_FALSE(fileexists(folder.file(vergridfile(pub)))) << "only the file commands and 写回 write";
    tab->mi_writegridback->trigger();
    std::string error;
    tpublic reread{folder.path()};
    reread.zcount = pub.zcount;
    ASSERT_EQ(loadgridlib(reread, folder.file(vergridfile(pub)), false), tpartload::whole);
    EXPECT_EQ(reread.grid_admin.classes.classnames, strings{"形态"});

    notes.answers = {tanswer::yes};
    tab->mi_deletegrid->trigger();
    EXPECT_EQ(treetexts(), strings{"形态"});
    EXPECT_EQ(chart().vergrid.usedcols, 0) << "nothing left to show";

    notes.files = {folder.file("save/lib")};
    tab->n_loadtbsys->trigger();
    EXPECT_EQ(treetexts(), (strings{"常用", "R", "P", "形态", "Q"}));
    EXPECT_EQ(selectedtext(), "R");
    selectnode("Q");
    notes.files = {folder.file("save/lib")};
    tab->n_loadtbsys->trigger();
    EXPECT_EQ(selectedtext(), "R") << "a loaded system shows its first chart";
    EXPECT_EQ(chart().curgrid, 0);
}

// 载入图表系统 and 加载分类图表 of a file with a value that is no number: the tree shows what
// was read before it, and the fault is said once by each.
TEST_F(vertabtest, ALibraryFileWithAFaultyValueGivesWhatWasReadBeforeIt)
{
    start(40);
    const std::string good = "<grid_item0 str_zb=\"z_num1\" str_num_param=\"1\\1\\0\\1\\1\\33\\0\\0\\0\"/>";
    folder.write("save/bad.tbx", utf8togbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid>"
                                           "<grid_class0 str_grid_class_mm=\"甲\"><grid0 str_grid_mm=\"A\">" +
                                           good + "</grid0><grid1 str_grid_mm=\"B\">" + good +
                                           "<grid_item1 str_num_param=\"1\\x\"/></grid1></grid_class0>"
                                           "<grid_class1 str_grid_class_mm=\"乙\"><grid0 str_grid_mm=\"C\"/>"
                                           "</grid_class1></ver_grid>"));
    const strings said{partialreadmsg(folder.file("save/bad.tbx"), "",
                                      "元素“ver_grid/grid_class0/grid1/grid_item1”的属性str_num_param：'x' 不是有效的整数值")};
    notes.messages.clear();
    notes.files = {folder.file("save/bad.tbx")};
    tab->n_loadtbsys->trigger();
    EXPECT_EQ(notes.messages, said);
    EXPECT_EQ(treetexts(), (strings{"甲", "A", "B"}));
    EXPECT_EQ(selectedtext(), "A");
    ASSERT_EQ(pub.grid_admin.setting.gridcount(), 2);
    EXPECT_EQ(pub.grid_admin.setting.grids[1].itemcount(), 1);
    EXPECT_TRUE(savescreenshot(*tab, "ver_zsd_partial_library"));

    notes.messages.clear();
    notes.files = {folder.file("save/bad.tbx")};
    tab->n_loadtbclass->trigger();
    EXPECT_EQ(notes.messages, said) << "in place of the loaded message";
    EXPECT_EQ(treetexts(), (strings{"甲", "A", "B", "A", "B"}));
}

TEST_F(vertabtest, MovingAClassKeepsThePicksOfTheChartShown)
{
    start(40);
    selectnode("P");
    const t_s_grid& g = chart().vergrid;
    int32_t row = -1;
    for (int32_t r = 0; r < g.rowcount && row < 0; ++r)
        if (g.getcelltext(0, r) == "选号区")
            row = r;
    ASSERT_GT(row, 0);
    const trect e = g.extent(g.datainfo.items[0].firstcol + 3, row);
    QTest::mouseClick(tab->i_ver_zsd, Qt::LeftButton, {}, {g.rect.left + e.left - g.hscroll + 3, g.rect.top + e.top + 3});
    ASSERT_EQ(g.getcelltext(g.datainfo.items[0].firstcol + 3, row), "3");

    tab->n_ltbdown->trigger();
    EXPECT_EQ(treetexts(), (strings{"形态", "Q", "常用", "P", "R"}));
    EXPECT_EQ(chart().curgrid, 0) << "the same chart, refreshed";
    EXPECT_EQ(g.getcelltext(g.datainfo.items[0].firstcol + 3, row), "3") << "the pick stays";
}

TEST_F(vertabtest, AnotherChartIsPaintedFromItsLeftEdge)
{
    start(40);
    const titem_data_info trend = vercolumn(gt_trend, "z_num1");
    pub.grid_admin.setting.grids.push_back(verchart("S", 0, std::vector<titem_data_info>(8, trend)));
    pub.grid_admin.setting.grids.push_back(verchart("T", 0, std::vector<titem_data_info>(9, trend)));
    tab->fill_tv_grid();
    selectnode("S");
    const QImage fresh = tab->image();
    selectnode("T");
    QScrollBar* bar = tab->sb_ver_zsd_h;
    ASSERT_GT(bar->maximum(), 100) << "the chart is wider than the picture";
    bar->setValue(bar->maximum());
    selectnode("S");
    EXPECT_EQ(bar->value(), 1);
    EXPECT_TRUE(tab->image() == fresh) << "the chart chosen shows its first columns";
}

TEST_F(vertabtest, LibraryFileDialogsStartInTheirFolders)
{
    start(20);
    selectnode("P");
    for (QAction* a : {tab->n_savecurclass, tab->n_loadtbclass, tab->n_savetbsys, tab->n_loadtbsys})
        a->trigger();
    EXPECT_EQ(notes.pickfolders, (strings{pub.path("save"), pub.path("save"), pub.path("save"), pub.path("open")}));
}

TEST_F(vertabtest, Screenshots)
{
    start(60);
    links.forecast = "3-4-5";
    tab->n_ver_zsd_addpredict->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    EXPECT_TRUE(tab->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/ver_zsd.png"));
    tab->pm_ver_zsd->popup(tab->mapToGlobal(QPoint(300, 200)));
    QApplication::processEvents();
    EXPECT_TRUE(tab->pm_ver_zsd->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/ver_zsd_menu.png"));
    tab->pm_ver_zsd->hide();
}

} // namespace

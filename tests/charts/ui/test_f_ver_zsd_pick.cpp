// The chart's pick row and column exports as a user clicks them on the chart tab.
#include "f_text.h"

#include "chartui_testing.h"
#include "u_files.h"
#include "u_verpick.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

using strings = std::vector<std::string>;

class verpickui : public chartuitest {
protected:
    int32_t pickrow() const
    {
        const t_s_grid& g = tab->chart().vergrid;
        for (int32_t r = 0; r < g.rowcount; ++r)
            if (g.getcelltext(0, r) == "选号区")
                return r;
        return -1;
    }
    void leftclick(int32_t i, int32_t j) { QTest::mouseClick(tab->i_ver_zsd, Qt::LeftButton, {}, cellpoint(i, j, pickrow())); }
    void rightclick(QPoint at)
    {
        QTest::mouseClick(tab->i_ver_zsd, Qt::RightButton, {}, at);
        tab->pm_ver_zsd->hide();
    }
    strings picks(int32_t i) const
    {
        const t_s_grid& g = tab->chart().vergrid;
        const titem_data_info& item = g.datainfo.items[i];
        strings out;
        for (int32_t c = item.firstcol; c < item.firstcol + item.colspan; ++c)
            if (!g.getcelltext(c, pickrow()).empty())
                out.push_back(g.getcelltext(c, pickrow()));
        return out;
    }
};

TEST_F(verpickui, PicksInThePickRow)
{
    ASSERT_GT(pickrow(), 0);
    tab->n_xhq_gl_hint->trigger();
    ASSERT_TRUE(tab->n_xhq_gl_hint->isChecked());
    leftclick(2, 3);
    leftclick(2, 5);
    EXPECT_EQ(picks(2), strings{"5"});
    EXPECT_EQ(tab->chart().vergrid.cell(tab->chart().vergrid.datainfo.items[2].firstcol + 5, pickrow()).shapecolor, clred);
    EXPECT_EQ(links.shown, 2);
    EXPECT_EQ(links.window.e_zb, "图A之z_num1  z_num1");

    leftclick(0, 2);
    EXPECT_EQ(links.window.zbcode, "jo(z_hz)");
    EXPECT_EQ(links.window.zbcaption, "图A之和值奇偶");
    EXPECT_EQ(links.window.pickvalue, 1);
    leftclick(0, 1);
    EXPECT_EQ(picks(0), strings{"偶"}) << "the gap between the states";

    leftclick(1, 2);
    leftclick(1, 6);
    EXPECT_EQ(picks(1), (strings{"3", "7"}));
    EXPECT_EQ(links.shown, 3) << "no window for distribution picks";

    leftclick(2, 5);
    EXPECT_TRUE(picks(2).empty());
    EXPECT_EQ(links.closed, 1);
    EXPECT_TRUE(savescreenshot(*tab, "ver_zsd_picks"));

    tab->n_xhq_gl_hint->trigger();
    EXPECT_EQ(links.closed, 2) << "unchecking closes the window";

    QTest::mouseClick(tab->i_ver_zsd, Qt::LeftButton, {}, cellpoint(2, 0, 3));
    EXPECT_EQ(tab->chart().vergrid.selrow, tab->chart().vergrid.toprow + 3 - tab->chart().vergrid.fixedrows);
}

TEST_F(verpickui, NoMenuOutsideTheCells)
{
    QTest::mouseClick(tab->i_ver_zsd, Qt::RightButton, {}, {tab->i_ver_zsd->width() - 3, tab->i_ver_zsd->height() - 3});
    EXPECT_FALSE(tab->pm_ver_zsd->isVisible());
    QTest::mouseClick(tab->i_ver_zsd, Qt::RightButton, {}, cellpoint(0, 0, 2));
    EXPECT_TRUE(tab->pm_ver_zsd->isVisible());
    tab->pm_ver_zsd->hide();
}

TEST_F(verpickui, ToFilterAnalysisAndCode)
{
    rightclick(cellpoint(0, 0, 2));
    links.tick = {1};
    tab->n_ver_zsd_zq->trigger();
    ASSERT_EQ(links.valuepicks.size(), 1u);
    EXPECT_EQ(links.valuepicks[0].items, (strings{"0= 奇", "1= 偶"}));
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "jo(z_hz)");

    tab->mi_ver_zsd_zbpx->trigger();
    EXPECT_EQ(links.analysed, strings{"jo(z_hz) 图A之和值奇偶"});

    onmodal([](QWidget& w) {
        auto& t = dynamic_cast<Tf_text&>(w);
        EXPECT_EQ(t.windowTitle().toStdString(), "指标代码显示");
        EXPECT_EQ(t.b_ok->text().toStdString(), "复制代码");
        EXPECT_EQ(t.l_text->text().toStdString(), "和值奇偶的指标代码");
        EXPECT_EQ(t.e_text->text().toStdString(), "jo(z_hz)");
        EXPECT_TRUE(savescreenshot(t, "ver_zsd_zbcode"));
        t.b_ok->click();
    });
    tab->n_verzsd_zbcode->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "jo(z_hz)");
    EXPECT_EQ(forms.f_text->b_ok->text().toStdString(), "确定");

    rightclick(cellpoint(1, 0, 2));
    tab->n_verzsd_zbcode->trigger();
    tab->mi_ver_zsd_zbpx->trigger();
    ASSERT_EQ(notes.messages.size(), 3u) << "the condition's message, then the two refusals";
    EXPECT_EQ(notes.messages[1], ver_notindicator);
    EXPECT_EQ(notes.messages[2], ver_notindicator);
}

TEST_F(verpickui, WorkbookExport)
{
    const std::function<bool(const std::string&)> saved = openworkbook;
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    rightclick(cellpoint(0, 0, 2));
    notes.answers = {tanswer::no};
    tab->excel1->trigger();
    EXPECT_EQ(notes.questions, strings{ver_exportquestion});
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(fileexists(opened));
    EXPECT_EQ(opened.substr(opened.size() - 17), "指标数据.xlsx");
    EXPECT_EQ(readfilebytes(opened).value_or("").substr(0, 2), "PK") << "a zipped workbook";
    EXPECT_NE(zipentry(opened, "xl/workbook.xml").find("<sheet name=\"指标数据\""), std::string::npos);
    // The sheet holds the column's values as the export makes them, the issue first.
    tverexport sheet;
    ASSERT_TRUE(exportcells(pub, {tab->chart().vergrid.datainfo.items[0]}, false, sheet));
    std::vector<strings> expected;
    for (int32_t r = 0; r < sheet.rows(); ++r)
        expected.push_back(sheet.row(r));
    ASSERT_EQ(expected.size(), std::size_t(pub.workdm.recordcount()) + 1);
    EXPECT_EQ(expected[0], (strings{"期号", "奇偶"}));
    EXPECT_EQ(sheetcells(opened), expected);

    std::filesystem::remove_all(std::filesystem::path(opened).parent_path());
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return false;
    };
    notes.answers = {tanswer::yes};
    tab->excel1->trigger();
    openworkbook = saved;
    std::filesystem::remove_all(std::filesystem::path(opened).parent_path());
    EXPECT_EQ(notes.messages, strings{"请确认是否安装了能打开.xlsx文件的电子表格程序。"});
}

} // namespace

// The chart editor and the class editor as a user drives them from the chart tab.
#include "f_grid_editor.h"
#include "f_ver_zsd_style_editor.h"

#include "chartui_testing.h"
#include "u_files.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cstdint>
#include <string>

namespace {

using strings = std::vector<std::string>;

class grideditorui : public chartuitest {
protected:
    Tf_grid_editor* ed = nullptr;

    // The editor on a new chart, shown without a modal loop.
    void openeditor()
    {
        ed = forms.f_grid_editor;
        ed->editmode = 0;
        ed->chartindex = pub.grid_admin.setting.gridcount();
        ed->defaultclass = 0;
        ed->show();
        QApplication::processEvents();
    }
    void clickindicator(const char* name)
    {
        const QList<QTreeWidgetItem*> found = ed->tv_zb->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        ed->tv_zb->scrollToItem(found[0]);
        QTest::mouseClick(ed->tv_zb->viewport(), Qt::LeftButton, {}, ed->tv_zb->visualItemRect(found[0]).center());
    }
    strings lines() const
    {
        strings out;
        for (int i = 0; i < ed->lb_grid->count(); ++i)
            out.push_back(ed->lb_grid->item(i)->text().toStdString());
        return out;
    }
    std::pair<std::string, std::string> masks() const
    {
        return {ed->me_zbqzfrom->text().toStdString(), ed->me_zbqzto->text().toStdString()};
    }
};

TEST_F(grideditorui, AddingAChartFilesItUnderTheClassOfTheNode)
{
    selectnode("形态");
    onmodal([this](QWidget& w) {
        auto& e = dynamic_cast<Tf_grid_editor&>(w);
        EXPECT_EQ(e.windowTitle().toStdString(), "走势图编辑器");
        EXPECT_EQ(e.e_grid_mm->text().toStdString(), "自定义图表");
        EXPECT_EQ(e.cb_grid_class->currentText().toStdString(), "形态");
        EXPECT_EQ(e.lb_grid->count(), 0);
        EXPECT_TRUE(savescreenshot(e, "grid_editor_new"));
        e.b_cancel->click();
    });
    tab->mi_addgrid->trigger();
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 1);

    onmodal([](QWidget& w) {
        auto& e = dynamic_cast<Tf_grid_editor&>(w);
        e.e_grid_mm->setText("  图B ");
        e.b_ok->click();
    });
    tab->mi_addgrid->trigger();
    ASSERT_EQ(pub.grid_admin.setting.gridcount(), 2);
    const tgrid_item& b = pub.grid_admin.setting.grids[1];
    EXPECT_EQ(b.str_grid_mm, "图B");
    EXPECT_EQ(b.classindex, 1);
    EXPECT_EQ(b.bln_tjq, 1);
    EXPECT_EQ(treetexts(), (strings{"常用", "图A", "形态", "图B"}));

    pub.grid_admin.setting.grids.resize(grid_maxcharts);
    tab->mi_addgrid->trigger();
    EXPECT_EQ(notes.messages, strings{"图表已达到501个的上限，不能再添加。"});
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), grid_maxcharts);

    notes.messages.clear();
    pub.grid_admin = {};
    tab->fill_tv_grid();
    tab->mi_addgrid->trigger();
    EXPECT_EQ(notes.messages, strings{"请先在“编辑图表类别”中添加图表类别，再添加图表。"});
    EXPECT_FALSE(forms.f_grid_editor->isVisible());
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 0);
}

TEST_F(grideditorui, ModifyingAChartKeepsItsColumnsUntilOk)
{
    onmodal([](QWidget& w) {
        auto& e = dynamic_cast<Tf_grid_editor&>(w);
        EXPECT_EQ(e.lb_grid->count(), 3);
        EXPECT_EQ(e.lb_grid->item(0)->text().toStdString(), "和值（特征：奇偶）");
        e.lb_grid->setCurrentRow(2);
        e.b_delete->click();
        e.cb_grid_class->setCurrentIndex(1);
        e.b_ok->click();
    });
    tab->mi_modifygrid->trigger();
    EXPECT_EQ(pub.grid_admin.setting.grids[0].itemcount(), 2);
    EXPECT_EQ(treetexts(), (strings{"常用", "形态", "图A"}));
    EXPECT_EQ(tab->chart().vergrid.datainfo.count, 2) << "shown again";
}

TEST_F(grideditorui, ColumnsFromTheTreeTheKindsAndTheLimit)
{
    openeditor();
    clickindicator("一位");
    EXPECT_EQ(masks(), (std::pair<std::string, std::string>{"3", "8"}));
    EXPECT_EQ(ed->e_zb_mm->text().toStdString(), "一位");

    ed->rb_grid[gt_group]->click();
    ed->e_fbd_param->setText("z_num1\\z_num2\\z_num3\\甲$乙$丙");
    ed->b_add->click();
    ASSERT_EQ(ed->chartbuf.itemcount(), 1);
    EXPECT_EQ(ed->chartbuf.items[0].i_qz_from, 1);
    EXPECT_EQ(ed->chartbuf.items[0].i_qz_to, 3);

    ed->rb_grid[gt_distribution]->click();
    EXPECT_EQ(ed->e_fbd_param->text(), "");
    EXPECT_FALSE(ed->cb_tz_style->isEnabled());
    ed->b_add->click();
    EXPECT_EQ(notes.messages, strings{"分布图或列表指令处不能为空!"});

    clickindicator("和值");
    ed->b_pl_tz->click();
    ASSERT_EQ(ed->chartbuf.itemcount(), 12);
    EXPECT_EQ(lines()[1], "和值（特征：奇偶）");
    EXPECT_EQ(lines()[11], "和值（特征：尾的冷温热）");
    EXPECT_EQ(ed->combo_tz_style->currentIndex(), 0);

    ed->rb_grid[gt_empty]->click();
    EXPECT_EQ(ed->e_zb_mm->text().toStdString(), "空列");
    EXPECT_EQ(masks(), (std::pair<std::string, std::string>{"0", "20"}));
    EXPECT_FALSE(ed->me_zbqzfrom->isEnabled());
    EXPECT_FALSE(ed->b_zbjg->isEnabled());
    ed->b_add->click();
    EXPECT_EQ(lines().back(), "空列");
    EXPECT_TRUE(savescreenshot(*ed, "grid_editor_columns"));

    // Back to the group column: its values return to the controls.
    ed->lb_grid->setCurrentRow(0);
    QTest::mouseClick(ed->lb_grid->viewport(), Qt::LeftButton, {},
                      ed->lb_grid->visualItemRect(ed->lb_grid->item(0)).center());
    EXPECT_TRUE(ed->rb_grid[gt_group]->isChecked());
    EXPECT_EQ(ed->e_fbd_param->text().toStdString(), "z_num1\\z_num2\\z_num3\\甲$乙$丙");
    // 修改确认 takes a group column without instruction: it keeps the range 1..-1.
    const std::size_t said = notes.messages.size();
    ed->e_fbd_param->clear();
    ed->b_modify->click();
    EXPECT_EQ(notes.messages.size(), said);
    EXPECT_EQ(ed->chartbuf.items[0].i_qz_from, 1);
    EXPECT_EQ(ed->chartbuf.items[0].i_qz_to, -1);
    EXPECT_EQ(ed->chartbuf.items[0].str_b, "");

    ed->rb_grid[gt_value]->click();
    clickindicator("跨度");
    ed->me_zbqzto->setText("九");
    ed->b_add->click();
    EXPECT_EQ(notes.messages.back(), "'九' 不是有效的整数值");
    ed->me_zbqzto->setText("9");
    while (ed->chartbuf.itemcount() < ver_maxcolumns)
        ed->b_add->click();
    ed->b_add->click();
    EXPECT_EQ(ed->chartbuf.itemcount(), 31) << "a 32nd column has no field";
    EXPECT_EQ(notes.messages.back(), fullchartmessage());
    ed->hide();
}

TEST_F(grideditorui, AFeatureColumnTakesNoDigitCount)
{
    openeditor();
    clickindicator("和值");
    ed->b_pl_tz->click();
    ASSERT_GT(ed->lb_grid->count(), 1);
    QTest::mouseClick(ed->lb_grid->viewport(), Qt::LeftButton, {},
                      ed->lb_grid->visualItemRect(ed->lb_grid->item(1)).center());
    EXPECT_TRUE(ed->cb_tz_style->isChecked());
    EXPECT_TRUE(ed->cb_szws->isEnabled()) << "走势图's rule; 特征类型 was ticked already and is not clicked";
    QTest::mouseClick(ed->cb_tz_style, Qt::LeftButton);
    EXPECT_TRUE(ed->cb_szws->isEnabled()) << "an ordinary column again";
    // From a column without a feature the click ticks 特征类型, whose rule takes the digits.
    QTest::mouseClick(ed->lb_grid->viewport(), Qt::LeftButton, {},
                      ed->lb_grid->visualItemRect(ed->lb_grid->item(2)).center());
    EXPECT_TRUE(ed->cb_tz_style->isChecked());
    EXPECT_FALSE(ed->cb_szws->isEnabled()) << "a feature column shown after an ordinary one";
    QTest::mouseClick(ed->cb_tz_style, Qt::LeftButton);
    ASSERT_TRUE(ed->cb_szws->isEnabled());
    // The kind buttons enable it whatever else is ticked.
    QTest::mouseClick(ed->cb_tz_style, Qt::LeftButton);
    ASSERT_FALSE(ed->cb_szws->isEnabled());
    ASSERT_TRUE(ed->rb_grid[gt_trend]->isChecked());
    ed->rb_grid[gt_trend]->click();
    EXPECT_FALSE(ed->cb_szws->isEnabled()) << "a click on the kind already chosen runs nothing";
    ed->rb_grid[gt_distribution]->click();
    EXPECT_TRUE(ed->cb_szws->isEnabled()) << "分布图's rule";
    EXPECT_TRUE(savescreenshot(*ed, "f_grid_editor_kind_digits"));
    ed->hide();
}

TEST_F(grideditorui, BulkAddFromATextFile)
{
    openeditor();
    ed->rb_grid[gt_value]->click();
    folder.write("zb.txt", utf8togbk("和尾 z_hw\r\n跨度 z_kd\r\n奇数个数\r\n坏 z_xyz\r\n和值 z_hz\r\n"));
    notes.files = {folder.file("zb.txt")};
    ed->b_pl_add->click();
    EXPECT_EQ(lines(), (strings{"和尾", "跨度"}));
    EXPECT_EQ(notes.messages.back(), "第4行指标代码有误");
    EXPECT_EQ(notes.messages.front(), "要载入的记事本文件，每一行必须是：指标名称+空格+指标代码，例：和尾 z_hw");

    ed->chartbuf.items[1].i_qz_to = 99;
    ed->b_refresh_qz->click();
    EXPECT_EQ(ed->chartbuf.items[1].i_qz_to, 5);
    EXPECT_EQ(notes.messages.back(), "已将图表中各个子图所用指标的取值范围进行了刷新。");
    ed->hide();
}

TEST_F(grideditorui, SubChartsAreSavedAndLoaded)
{
    openeditor();
    ed->b_savezt->click();
    EXPECT_EQ(notes.messages.back(), "请先在走势图栏目列表框中选择要保存的子图项目！");
    clickindicator("跨度");
    ed->b_add->click();
    ed->lb_grid->setCurrentRow(0);
    notes.files = {folder.file("col")};
    ed->b_savezt->click();
    EXPECT_EQ(folder.read("col.ini").rfind("[grid]\r\nstr_zb=z_kd\r\nstr_caption=", 0), 0u);

    folder.write("bare.ini", "[grid]\r\nstr_zb=z_kd\r\n");
    folder.write("bad.ini", "[grid]\r\nstr_zb=z_kd\r\ngridtype=6\r\n");
    notes.files = {folder.file("bare.ini"), folder.file("bad.ini")};
    ed->b_loadzt->click();
    ASSERT_EQ(ed->chartbuf.itemcount(), 2);
    EXPECT_EQ(ed->chartbuf.items[1].i_qz_to, 9);
    EXPECT_TRUE(ed->chartbuf.items[1].bln_drawlinkline && ed->chartbuf.items[1].bln_showylz);
    ed->b_loadzt->click();
    EXPECT_EQ(notes.messages.back(), "读入窗体参数时出现错误！");
    EXPECT_EQ(ed->chartbuf.itemcount(), 2);
    ed->hide();
}

TEST_F(grideditorui, ClassEditor)
{
    onmodal([this](QWidget& w) {
        auto& e = dynamic_cast<Tf_ver_zsd_style_editor&>(w);
        QTableWidget& g = *e.sg_grid_class;
        EXPECT_EQ(g.item(0, 1)->text().toStdString(), "类型名称");
        EXPECT_EQ(g.item(2, 1)->text().toStdString(), "形态");
        g.item(1, 1)->setText("甲");
        g.item(2, 1)->setText("");
        g.item(3, 1)->setText("乙");
        pub.grid_admin.setting.grids[0].classindex = 1;
        e.b_ok->click();
        EXPECT_TRUE(e.isVisible()) << "图A would lose its class";
        EXPECT_NE(notes.messages.at(0).find("图A"), std::string::npos);
        pub.grid_admin.setting.grids[0].classindex = 0;
        e.b_ok->click();
    });
    tab->mi_modifygridclass->trigger();
    EXPECT_EQ(pub.grid_admin.classes.classnames, strings{"甲"});
    EXPECT_EQ(treetexts(), (strings{"甲", "图A"}));

    for (int k = 1; k < grid_maxclasses; ++k)
        pub.grid_admin.classes.classnames.push_back("类" + std::to_string(k));
    onmodal([](QWidget& w) {
        auto& e = dynamic_cast<Tf_ver_zsd_style_editor&>(w);
        EXPECT_EQ(e.sg_grid_class->item(51, 1)->text().toStdString(), "类50");
        EXPECT_TRUE(savescreenshot(e, "ver_zsd_style_editor"));
        e.b_ok->click();
    });
    tab->mi_modifygridclass->trigger();
    EXPECT_EQ(pub.grid_admin.classes.classcount(), 51);
}

} // namespace

namespace {

// A column's stored value range and title show whole or are kept whole, so a 修改 without a
// touch keeps them: a bound of up to ten digits and a sign, a title longer than an edit shows.
TEST_F(grideditorui, AColumnChosenWithTheKeysComesBackIntoTheControls)
{
    onmodal([](QWidget& w) {
        auto& e = dynamic_cast<Tf_grid_editor&>(w);
        e.lb_grid->setFocus();
        e.lb_grid->setCurrentRow(0);
        QTest::keyClick(e.lb_grid, Qt::Key_Down);
        EXPECT_EQ(e.e_zb_mm->text().toStdString(), "分布");
        EXPECT_EQ(e.e_fbd_param->text().toStdString(), "z_num1\\z_num2\\z_num3\\2");
        QTest::keyClick(e.lb_grid, Qt::Key_Up);
        EXPECT_EQ(e.e_zb_mm->text().toStdString(), "和值");
        e.b_cancel->click();
    });
    tab->mi_modifygrid->trigger();
    EXPECT_EQ(pub.grid_admin.setting.grids[0].itemcount(), 3);
}

TEST_F(grideditorui, AStoredRangeOrTitleOfAnyLengthIsKeptByAnUntouchedModify)
{
    struct tcase {
        int32_t from, to;
        std::size_t title;
    };
    const tcase cases[] = {{-123456789, 2000000000, 4}, {INT32_MIN, INT32_MAX, 40000}, {-5, 12345678, 70000}};
    for (const auto& [from, to, title] : cases) {
        SCOPED_TRACE(std::to_string(from) + ".." + std::to_string(to));
        const std::string caption(title, 'T');
        pub.grid_admin.setting.grids[0].items[2].i_qz_from = from;
        pub.grid_admin.setting.grids[0].items[2].i_qz_to = to;
        pub.grid_admin.setting.grids[0].items[2].str_caption = caption;
        onmodal([](QWidget& w) {
            auto& e = dynamic_cast<Tf_grid_editor&>(w);
            QTest::mouseClick(e.lb_grid->viewport(), Qt::LeftButton, {},
                              e.lb_grid->visualItemRect(e.lb_grid->item(2)).center());
            e.b_modify->click();
            savescreenshot(e, "grid_editor_storedrange");
            e.b_ok->click();
        });
        tab->mi_modifygrid->trigger();
        EXPECT_EQ(pub.grid_admin.setting.grids[0].items[2].i_qz_from, from);
        EXPECT_EQ(pub.grid_admin.setting.grids[0].items[2].i_qz_to, to);
        EXPECT_EQ(pub.grid_admin.setting.grids[0].items[2].str_caption, caption);
    }
}

} // namespace

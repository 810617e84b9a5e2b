// The small chart dialogs as a user drives them: indicator processing, common indicator
// combinations, replacement rules, page size, chart options and chart settings.
#include "f_chart_set.h"
#include "f_grid_editor.h"
#include "f_largerset.h"
#include "f_regularzbzh.h"
#include "f_regularzbzhset.h"
#include "f_wz_replace.h"
#include "f_zbcook.h"
#include "f_zsdset.h"

#include "chartui_testing.h"
#include "u_chartsets.h"
#include "u_codec.h"
#include "u_datainfo.h"
#include "u_files.h"
#include "u_updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace {

using strings = std::vector<std::string>;

class smalldialogtest : public chartuitest {
protected:
    // The rules dialog shown with the rules 甲, 乙 and 丙 and none chosen.
    Tf_wz_replace& threerules()
    {
        Tf_wz_replace& dlg = *forms.f_wz_replace;
        dlg.filename = pub.path(wz_replacefile);
        dlg.show();
        dlg.ListBox1->clear();
        for (const char* rule : {"甲", "乙", "丙"})
            dlg.ListBox1->addItem(rule);
        return dlg;
    }
};

TEST(zbcook, EveryProcessingWrapsTheCode)
{
    EXPECT_EQ(zbcookcode(0, "c"), "(c)%3");
    EXPECT_EQ(zbcookcode(7, "c"), "(c)%10");
    EXPECT_EQ(zbcookcode(12, "c"), "(c)%15");
    EXPECT_EQ(zbcookcode(19, "c"), "zf(ylz(c))%10");
    EXPECT_EQ(zbcookcode(-1, "c"), "c");
    std::string name, codes;
    splitregularline("奇偶组合   z_jsgs  z_dsgs", name, codes);
    EXPECT_EQ(name, "奇偶组合");
    EXPECT_EQ(codes, "z_jsgs  z_dsgs");
    splitregularline("独个", name, codes);
    EXPECT_EQ((std::pair{name, codes}), (std::pair<std::string, std::string>{"独个", ""}));
    EXPECT_EQ(chartsetbyte("255"), uint8_t(255));
    EXPECT_FALSE(chartsetbyte("256"));
    EXPECT_FALSE(chartsetbyte("-1"));
}

TEST_F(smalldialogtest, IndicatorProcessingFromTheEditor)
{
    Tf_grid_editor& ed = *forms.f_grid_editor;
    ed.editmode = 0;
    ed.chartindex = 1;
    ed.show();
    ed.zbcode = "z_kd";
    ed.e_zb_mm->setText("跨度");
    onmodal([](QWidget& w) {
        auto& cook = dynamic_cast<Tf_zbcook&>(w);
        EXPECT_EQ(cook.cb_style->currentIndex(), 0) << "the first processing on showing";
        cook.cb_style->setCurrentIndex(5);
        EXPECT_TRUE(savescreenshot(cook, "zbcook"));
        cook.b_ok->click();
    });
    ed.b_zbjg->click();
    EXPECT_EQ(ed.zbcode, "(z_kd)%8");
    EXPECT_EQ(ed.e_zb_mm->text().toStdString(), "跨度除8余数");
    EXPECT_EQ(ed.me_zbqzto->text().toStdString(), "5");
    ed.hide();

    Tf_zbcook& cook = *forms.f_zbcook;
    cook.zbcode = "z_num1";
    cook.show();
    cook.cb_style->setCurrentIndex(16);
    cook.b_ok->click();
    EXPECT_EQ(cook.zbcode, "ylz(zf(z_num1))");
    cook.show();
    cook.cb_style->setCurrentIndex(-1);
    cook.b_ok->click();
    EXPECT_EQ(cook.zbcode, "ylz(zf(z_num1))") << "nothing chosen";
}

TEST_F(smalldialogtest, CommonCombinations)
{
    Tf_regularzbzhset& set = *forms.f_regularzbzhset;
    set.lb_zbzhfx_style->addItems({"奇偶组合   z_jsgs  z_dsgs", "大小组合        z_dsgs"});
    set.show();
    set.b_zbzhfx_delete->click();
    EXPECT_EQ(notes.messages, strings{"请先选择你要删除的指标组合"});
    set.lb_zbzhfx_style->setCurrentRow(0);
    onmodal([](QWidget& w) {
        auto& entry = dynamic_cast<Tf_regularzbzh&>(w);
        EXPECT_EQ(entry.windowTitle().toStdString(), "修改常用指标组合");
        EXPECT_EQ(entry.Edit1->text().toStdString(), "奇偶组合");
        EXPECT_EQ(entry.Edit2->text().toStdString(), "z_jsgs  z_dsgs");
        EXPECT_TRUE(savescreenshot(entry, "regularzbzh"));
        entry.b_ok->click();
    });
    set.b_zbzhfx_modify->click();
    EXPECT_EQ(set.lb_zbzhfx_style->item(0)->text().toStdString(), "奇偶组合        z_jsgs  z_dsgs");

    set.Button3->click(); // the first line stays
    set.Button4->click();
    EXPECT_EQ(set.lb_zbzhfx_style->item(1)->text().toStdString(), "奇偶组合        z_jsgs  z_dsgs");
    EXPECT_EQ(set.lb_zbzhfx_style->currentRow(), 1);
    EXPECT_TRUE(savescreenshot(set, "regularzbzhset"));

    onmodal([](QWidget& w) {
        auto& entry = dynamic_cast<Tf_regularzbzh&>(w);
        EXPECT_EQ(entry.Edit1->text(), "");
        entry.Edit1->setText(" 新 ");
        entry.Edit2->setText("z_hz ");
        entry.b_ok->click();
    });
    set.b_zbzhfx_add->click();
    EXPECT_EQ(set.lb_zbzhfx_style->item(2)->text().toStdString(), "新        z_hz");
    set.hide();
}

TEST_F(smalldialogtest, ReplacementRules)
{
    Tf_wz_replace& dlg = *forms.f_wz_replace;
    dlg.filename = pub.path(wz_replacefile);
    dlg.show();
    dlg.Edit1->setText(" 甲\\乙 ");
    dlg.Button1->click();
    dlg.Edit1->clear();
    dlg.Button1->click();
    dlg.Button4->click();
    EXPECT_EQ(folder.read("save/wz_replace.txt"), utf8togbk("甲\\乙\r\n\r\n")) << "the first 确定 creates the file";

    dlg.show();
    EXPECT_EQ(dlg.ListBox1->count(), 2);
    dlg.Edit1->setText("丙");
    dlg.Button1->click();
    dlg.ListBox1->setCurrentRow(0);
    dlg.Button2->click();
    dlg.Button5->click();
    EXPECT_EQ(folder.read("save/wz_replace.txt"), utf8togbk("甲\\乙\r\n\r\n")) << "取消 leaves the file";
    dlg.show();
    QTest::mouseClick(dlg.ListBox1->viewport(), Qt::LeftButton, {},
                      dlg.ListBox1->visualItemRect(dlg.ListBox1->item(0)).center());
    EXPECT_EQ(dlg.Edit1->text().toStdString(), "甲\\乙") << "reloaded from the file";
    EXPECT_TRUE(savescreenshot(dlg, "wz_replace"));
    dlg.hide();
}

TEST_F(smalldialogtest, ReplacementRulesThatCannotBeReadAreReportedAndKept)
{
    Tf_wz_replace& dlg = *forms.f_wz_replace;
    dlg.filename = pub.path(wz_replacefile);
    ASSERT_TRUE(std::filesystem::create_directories(dlg.filename)); // there, but no file to read
    dlg.ListBox1->addItem("甲");
    dlg.show();
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("不是普通文件"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(dlg.ListBox1->count(), 1) << "the list keeps what it held";
    dlg.Button4->click();
    EXPECT_TRUE(std::filesystem::is_directory(dlg.filename)) << "not written over";
    dlg.hide();
}

TEST_F(smalldialogtest, AReplacementRuleChosenWithTheKeysGoesIntoTheEdit)
{
    Tf_wz_replace& dlg = threerules();
    dlg.Edit1->setText("丁");
    QApplication::setActiveWindow(&dlg);
    dlg.ListBox1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dlg.ListBox1->currentRow(), -1);
    EXPECT_EQ(dlg.Edit1->text(), "丁") << "the focus alone takes no rule";
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Down, "甲"}, {Qt::Key_End, "丙"}, {Qt::Key_Home, "甲"}, {Qt::Key_Down, "乙"}};
    for (const auto& [key, rule] : steps) {
        QTest::keyClick(dlg.ListBox1, key);
        EXPECT_EQ(dlg.Edit1->text().toStdString(), rule);
    }
    dlg.Button5->click();
}

TEST_F(smalldialogtest, ReplacementRuleDeleteRemovesOnlyTheSelectedLine)
{
    Tf_wz_replace& dlg = threerules();
    QTest::mouseClick(dlg.ListBox1->viewport(), Qt::LeftButton, {},
                      dlg.ListBox1->visualItemRect(dlg.ListBox1->item(0)).center());
    dlg.Button2->click();
    dlg.Button2->click(); // nothing is selected any more
    ASSERT_EQ(dlg.ListBox1->count(), 2);
    EXPECT_EQ(dlg.ListBox1->item(0)->text(), "乙");
    dlg.Button5->click();
}

TEST_F(smalldialogtest, ReplacementRulesFileTooLargeToReadIsNotReplacedByOk)
{
    Tf_wz_replace& dlg = *forms.f_wz_replace;
    dlg.filename = pub.path(wz_replacefile);
    std::filesystem::create_directories(std::filesystem::path(dlg.filename).parent_path());
    { std::ofstream(dlg.filename) << "x"; }
    const auto size = std::uintmax_t{65} << 20; // sparse: over the reader's cap, nothing written
    std::filesystem::resize_file(dlg.filename, size);
    dlg.ListBox1->clear();
    dlg.ListBox1->addItem("甲");
    dlg.show();
    ASSERT_EQ(notes.messages.size(), 1u);
    dlg.Button4->click();
    EXPECT_EQ(std::filesystem::file_size(dlg.filename), size) << "the rules file must not be replaced";
    EXPECT_EQ(notes.messages.size(), 2u) << "OK says why it did not save";
    dlg.Button5->click();
}

TEST_F(smalldialogtest, PageSizeOptionsAndChartSettings)
{
    Tf_largerset& larger = *forms.f_largerset;
    EXPECT_EQ(larger.ComboBox1->count(), 500);
    EXPECT_EQ(larger.ComboBox1->itemText(499), "500");
    EXPECT_EQ(larger.ComboBox1->currentText(), "60");
    EXPECT_TRUE(savescreenshot(larger, "largerset"));

    Tf_zsdset& zsd = *forms.f_zsdset;
    zsd.show();
    EXPECT_TRUE(zsd.rb_all->isChecked() && zsd.rb_cgxs->isChecked());
    EXPECT_FALSE(zsd.cb_y_max->isEnabled());
    zsd.rb_y_max->click();
    EXPECT_TRUE(zsd.cb_y_max->isEnabled());
    EXPECT_EQ(zsd.cb_y_max->currentText(), "100");
    EXPECT_TRUE(savescreenshot(zsd, "zsdset"));
    zsd.rb_jcxs->click();
    EXPECT_FALSE(zsd.cb_y_max->isEnabled());
    zsd.hide();

    Tf_chart_set& set = *forms.f_chart_set;
    pub.cpdatainfo.c_line = rgb(1, 2, 3);
    set.show();
    EXPECT_EQ(set.e_point_width->text(), "4");
    EXPECT_EQ(set.ColorBox_line->currentText(), "RGB(1,2,3)");
    set.e_point_width->setText("300");
    set.b_ok->click();
    EXPECT_EQ(notes.messages, strings{"请输入0到255之间的整数"});
    EXPECT_TRUE(set.isVisible());
    set.e_point_width->setText("7");
    set.combo_point_style->setCurrentIndex(-1);
    set.b_ok->click();
    EXPECT_EQ(notes.messages.back(), "请选择节点样式");
    set.combo_point_style->setCurrentIndex(4);
    set.cb_show3d->setChecked(false);
    EXPECT_TRUE(savescreenshot(set, "chart_set"));
    set.b_ok->click();
    EXPECT_FALSE(set.isVisible());
    EXPECT_EQ(pub.cpdatainfo.b_point_width, 7);
    EXPECT_EQ(pub.cpdatainfo.b_point_style, 4);
    EXPECT_EQ(pub.cpdatainfo.bln_show3d, 0);
    EXPECT_EQ(pub.cpdatainfo.c_line, rgb(1, 2, 3));
}

// Each number field keeps what is typed; 确定 refuses a text that is no number with the
// conversion message and a number the byte cannot hold with the range, storing nothing.
TEST_F(smalldialogtest, ChartSettingFieldsKeepTheTypedTextAndOkRefusesIt)
{
    Tf_chart_set& set = *forms.f_chart_set;
    const uint8_t width = pub.cpdatainfo.b_point_width;
    set.show();
    for (QLineEdit* field : {set.e_point_width, set.e_point_height, set.e_pointborder_width, set.e_line_width,
                             set.e_mark_font_size}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString before = field->text();
        for (const auto& [text, message] : {std::pair<const char*, std::string>{"20000", "请输入0到255之间的整数"},
                                            {"12a", "'12a' 不是有效的整数值"},
                                            {"", "'' 不是有效的整数值"}}) {
            typeover(field, text);
            set.b_cancel->setFocus();
            EXPECT_EQ(field->text(), text) << "leaving the box keeps the text";
            notes.messages.clear();
            set.b_ok->click();
            EXPECT_EQ(notes.messages, strings{message});
            EXPECT_TRUE(set.isVisible());
            EXPECT_EQ(pub.cpdatainfo.b_point_width, width);
        }
        field->setText(before);
    }
    auto* arrows = set.findChild<tupdown*>("ud_e_line_width");
    ASSERT_TRUE(arrows);
    set.e_line_width->setText("255");
    QTest::mouseClick(arrows->b_up, Qt::LeftButton);
    EXPECT_EQ(set.e_line_width->text(), "255") << "the arrows keep to 0..255";
    set.hide();
}

TEST(chartlook, EachFlagIsOnOnlyWhenItIsOne)
{
    tcpdatainfo info;
    EXPECT_TRUE(chartlookof(info).show3d && chartlookof(info).shownet && chartlookof(info).showmark);
    const struct {
        uint8_t tcpdatainfo::*flag;
        bool tchartlook::*look;
    } flags[] = {{&tcpdatainfo::bln_show3d, &tchartlook::show3d},
                 {&tcpdatainfo::bln_shownet, &tchartlook::shownet},
                 {&tcpdatainfo::bln_showmark, &tchartlook::showmark},
                 {&tcpdatainfo::bln_showpoint, &tchartlook::showpoint},
                 {&tcpdatainfo::bln_showpointborder, &tchartlook::showpointborder}};
    for (const auto& f : flags)
        for (const uint8_t v : {0, 1, 2, 255}) {
            tcpdatainfo i;
            i.*f.flag = v;
            EXPECT_EQ(chartlookof(i).*f.look, v == 1) << int(v);
        }
    info.b_point_style = 6;
    info.c_line = 255;
    info.b_mark_font_size = 12;
    const tchartlook look = chartlookof(info);
    EXPECT_EQ(std::tuple(look.point_style, look.c_line, look.mark_font_size), std::tuple(6, 255, 12));
}

} // namespace

// The analysis page's 行列式 and 转换法杀值 tabs, clicked offscreen: the determinant page and
// its picks, sizes and orders, the matrix files, the three filter sub-tabs, the conversion
// table with its column tools, and the kill values.
#include "f_fxd.h"
#include "f_hns.h"
#include "f_zhb.h"

#include "analysis_testing.h"
#include "f_coldhotset.h"
#include "f_getchoiceextend_plus.h"
#include "f_hns_save.h"
#include "f_jzset.h"
#include "f_xtqz.h"
#include "f_zbchoose.h"
#include "f_zhfsz_set.h"
#include "u_files.h"
#include "u_fixedgrid.h"
#include "ziz_gridshown.h"
#include "u_hnsimage.h"
#include "u_public.h"
#include "u_updown.h"
#include "u_zhb.h"
#include "u_zhbmodel.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QScrollBar>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class fxdhns : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    trecordinghost host;
    tfakeadder adder;
    std::unique_ptr<Tf_coldhotset> coldhot;
    std::unique_ptr<Tf_xtqz> xtqz;
    std::unique_ptr<Tf_getchoiceextend_plus> picker;
    std::unique_ptr<Tf_zbchoose> chooser;
    std::unique_ptr<Tf_fxd> page;
    std::unique_ptr<tfakeview> view;

    void SetUp() override { ensureqtapp(); }

    void open(int32_t zcount, int32_t zmax, const std::vector<std::vector<int32_t>>& draws, int tab)
    {
        usekind(pub, {"测试", uint8_t(zcount), 1, uint8_t(zmax), 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = zcount;
        pub.fcount = 0;
        filldraws(pub.workdm, draws, 2024001);
        pub.zhadder = &adder;
        coldhot = std::make_unique<Tf_coldhotset>();
        xtqz = std::make_unique<Tf_xtqz>(pub);
        picker = std::make_unique<Tf_getchoiceextend_plus>(pub);
        chooser = std::make_unique<Tf_zbchoose>(pub);
        page = std::make_unique<Tf_fxd>(pub, host, coldhot.get());
        tfxdforms forms;
        forms.f_xtqz = xtqz.get();
        forms.f_getchoiceextend_plus = picker.get();
        forms.f_zbchoose = chooser.get();
        page->setforms(forms);
        view = std::make_unique<tfakeview>(pub, 23);
        hns().setzbpxz(view.get());
        zhb().setzbpxz(view.get());
        page->setkindtabs(false, zcount);
        page->pc_redfxd->setCurrentIndex(tab);
        page->resize(1100, 800);
        page->show();
        QApplication::processEvents();
    }
    Tf_hns& hns() { return *page->ts_hns; }
    Tf_zhb& zhb() { return *page->ts_zhb; }
    static void whenopen(QWidget* dialog, std::function<void()> act) { QTimer::singleShot(0, dialog, std::move(act)); }
    static std::vector<std::vector<int32_t>> draws(int n, int zcount, int zmax)
    {
        std::vector<std::vector<int32_t>> out;
        for (int i = 0; i < n; ++i) {
            std::vector<int32_t> d;
            for (int k = 0; k < zcount; ++k)
                d.push_back(1 + (i * 3 + k * 2) % zmax);
            out.push_back(d);
        }
        return out;
    }
    // 选择指标 answered with a code and a name.
    void choosing(const QString& code, const QString& name)
    {
        whenopen(chooser.get(), [this, code, name] {
            chooser->e_zbcode->setText(code);
            chooser->e_zbname->setText(name);
            chooser->b_ok->click();
        });
    }
    void pickcombo(QComboBox* box, const QString& text)
    {
        box->setCurrentText(text);
        emit box->activated(box->currentIndex());
    }
};

TEST_F(fxdhns, ThePageShowsTheNewestDrawsAndTakesPicks)
{
    open(5, 11, draws(20, 5, 11), tab_zbzs);
    Tf_hns& h = hns();
    h.i_hns->setFixedSize(800, 600);
    h.cb_hns_showqs->setCurrentText("8");
    h.cb_hns_x_count->setCurrentText("4");
    page->pc_redfxd->setCurrentIndex(tab_hns);
    QApplication::processEvents();
    EXPECT_EQ(pub.workdm.recno(), 14); // the newest 7 draws, then the pick area
    EXPECT_EQ(h.hns.hnsinfo.cell, 58);
    const thnsrect r = h.hns.hnsxhqrect;
    EXPECT_EQ((std::vector<int32_t>{r.left, r.top, r.right, r.bottom}), (std::vector<int32_t>{600, 282, 775, 514}));
    EXPECT_EQ(h.i_hns->picture().size(), QSize(800, 600));

    QTest::mouseClick(h.i_hns, Qt::LeftButton, {}, QPoint(663, 287));
    EXPECT_EQ(h.hns.hnsxhq[2], -1);
    QTest::mouseClick(h.i_hns, Qt::LeftButton, {}, QPoint(10, 10)); // outside the pick area
    EXPECT_EQ(h.hns.hnsxhq[1], 0);
    savescreenshot(*page, "fxd_hns_picks");
    QTest::mouseClick(h.i_hns, Qt::RightButton, {}, QPoint(663, 287));
    EXPECT_EQ(h.hns.hnsxhq[2], 0);

    QTest::mouseClick(h.Button4, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 6);
    QTest::mouseClick(h.Button5, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 14);
    QTest::mouseClick(h.Button14, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 15);
    QTest::mouseClick(h.Button13, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 14);
    h.e_hnsqs->setText("2024003");
    QTest::mouseClick(h.Button3, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 3);
    h.e_hnsqs->setText("1999001");
    QTest::mouseClick(h.Button3, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recno(), 3);
}

TEST_F(fxdhns, SizesOrdersAndTails)
{
    open(5, 11, draws(20, 5, 11), tab_hns);
    Tf_hns& h = hns();
    QTest::mouseClick(h.rb_size[1], Qt::LeftButton);
    EXPECT_EQ(h.e_hns_c->text(), "4");
    EXPECT_EQ(h.e_hns_r->text(), "3");
    EXPECT_EQ(h.hns.hnssx[11], 12);

    QTest::mouseClick(h.rb_hns_dynamic, Qt::LeftButton);
    EXPECT_EQ(h.hns.hnssx[11], hns_empty) << "only 1..11 are ranked";
    EXPECT_FALSE(h.b_genrandsx->isEnabled());
    EXPECT_FALSE(h.e_hns_dynamic_qs->isEnabled()) << "the omission sort has no periods";
    pickcombo(h.combo_hns_dynamic, "按出现次数排序");
    EXPECT_TRUE(h.e_hns_dynamic_qs->isEnabled());
    savescreenshot(*page, "fxd_hns_dynamic");
    QTest::mouseClick(h.rb_hns_static, Qt::LeftButton);
    EXPECT_TRUE(h.b_genrandsx->isEnabled());
    EXPECT_TRUE(h.e_hns_dynamic_qs->isEnabled()) << "going static leaves the period box alone";

    QTest::mouseClick(h.rb_selfsize, Qt::LeftButton);
    pickcombo(h.cb_selfsize_row, "10");
    pickcombo(h.cb_selfsize_col, "10");
    EXPECT_EQ(notes.messages.back(), "行乘列不能大于99");
    EXPECT_EQ(h.cb_selfsize_col->currentText(), "4");
    EXPECT_EQ(h.hns.hnsinfo.cols, 4);

    pub.randomgen.seed(5);
    QTest::mouseClick(h.b_genrandsx, Qt::LeftButton);
    EXPECT_EQ(h.e_hns_qm->text(), "随机行列式");
    EXPECT_EQ(h.cb_sort->currentText(), "自定义行列式");

    QTest::mouseClick(h.cb_hns_wh, Qt::LeftButton);
    EXPECT_EQ(h.hns.hnsinfo.cols, 2);
    EXPECT_EQ(h.hns.hnsinfo.rows, 5);
    EXPECT_FALSE(h.cb_onlyone->isHidden());
    EXPECT_EQ(h.hns.hnssx[0], 0);
    savescreenshot(*page, "fxd_hns_tails");
    h.cb_r[2]->setChecked(true);
    QTest::mouseClick(h.b_hns_glzs, Qt::LeftButton);
    ASSERT_EQ(view->shown.size(), 1u);
    EXPECT_EQ(view->shown[0].caption, "行：3, 列： 的开奖尾号(重复号仅计算一次)出现个数走势图(过滤助手)");
    EXPECT_EQ(view->shown[0].maxvalue, 5);
    QTest::mouseClick(h.cb_hns_wh, Qt::LeftButton);
    EXPECT_TRUE(h.rb_size[0]->isChecked());
    EXPECT_TRUE(h.cb_onlyone->isHidden());
}

// The count order's periods keep what is typed: a number is taken as typed, a text that is
// no number gets the conversion message and leaves the order drawn; the arrows step the
// number shown.
TEST_F(fxdhns, TheDynamicPeriodsAreTakenAsTyped)
{
    open(5, 11, draws(20, 5, 11), tab_hns);
    Tf_hns& h = hns();
    QTest::mouseClick(h.rb_hns_dynamic, Qt::LeftButton);
    pickcombo(h.combo_hns_dynamic, "按出现次数排序");
    ASSERT_TRUE(h.Up_hns_dynamic_qs->isEnabled());
    const auto typeperiods = [&](const char* text) {
        notes.messages.clear();
        typeover(h.e_hns_dynamic_qs, text);
        EXPECT_EQ(h.e_hns_dynamic_qs->text(), text);
    };
    typeperiods("1");
    const thnssx one = h.hns.hnssx;
    const struct {
        const char* text;
        std::vector<std::string> messages;
    } cases[] = {{"12a", {"'12a' 不是有效的整数值"}}, {"", {"'' 不是有效的整数值"}}, {"20000", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        typeperiods(c.text);
        EXPECT_EQ(notes.messages, c.messages);
    }
    h.e_hns_dynamic_qs->setText("7");
    QTest::mouseClick(h.Up_hns_dynamic_qs->b_up, Qt::LeftButton);
    EXPECT_EQ(h.e_hns_dynamic_qs->text(), "8");
    h.e_hns_dynamic_qs->setText("1");
    EXPECT_EQ(h.hns.hnssx, one) << "the same periods give the same order";
}

TEST_F(fxdhns, OrdersAreSavedLaidOutAndLoaded)
{
    open(5, 11, draws(20, 5, 11), tab_hns);
    Tf_hns& h = hns();
    whenopen(&h, [&] {
        auto* s = h.findChild<Tf_hns_save*>();
        s->cb_sort->setCurrentIndex(2);
        s->b_ok->click();
    });
    QTest::mouseClick(h.b_saverandsx, Qt::LeftButton);
    const std::string save3 = folder.path() + "/save/inthns3.jz";
    ASSERT_TRUE(fileexists(save3));
    EXPECT_EQ(*readtextlines(save3),
              (std::vector<std::string>{"常规行列式", "3", "4", "1 2 3 ", "4 5 6 ", "7 8 9 ", "10 11 12 "}));

    // 设置行列式: a 2 x 2 matrix named 甲 into slot 2.
    whenopen(&h, [&] {
        auto* m = h.findChild<Tf_jzset*>();
        m->cb_jz_c->setCurrentText("2");
        m->cb_jz_r->setCurrentText("2");
        m->e_qm->setText("甲");
        m->jzboxes[0]->setCurrentText("5");  // column 1, row 1
        m->jzboxes[10]->setCurrentText("空"); // column 2, row 1
        m->jzboxes[1]->setCurrentText("12"); // column 1, row 2
        m->jzboxes[11]->setCurrentText("0"); // column 2, row 2
        savescreenshot(*m, "fxd_hns_jzset");
        whenopen(&h, [&] {
            auto* s = h.findChild<Tf_hns_save*>();
            s->rb_1->setChecked(true);
            s->cb_sort->setCurrentIndex(1);
            s->b_ok->click();
        });
        m->b_ok->click();
    });
    QTest::mouseClick(h.b_modrandsx, Qt::LeftButton);
    EXPECT_EQ(*readtextlines(folder.path() + "/save/inthns2.jz"),
              (std::vector<std::string>{"甲", "2", "2", "05 99 ", "12 00 "}));
    EXPECT_EQ((*readtextlines(folder.path() + "/save/hnssort.txt"))[2], "甲");
    EXPECT_EQ((std::vector<int32_t>(h.hns.hnssx.begin(), h.hns.hnssx.begin() + 4)), (std::vector<int32_t>{5, 99, 12, 0}));
    EXPECT_EQ(h.cb_sort->itemText(2), "甲");

    // A stored slot is read back when chosen.
    h.cb_sort->setCurrentIndex(3);
    emit h.cb_sort->activated(3);
    EXPECT_EQ(h.e_hns_qm->text(), "常规行列式");
    EXPECT_EQ(h.hns.hnsinfo.cols, 3);

    ASSERT_TRUE(savetextlines(folder.path() + "/bad.jz", {"坏", "2", "2", "1 120 ", "3 4 "}));
    const thnssx before = h.hns.hnssx;
    notes.files.push_back(folder.path() + "/bad.jz");
    QTest::mouseClick(h.b_loadrandsx, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "矩阵文件有误：bad.jz");
    EXPECT_EQ(h.hns.hnssx, before);
    notes.files.push_back(folder.path() + "/save/inthns2.jz");
    QTest::mouseClick(h.b_loadrandsx, Qt::LeftButton);
    EXPECT_EQ(h.e_hns_qm->text(), "甲");
    EXPECT_EQ(h.hns.hnsinfo.cols, 2);

    // 设置行列式 saved as a file that cannot be written: the message, and the order stays.
    std::filesystem::create_directories(folder.path() + "/taken.jz");
    notes.files.push_back(folder.path() + "/taken.jz");
    const thnssx kept = h.hns.hnssx;
    whenopen(&h, [&] {
        auto* m = h.findChild<Tf_jzset*>();
        m->e_qm->setText("乙");
        m->jzboxes[0]->setCurrentText("7");
        whenopen(&h, [&] {
            auto* s = h.findChild<Tf_hns_save*>();
            s->rb_2->setChecked(true);
            s->b_ok->click();
        });
        m->b_ok->click();
    });
    const std::size_t said = notes.messages.size();
    QTest::mouseClick(h.b_modrandsx, Qt::LeftButton);
    EXPECT_EQ(notes.messages.size(), said + 1);
    EXPECT_EQ(h.e_hns_qm->text(), "甲");
    EXPECT_EQ(h.hns.hnssx, kept);
}

TEST_F(fxdhns, FilterSubTabsHandConditionsOn)
{
    open(5, 11, draws(20, 5, 11), tab_hns);
    Tf_hns& h = hns();
    pub.zhadder = nullptr; // the number-group page does not exist: the rows go to the tables
    QTest::mouseClick(h.rb_size[1], Qt::LeftButton);
    h.pc_hns->setCurrentIndex(1);
    QTest::mouseClick(h.b_dcfilter, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "请选择好行号或列号");
    h.cb_r[1]->setChecked(true);
    h.cb_c[0]->setChecked(true);
    QTest::mouseClick(h.b_dcfilter, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "请设置好出号个数。");
    // Only an empty box is refused; blanks alone give a row without allowed counts.
    h.e_chgs->setText("  ");
    QTest::mouseClick(h.b_dcfilter, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "行列式过滤设置结果是：号码组: 01 05 06 07 08 09 ;命中个数: "
                                     "。现已成功导出到超强组号的出号设置中");
    ASSERT_EQ(pub.selfcond_count, 1);
    EXPECT_TRUE(pub.selfcond_list[1].hits.empty());
    pub.selfcond_count = 0;
    h.e_chgs->setText("0 2");
    QTest::mouseClick(h.b_dcfilter, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "行列式过滤设置结果是：号码组: 01 05 06 07 08 09 ;命中个数: 0 2 "
                                     "。现已成功导出到超强组号的出号设置中");
    ASSERT_EQ(pub.selfcond_count, 1);
    EXPECT_EQ(pub.selfcond_list[1].hits, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(pub.selfcond_list[1].n, 6);
    savescreenshot(*page, "fxd_hns_filter1");

    QTest::mouseClick(h.b_hns_glzs, Qt::LeftButton);
    ASSERT_EQ(view->shown.size(), 1u);
    EXPECT_EQ(view->shown[0].caption, "行：2, 列：1, 的奖号出现个数走势图（过滤助手）");
    QTest::mouseClick(h.b_reset, Qt::LeftButton);
    EXPECT_FALSE(h.cb_r[1]->isChecked());
    EXPECT_TRUE(h.e_chgs->text().isEmpty());

    pub.zhadder = &adder;
    h.pc_hns->setCurrentIndex(2);
    EXPECT_EQ(h.e_filter_n[0]->text(), "4");
    QTest::mouseClick(h.rb_kind[0][1], Qt::LeftButton);
    QTest::mouseClick(h.b_filter_tofilter[0], Qt::LeftButton);
    ASSERT_EQ(adder.selfzb.size(), 1u);
    EXPECT_EQ(adder.selfzb[0].first, "e_hns_khkn_extend(1,4,3,0,1,2,3,4,5,6,7,8,9,10,11,12)");
    EXPECT_EQ(adder.selfzb[0].second, "4列Ｘ3行（01,02,03,04,05,06,07,...）空列个数");
    QTest::mouseClick(h.b_filter_history[0], Qt::LeftButton); // no indicator manager here: nothing
    h.e_hns_filter2->setText("1");
    QTest::mouseClick(h.b_hns_filter2_reset, Qt::LeftButton);
    EXPECT_TRUE(h.e_hns_filter2->text().isEmpty());
    savescreenshot(*page, "fxd_hns_filter2");

    h.pc_hns->setCurrentIndex(3);
    QTest::mouseClick(h.b_filter_tofilter[1], Qt::LeftButton);
    EXPECT_EQ(adder.selfzb.back().first, "e_hns_zhxt_extend(0,4,3,0,1,2,3,4,5,6,7,8,9,10,11,12)");
    QTest::mouseClick(h.b_filter_history[1], Qt::LeftButton);
    savescreenshot(*page, "fxd_hns_filter3");
}

TEST_F(fxdhns, TheConversionTableAndItsColumnTools)
{
    open(1, 10, {{2}, {2}, {4}, {2}, {6}, {4}}, tab_zhb);
    Tf_zhb& z = zhb();
    EXPECT_FALSE(z.b_zhb1_js->isEnabled());
    z.cb_zhb1_zb->setText("号1      z_num1");
    QTest::mouseClick(z.b_zhb1_refresh, Qt::LeftButton);
    ASSERT_TRUE(z.b_zhb1_js->isEnabled());
    auto* model = static_cast<tzhbmodel*>(z.sg_zhb1->model());
    ASSERT_EQ(model->rowCount(), 7);
    EXPECT_EQ(model->text(0, 3), "转换1");
    QStringList conv1, conv2;
    for (int r = 1; r <= 6; ++r) {
        conv1 << model->text(r, 3);
        conv2 << model->text(r, 4);
    }
    EXPECT_EQ(conv1.join(","), "0,0,1,1,2,2");
    EXPECT_EQ(conv2.join(","), "0,0,1,0,2,0");
    EXPECT_EQ(z.combo_zhb_dyz_qs->currentText(), "未开奖期");

    QTest::mouseClick(z.b_zhb1_js, Qt::LeftButton);
    EXPECT_EQ(z.m_zhb_dyz->toPlainText(),
              "转换1与原始值对应情况（分析指标：号1  分析期数：未开奖期）\n0（4）  1（6）  2（2）  ");

    notes.files.push_back(folder.path() + "/conv");
    QTest::mouseClick(z.b_zhb1_dc, Qt::LeftButton);
    EXPECT_EQ(*readfilebytes(folder.path() + "/conv.txt"),
              "\xc6\xda\xca\xfd    \xd7\xaa\xbb\xbb" "1\r\n2024001    0\r\n2024002    0\r\n2024003    1\r\n"
              "2024004    1\r\n2024005    2\r\n2024006    2\r\n");
    z.cb_zhb1_dc->setCurrentIndex(0);
    notes.files.push_back(folder.path() + "/value");
    QTest::mouseClick(z.b_zhb1_dc, Qt::LeftButton);
    EXPECT_EQ(readfilebytes(folder.path() + "/value.txt")->substr(0, 13), "\xc6\xda\xca\xfd    \xba\xc5" "1\r\n")
        << "期数 and the indicator's name, as the grid heads the column";
    z.cb_zhb1_dc->setCurrentIndex(1);

    QTest::mouseClick(z.b_zhb1_zbpx, Qt::LeftButton);
    ASSERT_EQ(view->shown.size(), 1u);
    EXPECT_EQ(view->shown[0].caption, "转换1");
    EXPECT_EQ(view->records[4].second, 2);
    EXPECT_EQ(view->shown[0].minvalue, 0);
    EXPECT_EQ(view->shown[0].maxvalue, 2);

    // A table whose first issue is the working set's second draw: its rows go to the draws
    // from that issue on, and the draw before it keeps its value.
    z.zhbissues.front() = "2024002";
    pub.workdm.editrecord(1).fields[zbpxz_field] = 77;
    QTest::mouseClick(z.b_zhb1_zbpx, Qt::LeftButton);
    ASSERT_EQ(view->shown.size(), 2u);
    EXPECT_EQ(view->records[0], std::make_pair(2024001, 77));
    EXPECT_EQ(view->records[5], std::make_pair(2024006, 2));
    EXPECT_EQ(view->shown[1].maxvalue, 2) << "the range of the values handed over";
    z.zhbissues.front() = "2024001";

    // 过滤条件: values 1 and 2 of 转换1 for the next issue are the indicator's 6 and 2.
    pub.zhadder = nullptr;
    pub.tofilter_zb = "z_hw";
    whenopen(picker.get(), [&] {
        picker->checkvalue(1);
        picker->checkvalue(2);
        savescreenshot(*picker, "fxd_zhb_picker");
        picker->b_ok->click();
    });
    QTest::mouseClick(z.b_zhb1_filter, Qt::LeftButton);
    EXPECT_TRUE(notes.questions.empty());
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "z_num1");
    EXPECT_EQ(pub.selfzb_list[1].values, (std::vector<int32_t>{6, 2}));
    EXPECT_TRUE(pub.tofilter_zb.empty()) << "a column's values belong to no indicator";
    EXPECT_TRUE(picker->b_filterzs->isEnabled());
    savescreenshot(*page, "fxd_zhb_table");

    z.cb_zhb1_zb->setText("负      z_num1-3");
    QTest::mouseClick(z.b_zhb1_refresh, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "该指标含有负值,不适合转换");
    EXPECT_EQ(model->rowCount(), 7) << "the last table stays";

    // 选择指标 refuses a range beyond 1000 and takes an accepted one into the box.
    choosing("z_num1*300", "大");
    QTest::mouseClick(z.b_zhb_select, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "转换指标最大取值是1000,该指标范围太大,不适合转换");
    EXPECT_EQ(z.cb_zhb1_zb->text(), "负      z_num1-3");
    choosing("z_num1 + 1", "号加一");
    QTest::mouseClick(z.b_zhb_select, Qt::LeftButton);
    EXPECT_EQ(z.cb_zhb1_zb->text(), "号加一      z_num1+1");
    EXPECT_EQ(model->text(0, 2), "号加一");
    EXPECT_EQ(model->text(1, 2), "3");

    // With special numbers the question decides the table; the page's list gets the row's
    // own line.
    tfakeadder adder;
    pub.zhadder = &adder;
    pub.fcount = 1;
    notes.answers = {tanswer::no};
    whenopen(picker.get(), [&] {
        picker->checkvalue(3);
        picker->b_ok->click();
    });
    QTest::mouseClick(z.b_zhb1_filter, Qt::LeftButton);
    ASSERT_EQ(notes.questions.size(), 1u);
    EXPECT_EQ(notes.questions[0], "选择\"是\"则导至红球过滤，选择\"否\"则导至蓝球过滤");
    ASSERT_EQ(pub.lhselfzb_count, 1);
    EXPECT_EQ(pub.lhselfzb_list[1].code, "z_num1+1");
    EXPECT_EQ(adder.lines, (std::vector<std::pair<bool, std::string>>{{true, zhb_selfzbline(pub.lhselfzb_list[1])}}));
    pub.zhadder = nullptr;
}

TEST_F(fxdhns, KillValuesAreJudgedAgainstTheNextDraw)
{
    open(1, 10, {{1}, {2}, {1}, {2}, {1}, {2}}, tab_zhb);
    Tf_zhb& z = zhb();
    z.pc_zhb->setCurrentIndex(1);
    choosing("z_num1", "号1");
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    EXPECT_EQ(z.cb_zhb1sh_zb->text(), "号1      z_num1");
    z.cb_zhb1sh_param2->setCurrentText("1");
    z.cb_zhs_qs->setCurrentText("3");
    const auto run = [&](bool step) {
        whenopen(z.f_zhfsz_set, [&, step] {
            z.f_zhfsz_set->combo_repeat_cs->setCurrentText("2");
            z.f_zhfsz_set->cb_dj->setChecked(step);
            z.f_zhfsz_set->Button1->click();
        });
        QTest::mouseClick(z.b_zhbsz_start, Qt::LeftButton);
    };
    run(false);
    QStandardItemModel* g = z.shacco;
    ASSERT_EQ(g->rowCount(), 6);
    // 期数, 开奖号 and the special numbers stay in place while the kills scroll sideways.
    tfixedtableview& kills = *z.sg_shaccozhb1;
    EXPECT_EQ(std::make_pair(kills.frozenrows(), kills.frozencolumns()), std::make_pair(1, 3));
    kills.horizontalScrollBar()->setValue(kills.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(kills.horizontalScrollBar()->value(), 0);
    for (int c : {0, 1})
        EXPECT_EQ(shownat(kills, cellpoint(kills, 2, c)), g->item(2, c)->text());
    EXPECT_EQ(shownat(kills, cellpoint(kills, 0, 0)), "期数");
    kills.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(z.sg_shaccozhb1->currentIndex(), g->index(5, 3));
    EXPECT_EQ(g->item(2, 4)->text(), "绝杀：1<1>，普杀：");
    EXPECT_EQ(g->item(3, 4)->text(), "绝杀：2<1>，普杀：");
    EXPECT_EQ(g->item(2, 5)->text(), "");
    EXPECT_EQ(g->item(2, 0)->background().color(), QColor(Qt::white)); // a row not judged correct is white throughout
    EXPECT_EQ(g->item(4, 0)->text(), "预测期");
    EXPECT_EQ(g->item(4, 4)->text(), "绝杀：1<1>，普杀：");
    EXPECT_EQ(g->item(4, 6)->text(), "绝杀位置：1,普杀位置：");
    EXPECT_EQ(g->item(5, 0)->text(), "正确率");
    EXPECT_EQ(g->item(5, 5)->text(), "0%");
    savescreenshot(*page, "fxd_zhb_kills");

    run(true);
    EXPECT_EQ(g->item(2, 4)->text(), "绝杀：1<1>，普杀：1<1>，");

    z.cb_zhb1sh_param1->setCurrentText("5");
    run(true);
    EXPECT_EQ(g->item(5, 5)->text(), "100%");
    EXPECT_EQ(g->item(2, 5)->text(), "正确");

    z.cb_zhb1sh_shwidth->setCurrentText("800");
    emit z.cb_zhb1sh_shwidth->activated(3);
    EXPECT_EQ(z.sg_shaccozhb1->columnWidth(4), 800);

    QTest::mouseClick(z.Button7, Qt::LeftButton);
    ASSERT_EQ(adder.selfzb.size(), 1u);
    EXPECT_EQ(adder.selfzb[0], std::make_pair(std::string("z_num1"), std::string("号1")));

    // A cancelled criteria dialog keeps the last result.
    whenopen(z.f_zhfsz_set, [&] { z.f_zhfsz_set->Button2->click(); });
    QTest::mouseClick(z.b_zhbsz_start, Qt::LeftButton);
    EXPECT_EQ(g->item(5, 5)->text(), "100%");
}

TEST_F(fxdhns, ADataChangeResetsTheShownDrawCount)
{
    open(1, 10, {{1}, {2}, {1}, {2}}, tab_zhb);
    Tf_zhb& z = zhb();
    // 开始转换 alone keeps the user's shown count and chosen draw.
    z.cb_zhb1_zb->setText("号1      z_num1");
    z.cb_zhs_qs->setCurrentText("3");
    z.combo_zhb_dyz_qs->setCurrentIndex(1);
    QTest::mouseClick(z.b_zhb1_refresh, Qt::LeftButton);
    EXPECT_EQ(z.cb_zhs_qs->currentText(), "3");
    EXPECT_EQ(z.combo_zhb_dyz_qs->currentIndex(), 1);
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(z.cb_zhs_qs->currentText(), "50");
    EXPECT_EQ(z.combo_zhb_dyz_qs->currentText(), "未开奖期");
    EXPECT_EQ(z.cb_zhs_qs->count(), 1000);
}

// An order list that cannot be read is a file error, and the file stays as it was.
TEST_F(fxdhns, AnUnreadableOrderListIsReportedAndKept)
{
    ASSERT_TRUE(std::filesystem::create_directories(folder.path() + "/save/hnssort.txt"));
    open(5, 11, draws(20, 5, 11), tab_hns);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"文件save/hnssort.txt不是普通文件，未读取，也不会改写它。"});
    EXPECT_EQ(hns().cb_sort->count(), 1);
    EXPECT_EQ(hns().cb_sort->itemText(0), "常规行列式");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/save/hnssort.txt"));
}

TEST_F(fxdhns, ANameTypedIntoTheOrderListIsNotAdded)
{
    open(5, 11, draws(20, 5, 11), tab_hns);
    QComboBox* c = hns().cb_sort;
    const int before = c->count();
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), "neworder");
    QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(c->count(), before);
    EXPECT_EQ(c->findText("neworder"), -1);
}

} // namespace

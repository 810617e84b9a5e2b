// The number-group page through the main window: where its file dialogs start and what names
// they give, and the 副区过滤 tab of a kind with two special numbers.
#include "dialog_testing.h"
#include "f_advbase.h"
#include "f_cpstyle.h"
#include "f_getchoiceextend.h"
#include "f_hint.h"
#include "f_jqys.h"
#include "f_playway.h"
#include "f_tdsh.h"
#include "f_zh.h"
#include "f_zh_gs.h"
#include "f_zhgl.h"
#include "f_zhfqgl.h"
#include "f_zhlhgl.h"
#include "f_zhsqzh.h"
#include "f_zq_lczh.h"
#include "ziz_mainwindow.h"
#include "u_bluefilter.h"
#include "u_files.h"
#include "u_public.h"
#include "u_zhcondforms.h"
#include "u_zhglresult.h"
#include "u_zhresultmenu.h"
#include "u_zhsetmenu.h"
#include "ziz_modal.h"
#include "ziz_zhrun.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTableView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

class mainzhpage : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        freshinstall();
        threedraws();
        start();
        QApplication::processEvents();
    }
    tpublic& pub() { return program->pub(); }
    Tf_zh& zh() { return *main().f_zh; }
    void showzh()
    {
        showpage("ts_zh");
        ASSERT_TRUE(zh().isVisible());
    }
    // The current kind gets mains main numbers from 1 to 33 and specials special numbers
    // from 1 to 12 in the kind dialog, and a play way of them all.
    void specialkind(int mains, int specials)
    {
        whenshown<Tf_cpstyle>(main().f_cpstyle, [mains, specials](Tf_cpstyle& d) {
            if (!d.cb_hasspec->isChecked())
                click(d.cb_hasspec);
            d.combo_zhgs->setCurrentText(QString::number(mains));
            d.combo_zh_from->setCurrentText("1");
            d.combo_zh_to->setCurrentText("33");
            d.combo_fhgs->setCurrentText(QString::number(specials));
            d.combo_spec_from->setCurrentText("1");
            d.combo_spec_to->setCurrentText("12");
            click(d.Button1);
            click(d.b_ok);
        });
        main().n_cpstyle->trigger();
        QString site;
        for (int k = 1; k <= mains + specials; ++k)
            site += (k == mains + 1 ? "+" : "") + QString::number(k);
        whenshown<Tf_playway>(main().f_playway, [site](Tf_playway& d) {
            d.e_name->setText("双区");
            d.e_site->setText(site);
            click(d.b_add);
            click(d.b_ok);
        });
        main().n_playway->trigger();
        ASSERT_EQ(pub().fcount, specials) << notes.messages.size();
    }
    void twospecials() { specialkind(6, 2); }
    // The main zone's result as a run leaves it: groups of zcount numbers from start.
    void mainresult(std::initializer_list<int> starts)
    {
        pub().zh_result_count = 0;
        for (int start : starts) {
            tzh_result_item& item = pub().zh_result->row(++pub().zh_result_count);
            item.fill(0);
            for (int k = 0; k < pub().zcount; ++k)
                item[static_cast<std::size_t>(k)] = static_cast<uint8_t>(start + k);
        }
    }
};

// 蓝码杀号's 预测转至过滤 with one special number fills the result 双区匹配 reads: 开始匹配 then
// pairs the main groups with the numbers left, in order.
TEST_F(mainzhpage, BlueKillForecastIsWhatDoubleZoneMatchingPairs)
{
    specialkind(6, 1);
    tdshforecasttozh(main(), ttdshtab::lmsh, {"3", "1"});
    ASSERT_FALSE(notes.messages.empty());
    const std::string label = pub().curcp().spec_label;
    EXPECT_EQ(notes.messages.back(), "预测期" + label + "杀号后剩余号码已成功导至超强组号中的" + label + "过滤结果栏。");
    showzh();
    EXPECT_EQ(zh().p_hmzh->currentWidget(), zh().ts_lhgl);
    QListWidget* list = zh().lhgl->lb_bluefilter;
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(0)->text(), "02");
    EXPECT_EQ(list->item(1)->text(), "04");
    EXPECT_EQ(zh().findChildren<QListWidget*>("lb_bluefilter").size(), 1);
    savescreenshot(main(), "f_main_zh_lmsh_bluefilter");

    mainresult({1, 5, 9});
    zh().p_hmzh->setCurrentWidget(zh().ts_sqzh);
    QApplication::processEvents();
    zh().sqzh->cb_sqzh_style->setCurrentText("顺序匹配");
    notes.messages.clear();
    click(zh().sqzh->b_kszh);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    const tsqzh& matched = zh().sqzh->logic;
    ASSERT_EQ(matched.sqzh_count(), 3);
    const int specials[] = {2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(matched.sqzh_result[static_cast<std::size_t>(i)][0], 1 + 4 * i);
        EXPECT_EQ(matched.sqzh_result[static_cast<std::size_t>(i)][6], specials[i]) << i;
    }
    EXPECT_EQ(zh().sqzh->l_sqzh_zs->text(), "投注结果：共3注");
    savescreenshot(main(), "f_main_zh_lmsh_sqzh");
}

// With two special numbers 蓝码杀号 hands the selectable numbers and 副区定胆 the 胆码 to the
// sub-zone filter: its run pairs only the numbers left, each pair holding the 胆码.
TEST_F(mainzhpage, SubZoneRunKeepsTheHandedNumbersAndHoldsTheFixedOne)
{
    twospecials();
    tdshforecasttozh(main(), ttdshtab::lmsh, {"3", "5", "7", "8", "9", "10", "11", "12"});
    EXPECT_EQ(notes.messages.back(), "预测期副区杀号后剩余号码已成功导至超强组号中的副区过滤可选号码列表。");
    tdshforecasttozh(main(), ttdshtab::fqtd, {"4"});
    showzh();
    EXPECT_EQ(zh().p_hmzh->currentWidget(), zh().ts_fqgl);
    Tf_zhfqgl& t = *zh().fqgl;
    EXPECT_EQ(t.m_fqkxhm->toPlainText(), "1  2  4  6  ");
    EXPECT_EQ(t.m_fqdm->toPlainText(), "4  ");
    EXPECT_EQ(zh().findChildren<QPlainTextEdit*>("m_fqkxhm").size(), 1);
    EXPECT_EQ(zh().findChildren<QPlainTextEdit*>("m_fqdm").size(), 1);

    click(t.b_fqgl_start);
    std::vector<std::pair<int, int>> pairs;
    for (int32_t r = 1; r <= pub().fq_result_count; ++r)
        pairs.emplace_back(pub().fq_result.row(r)[0], pub().fq_result.row(r)[1]);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {4, 6}}));
    EXPECT_EQ(t.l_fqgl_tzresult->text(), "投注结果：共3注");
    savescreenshot(main(), "f_main_zh_fqgl_handed");

    // 保存条件 keeps the handed choice: 重置 then 载入条件 brings it back.
    notes.files = {folder.file("handed.fzh"), folder.file("handed.fzh")};
    click(t.b_savefq);
    click(t.b_fqgl_reset);
    EXPECT_EQ(t.logic.fsel[3], -1);
    click(t.Button4);
    std::vector<int> selectable, fixed;
    for (int n = 1; n <= 12; ++n) {
        if (t.logic.fsel[static_cast<std::size_t>(n)])
            selectable.push_back(n);
        if (t.logic.fdm[static_cast<std::size_t>(n)])
            fixed.push_back(n);
    }
    EXPECT_EQ(selectable, (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(fixed, std::vector<int>{4});
}

// 重置 empties the value lists of the fixed rows, whose edits keep their text; 副区可选号码
// puts the cursor back only after OK, 副区胆码 always.
TEST_F(mainzhpage, SubZoneResetAndTheNumberChoiceCursor)
{
    twospecials();
    showzh();
    zh().p_hmzh->setCurrentWidget(zh().ts_fqgl);
    QApplication::processEvents();
    Tf_zhfqgl& t = *zh().fqgl;
    ASSERT_TRUE(t.isVisible());
    auto* hz = t.findChild<QLineEdit*>("e_f_hz");
    ASSERT_NE(hz, nullptr);
    t.logic.setvalues(3, {10, 11});
    t.showstate();
    EXPECT_EQ(hz->text(), "10 11 ");
    click(t.b_fqgl_reset);
    EXPECT_TRUE(t.logic.rows[3].values.empty());
    EXPECT_EQ(hz->text(), "10 11 ");
    savescreenshot(main(), "f_main_zh_fqgl_reset");

    Tf_getchoiceextend* picker = main().indicatorforms.f_getchoiceextend;
    ASSERT_NE(picker, nullptr);
    struct tcase {
        QPushButton* button;
        bool ok;
        int32_t recno; // after the dialog, from record 2 of 3
    };
    const tcase cases[] = {
        {t.b_fqkxhm, false, 3},
        {t.b_fqkxhm, true, 2},
        {t.b_fqdm, false, 2},
        {t.b_fqdm, true, 2},
    };
    for (const tcase& c : cases) {
        pub().workdm.setrecno(2);
        bool shown = false;
        whenvisible<Tf_getchoiceextend>(picker, [&shown, &c](Tf_getchoiceextend& d) {
            shown = true;
            click(c.ok ? d.b_ok : d.b_cancel);
        });
        click(c.button);
        EXPECT_TRUE(shown);
        EXPECT_EQ(pub().workdm.recno(), c.recno) << (c.button == t.b_fqkxhm ? "可选号码 " : "胆码 ") << c.ok;
    }
}

// 出号设置 保存 gives the name the chosen filter's extension; the advanced dialogs' 保存 and
// 调出 start in the page's current folder, 保存 proposing the dialog's caption.
TEST_F(mainzhpage, SaveNamesFollowTheFilterAndAdvancedFilesTheCurrentFolder)
{
    showzh();
    zh().PageControl2->setCurrentWidget(zh().ts_zh_selfcond);
    QApplication::processEvents();
    notes.files = {folder.file("a")};
    notes.filterchoices = {1};
    click(zh().setmenu->b_chset_dc);
    EXPECT_TRUE(fileexists(folder.file("a.txt")));
    EXPECT_FALSE(fileexists(folder.file("a.chs")));

    zh().PageControl2->setCurrentWidget(zh().ts_advance);
    QApplication::processEvents();
    ASSERT_FALSE(zh().advsel.empty());
    click(zh().advsel[0]);
    std::filesystem::create_directories(folder.file("fsf"));
    const std::string start = zh().resultmenu->tools.folder;
    notes.files = {folder.file("fsf/mine"), folder.file("fsf/mine.fsf")};
    whenvisible<Tf_advbase>(zh().condforms->f_adv[0], [](Tf_advbase& d) {
        click(d.b_save);
        click(d.b_load);
    });
    click(zh().advset[0]);
    EXPECT_TRUE(fileexists(folder.file("fsf/mine.fsf")));
    ASSERT_GE(notes.pickfolders.size(), 2u);
    EXPECT_EQ(notes.pickfolders[notes.pickfolders.size() - 2], start);
    EXPECT_EQ(notes.pickednames[notes.pickednames.size() - 2], "数据类型");
    EXPECT_EQ(notes.pickfolders.back(), folder.file("fsf/")) << "调出 starts where 保存 left the folder";
    EXPECT_EQ(zh().resultmenu->tools.folder, folder.file("fsf/"));
}

// 交集运算, 滤除组号 and 组号格式 are one dialog each for the number-group page and the plans
// page: the files listed and the groups typed on one page are there on the other, each page
// writes its own row count into 组号格式, and the plans page's 提示 shows the hint window.
TEST_F(mainzhpage, TheGroupListDialogsAreOneForBothPages)
{
    showzh();
    tzhresultmenu& zhmenu = *zh().resultmenu;
    folder.write("a.txt", "01 02 03 \r\n");
    notes.files = {folder.file("a.txt")};
    whenmodal<Tf_jqys>([](Tf_jqys& d) {
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        d.b_cancel->click();
    });
    zhmenu.item("n_jqys")->trigger();
    ASSERT_TRUE(notes.files.empty()) << "交集运算's 添加 took the file";
    bool typed = false;
    whenmodal<Tf_zq_lczh>([&typed](Tf_zq_lczh& d) {
        d.m_delete->setPlainText("01 02 03");
        typed = true;
        d.b_cancel->click();
    });
    zhmenu.item("n_zq_lczh")->trigger();
    ASSERT_TRUE(typed);
    pub().cpdatainfo.i_zh_count_per_row = 5;
    pub().cpdatainfo.i_zhgl_zh_count_per_row = 7;
    QString rows;
    const auto readrows = [&rows] {
        whenmodal<Tf_zh_gs>([&rows](Tf_zh_gs& d) {
            rows = d.Edit1->text();
            d.b_cancel->click();
        });
    };
    readrows();
    zhmenu.item("n_zh_gs")->trigger();
    EXPECT_EQ(rows.toStdString(), "5");

    showpage("ts_zhgl");
    tzhglresult& plans = *main().f_zhgl->zhresult;
    EXPECT_EQ(plans.f_jqys, zhmenu.f_jqys);
    EXPECT_EQ(plans.f_zq_lczh, zhmenu.f_zq_lczh);
    EXPECT_EQ(plans.f_zh_gs, zhmenu.f_zh_gs);
    QStringList files;
    whenmodal<Tf_jqys>([&files](Tf_jqys& d) {
        for (int i = 0; i < d.ListBox1->count(); ++i)
            files << d.ListBox1->item(i)->text();
        d.b_cancel->click();
    });
    plans.item("n_jqys")->trigger();
    EXPECT_EQ(files, QStringList{QString::fromStdString(folder.file("a.txt"))});
    readrows();
    plans.item("n_zh_gs")->trigger();
    EXPECT_EQ(rows.toStdString(), "7");

    QString kept, caption, hint, after;
    whenmodal<Tf_zq_lczh>([&](Tf_zq_lczh& d) {
        kept = d.m_delete->toPlainText();
        whenmodal<Tf_hint>([&](Tf_hint& h) {
            caption = h.windowTitle();
            hint = h.m_hint->toPlainText();
            savescreenshot(h, "main_zhgl_lczh_hint");
            h.reject();
        });
        d.b_hint->click();
        after = main().indicatorforms.f_hint->windowTitle();
        d.b_cancel->click();
    });
    plans.item("n_zq_lczh")->trigger();
    EXPECT_EQ(kept.toStdString(), "01 02 03");
    EXPECT_EQ(caption.toStdString(), "滤除组号输入提示");
    std::string numbers;
    for (int32_t n = 1; n <= pub().zcount; ++n)
        numbers += (n > 1 ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_EQ(hint.toStdString(), "号码组格式如：" + numbers + "，当输完一条组号，可按回车键换行输入下一条组号。");
    EXPECT_EQ(after.toStdString(), "提示");
}

// 机选组号 converts its count as typed: a text that is no number gets the conversion error, a
// negative count says so, and the tickets stay.
TEST_F(mainzhpage, RandomTicketsTakeOnlyAWholeCount)
{
    specialkind(6, 1);
    showzh();
    zh().p_hmzh->setCurrentWidget(zh().ts_sqzh);
    Tf_zhsqzh& t = *zh().sqzh;
    t.me_zh_jxzh->setText(" 2");
    click(t.b_zh_jxhm);
    ASSERT_EQ(t.logic.sqzh_count(), 2);
    const auto tickets = t.logic.sqzh_result;
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "'abc' 不是有效的整数值"},
        {" 1x ", "'1x' 不是有效的整数值"},
        {"-3", "机选注数不能是负数"},
    };
    for (const auto& [typed, message] : cases) {
        notes.messages.clear();
        t.me_zh_jxzh->setText(typed);
        click(t.b_zh_jxhm);
        EXPECT_EQ(notes.messages, std::vector<std::string>{message}) << typed;
        EXPECT_EQ(t.logic.sqzh_result, tickets) << typed;
        EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：共2注") << typed;
    }
    savescreenshot(main(), "f_main_zh_sqzh_jxhm");
}

// 载入组号 keeps the tickets read before a faulty line, shows them with their count, and names
// the fault: a piece that is no number by the conversion error, a number above 255 by the
// range error.
TEST_F(mainzhpage, ATicketFileKeepsTheTicketsReadBeforeAFaultyPiece)
{
    specialkind(6, 1);
    showzh();
    zh().p_hmzh->setCurrentWidget(zh().ts_sqzh);
    Tf_zhsqzh& t = *zh().sqzh;
    QAction* load = t.pm_sqgl->findChild<QAction*>("MenuItem5");
    ASSERT_NE(load, nullptr);
    const std::pair<const char*, std::string> cases[] = {
        {"01 02 x3 04 05 06 07 ", "'x3' 不是有效的整数值"},
        {"01 02 03 04 05 256 07 ", "范围检查错误"},
    };
    for (const auto& [bad, why] : cases) {
        const std::string path = folder.path() + "tickets.txt";
        ASSERT_TRUE(savetextlines(path, {"01 02 03 04 05 06 07 ", "", "08 09 10 11 12 13 01 ", bad, "01 02 03 04 05 06 08 "}));
        t.me_zh_jxzh->setText("5");
        click(t.b_zh_jxhm);
        notes.messages.clear();
        notes.files.push_back(path);
        load->trigger();
        EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + path + "第4行：" + why + "。此前读入的内容已保留。"});
        ASSERT_EQ(t.logic.sqzh_count(), 2) << bad;
        EXPECT_EQ(t.logic.sqzh_result[1][6], 1);
        EXPECT_EQ(t.sg_sqzh->model()->rowCount(), 2) << "the grid shows the two tickets";
        EXPECT_EQ(t.sg_sqzh->model()->index(1, 1).data().toString(), "08");
        EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：共2注");
    }
    savescreenshot(main(), "f_main_zh_sqzh_partload");
}

// The average bounds of the blue tab are decimal numbers: 保存条件 and the run name a bound
// that is none with the decimal conversion error, and nothing is written.
TEST_F(mainzhpage, AverageBoundsThatAreNoDecimalNumberGetTheDecimalConversionError)
{
    specialkind(6, 1);
    showzh();
    zh().p_hmzh->setCurrentWidget(zh().ts_lhgl);
    Tf_zhlhgl& t = *zh().lhgl;
    const tspecrowui& two = t.rowui[lh_twojz];
    click(two.tick);
    ASSERT_TRUE(two.tick->isChecked());
    auto* from = qobject_cast<QLineEdit*>(two.setting);
    ASSERT_NE(from, nullptr);
    const std::string path = folder.path() + "conds.lzh";
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"abc", "5", "'abc' 不是有效的浮点数"},
        {" 7,2 ", "5", "'7,2' 不是有效的浮点数"},
        {"1", "", "'' 不是有效的浮点数"},
    };
    for (const auto& c : cases) {
        from->setText(c.from);
        two.to->setText(c.to);
        notes.messages.clear();
        notes.files.push_back(path);
        click(t.b_lhgl_savecond);
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.message}) << c.from;
        EXPECT_FALSE(std::filesystem::exists(path));
        notes.messages.clear();
        click(t.b_bluefilter);
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.message}) << c.from;
    }
    savescreenshot(main(), "f_main_zh_lhgl_bounds");
}

} // namespace

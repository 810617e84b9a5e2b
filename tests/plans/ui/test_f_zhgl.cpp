// The plans page through its controls: the item's plan history, 保存公式, the dynamic
// criterion, the period up-down, the item editor, the formula library and the video link.
#include "f_qh.h"
#include "f_zbchoose.h"
#include "f_zhgl.h"
#include "f_zhgl_ssjh_editor.h"
#include "f_zhgl_ssjh_gs_library.h"
#include "zhgl_pagetesting.h"
#include "u_files.h"
#include "u_openlink.h"
#include "u_ssjhstore.h"
#include "u_updown.h"
#include "u_zbcollect.h"
#include "ziz_gridshown.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <tuple>
#include <utility>

namespace {

std::vector<std::string> lastlink;
void recordlink(const std::string& address)
{
    lastlink.push_back(address);
}

} // namespace

TEST_F(zhglpagetest, TheItemsPlanHistoryAndSavingItsFormula)
{
    Tf_zhgl& p = open();
    ASSERT_EQ(p.lb_ssjh_item_style->count(), 1);
    EXPECT_EQ(p.e_ssjh_gs->text(), "13.15");
    EXPECT_EQ(p.e_ssjh_fix_qsq->text(), "2024001");
    const QStringList lines = memo();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "24001-24002期 <测试> 定2码【04,06】24002期 04,05,09 中 2期中");
    EXPECT_EQ(lines[5], "24009-24010期 <测试> 定2码【04,06】24009期 计划进行中[1]");
    EXPECT_EQ(lines[10], "【十选三】预测 <测试> 定2码 2期计划");
    EXPECT_FALSE(p.combo_ssjh_style->isEnabled()) << "不定位胆码 fixes its style";
    EXPECT_TRUE(p.e_ssjh_hmgs->isEnabled());
    EXPECT_TRUE(savescreenshot(p, "f_zhgl_ssjh"));

    click(p.b_ssjh_savegs);
    ASSERT_EQ(pub.ssjh_gs_library.size(), 1u);
    const tzhgl_ssjh_gs_library& r = pub.ssjh_gs_library[0];
    EXPECT_EQ(r.lib_gs, "13.15");
    EXPECT_EQ(r.lib_num, 100);
    EXPECT_EQ(r.lib_item, "测试");
    EXPECT_EQ(r.lib_style, "定码");
    EXPECT_EQ(r.lib_cpname, "十选三");
    EXPECT_EQ(r.lib_info, "从2024001期到2024008期（共8期）的统计结果：当前共有5个计划，其中错误2个，正确率:60 %；"
                          "最大连对1个，当前连对1个，最大连错1个，当前连错0个");
    EXPECT_EQ(r.lib_hmgs, 2);
    EXPECT_EQ(r.lib_zq, 2);

    // 输出文字: the memo as a text file, opened in the viewer.
    notes.files = {folder.file("plan")};
    click(p.b_ssjh_scwz);
    ASSERT_EQ(notes.opened, std::vector<std::string>{folder.file("plan.txt")});
    const auto written = readtextlines(folder.file("plan.txt"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 11u);
    EXPECT_EQ(written->front(), lines[0].toStdString());

    // A criterion sets its direction and runs the plan once.
    int runs = 0;
    QObject::connect(p.m_ssjh, &QPlainTextEdit::textChanged, [&runs] { ++runs; });
    p.combo_ssjh_dym_accord->setFocus();
    QTest::keyClick(p.combo_ssjh_dym_accord, Qt::Key_End); // 按当前连对, one step
    EXPECT_EQ(p.combo_ssjh_dym_accord->currentText(), "按当前连对");
    EXPECT_EQ(p.combo_ssjh_dym_zdzx->currentText(), "最小值");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pub.zhgl_ssjh.set[ssjh_dymaccord], 5);
    EXPECT_EQ(pub.zhgl_ssjh.set[ssjh_dymzdzx], 1);

    // The period up-down: the window of 3 draws starts at 2024006.
    p.e_ssjh_qs->setText("4");
    click(p.ud_ssjh_qs->b_down);
    EXPECT_EQ(p.e_ssjh_qs->text(), "3");
    EXPECT_EQ(p.e_ssjh_fix_qsq->text(), "2024006");
    EXPECT_TRUE(memo()[0].startsWith("24006-")) << memo()[0].toStdString();
    // An empty period box stops the press with the conversion error: nothing is stepped or run.
    p.e_ssjh_qs->clear();
    notes.messages.clear();
    click(p.ud_ssjh_qs->b_up);
    EXPECT_EQ(p.e_ssjh_qs->text(), "");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    EXPECT_EQ(p.e_ssjh_fix_qsq->text(), "2024006");
    p.e_ssjh_qs->setText("3");

    // A typed count applies at the key's release; unticking the sort shows the plan unsorted.
    p.e_ssjh_hmgs->setFocus();
    p.e_ssjh_hmgs->selectAll();
    QTest::keyClicks(p.e_ssjh_hmgs, "3");
    EXPECT_EQ(item().hmgs, 3);
    EXPECT_NE(memo().back().indexOf("定3码"), -1);
}

// The fixed start issue takes the issue picked; a typed text that is no number is taken too,
// and the run that follows gives the conversion error, once, and leaves the plan as it was.
TEST_F(zhglpagetest, TheFixedStartIssueTakesThePickAndTheRunConvertsIt)
{
    Tf_qh qh(pub);
    Tf_zhgl& p = open(&qh);
    const auto pick = [&](const char* typed) {
        whenvisible<Tf_qh>(&qh, [typed](Tf_qh& d) {
            d.cb_qh->setCurrentText(typed);
            click(d.b_ok);
        });
        QTest::mouseClick(p.e_ssjh_fix_qsq, Qt::LeftButton);
    };
    pick("2024006");
    EXPECT_EQ(p.e_ssjh_fix_qsq->text(), "2024006");
    const QStringList shown = memo();
    for (const char* typed : {"abc", ""}) {
        notes.messages.clear();
        pick(typed);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(typed) + "' 不是有效的整数值"});
        EXPECT_EQ(p.e_ssjh_fix_qsq->text(), typed);
        EXPECT_EQ(memo(), shown);
    }
}

TEST_F(zhglpagetest, AnEmptyFormulaRunsAGeneratedOne)
{
    tscriptedrandom script;
    script.lines = {"z_num1", "z_num3", "z_twycgs"};
    script.constants = {12.5, 400, 7.75};
    script.opers = {'/', '*', '-', '+', '/'};
    Tf_zhgl& p = open();
    p.zhgl().random = &script;
    p.e_ssjh_gs->clear();
    click(p.b_ssjh_apply);
    EXPECT_EQ(item().gs[0], "ref(((z_num1)/12.5-(z_num3)*400)/((z_twycgs)+7.75),1)");
    EXPECT_EQ(p.e_ssjh_gs->text().toStdString(), item().gs[0]);
    EXPECT_FALSE(memo().isEmpty());
    EXPECT_TRUE(notes.messages.empty());
}

// The plan file cannot carry a formula holding '\\': 应用 names it and keeps the item's formula.
TEST_F(zhglpagetest, AFormulaHoldingABackslashIsRefusedAtApply)
{
    Tf_zhgl& p = open();
    const std::string before = item().gs[0];
    const QStringList shown = memo();
    p.e_ssjh_gs->setText("13\\15");
    click(p.b_ssjh_apply);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("13\\15"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(item().gs[0], before);
    EXPECT_EQ(memo(), shown);
}

TEST_F(zhglpagetest, TheItemEditorReplacesTheItems)
{
    item(1) = item(0);
    item(1).mm = "第二";
    item(1).item_type = "杀尾";
    item(1).gs[0] = "11.14";
    item(1).gs[5] = "37";
    Tf_zhgl& p = open();
    ASSERT_EQ(p.lb_ssjh_item_style->count(), 2);
    Tf_zhgl_ssjh_editor& d = *p.f_zhgl_ssjh_editor;
    whenopen(&d, [&] {
        EXPECT_EQ(d.lb_jhxm->count(), 2);
        EXPECT_EQ(d.lb_jhxm->item(1)->text(), "第二|杀尾");
        choose(d.combo_jhlx, d.combo_jhlx->findText("指标"));
        EXPECT_TRUE(d.gb_zb->isVisible());
        whenopen(chooser.get(), [&] {
            chooser->e_zbcode->setText("z_kd");
            chooser->e_zbname->setText("跨度");
            click(chooser->b_ok);
        });
        click(d.b_sel);
        click(d.b_add);
        EXPECT_EQ(d.lb_jhxm->item(2)->text(), "跨度|跨度 z_kd");
        d.e_jhmm->clear();
        click(d.b_add);
        EXPECT_EQ(d.lb_jhxm->count(), 3);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"计划命名不能为空！"});
        EXPECT_TRUE(savescreenshot(d, "f_zhgl_ssjh_editor"));
        QTest::mouseClick(d.lb_jhxm->viewport(), Qt::LeftButton, {}, d.lb_jhxm->visualItemRect(d.lb_jhxm->item(1)).center());
        EXPECT_EQ(d.e_jhmm->text(), "第二");
        click(d.b_up);
        click(d.b_ok);
    });
    click(p.b_ssjh_editor);
    ASSERT_EQ(p.lb_ssjh_item_style->count(), 3);
    EXPECT_EQ(item(0).mm, "第二");
    EXPECT_EQ(item(0).gs[0], "11.14");
    EXPECT_EQ(item(0).gs[5], "37");
    EXPECT_EQ(item(1).mm, "测试");
    EXPECT_EQ(item(2).item_type, "跨度 z_kd");
    EXPECT_EQ(item(2).qs, 20);
    EXPECT_EQ(p.lb_ssjh_item_style->item(0)->text(), "第二");
}

// 保存列表 then 载入列表 of the same file, and a line deleted and added back, keep the items
// with their schemes and settings; only a line that reads as no item is a new one.
TEST_F(zhglpagetest, AListSavedAndLoadedAgainKeepsTheItems)
{
    item(0).gs[3] = "z_num2";
    item(0).fa = 3;
    item(0).zq = 5;
    item(1) = item(0);
    item(1).mm = "第二";
    item(1).item_type = "杀尾";
    item(1).gs[0] = "11.14";
    item(1).hmgs = 4;
    Tf_zhgl& p = open();
    const auto before = pub.zhgl_ssjh.items;
    Tf_zhgl_ssjh_editor& d = *p.f_zhgl_ssjh_editor;
    const std::string list = folder.file("items.txt");
    whenopen(&d, [&] {
        notes.files = {list, list};
        click(d.b_savelist);
        click(d.b_loadlist);
        ASSERT_EQ(d.lb_jhxm->count(), 2);
        // A name longer than any edit writes would become an item the plan file refuses.
        folder.write("long.txt", "a|x\r\n" + std::string(zhgl_maxnamechars + 1, 'n') + "|x\r\n");
        notes.files = {folder.file("long.txt")};
        notes.messages.clear();
        click(d.b_loadlist);
        EXPECT_EQ(d.lb_jhxm->count(), 2);
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_NE(notes.messages[0].find("第2行"), std::string::npos) << notes.messages[0];
        click(d.b_ok);
    });
    click(p.b_ssjh_editor);
    EXPECT_EQ(item(0), before[0]);
    EXPECT_EQ(item(1), before[1]);

    whenopen(&d, [&] {
        d.lb_jhxm->setCurrentRow(0);
        click(d.b_delete);
        d.e_jhmm->setText("测试");
        choose(d.combo_jhlx, d.combo_jhlx->findText("不定位胆码"));
        d.e_jhmm->setText("测试");
        click(d.b_add);
        d.e_jhmm->setText("新项");
        click(d.b_add);
        ASSERT_EQ(d.lb_jhxm->count(), 3);
        click(d.b_ok);
    });
    click(p.b_ssjh_editor);
    ASSERT_EQ(p.lb_ssjh_item_style->count(), 3);
    // The page applies the item it shows first (杀尾 fixes its style): the schemes and the
    // settings of the editor's items are what count.
    const auto kept = [](const tzhgl_ssjh_item_data& it) { return std::tie(it.mm, it.gs, it.fa, it.hmgs, it.zq); };
    EXPECT_TRUE(kept(item(0)) == kept(before[1]));
    EXPECT_TRUE(kept(item(1)) == kept(before[0])) << "deleted and added back";
    EXPECT_EQ(item(2).mm, "新项");
    EXPECT_EQ(std::tie(item(2).qs, item(2).hmgs, item(2).zq), std::make_tuple(20, 3, 3));
}

// The editor's label gives the number of items it takes, and it takes that many.
TEST_F(zhglpagetest, TheItemEditorSaysAndTakesOneNumberOfItems)
{
    Tf_zhgl& p = open();
    Tf_zhgl_ssjh_editor& d = *p.f_zhgl_ssjh_editor;
    QStringList labels;
    for (const QLabel* l : d.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("计划项目列表（最多容纳150个项目）")) << labels.join("|").toStdString();
    whenopen(&d, [&] {
        while (d.lb_jhxm->count() < 150)
            d.lb_jhxm->addItem("项|尾胆");
        click(d.b_add);
        EXPECT_EQ(d.lb_jhxm->count(), 150);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"计划项目最多只能有150个！"});
    });
    click(p.b_ssjh_editor);
}

// The down arrows of 号码个数 and 计划周期 stop at 1: a plan holds a number and lasts a draw.
TEST_F(zhglpagetest, CountAndCycleArrowsStopAtOne)
{
    Tf_zhgl& p = open();
    for (auto [edit, updown] : {std::pair{p.e_ssjh_hmgs, p.ud_ssjh_hmgs}, std::pair{p.e_ssjh_zq, p.ud_ssjh_zq}}) {
        edit->setText("2");
        click(updown->b_down);
        click(updown->b_down);
        click(updown->b_down);
        EXPECT_EQ(edit->text(), "1") << edit->objectName().toStdString();
    }
    EXPECT_EQ(item().hmgs, 1);
    EXPECT_EQ(item().zq, 1);
    EXPECT_EQ(memo().back().indexOf("定0码"), -1);
    EXPECT_NE(memo().back().indexOf("定1码"), -1) << memo().back().toStdString();
}

TEST_F(zhglpagetest, TheLibraryDeletesTheSelectedRowOfTheItemAndLoadsAFormula)
{
    addlibrary({"测试", "别的", "测试", "测试"});
    Tf_zhgl& p = open();
    Tf_zhgl_ssjh_gs_library& d = *p.f_zhgl_ssjh_gs_library;
    whenopen(&d, [&] {
        EXPECT_EQ(d.combo_jhmm->currentText(), "测试");
        ASSERT_EQ(d.sg_library->rowCount(), 3);
        EXPECT_TRUE(savescreenshot(d, "f_zhgl_ssjh_gs_library"));
        const auto clickrow = [&](int row) {
            QTest::mouseClick(d.sg_library->viewport(), Qt::LeftButton, {},
                              d.sg_library->visualItemRect(d.sg_library->item(row, 1)).center());
        };
        clickrow(1);
        EXPECT_EQ(d.Memo1->toPlainText(), "统计2");
        // The selected row keeps the cells' colours, read from the painted grid.
        QApplication::processEvents();
        ASSERT_TRUE(d.sg_library->item(1, 1)->isSelected());
        const QColor highlight = d.sg_library->palette().color(QPalette::Highlight);
        for (const auto& [col, back, pen] : {std::tuple{0, QColor(251, 232, 210), QColor(Qt::blue)},
                                             std::tuple{1, QColor(206, 255, 255), QColor(Qt::black)},
                                             std::tuple{3, QColor(206, 255, 255), QColor(Qt::black)}}) {
            EXPECT_EQ(paintedcell(*d.sg_library, 1, col), back) << col;
            EXPECT_TRUE(paintedwith(*d.sg_library, 1, col, pen)) << col;
            EXPECT_FALSE(paintedwith(*d.sg_library, 1, col, highlight)) << col;
        }
        EXPECT_TRUE(savescreenshot(d, "f_zhgl_ssjh_gs_library_selected"));
        click(d.b_delete);
        ASSERT_EQ(pub.ssjh_gs_library.size(), 3u);
        EXPECT_EQ(pub.ssjh_gs_library[2].lib_gs, "13.15");
        ASSERT_EQ(d.sg_library->rowCount(), 2);
        clickrow(1);
        EXPECT_EQ(d.e_gs->text(), "13.15");
        click(d.b_load);
    });
    click(p.b_ssjh_loadgs);
    EXPECT_EQ(item().gs[0], "13.15");
    EXPECT_EQ(memo()[0], "24001-24002期 <测试> 定2码【04,06】24002期 04,05,09 中 2期中");
}

// 显示组号结果 ticked in the stored settings shows the group panel from the first showing
// and after a kind change, not only after a click on the box.
TEST_F(zhglpagetest, TheGroupPanelShowsWheneverTheBoxIsTicked)
{
    pub.zhgl_ssjh.set[ssjh_getzh] = 1;
    Tf_zhgl& p = open();
    ASSERT_TRUE(p.cb_ssjh_getzh->isChecked());
    EXPECT_FALSE(p.p_zh_result->isHidden()) << "at the first showing";

    p.wm_playwaychanged();
    p.hide();
    p.show();
    EXPECT_TRUE(p.cb_ssjh_getzh->isChecked());
    EXPECT_FALSE(p.p_zh_result->isHidden()) << "after a kind change";

    pub.zhgl_ssjh.set[ssjh_getzh] = 0;
    p.wm_playwaychanged();
    p.hide();
    p.show();
    EXPECT_FALSE(p.cb_ssjh_getzh->isChecked());
    EXPECT_TRUE(p.p_zh_result->isHidden()) << "unticked";
}

TEST_F(zhglpagetest, KindShapesTheGroupPanelAndTheVideoAddressBecomesALink)
{
    Tf_zhgl& p = open();
    EXPECT_TRUE(p.p_zh_result->isHidden()) << "a lotto kind shows it only with 显示组号结果";
    pub.cpstylelist[0].ltorsz = 2;
    pub.zcount = 4;
    p.wm_playwaychanged();
    EXPECT_TRUE(p.p_zh_result->isHidden());
    pub.zcount = 3;
    p.wm_playwaychanged();
    EXPECT_FALSE(p.p_zh_result->isHidden());

    EXPECT_EQ(p.wb_kj->height(), 1);
    pub.netinfo_video = "https://example.com/video";
    p.hide();
    p.show();
    QTest::qWait(700);
    EXPECT_GT(p.wb_kj->height(), 1);
    openlink_fortest = recordlink;
    QTest::mouseClick(p.wb_kj, Qt::LeftButton);
    openlink_fortest = nullptr;
    EXPECT_EQ(lastlink, std::vector<std::string>{"https://example.com/video"});
    EXPECT_FALSE(islinkaddress("file:///etc/passwd"));
    EXPECT_FALSE(islinkaddress("javascript:alert(1)"));
    EXPECT_TRUE(islinkaddress("HTTP://example.com"));
}

TEST_F(zhglpagetest, TheDynamicChoiceAndPlanConfigurationFilesFromTheMenu)
{
    item().gs.fill("13.15");
    item().gs[3] = "11.14";
    Tf_zhgl& p = open();
    p.combo_ssjh_dym_accord->setFocus();
    QTest::keyClick(p.combo_ssjh_dym_accord, Qt::Key_Down); // 按计划数
    QTest::mouseClick(p.cb_ssjh_dym, Qt::LeftButton, {}, QPoint(6, p.cb_ssjh_dym->height() / 2));
    ASSERT_TRUE(p.cb_ssjh_dym->isChecked());
    EXPECT_EQ(p.combo_ssjh_fa->currentText(), "方案4");
    EXPECT_EQ(p.e_ssjh_gs->text(), "13.15") << "the edit keeps its formula";
    EXPECT_EQ(item().fa, 3);
    EXPECT_NE(memo()[0].indexOf("【02,05】"), -1) << memo()[0].toStdString();

    notes.files = {folder.file("set")};
    p.n_ssjh_save_set->trigger();
    ASSERT_TRUE(std::filesystem::exists(folder.file("set.ini")));
    item().gs[3] = "changed";
    item().mm = "改名";
    notes.files = {folder.file("set.ini")};
    p.n_ssjh_load_set->trigger();
    EXPECT_EQ(item().gs[3], "11.14");
    EXPECT_EQ(p.lb_ssjh_item_style->item(0)->text(), "测试");
    EXPECT_TRUE(notes.messages.empty());
}

// 动态显示方案 runs every scheme of an item: a broken item is reported once per action, and keys
// typed into 计划周期 that keep the fault report it once until the field is left.
TEST_F(zhglpagetest, ABrokenItemIsReportedOncePerActionNotPerSchemeOrKey)
{
    item().gs.fill("13.15");
    item().item_type = "坏 z_nosuch(";
    Tf_zhgl& p = open();
    notes.messages.clear();
    QTest::mouseClick(p.cb_ssjh_dym, Qt::LeftButton, {}, QPoint(6, p.cb_ssjh_dym->height() / 2));
    ASSERT_TRUE(p.cb_ssjh_dym->isChecked());
    EXPECT_EQ(notes.messages, std::vector<std::string>{"指标代码有误！"});

    notes.messages.clear();
    p.e_ssjh_zq->setFocus();
    p.e_ssjh_zq->selectAll();
    QTest::keyClicks(p.e_ssjh_zq, "12");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"指标代码有误！"});
    QTest::keyClick(p.e_ssjh_zq, Qt::Key_Backspace);
    QTest::keyClick(p.e_ssjh_zq, Qt::Key_Backspace); // an empty field is no number: nothing runs
    EXPECT_EQ(notes.messages.size(), 1u);

    QFocusEvent left(QEvent::FocusOut); // leaving the field: the next key reports again
    QApplication::sendEvent(p.e_ssjh_zq, &left);
    QTest::keyClicks(p.e_ssjh_zq, "5");
    EXPECT_EQ(notes.messages.size(), 2u);
}

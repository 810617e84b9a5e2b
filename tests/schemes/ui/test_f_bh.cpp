// The transform and interval windows through their widgets: the painted number table, the
// pick row and its menu, the transform combos, the corresponding values, the export and the
// search dialog.
#include "bh_testing.h"
#include "f_bh.h"
#include "f_bh_search_set.h"
#include "f_dyz.h"
#include "f_jgcl.h"
#include "u_bh.h"
#include "u_bhgridview.h"
#include "u_bhsearch.h"
#include "u_files.h"
#include "u_tdsh.h"
#include "u_updown.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using nums = std::vector<int32_t>;

class bhwindow : public bhtest {
protected:
    std::unique_ptr<Tf_bh> bh;
    tfaarray fa{15};

    void SetUp() override
    {
        ensureqtapp();
        usedraws(1, 11, 3, {{2, 5, 1}, {6, 2, 3}, {4, 1, 6}, {3, 5, 2}, {9, 11, 7}, {8, 10, 1}});
        for (int32_t i = 1; i <= 10; ++i)
            for (int32_t j = 1; j <= 15; ++j)
                fa.line(i, j) = "1";
        bh = std::make_unique<Tf_bh>(pub, [this]() -> const tfaarray* { return &fa; });
        bh->resize(900, 420);
        bh->show();
        QApplication::processEvents();
    }
    QRect cellrect(int col, int row)
    {
        tbhgridview& v = *bh->sg_bhdb;
        v.scrollTo(v.model()->index(row, col));
        return v.visualRect(v.model()->index(row, col));
    }
    void press(int number, Qt::MouseButton button = Qt::LeftButton)
    {
        const int row = bh->sg_bhdb->table().pickrow();
        QTest::mouseClick(bh->sg_bhdb->viewport(), button, {}, cellrect(number - pub.zmin + 1, row).center());
    }
    QColor fillof(int col, int row)
    {
        const QRect r = cellrect(col, row);
        const QImage image = bh->sg_bhdb->viewport()->grab().toImage();
        return image.pixelColor(r.left() + 1, r.bottom() - 1);
    }
};

TEST_F(bhwindow, ZonesPicksAndTheForecastRow)
{
    tbhgridview& grid = *bh->sg_bhdb;
    EXPECT_EQ(grid.table().rows, 8);
    bh->cb_fq->setCurrentText("4");
    const QColor pink(255, 219, 247), blue(231, 239, 255);
    const int pickrow = grid.table().pickrow();
    for (auto [number, colour] : {std::pair{1, pink}, {2, pink}, {3, blue}, {5, blue}, {6, pink}, {8, pink}, {9, blue}, {11, blue}})
        EXPECT_EQ(fillof(number, pickrow), colour) << number;

    press(2);
    press(3);
    EXPECT_EQ(grid.xhq.numbers(), (nums{2, 3}));
    press(3, Qt::RightButton);
    EXPECT_TRUE(grid.pm2->isVisible());
    EXPECT_TRUE(savescreenshot(*grid.pm2, "f_bh_pm2"));
    grid.pm2->hide();
    grid.n_xhtoyc->trigger();
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"选号区红号个数应为3个"}));
    press(5);
    grid.n_xhtoyc->trigger();
    ASSERT_EQ(pub.workdm.recordcount(), 7);
    EXPECT_EQ(mainnumbers(7), (nums{2, 3, 5}));
    EXPECT_EQ(grid.table().cell(0, 7), "预测区");

    // The picks stay on their draw numbers across transforms.
    bh->cb_bhstyle->setCurrentIndex(3);
    EXPECT_EQ(pub.bhno, 3);
    bh->cb_bhstyle->setCurrentIndex(0);
    EXPECT_EQ(pub.bhno, 0);
    EXPECT_EQ(grid.xhq.numbers(), (nums{2, 3, 5}));
    EXPECT_EQ(mainnumbers(7), (nums{2, 3, 5}));
    EXPECT_TRUE(savescreenshot(*bh, "f_bh"));

    grid.n_clearyc->trigger();
    EXPECT_EQ(pub.workdm.recordcount(), 6);
    grid.n_clearxh->trigger();
    EXPECT_TRUE(grid.xhq.numbers().empty());
}

TEST_F(bhwindow, CorrespondingValuesExportAndRestore)
{
    QTest::mouseClick(bh->b_dyz, Qt::LeftButton);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{dyz_original}));

    bh->cb_bh_accord->setCurrentText("2");
    bh->cb_bhstyle->setCurrentIndex(1);
    whenvisible<Tf_dyz>(bh->f_dyz, [&](Tf_dyz& d) {
        EXPECT_EQ(d.ComboBox1->currentText().toStdString(), bhsearch_undrawn);
        d.ComboBox1->setCurrentIndex(3);
        EXPECT_EQ(d.Memo1->toPlainText().toStdString(), "变值：01  02  03  04  05  06  07  08  09  10  11  \n"
                                                        "原值：02  03  06  05  01  04  07  08  09  10  11  ");
        EXPECT_TRUE(savescreenshot(d, "f_dyz"));
        QTest::mouseClick(d.b_return, Qt::LeftButton);
    });
    QTest::mouseClick(bh->b_dyz, Qt::LeftButton);
    EXPECT_FALSE(bh->f_dyz->isVisible());

    notes.files.push_back(folder.file("draws"));
    notes.answers.push_back(tanswer::no);
    QTest::mouseClick(bh->b_dc, Qt::LeftButton);
    const auto lines = readtextlines(folder.file("draws.txt"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 6u);
    EXPECT_EQ((*lines)[0], "2024001 02 05 01 ");
    EXPECT_EQ((*lines)[1], "2024002 02 03 06 "); // transformed

    QTest::mouseClick(bh->Button1, Qt::LeftButton);
    EXPECT_EQ(bh->cb_bhstyle->currentIndex(), 0);
    EXPECT_EQ(pub.bhno, 0);
    EXPECT_EQ(mainnumbers(2), (nums{6, 2, 3}));
}

// The parameter's arrows step the number the box shows at the press, whatever was typed or
// picked before; a text that is no number stays, and the transform says why it takes none.
TEST_F(bhwindow, TheParameterArrowsStepTheNumberShown)
{
    struct tpress {
        const char* typed; // null: picked "7" from the list
        bool up;
        const char* shown;
        int32_t accord; // the parameter applied by the press, 0 none
    };
    const tpress presses[] = {
        {nullptr, true, "8", 8},  {"20000", false, "1000", 1000}, {"999", true, "1000", 1000},
        {"1", false, "1", 1},     {"12a", true, "12a", 0},        {"", false, "", 0},
    };
    for (const tpress& p : presses) {
        SCOPED_TRACE(p.typed ? p.typed : "picked 7");
        if (p.typed)
            typeover(bh->cb_bh_accord->lineEdit(), p.typed);
        else
            bh->cb_bh_accord->setCurrentIndex(6);
        notes.messages.clear();
        bh->accord = 0;
        QTest::mouseClick(p.up ? bh->UpDown1->b_up : bh->UpDown1->b_down, Qt::LeftButton);
        EXPECT_EQ(bh->cb_bh_accord->currentText(), p.shown);
        EXPECT_EQ(bh->accord, p.accord);
        if (p.accord == 0)
            EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(p.typed) + "' 不是有效的整数值"});
    }
}

TEST_F(bhwindow, SearchDialogRefusesAnEndBeforeTheStart)
{
    whenvisible<Tf_bh_search_set>(bh->f_bh_search_set, [&](Tf_bh_search_set& d) {
        EXPECT_EQ(d.combo_qsfrom->currentIndex(), 1);
        EXPECT_EQ(d.combo_qsto->currentText().toStdString(), bhsearch_undrawn);
        EXPECT_TRUE(savescreenshot(d, "f_bh_search_set"));
        d.combo_qsfrom->setCurrentIndex(4);
        d.combo_qsto->setCurrentIndex(2);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    QTest::mouseClick(bh->b_zntj, Qt::LeftButton);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{bhsearch_orderwrong}));
    EXPECT_EQ(bh->windowTitle().toStdString(), "数据变换");
    EXPECT_TRUE(notes.opened.empty());
}

// A dialog text that is no whole number ends the search with the one conversion message
// before anything is read or written: no analysed file, no report, and the working draws
// (the user's transform) with their cursor as they were, as after 取消.
TEST_F(bhwindow, SearchDialogTextsThatAreNoNumbersEndTheSearchBeforeItStarts)
{
    const struct {
        QComboBox* Tf_bh_search_set::*box;
        const char* typed; // nullptr: 取消
        const char* message;
    } cases[] = {
        {&Tf_bh_search_set::combo_cs, "", "'' 不是有效的整数值"},
        {&Tf_bh_search_set::combo_cs, "abc", "'abc' 不是有效的整数值"},
        {&Tf_bh_search_set::combo_param_from, "x1", "'x1' 不是有效的整数值"},
        {&Tf_bh_search_set::combo_param, "", "'' 不是有效的整数值"},
        {&Tf_bh_search_set::combo_cs, nullptr, nullptr},
    };
    const std::string temp = pub.path(bh_tempfile), report = bhsearchreport(pub, tbhsearchkind::zntj);
    ASSERT_FALSE(QFile::exists(QString::fromStdString(temp)));
    for (const int style : {2, 0})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(style) + " " + (c.typed ? c.typed : "取消"));
            bh->cb_bhstyle->setCurrentIndex(style);
            t_s_dm shown;
            pub.workdm.copyto(shown);
            pub.workdm.setrecno(3);
            notes.messages.clear();
            QComboBox* box = bh->f_bh_search_set->*c.box;
            const QString was = box->currentText();
            whenvisible<Tf_bh_search_set>(bh->f_bh_search_set, [&](Tf_bh_search_set& d) {
                if (c.typed) {
                    box->lineEdit()->selectAll();
                    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
                    QTest::keyClicks(box->lineEdit(), c.typed);
                }
                QTest::mouseClick(c.typed ? d.Button1 : d.Button2, Qt::LeftButton);
            });
            QTest::mouseClick(bh->b_zntj, Qt::LeftButton);
            box->setCurrentText(was);
            EXPECT_EQ(notes.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_TRUE(notes.opened.empty());
            EXPECT_FALSE(QFile::exists(QString::fromStdString(temp)));
            EXPECT_FALSE(QFile::exists(QString::fromStdString(report)));
            EXPECT_EQ(bh->windowTitle().toStdString(), "数据变换");
            EXPECT_EQ(pub.bhno, style);
            EXPECT_EQ(pub.workdm.recno(), 3) << "the cursor goes back where it was";
            ASSERT_EQ(pub.workdm.recordcount(), shown.recordcount());
            for (int32_t r = 1; r <= shown.recordcount(); ++r)
                EXPECT_EQ(mainnumbers(r), (nums(shown.record(r).fields + 1, shown.record(r).fields + 4))) << r;
        }
}

TEST_F(bhwindow, FixSearchWithAFaultyFormulaEndsOnTheUsersTransform)
{
    fa.line(3, 15).clear();
    bh->cb_bhstyle->setCurrentIndex(2);
    t_s_dm shown;
    pub.workdm.copyto(shown);
    pub.workdm.setrecno(3);
    whenvisible<Tf_bh_search_set>(bh->f_bh_search_set, [&](Tf_bh_search_set& d) {
        EXPECT_TRUE(d.cb_zx->isHidden());
        EXPECT_TRUE(d.cb_yx->isHidden());
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(bh->b_wjjs, Qt::LeftButton);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("方案3的公式15"), std::string::npos);
    EXPECT_TRUE(notes.opened.empty());
    EXPECT_EQ(bh->windowTitle().toStdString(), "数据变换");
    EXPECT_FALSE(bh->f_bh_search_set->cb_zx->isHidden());
    EXPECT_EQ(pub.bhno, 2);
    EXPECT_EQ(pub.workdm.recno(), 3);
    EXPECT_NE(pub.workdm.filename(), pub.path(bh_tempfile)) << "no longer the analysed file";
    ASSERT_EQ(pub.workdm.recordcount(), shown.recordcount());
    for (int32_t r = 1; r <= shown.recordcount(); ++r)
        EXPECT_EQ(mainnumbers(r), (nums(shown.record(r).fields + 1, shown.record(r).fields + 4))) << r;
}

TEST_F(bhtest, IntervalWindowShowsTheChoiceAtOnce)
{
    ensureqtapp();
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 50; ++i)
        draws.push_back({i % 5 + 1, i % 5 + 6});
    usedraws(1, 10, 2, draws);
    Tf_jgcl jgcl(pub);
    jgcl.resize(800, 400);
    jgcl.preset({1, 3, 1, 3});
    jgcl.show();
    QApplication::processEvents();
    EXPECT_EQ(jgcl.sg_bhdb->table().rows, 12 + 2);
    EXPECT_EQ(jgcl.sg_bhdb->table().cell(0, 1), "2024004");
    EXPECT_FALSE(jgcl.gb_qwh->isEnabled());
    jgcl.gb_jgqs_wy->setCurrentIndex(0);
    EXPECT_EQ(jgcl.sg_bhdb->table().cell(0, 1), "2024003");
    EXPECT_EQ(pub.curdatainfo().i_jgcl_offset, 0);
    QTest::mouseClick(jgcl.rb_qwh, Qt::LeftButton);
    EXPECT_TRUE(jgcl.gb_qwh->isEnabled());
    EXPECT_FALSE(jgcl.gb_jgqs->isEnabled());
    jgcl.gb_qwh->setCurrentIndex(7);
    EXPECT_EQ(pub.curdatainfo().b_jgcl_style, 2);
    EXPECT_EQ(pub.curdatainfo().b_jgcl_qwh, 7);
    EXPECT_EQ(jgcl.sg_bhdb->table().rows, 5 + 2);
    const int pickrow = jgcl.sg_bhdb->table().pickrow();
    QTest::mouseClick(jgcl.sg_bhdb->viewport(), Qt::LeftButton, {},
                      jgcl.sg_bhdb->visualRect(jgcl.sg_bhdb->model()->index(pickrow, 4)).center());
    EXPECT_EQ(jgcl.sg_bhdb->xhq.numbers(), (nums{4}));
    EXPECT_TRUE(savescreenshot(jgcl, "f_jgcl"));
    QTest::mouseClick(jgcl.rb_nojg, Qt::LeftButton);
    EXPECT_EQ(pub.workdm.recordcount(), 50);
    EXPECT_EQ(pub.curdatainfo().b_jgcl_style, 0);
}

TEST_F(bhtest, IntervalValuesMayBeTyped)
{
    ensureqtapp();
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 50; ++i)
        draws.push_back({i % 5 + 1, i % 5 + 6});
    usedraws(1, 10, 2, draws);
    pub.curdatainfo().b_jgcl_style = 1;
    pub.curdatainfo().i_jgcl_qs = 150;
    Tf_jgcl jgcl(pub);
    jgcl.preset(jgclpreset(pub));
    jgcl.show();
    QApplication::processEvents();
    EXPECT_EQ(jgcl.gb_jgqs->currentText(), "150") << "a stored value beyond the items is shown as it is";
    EXPECT_EQ(pub.curdatainfo().i_jgcl_qs, 150);
    ASSERT_NE(jgcl.gb_jgqs->lineEdit(), nullptr);
    jgcl.gb_jgqs->lineEdit()->selectAll();
    QTest::keyClicks(jgcl.gb_jgqs->lineEdit(), "x");
    EXPECT_EQ(notes.messages.back(), "'x' 不是有效的整数值");
    EXPECT_EQ(pub.curdatainfo().i_jgcl_qs, 150) << "a text that is no number changes nothing";
    jgcl.gb_jgqs->lineEdit()->selectAll();
    QTest::keyClicks(jgcl.gb_jgqs->lineEdit(), "12");
    EXPECT_EQ(pub.curdatainfo().i_jgcl_qs, 12);
    EXPECT_EQ(jgcl.sg_bhdb->table().rows, 3 + 2) << "draws 12, 25 and 38 of 50";
}

} // namespace

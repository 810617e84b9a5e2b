// The fix/kill page's statistics dialogs and 方案综合, opened from their buttons and menu.
#include "f_fazh.h"
#include "f_fazh_set.h"
#include "f_sh_pltj.h"
#include "f_tdsh_dctj.h"
#include "f_tdsh_tj.h"
#include "f_zbpxz.h"
#include "u_indicatorforms.h"
#include "tdshpage_testing.h"
#include "u_xlsx.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <filesystem>

namespace {

using tlines = std::vector<std::string>;

class tdshstats : public tdshpagetest {
protected:
    std::function<bool(const std::string&)> opener = openworkbook;
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;

    void TearDown() override
    {
        openworkbook = opener;
        page.reset();
        owner.reset();
    }
    // Kind 1 (lotto 1..10, three numbers), issues 2024001..2024008; the page open.
    Tf_tdsh& issuepage()
    {
        setkind(1, true, 3, 0);
        const std::vector<std::vector<int32_t>> draws = {{1, 2, 3},  {4, 5, 9}, {2, 7, 10}, {1, 3, 5},
                                                         {6, 8, 10}, {2, 3, 9}, {1, 5, 7},  {4, 6, 8}};
        setdraws(draws, 2024001);
        // What a rebuilt working set comes from: the raw draws and where the kind's numbers are.
        filldraws(pub.basedm, draws, 2024001);
        pub.cp_zcount = 3;
        pub.curdatainfo().str_playway_site = "123";
        return open();
    }
    // The issue page whose custom kill follows z_num1 over 1..10.
    Tf_tdsh& selfshpage()
    {
        Tf_tdsh& p = issuepage();
        p.tdsh().selfsh_zbcode = "z_num1";
        p.tdsh().selfsh_qzfrom = 1;
        p.tdsh().selfsh_qzto = 10;
        return p;
    }
    // Scheme fa of the tab holds formulas; the tab back-tests it from the period item.
    void scheme(ttdshtab t, int32_t fa, const tlines& formulas, int period)
    {
        for (std::size_t i = 0; i < formulas.size(); ++i)
            page->tdsh().fa(t).line(fa, static_cast<int32_t>(i + 1)) = formulas[i];
        showtab(t);
        choose(page->tab(t).cb_qsq, period);
        choose(page->tab(t).cb_gsgs, static_cast<int>(formulas.size()) - 1);
        QApplication::processEvents();
    }
    static tlines memo(const QPlainTextEdit* m)
    {
        tlines out;
        for (const QString& l : m->toPlainText().split('\n'))
            out.push_back(l.toStdString());
        return out;
    }
    static std::string cell(const QTableView* g, int row, int col)
    {
        return g->model()->index(row, col).data().toString().toStdString();
    }
};

TEST_F(tdshstats, MultiIssueCountFillsItsMemoOnShowing)
{
    Tf_tdsh& p = issuepage();
    scheme(ttdshtab::hmsh, 1, {"3", "z_num1", "7"}, 4);
    Tf_tdsh_tj* d = p.f_tdsh_tj;
    d->e_tjqs->setText("2");
    d->e_tjcs_from->setText("1");
    tlines shown;
    whenshown<Tf_tdsh_tj>(d, [&](Tf_tdsh_tj& dlg) {
        shown = memo(dlg.m_tj);
        dlg.e_tjqs->setText("6");
        click(dlg.b_starttj);
        EXPECT_TRUE(savescreenshot(dlg, "f_tdsh_tj"));
    });
    click(p.b_hmsh_tj);
    EXPECT_EQ(shown, (tlines{"03 04 07 ", "03 07 ", "针对以上结果的二次统计", "====总共5次，平均1次====",
                             "共0次：01,02,05,06,08,09,10,", "共1次：04,", "共2次：03,07,"}));
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), "统计期数不能大于定胆杀号中的显示期数!");
    EXPECT_EQ(memo(d->m_tj), shown) << "the refusal keeps the memo";

    // The spin buttons step within their range; typing is not limited by it.
    auto* up = d->findChild<QAbstractButton*>("e_tjcs_to_up");
    auto* down = d->findChild<QAbstractButton*>("e_tjqs_down");
    ASSERT_TRUE(up && down);
    d->e_tjcs_to->setText("100");
    click(up);
    EXPECT_EQ(d->e_tjcs_to->text(), "100");
    d->e_tjqs->setText("2");
    click(down);
    click(down);
    EXPECT_EQ(d->e_tjqs->text(), "1");
    // A text that is no number stays for 开始统计 to refuse.
    for (const char* typed : {"abc", ""}) {
        d->e_tjqs->setText(typed);
        click(down);
        EXPECT_EQ(d->e_tjqs->text(), typed);
    }
}

// 开始统计 clears its memo before it reads the tab's formula count as the box holds it; a
// count that is no whole number then ends it with the conversion error.
TEST_F(tdshstats, MultiIssueCountReadsTheTabsCountAsTyped)
{
    Tf_tdsh& p = issuepage();
    scheme(ttdshtab::hmsh, 1, {"3", "z_num1", "7"}, 4);
    Tf_tdsh_tj* d = p.f_tdsh_tj;
    d->e_tjqs->setText("2");
    d->e_tjcs_from->setText("1");
    QComboBox* count = p.tab(ttdshtab::hmsh).cb_gsgs;
    const struct {
        const char* typed;
        tlines memo, messages;
    } cases[] = {
        {"abc", {""}, {"'abc' 不是有效的整数值"}},
        {"1", {"03 ", "03 ", "针对以上结果的二次统计"}, {}},
    };
    for (const auto& c : cases) {
        d->m_tj->setPlainText("旧的结果");
        count->lineEdit()->selectAll();
        QTest::keyClicks(count->lineEdit(), c.typed);
        notes.messages.clear();
        tlines shown;
        whenshown<Tf_tdsh_tj>(d, [&](Tf_tdsh_tj& dlg) {
            shown = memo(dlg.m_tj);
            EXPECT_TRUE(savescreenshot(dlg, QString("f_tdsh_tj_typed_") + (c.messages.empty() ? "count" : "notint")));
        });
        click(p.b_hmsh_tj);
        shown.resize(std::min(shown.size(), c.memo.size()));
        EXPECT_EQ(shown, c.memo) << c.typed;
        EXPECT_EQ(notes.messages, c.messages) << c.typed;
    }
}

TEST_F(tdshstats, RandomStatisticsRandomiseSaveAndStoreOnClosing)
{
    Tf_tdsh& p = issuepage();
    scheme(ttdshtab::hmsh, 1, {"3", "5", "7"}, 4);
    const std::string file = p.tdsh().filename(ttdshtab::hmsh);
    std::filesystem::remove(file);
    Tf_tdsh_dctj* d = p.f_tdsh_dctj;
    notes.files = {folder.file("save/dctj")};
    whenshown<Tf_tdsh_dctj>(d, [&](Tf_tdsh_dctj& dlg) {
        dlg.combo_fa_to->setCurrentIndex(0);
        dlg.e_cs->setText("2");
        dlg.cb_gsgs->setCurrentIndex(2);
        dlg.e_1_csfrom->setText("1");
        click(dlg.b_starttj);
        EXPECT_TRUE(dlg.b_starttj->isEnabled());
        EXPECT_TRUE(dlg.b_stop->isEnabled());
        click(dlg.b_save);
        EXPECT_TRUE(savescreenshot(dlg, "f_tdsh_dctj"));
    });
    click(p.b_hmsh_dctj);
    const tlines report = lines("save/dctj.txt");
    ASSERT_GT(report.size(), 10u);
    EXPECT_EQ(report[3], "方案1");
    EXPECT_TRUE(report.back().starts_with("共")) << report.back();

    // 停止统计 pressed while the run lets events through ends it at that check point.
    tlines stopped;
    bool startable = true, savable = false;
    whenshown<Tf_tdsh_dctj>(d, [&](Tf_tdsh_dctj& dlg) {
        QTimer::singleShot(0, &dlg, [&] {
            // Only 开始统计 is held while the run goes on.
            startable = dlg.b_starttj->isEnabled();
            savable = dlg.b_save->isEnabled() && dlg.e_cs->isEnabled();
            click(dlg.b_stop);
        });
        click(dlg.b_starttj);
        stopped = memo(dlg.m_tj);
        EXPECT_TRUE(dlg.b_starttj->isEnabled());
    });
    click(p.b_hmsh_dctj);
    EXPECT_EQ(stopped.size(), 3u) << "only the parameter lines: stopped before scheme 1";
    EXPECT_FALSE(startable);
    EXPECT_TRUE(savable);
    for (int32_t j = 1; j <= 60; ++j)
        EXPECT_TRUE(p.tdsh().fa_hmsh.line(1, j).starts_with("[q]"));
    EXPECT_EQ(p.tab(ttdshtab::hmsh).cb_gsgs->currentText(), "3");
    EXPECT_TRUE(std::filesystem::exists(file)) << "closing writes the schemes";
}

TEST_F(tdshstats, MultiSchemeCountAndItsHistoryRestoreTheTab)
{
    Tf_tdsh& p = selfshpage();
    scheme(ttdshtab::selfsh, 2, {"3", "4"}, 3);
    scheme(ttdshtab::selfsh, 1, {"3", "6"}, 3);
    QComboBox* qsq = p.tab(ttdshtab::selfsh).cb_qsq;
    const int startindex = qsq->currentIndex();
    owner = std::make_unique<QWidget>();
    forms.create(pub, owner.get());
    p.forms = &forms;
    tlines report;
    std::string caption;
    std::vector<int32_t> window; // its range, then the series' issue and point

    whenshown<Tf_sh_pltj>(p.f_sh_pltj, [&](Tf_sh_pltj& dlg) {
        dlg.combo_fa_to->setCurrentIndex(1);
        dlg.cb_gsgs->setCurrentIndex(1);
        dlg.e_tjq->setText("2");
        dlg.e_tjcs_from->setText("1");
        click(dlg.b_starttj);
        report = memo(dlg.m_tj);
        whenshown<Tf_zbpxz>(forms.f_zbpxz, [&](Tf_zbpxz& z) {
            caption = z.windowTitle().toStdString();
            window = {z.minvalue, z.maxvalue, pub.workdm.recordcount(), pub.workdm.record(1).fields[0],
                      pub.workdm.record(1).fields[23]};
            EXPECT_TRUE(savescreenshot(z, "f_sh_pltj_history"));
        });
        click(dlg.b_hitory);
        EXPECT_EQ(pub.workdm.recordcount(), 8) << "the working set is rebuilt";
        EXPECT_EQ(qsq->currentIndex(), 6);
        EXPECT_TRUE(savescreenshot(dlg, "f_sh_pltj"));
    });
    click(p.b_selfsh_tj);
    ASSERT_GE(report.size(), 6u);
    EXPECT_EQ(tlines(report.begin(), report.begin() + 5),
              (tlines{"期号：2024008", "====总共4次，平均0次====", "   共0次：1,2,5,7,8,9,10,", " X 共1次：4,6,",
                      "   共2次：3,"}));
    EXPECT_EQ(caption, "多方案频率统计杀错所在次数");
    EXPECT_EQ(window, (std::vector<int32_t>{0, 2, 1, 2024008, 1}));
    EXPECT_EQ(qsq->currentIndex(), startindex);
    EXPECT_EQ(p.tab(ttdshtab::selfsh).cb_fa->currentIndex(), 0);
    EXPECT_EQ(p.tab(ttdshtab::selfsh).cb_gsgs->currentText(), "2");
}

// 开始统计 reads 统计最后 and the two band boxes before it empties the memo: a text that is no
// whole number ends it with the conversion error, and the earlier result stays.
TEST_F(tdshstats, MultiSchemeCountKeepsItsResultWhenABoxIsNoWholeNumber)
{
    Tf_tdsh& p = selfshpage();
    scheme(ttdshtab::selfsh, 1, {"3", "6"}, 3);
    bool shown = false;
    whenshown<Tf_sh_pltj>(p.f_sh_pltj, [&](Tf_sh_pltj& dlg) {
        shown = true;
        dlg.combo_fa_to->setCurrentIndex(0);
        dlg.cb_gsgs->setCurrentIndex(1);
        dlg.e_tjq->setText("2");
        dlg.e_tjcs_from->setText("1");
        click(dlg.b_starttj);
        const tlines earlier = memo(dlg.m_tj);
        ASSERT_GE(earlier.size(), 3u) << (notes.messages.empty() ? "" : notes.messages.front());
        EXPECT_EQ(earlier.front(), "期号：2024008");
        const struct {
            QLineEdit* box;
            const char* typed;
        } cases[] = {{dlg.e_tjq, "abc"}, {dlg.e_tjq, ""}, {dlg.e_tjcs_from, "x"}, {dlg.e_tjcs_to, ""}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
            const QString kept = c.box->text();
            c.box->selectAll();
            if (*c.typed)
                QTest::keyClicks(c.box, c.typed);
            else
                QTest::keyClick(c.box, Qt::Key_Backspace);
            notes.messages.clear();
            click(dlg.b_starttj);
            EXPECT_EQ(notes.messages, tlines{"'" + std::string(c.typed) + "' 不是有效的整数值"});
            EXPECT_EQ(memo(dlg.m_tj), earlier);
            c.box->setText(kept);
        }
        EXPECT_TRUE(savescreenshot(dlg, "f_sh_pltj_refused"));
    });
    click(p.b_selfsh_tj);
    EXPECT_TRUE(shown);
}

// The tab's 使用公式个数 is converted before the dialog shows: a text that is no whole number
// gives the conversion error, no dialog, and the tab as it was.
TEST_F(tdshstats, MultiSchemeCountRefusesATabCountThatIsNoWholeNumber)
{
    Tf_tdsh& p = selfshpage();
    scheme(ttdshtab::selfsh, 1, {"3", "6"}, 3);
    ttdshtabui& u = p.tab(ttdshtab::selfsh);
    const int fa = u.cb_fa->currentIndex(), qsq = u.cb_qsq->currentIndex();
    for (const char* typed : {"abc", ""}) {
        SCOPED_TRACE(typed);
        u.cb_gsgs->lineEdit()->selectAll();
        if (*typed)
            QTest::keyClicks(u.cb_gsgs->lineEdit(), typed);
        else
            QTest::keyClick(u.cb_gsgs->lineEdit(), Qt::Key_Backspace);
        notes.messages.clear();
        bool shown = false;
        whenshown<Tf_sh_pltj>(p.f_sh_pltj, [&](Tf_sh_pltj&) { shown = true; });
        click(p.b_selfsh_tj);
        EXPECT_FALSE(shown);
        EXPECT_FALSE(p.f_sh_pltj->isVisible());
        EXPECT_EQ(notes.messages, tlines{"'" + std::string(typed) + "' 不是有效的整数值"});
        EXPECT_EQ(u.cb_gsgs->currentText(), typed);
        EXPECT_EQ(u.cb_fa->currentIndex(), fa);
        EXPECT_EQ(u.cb_qsq->currentIndex(), qsq);
    }
}

TEST_F(tdshstats, SchemeComparisonFromTheMenuTakesTheTabsChoices)
{
    Tf_tdsh& p = issuepage();
    scheme(ttdshtab::hmsh, 2, {"5", "7"}, 6);
    scheme(ttdshtab::hmsh, 1, {"3", "5"}, 6);
    Tf_fazh* f = p.f_fazh;
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    notes.answers = {tanswer::no};
    std::vector<std::vector<std::string>> combination;
    whenshown<Tf_fazh>(f, [&](Tf_fazh& dlg) {
        Tf_fazh::tpage& bj = dlg.pages[0];
        EXPECT_EQ(bj.gsgs->currentText(), "2");
        EXPECT_EQ(dlg.cb_fazh_qsq->currentText(), "2024007");
        EXPECT_EQ(dlg.cb_fabj_ycq->currentText(), "预测期");
        // Every scheme, then 方案组合.
        const int last = bj.sg->model()->rowCount() - 1;
        EXPECT_EQ(cell(bj.sg, last, 0), "方案组合");
        EXPECT_EQ(cell(bj.sg, 1, 1), "03 05 ");
        EXPECT_EQ(cell(bj.sg, last, 3), "未知");

        // Only schemes 1 and 2, then the analysis issue 2024006.
        whenshown<Tf_fazh_set>(dlg.f_fazh_set, [](Tf_fazh_set& set) {
            for (int i = 0; i < 8; ++i) {
                set.lb_using->setCurrentRow(2);
                click(set.b_right);
            }
            set.lb_using->setCurrentRow(0);
            click(set.b_right);
            click(set.b_right);
            EXPECT_EQ(set.lb_using->count(), 1) << "the only entry left stays";
            set.lb_usable->setCurrentRow(set.lb_usable->count() - 1);
            click(set.b_left);
            EXPECT_TRUE(savescreenshot(set, "f_fazh_set"));
            click(set.b_close);
        });
        click(bj.fazhset);
        EXPECT_EQ(dlg.fazh_selected, (std::vector<int32_t>{2, 1}));
        choose(dlg.cb_fabj_ycq, dlg.cb_fabj_ycq->findText("2024006"));
        EXPECT_EQ(dlg.e_fabj_ycq->text().toStdString(), "02 03 09 ");
        EXPECT_EQ(cell(bj.sg, 1, 0), "方案2");
        EXPECT_EQ(cell(bj.sg, 3, 1), "03 05 07 ");
        EXPECT_EQ(cell(bj.sg, 3, 3), "1");
        EXPECT_TRUE(savescreenshot(dlg, "f_fazh_fabj"));

        choose(bj.style, 1);
        EXPECT_EQ(cell(bj.sg, 0, 1), "推荐列表");
        notes.messages.clear();
        choose(bj.style, 2);
        QTest::keyClick(bj.style, Qt::Key_Down); // 自定义杀, without an indicator
        ASSERT_FALSE(notes.messages.empty());
        EXPECT_EQ(notes.messages.back(), "请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。");
        EXPECT_EQ(bj.style->currentIndex(), 0);

        dlg.PageControl1->setCurrentIndex(1);
        Tf_fazh::tpage& zh = dlg.pages[1];
        EXPECT_EQ(cell(zh.sg, 0, 3), "方案2");
        EXPECT_EQ(cell(zh.sg, 1, 2), "01 05 07 ");
        EXPECT_EQ(cell(zh.sg, 3, 1), "预测期");
        EXPECT_TRUE(savescreenshot(dlg, "f_fazh_fazh"));
        // 否: the grid's first three columns and the union.
        const tfxgrid& g = zh.result.g;
        for (int32_t r = 0; r < g.rowcount; ++r)
            combination.push_back({g.cell(0, r), g.cell(1, r), g.cell(2, r), g.cell(g.colcount - 1, r)});
        click(zh.excel);
    });
    showtab(ttdshtab::hmsh);
    choose(p.tab(ttdshtab::hmsh).cb_qsq, 6);
    p.n_fazh->trigger();
    ASSERT_FALSE(opened.empty());
    ASSERT_GT(combination.size(), 1u);
    EXPECT_EQ(sheetcells(opened), asread(combination)) << "the workbook holds the combination's cells";
    std::filesystem::remove_all(std::filesystem::path(opened).parent_path());

    notes.messages.clear();
    showtab(ttdshtab::ddtj);
    p.n_fazh->trigger();
    EXPECT_EQ(notes.messages, (tlines{"大底推荐尚不支持方案综合。"}));
}

// 方案比较 and 方案组合 read their formula count when they evaluate: a count that is no whole
// number is the conversion error, and nothing is evaluated: the grid keeps what it showed.
TEST_F(tdshstats, SchemeComparisonRefusesACountThatIsNoWholeNumber)
{
    Tf_tdsh& p = issuepage();
    scheme(ttdshtab::hmsh, 1, {"3", "5"}, 6);
    Tf_fazh* f = p.f_fazh;
    whenshown<Tf_fazh>(f, [&](Tf_fazh& dlg) {
        for (int page : {0, 1}) {
            dlg.PageControl1->setCurrentIndex(page);
            Tf_fazh::tpage& t = dlg.pages[static_cast<std::size_t>(page)];
            const tfxgrid before = t.result.g;
            ASSERT_GT(before.rowcount, 1) << page;
            t.gsgs->lineEdit()->selectAll();
            QTest::keyClicks(t.gsgs->lineEdit(), "abc");
            notes.messages.clear();
            click(t.refresh);
            EXPECT_EQ(notes.messages, tlines{"'abc' 不是有效的整数值"}) << page;
            EXPECT_EQ(t.result.g.cells(), before.cells()) << page;
            EXPECT_EQ(cell(t.sg, 1, page == 0 ? 1 : 3), before.cell(page == 0 ? 1 : 3, 1)) << page;
            if (page == 1)
                EXPECT_TRUE(savescreenshot(dlg, "f_fazh_notint"));
        }
    });
    showtab(ttdshtab::hmsh);
    p.n_fazh->trigger();
}

TEST_F(tdshstats, TheCombinationGridIsAViewOfItsResultWithNoItemPerCell)
{
    Tf_tdsh& p = issuepage();
    scheme(ttdshtab::hmsh, 1, {"3", "5"}, 2);
    whenshown<Tf_fazh>(p.f_fazh, [](Tf_fazh& dlg) {
        dlg.PageControl1->setCurrentIndex(1);
        Tf_fazh::tpage& zh = dlg.pages[1];
        EXPECT_EQ(qobject_cast<QTableWidget*>(static_cast<QWidget*>(zh.sg)), nullptr) << "a model view";
        QAbstractItemModel& m = *zh.sg->model();
        const tfxgrid& g = zh.result.g;
        ASSERT_EQ(m.rowCount(), g.rowcount);
        ASSERT_EQ(m.rowCount(), 8) << "the header, six draws from 2024003 and the forecast row";
        ASSERT_EQ(m.columnCount(), g.colcount);
        EXPECT_EQ(cell(zh.sg, 0, 1), "期号");
        EXPECT_EQ(cell(zh.sg, 7, 1), "预测期");
        EXPECT_EQ(zh.sg->frozenrows(), 1);
        EXPECT_EQ(zh.sg->frozencolumns(), 1);
        EXPECT_EQ(zh.sg->currentIndex(), m.index(7, 1)) << "the last row's issue";
        // A list can be edited to select and copy it, as in a string grid; the fixed cells cannot.
        EXPECT_FALSE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m.flags(m.index(3, 0)) & Qt::ItemIsEditable);
        ASSERT_TRUE(m.flags(m.index(3, 3)) & Qt::ItemIsEditable);
        EXPECT_TRUE(m.setData(m.index(3, 3), "03 "));
        EXPECT_EQ(g.cell(3, 3), "03 ");
    });
    p.n_fazh->trigger();
}

} // namespace

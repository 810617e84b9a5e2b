// The more-charts page as a user drives it: the association tab with its indicators,
// export, statistics and detailed analysis; the pair table; the feature chart with its picks,
// wheel and popup menu; the field trend chart with its matrix commands.
#include "f_gltj.h"
#include "f_jzset.h"
#include "chartlinks_testing.h"
#include "f_moredb.h"

#include "moredb_testing.h"
#include "u_codec.h"
#include "u_files.h"
#include "ziz_gridshown.h"
#include "ziz_qtapp.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

using strings = std::vector<std::string>;

// The dialogs above the charts, scripted: their windows are built in folders above this
// one. The hand-overs themselves are tested through the main window (tests/app).
class tfakelinks final : public tnullchartlinks {
public:
    std::string code;            // what the chooser returns; empty: cancelled
    std::vector<int32_t> values; // what the picker returns
    std::vector<std::pair<int32_t, int32_t>> ranges;
    std::vector<std::string> analysed;
    std::vector<int32_t> analysedcounts; // working draws the window saw
    std::vector<int32_t> analysedfield;  // their field 23
    int32_t selfconds = 0;

    void showhint(const std::string&) override {}
    bool askforecast(const std::string&, std::string&) override { return false; }
    void notifyviews(int32_t) override {}
    bool chooseindicator(std::string& c) override
    {
        c = code;
        return !code.empty();
    }
    bool choosevalues(const std::string&, int32_t min, int32_t max, std::vector<int32_t>& v) override
    {
        ranges.emplace_back(min, max);
        v = values;
        return true;
    }
    void analyseseries(const std::string& caption) override;
    bool canaddselfcond() const override { return true; }
    void addselfcond() override { ++selfconds; }

    tpublic* pub = nullptr;
};

void tfakelinks::analyseseries(const std::string& caption)
{
    analysed.push_back(caption);
    analysedcounts.push_back(pub->workdm.recordcount());
    for (int32_t r = 1; r <= pub->workdm.recordcount(); ++r)
        analysedfield.push_back(pub->workdm.record(r).fields[23]);
}

class moredbformtest : public moredbtest {
protected:
    tfakelinks links;
    std::unique_ptr<Tf_gltj> gltj;
    std::unique_ptr<Tf_jzset> jzset;
    std::unique_ptr<Tf_moredb> page;

    void SetUp() override
    {
        moredbtest::SetUp();
        ensureqtapp();
        links.pub = &pub;
        gltj = std::make_unique<Tf_gltj>(pub);
        jzset = std::make_unique<Tf_jzset>();
        page = std::make_unique<Tf_moredb>(pub, links, *gltj, *jzset);
        page->resize(1100, 720);
    }
    void show()
    {
        page->show();
        QApplication::processEvents();
    }
    // Near the left edge, where a check box or radio button has its box.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2)); }
    void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Runs f once the next modal dialog's loop has started.
    void whenshown(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }
    QString header(int col) const
    {
        return page->sg_glfx->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // The pair table's tab shown on 130 draws of three numbers 1..10.
    void showpairtable()
    {
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 130; ++i)
            draws.push_back({i % 10 + 1, (i * 3 + 1) % 10 + 1, (i * 7 + 2) % 10 + 1});
        filldraws(pub.workdm, draws, 2024001);
        show();
        page->onmessage(1034);
        page->pc_moredb->setCurrentWidget(page->ts_xsxk);
    }
    // What the pair table shows: the list captions, the counts of the matrix, the list lines.
    std::vector<QString> pairtable() const
    {
        std::vector<QString> shown{page->l_xsxk_xs->text(), page->l_xsxk_xk->text()};
        const QAbstractItemModel* m = page->sg_xsxk->model();
        for (int r = 1; r < m->rowCount(); ++r)
            for (int c = 1; c < m->columnCount(); ++c)
                shown.push_back(m->index(r, c).data().toString());
        for (const QListWidget* l : {page->lb_xsxk_xs, page->lb_xsxk_xk})
            for (int i = 0; i < l->count(); ++i)
                shown.push_back(l->item(i)->text());
        return shown;
    }
    QString cell(QTableView* view, int row, int col) const
    {
        return view->model()->index(row, col).data().toString();
    }
    // A point of a chart image inside screen cell (col, row).
    static QPoint cellpoint(const t_s_grid& g, int32_t col, int32_t row)
    {
        const trect e = g.extent(col, row);
        return {g.rect.left + e.left + 3, g.rect.top + e.top + 3};
    }
    void wheel(QWidget* target, int delta)
    {
        const QPointF at(5, 5);
        QWheelEvent e(at, target->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(target, &e);
    }
};

TEST_F(moredbformtest, OpensOnTheAssociationTabAndFollowsItsConditions)
{
    show();
    EXPECT_EQ(page->pc_moredb->currentWidget(), page->ts_glfx);
    EXPECT_EQ(page->l_glfx->text(), "本期系列共有7条;下期系列共有6条");
    EXPECT_EQ(page->cb_glfx[0]->count(), 51);
    EXPECT_EQ(page->cb_tyzsd_style->count(), 10);
    EXPECT_EQ(page->cb_tyzsd_style->itemText(0), "田野走势图1");

    choose(page->cb_glfx[0], "01");
    EXPECT_EQ(page->l_glfx->text(), "本期系列共有4条;下期系列共有3条");
    EXPECT_EQ(cell(page->sg_glfx, 3, 0), "2024007");
    EXPECT_EQ(cell(page->sg_glfx, 3, 4), "");
    EXPECT_EQ(page->sg_glfx->currentIndex().row(), 3);
    EXPECT_EQ(page->sg_glfx->currentIndex().column(), 1);
    EXPECT_EQ(page->sg_glfx->model()->index(0, 4).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(210, 250, 186));

    choose(page->cb_glfx[0], "05");
    click(page->cb_glfx_bdw);
    EXPECT_EQ(page->l_glfx->text(), "本期系列共有3条;下期系列共有3条");
    click(page->cb_glfx_bdw);
    choose(page->cb_glfx[0], "all");
    choose(page->cb_glfx_qhw, "3");
    EXPECT_EQ(page->l_glfx->text(), "本期系列共有1条;下期系列共有1条");
    EXPECT_TRUE(savescreenshot(*page, "moredb_glfx"));
}

TEST_F(moredbformtest, IndicatorRowsChooseValuesAndTakeEffectAtOK)
{
    show();
    EXPECT_FALSE(page->b_glfx_zb_choice[1]->isEnabled());
    click(page->cb_glfx_zb[1]);
    EXPECT_TRUE(page->b_glfx_zb_choice[1]->isEnabled());
    EXPECT_FALSE(page->e_glfx_zb_qz[1]->isEnabled());
    links.code = "z_hz";
    click(page->b_glfx_zb_choice[1]);
    EXPECT_EQ(page->e_glfx_zb_choice[1]->text(), "z_hz");
    EXPECT_EQ(page->l_glfx->text(), "本期系列共有7条;下期系列共有6条") << "nothing in force before 确定";
    links.values = {15};
    click(page->b_glfx_zb_qz[1]);
    EXPECT_EQ(links.ranges, (std::vector<std::pair<int32_t, int32_t>>{{6, 18}}));
    EXPECT_EQ(page->e_glfx_zb_qz[1]->text(), "15  ");
    click(page->b_glfx_ok);
    EXPECT_EQ(page->l_glfx->text(), "本期系列共有3条;下期系列共有3条");
    EXPECT_EQ(page->sg_glfx->model()->columnCount(), 10);
    EXPECT_EQ(header(4), "指标1");
    EXPECT_EQ(header(9), "指标1");
    EXPECT_EQ(cell(page->sg_glfx, 2, 9), "18");

    click(page->cb_glfx_zb[0]);
    click(page->b_glfx_zb_qz[0]);
    click(page->b_glfx_ok);
    EXPECT_EQ(notes.messages, (strings{"请先选择指标", "指标一输入有误或为空"}));
    EXPECT_EQ(page->sg_glfx->model()->rowCount(), 3) << "the grid stays as it was";

    // Export with No: the issue and the six cells after it, the grid's as shown.
    click(page->cb_glfx_zb[0]);
    click(page->b_glfx_ok);
    notes.files.push_back(folder.file("next"));
    notes.answers.push_back(tanswer::no);
    click(page->b_glfx_next_dc);
    EXPECT_EQ(folder.read("next.txt"), "2024003 01 05 09 15   \r\n2024004 03 06 09 18   \r\n2024007 01 08 09 18   \r\n");
    const std::size_t asked = notes.questions.size();
    notes.files.push_back(folder.file("nofolder/next"));
    click(page->b_glfx_next_dc);
    EXPECT_EQ(notes.questions.size(), asked) << "the file is made before the question";
    EXPECT_EQ(notes.messages.back().rfind("无法写入文件：", 0), 0u);
}

TEST_F(moredbformtest, StatisticsDialogAndDetailedAnalysis)
{
    show();
    choose(page->cb_glfx[0], "01");
    std::string memo;
    whenshown([&] {
        memo = gltj->Memo1->toPlainText().toStdString();
        gltj->cb_sort->click();
        memo += "\n" + gltj->Memo1->toPlainText().toStdString();
        EXPECT_TRUE(savescreenshot(*gltj, "moredb_gltj"));
        gltj->Button1->click();
    });
    click(page->b_glfx_tj);
    EXPECT_NE(memo.find("01（0），02（1），03（1），04（1），05（2），06（2），07（0），08（1），09（1），10（0），"), std::string::npos)
        << memo;
    EXPECT_NE(memo.find("\n05（2），06（2），02（1），03（1），"), std::string::npos) << memo;

    page->sg_glfx->setCurrentIndex(page->sg_glfx->model()->index(0, 0));
    page->sg_glfxDblClick();
    EXPECT_TRUE(links.analysed.empty()) << "the issue column has no series";
    page->sg_glfx->setCurrentIndex(page->sg_glfx->model()->index(0, 6));
    page->sg_glfxDblClick();
    EXPECT_EQ(links.analysed, (strings{"2"})) << "the column's header";
    EXPECT_EQ(links.analysedcounts, (std::vector<int32_t>{3}));
    EXPECT_EQ(links.analysedfield, (std::vector<int32_t>{5, 6, 5}));
}

// The window box completes a typed first digit from its items; the pair table counts the
// window the box then shows, the bar writes it back as written, and Enter keeps it. A typed
// threshold that is no number gives the conversion message at once.
TEST_F(moredbformtest, ThePairTableCountsTheWindowTheBoxShows)
{
    showpairtable();
    QComboBox* box = page->combo_xsxk_nearqs;
    const struct {
        char digit;
        const char* shown; // the item the digit completes to, as far as the bar goes
    } cases[] = {{'7', "70"}, {'2', "20"}, {'1', "10"}, {'3', "30"}};
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box, c.digit);
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_EQ(page->sb_xsxk->value(), QString(c.shown).toInt());
        const auto typed = pairtable();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_EQ(pairtable(), typed);
        choose(box, c.shown); // the window picked from the list
        EXPECT_EQ(pairtable(), typed) << "counted with the window shown";
    }
    page->sb_xsxk->setValue(8);
    EXPECT_EQ(box->currentText(), "8") << "written, not completed";
    const auto eight = pairtable();
    page->sb_xsxk->setValue(7);
    EXPECT_NE(pairtable(), eight) << "the windows differ";

    notes.messages.clear();
    page->cb_xsxk_xs->setFocus();
    page->cb_xsxk_xs->lineEdit()->selectAll();
    QTest::keyClick(page->cb_xsxk_xs, 'x');
    EXPECT_EQ(notes.messages, (strings{"'x' 不是有效的整数值"}));
    EXPECT_TRUE(savescreenshot(*page, "moredb_xsxk_typed"));
}

// A count or threshold that is no number is said once and changes nothing: not again at
// Enter or when the box loses the focus to the message itself, not twice when the window
// box moves the bar, and not by a showing of the tab, which keeps the bar and the text.
TEST_F(moredbformtest, ThePairTableSaysARefusedTextOnceAndKeepsItsTables)
{
    showpairtable();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    const auto type = [](QComboBox* box, const char* text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text); // over the whole text
    };
    const auto before = pairtable();
    const strings x{"'x' 不是有效的整数值"};
    for (QComboBox* box : {page->combo_xsxk_nearqs, page->cb_xsxk_xs, page->cb_xsxk_xk}) {
        SCOPED_TRACE(box->objectName().toStdString());
        notes.messages.clear();
        const QString kept = box->currentText();
        type(box, "x");
        // A message box takes the activation from the window, and with it the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box->lineEdit(), &out);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(notes.messages, x);
        EXPECT_EQ(pairtable(), before);
        EXPECT_EQ(page->sb_xsxk->value(), 100);
        box->setCurrentText(kept);
    }

    // A refused threshold: the window typed moves the bar, which computes once.
    type(page->cb_xsxk_xs, "x");
    notes.messages.clear();
    type(page->combo_xsxk_nearqs, "5");
    EXPECT_EQ(notes.messages, x);
    EXPECT_EQ(page->sb_xsxk->value(), 5);
    EXPECT_EQ(pairtable(), before);
    page->cb_xsxk_xs->setCurrentText("22");

    // Shown again with a window text that is no number: said, the bar and the text kept.
    type(page->combo_xsxk_nearqs, "x");
    page->pc_moredb->setCurrentWidget(page->ts_glfx);
    notes.messages.clear();
    page->pc_moredb->setCurrentWidget(page->ts_xsxk);
    EXPECT_EQ(notes.messages, x);
    EXPECT_EQ(page->combo_xsxk_nearqs->currentText(), "x");
    EXPECT_EQ(page->sb_xsxk->value(), 5);
    EXPECT_EQ(pairtable(), before);
    EXPECT_TRUE(savescreenshot(*page, "moredb_xsxk_refused"));
}

// Without working draws the custom window's issues are empty texts: 自定义 says so once and
// leaves the window label.
TEST_F(moredbformtest, ThePairTablesCustomWindowWithoutDrawsIsSaidOnce)
{
    pub.workdm.clear();
    show();
    page->onmessage(1034);
    page->pc_moredb->setCurrentWidget(page->ts_xsxk);
    notes.messages.clear();
    click(page->rb_xsxk_self);
    EXPECT_EQ(notes.messages, strings{"'' 不是有效的整数值"});
    EXPECT_EQ(page->l_xsxk->text(), "");
    EXPECT_TRUE(savescreenshot(*page, "moredb_xsxk_nodraws"));
}

TEST_F(moredbformtest, DataChangedWhileHiddenRefillsTheIssuePickersOnly)
{
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 130; ++i)
        draws.push_back({i % 10 + 1, (i + 3) % 10 + 1, (i + 6) % 10 + 1});
    filldraws(pub.workdm, draws, 2024001);
    page->onmessage(1034);
    EXPECT_EQ(page->cb_xsxk_from->count(), 130);
    EXPECT_EQ(page->cb_xsxk_from->currentIndex(), 30);
    EXPECT_EQ(page->cb_xsxk_to->currentIndex(), 129);
    EXPECT_TRUE(page->l_glfx->text().isEmpty());
    EXPECT_EQ(page->sg_glfx->model()->rowCount(), 0);
}

TEST_F(moredbformtest, PairTableTab)
{
    show();
    page->onmessage(1034);
    page->pc_moredb->setCurrentWidget(page->ts_xsxk);
    EXPECT_EQ(page->l_xsxk_xs->text(), "相生[0]");
    page->cb_xsxk_xs->setCurrentText("1");
    page->cb_xsxk_xk->setCurrentText("1");
    page->combo_xsxk_nearqs->setCurrentText("5");
    emit page->combo_xsxk_nearqs->activated(0);
    EXPECT_EQ(page->l_xsxk_xs->text(), "相生[1]");
    EXPECT_EQ(page->l_xsxk_xk->text(), "相克[31]");
    EXPECT_EQ(page->lb_xsxk_xs->item(0)->text(), "1:9==>2次");
    EXPECT_EQ(page->lb_xsxk_xk->item(0)->text(), "1:4==>0次");
    EXPECT_EQ(page->sg_xsxk->model()->rowCount(), 11);
    EXPECT_EQ(page->sg_xsxk->model()->columnCount(), 11);
    EXPECT_EQ(cell(page->sg_xsxk, 5, 5), "");
    EXPECT_EQ(page->sb_xsxk->value(), 5);

    click(page->rb_xsxk_self);
    EXPECT_TRUE(page->cb_xsxk_from->isEnabled());
    EXPECT_FALSE(page->combo_xsxk_nearqs->isEnabled());
    page->cb_xsxk_from->setCurrentText("2024006");
    page->cb_xsxk_to->setCurrentText("2024003");
    EXPECT_EQ(page->l_xsxk_xk->text(), "相克[45]");
    EXPECT_EQ(page->l_xsxk->text(), "共-2期");
    page->cb_xsxk_xs->setCurrentText("多");
    emit page->cb_xsxk_xs->activated(0);
    EXPECT_EQ(notes.messages, (strings{"'多' 不是有效的整数值"}));
    EXPECT_EQ(page->l_xsxk_xk->text(), "相克[45]");
    click(page->b_moredb_xsxk);
    EXPECT_EQ(links.selfconds, 1);
    EXPECT_TRUE(savescreenshot(*page, "moredb_xsxk"));
}

// The cell a computation selects, and any other the user selects, keeps the colours the tab
// paints its cells in, read from the painted grid: the association grid's number columns and
// issue column, the pair table's blank diagonal and its 相生 cell in red.
TEST_F(moredbformtest, SelectedCellsKeepTheTabsColours)
{
    show();
    QTableView* glfx = page->sg_glfx;
    ASSERT_EQ(glfx->currentIndex(), glfx->model()->index(6, 1));
    ASSERT_TRUE(glfx->selectionModel()->isSelected(glfx->currentIndex()));
    const QColor highlight = glfx->palette().color(QPalette::Highlight);
    const struct {
        int col;
        QColor back, pen;
    } glfxcells[] = {{1, QColor(138, 237, 156), Qt::black}, {2, QColor(162, 222, 223), Qt::black},
                     {0, QColor(210, 250, 186), Qt::red}};
    for (const auto& c : glfxcells) {
        SCOPED_TRACE(c.col);
        glfx->setCurrentIndex(glfx->model()->index(6, c.col));
        QApplication::processEvents();
        ASSERT_TRUE(glfx->selectionModel()->isSelected(glfx->model()->index(6, c.col)));
        EXPECT_EQ(paintedcell(*glfx, 6, c.col), c.back);
        EXPECT_TRUE(paintedwith(*glfx, 6, c.col, c.pen));
        EXPECT_FALSE(paintedwith(*glfx, 6, c.col, highlight));
    }
    EXPECT_TRUE(savescreenshot(*page, "moredb_glfx_selected"));

    page->onmessage(1034);
    page->pc_moredb->setCurrentWidget(page->ts_xsxk);
    page->cb_xsxk_xs->setCurrentText("1");
    page->cb_xsxk_xk->setCurrentText("1");
    page->combo_xsxk_nearqs->setCurrentText("5");
    emit page->combo_xsxk_nearqs->activated(0);
    QApplication::processEvents();
    QTableView* xsxk = page->sg_xsxk;
    ASSERT_EQ(xsxk->currentIndex(), xsxk->model()->index(1, 1));
    EXPECT_EQ(paintedcell(*xsxk, 1, 1), QColor(209, 254, 254)) << "the blank diagonal";
    xsxk->setCurrentIndex(xsxk->model()->index(1, 9)); // 1:9 drawn together twice, above 1
    QApplication::processEvents();
    ASSERT_TRUE(xsxk->selectionModel()->isSelected(xsxk->model()->index(1, 9)));
    EXPECT_EQ(paintedcell(*xsxk, 1, 9), QColor(Qt::red));
    EXPECT_TRUE(paintedwith(*xsxk, 1, 9, Qt::black));
    EXPECT_TRUE(savescreenshot(*page, "moredb_xsxk_selected"));
}

TEST_F(moredbformtest, FeatureChartPicksWheelAndMenu)
{
    show();
    page->pc_moredb->setCurrentWidget(page->ts_whfb);
    click(page->rb_txfb[txfb_jo]);
    const t_s_grid& g = page->page().whfb.grid;
    EXPECT_EQ(g.getcelltext(0, 9), "选号区");
    EXPECT_EQ(g.getcelltext(5, 5), "偶");
    QTest::mouseClick(page->i_whfb, Qt::LeftButton, {}, cellpoint(g, 5, 9));
    QTest::mouseClick(page->i_whfb, Qt::LeftButton, {}, cellpoint(g, 4, 9));
    EXPECT_EQ(g.getcelltext(4, 9), "奇");
    EXPECT_EQ(g.getcelltext(5, 9), "");
    QTest::mouseClick(page->i_whfb, Qt::LeftButton, {}, cellpoint(g, 1, 4));
    EXPECT_EQ(g.selrow, 3);
    EXPECT_FALSE(page->whfbimage().isNull());
    EXPECT_TRUE(savescreenshot(*page, "moredb_whfb"));
    click(page->rb_txfb[0]);
    EXPECT_EQ(g.getcelltext(4, 9), "") << "another mode drops the picks";

    // Every fifth wheel message scrolls one draw.
    const int before = page->sb_whfb_v->value();
    for (int i = 0; i < 4; ++i)
        wheel(page->i_whfb, -120);
    EXPECT_EQ(page->sb_whfb_v->value(), before);
    wheel(page->i_whfb, -120);
    EXPECT_EQ(page->sb_whfb_v->value(), before + 1);
    EXPECT_EQ(g.toprow, before + 1);

    // Speeds act on the tab's own timer; 清除选号区 empties the picks.
    page->mi_zsd_speed[2]->trigger();
    EXPECT_EQ(page->T_whfb->interval(), 500);
    EXPECT_EQ(page->t_tyzsd->interval(), 1000);
    page->sb_whfb_v->setValue(1);
    QApplication::processEvents();
    const int32_t pickrow = g.fixedrows + 7;
    QTest::mouseClick(page->i_whfb, Qt::LeftButton, {}, cellpoint(g, 2, pickrow));
    EXPECT_EQ(g.getcelltext(2, pickrow), "1");
    page->n_clear->trigger();
    EXPECT_EQ(g.getcelltext(2, pickrow), "");
    page->mi_zsd_start->trigger();
    EXPECT_TRUE(page->T_whfb->isActive());
    page->scrolltimer(true);
    EXPECT_EQ(page->sb_whfb_v->value(), 2);
    page->pc_moredb->setCurrentWidget(page->ts_glfx);
    page->scrolltimer(true);
    EXPECT_FALSE(page->T_whfb->isActive()) << "a timer finding its tab inactive stops";
    EXPECT_TRUE(page->mi_zsd_stop->isChecked());
}

TEST_F(moredbformtest, SpeedOnTheAssociationTabChangesNoTimer)
{
    show();
    page->mi_zsd_speed[2]->trigger();
    EXPECT_EQ(page->T_whfb->interval(), 1000);
    EXPECT_EQ(page->t_tyzsd->interval(), 1000);
    EXPECT_TRUE(page->mi_zsd_speed[2]->isChecked());
    EXPECT_FALSE(page->mi_zsd_speed[0]->isChecked());
}

TEST_F(moredbformtest, FieldTrendTabWithItsMatrixEditor)
{
    show();
    page->pc_moredb->setCurrentWidget(page->ts_tyzsd);
    EXPECT_TRUE(fileexists(folder.file("save/mb_tyd0.jz")));
    EXPECT_EQ(page->e_tyzsd_qm->text(), "田野走势图1");
    EXPECT_EQ(page->cb_tyzsd_jz_c->currentText(), "6");
    const t_s_grid& g = page->page().tyzsd.grid;
    EXPECT_EQ(g.fixedrows, 7);
    EXPECT_EQ(g.getcelltext(0, 7), "2024001");
    EXPECT_TRUE(savescreenshot(*page, "moredb_tyzsd"));

    whenshown([&] {
        EXPECT_EQ(jzset->jzboxes[0]->currentText(), "1");
        jzset->e_qm->setText("新图");
        jzset->cb_jz_c->setCurrentText("2");
        jzset->cb_jz_r->setCurrentText("1");
        jzset->jzboxes[0]->setCurrentText("7");
        jzset->jzboxes[10]->setCurrentText("空");
        EXPECT_TRUE(savescreenshot(*jzset, "moredb_jzset"));
        jzset->b_ok->click();
    });
    click(page->b_tyzsd_modify);
    EXPECT_EQ(folder.read("save/mb_tyd0.jz"), utf8togbk("新图\r\n2\r\n1\r\n07 99 \r\n"));
    EXPECT_EQ(page->cb_tyzsd_style->itemText(0), "新图");
    EXPECT_EQ(page->e_tyzsd_qm->text(), "新图");
    EXPECT_EQ(page->cb_tyzsd_jz_c->currentText(), "2");

    notes.files.push_back(folder.file("m"));
    click(page->b_tyzsd_save);
    EXPECT_EQ(folder.read("m.jz"), utf8togbk("新图\r\n2\r\n1\r\n7 99 \r\n"));

    folder.write("bad.jz", "x\r\n1\r\n1\r\nx \r\n");
    notes.files.push_back(folder.file("bad.jz"));
    click(page->b_tyzsd_load);
    EXPECT_EQ(notes.messages.back(), "矩阵文件有误：" + folder.file("bad.jz"));
    EXPECT_EQ(page->cb_tyzsd_style->itemText(0), "新图");

    click(page->cb_tyzsd_wh);
    EXPECT_EQ(g.getcelltext(1, 0), "1尾") << "the fixture's kind has no label";
}

} // namespace

// The issue lists of the dialogs that pick issues of a long history: each shows one shared
// issue model, never an item per draw, and opens with the rows and the selection the user
// expects, on 20,000 working draws.
#include "f_bh_search_set.h"
#include "f_dyz.h"
#include "f_dztj_set.h"
#include "f_fazh.h"
#include "f_gltj.h"
#include "f_hint.h"
#include "f_history_check_fw.h"
#include "f_predict_scfa.h"
#include "f_qh.h"
#include "f_scfa.h"
#include "f_zbzs.h"
#include "f_zntj.h"
#include "f_zsdset.h"
#include "u_issuemodel.h"
#include "u_issuerange.h"
#include "u_public.h"
#include "u_tdsh.h"
#include "u_workdm.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int32_t drawcount = 20000;
constexpr int32_t firstissue = 2000001;
const QString lastissue = QString::number(firstissue + drawcount - 1);

// An issue box as it must open: the row selected, and the text row after the issues if any.
struct tissuebox {
    QComboBox* box;
    int current;
    QString lastrow = {};
};

struct topened {
    QWidget* dialog;
    std::vector<tissuebox> boxes;
};

struct issueliststest : ::testing::Test {
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<ttdsh> tdsh;
    std::vector<std::unique_ptr<QWidget>> windows; // closed last made first

    void SetUp() override
    {
        ensureqtapp();
        usetestkind(pub, 0, true, 3);
        std::vector<std::vector<int32_t>> draws(drawcount);
        for (int32_t i = 0; i < drawcount; ++i)
            draws[std::size_t(i)] = {i % 3 + 1, i % 3 + 4, i % 4 + 7};
        filldraws(pub.workdm, draws, firstissue);
    }
    void TearDown() override
    {
        while (!windows.empty())
            windows.pop_back();
    }
    template <class W, class... A>
    W& make(A&&... args)
    {
        windows.push_back(std::make_unique<W>(std::forward<A>(args)...));
        return static_cast<W&>(*windows.back());
    }
    topened shown(QWidget& w, std::vector<tissuebox> boxes)
    {
        w.show();
        QApplication::processEvents();
        return {&w, std::move(boxes)};
    }
};

constexpr int n = drawcount;

struct tcase {
    const char* name;
    std::function<topened(issueliststest&)> open;
};

std::vector<tcase> cases()
{
    return {
        {"f_qh",
         [](issueliststest& t) {
             auto& d = t.make<Tf_qh>(t.pub);
             return t.shown(d, {{d.cb_qh, n - 1}});
         }},
        {"f_gltj",
         [](issueliststest& t) {
             auto& d = t.make<Tf_gltj>(t.pub);
             return t.shown(d, {{d.cb_qsfrom, 0}, {d.cb_qsto, n - 1}});
         }},
        {"f_bh_search_set",
         [](issueliststest& t) {
             auto& d = t.make<Tf_bh_search_set>(t.notes);
             d.fillissues(t.pub.workdm.issues());
             return t.shown(d, {{d.combo_qsfrom, n - 5, "未开奖期"}, {d.combo_qsto, n, "未开奖期"}});
         }},
        {"f_fazh",
         [](issueliststest& t) {
             t.tdsh = std::make_unique<ttdsh>(t.pub);
             auto& d = t.make<Tf_fazh>(t.pub, *t.tdsh);
             return t.shown(d, {{d.cb_fabj_ycq, n, "预测期"}, {d.cb_fazh_qsq, 0}});
         }},
        {"f_dyz",
         [](issueliststest& t) {
             auto& d = t.make<Tf_dyz>(t.pub);
             d.fill();
             return t.shown(d, {{d.ComboBox1, n, "未开奖期"}});
         }},
        {"f_scfa",
         [](issueliststest& t) {
             setforecastrow(t.pub, std::vector<int32_t>{1, 4, 7}); // the optimiser drops it
             auto& d = t.make<Tf_scfa>(t.pub);
             return t.shown(d, {{d.cb_ssfw_from, n - 50}, {d.cb_ssfw_to, n - 1}});
         }},
        {"f_zntj",
         [](issueliststest& t) {
             auto& d = t.make<Tf_zntj>(t.pub, t.make<Tf_qh>(t.pub), t.make<Tf_hint>());
             return t.shown(d, {{d.cb_ycqh, n, "未开奖期"}, {d.cb_fstj_qsq, n - 51}});
         }},
        {"f_predict_scfa",
         [](issueliststest& t) {
             auto& d = t.make<Tf_predict_scfa>(t.pub);
             return t.shown(d, {{d.cb_ssfw_from, n - 100}, {d.cb_ssfw_to, n - 1}});
         }},
        {"f_dztj_set",
         [](issueliststest& t) {
             auto& d = t.make<Tf_dztj_set>(t.pub);
             return t.shown(d, {{d.range->cb_from, n - 5}, {d.range->cb_to, n - 1}});
         }},
        {"f_history_check_fw",
         [](issueliststest& t) {
             auto& d = t.make<Tf_history_check_fw>(t.pub);
             return t.shown(d, {{d.range->cb_from, n - 5}, {d.range->cb_to, n - 1}});
         }},
        {"f_zbzs_zsdset",
         [](issueliststest& t) {
             // 图表属性 is modal: its boxes keep model and selection once it is closed.
             auto& z = t.make<Tf_zbzs>(t.pub);
             Tf_zsdset& d = *z.f_zsdset;
             whenvisible<Tf_zsdset>(&d, [](Tf_zsdset& s) { EXPECT_TRUE(savescreenshot(s, "issuelists_f_zsdset")); });
             z.n_chartsetClick();
             return topened{nullptr, {{d.cb_fxtj_from, n - 100}, {d.cb_fxtj_to, n - 1}}};
         }},
    };
}

TEST_F(issueliststest, EveryIssueBoxShowsTheSharedModelWithTheIssuesAndTheSelectionOfOpening)
{
    for (const tcase& c : cases()) {
        SCOPED_TRACE(c.name);
        const topened opened = c.open(*this);
        ASSERT_FALSE(opened.boxes.empty());
        for (const tissuebox& b : opened.boxes) {
            SCOPED_TRACE(b.box->objectName().toStdString());
            ASSERT_NE(qobject_cast<tissuemodel*>(b.box->model()), nullptr) << "an item per draw";
            const int rows = n + (b.lastrow.isEmpty() ? 0 : 1);
            EXPECT_EQ(b.box->count(), rows);
            EXPECT_EQ(b.box->itemText(0), QString::number(firstissue));
            EXPECT_EQ(b.box->itemText(n - 1), lastissue);
            EXPECT_EQ(b.box->itemText(rows - 1), b.lastrow.isEmpty() ? lastissue : b.lastrow);
            EXPECT_EQ(b.box->currentIndex(), b.current);
            EXPECT_EQ(b.box->currentText(), b.box->itemText(b.current));
        }
        if (opened.dialog) {
            EXPECT_TRUE(savescreenshot(*opened.dialog, QString("issuelists_") + c.name));
            opened.dialog->hide();
        }
    }
}

TEST_F(issueliststest, SharedBoxesListTheSameIssuesAndARangeCountsItsSelection)
{
    auto& d = make<Tf_dztj_set>(pub);
    shown(d, {});
    EXPECT_EQ(d.range->cb_from->model(), d.range->cb_to->model());
    EXPECT_EQ(d.range->l_qs->text(), "（共5期）");
    d.range->cb_from->setCurrentIndex(0);
    EXPECT_EQ(d.range->l_qs->text(), QString("（共%1期）").arg(n));
    EXPECT_EQ(d.range->from(), firstissue);
    EXPECT_EQ(d.range->to(), firstissue + n - 1);

    auto& z = make<Tf_zntj>(pub, make<Tf_qh>(pub), make<Tf_hint>());
    shown(z, {});
    EXPECT_NE(z.cb_ycqh->model(), z.cb_fstj_qsq->model()) << "only the forecast list ends in 未开奖期";
}

TEST_F(issueliststest, TheChartRangeWritesIssuesBelowTenWithTwoDigits)
{
    filldraws(pub.workdm, std::vector<std::vector<int32_t>>(12, {1, 4, 7}), 1);
    auto& z = make<Tf_zbzs>(pub);
    Tf_zsdset& d = *z.f_zsdset;
    whenvisible<Tf_zsdset>(&d, [](Tf_zsdset&) {});
    z.n_chartsetClick();
    ASSERT_EQ(d.cb_fxtj_from->count(), 12);
    EXPECT_EQ(d.cb_fxtj_from->itemText(0), "01");
    EXPECT_EQ(d.cb_fxtj_to->itemText(8), "09");
    EXPECT_EQ(d.cb_fxtj_to->itemText(11), "12");
    EXPECT_EQ(d.cb_fxtj_to->currentText(), "12");
}

TEST_F(issueliststest, ATypedIssuePicksItsRowAndAddsNone)
{
    auto& d = make<Tf_qh>(pub);
    shown(d, {});
    QLineEdit* edit = d.cb_qh->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(firstissue + 10));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(d.cb_qh->count(), n);
    EXPECT_EQ(d.cb_qh->currentIndex(), 10);
    EXPECT_EQ(d.cb_qh->currentText(), QString::number(firstissue + 10));

    edit->selectAll();
    QTest::keyClicks(edit, "123");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(d.cb_qh->count(), n) << "no row for a typed issue";
    EXPECT_EQ(d.cb_qh->currentText(), "123");

    d.hide();
    d.show(); // every showing starts on the latest issue again
    EXPECT_EQ(d.cb_qh->count(), n);
    EXPECT_EQ(d.cb_qh->currentText(), lastissue);
}

} // namespace

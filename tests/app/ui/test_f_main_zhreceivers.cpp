// Hand-overs in the real main window, checked on what the receiving command then does: the
// groups other pages hand the number-group page's result list are the list its page shows and
// 继续过滤 filters; the forecast rows other pages write are what the next view of the working
// draws lists, until opening 定胆杀号 drops them.
#include "f_fxd.h"
#include "f_jqys.h"
#include "f_main.h"
#include "f_tdsh.h"
#include "f_ver_zsd.h"
#include "f_zh.h"
#include "f_zhfqgl.h"
#include "f_zhlhgl.h"
#include "f_zhsqzh.h"
#include "f_zhyltb.h"
#include "f_zntj.h"
#include "u_bus.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_fxgridmodel.h"
#include "u_fxd.h"
#include "u_zhresultmenu.h"
#include "u_zntj.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tgroups = std::vector<std::vector<int>>;

class zhreceivers : public tprogramtest {
public:
    using tprogramtest::folder;
    using tprogramtest::main;
    using tprogramtest::notes;
    using tprogramtest::pub;

    void SetUp() override
    {
        tprogramtest::SetUp();
        start();
        threeoften();
        main().broadcast(wm_playwaychanged); // the pages take the kind
    }
    Tf_zh& zh() { return *main().f_zh; }
    // The groups the result page shows, read from its grid.
    tgroups shownresult()
    {
        QAbstractItemModel* m = zh().sg_zqresult->model();
        tgroups out;
        for (int r = 0; r < m->rowCount(); ++r) {
            out.emplace_back();
            for (int c = 1; c <= pub().zcount; ++c)
                out.back().push_back(m->data(m->index(r, c)).toString().toInt());
        }
        return out;
    }
    // Runs act on the modal window of type D once it shows; closes it if act did not.
    template <class D>
    static void onmodal(std::function<void(D&)> act)
    {
        QTimer::singleShot(20, [act] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            act(*d);
            if (d->isVisible())
                d->reject();
        });
    }
};

// The numbers of a text, zcount at a time from each line.
tgroups groupsoflines(const QString& text, int zcount)
{
    tgroups out;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        std::vector<int> g;
        for (const QString& piece : line.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts))
            if (static_cast<int>(g.size()) < zcount)
                g.push_back(piece.toInt());
        out.push_back(g);
    }
    return out;
}

struct tresultsender {
    const char* name;
    // Works the sender's controls; gives the groups it shows the user it hands over.
    std::function<tgroups(zhreceivers&)> send;
};

// 单注推荐 导至超强组号, 交集运算 and 大底推荐 转至投注 replace the result list: the page shows
// the groups from its first page, and 继续过滤 runs on them.
TEST_F(zhreceivers, HandedGroupsAreTheListThePageShowsAndContinuedFilteringRuns)
{
    const tresultsender senders[] = {
        {"单注推荐 导至超强组号",
         [](zhreceivers& t) {
             tzntj_falist fa{};
             fa.fill({2, 10});
             EXPECT_TRUE(makefolders(t.pub().path("save")));
             EXPECT_TRUE(savefa(t.pub(), fa));
             QString shown;
             onmodal<Tf_zntj>([&shown](Tf_zntj& w) {
                 w.e_tjzs->setText("3");
                 QTest::mouseClick(w.b_dzzh, Qt::LeftButton);
                 shown = w.m_dztj->toPlainText(); // the bets it lists
             });
             t.main().n_zntj->trigger();
             return groupsoflines(shown, t.pub().zcount);
         }},
        {"交集运算",
         [](zhreceivers& t) {
             t.folder.write("a.txt", "01 02 03 \r\n02 04 05 \r\n");
             t.folder.write("b.txt", "02 04 05 \r\n06 07 08 \r\n01 02 03 \r\n");
             t.notes.files = {t.folder.file("a.txt"), t.folder.file("b.txt")};
             onmodal<Tf_jqys>([](Tf_jqys& d) {
                 QTest::mouseClick(d.b_add, Qt::LeftButton);
                 QTest::mouseClick(d.b_add, Qt::LeftButton);
                 d.rb_jq->setChecked(true);
                 QTest::mouseClick(d.b_start, Qt::LeftButton);
                 QTest::mouseClick(d.b_ok, Qt::LeftButton);
             });
             t.main().n_zh->trigger();
             t.zh().resultmenu->item("n_jqys")->trigger();
             return tgroups{{1, 2, 3}, {2, 4, 5}};
         }},
        {"大底推荐 转至投注",
         [](zhreceivers& t) {
             // The big base is a tab of digit kinds: three digits 0..9 from here on.
             tpublic& p = t.pub();
             tcpstyle cp = p.cpstylelist[p.cur_cpindex];
             cp.ltorsz = 0;
             cp.zh_from = 0;
             cp.zh_to = 9;
             usekind(p, cp);
             p.zcount = 3;
             std::vector<std::vector<int32_t>> draws;
             for (int i = 0; i < 12; ++i)
                 draws.push_back({i % 10, (i * 3 + 1) % 10, (i * 7 + 2) % 10});
             filldraws(p.workdm, draws, 2024001);
             t.main().broadcast(wm_playwaychanged);
             t.main().broadcast(wm_datachanged);
             t.main().n_tdsh->trigger();
             QApplication::processEvents();
             Tf_tdsh& page = *t.main().f_tdsh;
             ttdshtabui& u = page.tab(ttdshtab::ddtj);
             page.tdsh().fa(ttdshtab::ddtj).line(1, 1) = "123";
             page.tdsh().fa(ttdshtab::ddtj).line(1, 2) = "245";
             page.pc_tdsh->setCurrentWidget(u.sheet);
             u.cb_gsgs->setCurrentIndex(1);
             u.cb_qsq->setCurrentIndex(0);
             QTest::mouseClick(u.b_start, Qt::LeftButton);
             QApplication::processEvents();
             if (u.model->rowCount() <= 3) {
                 ADD_FAILURE() << "no back-test: " << u.cb_qsq->count() << " issues, " << u.cb_gsgs->currentText().toStdString()
                               << " formulas, " << u.sheet->isVisible();
                 return tgroups{};
             }
             const QModelIndex cell = u.model->index(3, 4);
             u.sg->scrollTo(cell);
             QTest::mouseClick(u.sg->viewport(), Qt::LeftButton, {}, u.sg->visualRect(cell).center());
             EXPECT_EQ(u.m_hm->toPlainText(), "123,245");
             EXPECT_TRUE(u.b_zztz->isEnabled());
             QTest::mouseClick(u.b_zztz, Qt::LeftButton);
             return tgroups{{1, 2, 3}, {2, 4, 5}};
         }},
    };
    for (const tresultsender& s : senders) {
        SCOPED_TRACE(s.name);
        pub().zh_result_count = 0;
        pub().selfzb_count = 0;
        notes.messages.clear();
        const tgroups handed = s.send(*this);
        ASSERT_FALSE(handed.empty());
        main().n_zh->trigger();
        QApplication::processEvents();
        EXPECT_EQ(shownresult(), handed);
        ASSERT_TRUE(zh().b_contfilter->isEnabled());

        // 继续过滤 with one condition: the first number is 2.
        tselfzbnode first;
        first.name = "首号";
        first.code = "z_num1";
        first.values = {2};
        ASSERT_TRUE(zh().appendselfzb(first, "首号 取值: 2 "));
        QTest::mouseClick(zh().b_contfilter, Qt::LeftButton);
        tgroups kept;
        for (const std::vector<int>& g : handed)
            if (g.front() == 2)
                kept.push_back(g);
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(shownresult(), kept);
        EXPECT_TRUE(zh().l_zhgl_tzresult->text().startsWith("投注结果：共" + QString::number(kept.size()) + "注"))
            << zh().l_zhgl_tzresult->text().toStdString();
    }
    savescreenshot(main(), "f_main_zh_handedresult");
}

// The menu's item of that caption.
QAction* menuitem(const QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            return a;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
}

// The kind becomes lotto 1..10, three red numbers and fcount special numbers 1..12, over
// twelve draws; the number-group page on its tab sheet.
void specialkind(zhreceivers& t, int fcount, QWidget* (*sheet)(Tf_zh&))
{
    tpublic& p = t.pub();
    usetestkind(p, p.cur_cpindex, true, 3, fcount);
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 12; ++i) {
        draws.push_back({1 + i % 8, 9, 10});
        for (int k = 1; k <= fcount; ++k)
            draws.back().push_back(k + i % 3 * 3);
    }
    filldraws(p.workdm, draws, 2024001);
    t.main().broadcast(wm_playwaychanged);
    t.main().broadcast(wm_datachanged);
    t.main().n_zh->trigger();
    t.zh().p_hmzh->setCurrentWidget(sheet(t.zh()));
    QApplication::processEvents();
}

struct tforecastsender {
    const char* name;
    // Writes the forecast row through the sender's controls; its numbers.
    std::function<std::vector<int>(zhreceivers&)> send;
};

// Every page that writes the forecast row: the analysis page's omission table, turned to
// next, lists it as its last issue with its numbers; opening 定胆杀号 drops it, and the table
// the user comes back to no longer lists it.
TEST_F(zhreceivers, AForecastRowIsWhatTheNextViewListsUntilTheFixKillPageOpens)
{
    const tforecastsender senders[] = {
        {"纵向走势 添加预测区",
         [](zhreceivers& t) {
             t.main().n_fxd->trigger();
             t.main().f_fxd->showtab(tab_ver_zsd);
             QApplication::processEvents();
             onmodal<QDialog>([&t](QDialog& d) {
                 EXPECT_EQ(&d, t.main().f_fxd->f_addpredict);
                 QLineEdit* e = t.main().f_fxd->e_predict;
                 e->setFocus();
                 e->home(false);
                 QTest::keyClicks(e, "040507");
                 d.accept();
             });
             t.main().f_fxd->ts_ver_zsd->n_ver_zsd_addpredict->trigger();
             return std::vector<int>{4, 5, 7};
         }},
        {"投注过滤 结果 加到预测区",
         [](zhreceivers& t) {
             t.main().n_zh->trigger();
             EXPECT_TRUE(t.zh().replaceresult({{1, 2, 3}, {3, 6, 9}}));
             QTableView* grid = t.zh().sg_zqresult;
             grid->setCurrentIndex(grid->model()->index(1, 1));
             t.zh().resultmenu->item("N5")->trigger();
             return std::vector<int>{3, 6, 9};
         }},
        {"组合遗漏 将选号导入到预测区",
         [](zhreceivers& t) {
             t.main().n_fxd->trigger();
             Tf_fxd& fxd = *t.main().f_fxd;
             fxd.pc_redfxd->setCurrentIndex(tab_zhyltb);
             QApplication::processEvents();
             fxd.fxd.xhq_flags.fill(0);
             for (int v : {2, 8, 10})
                 fxd.fxd.xhq_flags[static_cast<std::size_t>(v)] = 1;
             fxd.n_xhtoyc->trigger();
             return std::vector<int>{2, 8, 10};
         }},
        {"蓝号过滤 结果 加到预测区",
         [](zhreceivers& t) {
             specialkind(t, 1, [](Tf_zh& z) -> QWidget* { return z.ts_lhgl; });
             Tf_zhlhgl& blue = *t.zh().lhgl;
             blue.cb_spec_add->setCurrentText("7");
             QTest::mouseClick(blue.b_spec_add, Qt::LeftButton);
             EXPECT_EQ(blue.lb_bluefilter->count(), 1);
             blue.lb_bluefilter->setCurrentRow(0);
             menuitem(blue.pm_lhgl_result, "加到预测区")->trigger();
             return std::vector<int>{1, 2, 3, 7};
         }},
        {"双区匹配 加到预测区",
         [](zhreceivers& t) {
             specialkind(t, 1, [](Tf_zh& z) -> QWidget* { return z.ts_sqzh; });
             Tf_zhsqzh& match = *t.zh().sqzh;
             match.me_zh_jxzh->setText("1");
             QTest::mouseClick(match.b_zh_jxhm, Qt::LeftButton);
             if (match.logic.sqzh_count() != 1) {
                 ADD_FAILURE() << "no ticket";
                 return std::vector<int>{};
             }
             match.sg_sqzh->selectRow(0);
             menuitem(match.pm_sqgl, "加到预测区")->trigger();
             const auto& ticket = match.logic.sqzh_result[0];
             return std::vector<int>(ticket.begin(), ticket.begin() + 4);
         }},
        {"副区过滤 结果 加到预测区",
         [](zhreceivers& t) {
             specialkind(t, 2, [](Tf_zh& z) -> QWidget* { return z.ts_fqgl; });
             Tf_zhfqgl& sub = *t.zh().fqgl;
             QTest::mouseClick(sub.b_fqgl_reset, Qt::LeftButton);
             QTest::mouseClick(sub.b_fqgl_start, Qt::LeftButton);
             EXPECT_EQ(t.pub().fq_result_count, 66);
             sub.sg_fqresult->selectRow(0);
             menuitem(sub.pm_fqgl_result, "加到预测区")->trigger();
             return std::vector<int>{1, 2, 3, 1, 2};
         }},
    };
    for (const tforecastsender& s : senders) {
        SCOPED_TRACE(s.name);
        notes.messages.clear();
        const std::vector<int> numbers = s.send(*this);
        EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();

        // The user turns to the omission table: it reads the working draws.
        main().n_fxd->trigger();
        Tf_fxd& fxd = *main().f_fxd;
        fxd.pc_redfxd->setCurrentIndex(tab_cgd);
        fxd.pc_redfxd->setCurrentIndex(tab_zhyltb);
        QApplication::processEvents();
        QComboBox* to = fxd.ts_zhyltb->cb_zhyltb_to;
        ASSERT_GT(to->count(), 0);
        EXPECT_EQ(to->itemText(to->count() - 1), QString::number(qh_predict));
        const t_s_dm& dm = pub().workdm;
        std::vector<int> row;
        for (int k = 1; k <= static_cast<int>(numbers.size()); ++k)
            row.push_back(dm.record(dm.recordcount()).fields[static_cast<std::size_t>(k)]);
        EXPECT_EQ(row, numbers);

        main().n_tdsh->trigger();
        QApplication::processEvents();
        EXPECT_EQ(findissue(pub().workdm, qh_predict), 0);
        main().n_fxd->trigger();
        QApplication::processEvents();
        EXPECT_NE(to->itemText(to->count() - 1), QString::number(qh_predict));
    }
}

} // namespace

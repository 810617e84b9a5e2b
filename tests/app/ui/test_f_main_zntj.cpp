// 智能推荐 from the main menu: the single bets replace the number-group page's result list,
// the duplex becomes a number-hit condition, 返回 leaves the list, and the schemes are saved.
#include "ziz_mainwindow.h"
#include "f_dztj_set.h"
#include "f_dztj_yh.h"
#include "f_fxd.h"
#include "f_hint.h"
#include "f_history_check_fw.h"
#include "f_main.h"
#include "f_zh.h"
#include "f_zhyltb.h"
#include "f_zntj.h"
#include "u_fsgridmodel.h"
#include "u_fxd.h"
#include "u_cpstyle.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_issuerange.h"
#include "u_program.h"
#include "u_workdm.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class mainzntjtest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        start();
        threeoften();
        tpublic& p = pub();
        tzntj_falist fa{};
        fa.fill({2, 10});
        EXPECT_TRUE(makefolders(p.path("save")));
        EXPECT_TRUE(savefa(p, fa));
        notes.messages.clear();
    }
    tpublic& pub() { return program->pub(); }

    // The picks of the analysis page's omission table imported as the forecast row; the issue
    // list of that table, which then ends on it (nullptr when it does not).
    QComboBox* importforecast()
    {
        main().n_fxd->trigger();
        QApplication::processEvents();
        Tf_fxd& fxd = *main().f_fxd;
        fxd.pc_redfxd->setCurrentIndex(tab_zhyltb);
        QApplication::processEvents();
        for (int32_t v = 1; v <= pub().zcount; ++v)
            fxd.fxd.xhq_flags[static_cast<std::size_t>(v)] = 1;
        fxd.n_xhtoyc->trigger();
        QComboBox* to = fxd.ts_zhyltb->cb_zhyltb_to;
        if (findissue(pub().workdm, qh_predict) == 0 || to->currentText() != QString::number(qh_predict))
            return nullptr;
        return to;
    }

    // Opens the window from the menu and runs act in it once it shows.
    void run(std::function<void(Tf_zntj&)> act)
    {
        QTimer::singleShot(20, [act] {
            auto* w = qobject_cast<Tf_zntj*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            act(*w);
            if (w->isVisible())
                w->reject();
        });
        ASSERT_TRUE(main().n_zntj->isEnabled());
        main().n_zntj->trigger();
    }
};

TEST_F(mainzntjtest, SingleBetsReplaceTheResultListAndReturnLeavesIt)
{
    pub().zh_result_count = 0;
    run([](Tf_zntj& w) {
        w.e_tjzs->setText("3");
        EXPECT_TRUE(savescreenshot(w, "f_main_zntj"));
        QTest::mouseClick(w.b_cancel, Qt::LeftButton);
    });
    EXPECT_EQ(pub().zh_result_count, 0);
    EXPECT_TRUE(notes.messages.empty());

    std::filesystem::remove(pub().path("save/fstj" + std::to_string(pub().cur_cpindex) + ".fs"));
    run([](Tf_zntj& w) {
        w.e_tjzs->setText("3");
        QTest::mouseClick(w.b_dzzh, Qt::LeftButton);
    });
    ASSERT_EQ(pub().zh_result_count, 3);
    EXPECT_EQ(pub().zh_result->row(1)[0], 2);
    EXPECT_EQ(pub().zh_result->row(3)[2], 10);
    EXPECT_EQ(main().f_zh->l_zhgl_tzresult->text(), "投注结果：共3注");
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"推荐结果已导出到超级组号的投注结果列表中。"}));
    EXPECT_EQ(readfilebytes(pub().path("save/fstj" + std::to_string(pub().cur_cpindex) + ".fs"))->size(), 160u)
        << "the scheme files are written back";
}

TEST_F(mainzntjtest, DuplexBecomesANumberHitCondition)
{
    const int32_t before = pub().selfcond_count;
    Tf_zh& zh = *main().f_zh;
    zh.p_hmzh->setCurrentWidget(zh.ts_lhgl);
    run([](Tf_zntj& w) {
        w.pc_zntj->setCurrentWidget(w.ts_fstj);
        w.cb_fstj_qsq->setCurrentText("2024008");
        w.e_fstj_zh->setText("3");
        QTest::mouseClick(w.b_fstj_js, Qt::LeftButton);
        QTest::mouseClick(w.b_fstj_dzzh, Qt::LeftButton);
    });
    ASSERT_EQ(pub().selfcond_count, before + 1);
    const tselfcond_item& row = pub().selfcond_list[pub().selfcond_count];
    EXPECT_EQ(row.n, 3);
    EXPECT_EQ((std::vector<int>{row.numbers[0], row.numbers[1], row.numbers[2]}), (std::vector<int>{1, 7, 8}));
    EXPECT_EQ(row.hits, std::vector<int32_t>{3});
    QListWidget* list = main().f_zh->lb_selfcond;
    EXPECT_EQ(list->item(list->count() - 1)->text(), "号码组: 1  7  8  ;出现个数: 3  ");
    EXPECT_EQ(notes.messages.back(), "预测期推荐复式已导出到超强组号的出号设置中");
    EXPECT_EQ(zh.p_hmzh->currentWidget(), zh.ts_lhgl) << "the number-group page stays on the tab the user left";
}

// Every command of the window that uses a count converts its box before it counts or opens
// a result: a count that is no number gives the conversion error, and neither the wait
// notice, the history result nor the optimiser shows.
TEST_F(mainzntjtest, EveryCommandConvertsItsCountBeforeCounting)
{
    const struct {
        const char* name;
        std::function<void(Tf_zntj&)> act;
    } commands[] = {
        {"历史验证",
         [](Tf_zntj& w) {
             whenvisible<Tf_history_check_fw>(w.f_history_check_fw,
                                              [](Tf_history_check_fw& d) { QTest::mouseClick(d.b_ok, Qt::LeftButton); });
             QTest::mouseClick(w.b_history, Qt::LeftButton);
         }},
        {"优化 of the single bets", [](Tf_zntj& w) { QTest::mouseClick(w.b_yh, Qt::LeftButton); }},
        {"优化 of the duplex",
         [](Tf_zntj& w) {
             w.pc_zntj->setCurrentWidget(w.ts_fstj);
             QTest::mouseClick(w.b_fstj_yh, Qt::LeftButton);
         }},
        {"计算结果 of the duplex",
         [](Tf_zntj& w) {
             w.pc_zntj->setCurrentWidget(w.ts_fstj);
             QTest::mouseClick(w.b_fstj_js, Qt::LeftButton);
         }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        bool shown = false; // the hint or the optimiser
        run([&](Tf_zntj& w) {
            w.e_tjzs->setText("3");
            QApplication::processEvents();
            notes.messages.clear();
            notes.waits.clear();
            w.e_tjzs->setText("abc");
            w.e_fstj_zh->setText("abc");
            whenvisible<Tf_hint>(main().indicatorforms.f_hint, [&shown](Tf_hint&) { shown = true; });
            whenvisible<Tf_dztj_yh>(w.f_dztj_yh, [&shown](Tf_dztj_yh&) { shown = true; });
            const auto grid = w.fs_model->grid().rows;
            c.act(w);
            EXPECT_EQ(notes.messages, std::vector<std::string>{"'abc' 不是有效的整数值"});
            EXPECT_TRUE(notes.waits.empty());
            EXPECT_EQ(w.fs_model->grid().rows, grid);
            EXPECT_TRUE(savescreenshot(w, "f_main_zntj_badcount"));
        });
        EXPECT_FALSE(shown);
    }
}

// A forecast row imported on the analysis page is no draw to the duplex: the calculation
// removes it first, recommends the forecast issue from the last real draw, and the analysis
// views, told when the window closes, list the draws without it.
TEST_F(mainzntjtest, TheDuplexRemovesAnImportedForecastRowAndTellsTheViews)
{
    std::vector<std::array<std::string, 5>> plain;
    std::string plainmemo;
    run([&](Tf_zntj& w) {
        w.pc_zntj->setCurrentWidget(w.ts_fstj);
        w.cb_fstj_qsq->setCurrentText("2024006");
        w.e_fstj_zh->setText("3");
        QTest::mouseClick(w.b_fstj_js, Qt::LeftButton);
        plain = w.fs_model->grid().rows;
        plainmemo = w.m_fstj->toPlainText().toStdString();
    });
    ASSERT_EQ(plain.size(), 5u);

    QComboBox* to = importforecast();
    ASSERT_NE(to, nullptr);
    const int listed = to->count();

    std::vector<std::array<std::string, 5>> rows;
    std::string memo;
    run([&](Tf_zntj& w) {
        w.pc_zntj->setCurrentWidget(w.ts_fstj);
        w.cb_fstj_qsq->setCurrentText("2024006");
        w.e_fstj_zh->setText("3");
        QTest::mouseClick(w.b_fstj_js, Qt::LeftButton);
        rows = w.fs_model->grid().rows;
        memo = w.m_fstj->toPlainText().toStdString();
        EXPECT_TRUE(savescreenshot(w, "f_main_zntj_noforecast"));
        EXPECT_EQ(to->count(), listed) << "the views are told when the window closes";
    });
    EXPECT_EQ(findissue(pub().workdm, qh_predict), 0);
    EXPECT_EQ(rows, plain) << "the rows, hits and recommendation of the draws alone";
    EXPECT_EQ(memo, plainmemo);
    EXPECT_EQ(rows.back()[1], "预测期");
    EXPECT_EQ(to->count(), listed - 1);
    EXPECT_EQ(to->currentText(), "2024008");
}

// Nor is it a draw to the duplex optimiser: its search removes it first, so a condition on
// the forecast issue alone counts nothing and no scheme meets it; the views are told.
TEST_F(mainzntjtest, TheDuplexOptimiserRemovesAnImportedForecastRowAndTellsTheViews)
{
    QComboBox* to = importforecast();
    ASSERT_NE(to, nullptr);
    const int listed = to->count();
    const QString forecast = QString::number(qh_predict);
    std::vector<std::string> conditions;
    run([&](Tf_zntj& w) {
        w.pc_zntj->setCurrentWidget(w.ts_fstj);
        w.e_fstj_zh->setText("3");
        w.f_dztj_yh->presetstart = 1;
        whenvisible<Tf_dztj_yh>(w.f_dztj_yh, [&](Tf_dztj_yh& d) {
            EXPECT_EQ(d.windowTitle(), "复式推荐方案优化");
            whenvisible<Tf_dztj_set>(d.f_dztj_set, [&](Tf_dztj_set& s) {
                s.range->cb_to->setCurrentText(forecast);
                s.range->cb_from->setCurrentText(forecast);
                s.cb_hmzc->setCurrentText("不限定");
                s.cb_tj_sign->setCurrentText(">=");
                s.e_tj_zs->setText("1");
                QTest::mouseClick(s.b_add, Qt::LeftButton);
            });
            QTest::mouseClick(d.b_add, Qt::LeftButton);
            for (int i = 0; i < d.l_tjcs->count(); ++i)
                conditions.push_back(d.l_tjcs->item(i)->text().toStdString());
            QTest::mouseClick(d.b_yh, Qt::LeftButton);
            EXPECT_EQ(d.foundoffset, -1);
            EXPECT_EQ(d.windowTitle(), "优化完毕!");
            QTest::mouseClick(d.b_cancel, Qt::LeftButton);
        });
        QTest::mouseClick(w.b_fstj_yh, Qt::LeftButton);
        EXPECT_EQ(findissue(pub().workdm, qh_predict), 0);
        EXPECT_EQ(to->count(), listed) << "the views are told when the window closes";
    });
    EXPECT_EQ(conditions, (std::vector<std::string>{forecast.toStdString() + "期至" + forecast.toStdString() +
                                                    "期（共1期内），符合条件的>=1注"}));
    EXPECT_TRUE(notes.questions.empty()) << "no scheme scored against the forecast's numbers";
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"搜索不出符合以上条件的方案！"}));
    EXPECT_EQ(to->count(), listed - 1);
    EXPECT_EQ(to->currentText(), "2024008");
}

// 载入方案 and 载入条件 with a path that cannot be read at all (a folder, a dangling link, a
// path under a plain file) say why the read failed; the schemes and conditions stay.
TEST_F(mainzntjtest, SchemeAndConditionFilesThatCannotBeReadNameTheCause)
{
    const std::string dir = folder.path() + "adir";
    ASSERT_TRUE(makefolders(dir));
    const std::string dangling = folder.path() + "gone.fs";
    std::filesystem::create_symlink(folder.path() + "nothing.fs", dangling);
    folder.write("plain.txt", "x");
    const std::string under = folder.path() + "plain.txt/x.fs";
    const struct {
        const char* name;
        std::function<void(Tf_zntj&)> load;
    } loaders[] = {
        {"载入方案 of the single bets", [](Tf_zntj& w) { QTest::mouseClick(w.b_load, Qt::LeftButton); }},
        {"载入方案 of the duplex", [](Tf_zntj& w) { QTest::mouseClick(w.cb_fstj_loadfa, Qt::LeftButton); }},
        {"载入条件",
         [](Tf_zntj& w) {
             whenvisible<Tf_dztj_yh>(w.f_dztj_yh, [](Tf_dztj_yh& d) {
                 QTest::mouseClick(d.Button2, Qt::LeftButton);
                 EXPECT_EQ(d.l_tjcs->count(), 0);
             });
             QTest::mouseClick(w.b_yh, Qt::LeftButton);
         }},
    };
    for (const auto& l : loaders)
        for (const auto& [path, cause] : {std::pair{dir, std::string("adir不是普通文件，未读取")},
                                          std::pair{dangling, std::string("原因：是指向不存在位置的符号链接")},
                                          std::pair{under, std::string("原因：" + folder.path() + "plain.txt不是文件夹")}}) {
            SCOPED_TRACE(std::string(l.name) + " " + path);
            run([&](Tf_zntj& w) {
                const tzntj_falist before = w.fa;
                notes.messages.clear();
                notes.files.push_back(path);
                l.load(w);
                ASSERT_EQ(notes.messages.size(), 1u);
                const std::string& m = notes.messages[0];
                EXPECT_NE(m.find(path), std::string::npos) << m;
                EXPECT_NE(m.find(cause), std::string::npos) << m;
                EXPECT_EQ(m.find("大小不对"), std::string::npos) << m;
                EXPECT_EQ(m.find("不是有效的优化条件文件"), std::string::npos) << m;
                EXPECT_EQ(w.fa, before);
            });
        }
}

} // namespace

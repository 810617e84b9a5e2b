// 智能推荐 from the main menu: the single bets replace the number-group page's result list,
// the duplex becomes a number-hit condition, 返回 leaves the list, and the schemes are saved.
#include "ziz_mainwindow.h"
#include "f_main.h"
#include "f_zh.h"
#include "f_zntj.h"
#include "u_cpstyle.h"
#include "u_files.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

} // namespace

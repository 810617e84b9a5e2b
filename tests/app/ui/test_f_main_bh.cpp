// The transform and interval windows as the main window opens them: over its page panel,
// the transform kept for every page, the refusal of the interval window under a transform,
// the data-change broadcast under the wait notice and the status line.
#include "dialog_testing.h"
#include "f_bh.h"
#include "f_jgcl.h"
#include "busspy_testing.h"
#include "f_main.h"
#include "u_bhgridview.h"
#include "u_bus.h"
#include "u_jgcl.h"
#include "u_program.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string drawbytes(int32_t first, int count)
{
    return drawfilebytes(first, count, [](int32_t i, int32_t k) { return (k * 3 + i * 5) % 30 + 1; });
}

class mainbhtest : public tprogramtest {
protected:
    std::vector<int32_t> heard;

    void SetUp() override
    {
        tprogramtest::SetUp();
        folder.write("database/basedata0.rec", drawbytes(2009001, 12));
        create();
        listenonsetslot(main(), heard);
        program->show();
        heard.clear();
        notes.waits.clear();
        notes.messages.clear();
    }
};

TEST_F(mainbhtest, TransformWindowFromTheMenuAndTheIntervalRefusal)
{
    pub().curdatainfo().b_jgcl_style = 1;
    pub().curdatainfo().i_jgcl_qs = 2;
    ASSERT_TRUE(main().n_sjbh->isEnabled());
    QRect shownat;
    whenshown<Tf_bh>(main().f_bh, [&](Tf_bh& w) {
        shownat = w.geometry();
        EXPECT_EQ(w.sg_bhdb->table().rows, 12 + 2);
        const int pickrow = w.sg_bhdb->table().pickrow();
        QTest::mouseClick(w.sg_bhdb->viewport(), Qt::LeftButton, {},
                          w.sg_bhdb->visualRect(w.sg_bhdb->model()->index(pickrow, 3)).center());
        EXPECT_EQ(w.sg_bhdb->xhq.numbers(), (std::vector<int32_t>{3}));
        w.cb_bhstyle->setCurrentIndex(2);
        EXPECT_TRUE(savescreenshot(w, "f_main_bh"));
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    main().n_sjbh->trigger();
    EXPECT_EQ(shownat.topLeft(), main().Panel1->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(pub().curdatainfo().b_jgcl_style, 0) << "opening empties the interval selection";
    EXPECT_EQ(pub().bhno, 2);
    EXPECT_TRUE(main().l_status2_info2->text().endsWith("变换2"));
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_datachanged}));
    EXPECT_EQ(notes.waits, (std::vector<std::string>{"请稍候，正在配置中...", ""}));

    // Under a transform the interval window refuses, from either menu.
    main().n_gqcl->trigger();
    main().n_cpdatainfo_gqcl->trigger();
    EXPECT_FALSE(main().f_jgcl->isVisible());
    EXPECT_EQ(notes.messages, (std::vector<std::string>{jgcl_refusal, jgcl_refusal}));
}

TEST_F(mainbhtest, IntervalWindowFromTheMenu)
{
    ASSERT_TRUE(main().n_gqcl->isEnabled());
    whenshown<Tf_jgcl>(main().f_jgcl, [&](Tf_jgcl& w) {
        EXPECT_TRUE(w.rb_nojg->isChecked());
        EXPECT_EQ(w.geometry().topLeft(), main().Panel1->mapToGlobal(QPoint(0, 0)));
        QTest::mouseClick(w.rb_jgqs, Qt::LeftButton);
        w.gb_jgqs->setCurrentIndex(3);
        EXPECT_EQ(w.sg_bhdb->table().rows, 3 + 2); // 12 draws, every fourth
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    main().n_cpdatainfo_gqcl->trigger();
    EXPECT_EQ(pub().curdatainfo().b_jgcl_style, 1);
    EXPECT_EQ(pub().curdatainfo().i_jgcl_qs, 3);
    EXPECT_EQ(pub().workdm.recordcount(), 3);
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_datachanged}));
    EXPECT_EQ(notes.waits, (std::vector<std::string>{"请稍候，正在配置中...", ""}));
    EXPECT_NE(main().l_status2_info2->text().indexOf("间隔期数:3"), -1);

    // Reopened, it starts from the stored choice.
    whenshown<Tf_jgcl>(main().f_jgcl, [&](Tf_jgcl& w) {
        EXPECT_TRUE(w.rb_jgqs->isChecked());
        EXPECT_EQ(w.gb_jgqs->currentText(), "3");
    });
    main().n_gqcl->trigger();
}

} // namespace

// A new user's first start on an empty program folder with the installation the build wrote:
// no message at all while every page and tab shows once, the advanced dialogs open from the
// number-group page, typing raises no box per key, and the pages show their installed data.
#include "ziz_mainwindow.h"
#include "f_advbase.h"
#include "f_formwait.h"
#include "f_fxd.h"
#include "f_main.h"
#include "f_ver_zsd.h"
#include "f_zbzhxt.h"
#include "f_zh.h"
#include "u_clickedit.h"
#include "u_files.h"
#include "u_program.h"
#include "u_zhcondforms.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

// The messages, less the screen-size notice a small test screen rightly gets.
std::string unexpected(const std::vector<std::string>& texts)
{
    const bool small = QGuiApplication::primaryScreen()->geometry().width() < 1024;
    std::string all;
    for (const std::string& t : texts)
        if (!small || t != "请将分辨率调至1024*768以上，否则某些页面不能完全显示")
            all += t + "\n";
    return all;
}

class freshinstall : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        tprogramtest::freshinstall();
        start();
        QApplication::processEvents();
    }

    // Every visible tab of every tab widget on the window, once, nested ones too.
    void showeverytab()
    {
        std::set<std::pair<QTabWidget*, int>> shown;
        for (bool more = true; more;) {
            more = false;
            for (QTabWidget* w : main().findChildren<QTabWidget*>()) {
                if (!w->isVisible())
                    continue;
                for (int i = 0; i < w->count(); ++i) {
                    if (!w->isTabVisible(i) || !w->isTabEnabled(i) || !shown.insert({w, i}).second)
                        continue;
                    w->setCurrentIndex(i);
                    QApplication::processEvents();
                    more = true;
                }
            }
        }
    }
    // The analysis page with its tab named so in front.
    Tf_fxd& showfxd(QWidget* sheet)
    {
        showpage("ts_fxd");
        Tf_fxd& fxd = *main().f_fxd;
        fxd.pc_redfxd->setCurrentWidget(sheet);
        QApplication::processEvents();
        return fxd;
    }
};

TEST_F(freshinstall, NoMessageWhileEveryPageAndTabShowsOnce)
{
    EXPECT_EQ(unexpected(notes.messages), "");
    QTabBar* tabs = main().PageControl1;
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        QApplication::processEvents();
        showeverytab();
        EXPECT_EQ(unexpected(notes.messages), "");
        notes.messages.clear();
    }
    EXPECT_EQ(unexpected(notes.questions), "");
    // What the first start made is read again quietly on the next.
    program.reset();
    program = std::make_unique<tprogram>(folder.path(), &notes);
    program->show();
    QApplication::processEvents();
    EXPECT_EQ(unexpected(notes.messages), "");
}

TEST_F(freshinstall, TheNumberGroupPageHasItsCommonGridAndTheFourAdvancedDialogs)
{
    showpage("ts_zh");
    Tf_zh& zh = *main().f_zh;
    zh.PageControl2->setCurrentWidget(zh.ts_loadzb);
    QApplication::processEvents();
    EXPECT_GT(zh.tc_regular->count(), 3); // the groups and 取值汇总
    savescreenshot(main(), "freshinstall_zh_loadzb");

    zh.PageControl2->setCurrentWidget(zh.ts_advance);
    QApplication::processEvents();
    ASSERT_EQ(zh.advsel.size(), 4u);
    const char* titles[] = {"数据类型", "定位匹配", "自由匹配", "二码过滤"};
    savescreenshot(main(), "freshinstall_zh_advance");
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(zh.advsel[k]->text().toStdString(), titles[k]);
        QTest::mouseClick(zh.advsel[k], Qt::LeftButton);
        ASSERT_TRUE(zh.advset[k]->isEnabled()) << k;
        Tf_advbase* dialog = zh.condforms->f_adv[k];
        bool opened = false;
        whenvisible<Tf_advbase>(dialog, [&](Tf_advbase& d) {
            opened = true;
            EXPECT_EQ(d.windowTitle().toStdString(), titles[k]);
        });
        QTest::mouseClick(zh.advset[k], Qt::LeftButton);
        EXPECT_TRUE(opened) << titles[k];
    }
    EXPECT_EQ(unexpected(notes.messages), "");
}

TEST_F(freshinstall, TheShapeTrendAndTheVerticalChartShowTheirInstalledData)
{
    Tf_fxd& fxd = showfxd(main().f_fxd->ts_zbzhxt);
    Tf_zbzhxt& xt = *fxd.ts_zbzhxt;
    EXPECT_GE(xt.cb_zbzhxt_style->count(), 3);
    EXPECT_EQ(xt.e_zbzhxt_zb[0]->text().toStdString(), "红号一 z_num1");
    savescreenshot(main(), "freshinstall_zbzhxt");

    fxd.pc_redfxd->setCurrentWidget(fxd.ts_ver_zsd);
    QApplication::processEvents();
    EXPECT_EQ(program->pub().grid_admin.classes.classnames, std::vector<std::string>{"常用图表"});
    EXPECT_EQ(fxd.ts_ver_zsd->tv_grid->topLevelItemCount(), 1);
    EXPECT_EQ(fxd.ts_ver_zsd->chart().curgrid, 0);
    EXPECT_GT(fxd.ts_ver_zsd->chart().vergrid.datainfo.count, 0);
    savescreenshot(main(), "freshinstall_ver_zsd");
    EXPECT_EQ(unexpected(notes.messages), "");
}

// The wait notice's wheel is read beside the executable, as the other pictures are: a first
// start makes no sound/ in the program folder.
TEST_F(freshinstall, TheWaitNoticeTurnsItsInstalledWheel)
{
    EXPECT_FALSE(std::filesystem::exists(folder.file("sound")));
    ASSERT_NE(f_formwait(), nullptr);
    Tf_formwait& w = *f_formwait();
    ASSERT_NE(w.movie, nullptr);
    EXPECT_TRUE(w.movie->isValid());
    showwait("正在排序中，请稍候...");
    EXPECT_EQ(w.movie->state(), QMovie::Running);
    EXPECT_TRUE(savescreenshot(w, "freshinstall_formwait"));
    showwait("");
}

// A line typed into the list box applies at every change, as the list's change handler does:
// a half-typed code that does not compile says so there, and Enter adds nothing.
TEST_F(freshinstall, TypingALineIntoTheShapeListAppliesItAtEveryChange)
{
    Tf_zbzhxt& xt = *showfxd(main().f_fxd->ts_zbzhxt).ts_zbzhxt;
    QLineEdit* edit = xt.cb_zbzhxt_style->lineEdit();
    edit->setFocus();
    edit->clear();
    notes.messages.clear();
    QTest::keyClicks(edit, "z_h");
    for (const std::string& m : notes.messages)
        EXPECT_EQ(m, "无权限使用该指标，或指标有误");
    EXPECT_EQ(xt.e_zbzhxt_zb[0]->text().toStdString(), "z_h") << "applied while typed";
    QTest::keyClicks(edit, "z");
    EXPECT_NE(xt.e_zbzhxt_zb[0]->text().toStdString().find("z_hz"), std::string::npos);
    const std::size_t said = notes.messages.size();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(notes.messages.size(), said) << unexpected(notes.messages);
}

} // namespace

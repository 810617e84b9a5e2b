// The program entry as a new user meets it: the splash, Qt's own texts in Chinese, and a
// first start in an empty program folder that finds the system indicator collections.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_cpstyle.h"
#include "f_main.h"
#include "f_playway.h"
#include "f_runpic.h"
#include "u_btree_node.h"
#include "u_catalogue.h"
#include "u_files.h"
#include "u_guinotifier.h"
#include "u_program.h"
#include "u_syszbcollect.h"
#include "u_zbvalue.h"
#include "ziz_qtapp.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// What a start says when the system or the user's collection is missing.
const std::string missingmessages[] = {"缺少系统指标集的相关文件。", "缺少自定义指标集的相关文件。"};

// The program in a fresh program folder, its own files beside "the executable" being those
// the build wrote.
class firststarttest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        tprogramtest::freshinstall();
    }
    tpublic& pub() { return program->pub(); }

    bool missing() const
    {
        for (const std::string& m : missingmessages)
            if (std::count(notes.messages.begin(), notes.messages.end(), m) > 0)
                return true;
        return false;
    }

    // The system groups hold keys, each in the catalogue and with a value for the shape.
    void expectgroupsfitshape()
    {
        const tzbcollect& c = pub().zbcollect;
        ASSERT_GT(c.syscount, 1);
        int keys = 0;
        for (int32_t g = 0; g < c.syscount; ++g) {
            for (int32_t i = 1; i <= c.sysgroups[g].zb_count; ++i) {
                const std::string& code = c.sysgroups[g].item(i).zb_code;
                const tsyszbentry* e = findsyszb(code);
                ASSERT_NE(e, nullptr) << code;
                EXPECT_TRUE(syszbinshape(*e, pub().zcount, pub().fcount)) << code;
                pub().workdm.first();
                EXPECT_NE(getzbvalue(pub(), false, code), zb_nokey) << code;
                EXPECT_NE(pub().mycompiler.compile(code), nullptr) << "a formula may name it: " << code;
                ++keys;
            }
        }
        EXPECT_GT(keys, 50);
    }
};

TEST_F(firststarttest, TheDefaultKindAndATenNumberKindFindTheirCollections)
{
    program = std::make_unique<tprogram>(folder.path(), &notes);
    program->show();
    EXPECT_FALSE(missing());
    EXPECT_EQ(pub().zcount, 6);
    EXPECT_EQ(pub().fcount, 0);
    expectgroupsfitshape();
    EXPECT_EQ(pub().zbcollect.sysgroups.back().zb_group, syszbfamilyname(tsyszbfamily::specials));

    // 彩种选择: ten numbers 1..10, no special number; then 玩法 123456789a.
    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        d.combo_zhgs->setCurrentText("10");
        d.combo_zh_from->setCurrentText("1");
        d.combo_zh_to->setCurrentText("10");
        if (d.cb_hasspec->isChecked())
            QTest::mouseClick(d.cb_hasspec, Qt::LeftButton);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();
    EXPECT_EQ(pub().cp_zcount, 10);
    EXPECT_EQ(pub().cp_fcount, 0);
    whenshown<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        d.e_site->setText("123456789a");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_playway->trigger();
    EXPECT_EQ(pub().zcount, 10);
    EXPECT_EQ(pub().fcount, 0);
    EXPECT_FALSE(missing()) << notes.messages.size();
    expectgroupsfitshape();

    // The README's socket example, as written, on the kind it sets up.
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("adddraw\t2009001\t3,1,4,10,5,9,2,6,8,7\t2009-01-01 20:30\n");
    socket.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000));
    EXPECT_EQ(socket.readLine().toStdString(), "ok\n");
    ASSERT_EQ(pub().basedm.recordcount(), 1);
    EXPECT_EQ(pub().basedm.record(1).fields[10], 7);
}

TEST_F(firststarttest, ACollectionTheUserRemovedIsMissed)
{
    ttempfolder bare; // an executable's folder without the collections
    executablefolder_fortest = bare.path();
    program = std::make_unique<tprogram>(folder.path(), &notes);
    program->show();
    EXPECT_TRUE(missing());
    EXPECT_EQ(pub().zbcollect.syscount, 0);
}

// A first start beside folders Save and Database (copied from Windows, or the user's own):
// the program's folders are save and database by their exact names, so it installs into them
// and finds what it installed; the user's folders keep what they held, and nothing more.
TEST_F(firststarttest, AFirstStartBesideSaveAndDatabaseInstallsIntoItsOwnFolders)
{
    folder.write("Save/mine.txt", "the user's");
    folder.write("Database/notes.txt", "the user's too");
    fs::create_directories(folder.file("DATABASE"));
    const auto save = snapshot(folder.file("Save")), database = snapshot(folder.file("Database"));
    program = std::make_unique<tprogram>(folder.path(), &notes);
    program->show();
    EXPECT_FALSE(missing()) << ::testing::PrintToString(notes.messages);
    EXPECT_EQ(pub().path("save/selfzbcollect.zbc"), folder.file("save/selfzbcollect.zbc"));
    EXPECT_EQ(pub().path("Database/funcpart.fp"), folder.file("database/funcpart.fp"));
    EXPECT_TRUE(fs::is_regular_file(folder.file("database/funcpart.fp")));
    EXPECT_TRUE(fs::is_regular_file(folder.file("save/selfzbcollect.zbc")));
    expectgroupsfitshape();
    notes.answers = {tanswer::yes};
    program->mainwindow().close();
    program.reset();
    EXPECT_TRUE(fs::is_regular_file(folder.file("save/zhgl_xml_file.xml")));
    EXPECT_EQ(snapshot(folder.file("Save")), save);
    EXPECT_EQ(snapshot(folder.file("Database")), database);
    EXPECT_TRUE(fs::is_empty(folder.file("DATABASE")));
}

// Qt's standard buttons and file dialog speak Chinese once the translations are loaded.
TEST(qttranslations, MessageBoxButtonsReadQueDingShiFou)
{
    ensureqtapp();
    ASSERT_TRUE(loadqttranslations());
    tguinotifier notifier;
    QStringList texts;
    auto pressno = [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Qt's catalogue gives "是(&Y)": the keyboard mnemonic in brackets after the word.
        for (QAbstractButton* b : box->buttons())
            texts << b->text().remove(QRegularExpression("\\(&[A-Z]\\)$"));
        box->button(box->buttons().contains(box->button(QMessageBox::No)) ? QMessageBox::No : QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, pressno);
    EXPECT_EQ(notifier.ask("是否退出本软件？", "riVAvudoz", taskbuttons::yesno), tanswer::no);
    QTimer::singleShot(0, pressno);
    notifier.showmessage("消息");
    texts.sort();
    QStringList want{"否", "是", "确定"};
    want.sort();
    EXPECT_EQ(texts, want);

    QFileDialog dialog(nullptr, "打开", QDir::tempPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "取消");
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Open)->text().contains("打开"))
        << buttons->button(QDialogButtonBox::Open)->text().toStdString();
}

// The splash is on screen, picture and all, as soon as showpainted returns: before the long
// start-up that follows keeps the loop from painting.
TEST(splash, IsPaintedWhenShowPaintedReturns)
{
    ensureqtapp();
    Tf_runpic splash;
    splash.showpainted();
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
    const QImage shown = splash.screen()->grabWindow(splash.winId()).toImage();
    const QImage picture = splash.Image1->pixmap().toImage();
    // The form is one row taller than its picture.
    ASSERT_EQ(shown.width(), picture.width());
    ASSERT_EQ(shown.height(), picture.height() + 1);
    int same = 0, samples = 0;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7, ++samples)
            same += shown.pixel(x, y) == picture.pixel(x, y);
    EXPECT_GT(same, samples * 9 / 10);
    QDir().mkpath(ZIZ_SCREENSHOT_DIR);
    EXPECT_TRUE(shown.save(QString(ZIZ_SCREENSHOT_DIR) + "/runpic.png"));
}

} // namespace

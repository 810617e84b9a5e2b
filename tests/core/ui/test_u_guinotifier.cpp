// The program's message boxes: a text of any length shows at once.
#include "u_guinotifier.h"

#include "ziz_qtapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <string>

namespace {

TEST(guinotifier, AHugeTextIsCutForTheBox)
{
    ensureqtapp();
    tguinotifier notifier;
    // A whole damaged line quoted in a message; the box would take seconds per megabyte.
    const std::string line(300000, '1');
    QStringList shown;
    auto read = [&shown](QMessageBox::StandardButton press) {
        QTimer::singleShot(0, [&shown, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown << box->text();
            EXPECT_TRUE(savescreenshot(*box, "guinotifier_" + QString::number(shown.size())));
            box->button(press)->click();
        });
    };
    read(QMessageBox::Ok);
    notifier.showmessage("第1行不是两个号码：" + line);
    read(QMessageBox::No);
    EXPECT_EQ(notifier.ask("第1行：" + line, "提示", taskbuttons::yesno), tanswer::no);
    ASSERT_EQ(shown.size(), 2);
    for (const QString& text : shown) {
        EXPECT_EQ(text.size(), 20002);
        EXPECT_TRUE(text.endsWith("1……"));
    }
    EXPECT_TRUE(shown[0].startsWith("第1行不是两个号码：111"));

    read(QMessageBox::Ok);
    notifier.showmessage("消息");
    EXPECT_EQ(shown.back(), "消息");
}

// The program writes its filters as pairs joined by "|"; a dialog reads its patterns from
// entries joined by ";;" and would otherwise list no file at all.
TEST(guinotifier, FileDialogsGetTheirFiltersAsEntries)
{
    ensureqtapp();
    struct tcase {
        std::string filter;
        QStringList entries;
    };
    const tcase cases[] = {
        {"组号结果文件(*.txt)|*.txt", {"组号结果文件(*.txt)"}},
        {"记事本格式(*.txt)|*.txt| 本软件专用格式(*.chs)|*.chs", {"记事本格式(*.txt)", "本软件专用格式(*.chs)"}},
        {"文件|*.txt", {"文件 (*.txt)"}},
        {"计划结果文件(*.txt)", {"计划结果文件(*.txt)"}},
    };
    tguinotifier notifier;
    for (const tcase& c : cases) {
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            for (const QString& f : dialog->nameFilters())
                shown << f.trimmed();
            EXPECT_TRUE(savescreenshot(*dialog, "guinotifier_filter"));
            dialog->reject();
        });
        EXPECT_EQ(notifier.pickfilein("打开", c.filter, {}, false), "");
        EXPECT_EQ(shown, c.entries) << c.filter;
    }
}

// The program's filters ("描述(*.txt)|*.txt") become Qt's, so that a dialog lists the files
// they name: Qt reads the masks from the parentheses that end each filter.
TEST(guinotifier, FiltersListTheFilesTheyName)
{
    ensureqtapp();
    struct tcase {
        std::string filter;
        QString qt;
        QStringList masks;
    };
    const tcase cases[] = {
        {"公式集文件(*.txt)|*.txt", "公式集文件(*.txt)", {"*.txt"}},
        {"记事本格式(*.txt)|*.txt| 本软件专用格式(*.chs)|*.chs", "记事本格式(*.txt);;本软件专用格式(*.chs)", {"*.txt"}},
        {"图片|*.bmp;*.jpg", "图片 (*.bmp *.jpg)", {"*.bmp", "*.jpg"}},
        {"文本文件(*.txt)", "文本文件(*.txt)", {"*.txt"}},
    };
    for (const tcase& c : cases) {
        const QString qt = dialogfilter(c.filter);
        EXPECT_EQ(qt.toStdString(), c.qt.toStdString());
        QFileDialog dialog(nullptr, "t", QString(), qt);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->nameFilters(), c.masks) << c.filter;
    }
}

// A save dialog starts in its folder with the proposed name, and reports the filter the user
// left chosen, so that a command can give the name that filter's extension.
TEST(guinotifier, ASaveDialogProposesItsNameAndReportsTheFilterChosen)
{
    ensureqtapp();
    const QString folder = QDir::tempPath();
    const std::string filter = "出号设置条件格式(*.chs)|*.chs| 记事本格式(*.txt)|*.txt";
    tguinotifier notifier;
    for (const int32_t pick : {0, 1}) {
        QString proposed;
        QTimer::singleShot(0, [&, pick] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            proposed = dialog->selectedFiles().value(0);
            dialog->selectNameFilter(dialog->nameFilters().at(pick));
            dialog->selectFile("zhzh_notexisting_a");
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept: takes the name typed
        });
        const tfilechoice c = notifier.choosefile({"保存出号设置", filter, folder.toStdString(), "数据类型", true, {}});
        EXPECT_EQ(QFileInfo(proposed).fileName(), "数据类型");
        EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_EQ(QFileInfo(QString::fromStdString(c.path)).fileName(),
                  pick == 0 ? "zhzh_notexisting_a.chs" : "zhzh_notexisting_a.txt");
        EXPECT_EQ(c.filter, pick);
    }
    const std::string three = "甲(*.a)|*.a|乙(*.b)|*.b|丙|*.c";
    EXPECT_EQ(dialogfilterindex(three, "丙 (*.c)"), 2);
    EXPECT_EQ(dialogfilterindex(three, "乙(*.b)"), 1);
    EXPECT_EQ(dialogfilterindex(three, ""), 0);
}

// A file of text, there before the command.
void keepfile(const QString& path)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("kept");
}

// Answers the save dialog the next call opens: choose picks in it, then it is accepted; a
// question about replacing a file gets answer, and its text is kept in asked.
void answersave(const std::function<void(QFileDialog&)>& choose, QMessageBox::StandardButton answer, QString& asked)
{
    QTimer::singleShot(0, [=, &asked] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        choose(*dialog);
        QTimer::singleShot(0, [=, &asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            asked = box->text();
            EXPECT_TRUE(savescreenshot(*box, "guinotifier_replace_question"));
            box->button(answer)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
}

// A name typed without an extension takes the chosen filter's before the dialog asks about
// replacing a file: the question is about the file the command will write.
TEST(guinotifier, TheReplaceQuestionIsAboutTheNameWithTheChosenFiltersExtension)
{
    ensureqtapp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    keepfile(dir.filePath("zh.txt"));
    tguinotifier notifier;
    QString asked;
    answersave(
        [](QFileDialog& dialog) {
            dialog.selectNameFilter(dialog.nameFilters().at(1));
            dialog.selectFile("zh");
        },
        QMessageBox::No, asked);
    const tfilechoice c =
        notifier.choosefile({"保存", "出号设置条件格式(*.chs)|*.chs| 记事本格式(*.txt)|*.txt", dir.path().toStdString(), {}, true, {}});
    EXPECT_TRUE(asked.contains("zh.txt")) << asked.toStdString();
    EXPECT_EQ(c.path, "");
    QFile old(dir.filePath("zh.txt"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "kept");
}

// An export that adds its own extension to a name with another one ("x.dat" becomes
// "x.dat.txt") is asked about the file it will write, and gets that name.
TEST(guinotifier, TheReplaceQuestionIsAboutTheNameTheCommandWrites)
{
    ensureqtapp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    keepfile(dir.filePath("x.dat.txt"));
    tguinotifier notifier;
    for (const bool replace : {false, true}) {
        QString asked;
        answersave([](QFileDialog& dialog) { dialog.selectFile("x.dat"); }, replace ? QMessageBox::Yes : QMessageBox::No,
                   asked);
        const std::string path = picksavewithext(notifier, "导出指标值", "指标值(*.txt)", dir.path().toStdString(), ".txt");
        EXPECT_TRUE(asked.contains("x.dat.txt")) << asked.toStdString();
        EXPECT_EQ(path, replace ? dir.filePath("x.dat.txt").toStdString() : std::string());
    }
}

// A command whose extension follows the filter chosen is asked about the name with that
// filter's extension, whatever extension the name typed has.
TEST(guinotifier, TheReplaceQuestionFollowsTheFilterChosen)
{
    ensureqtapp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string filter = "记事本格式(*.txt)|*.txt| 本软件专用格式(*.chs)|*.chs";
    const auto written = [](const std::string& name, int32_t chosen) {
        return withext(name, chosen == 1 ? ".chs" : ".txt");
    };
    for (const int32_t pick : {0, 1}) {
        const QString file = pick == 1 ? "x4.dat.chs" : "x4.dat.txt";
        keepfile(dir.filePath(file));
        tguinotifier notifier;
        QString asked;
        answersave(
            [pick](QFileDialog& dialog) {
                dialog.selectNameFilter(dialog.nameFilters().at(pick));
                dialog.selectFile("x4.dat");
            },
            QMessageBox::Yes, asked);
        const tfilechoice c = notifier.choosefile({"保存出号设置", filter, dir.path().toStdString(), {}, true, written});
        EXPECT_TRUE(asked.contains(file)) << asked.toStdString();
        EXPECT_EQ(c.path, dir.filePath(file).toStdString());
        EXPECT_EQ(c.filter, pick);
    }
}

} // namespace

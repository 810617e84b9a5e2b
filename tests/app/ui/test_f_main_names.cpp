// Names typed in the real main window: each box that sends a name to a file refuses, when
// the user confirms, what that file could not give back as typed, says which character,
// and keeps the dialog open with the text as it was typed.
#include "f_addselfzb.h"
#include "f_alarmlist.h"
#include "f_cpstyle.h"
#include "f_edit.h"
#include "f_fxd.h"
#include "f_grid_editor.h"
#include "f_jzset.h"
#include "f_main.h"
#include "f_memo.h"
#include "f_moredb.h"
#include "f_mlszh_set.h"
#include "f_playway.h"
#include "f_predict.h"
#include "f_regularzbzh.h"
#include "f_regularzbzhset.h"
#include "f_set.h"
#include "f_tjfh.h"
#include "f_ver_zsd.h"
#include "f_ver_zsd_style_editor.h"
#include "f_zbpx.h"
#include "f_zhgl.h"
#include "f_zhgl_ssjh_editor.h"
#include "u_fxd.h"
#include "u_program.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class namestest : public ::testing::Test {
public:
    ttempfolder folder;
    tscriptednotifier notes;
    std::unique_ptr<tprogram> program;

    Tf_main& main() { return program->mainwindow(); }
    tpublic& pub() { return program->pub(); }

    void SetUp() override
    {
        ensureqtapp();
        QApplication::setQuitOnLastWindowClosed(false);
        folder.write("database/basedata0.rec",
                     drawfilebytes(2009001, 30, [](int32_t i, int32_t k) { return (k * 3 + i * 7) % 10 + 1; }));
        program = std::make_unique<tprogram>(folder.path(), &notes);
        program->show();
        main().setWindowState(Qt::WindowNoState);
        main().resize(1100, 760);
        QApplication::processEvents();
    }
    void TearDown() override { program.reset(); }

    // The settings page with two alarms in its list.
    void alarmsshown()
    {
        main().n_set->trigger();
        QApplication::processEvents();
        main().alarms.alarm_list = {{"甲", "z_hz>1", "", false}, {"乙", "z_hz>2", "", false}};
        main().f_alarmlist->fill();
    }
    // The chart tab of the analysis page, over a library with one class.
    Tf_ver_zsd& chartsshown()
    {
        pub().grid_admin.classes.classnames = {"常用"};
        main().n_fxd->trigger();
        main().f_fxd->showtab(tab_ver_zsd);
        QApplication::processEvents();
        return *main().f_fxd->ts_ver_zsd;
    }
};

QLineEdit* boxnamed(QDialog& d, const char* name)
{
    return d.findChild<QLineEdit*>(name);
}

struct tnamebox {
    const char* name;
    const char* typed;
    const char* told; // in the message
    // Shows what the dialog needs; the dialog that takes the name.
    std::function<QDialog*(namestest&)> prepare;
    // The user's action that opens it.
    std::function<void(namestest&)> open;
    // The name box (a line edit of the dialog, or a cell for the class editor).
    std::function<void(QDialog&, const QString&)> type;
    std::function<QString(QDialog&)> typedtext;
    // The click that confirms the name.
    std::function<void(QDialog&)> confirm;
    // After the dialog was left: nothing of the name was stored.
    std::function<void(namestest&)> unchanged;
};

// The common case: the name in the line edit of that object name.
std::function<void(QDialog&, const QString&)> intobox(const char* box)
{
    return [box](QDialog& d, const QString& text) { boxnamed(d, box)->setText(text); };
}
std::function<QString(QDialog&)> frombox(const char* box)
{
    return [box](QDialog& d) { return boxnamed(d, box)->text(); };
}
std::function<void(QDialog&)> clicking(const char* button)
{
    return [button](QDialog& d) { d.findChild<QPushButton*>(button)->click(); };
}

TEST_F(namestest, EachNameBoxRefusesWhatItsFileCannotHoldAndKeepsTheText)
{
    const tnamebox rows[] = {
        {"plan item name", "甲|乙", "“|”",
         [](namestest& t) -> QDialog* {
             t.main().n_zhgl->trigger();
             QApplication::processEvents();
             return t.main().f_zhgl->f_zhgl_ssjh_editor;
         },
         [](namestest& t) { t.main().f_zhgl->b_ssjh_editor->click(); }, intobox("e_jhmm"), frombox("e_jhmm"),
         [](QDialog& d) {
             auto& e = dynamic_cast<Tf_zhgl_ssjh_editor&>(d);
             const int before = e.lb_jhxm->count();
             e.b_add->click();
             EXPECT_EQ(e.lb_jhxm->count(), before);
         },
         nullptr},
        {"magic scheme name", "杀号\xF0\x9F\x98\x80", "（U+1F600）",
         [](namestest& t) -> QDialog* {
             t.main().n_predict->trigger();
             QApplication::processEvents();
             return t.main().f_predict->f_mlszh_set;
         },
         [](namestest& t) { t.main().f_predict->b_mlszh_addfa->click(); }, intobox("e_fa_name"), frombox("e_fa_name"),
         clicking("b_ok"), [](namestest& t) { EXPECT_TRUE(t.pub().mlszh_fa_list.size() <= 1u); }},
    };
    for (const tnamebox& row : rows) {
        SCOPED_TRACE(row.name);
        notes.messages.clear();
        QDialog* dialog = row.prepare(*this);
        ASSERT_NE(dialog, nullptr);
        bool acted = false;
        whenvisible<QDialog>(dialog, [&](QDialog& d) {
            acted = true;
            row.type(d, QString::fromUtf8(row.typed));
            row.confirm(d);
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
            EXPECT_EQ(row.typedtext(d).toStdString(), row.typed) << "the text stays as typed";
            ASSERT_FALSE(notes.messages.empty());
            EXPECT_NE(notes.messages.back().find(row.told), std::string::npos) << notes.messages.back();
            EXPECT_TRUE(savescreenshot(d, QString("names_") + row.name));
        });
        row.open(*this);
        EXPECT_TRUE(acted);
        if (row.unchanged)
            row.unchanged(*this);
    }
}

} // namespace

// Names typed in the real main window: each box that sends a name to a file refuses, when
// the user confirms, what that file could not give back as typed, says which character,
// and keeps the dialog open with the text as it was typed.
#include "f_addselfzb.h"
#include "f_alarmlist.h"
#include "f_cpstyle.h"
#include "f_edit.h"
#include "f_fxd.h"
#include "f_getchoiceextend_plus.h"
#include "f_grid_editor.h"
#include "f_hns.h"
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
#include "f_sjq_selfcond.h"
#include "f_tdsh.h"
#include "f_tjfz.h"
#include "f_tjfh.h"
#include "f_ver_zsd.h"
#include "f_ver_zsd_style_editor.h"
#include "f_xtqz.h"
#include "f_zbchoose.h"
#include "f_zbpx.h"
#include "f_zhgl.h"
#include "f_zhgl_ssjh_editor.h"
#include "ziz_mainwindow.h"
#include "f_zh.h"
#include "u_checklist.h"
#include "u_fxd.h"
#include "u_mainlinks.h"
#include "u_zhcondforms.h"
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

class namestest : public tthirtydrawsprogramtest {
public:
    // 参数设置 over two alarms, with act run while it shows; it is left by 取消 afterwards.
    void insettings(std::function<void(Tf_set&)> act)
    {
        main().alarms.alarm_list = {{"甲", "z_hz>1", "", false}, {"乙", "z_hz>2", "", false}};
        whenvisible<Tf_set>(main().f_set, [act](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_alarm);
            act(s);
        });
        main().n_set->trigger();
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
        {"alarm rename", "甲 ", "首尾不能是空格",
         [](namestest& t) -> QDialog* { return t.main().f_alarmlist->f_edit; },
         [](namestest& t) {
             t.insettings([&t](Tf_set&) {
                 t.main().f_alarmlist->lb_alarm_set->setCurrentRow(0);
                 t.main().f_alarmlist->b_alarm_name->click();
                 EXPECT_EQ(t.main().alarms.alarm_list[0].str_caption, "甲");
             });
         },
         intobox("edit1"), frombox("edit1"), clicking("b_ok"), nullptr},
        {"combined alarm name", "한글", "（U+D55C）",
         [](namestest& t) -> QDialog* { return t.main().f_alarmlist->f_tjfh; },
         [](namestest& t) {
             t.insettings([&t](Tf_set&) {
                 t.main().f_alarmlist->lb_alarm_set->selectAll();
                 t.main().f_alarmlist->b_alarm_tjfh->click();
                 EXPECT_EQ(t.main().alarms.alarm_list.size(), 2u);
             });
         },
         intobox("e_caption"), frombox("e_caption"), clicking("b_ok"), nullptr},
        {"chart name", "图\xF0\x9F\x98\x80", "（U+1F600）",
         [](namestest& t) -> QDialog* {
             t.chartsshown();
             return t.main().chartforms.f_grid_editor;
         },
         [](namestest& t) { t.main().f_fxd->ts_ver_zsd->mi_addgrid->trigger(); }, intobox("e_grid_mm"),
         frombox("e_grid_mm"), clicking("b_ok"),
         [](namestest& t) { EXPECT_EQ(t.pub().grid_admin.setting.gridcount(), 0); }},
        {"chart class name", "类\xF0\x9F\x98\x80", "（U+1F600）",
         [](namestest& t) -> QDialog* {
             t.chartsshown();
             return t.main().chartforms.f_ver_zsd_style_editor;
         },
         [](namestest& t) { t.main().f_fxd->ts_ver_zsd->mi_modifygridclass->trigger(); },
         [](QDialog& d, const QString& text) {
             dynamic_cast<Tf_ver_zsd_style_editor&>(d).sg_grid_class->item(1, 1)->setText(text);
         },
         [](QDialog& d) { return dynamic_cast<Tf_ver_zsd_style_editor&>(d).sg_grid_class->item(1, 1)->text(); },
         clicking("b_ok"),
         [](namestest& t) { EXPECT_EQ(t.pub().grid_admin.classes.classnames, std::vector<std::string>{"常用"}); }},
        {"user indicator name", "和值한", "（U+D55C）",
         [](namestest& t) -> QDialog* {
             t.main().n_zbpx->trigger();
             QApplication::processEvents();
             Tf_memo& memo = *t.main().indicatorforms.f_memo;
             whenvisible<Tf_memo>(&memo, [](Tf_memo& m) {
                 m.m_content->setPlainText("我的指标");
                 m.b_ok->click();
             });
             t.main().f_zbpx->b_editfz->click();
             return t.main().indicatorforms.f_addselfzb;
         },
         [](namestest& t) { t.main().f_zbpx->b_add->click(); },
         [](QDialog& d, const QString& text) {
             boxnamed(d, "Edit1")->setText("z_hz");
             boxnamed(d, "Edit2")->setText(text);
         },
         frombox("Edit2"), clicking("b_ok"), [](namestest& t) { EXPECT_EQ(t.main().f_zbpx->lb_save->count(), 0); }},
        {"matrix name", "矩阵\xF0\x9F\x98\x80", "（U+1F600）",
         [](namestest& t) -> QDialog* {
             t.main().n_moredb->trigger();
             QApplication::processEvents();
             return t.main().chartforms.f_jzset;
         },
         [](namestest& t) { t.main().f_moredb->b_tyzsd_modify->click(); }, intobox("e_qm"), frombox("e_qm"),
         clicking("b_ok"), [](namestest& t) { EXPECT_NE(t.main().f_moredb->e_tyzsd_qm->text(), "矩阵\xF0\x9F\x98\x80"); }},
        {"common combination name", "和 尾", "空格",
         [](namestest& t) -> QDialog* { return t.main().chartforms.f_regularzbzhset->f_regularzbzh; },
         [](namestest& t) { t.main().chartforms.f_regularzbzhset->b_zbzhfx_add->click(); },
         [](QDialog& d, const QString& text) {
             boxnamed(d, "Edit1")->setText(text);
             boxnamed(d, "Edit2")->setText("z_hw");
         },
         frombox("Edit1"), clicking("b_ok"), nullptr},
        {"play way name", "前 三", "空格", [](namestest& t) -> QDialog* { return t.main().f_playway; },
         [](namestest& t) { t.main().n_playway->trigger(); },
         [](QDialog& d, const QString& text) {
             boxnamed(d, "e_name")->setText(text);
             boxnamed(d, "e_site")->setText("123");
         },
         frombox("e_name"),
         [](QDialog& d) {
             auto& p = dynamic_cast<Tf_playway&>(d);
             const int before = p.ListBox1->count();
             p.b_add->click();
             EXPECT_EQ(p.ListBox1->count(), before);
         },
         nullptr},
        {"kind name", "彩\xF0\x9F\x98\x80", "（U+1F600）", [](namestest& t) -> QDialog* { return t.main().f_cpstyle; },
         [](namestest& t) { t.main().n_cpstyle->trigger(); }, intobox("e_cpmm"), frombox("e_cpmm"),
         clicking("Button1"), [](namestest& t) { EXPECT_EQ(t.pub().curcp().cpname.find("\xF0\x9F\x98\x80"), std::string::npos); }},
        {"qq name", "qq\xF0\x9F\x98\x80", "（U+1F600）", [](namestest& t) -> QDialog* { return t.main().f_set->f_edit; },
         [](namestest& t) {
             t.insettings([&t](Tf_set& s) {
                 s.b_fs_add->click();
                 EXPECT_EQ(s.lb_fs->count(), 0);
             });
         },
         intobox("edit1"), frombox("edit1"), clicking("b_ok"), nullptr},
        {"condition group name", "组{甲", "“{”",
         [](namestest& t) -> QDialog* {
             t.main().n_zh->trigger();
             QApplication::processEvents();
             return t.main().f_zh->condforms->f_tjfz;
         },
         [](namestest& t) { t.main().f_zh->b_addfz->click(); }, intobox("e_fzcaption"), frombox("e_fzcaption"),
         clicking("b_ok"), nullptr},
        {"value pick name", "取值\xF0\x9F\x98\x80", "（U+1F600）",
         [](namestest& t) -> QDialog* { return t.main().indicatorforms.f_xtqz; },
         [](namestest& t) {
             tvaluepick pick;
             pick.name = "和值";
             pick.items = {"1", "2"};
             EXPECT_FALSE(tmainchartlinks(t.main()).choosextqz(pick));
         },
         intobox("e_zbmm"), frombox("e_zbmm"), clicking("b_ok"), nullptr},
        {"value choice name", "和값", "（U+AC12）",
         [](namestest& t) -> QDialog* { return t.main().indicatorforms.f_getchoiceextend_plus; },
         [](namestest& t) {
             std::vector<int32_t> values;
             EXPECT_FALSE(tmainchartlinks(t.main()).choosevalues("z_hz", 6, 18, values));
         },
         intobox("e_zbmm"), frombox("e_zbmm"), clicking("b_ok"), nullptr},
        {"custom kill indicator name", "杀值\xF0\x9F\x98\x80", "（U+1F600）",
         [](namestest& t) -> QDialog* {
             t.main().n_tdsh->trigger();
             QApplication::processEvents();
             return t.main().indicatorforms.f_zbchoose;
         },
         [](namestest& t) { t.main().f_tdsh->b_selfgs_gene->click(); },
         [](QDialog& d, const QString& text) {
             boxnamed(d, "e_zbcode")->setText("z_hz");
             boxnamed(d, "e_zbname")->setText(text);
         },
         frombox("e_zbname"), clicking("b_ok"),
         [](namestest& t) { EXPECT_TRUE(t.notes.pickfolders.empty()) << "no file was asked for"; }},
    };
    for (const tnamebox& row : rows) {
        SCOPED_TRACE(row.name);
        notes.messages.clear();
        notes.pickfolders.clear();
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

// The hit count dialog of a distribution column is made at its first use: driven as the
// modal window it is.
TEST_F(namestest, TheHitCountConditionNameIsRefusedWithTheDialogOpen)
{
    thitcountpick hit;
    hit.numbers = {"1=甲", "2=乙"};
    hit.counts = {"0", "1", "2"};
    hit.formulas = {"z_num1", "z_num2"};
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Tf_sjq_selfcond*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        acted = true;
        d->clb_hm->setchecked(1, true);
        d->clb_gs->setchecked(2, true);
        d->e_caption->setText("位置\xF0\x9F\x98\x80");
        d->b_ok->click();
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        EXPECT_EQ(d->e_caption->text().toStdString(), "位置\xF0\x9F\x98\x80");
        EXPECT_TRUE(!notes.messages.empty() && notes.messages.back().find("（U+1F600）") != std::string::npos);
        EXPECT_TRUE(savescreenshot(*d, "names_hit count condition name"));
        d->reject();
    });
    EXPECT_FALSE(tmainchartlinks(main()).choosehitcount(hit));
    EXPECT_TRUE(acted);
}

// The matrix name of the analysis page is the first line of the file 保存行列式 writes.
TEST_F(namestest, TheMatrixNameIsRefusedBeforeAnythingIsAskedOrWritten)
{
    main().n_fxd->trigger();
    main().f_fxd->showtab(tab_hns);
    QApplication::processEvents();
    Tf_hns& hns = *main().f_fxd->ts_hns;
    hns.e_hns_qm->setText("两\xF0\x9F\x98\x80行");
    // Should the save dialog come up after all, it is turned down.
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            asked = true;
            w->close();
        }
    });
    hns.b_saverandsx->click();
    EXPECT_FALSE(asked);
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_NE(notes.messages.back().find("行列式名称"), std::string::npos) << notes.messages.back();
    EXPECT_EQ(hns.e_hns_qm->text().toStdString(), "两\xF0\x9F\x98\x80行");
    EXPECT_TRUE(savescreenshot(main(), "names_matrix name"));
}

} // namespace

// The draw data and its small dialogs as a user meets them through the main window: the kind
// dialog, the play-way dialog, the tile entry of a draw and the prize check, driven with the
// mouse and the keys, each caption shown whole.
#include "dialog_testing.h"
#include "f_addsj.h"
#include "f_checkreward.h"
#include "f_cpstyle.h"
#include "f_gxsjq.h"
#include "f_perm_style.h"
#include "f_playsel.h"
#include "f_playway.h"
#include "f_xgzh.h"
#include "u_cpstyle.h"
#include "u_drawentry.h"
#include "ziz_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Every label, button and group title of the window that shows less than its whole text.
std::vector<std::string> cutcaptions(QWidget& window)
{
    std::vector<std::string> cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        int need = 0;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            text = l->text();
            need = l->fontMetrics().horizontalAdvance(text) + 2 * l->margin();
            if (l->width() < need)
                cut.push_back(text.toStdString());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (b->width() < b->minimumSizeHint().width())
                cut.push_back(b->text().toStdString());
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (g->width() < g->fontMetrics().horizontalAdvance(g->title()))
                cut.push_back(g->title().toStdString());
        }
    }
    return cut;
}

// The main window at each size the program is used at; the dialogs are windows of their own
// and must show their captions whole at either.
const QSize screens[] = {{1024, 768}, {1920, 1080}};

class drawdialogstest : public tprogramtest {
protected:
    void sized(const QSize& s)
    {
        main().setWindowState(Qt::WindowNoState);
        main().resize(s);
        QApplication::processEvents();
    }
};

// A kind is chosen with the arrow keys as with the mouse; 确定修改 keeps 50 bytes of a longer
// name and stores no special numbers once the box is unticked; Esc leaves the dialog open.
TEST_F(drawdialogstest, TheKindDialogByKeysAndItsStoredKind)
{
    threedraws();
    start();
    for (const QSize& s : screens) {
        sized(s);
        whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
            EXPECT_TRUE(d.rb[0]->isChecked());
            EXPECT_EQ(d.e_cpmm->text(), "自定义彩种0");
            EXPECT_EQ(cutcaptions(d), std::vector<std::string>{});
            EXPECT_TRUE(savescreenshot(d, "f_cpstyle_keys"));
            QApplication::setActiveWindow(&d);
            d.rb[0]->setFocus();
            QApplication::processEvents();
            QTest::keyClick(d.rb[0], Qt::Key_Down);
            EXPECT_TRUE(d.rb[1]->isChecked());
            EXPECT_EQ(d.e_cpmm->text(), "自定义彩种1") << "a kind chosen with the keys is shown as a click shows it";
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible());
            QTest::keyClick(d.rb[1], Qt::Key_Up);
            EXPECT_TRUE(d.rb[0]->isChecked());
            EXPECT_EQ(d.e_cpmm->text(), "自定义彩种0");
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        main().n_cpstyle->trigger();
        EXPECT_EQ(pub().cur_cpindex, 0);
    }

    const std::string name(30, 'a'); // 60 bytes
    whenshown<Tf_cpstyle>(main().f_cpstyle, [&](Tf_cpstyle& d) {
        QTest::mouseClick(d.rb[2], Qt::LeftButton);
        EXPECT_TRUE(d.cb_hasspec->isChecked());
        QTest::mouseClick(d.cb_hasspec, Qt::LeftButton);
        EXPECT_FALSE(d.combo_fhgs->isEnabled());
        EXPECT_FALSE(d.combo_spec_from->isEnabled());
        d.e_cpmm->setText(QString::fromStdString(name + name));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(d.rb[2]->text().toStdString(), name + name) << "the caption is the name as typed";
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();
    EXPECT_EQ(pub().cur_cpindex, 2);
    const std::string file = folder.read("database/cps.typ");
    ASSERT_EQ(file.size(), 3402u);
    const std::string rec = file.substr(2 * 162, 162);
    EXPECT_EQ(uint8_t(rec[1]), 50);
    EXPECT_EQ(rec.substr(2, 50), std::string(50, 'a'));
    EXPECT_EQ(rec[55], 0) << "fhgs";
    EXPECT_EQ(rec[58], 0) << "hasspec";
    EXPECT_EQ(pub().cp_fcount, 0);
    EXPECT_EQ(pub().cpstylelist[2].zh_label, "主号");
    EXPECT_EQ(pub().cpstylelist[2].spec_label, "特别号");
}

// The play-way list takes the focus with nothing chosen; the first Down chooses its first
// line and fills both boxes; 上移 on the first line does nothing and says nothing; a double
// click chooses and confirms.
TEST_F(drawdialogstest, ThePlayWayDialogByKeysAndDoubleClick)
{
    threedraws();
    start();
    notes.messages.clear();
    for (const QSize& s : screens) {
        sized(s);
        whenshown<Tf_playway>(main().f_playway, [this](Tf_playway& d) {
            EXPECT_EQ(d.focusWidget(), d.ListBox1);
            EXPECT_EQ(d.ListBox1->currentRow(), -1);
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            EXPECT_EQ(d.e_site->text(), "12345") << "no line holds the current positions";
            EXPECT_EQ(cutcaptions(d), std::vector<std::string>{});
            EXPECT_LE(d.ListBox1->sizeHintForColumn(0), d.ListBox1->viewport()->width());
            EXPECT_TRUE(savescreenshot(d, "f_playway_keys"));
            QTest::keyClick(d.ListBox1, Qt::Key_Down);
            EXPECT_EQ(d.e_name->text(), "原始玩法");
            EXPECT_EQ(d.e_site->text(), "123456");
            QTest::mouseClick(d.b_up, Qt::LeftButton);
            EXPECT_EQ(d.ListBox1->currentRow(), 0);
            EXPECT_TRUE(notes.messages.empty());
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible());
            QTest::mouseClick(d.b_cancel, Qt::LeftButton);
        });
        main().n_playway->trigger();
        EXPECT_EQ(pub().curdatainfo().str_playway_site, "12345");
    }

    whenshown<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        // A double click is a press and release, then a second press that is the double click.
        const QPoint at = d.ListBox1->visualItemRect(d.ListBox1->item(0)).center();
        QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(d.ListBox1->viewport(), Qt::LeftButton, {}, at);
    });
    main().n_playway->trigger();
    EXPECT_EQ(pub().curdatainfo().str_playway_name, "原始玩法");
    EXPECT_EQ(pub().curdatainfo().str_playway_site, "123456");
    EXPECT_EQ(pub().zcount, 6);
    EXPECT_EQ(pub().fcount, 0);
}

// The number-order and play-selection dialogs show their captions whole and keep what the
// keys choose.
TEST_F(drawdialogstest, TheOrderAndSelectionDialogsShowTheirCaptionsWhole)
{
    threedraws();
    start();
    for (const QSize& s : screens) {
        sized(s);
        whenshown<Tf_perm_style>(main().f_perm_style, [](Tf_perm_style& d) {
            EXPECT_EQ(d.windowTitle(), "开奖号码排列顺序设置");
            EXPECT_TRUE(d.rb_dx->isChecked());
            EXPECT_EQ(cutcaptions(d), std::vector<std::string>{});
            EXPECT_TRUE(savescreenshot(d, "f_perm_style"));
            QTest::mouseClick(d.b_cancel, Qt::LeftButton);
        });
        main().n_perm_style->trigger();
        whenshown<Tf_playsel>(main().f_playsel, [](Tf_playsel& d) {
            EXPECT_EQ(d.windowTitle(), "玩法选择");
            EXPECT_EQ(cutcaptions(d), std::vector<std::string>{});
            EXPECT_TRUE(savescreenshot(d, "f_playsel"));
            QTest::mouseClick(d.b_cancel, Qt::LeftButton);
        });
        main().n_playsel->trigger();
    }
}

// The draw database window opened from the menu shows every column title and cell whole, the
// ten positions' "第10位" included, at either screen size.
TEST_F(drawdialogstest, TheDrawDatabaseShowsItsTitlesAndCellsWhole)
{
    threedraws();
    start();
    for (const QSize& s : screens) {
        sized(s);
        whenshown<Tf_gxsjq>(main().f_gxsjq, [&](Tf_gxsjq& g) {
            EXPECT_EQ(cutcaptions(g), std::vector<std::string>{});
            const QAbstractItemModel* model = g.sg_sjk->model();
            const QHeaderView* header = g.sg_sjk->horizontalHeader();
            const QFontMetrics fm(g.sg_sjk->font());
            ASSERT_GT(model->rowCount(), 0);
            for (int c = 0; c < model->columnCount(); ++c) {
                EXPECT_GE(g.sg_sjk->columnWidth(c), header->sectionSizeHint(c))
                    << model->headerData(c, Qt::Horizontal).toString().toStdString();
                for (int r = 0; r < model->rowCount(); ++r)
                    EXPECT_GE(g.sg_sjk->columnWidth(c), fm.horizontalAdvance(model->index(r, c).data().toString()))
                        << r << "," << c;
            }
            EXPECT_TRUE(savescreenshot(g, QString("f_gxsjq_%1").arg(s.width())));
            QTest::mouseClick(g.b_return, Qt::LeftButton);
        });
        main().n_gxsjq->trigger();
    }
}

// A draw of six main numbers and one special number picked on the tiles: the boxes show the
// chosen numbers in ascending order, a tile out of range keeps its colour, the issue must have
// seven digits and a second draw of the same issue is refused.
TEST_F(drawdialogstest, TheTileEntryOfADraw)
{
    folder.write("database/basedata0.rec", drawfilebytes(2009002, 2));
    start();
    sized(screens[0]);
    auto tile = [](Tf_addsj& d, int v) { return d.findChild<QLabel*>(QString("tile%1").arg(v)); };
    auto box = [](Tf_addsj& d, int i) { return d.findChild<QLabel*>(QString("box%1").arg(i))->text().toStdString(); };
    auto enter = [&](const char* issue, bool seven) {
        whenshown<Tf_gxsjq>(main().f_gxsjq, [&](Tf_gxsjq& g) {
            whenshown<Tf_addsj>(main().f_addsj, [&](Tf_addsj& d) {
                EXPECT_EQ(cutcaptions(d), std::vector<std::string>{});
                for (int v : {7, 3, 33})
                    QTest::mouseClick(tile(d, v), Qt::LeftButton);
                EXPECT_EQ(box(d, 1) + box(d, 2) + box(d, 3), "030733");
                const QColor before = tile(d, 35)->palette().color(QPalette::Window);
                QTest::mouseClick(tile(d, 35), Qt::LeftButton); // above zmax while mains are chosen
                EXPECT_EQ(tile(d, 35)->palette().color(QPalette::Window), before);
                EXPECT_EQ(box(d, 4), "");
                for (int v : {1, 2, 4})
                    QTest::mouseClick(tile(d, v), Qt::LeftButton);
                QTest::mouseClick(tile(d, 20), Qt::LeftButton); // above fmax: refused
                EXPECT_EQ(box(d, 7), "");
                QTest::mouseClick(tile(d, 12), Qt::LeftButton);
                EXPECT_EQ(box(d, 7), "12");
                QTest::mouseClick(tile(d, 5), Qt::LeftButton); // all filled: nothing
                EXPECT_EQ(box(d, 1) + box(d, 6) + box(d, 7), "013312");
                EXPECT_TRUE(savescreenshot(d, "f_addsj_tiles"));
                if (!seven) {
                    QTest::keyClicks(d.e_qs, "200900");
                    QTest::mouseClick(d.b_add, Qt::LeftButton);
                    EXPECT_TRUE(d.isVisible());
                    d.e_qs->clear();
                }
                QTest::keyClicks(d.e_qs, issue);
                QTest::mouseClick(d.b_add, Qt::LeftButton);
            });
            QTest::mouseDClick(g.gb_add, Qt::LeftButton); // shows 图形化添加
            QTest::mouseClick(g.b_picadd, Qt::LeftButton);
        });
        main().n_gxsjq->trigger();
    };
    notes.messages.clear();
    enter("2009001", false);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"期数必须是七位比如2009001"});
    ASSERT_EQ(pub().basedm.recordcount(), 3);
    const std::string file = folder.read("database/basedata0.rec");
    ASSERT_EQ(file.size(), 3 * sizeof(tdraw_rec));
    tdraw_rec first;
    std::memcpy(&first, file.data(), sizeof first);
    EXPECT_EQ(first.fields[0], 2009001) << "an issue before the first stored one sits first in the file";
    EXPECT_EQ(std::vector<int32_t>(first.fields + 1, first.fields + 8), (std::vector<int32_t>{1, 2, 3, 4, 7, 33, 12}));

    notes.messages.clear();
    enter("2009001", true);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"数据库中已经存在此期的记录"});
    EXPECT_EQ(pub().basedm.recordcount(), 3);
}

// The prize check shows the numbers of an issue of the working set as its seventh digit is
// typed, and keeps its boxes for an issue the set lacks.
TEST_F(drawdialogstest, ThePrizeCheckLooksTheIssueUp)
{
    folder.write("database/basedata0.rec", drawfilebytes(2009001, 3, [](int32_t i, int32_t k) { return k + i; }));
    start();
    sized(screens[1]);
    whenshown<Tf_checkreward>(main().f_checkreward, [](Tf_checkreward& d) {
        EXPECT_EQ(cutcaptions(d), std::vector<std::string>{});
        EXPECT_EQ(d.focusWidget(), d.me_qs);
        QTest::keyClicks(d.me_qs, "200900");
        EXPECT_EQ(d.e_zh->text(), "");
        QTest::keyClicks(d.me_qs, "2");
        EXPECT_EQ(d.e_zh->text(), "02-03-04-05-06");
        EXPECT_TRUE(savescreenshot(d, "f_checkreward_found"));
        QTest::keyClick(d.me_qs, Qt::Key_Backspace);
        QTest::keyClicks(d.me_qs, "9");
        EXPECT_EQ(d.e_zh->text(), "02-03-04-05-06") << "an issue the working set lacks keeps the boxes";
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    EXPECT_EQ(main().f_checkreward->exec(), QDialog::Accepted);
}

// The draw file as the start reads it: a cut last record is the file's end; a missing file is
// made empty and the working set then holds its one placeholder draw.
TEST_F(drawdialogstest, TheStartReadsWholeDrawsAndAnEmptyTableGivesThePlaceholder)
{
    folder.write("database/basedata0.rec", drawfilebytes(2009001, 3) + std::string(100, '\x7f'));
    start();
    EXPECT_EQ(pub().basedm.recordcount(), 3);
    ASSERT_EQ(pub().workdm.recordcount(), 3);
    EXPECT_EQ(pub().workdm.record(3).fields[0], 2009003);
    program.reset();

    std::filesystem::remove(folder.file("database/basedata0.rec"));
    start();
    EXPECT_TRUE(std::filesystem::exists(folder.file("database/basedata0.rec")));
    EXPECT_EQ(std::filesystem::file_size(folder.file("database/basedata0.rec")), 0u);
    EXPECT_EQ(pub().basedm.recordcount(), 0);
    ASSERT_EQ(pub().workdm.recordcount(), 1);
    EXPECT_EQ(pub().zcount, pub().cp_zcount);
    EXPECT_EQ(pub().workdm.record(1).fields[0], 1);
    for (int i = 1; i <= pub().cp_zcount; ++i)
        EXPECT_EQ(pub().workdm.record(1).fields[i], i);
}

} // namespace

// The analysis window's boxes that take typed text, driven by the keys through the main
// window: a box of fixed choices (a display count, a chart, a style) and a box of a whole
// number (a row count, a zone count, a cell width) each say once what they refuse, at the
// change, and leave what the tab shows; Enter adds nothing and says nothing more. Last, every
// editable combo of the program adds nothing to its list at Enter.
#include "f_main.h"
#include "f_tyzsd_modify.h"
#include "f_zbpxz.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zbpxz.h"
#include "u_typedbox.h"
#include "u_zbpxzpaint.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class typedboxes : public tprogramtest {
public:
    void SetUp() override
    {
        tprogramtest::SetUp();
        thirtydraws();
        // The field charts of four rows, each chart its own rows, so that the chart chosen shows.
        std::string lines;
        for (int c = 0; c < 10; ++c)
            for (int r = 1; r <= 4; ++r)
                lines += "0" + std::to_string((c + r) % 10) + "\r\n";
        folder.write("database/tyzsd4.txt", lines);
        startsized();
        for (int32_t r = 1; r <= pub().workdm.recordcount(); ++r)
            pub().workdm.editrecord(r).fields[zbpxz_field] = r % 7;
        Tf_zbpxz& f = window();
        tzbpxzseries series;
        series.minvalue = 0;
        series.maxvalue = 6;
        series.caption = series.zbcaption = "甲";
        f.resize(1100, 700);
        f.show();
        f.setseries(series);
        QApplication::setActiveWindow(&f);
        notes.messages.clear();
    }
    void TearDown() override
    {
        window().hide();
        tprogramtest::TearDown();
    }
    Tf_zbpxz& window() { return *main().indicatorforms.f_zbpxz; }
    void showtab(QWidget* tab)
    {
        QTabBar* bar = window().pc_zbpxz->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(window().pc_zbpxz->indexOf(tab)).center());
        QApplication::processEvents();
    }
    // Types text over the box's whole text in one key, as a paste or an input method does;
    // "" deletes it.
    static void typeover(QComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
        QApplication::processEvents();
    }
};

// One box: its tab, what the tab shows (compared before and after a refusal), the texts it
// refuses with their messages, and a text it takes with what then shows it was taken.
struct tboxrow {
    QWidget* tab;
    QComboBox* box;
    std::function<std::string()> state;
    std::vector<std::pair<QString, std::string>> refused;
    QString taken;
    std::function<bool()> takes;
};

// What an image shows, as a digest of its pixels.
std::string picture(const tzbpxzimage* image)
{
    const QImage& p = image->picture();
    return std::to_string(p.width()) + "x" + std::to_string(p.height()) + ":" +
           std::to_string(qHashBits(p.constBits(), std::size_t(p.sizeInBytes())));
}

// The texts of a table's every cell, with its column width.
std::string table(const QTableView* grid)
{
    const QAbstractItemModel* m = grid->model();
    std::string s = std::to_string(grid->horizontalHeader()->defaultSectionSize()) + "|";
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            s += m->index(r, c).data().toString().toStdString() + ",";
    return s;
}

void runrows(typedboxes& t, QWidget& window, tscriptednotifier& notes, const std::vector<tboxrow>& rows,
             const std::function<void(QWidget*)>& showtab, const QString& shot)
{
    for (const tboxrow& r : rows) {
        SCOPED_TRACE(r.box->objectName().toStdString());
        showtab(r.tab);
        ASSERT_TRUE(r.box->isVisible() && r.box->isEnabled());
        EXPECT_TRUE(r.box->isEditable());
        EXPECT_EQ(r.box->validator(), nullptr);
        EXPECT_EQ(r.box->insertPolicy(), QComboBox::NoInsert);
        const int items = r.box->count();
        const QString start = r.box->currentText();
        const std::string before = r.state();
        for (const auto& [text, message] : r.refused) {
            SCOPED_TRACE("'" + text.toStdString() + "'");
            notes.messages.clear();
            QComboBox* box = r.box;
            t.typeover(box, text);
            EXPECT_EQ(box->currentText(), text) << "shown as typed";
            EXPECT_EQ(notes.messages, std::vector<std::string>{message}) << "once, at the change";
            EXPECT_EQ(r.state(), before) << "what the tab shows stays";
            QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(notes.messages.size(), 1u) << "Enter says nothing more";
            EXPECT_EQ(box->count(), items) << "Enter adds nothing";
            EXPECT_EQ(box->currentText(), text);
            EXPECT_EQ(r.state(), before);
        }
        EXPECT_TRUE(savescreenshot(window, shot + "_" + r.box->objectName()));
        notes.messages.clear();
        t.typeover(r.box, r.taken);
        EXPECT_EQ(r.box->currentText(), r.taken);
        EXPECT_TRUE(notes.messages.empty());
        EXPECT_TRUE(r.takes()) << "the typed text is taken";
        QTest::keyClick(r.box, Qt::Key_Return);
        EXPECT_EQ(r.box->count(), items);
        r.box->setCurrentText(start);
        notes.messages.clear();
    }
}

// A display count, the divisors, the interleave and the field chart: a text that reads none
// of the box's items says so and draws nothing; an item typed whole is drawn.
TEST_F(typedboxes, ABoxOfFixedChoicesRefusesATextThatReadsNoneOfItsItems)
{
    Tf_zbpxz& f = window();
    const auto refused = [](std::initializer_list<QString> texts) {
        std::vector<std::pair<QString, std::string>> r;
        for (const QString& t : texts)
            r.emplace_back(t, notitemmsg(t.toStdString()));
        return r;
    };
    const auto standard = refused({"x", "", "1.5", "显示40期"});
    std::string was;
    const auto changed = [&was](const tzbpxzimage* image) {
        return [&was, image] { return picture(image) != was; };
    };
    // The picture before each taken text, for the row's check.
    const auto image = [&was](const tzbpxzimage* image) {
        return [&was, image] {
            was = picture(image);
            return was;
        };
    };
    std::vector<tboxrow> rows = {
        {f.ts_jzzs, f.cb_jzzsshowqs, image(f.i_zhzs), standard, "显示45期", changed(f.i_zhzs)},
        {f.ts_yszsd, f.cb_yszsd, image(f.i_yszsd), standard, "显示45期", changed(f.i_yszsd)},
        {f.ts_yszsd, f.cb_ysstyle, image(f.i_yszsd), refused({"x", "", "1.5", "除六余数"}), "除六、除七余数",
         changed(f.i_yszsd)},
        {f.ts_mlsjfbd, f.cb_fbd_style, image(f.i_mlsjfbd), refused({"x", "", "1.5", "图十六"}), "图四",
         changed(f.i_mlsjfbd)},
        {f.ts_mlsjfbd, f.cb_sysjfbdqs, image(f.i_mlsjfbd), standard, "显示45期", changed(f.i_mlsjfbd)},
        {f.ts_mlsjtyzsd, f.cb_mlsjtyzsd, image(f.i_mlsjtyzsd), refused({"x", "", "1.5", "田野走势图十一"}),
         "田野走势图三", changed(f.i_mlsjtyzsd)},
        {f.ts_mlsjtyzsd, f.cb_sysjtyzsdqs, image(f.i_mlsjtyzsd), standard, "显示45期", changed(f.i_mlsjtyzsd)},
    };
    runrows(*this, f, notes, rows, [this](QWidget* tab) { showtab(tab); }, "main_typedboxes_choice");
}

// The row count, the zone count and the two cell widths: a text that is no whole number gets
// the conversion error, a whole number the table or charts cannot take its range, and both
// leave the rows, the image and the table; a count or width typed is taken.
TEST_F(typedboxes, AWholeNumberBoxRefusesWhatIsNoWholeNumberOrBeyondWhatItHolds)
{
    Tf_zbpxz& f = window();
    const auto notint = [](std::initializer_list<QString> texts) {
        std::vector<std::pair<QString, std::string>> r;
        for (const QString& t : texts)
            r.emplace_back(t, notintmsg(t.toStdString()));
        return r;
    };
    const auto with = [](std::vector<std::pair<QString, std::string>> r, std::initializer_list<QString> texts,
                         const std::string& message) {
        for (const QString& t : texts)
            r.emplace_back(t, message);
        return r;
    };
    const auto bad = notint({"x", "", "1.5", "-"});
    const std::string widths = "单元格宽度必须是0到1000之间的整数";
    const std::string five = folder.file("database/tyzsd05.txt");
    std::vector<tboxrow> rows = {
        {f.ts_mlsjtyzsd, f.cb_tyd_zhs,
         [&f] { return std::to_string(f.tyrowcount) + "|" + f.tyrows[0][0] + "|" + picture(f.i_mlsjtyzsd); },
         with(bad, {"0", "11", "-4"}, "总行数必须是2到10之间的整数"), "05",
         [&f, five] { return f.tyrowcount == 5 && std::filesystem::exists(five) && f.tyrows[0][4] == "05"; }},
        {f.ts_ylfbd, f.cb_fq,
         [&f] {
             std::string z;
             for (int32_t k : f.ylfbd.zone)
                 z += std::to_string(k);
             return z + "|" + table(f.sg_ylfbd);
         },
         with(bad, {"0", "-3"}, "分区数必须是大于0的整数"), "7",
         [&f] { return f.ylfbd.zone == std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}; }},
        {f.ts_ylfbd, f.cb_ylfbd_cell_width, [&f] { return table(f.sg_ylfbd); }, with(bad, {"1001", "-1"}, widths), "25",
         [&f] { return f.sg_ylfbd->horizontalHeader()->sectionSize(5) == 25; }},
        {f.ts_txd, f.cb_txd_cell_width, [&f] { return table(f.sg_txd); }, with(bad, {"1001", "-1"}, widths), "25",
         [&f] { return f.sg_txd->horizontalHeader()->sectionSize(5) == 25; }},
    };
    runrows(*this, f, notes, rows, [this](QWidget* tab) { showtab(tab); }, "main_typedboxes_whole");
}

// 修改田野图 and the tab's showing read the row count too: a refused count says so once each;
// no dialog opens, the file is not written, and the showing draws the rows last loaded.
TEST_F(typedboxes, TheFieldRowsAreNeitherEditedNorReloadedUnderARefusedRowCount)
{
    Tf_zbpxz& f = window();
    showtab(f.ts_mlsjtyzsd);
    const std::string file = folder.read("database/tyzsd4.txt");
    const ttyrows rows = f.tyrows;
    typeover(f.cb_tyd_zhs, "x");
    bool opened = false;
    QTimer::singleShot(300, &f, [&] {
        if (f.f_tyzsd_modify->isVisible()) {
            opened = true;
            f.f_tyzsd_modify->reject();
        }
    });
    notes.messages.clear();
    QTest::mouseClick(f.b_tyd_modify, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_FALSE(opened);
    EXPECT_EQ(notes.messages, std::vector<std::string>{notintmsg("x")});
    EXPECT_EQ(folder.read("database/tyzsd4.txt"), file);

    notes.messages.clear();
    showtab(f.ts_jzzs);
    f.i_mlsjtyzsd->setpicture(QImage());
    showtab(f.ts_mlsjtyzsd);
    EXPECT_EQ(notes.messages, std::vector<std::string>{notintmsg("x")});
    EXPECT_FALSE(f.i_mlsjtyzsd->picture().isNull()) << "the rows last loaded are drawn";
    EXPECT_EQ(f.tyrows, rows);
    EXPECT_EQ(f.tyrowcount, 4);
    EXPECT_TRUE(savescreenshot(f, "main_typedboxes_tyd_refusedshow"));
}

// More zones than values: each value its own zone after the empty ones.
TEST_F(typedboxes, MoreZonesThanValuesGiveEachValueAZoneOfItsOwn)
{
    Tf_zbpxz& f = window();
    showtab(f.ts_ylfbd);
    typeover(f.cb_fq, "30");
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(f.ylfbd.zone, (std::vector<int32_t>{24, 25, 26, 27, 28, 29, 30}));
    typeover(f.cb_fq, "3"); // 7 values: 2, 2, 3 wide
    EXPECT_EQ(f.ylfbd.zone, (std::vector<int32_t>{1, 1, 2, 2, 3, 3, 3}));
}

// Every editable combo the program has made adds nothing to its list at Enter, whatever page,
// dialog or window it sits on.
TEST_F(typedboxes, NoEditableComboOfTheProgramAddsATypedTextAtEnter)
{
    std::set<std::string> windows;
    int editable = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* box = qobject_cast<QComboBox*>(w);
        if (!box || !box->isEditable())
            continue;
        ++editable;
        windows.insert(box->window()->objectName().toStdString());
        EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert)
            << box->window()->objectName().toStdString() << "/" << box->objectName().toStdString();
    }
    EXPECT_GT(editable, 30);
    std::string found;
    for (const std::string& w : windows)
        found += w + " ";
    std::printf("editable combos: %d on %s\n", editable, found.c_str());
}

} // namespace

// Values read from the user's files shown by controls that cannot offer them as they stand:
// a list combo without the value among its items, an edit whose text would be cut. A save
// without a touch writes each back unchanged.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_collectgs.h"
#include "f_main.h"
#include "f_tdsh.h"
#include "f_zhgl.h"
#include "f_zhgl_ssjh_editor.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_formulaset.h"
#include "u_main.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class storedvaluestest : public tprogramtest {
protected:
    static void clickline(QListWidget* list, int row)
    {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

TEST_F(storedvaluestest, APlanTypeTheEditorDoesNotListIsShownAndKeptByModify)
{
    start();
    pub().zhgl_ssjh.items[0].mm = "直选";
    pub().zhgl_ssjh.items[0].item_type = "直选复式";
    pub().zhgl_ssjh.items[1].mm = "胆";
    pub().zhgl_ssjh.items[1].item_type = "不定位胆码";
    Tf_zhgl& z = showplanitems();
    whenshown<Tf_zhgl_ssjh_editor>(z.f_zhgl_ssjh_editor, [](Tf_zhgl_ssjh_editor& d) {
        const int listed = d.combo_jhlx->count();
        clickline(d.lb_jhxm, 0);
        EXPECT_EQ(d.combo_jhlx->currentText(), "直选复式");
        EXPECT_EQ(d.e_jhmm->text(), "直选") << "the change handler did not run";
        EXPECT_FALSE(d.combo_jhlx->isEditable());
        EXPECT_FALSE(d.gb_zb->isVisible());
        EXPECT_TRUE(savescreenshot(d, "f_main_stored_jhlx"));
        clickline(d.lb_jhxm, 1); // another line: the type of its own goes
        EXPECT_EQ(d.combo_jhlx->currentText(), "不定位胆码");
        EXPECT_EQ(d.combo_jhlx->count(), listed);
        EXPECT_EQ(d.combo_jhlx->findText("直选复式"), -1);
        clickline(d.lb_jhxm, 0);
        d.e_jhmm->setText("直选2");
        d.b_modify->click();
        EXPECT_EQ(d.lb_jhxm->item(0)->text(), "直选2|直选复式");
        d.b_ok->click();
    });
    z.b_ssjh_editor->click();
    EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, "直选2");
    EXPECT_EQ(pub().zhgl_ssjh.items[0].item_type, "直选复式");
    EXPECT_EQ(pub().zhgl_ssjh.items[1].item_type, "不定位胆码");
}

// The fix/kill page on thirty draws, its tab 不定位定胆 in front.
class formulaeditstest : public storedvaluestest {
protected:
    Tf_tdsh* page = nullptr;
    ttdshtabui* u = nullptr;

    void SetUp() override
    {
        storedvaluestest::SetUp();
        thirtydraws();
        start();
        main().n_tdsh->trigger();
        QApplication::processEvents();
        page = main().f_tdsh;
        u = &page->tab(ttdshtab::hmtd);
        page->pc_tdsh->setCurrentWidget(u->sheet);
        QApplication::processEvents();
    }
    tfaarray& fa() { return page->tdsh().fa(ttdshtab::hmtd); }
    int32_t shown() const { return u->cb_fa->currentIndex() + 1; }
    std::string path() { return page->tdsh().filename(ttdshtab::hmtd); }
    // Line k (1-based) of the tab's file on disk.
    std::string online(std::size_t k)
    {
        const auto lines = readtextlines(path());
        return lines && k <= lines->size() ? (*lines)[k - 1] : "(none)";
    }
    // A formula of n characters that compiles, with no blank at either end (the collection
    // trims): z_hz, blanks, +0.
    static std::string formula(std::size_t n) { return "z_hz" + std::string(n - 6, ' ') + "+0"; }
};

// An import keeps every line whole, also one longer than the formula edits show (the edit
// shows it cut); the collection and the scheme's file keep it whole.
TEST_F(formulaeditstest, AFormulaUpToTheEditsBoundIsImportedCollectedAndStoredWhole)
{
    const std::string set = folder.file("save/set.txt");
    for (const std::size_t length : {std::size_t{40000}, static_cast<std::size_t>(gsline_maxchars), std::size_t{70000}}) {
        SCOPED_TRACE(length);
        folder.write("save/set.txt", "z_hw\r\n" + formula(length) + "\r\n");
        notes.messages.clear();
        notes.files = {set};
        QTest::mouseClick(u->b_dr, Qt::LeftButton);
        for (const std::string& m : notes.messages)
            EXPECT_EQ(m.find("未导入"), std::string::npos) << m; // the back-test may report the formula
        EXPECT_EQ(fa().line(shown(), 2), formula(length));
        EXPECT_EQ(online(static_cast<std::size_t>(shown() - 1) * 15 + 2), formula(length)) << "written whole";
        // Line 2 in the edit, collected whole.
        u->cb_line->setCurrentIndex(1);
        emit u->cb_line->activated(1);
        EXPECT_EQ(u->e->text().size(), static_cast<qsizetype>(std::min<std::size_t>(length, gsline_maxchars)));
        QTest::mouseClick(u->b_collect, Qt::LeftButton);
        Tf_collectgs& collection = *page->f_collectgs;
        ASSERT_GT(collection.l_gs->count(), 0);
        EXPECT_EQ(collection.l_gs->item(collection.l_gs->count() - 1)->text().size(), static_cast<qsizetype>(length));
        collection.close();
    }
}

// A scheme line longer than the edit shows cut, and 确认修改 without a touch keeps it whole;
// so does 修改 of the collection on a loaded line longer than its edit.
TEST_F(formulaeditstest, ALineLongerThanTheEditIsKeptWholeByAnUntouchedSave)
{
    const std::string whole = formula(static_cast<std::size_t>(gsline_maxchars) + 5000);
    fa().line(shown(), 1) = whole;
    u->cb_line->setCurrentIndex(0);
    emit u->cb_line->activated(0);
    EXPECT_EQ(u->e->text().size(), gsline_maxchars);
    EXPECT_TRUE(savescreenshot(*page, "f_main_stored_longformula"));
    QTest::mouseClick(u->b_save, Qt::LeftButton);
    EXPECT_EQ(fa().line(shown(), 1), whole);
    EXPECT_EQ(online(static_cast<std::size_t>(shown() - 1) * 15 + 1), whole);
    // Typed over, the edit's text is what is stored.
    u->e->clear();
    QTest::keyClicks(u->e, "z_hw");
    QTest::mouseClick(u->b_save, Qt::LeftButton);
    EXPECT_EQ(fa().line(shown(), 1), "z_hw");

    QTest::mouseClick(u->b_collect, Qt::LeftButton);
    Tf_collectgs& c = *page->f_collectgs;
    folder.write("save/gs.txt", "z_hz\r\n" + whole + "\r\n");
    notes.files = {folder.file("save/gs.txt")};
    c.b_load->click();
    ASSERT_EQ(c.l_gs->count(), 2);
    clickline(c.l_gs, 1);
    EXPECT_EQ(c.e_add->text().size(), gsline_maxchars);
    c.b_modify->click();
    EXPECT_EQ(c.l_gs->item(1)->text().toStdString(), whole);
    c.close();
}

// 确认修改 and 导入公式文件 that would make the tab's file larger than its load reads are
// refused, naming the scheme line or the file line; the file and the scheme stay.
TEST_F(formulaeditstest, ASaveOrImportTheFileCouldNotBeReadBackFromIsRefused)
{
    // Every other line of the tab's ten schemes so long that one more long line overflows.
    const std::string filler = [] {
        std::string s;
        for (int k = 0; k < 225000; ++k)
            s += "中";
        return s;
    }();
    for (int32_t s = 1; s <= 10; ++s)
        for (int32_t j = 1; j <= 15; ++j)
            if (s != shown() || j != 1)
                fa().line(s, j) = filler;
    ASSERT_TRUE(tdshfilefits(tdshfilebytes(fa().filelines(15))));
    const std::string ondisk = folder.read(path().substr(folder.path().size()));
    const std::string old = fa().line(shown(), 1);
    std::string big;
    for (int k = 0; k < gsline_maxchars; ++k)
        big += "中";

    u->cb_line->setCurrentIndex(0);
    emit u->cb_line->activated(0);
    u->e->setText(QString::fromStdString(big));
    notes.messages.clear();
    QTest::mouseClick(u->b_save, Qt::LeftButton);
    EXPECT_EQ(notes.messages, std::vector<std::string>{tdshtoolarge(shown(), 1, path())});
    EXPECT_EQ(fa().line(shown(), 1), old);

    const std::string set = folder.file("save/big.txt");
    folder.write("save/big.txt", utf8togbk(big) + "\r\n");
    notes.messages.clear();
    notes.files = {set};
    QTest::mouseClick(u->b_dr, Qt::LeftButton);
    EXPECT_EQ(notes.messages, std::vector<std::string>{importtoolarge(set, 1, path())});
    EXPECT_EQ(fa().line(shown(), 1), old);
    EXPECT_EQ(folder.read(path().substr(folder.path().size())), ondisk);
    for (int32_t s = 1; s <= 10; ++s)
        for (int32_t j = 1; j <= 15; ++j)
            fa().line(s, j).clear(); // nothing this large is left for the close
}

} // namespace

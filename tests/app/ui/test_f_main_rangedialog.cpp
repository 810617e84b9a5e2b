// 取值范围 in the main window closes with 确定 whatever its texts; each command that opened it
// reads the two texts after it: 产生指标杀值 of the fix/kill page and 添加 of the magic scheme
// editor of the prediction page.
#include "f_main.h"
#include "f_mlszh_set.h"
#include "f_predict.h"
#include "f_selfsh_set.h"
#include "f_tdsh.h"
#include "f_zbchoose.h"
#include "u_files.h"
#include "u_program.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using strings = std::vector<std::string>;

class rangedialog : public tthirtydrawsprogramtest {
protected:
    // The chooser answers code, then 取值范围 gets the two texts and 确定; closed tells whether
    // 确定 closed it.
    void answer(const char* code, const QString& from, const QString& to, bool& closed)
    {
        Tf_zbchoose* chooser = main().indicatorforms.f_zbchoose;
        whenvisible<Tf_zbchoose>(chooser, [code](Tf_zbchoose& d) {
            d.e_zbcode->setText(code);
            d.e_zbname->setText("一位");
            d.b_ok->click();
        });
        whenvisible<Tf_selfsh_set>(main().indicatorforms.f_selfsh_set, [from, to, &closed](Tf_selfsh_set& d) {
            d.cb_qzfrom->setCurrentText(from);
            d.cb_qzto->setCurrentText(to);
            savescreenshot(d, "main_selfsh_set_typed");
            d.b_ok->click();
            closed = !d.isVisible();
        });
    }
};

// 产生指标杀值: a bound that is no whole number ends the command with the conversion error
// before anything is set or asked; bounds typed upside down give the file as typed and the
// range lower bound first.
TEST_F(rangedialog, TheCustomKillReadsTheTypedBoundsAfterOk)
{
    main().n_tdsh->trigger();
    QApplication::processEvents();
    Tf_tdsh& page = *main().f_tdsh;

    bool closed = false;
    answer("z_num1", "x", "9", closed);
    notes.messages.clear();
    page.b_selfgs_gene->click();
    QApplication::processEvents();
    EXPECT_TRUE(closed) << "确定 closes whatever the texts";
    EXPECT_EQ(notes.messages, strings{"'x' 不是有效的整数值"});
    EXPECT_TRUE(notes.pickfolders.empty()) << "no file was asked for";
    EXPECT_EQ(page.e_selfsh_zb->text(), "");
    EXPECT_EQ(page.tdsh().selfsh_zbcode, "");

    closed = false;
    answer("z_num1", "3", "九", closed);
    notes.messages.clear();
    page.b_selfgs_gene->click();
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_EQ(notes.messages, strings{"'九' 不是有效的整数值"}) << "the upper bound after the lower";
    EXPECT_EQ(page.tdsh().selfsh_file, "");

    closed = false;
    answer("z_num1", "9", "3", closed);
    notes.messages.clear();
    notes.files = {folder.file("save/tdsh/down")};
    page.b_selfgs_gene->click();
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    const std::optional<strings> file = readtextlines(folder.file("save/tdsh/down.scs"));
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->size(), 1004u);
    EXPECT_EQ(strings(file->begin(), file->begin() + 4), (strings{"z_num1", "一位", "9", "3"}));
    EXPECT_EQ(page.e_qzfrom->text(), "9");
    EXPECT_EQ(page.e_qzto->text(), "3");
    EXPECT_EQ(page.tdsh().selfsh_qzfrom, 3) << "the same values, lower bound first";
    EXPECT_EQ(page.tdsh().selfsh_qzto, 9);
    for (std::size_t i = 4; i < file->size(); ++i)
        ASSERT_TRUE((*file)[i].ends_with(")%7+3")) << (*file)[i];
    savescreenshot(main(), "main_tdsh_selfsh_upside_down");
}

// 添加 of 指标杀值 in the magic scheme editor: a text that is no whole number or bounds
// upside down end the command with their message and add no item; a sound range adds it.
TEST_F(rangedialog, TheMagicSchemeEditorReadsTheTypedBoundsAfterOk)
{
    main().n_predict->trigger();
    QApplication::processEvents();
    Tf_predict& page = *main().f_predict;
    Tf_mlszh_set& editor = *page.f_mlszh_set;
    bool done = false;
    whenvisible<Tf_mlszh_set>(&editor, [this, &done](Tf_mlszh_set& e) {
        e.rb_zbsz->click();
        e.rb_mls->click();
        const struct {
            const char *from, *to;
            strings said;
            int32_t items;
        } cases[] = {
            {"x", "6", {"'x' 不是有效的整数值"}, 0},
            {"6", "1", {"取值范围有误：下限不能大于上限"}, 0},
            {"2", "5", {}, 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.from);
            bool closed = false;
            answer("z_num1", c.from, c.to, closed);
            notes.messages.clear();
            e.b_add->click();
            QApplication::processEvents();
            EXPECT_TRUE(closed);
            EXPECT_EQ(notes.messages, c.said);
            EXPECT_EQ(e.data.fa.count, c.items);
        }
        ASSERT_EQ(e.data.fa.count, 1);
        EXPECT_EQ(e.data.fa.items[0].qzfrom, 2);
        EXPECT_EQ(e.data.fa.items[0].qzto, 5);
        savescreenshot(e, "main_mlszh_set_typed_range");
        e.b_cancel->click();
        done = true;
    });
    page.b_mlszh_addfa->click();
    QApplication::processEvents();
    EXPECT_TRUE(done);
}

} // namespace

// 优化魔力算法 and 优化公式算法 through the page's buttons and the 优化 dialog: random
// generation, 确定 and 取消, and a stopped search.
#include "f_predict.h"
#include "f_predict_scfa.h"
#include "predict_testing.h"
#include "u_files.h"
#include "u_indicatorforms.h"
#include "u_predict.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <QTimer>

#include <memory>

namespace {

class scfaform : public predicttest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    std::unique_ptr<Tf_predict> page;

    void SetUp() override
    {
        ensureqtapp();
        owner = std::make_unique<QWidget>();
        forms.create(pub, owner.get());
        drawsA();
        pub.magicgs = {"z_hz", "z_hz", "z_hz", "z_hz"};
        tmlszh_fa fa = schemeA();
        tmlszh_fa_data magic = formulaitem(mlszh_shqm, "", 1, 10);
        magic.method = 0;
        fa.items[fa.count++] = magic;
        pub.mlszh_fa_list = {fa};
        page = std::make_unique<Tf_predict>(pub, forms);
        page->wm_playwaychanged();
        page->wm_datachanged();
        page->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        page.reset();
        owner.reset();
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(scfaform, MagicFormulasTakenOnOkOnly)
{
    Tf_predict_scfa& d = *page->f_predict_scfa;
    d.randgs = [](bool) { return std::string("ref(1*(z_num1),1)"); };
    const std::array<std::string, 4> before = pub.magicgs;
    const auto file = readfilebytes(pub.path(usinggs_file));
    whenvisible<Tf_predict_scfa>(&d, [](Tf_predict_scfa& w) {
        EXPECT_EQ(w.windowTitle(), "优化当前方案中的魔力杀");
        EXPECT_FALSE(w.cb_simple->isVisible());
        EXPECT_EQ(w.items.size(), 1u) << "the magic item only";
        w.rb_randsc->setChecked(true);
        click(w.b_yh);
        EXPECT_EQ(w.windowTitle(), "优化完毕!");
        EXPECT_TRUE(w.b_stopyh->isEnabled()) << "the end enables 开始优化, 确定 and 取消 and leaves 停止优化";
        EXPECT_TRUE(savescreenshot(w, "f_predict_scfa"));
        click(w.b_cancel);
    });
    click(page->b_mlszh_yhfa);
    EXPECT_EQ(notes.messages.at(0), scfa_magicnotice);
    EXPECT_EQ(pub.magicgs, before) << "取消 changes nothing";
    EXPECT_EQ(readfilebytes(pub.path(usinggs_file)), file);

    whenvisible<Tf_predict_scfa>(&d, [](Tf_predict_scfa& w) {
        w.rb_randsc->setChecked(true);
        click(w.b_yh);
        click(w.b_ok);
    });
    click(page->b_mlszh_yhfa);
    EXPECT_EQ(pub.magicgs[3], "ref(1*(z_num1),1)");
    const auto lines = readtextlines(pub.path(usinggs_file));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>(4, "ref(1*(z_num1),1)"));
}

// Whether the taken formulas could be written or not, the tab runs again after the dialog;
// a file that cannot be written is said first.
TEST_F(scfaform, TheTabRunsAgainAlsoWhenTheFormulasCannotBeWritten)
{
    Tf_predict_scfa& d = *page->f_predict_scfa;
    d.randgs = [](bool) { return std::string("ref(1*(z_num1),1)"); };
    const std::string path = pub.path(usinggs_file);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path); // a folder at the file's name
    int runs = 0;
    QObject::connect(page->b_mlszh_start, &QPushButton::clicked, [&runs] { ++runs; });
    whenvisible<Tf_predict_scfa>(&d, [](Tf_predict_scfa& w) {
        w.rb_randsc->setChecked(true);
        click(w.b_yh);
        click(w.b_ok);
    });
    notes.messages.clear();
    click(page->b_mlszh_yhfa);
    ASSERT_GE(notes.messages.size(), 2u);
    EXPECT_EQ(notes.messages[0], scfa_magicnotice);
    EXPECT_TRUE(notes.messages[1].starts_with("无法写入文件" + path)) << notes.messages[1];
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pub.magicgs[0], "ref(1*(z_num1),1)") << "in force for this run";
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(scfaform, AStoppedFormulaSearchHandsBackItsLastCandidates)
{
    Tf_predict_scfa& d = *page->f_predict_scfa;
    d.randgs = [](bool) { return std::string("(0*ref(z_hw,1))"); };
    whenvisible<Tf_predict_scfa>(&d, [](Tf_predict_scfa& w) {
        EXPECT_EQ(w.windowTitle(), "优化当前方案中的公式杀");
        EXPECT_EQ(w.items.size(), 2u);
        w.rb_sssc->setChecked(true);
        w.e_mbzqlfrom->setText("101"); // never met
        QTimer::singleShot(150, w.b_stopyh, [&w] { click(w.b_stopyh); });
        click(w.b_yh);
        EXPECT_EQ(w.windowTitle(), "停止优化");
        EXPECT_TRUE(w.b_ok->isEnabled());
        click(w.b_ok);
    });
    click(page->b_mlsz_yhfa_gss);
    const tmlszh_fa& fa = pub.mlszh_fa_list[0];
    EXPECT_EQ(fa.items[0].gs, "[q]((0*ref(z_hw,1)))%10+1");
    EXPECT_EQ(fa.items[1].gs, "ref(z_hw,1)") << "the search stopped at the first item";
}

} // namespace

// 极限条件搜索 and its dialogs clicked offscreen: the feature buttons, the region, a search,
// the commands that open their own dialogs, and the refusal of everything while it runs.
#include "f_history_param.h"
#include "f_loadsyszb.h"
#include "f_qh.h"
#include "f_searchcond.h"
#include "f_yhzl.h"
#include "f_zbps.h"
#include "indicators_testing.h"
#include "u_checklist.h"
#include "u_updown.h"
#include "ziz_qtapp.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class searchcondformtest : public statetest {
protected:
    void SetUp() override
    {
        pub.zcount = 2;
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 80; ++i)
            draws.push_back({(i * i + 3 * i) % 7 + 1, i % 3});
        filldraws(pub.workdm, draws, 2009001);
        tzbcollect& c = pub.zbcollect;
        c.sysgroups.resize(1);
        c.sysgroups[0].zb_group = "基本";
        c.sysgroups[0].add("z_num1", "首位");
        c.sysgroups[0].add("z_num2", "二位");
        c.syscount = 1;
    }

    QApplication& app = ensureqtapp(); // before the forms
    Tf_qh qh{pub};
    Tf_loadsyszb loadsyszb{pub};
    Tf_zbps zbps{pub, loadsyszb};
    Tf_searchcond dlg{pub, qh, loadsyszb, zbps};

    // act runs on the next modal dialog once it shows; it is closed with Cancel if act left it open.
    static void onnextdialog(std::function<void(QDialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            act(*d);
            if (d->isVisible())
                d->reject();
        });
    }

    static int checkedfeatures(const Tf_searchcond& f)
    {
        return int(std::ranges::count_if(f.cb_tx, [](const QCheckBox* b) { return b->isChecked(); }));
    }
};

TEST_F(searchcondformtest, FeatureButtonsRegionAndASearch)
{
    execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.windowTitle(), "极限条件搜索");
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009031") << "近 50 at first";
        EXPECT_EQ(dlg.cb_to->currentText(), "2009080");
        clickbutton(dlg.b_all);
        EXPECT_EQ(checkedfeatures(dlg), searchcond_featurecount);
        clickbutton(dlg.b_default);
        EXPECT_EQ(checkedfeatures(dlg), 2);
        EXPECT_TRUE(dlg.cb_tx[0]->isChecked() && dlg.cb_tx[1]->isChecked());
        clickbutton(dlg.rb_allqs);
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009001");
        clickbutton(dlg.cb_ll_xl);
        EXPECT_TRUE(dlg.combo_ll_xl_from->isEnabled());
        EXPECT_EQ(dlg.combo_ll_xl_from->currentText(), "5");
        EXPECT_EQ(dlg.combo_ll_xl_to->currentText(), "15");
        dlg.combo_ll_xl_from->setCurrentText("1");
        dlg.m_searchcond->setPlainText("首位    z_num1\n\n二位    z_num2");
        clickbutton(dlg.b_search);
        EXPECT_EQ(dlg.windowTitle(), "特殊条件搜索");
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "首位    z_num1\n二位    z_num2");
        EXPECT_GT(dlg.m_fitcond->count(), 0);
        EXPECT_EQ(dlg.m_fitcond->count(), pub.fitcond_count);
        EXPECT_EQ(dlg.pb1->value(), 2);
        EXPECT_TRUE(savescreenshot(dlg, "searchcond"));

        dlg.m_searchcond->appendPlainText("三位    z_num3"); // typed after the search
        clickbutton(dlg.b_clearfit);
        EXPECT_EQ(dlg.m_fitcond->count(), 0);
        EXPECT_EQ(pub.fitcond_count, 0);
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "首位    z_num1\n二位    z_num2\n三位    z_num3")
            << "clearing the found list keeps the search list as it is now";
        clickbutton(dlg.b_close);
    });
    execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "首位    z_num1\n二位    z_num2\n三位    z_num3");
    });
}

TEST_F(searchcondformtest, ChangingARegionComboRemembersTheCustomRegion)
{
    execwith(dlg, [&](QDialog&) {
        dlg.cb_startfrom->setCurrentIndex(9);
        EXPECT_TRUE(dlg.rb_selfqs->isChecked());
        dlg.cb_to->setCurrentIndex(19); // already custom: not remembered
        dlg.e_nearqs->setText("10");
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009010") << "近 only applies while selected";
    });
    execwith(dlg, [&](QDialog&) {
        EXPECT_TRUE(dlg.rb_selfqs->isChecked());
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009010");
        EXPECT_EQ(dlg.cb_to->currentText(), "2009080");
        clickbutton(dlg.rb_nearqs);
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009071");
        clickbutton(dlg.ud_nearqs->b_up);
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009061");
    });
}

// 近's N and 优化整理's limit keep what is typed. A number is taken as typed (20000 draws
// is every draw; a limit of 20000 keeps every condition); a text that is no number gets the
// conversion message and changes nothing; N below 1 names its range.
TEST_F(searchcondformtest, TypedCountsAreTakenAsTypedOrRefused)
{
    execwith(dlg, [&](QDialog&) {
        clickbutton(dlg.rb_nearqs);
        const auto typenear = [&](const char* text) {
            notes.messages.clear();
            typeover(dlg.e_nearqs, text);
            dlg.b_search->setFocus();
            EXPECT_EQ(dlg.e_nearqs->text(), text) << "the box keeps the text";
        };
        typenear("15");
        EXPECT_EQ(dlg.cb_startfrom->currentText(), "2009066");
        const struct {
            const char* text;
            const char* from;
            std::vector<std::string> messages;
        } nears[] = {{"20000", "2009001", {}},
                     {"12a", "2009069", {"'12a' 不是有效的整数值"}},
                     {"", "2009069", {"'' 不是有效的整数值"}},
                     {"0", "2009069", {searchcond_nearrange}}};
        for (const auto& n : nears) {
            SCOPED_TRACE(n.text);
            typenear(n.text);
            // Typed key by key: the last count typed stands ("12" before "12a").
            EXPECT_EQ(dlg.cb_startfrom->currentText().toStdString(), n.from);
            EXPECT_EQ(dlg.cb_to->currentText(), "2009080");
            EXPECT_EQ(notes.messages, n.messages);
        }

        dlg.m_searchcond->setPlainText("首位    z_num1");
        clickbutton(dlg.cb_tx[12]);
        clickbutton(dlg.cb_ll_xl);
        dlg.combo_ll_xl_from->setCurrentText("1");
        clickbutton(dlg.rb_allqs);
        clickbutton(dlg.b_search);
        const int found = pub.fitcond_count;
        ASSERT_GT(found, 0);
        for (const char* text : {"12a", ""}) {
            notes.messages.clear();
            onnextdialog([&](QDialog&) {
                dlg.f_yhzl->e_uplimit->setText(text);
                clickbutton(dlg.f_yhzl->b_ok);
            });
            clickbutton(dlg.b_yhzl);
            EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(text) + "' 不是有效的整数值"});
            EXPECT_EQ(pub.fitcond_count, found) << "nothing pruned";
        }
        onnextdialog([&](QDialog&) {
            EXPECT_EQ(dlg.f_yhzl->e_uplimit->text(), "") << "the dialog keeps what was typed";
            dlg.f_yhzl->e_uplimit->setText("20000");
            clickbutton(dlg.f_yhzl->b_ok);
        });
        clickbutton(dlg.b_yhzl);
        EXPECT_EQ(pub.fitcond_count, found) << "a limit of 20000 keeps every condition";
        onnextdialog([&](QDialog&) {
            dlg.f_yhzl->e_uplimit->setText("-5");
            clickbutton(dlg.f_yhzl->b_ok);
        });
        clickbutton(dlg.b_yhzl);
        EXPECT_EQ(pub.fitcond_count, 0) << "a limit below 0 keeps none";
    });
}

TEST_F(searchcondformtest, TheSearchListStaysFromOneShowingToTheNext)
{
    execwith(dlg, [&](QDialog&) {
        dlg.m_searchcond->setFocus();
        QTest::keyClicks(dlg.m_searchcond, "one    z_num1");
        clickbutton(dlg.b_close);
    });
    execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "one    z_num1") << "a typed line stays";
        clickbutton(dlg.b_clearsearch);
        clickbutton(dlg.b_close);
    });
    execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "") << "a cleared list stays empty";
        clickbutton(dlg.b_close);
    });
}

TEST_F(searchcondformtest, NothingRunsOrClosesWhileASearchRuns)
{
    bool checked = false;
    execwith(dlg, [&](QDialog&) {
        dlg.m_searchcond->setPlainText("首位    z_num1\n二位    z_num2");
        QTimer::singleShot(0, [&] {
            checked = true;
            EXPECT_FALSE(dlg.b_search->isEnabled());
            EXPECT_FALSE(dlg.b_close->isEnabled());
            EXPECT_FALSE(dlg.b_all->isEnabled());
            dlg.reject();
            dlg.close();
        });
        clickbutton(dlg.b_search);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(dlg.b_search->isEnabled());
        EXPECT_TRUE(dlg.b_close->isEnabled());
    });
    EXPECT_TRUE(checked) << "the search let the window repaint";
    EXPECT_EQ(notes.waits.back(), "");
}

TEST_F(searchcondformtest, ListsFromGroupsAndDerivation)
{
    execwith(dlg, [&](QDialog&) {
        onnextdialog([&](QDialog& d) {
            EXPECT_EQ(&d, &loadsyszb);
            ASSERT_EQ(loadsyszb.lb_groups->count(), 1);
            loadsyszb.lb_groups->setchecked(0, true);
            EXPECT_TRUE(savescreenshot(d, "searchcond_loadsyszb"));
            clickbutton(loadsyszb.b_ok);
        });
        clickbutton(dlg.b_syszb);
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "首位    z_num1\n二位    z_num2");

        onnextdialog([&](QDialog& d) {
            EXPECT_EQ(&d, &zbps);
            zbps.m_searchcond->setPlainText("和值    z_hz");
            clickbutton(zbps.cb_cgf[1]); // 遗漏 beside 振幅
            clickbutton(zbps.b_start);
            EXPECT_EQ(zbps.m_fitcond->toPlainText(), "和值的振幅    zf(z_hz)\n和值的30期遗漏    ylz_limit(z_hz,30)");
            EXPECT_TRUE(savescreenshot(d, "zbps"));
            zbps.pc_zbps->setCurrentWidget(zbps.ts_zhf);
            EXPECT_TRUE(savescreenshot(d, "zbps_zhf"));
            zbps.pc_zbps->setCurrentWidget(zbps.ts_hmz);
            EXPECT_TRUE(savescreenshot(d, "zbps_hmz"));
            zbps.pc_zbps->setCurrentWidget(zbps.ts_cgf);
            clickbutton(zbps.b_ok);
        });
        clickbutton(dlg.b_zbps);
        EXPECT_EQ(dlg.m_searchcond->toPlainText(), "首位    z_num1\n二位    z_num2\n和值的振幅    zf(z_hz)\n"
                                                   "和值的30期遗漏    ylz_limit(z_hz,30)");
    });
}

TEST_F(searchcondformtest, DerivationTabsGenerateOnTheirOwnBoxes)
{
    pub.zmin = 1;
    pub.zmax = 11;
    execwith(zbps, [&](QDialog&) {
        zbps.pc_zbps->setCurrentWidget(zbps.ts_hmz);
        zbps.e_hm_from->setText("4");
        zbps.e_hm_to->setText("4");
        zbps.e_zs->setText("3");
        clickbutton(zbps.b_start);
        const QStringList lines = zbps.m_fitcond->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines[0].startsWith("e_hmzh(0,"));
        zbps.e_hm_to->setText("12");
        clickbutton(zbps.b_start);
        EXPECT_EQ(zbps.m_fitcond->toPlainText().split('\n'), lines) << "refused: the lines stay";
        EXPECT_FALSE(notes.messages.empty());

        // A count box emptied with the keys keeps showing it empty when 开始生成 takes the
        // focus, and the run is refused once with the conversion error, the lines as they were.
        QApplication::setActiveWindow(&zbps);
        for (QLineEdit* box : {zbps.e_zs, zbps.e_hm_from}) {
            box->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), box);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            notes.messages.clear();
            clickbutton(zbps.b_start);
            ASSERT_EQ(QApplication::focusWidget(), zbps.b_start);
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
            EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
            EXPECT_EQ(zbps.m_fitcond->toPlainText().split('\n'), lines);
            box->setText("4");
        }
        EXPECT_TRUE(savescreenshot(zbps, "zbps_emptiedcount"));

        zbps.pc_zbps->setCurrentWidget(zbps.ts_zhf);
        zbps.m_searchcond->setPlainText("和值 z_hz\n跨度 z_kd");
        zbps.e_zhf_zbcount->setText("2");
        zbps.e_zhf_sczs->setText("2");
        clickbutton(zbps.rb_zhf_randtz);
        EXPECT_FALSE(zbps.combo_zhf_zdtz->isEnabled());
        clickbutton(zbps.b_start);
        EXPECT_EQ(zbps.m_fitcond->toPlainText().count("combine("), 2);
    });
}

TEST_F(searchcondformtest, CheckValidatePruneAnalyseAndExport)
{
    tfakezbpxz view(pub);
    dlg.setzbpxz(&view);
    execwith(dlg, [&](QDialog&) {
        dlg.m_searchcond->setPlainText("首位    z_num1");
        clickbutton(dlg.cb_tx[12]);
        clickbutton(dlg.cb_ll_xl);
        dlg.combo_ll_xl_from->setCurrentText("1");
        clickbutton(dlg.b_search);
        const int found = pub.fitcond_count;
        ASSERT_GT(found, 0);

        onnextdialog([&](QDialog& d) {
            EXPECT_EQ(&d, &qh);
            clickbutton(qh.b_ok);
        });
        clickbutton(dlg.b_check);
        EXPECT_TRUE(notes.messages.back().starts_with("一共" + std::to_string(found) + "个条件"));
        EXPECT_TRUE(dlg.m_fitcond->item(0)->text().endsWith("---正确") ||
                    dlg.m_fitcond->item(0)->text().endsWith("---错误"));

        onnextdialog([&](QDialog& d) {
            EXPECT_EQ(&d, dlg.f_yhzl);
            EXPECT_EQ(dlg.f_yhzl->e_uplimit->text(), "30");
            EXPECT_TRUE(savescreenshot(d, "searchcond_yhzl"));
            clickbutton(dlg.f_yhzl->b_cancel);
        });
        clickbutton(dlg.b_yhzl);
        EXPECT_EQ(pub.fitcond_count, found) << "Cancel changes nothing";

        clickbutton(dlg.b_fitcond_zbpx);
        EXPECT_EQ(notes.messages.back(), "请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析");
        dlg.m_fitcond->setCurrentRow(0);
        clickbutton(dlg.b_fitcond_zbpx);
        ASSERT_EQ(view.shown.size(), 1u);
        EXPECT_EQ(view.shown[0].caption, pub.fitcond_list[1].name);

        onnextdialog([&](QDialog& d) {
            EXPECT_EQ(&d, dlg.f_history_param);
            EXPECT_EQ(dlg.f_history_param->cb_to->currentText(), "2009079");
            EXPECT_EQ(dlg.f_history_param->cb_startfrom->currentText(), "2009075");
            EXPECT_EQ(dlg.f_history_param->l_count->text(), "共验证5期");
            dlg.f_history_param->cb_startfrom->setCurrentIndex(dlg.f_history_param->cb_startfrom->currentIndex() - 1);
            EXPECT_EQ(dlg.f_history_param->l_count->text(), "共验证6期");
            EXPECT_TRUE(savescreenshot(d, "searchcond_history_param"));
            clickbutton(dlg.f_history_param->b_ok);
        });
        clickbutton(dlg.b_hitory);
        EXPECT_EQ(dlg.windowTitle(), "特殊条件搜索 6/6");
        ASSERT_EQ(notes.opened.size(), 1u);
        EXPECT_EQ(dlg.cb_to->currentText(), "2009079") << "the region stays at the last window";

        pub.fcount = 0;
        clickbutton(dlg.cb_rc);
        clickbutton(dlg.b_gencond);
        EXPECT_EQ(pub.selfzb_count, pub.fitcond_count);
        EXPECT_EQ(pub.selfzb_list[1].tolerance, 1);
    });
}

} // namespace

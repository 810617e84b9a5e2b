// The long searches of the dialogs (智能推荐's 优化, 预测集锦's 优化魔力算法 and 优化公式算法,
// 极限条件搜索) end with their dialog: when the session ends (a quit signal closes every dialog)
// and when the user closes the dialog with its close box. Nothing goes on searching behind a window nobody
// sees, and the program ends at once, writing what it holds.
#include "ziz_mainwindow.h"
#include "ziz_planitem.h"
#include "ziz_modal.h"
#include "f_dztj_set.h"
#include "f_dztj_yh.h"
#include "f_predict.h"
#include "f_predict_scfa.h"
#include "f_searchcond.h"
#include "f_zntj.h"
#include "u_mlszh.h"
#include "u_predict.h"
#include "u_main.h"
#include "u_statefiles.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <optional>
#include <string>

namespace {

enum class tcloser { signal, closebox };

// Watches a run from inside its own event processing. Once the run is under way it closes the
// run's dialog; from then on it counts the rounds of events in which the run still went on
// behind the closed dialog. A run that does not stop is stopped by its 停止 after a while (so
// that the test ends either way), and once the run is over a signal ends the program.
class trunwatch {
public:
    trunwatch(QDialog& dialog, std::function<bool()> running, QAbstractButton* stop, tcloser closer, QString shot)
        : dialog_(dialog), running_(std::move(running)), stop_(stop), closer_(closer), shot_(std::move(shot))
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] { look(); });
        tick_.start(0);
    }

    int rounds = 0;      // rounds of events after the close with the run still going
    bool closed = false; // the dialog was told to close while its run went on

private:
    static constexpr int giveup = 50;

    void look()
    {
        if (!closed) {
            if (!dialog_.isVisible() || !running_())
                return;
            closed = true;
            EXPECT_TRUE(savescreenshot(dialog_, shot_));
            if (closer_ == tcloser::signal)
                ASSERT_EQ(::raise(SIGTERM), 0);
            else
                dialog_.close(); // the close box: Esc closes no dialog
            return;
        }
        if (running_()) {
            if (!dialog_.isVisible() && ++rounds == giveup && stop_)
                stop_->click();
            return;
        }
        tick_.stop();
        if (closer_ == tcloser::closebox) {
            ASSERT_EQ(::raise(SIGTERM), 0); // the rest of the program goes by the signal
        }
    }

    QDialog& dialog_;
    std::function<bool()> running_;
    QAbstractButton* stop_;
    tcloser closer_;
    QString shot_;
    QTimer tick_;
};

void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

class longruntest : public tprogramtest {
public: // the cases name the commands
    std::optional<trunwatch> watch;

    // The runs below never find what they look for: they go on until stopped.
    void opendztj(tcloser closer)
    {
        whenmodal<Tf_zntj>([this, closer](Tf_zntj& z) {
            z.e_tjzs->setText("5");
            whenvisible<Tf_dztj_yh>(z.f_dztj_yh, [this, closer](Tf_dztj_yh& d) {
                whenvisible<Tf_dztj_set>(d.f_dztj_set, [](Tf_dztj_set& s) {
                    s.cb_tj_sign->setCurrentText(">=");
                    s.e_tj_zs->setText("100000"); // more bets than the range holds
                    click(s.b_add);
                });
                click(d.b_add);
                watch.emplace(d, [&d] { return d.b_stopyh->isEnabled(); }, d.b_stopyh, closer, "longrun_dztj_yh");
                click(d.b_yh);
            });
            click(z.b_yh);
        });
        main().n_zntj->trigger();
    }
    // 优化魔力算法 (mode 0) or 优化公式算法 (mode 1) of a scheme with a magic and a formula item.
    void openscfa(int mode, tcloser closer)
    {
        tpublic& p = program->pub();
        p.mlszh_fa_list = {magicandformulascheme(33)};
        ASSERT_EQ(savemlszhfa(p), tsaved::written);
        main().n_predict->trigger();
        Tf_predict& page = *main().f_predict;
        page.wm_playwaychanged();
        Tf_predict_scfa& d = *page.f_predict_scfa;
        whenvisible<Tf_predict_scfa>(&d, [this, closer, mode](Tf_predict_scfa& w) {
            w.rb_sssc->setChecked(true);
            w.e_mbzqlfrom->setText("101"); // no formula is right more often than always
            watch.emplace(w, [&w] { return !w.b_yh->isEnabled(); }, w.b_stopyh, closer,
                          mode == 0 ? "longrun_scfa_magic" : "longrun_scfa_formula");
            click(w.b_yh);
        });
        click(mode == 0 ? page.b_mlszh_yhfa : page.b_mlsz_yhfa_gss);
    }
    void opensearchcond(tcloser closer)
    {
        Tf_searchcond& d = *main().indicatorforms.f_searchcond;
        whenvisible<Tf_searchcond>(&d, [this, closer](Tf_searchcond& s) {
            QStringList lines;
            for (int i = 0; i < 2000; ++i)
                lines << "和值    z_hz";
            s.m_searchcond->setPlainText(lines.join('\n'));
            watch.emplace(s, [&s] { return !s.b_search->isEnabled(); }, nullptr, closer, "longrun_searchcond");
            click(s.b_search);
        });
        main().n_searchcond->trigger();
    }
};

TEST_F(longruntest, ASearchEndsWithItsDialogAtTheSessionsEndAndAtItsCloseBox)
{
    const auto dztj = [](longruntest* t, tcloser c, int) { t->opendztj(c); };
    const auto scfa = [](longruntest* t, tcloser c, int mode) { t->openscfa(mode, c); };
    const auto searchcond = [](longruntest* t, tcloser c, int) { t->opensearchcond(c); };
    struct trow {
        const char* name;
        tcloser closer;
        std::function<void(longruntest*, tcloser, int)> open;
        int mode; // of 优化: 0 magic, 1 formula
    };
    const trow rows[] = {
        {"智能推荐 单注推荐方案优化, signal", tcloser::signal, dztj, 0},
        {"智能推荐 单注推荐方案优化, close box", tcloser::closebox, dztj, 0},
        {"优化魔力算法, signal", tcloser::signal, scfa, 0},
        {"优化魔力算法, close box", tcloser::closebox, scfa, 0},
        {"优化公式算法, signal", tcloser::signal, scfa, 1},
        {"优化公式算法, close box", tcloser::closebox, scfa, 1},
        // Its close box is refused while it searches; the session's end is not.
        {"极限条件搜索, signal", tcloser::signal, searchcond, 0},
    };
    for (const trow& r : rows) {
        SCOPED_TRACE(r.name);
        folder.write("database/basedata0.rec", drawfilebytes(2009001, 60));
        create();
        QObject::connect(&main(), &Tf_main::firstshown, [this, &r] {
            // A draw received while the program runs: only the program's own close writes it.
            ASSERT_EQ(adddraw(program->pub(), "2009061", "1,2,3,4,5,6,7", ""), "");
            QTimer::singleShot(0, &main(), [this, &r] { r.open(this, r.closer, r.mode); }); // in the program's loop
        });
        EXPECT_EQ(program->run(), 0);
        ASSERT_TRUE(watch);
        EXPECT_TRUE(watch->closed);
        EXPECT_LE(watch->rounds, 1) << "the run went on behind its closed dialog";
        EXPECT_TRUE(main().closed());
        watch.reset();
        program.reset();
        EXPECT_NE(folder.read("database/basedata0.rec").find(drawfilebytes(2009061, 1, [](int32_t, int32_t k) { return k; })),
                  std::string::npos)
            << "the close wrote the draw received";
    }
}

} // namespace

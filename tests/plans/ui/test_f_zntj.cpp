// The smart recommendation window through its controls: the pages as they open, the knock
// and lucky-number dialogs, the reward and history checks, the duplex grid and the optimiser.
#include "f_dztj_set.h"
#include "f_dztj_yh.h"
#include "f_hint.h"
#include "f_history_check_fw.h"
#include "f_luckyparam.h"
#include "f_printzh.h"
#include "f_qh.h"
#include "f_qqq.h"
#include "f_zntj.h"
#include "u_files.h"
#include "u_issuerange.h"
#include "u_updown.h"
#include "zntj_testing.h"
#include "ziz_gridshown.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QMouseEvent>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

class zntjwindowtest : public zntjtest {
protected:
    std::unique_ptr<Tf_qh> qh;
    std::unique_ptr<Tf_hint> hint;
    std::unique_ptr<Tf_zntj> w;

    void SetUp() override
    {
        ensureqtapp();
        drawsA();
    }
    // Opens the window with single scheme 1 and duplex scheme 1 as given.
    Tf_zntj& open(tzntj_fa single, tzntj_fa duplex)
    {
        tzntj_falist fa{};
        fa.fill({8, 1});
        fa[0] = single;
        fa[zntj_fsbase] = duplex;
        EXPECT_TRUE(makefolders(pub.path("save")));
        EXPECT_TRUE(savefa(pub, fa));
        qh = std::make_unique<Tf_qh>(pub);
        hint = std::make_unique<Tf_hint>();
        w = std::make_unique<Tf_zntj>(pub, *qh, *hint);
        w->e_tjzs->setText("3");
        w->show();
        QApplication::processEvents();
        return *w;
    }
    QStringList list() const { return w->m_dztj->toPlainText().split('\n', Qt::SkipEmptyParts); }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

TEST_F(zntjwindowtest, SingleBetsOpenOnTheNextIssueAndFollowTheSchemeAndReward)
{
    Tf_zntj& z = open({2, 10}, {2, 10});
    EXPECT_EQ(z.pc_zntj->currentWidget(), z.ts_dztj);
    EXPECT_EQ(z.cb_ycqh->currentText(), "未开奖期");
    EXPECT_EQ(z.cb_fstj_qsq->currentText(), "2024001") << "fewer than 50 draws";
    EXPECT_EQ(list(), (QStringList{"02 04 07 ", "04 07 10 ", "06 09 10 "}));
    EXPECT_TRUE(savescreenshot(z, "f_zntj_single"));
    QTextCursor second(z.m_dztj->document()->findBlockByNumber(1));
    const QPointF at(z.m_dztj->cursorRect(second).center());
    QMouseEvent move(QEvent::MouseMove, at, z.m_dztj->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(z.m_dztj->viewport(), &move);
    EXPECT_EQ(z.m_dztj->viewport()->toolTip(), "当前行:2 总行数:3");

    whenvisible<Tf_qh>(qh.get(), [](Tf_qh& d) {
        d.cb_qh->setCurrentText("2024008");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    click(z.b_reward);
    EXPECT_EQ(list().value(0), "02 04 07 －  中出红码1个；");

    // 保存结果 with no separators; the name gets its extension.
    notes.files.push_back(folder.path() + "bets");
    whenvisible<Tf_printzh>(z.f_printzh, [](Tf_printzh& d) {
        d.cb_redandred->setCurrentText("无");
        d.cb_redandblue->setCurrentText("无");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    click(z.Button1);
    const auto saved = readtextlines(folder.path() + "bets.txt");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at(0), "020407");

    z.cb_fa->setCurrentIndex(1); // scheme 2: lucky 8, offset 1
    EXPECT_EQ(list().size(), 3);
    EXPECT_NE(list().value(0), "02 04 07 ");
    z.cb_ycqh->setCurrentIndex(0);
    EXPECT_TRUE(list().isEmpty()) << "the first issue has no earlier draw";
}

TEST_F(zntjwindowtest, KnockLuckyNumberAndBetCountLimits)
{
    Tf_zntj& z = open({2, 10}, {2, 10});
    whenvisible<Tf_qqq>(z.f_qqq, [](Tf_qqq& d) {
        QTest::keyClicks(&d, "ab");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    click(z.b_qqq);
    EXPECT_EQ(z.fa[0].lucky, 97);
    whenvisible<Tf_qqq>(z.f_qqq, [](Tf_qqq& d) {
        QTest::keyClicks(&d, "xyz");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    click(z.b_qqq);
    EXPECT_EQ(z.fa[0].lucky, 97) << "Esc changes nothing";

    whenvisible<Tf_luckyparam>(z.f_luckyparam, [this](Tf_luckyparam& d) {
        EXPECT_EQ(d.e_lucky->text(), "97");
        d.e_lucky->clear();
        QTest::keyClicks(d.e_lucky, "120");
        EXPECT_EQ(d.e_lucky->text(), "100");
        EXPECT_TRUE(savescreenshot(d, "f_zntj_luckyparam"));
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    click(z.b_luckyparam);
    EXPECT_EQ(z.fa[0].lucky, 100);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"幸运数字取值范围是1~100"}));
    z.e_tjzs->clear();
    QTest::keyClicks(z.e_tjzs, "1500");
    EXPECT_EQ(z.e_tjzs->text(), "1000");
    EXPECT_EQ(notes.messages.back(), "推荐注数取值范围是1~1000注");
}

// The up-downs stop at the ends of their ranges without a message: 推荐注数 1..1000,
// 推荐号码个数 1..the zone's numbers, 幸运数字 1..100.
TEST_F(zntjwindowtest, UpDownsStopAtTheirEnds)
{
    Tf_zntj& z = open({2, 10}, {2, 10});
    const int32_t zone = pub.zmax - pub.zmin + 1;
    const auto ends = [this](QLineEdit* e, tupdown* ud, int32_t lo, int32_t hi, const char* name) {
        const struct {
            int32_t from;
            QAbstractButton* arrow;
            int32_t to;
        } steps[] = {{lo, ud->b_down, lo}, {lo + 1, ud->b_down, lo}, {hi, ud->b_up, hi}, {hi - 1, ud->b_up, hi}};
        for (const auto& s : steps) {
            e->setText(QString::number(s.from));
            click(s.arrow);
            EXPECT_EQ(e->text().toInt(), s.to) << name << " from " << s.from;
        }
        EXPECT_TRUE(notes.messages.empty()) << name;
    };
    ends(z.e_tjzs, z.ud_tjzs, 1, 1000, "推荐注数");
    ends(z.e_fstj_zh, z.ud_fstj_zh, 1, zone, "推荐号码个数");
    bool shown = false;
    whenvisible<Tf_luckyparam>(z.f_luckyparam, [&](Tf_luckyparam& d) {
        ends(d.e_lucky, d.ud_lucky, 1, 100, "幸运数字");
        EXPECT_TRUE(savescreenshot(d, "f_zntj_luckyparam_ends"));
        shown = true;
        QTest::mouseClick(d.b_cancel, Qt::LeftButton);
    });
    click(z.b_luckyparam);
    EXPECT_TRUE(shown);
}

TEST_F(zntjwindowtest, HistoryCheckOverARangeOfTargets)
{
    Tf_zntj& z = open({0, 1}, {2, 10});
    z.e_tjzs->setText("1");
    whenvisible<Tf_history_check_fw>(z.f_history_check_fw, [this](Tf_history_check_fw& d) {
        EXPECT_EQ(d.range->cb_from->currentText(), "2024004");
        d.range->cb_from->setCurrentText("2024006");
        EXPECT_EQ(d.range->l_qs->text(), "（共3期）");
        whenvisible<Tf_hint>(hint.get(), [](Tf_hint& h) {
            EXPECT_EQ(h.windowTitle(), "历史验证结果（预测期范围从2024006期至2024008期)");
            EXPECT_EQ(h.m_hint->toPlainText(), "中出红码1个,共2注\n中出红码0个,共1注");
        });
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    click(z.b_history);
    EXPECT_EQ(notes.waits.front(), "正在计算中，请稍候...");
}

QString fscell(const Tf_zntj& z, int row, int col)
{
    return z.sg_fstj->model()->index(row, col).data().toString();
}

TEST_F(zntjwindowtest, DuplexGridColoursAndTheOptimiser)
{
    Tf_zntj& z = open({0, 1}, {2, 10});
    z.pc_zntj->setCurrentWidget(z.ts_fstj);
    z.cb_fstj_qsq->setCurrentText("2024008");
    z.e_fstj_zh->setText("3");
    click(z.b_fstj_js);
    EXPECT_EQ(qobject_cast<QTableWidget*>(static_cast<QWidget*>(z.sg_fstj)), nullptr) << "a model view";
    ASSERT_EQ(z.sg_fstj->model()->rowCount(), 3);
    EXPECT_EQ(fscell(z, 1, 3), "03,09,10");
    EXPECT_EQ(fscell(z, 1, 4), "中出0个红码");
    EXPECT_EQ(fscell(z, 2, 1), "预测期");
    EXPECT_EQ(fscell(z, 2, 3), "01,07,08");
    EXPECT_EQ(z.sg_fstj->model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 162, 255));
    EXPECT_EQ(z.sg_fstj->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 183, 166));
    EXPECT_EQ(z.m_fstj->toPlainText(), "中出0个红码共1次");
    EXPECT_TRUE(savescreenshot(z, "f_zntj_duplex"));
    // Texts centred across, 4 pixels below the cell's top.
    const int rowheight = z.sg_fstj->verticalHeader()->defaultSectionSize();
    z.sg_fstj->verticalHeader()->setDefaultSectionSize(60);
    QApplication::processEvents();
    ASSERT_EQ(z.sg_fstj->rowHeight(1), 60);
    for (const int col : {1, 3, 4})
        EXPECT_TRUE(texttopcentred(*z.sg_fstj, 1, col));
    z.sg_fstj->verticalHeader()->setDefaultSectionSize(rowheight);

    // A duplex of more numbers than a draw holds, up to the whole zone.
    for (const auto& [typed, count] : {std::pair{"5", 5}, std::pair{"12", 10}}) {
        z.e_fstj_zh->setText(typed);
        click(z.b_fstj_js);
        EXPECT_EQ(fscell(z, 2, 3).split(',').size(), count) << typed;
    }
    z.e_fstj_zh->setText("3");

    // The optimiser of the single bets: 中出 3 at least once in 2024008, from offset 60.
    z.pc_zntj->setCurrentWidget(z.ts_dztj);
    z.e_tjzs->setText("1");
    z.f_dztj_yh->presetstart = 60;
    notes.answers.push_back(tanswer::yes);
    notes.files.push_back(folder.path() + "conds");
    whenvisible<Tf_dztj_yh>(z.f_dztj_yh, [](Tf_dztj_yh& d) {
        EXPECT_EQ(d.windowTitle(), "单注推荐方案优化");
        EXPECT_EQ(d.l_info->text(), "每期1注");
        whenvisible<Tf_dztj_set>(d.f_dztj_set, [](Tf_dztj_set& s) {
            s.range->cb_from->setCurrentText("2024008");
            s.cb_tj_sign->setCurrentText(">=");
            s.e_tj_zs->setText("1");
            EXPECT_TRUE(savescreenshot(s, "f_dztj_set"));
            QTest::mouseClick(s.b_add, Qt::LeftButton);
        });
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        ASSERT_EQ(d.l_tjcs->count(), 1);
        EXPECT_EQ(d.l_tjcs->item(0)->text(), "2024008期至2024008期（共1期内），中出红码3个，符合条件的>=1注");
        EXPECT_TRUE(savescreenshot(d, "f_dztj_yh"));
        QTest::mouseClick(d.b_delete, Qt::LeftButton);
        EXPECT_EQ(d.l_tjcs->count(), 1);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QTest::mouseClick(d.b_yh, Qt::LeftButton);
    });
    click(z.b_yh);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"请先在下面列表中选择要删除的项"}));
    EXPECT_EQ(readfilebytes(folder.path() + "conds.dyt")->size(), 32u);
    EXPECT_EQ(notes.questions, (std::vector<std::string>{"搜索成功，现在是否用新搜索到的结果优化当前方案？"}));
    EXPECT_EQ(z.fa[0].offset, 69);
    const tzntj_group next = zntjbets(pub, zntjspace(pub), {0, 69}, 9, 1).at(0);
    EXPECT_EQ(list(), QStringList{QString::fromStdString(betline(next, false))}) << "recalculated";
}

} // namespace

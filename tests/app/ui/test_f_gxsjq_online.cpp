// 在线更新 in the draw database window: the grid at once, the update-info text in the
// background while the window keeps answering, and closing the window abandons the fetch.
#include "f_addsj.h"
#include "f_gxsjq.h"
#include "f_xgzh.h"
#include "gxsjq_testing.h"
#include "updateserver_testing.h"
#include "u_codec.h"
#include "u_netinfo.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class gxsjqonlinetest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    QApplication& app = ensureqtapp(); // before the server's socket
    tupdateserver server;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_addsj> addsj;
    std::unique_ptr<Tf_xgzh> xgzh;
    std::unique_ptr<Tf_gxsjq> win;

    void SetUp() override
    {
        ASSERT_TRUE(server.listening);
        folder.write("save/datainfo.ini", "[direct_update]\r\nstr_netinfo_server=" + server.address() + "\r\n");
        usegxsjqstate(pub);
        addsj = std::make_unique<Tf_addsj>(pub);
        xgzh = std::make_unique<Tf_xgzh>();
        win = std::make_unique<Tf_gxsjq>(pub, *addsj, *xgzh);
        win->show();
    }
    void TearDown() override { savescreenshot(*win, "f_gxsjq_online_" + QString::fromStdString(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))); }
    int rows() { return win->findChild<QTableView*>("sg_sjk")->model()->rowCount(); }
    std::size_t fetches() { return win->findChildren<QNetworkAccessManager*>().size(); }
};

TEST_F(gxsjqonlinetest, TheWindowAnswersWhileTheServerKeepsSilentAndTheGridIsRefreshedAtOnce)
{
    server.serve(std::string(netinfo_path), httpresponse("200 OK", "x"), 0); // never answers
    adddraw(pub.basedm, 2009004, {1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(win->e_qs->text(), "2009004");
    win->e_timeout->setText("300");
    QTest::mouseClick(win->b_server1, Qt::LeftButton);
    EXPECT_EQ(win->e_qs->text(), "2009005"); // refreshed before any answer
    EXPECT_EQ(rows(), 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 1u; }));
    const bool ticked = win->cb_gxsjq_overjq->isChecked();
    QTest::mouseClick(win->cb_gxsjq_overjq, Qt::LeftButton, {}, QPoint(8, win->cb_gxsjq_overjq->height() / 2));
    EXPECT_NE(win->cb_gxsjq_overjq->isChecked(), ticked); // a click handled meanwhile
    EXPECT_EQ(fetches(), 1u);
    win->close(); // abandons the fetch
    EXPECT_EQ(fetches(), 0u);
    server.release();
}

TEST_F(gxsjqonlinetest, TheNewsLinesTakeTheItemsOfTheFetchedText)
{
    server.serve(std::string(netinfo_path),
                 httpresponse("200 OK", utf8togbk("21info1:{{{头条|||https://example.com/n}}}:21info1 "
                                                  "21info2:{{{二|||}}}:21info2")));
    QTest::mouseClick(win->b_server1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pub.netinfo_news1.count == 1; }));
    EXPECT_EQ(pub.netinfo_news1.items[0].title, "头条");
    EXPECT_EQ(pub.netinfo_news1.items[0].body, "https://example.com/n");
    EXPECT_EQ(pub.netinfo_news2.items[0].title, "二");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetches() == 0u; }));
}

} // namespace

// Pages shown before and now behind another: new draws reach them when they next come to
// the front, and they then show what answering at once would have shown.
#include "ziz_mainwindow.h"
#include "f_main.h"
#include "u_mainmenu.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// count draws of the default kind (6 of 1..33, 1 of 1..16), issues 2009001 on.
std::string drawfile(int32_t count)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * sizeof(tdraw_rec));
    for (int32_t i = 0; i < count; ++i) {
        tdraw_rec r{};
        r.fields[0] = 2009001 + i;
        for (int k = 1; k <= 6; ++k) // six distinct numbers from a shifting start
            r.fields[k] = (i + k * 5) % 33 + 1;
        r.fields[7] = i % 16 + 1;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

// What a page shows of the draws: every issue list and table of it, by name, with its
// rows, its selection and the text of its last row.
std::vector<std::string> shown(QWidget& page)
{
    std::vector<std::string> lines;
    for (const QComboBox* c : page.findChildren<QComboBox*>()) {
        std::string line = c->objectName().toStdString() + " " + std::to_string(c->count()) + " [" +
                           c->currentText().toStdString() + "]";
        for (int i = std::max(0, c->count() - 2); i < c->count(); ++i)
            line += " " + c->itemText(i).toStdString();
        lines.push_back(line);
    }
    for (const QAbstractItemView* v : page.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m || v->objectName().isEmpty())
            continue;
        std::string line = v->objectName().toStdString() + " " + std::to_string(m->rowCount()) + "x" +
                           std::to_string(m->columnCount()) + " @" + std::to_string(v->currentIndex().row());
        const int last = m->rowCount() - 1;
        for (int col = 0; last >= 0 && col < m->columnCount(); ++col)
            line += " |" + m->index(last, col).data().toString().toStdString();
        lines.push_back(line);
    }
    return lines;
}

bool mentions(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}

class stalepagetest : public tprogramtest {
protected:
    void start(int32_t draws)
    {
        folder.write("database/basedata0.rec", drawfile(draws));
        tprogramtest::start();
        QApplication::processEvents();
    }
    void adddraw(int32_t issue)
    {
        main().adddraw_qh = std::to_string(issue);
        main().adddraw_nums = "1,2,3,4,5,6,7";
        main().adddraw_time.clear();
        EXPECT_EQ(main().onadddraw(), "");
    }
};

TEST_F(stalepagetest, AHiddenPageAnswersWhenShownAsItWouldHaveAtOnce)
{
    struct tpage {
        int tab;
        QAction* Tf_main::*show;
        bool listsissues; // its issue lists or tables show the new draw
    };
    const tpage pages[] = {
        {0, &Tf_main::n_zhgl, true},  {1, &Tf_main::n_predict, true}, {2, &Tf_main::n_tdsh, true},
        {3, &Tf_main::n_fxd, true},   {4, &Tf_main::n_zh, true},      {5, &Tf_main::n_tjq, true},
        {6, &Tf_main::n_moredb, true}, {7, &Tf_main::n_zbpx, false},
    };
    start(150);
    int32_t issue = 2009151;
    for (const tpage& p : pages) {
        SCOPED_TRACE(main_tabs[static_cast<std::size_t>(p.tab)].name);
        (main().*p.show)->trigger();
        (p.tab == 5 ? main().n_zhgl : main().n_tjq)->trigger(); // shown once, now behind another
        const int64_t before = main().pageanswers(p.tab);
        adddraw(issue);
        EXPECT_EQ(main().pageanswers(p.tab), before) << "hidden, it does nothing yet";
        EXPECT_TRUE(main().pagestale(p.tab));

        (main().*p.show)->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(main().pagestale(p.tab));
        EXPECT_GT(main().pageanswers(p.tab), before);
        QWidget& page = *main().findChild<QWidget*>(QString("frame_") + main_tabs[static_cast<std::size_t>(p.tab)].name);
        const std::vector<std::string> late = shown(page);
        if (p.listsissues) {
            EXPECT_TRUE(mentions(late, std::to_string(issue))) << "the page lists the new draw";
        }

        // The same change once more, now answered at once by the page in front.
        main().broadcast(wm_datachanged);
        QApplication::processEvents();
        EXPECT_EQ(shown(page), late);
        EXPECT_TRUE(savescreenshot(main(), QString("f_main_stale_") + main_tabs[static_cast<std::size_t>(p.tab)].name));
        ++issue;
    }
}

TEST_F(stalepagetest, ADrawFromOutsideReachesOnlyThePageInFront)
{
    start(100000);
    for (QAction* page : {main().n_predict, main().n_tdsh, main().n_fxd, main().n_tjq, main().n_moredb, main().n_zbpx, main().n_zh})
        page->trigger(); // every page shown once, the number-group page last

    QApplication::processEvents();
    const int zh = 4;
    std::vector<int64_t> before;
    for (int tab = 0; tab < 8; ++tab)
        before.push_back(main().pageanswers(tab));
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write("adddraw\t2109001\t1,2,3,4,5,6,7\n");
    socket.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.canReadLine(); }, 20000));
    EXPECT_EQ(socket.readLine().toStdString(), "ok\n");
    EXPECT_EQ(program->pub().workdm.recordcount(), 100001);
    for (int tab = 0; tab < 8; ++tab) {
        SCOPED_TRACE(main_tabs[static_cast<std::size_t>(tab)].name);
        EXPECT_EQ(main().pageanswers(tab), before[static_cast<std::size_t>(tab)] + (tab == zh ? 1 : 0));
        EXPECT_EQ(main().pagestale(tab), tab != zh);
    }
}

} // namespace

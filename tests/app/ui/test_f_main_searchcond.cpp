// 极限条件搜索 from the main menu: the dialog shows modally, and once it closes the
// number-group page rebuilds its self-defined indicator lists.
#include "f_main.h"
#include "f_searchcond.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class trecordedlists final : public tselfzblists {
public:
    std::vector<std::string> calls;
    void showselfzblist() override { calls.push_back("showselfzblist"); }
    void showfqselfzblist() override { calls.push_back("showfqselfzblist"); }
};

TEST(mainwindowsearchcond, TheMenuOpensTheSearchAndTheListsAreRebuiltAfter)
{
    ensureqtapp();
    QApplication::setQuitOnLastWindowClosed(false);
    ttempfolder folder;
    tscriptednotifier notes;
    tprogram program(folder.path(), &notes);
    Tf_main& main = program.mainwindow();
    program.show();
    trecordedlists lists;
    main.zhlists = &lists;
    ASSERT_TRUE(main.n_searchcond->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget() == main.indicatorforms.f_searchcond;
        EXPECT_TRUE(lists.calls.empty()) << "not while the dialog is open";
        main.indicatorforms.f_searchcond->reject();
    });
    main.n_searchcond->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(lists.calls, (std::vector<std::string>{"showselfzblist", "showfqselfzblist"}));
}

} // namespace

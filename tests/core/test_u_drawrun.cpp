// The shared steps the quit signal reaches: a command's walk over the draws stops at the draw
// the flag finds it on, and the start's load of the draw file and build of the working set
// stop when asked to read the flag, but not where their caller catches nothing.
#include "u_drawrun.h"
#include "u_quitflag.h"
#include "u_workdm.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The flag goes down again, whatever the test did.
struct tquitlowered {
    tquitlowered() { clearquitrequest(); }
    ~tquitlowered() { clearquitrequest(); }
};

TEST(drawrun, TheWalkStopsAtTheDrawTheFlagFindsItOnAndPutsTheCursorBack)
{
    const tquitlowered lowered;
    t_s_dm dm;
    for (int32_t i = 1; i <= 10; ++i) {
        dm.append();
        dm.setfield(0, 2009000 + i);
    }
    dm.setrecno(4);
    std::vector<int32_t> walked;
    EXPECT_THROW(rundraws(dm, 1, 10,
                          [&](int32_t r) {
                              EXPECT_EQ(dm.recno(), r);
                              walked.push_back(r);
                              if (r == 3)
                                  requestquit();
                          }),
                 equit);
    EXPECT_EQ(walked, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(dm.recno(), 4);
}

TEST(drawrun, TheLoadAndTheBuildReadTheFlagOnlyWhenAsked)
{
    const tquitlowered lowered;
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    usekind(pub, {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "", ""});
    pub.basedm.setfilename(folder.file("database/basedata0.rec"));
    folder.write("database/basedata0.rec", drawfilebytes(2009001, 40));
    requestquit();

    // Not asked (a slot's reload, a kind change): the flag changes nothing.
    ASSERT_TRUE(pub.basedm.loadfromfile());
    EXPECT_EQ(pub.basedm.recordcount(), 40);
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(pub.workdm.recordcount(), 40);

    // Asked (the start): each stops, the table read left empty.
    EXPECT_THROW((void)rebuildworkdm(pub, tquitcheck::yes), equit);
    EXPECT_THROW(pub.basedm.loadfromfile(tquitcheck::yes), equit);
    EXPECT_EQ(pub.basedm.recordcount(), 0);
    EXPECT_TRUE(notes.messages.empty());
}

} // namespace

#include "u_files.h"
#include "u_programlock.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <QSysInfo>

#include <memory>

TEST(programlock, OneProgramAtATimeAndTheSecondWritesNothing)
{
    ttempfolder folder;
    auto first = std::make_unique<tprogramlock>(folder.path());
    ASSERT_TRUE(first->trylock());
    EXPECT_TRUE(fileexists(folder.file(programlock_file)));

    const auto before = snapshot(folder.path());
    tprogramlock second(folder.path());
    EXPECT_FALSE(second.trylock());
    EXPECT_FALSE(second.islocked());
    EXPECT_EQ(snapshot(folder.path()), before);

    first.reset(); // the first program ends
    EXPECT_FALSE(fileexists(folder.file(programlock_file)));
    EXPECT_TRUE(second.trylock());
}

TEST(programlock, TheLockOfAProcessThatIsGoneIsTakenOverWhateverItsAge)
{
    ttempfolder folder;
    // No process has a number above the kernel's largest (2^22).
    folder.write(programlock_file, "4194305\nrivavudoz\n" + QSysInfo::machineHostName().toStdString() + "\n");
    tprogramlock lock(folder.path());
    EXPECT_TRUE(lock.trylock());
}

TEST(programlock, AFolderThatCannotTakeTheLockIsNoRunningProgram)
{
    ttempfolder folder;
    folder.write("file", "");
    tprogramlock lock(folder.file("file/sub/"));
    EXPECT_FALSE(lock.trylock());
    EXPECT_EQ(lock.refusal(), std::string(programlock_unwritable) + folder.file("file/sub/"));

    tprogramlock first(folder.path()), second(folder.path());
    ASSERT_TRUE(first.trylock());
    EXPECT_FALSE(second.trylock());
    EXPECT_EQ(second.refusal(), "本软件已在运行。");
}

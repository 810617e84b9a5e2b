// The desktop tools of the main menu: the calculator found, the notepad's new file.
#include "u_tools.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(tools, TheFirstCalculatorOfTheTableThatIsAnExecutableFile)
{
    ttempfolder a, b;
    EXPECT_EQ(findcalculator({a.path(), b.path()}), "");
    a.write("xcalc", "#!/bin/sh\n");
    EXPECT_EQ(findcalculator({a.path(), b.path()}), "") << "not executable";
    std::filesystem::permissions(a.file("xcalc"), std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    EXPECT_EQ(std::filesystem::path(findcalculator({a.path(), b.path()})), std::filesystem::path(a.file("xcalc")));
    b.write("kcalc", "#!/bin/sh\n");
    std::filesystem::permissions(b.file("kcalc"), std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    EXPECT_EQ(std::filesystem::path(findcalculator({a.path(), b.path()})), std::filesystem::path(b.file("kcalc")))
        << "earlier in the table wins over earlier in the path";
}

TEST(tools, EachNotepadFileIsNewAndEmpty)
{
    ttempfolder folder;
    const std::string first = newtextfile(folder.file("notes"));
    const std::string second = newtextfile(folder.file("notes"));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(folder.read("notes/" + std::filesystem::path(first).filename().string()), "");
    EXPECT_EQ(std::filesystem::path(first).extension(), ".txt");
}

} // namespace

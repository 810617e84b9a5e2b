// The skin list and the index the skin commands walk.
#include "u_skin.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(skin, TheNextIndexWrapsAndStartsFromOff)
{
    struct tcase {
        int32_t index;
        std::size_t count;
        int32_t next;
    };
    for (const tcase& c : std::vector<tcase>{
             {skin_off, 3, 0}, {0, 3, 1}, {2, 3, 0}, {7, 3, 2}, {-5, 3, 2}, {0, 1, 0}, {1, 0, skin_off}})
        EXPECT_EQ(nextskinindex(c.index, c.count), c.next) << c.index << " of " << c.count;
}

TEST(skin, TheProgramFoldersSkinsComeFirstInNameOrder)
{
    ttempfolder own, bundle;
    bundle.write("skin/a.qss", "bundled");
    EXPECT_EQ(skinfiles(own.path(), bundle.path()), (std::vector<std::string>{bundle.file("skin/a.qss")}));
    own.write("skin/b.qss", "QWidget { color: red; }");
    own.write("skin/a.qss", "QWidget { color: blue; }");
    own.write("skin/notes.txt", "no skin");
    const std::vector<std::string> files = skinfiles(own.path(), bundle.path());
    EXPECT_EQ(files, (std::vector<std::string>{own.file("skin/a.qss"), own.file("skin/b.qss")}));
    EXPECT_EQ(skinsheet(files, 1), "QWidget { color: red; }");
    for (int32_t outside : {skin_off, 2, 99})
        EXPECT_EQ(skinsheet(files, outside), "") << outside;
}

TEST(skin, ASheetThatCannotBeReadOrIsTooLargeIsRefusedWithAMessage)
{
    ttempfolder own;
    own.write("skin/a.qss", std::string(skin_maxbytes, ' '));
    own.write("skin/b.qss", std::string(skin_maxbytes + 1, ' '));
    std::vector<std::string> files = skinfiles(own.path(), own.path());
    files.push_back(own.file("skin/d.qss")); // gone since the list was made
    files.push_back("/dev/zero");            // replaced by what never ends
    std::string error;
    EXPECT_EQ(skinsheet(files, 0, &error).size(), skin_maxbytes);
    EXPECT_EQ(error, "");
    EXPECT_EQ(skinsheet(files, 1, &error), "");
    EXPECT_EQ(error, "皮肤文件“" + own.file("skin/b.qss") + "”大于" + std::to_string(skin_maxbytes / 1024) + "KB，已改用默认界面。");
    const char* causes[] = {"文件不存在", "不是普通文件（是文件夹、管道或设备）"};
    for (int32_t index : {2, 3}) {
        error.clear();
        EXPECT_EQ(skinsheet(files, index, &error), "");
        EXPECT_EQ(error, "皮肤文件“" + files[static_cast<std::size_t>(index)] + "”无法读取，原因：" + causes[index - 2] +
                             "。已改用默认界面。");
    }
}

} // namespace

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

} // namespace

#include "u_jzfile.h"
#include "u_selfhns.h"

#include <gtest/gtest.h>

namespace {

using strings = std::vector<std::string>;

TEST(selfhns, TypesSlotsAndTheFileLines)
{
    tselfhns h;
    h.reset("9X4");
    EXPECT_EQ(h.capacity(), 36);
    for (int32_t n = 40; n >= 5; --n)
        EXPECT_TRUE(h.place(n));
    EXPECT_TRUE(h.complete());
    const strings lines = h.hlslines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "40  39  38  37  36  35  34  33  32  31  ");
    EXPECT_EQ(lines[3], "10  09  08  07  06  05  ");

    h.reset("6X6");
    for (int32_t n : {3, 1, 2})
        h.place(n);
    EXPECT_FALSE(h.place(1)) << "a placed number stays where it is";
    EXPECT_EQ(h.hlslines()[0].substr(0, 12), "03  01  02  ");
    EXPECT_FALSE(h.complete());
    EXPECT_TRUE(h.undo());
    EXPECT_EQ(h.slot(3), 0);
    EXPECT_FALSE(h.placed(2));
    EXPECT_TRUE(h.place(2));

    h.reset("5X7");
    EXPECT_EQ(h.cols(), 5);
    EXPECT_EQ(h.rows(), 7);
    EXPECT_FALSE(h.undo()) << "nothing placed: nothing to take back";
    EXPECT_EQ(h.nextslot(), 1);
    h.reset("其它");
    EXPECT_EQ(h.capacity(), 0);
    EXPECT_TRUE(h.complete());
}

TEST(jzfile, BoxTextsInTwoDigitForm)
{
    struct tcase {
        const char* box;
        const char* want; // nullptr: refused
    };
    const tcase cases[] = {{"空", "99"}, {"7", "07"}, {"", "0"}, {"123", "23"}, {"45", "45"}, {"x", nullptr}, {"-1", nullptr}};
    for (const tcase& c : cases) {
        const std::optional<std::string> got = jzboxtext(c.box);
        if (c.want)
            EXPECT_EQ(got, std::optional<std::string>(c.want)) << c.box;
        else
            EXPECT_FALSE(got) << c.box;
    }
}

TEST(jzfile, LinesInEitherFormAndTheDefault)
{
    tjzmatrix m = defaultjzmatrix("默认");
    EXPECT_EQ(m.at(4, 3), 23);
    m.cols = 2;
    m.rows = 2;
    m.at(1, 1) = jz_empty;
    EXPECT_EQ(jzlines(m, tjzform::twodigit), (strings{"默认", "2", "2", "01 02 ", "07 99 "}));
    EXPECT_EQ(jzlines(m, tjzform::plain), (strings{"默认", "2", "2", "1 2 ", "7 99 "}));
}

} // namespace

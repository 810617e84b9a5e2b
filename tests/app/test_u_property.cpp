// The number-property files as start-up reads them, and the groups the formula elements
// wh and sx then find.
#include "u_btree_funcs.h"
#include "u_codec.h"
#include "u_property.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class propertytest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void writewh(const std::string& text) { folder.write(property_whfile, utf8togbk(text)); }
    // The numbers of each group of year table y.
    std::vector<std::vector<int32_t>> groups(std::size_t y) const
    {
        std::vector<std::vector<int32_t>> out;
        const tpropertyyear& t = pub.property_wh.at(y);
        for (int32_t g = 0; g < t.groupcount; ++g)
            out.emplace_back(t.groups[g].nums.begin(), t.groups[g].nums.begin() + t.groups[g].count);
        return out;
    }
};

TEST_F(propertytest, WithoutTheFileThereAreNoYearsAndNoGroup)
{
    EXPECT_TRUE(loadpropertywh(pub));
    EXPECT_TRUE(loadpropertysx(pub));
    EXPECT_TRUE(pub.property_wh.empty());
    EXPECT_TRUE(pub.property_sx.empty());
    EXPECT_EQ(getpropertygroup(pub.property_wh, 2009, 5), -1);
    writewh("");
    EXPECT_TRUE(loadpropertywh(pub));
    EXPECT_TRUE(pub.property_wh.empty());
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(propertytest, SectionsInFileOrderKeysJoinedAndSplitAtBackslashAndComma)
{
    writewh("[2009年]\r\n金=1, 2 ,3\r\n木=4,5\\6\r\n水=\r\n[2008]\r\nx=7\r\n");
    folder.write(property_sxfile, "[2010]\r\na=9\r\n");
    ASSERT_TRUE(loadpropertywh(pub));
    ASSERT_TRUE(loadpropertysx(pub));
    ASSERT_EQ(pub.property_wh.size(), 2u);
    EXPECT_EQ(pub.property_wh[0].year, 2009);
    EXPECT_EQ(groups(0), (std::vector<std::vector<int32_t>>{{1, 2, 3}, {4, 5}, {6}, {}}));
    EXPECT_EQ(pub.property_wh[1].year, 2008);
    EXPECT_EQ(groups(1), (std::vector<std::vector<int32_t>>{{7}}));
    ASSERT_EQ(pub.property_sx.size(), 1u);
    EXPECT_EQ(pub.property_sx[0].year, 2010);
    EXPECT_TRUE(notes.messages.empty());
}

// Years before the first table take the first, unknown years the last; a number in two
// groups belongs to the earlier.
TEST_F(propertytest, TheLookupChoosesTheYearTable)
{
    writewh("[2008]\r\na=1,2\r\nb=2,3\r\n[2009]\r\na=3\r\nb=1\r\n");
    ASSERT_TRUE(loadpropertywh(pub));
    struct tcase {
        int32_t year, number, group;
    };
    for (const tcase& c : std::vector<tcase>{{2007, 2, 0}, {2008, 3, 1}, {2009, 1, 1}, {2012, 3, 0}, {2009, 2, -1}})
        EXPECT_EQ(getpropertygroup(pub.property_wh, c.year, c.number), c.group) << c.year << " " << c.number;
}

// What the tables cannot hold is said once, naming file and section; the years read
// before stay and nothing is written past a table.
TEST_F(propertytest, WhatTheTablesCannotHoldIsRefusedWithTheYearsBeforeIt)
{
    std::string many = "[2010]\r\n";
    for (int g = 0; g < 21; ++g)
        many += "k" + std::to_string(g) + "=" + std::to_string(g + 1) + "\r\n";
    std::string wide = "[2010]\r\nk=";
    for (int n = 0; n < 101; ++n)
        wide += std::to_string(n + 1) + (n < 100 ? "," : "\r\n");
    struct tcase {
        std::string bad, reason;
    };
    for (const tcase& c : std::vector<tcase>{{many, "超过20组"},
                                             {wide, "一组超过100个号码"},
                                             {"[2010]\r\nk=1,x,3\r\n", "“x”不是号码"},
                                             {"[2010]\r\nk=1, 2 3 ,4\r\n", "“2 3”不是号码"},
                                             {"[2010]\r\nk=1,\"2\",3\r\n", "“\"2\"”不是号码"},
                                             {"[年份]\r\nk=1\r\n", "节名不以年份开头"}}) {
        notes.messages.clear();
        writewh("[2009]\r\na=1\r\n" + c.bad + "[2011]\r\na=2\r\n");
        EXPECT_FALSE(loadpropertywh(pub)) << c.reason;
        ASSERT_EQ(notes.messages.size(), 1u) << c.reason;
        EXPECT_NE(notes.messages[0].find(property_whfile), std::string::npos);
        EXPECT_NE(notes.messages[0].find("]节有误：" + c.reason), std::string::npos) << notes.messages[0];
        ASSERT_EQ(pub.property_wh.size(), 1u) << c.reason;
        EXPECT_EQ(pub.property_wh[0].year, 2009);
    }
    // Exactly twenty groups of a hundred numbers fit.
    std::string full = "[2010]\r\n";
    for (int g = 0; g < 20; ++g) {
        full += "k" + std::to_string(g) + "=";
        for (int n = 0; n < 100; ++n)
            full += std::to_string(n + 1) + (n < 99 ? "," : "\r\n");
    }
    notes.messages.clear();
    writewh(full);
    EXPECT_TRUE(loadpropertywh(pub));
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(pub.property_wh.at(0).groupcount, 20);
    EXPECT_EQ(pub.property_wh.at(0).groups[19].count, 100);
}

// A damaged or hand-made file of a few megabytes: the tables stay small and the load quick.
TEST_F(propertytest, AHugeFileIsReadWithinTheTablesBounds)
{
    std::string years;
    for (int y = 0; y <= property_maxyears; ++y)
        years += "[" + std::to_string(2000 + y) + "]\r\n";
    writewh(years);
    EXPECT_FALSE(loadpropertywh(pub));
    ASSERT_EQ(pub.property_wh.size(), static_cast<std::size_t>(property_maxyears));
    EXPECT_EQ(pub.property_wh.back().year, 2000 + property_maxyears - 1);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("[" + std::to_string(2000 + property_maxyears) + "]节及其后各节未读入"),
              std::string::npos)
        << notes.messages[0];

    // A section of a hundred thousand keys is refused without reading each value, a walk
    // over the section per key.
    std::string keys = "[2009]\r\na=1\r\n[2010]\r\n";
    for (int k = 0; k < 100000; ++k)
        keys += "k" + std::to_string(k) + "=1\r\n";
    notes.messages.clear();
    writewh(keys);
    EXPECT_FALSE(loadpropertywh(pub));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("[2010]节有误：超过20组"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(pub.property_wh.size(), 1u);
}

} // namespace

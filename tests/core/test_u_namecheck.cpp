#include "u_codec.h"
#include "u_namecheck.h"

#include <gtest/gtest.h>

#include <string>

// Each name the check passes reaches its file and comes back unchanged; each it refuses is
// told naming what the file cannot hold.
TEST(NameCheck, RefusesWhatTheFileCannotHoldNamingIt)
{
    struct {
        const char* name;
        tnamefile file;
        const char* told; // part of the message; nullptr: the name fits
    } cases[] = {
        {"甲乙 丙", tnamefile::xml, nullptr},
        {" 前后有空格 ", tnamefile::xml, nullptr},
        {"a|b<<<c", tnamefile::xml, nullptr},
        {"欧元€", tnamefile::xml, nullptr},
        {"甲|乙", tnamefile::planlist, "“|”"},
        {"甲|乙", tnamefile::ini, nullptr},
        {"表情\xF0\x9F\x98\x80", tnamefile::xml, "字符“\xF0\x9F\x98\x80”（U+1F600）"},
        {"한글", tnamefile::ini, "字符“한”（U+D55C）"},
        {"私\xEF\x9E\x81", tnamefile::xml, "（U+F781）"}, // a kept byte typed would reach the file bare
        {"两\r\n行", tnamefile::ini, "回车符"},
        {"两\n行", tnamefile::xml, "换行符"},
        {"制\t表", tnamefile::planlist, "制表符"},
        {"和 尾", tnamefile::namedline, "空格"},
        {"和|尾", tnamefile::namedline, nullptr},
        {"响\x07铃", tnamefile::xml, "控制字符（U+0007）"},
        {" 警报", tnamefile::ini, "首尾不能是空格"},
        {"警报 ", tnamefile::ini, "首尾不能是空格"},
        {"警 报", tnamefile::ini, nullptr},
        {"和 尾", tnamefile::zbcollect, "空格"},
        {"a<<<b", tnamefile::zbcollect, "“<<<”"},
        {"组<<<", tnamefile::zbgroup, nullptr},
        {"组 ", tnamefile::zbgroup, "首尾不能是空格"},
        {"组 名", tnamefile::zbgroup, nullptr},
        {"前{后", tnamefile::condgroup, "“{”"},
        {"AD-B", tnamefile::condgroup, "“D-”"},
        {"组 ", tnamefile::condgroup, "首尾不能是空格"},
        {"K-组}", tnamefile::condgroup, nullptr},
        {"", tnamefile::xml, nullptr},
    };
    for (const auto& c : cases) {
        const std::string fault = namefault(c.name, c.file, "名称");
        if (!c.told) {
            EXPECT_EQ(fault, "") << c.name;
            EXPECT_EQ(gbktoutf8(utf8togbk(c.name)), c.name) << c.name;
            continue;
        }
        EXPECT_NE(fault.find(c.told), std::string::npos) << c.name << " → " << fault;
        EXPECT_EQ(fault.rfind("“名称”中", 0) == 0 || fault.rfind("“名称”的", 0) == 0, true) << fault;
    }
}

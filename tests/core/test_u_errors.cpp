// The one wording of a text that should be a whole number: every reader that refuses one
// says it the same way, whether it returns the message or raises it.
#include "u_czb.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_textrange.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string raised(const std::function<void()>& f)
{
    try {
        f();
    } catch (const econverterror& e) {
        return e.what();
    }
    return "(nothing raised)";
}

TEST(notint, OneWordingForEveryReader)
{
    std::vector<int32_t> numbers;
    thmlist list;
    const struct {
        const char* what;
        std::string message;
        const char* expected;
    } cases[] = {
        {"a text", notintmsg("abc"), "'abc' 不是有效的整数值"},
        {"an empty box", notintmsg(""), "'' 不是有效的整数值"},
        {"a decimal", notintmsg("1.5"), "'1.5' 不是有效的整数值"},
        {"raised", raised([] { raisenotint("4--10"); }), "'4--10' 不是有效的整数值"},
        {"a typed draw part", readnumberlist("01-a-03", '-', numbers), "'a' 不是有效的整数值"},
        {"a draw part past int32", readnumberlist("99999999999", ',', numbers), "'99999999999' 不是有效的整数值"},
        {"an indicator parameter", raised([] { (void)czbparam("3x"); }), "'3x' 不是有效的整数值"},
        {"a number list past int32", raised([&list] { parsehmlist("1,2147483648", list); }),
         "'2147483648' 不是有效的整数值"},
        {"a range's lower bound", textrange("x", "9").why, "'x' 不是有效的整数值"},
        {"a range's upper bound, trimmed", textrange("3", " 9y ").why, "'9y' 不是有效的整数值"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.message, c.expected) << c.what;
    EXPECT_TRUE(textrange("x", "9").notint);
    EXPECT_FALSE(textrange("9", "3").notint) << "upside down is no conversion fault";
    EXPECT_EQ(textrange("9", "3").why, range_upsidedown);
}

} // namespace

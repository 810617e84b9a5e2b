#include "u_btree_funcs.h"
#include "u_errors.h"
#include "u_public.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr int32_t int32max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32min = std::numeric_limits<int32_t>::min();

// Leaves of hand-built trees.
class tconstnode : public tbtreenode {
public:
    int32_t evaluate() const override { return value; }
};

// Field `value` of the draw under the cursor: a series that changes from draw to draw.
class tfieldnode : public tbtreenode {
public:
    int32_t evaluate() const override { return pub->workdm.current().fields[value]; }
};

// Field 1, but a range error at a draw whose field 3 is set.
class tfailnode : public tbtreenode {
public:
    int32_t evaluate() const override
    {
        const tdraw_rec& r = pub->workdm.current();
        if (r.fields[3] != 0)
            throw erangeerror("test failure");
        return r.fields[1];
    }
};

tnodeptr (*findmaker(std::string_view name))()
{
    for (const tfuncentry& e : functable_simple)
        if (e.name == name)
            return e.make;
    return nullptr;
}

class SimpleFuncs : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    // One draw per value: issue 2024001.., field 1 the value, field 2 the second value.
    void draws(const std::vector<int32_t>& values, const std::vector<int32_t>& second = {})
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            s.workdm.append();
            tdraw_rec& r = s.workdm.editrecord(s.workdm.recno());
            r.fields[0] = 2024001 + static_cast<int32_t>(i);
            r.fields[1] = values[i];
            r.fields[2] = i < second.size() ? second[i] : 0;
        }
    }
    void at(int32_t recno) { s.workdm.setrecno(recno); }

    template <class T>
    tnodeptr leaf(int32_t value)
    {
        auto n = std::make_unique<T>();
        n->value = value;
        n->pub = &s;
        return n;
    }
    tnodeptr c(int32_t v) { return leaf<tconstnode>(v); }
    tnodeptr x() { return leaf<tfieldnode>(1); }
    tnodeptr y() { return leaf<tfieldnode>(2); }
    tnodeptr failing() { return leaf<tfailnode>(0); }

    tnodeptr callv(std::string_view name, std::vector<tnodeptr> args)
    {
        auto make = findmaker(name);
        if (!make)
            throw std::runtime_error("no function " + std::string(name));
        tnodeptr n = make();
        n->args = std::move(args);
        n->argcount = static_cast<int32_t>(n->args.size());
        n->pub = &s;
        return n;
    }
    template <class... A>
    tnodeptr call(std::string_view name, A... args)
    {
        std::vector<tnodeptr> v;
        (v.push_back(std::move(args)), ...);
        return callv(name, std::move(v));
    }
    tnodeptr callc(std::string_view name, const std::vector<int32_t>& values)
    {
        std::vector<tnodeptr> v;
        for (int32_t value : values)
            v.push_back(c(value));
        return callv(name, std::move(v));
    }
};

TEST_F(SimpleFuncs, TableNamesEachClassAfterItsFunction)
{
    std::set<std::string_view> names;
    for (const tfuncentry& e : functable_simple) {
        names.insert(e.name);
        tnodeptr n = e.make();
        const std::string cls = "tbtreenode_" + std::string(e.name);
        EXPECT_EQ(typeid(*n).name(), std::to_string(cls.size()) + cls);
    }
    EXPECT_EQ(names.size(), 25u);
    EXPECT_EQ(functable_simple.size(), 25u);
}

struct tcase {
    const char* name;
    std::vector<int32_t> args;
    int32_t expected;
};

TEST_F(SimpleFuncs, FoldsAndClassifiersOfConstants)
{
    const tcase cases[] = {
        {"max", {-5, -3}, -3},
        {"max", {-1000000000, -2000000000}, -999999999},
        {"min", {1000000000, 1500000000}, 999999999},
        {"min", {4, -2, 9}, -2},
        {"mid", {1, 2, 9}, 2},
        {"mid", {1, 3}, 1},
        {"mid", {5}, 5},
        {"mid", {7, 1, 4}, 4},
        {"mid", {-2000000000, 2000000000}, -2000000000}, // nearest even beyond 10^9
        {"aver", {1, 2}, 2},
        {"aver", {1, 2, 2}, 2},
        {"aver", {-1, -2}, -1},
        {"aver", {-1, -1, -2}, 0}, // -4/3 + 0.5, cut toward zero
        {"aver", {int32max, -1}, 1073741823},
        {"abs", {-7}, 7},
        {"abs", {int32max}, int32max},
        {"if", {0, 1, 2}, 2},
        {"if", {-5, 1, 2}, 1},
        {"dx", {4}, 1},
        {"dx", {15}, 0},
        {"dx", {-7}, 1},
        {"jo", {0}, 1},
        {"jo", {-3}, 0},
        {"jo", {8}, 1},
        {"zh", {1}, 0},
        {"zh", {2}, 0},
        {"zh", {4}, 1},
        {"zh", {0}, 1},
        {"zh", {-3}, 1},
        {"zh", {97}, 0},
    };
    for (const tcase& k : cases)
        EXPECT_EQ(callc(k.name, k.args)->evaluate(), k.expected) << k.name << " of " << k.args.size();
}

TEST_F(SimpleFuncs, TailClassesByTail)
{
    const int32_t dzx[10] = {2, 2, 2, 1, 1, 1, 0, 0, 0, 0};
    const int32_t yy[10] = {0, 1, 1, 0, 0, 1, 0, 0, 1, 1};
    for (int32_t t = 0; t < 10; ++t) {
        EXPECT_EQ(callc("dzx", {30 + t})->evaluate(), dzx[t]) << t;
        EXPECT_EQ(callc("yy", {30 + t})->evaluate(), yy[t]) << t;
    }
    EXPECT_EQ(callc("dzx", {-7})->evaluate(), 2); // tail -7 is at most 2
    EXPECT_EQ(callc("yy", {-18})->evaluate(), 1); // classed by tail 8
    EXPECT_EQ(callc("yy", {-13})->evaluate(), 0);
}

TEST_F(SimpleFuncs, FoldErrors)
{
    EXPECT_THROW(callc("abs", {int32min})->evaluate(), eintoverflow);
    EXPECT_THROW(callc("aver", {int32max, 1})->evaluate(), eintoverflow);
    std::vector<int32_t> many(mid_maxargs, 3);
    EXPECT_EQ(callc("mid", many)->evaluate(), 3);
    many.push_back(3);
    EXPECT_THROW(callc("mid", many)->evaluate(), erangeerror);
    // A missing argument reads an empty slot.
    EXPECT_THROW(callc("if", {1})->evaluate(), erangeerror);
    EXPECT_THROW(callc("ref", {1})->evaluate(), erangeerror);
}

TEST_F(SimpleFuncs, IfEvaluatesOnlyTheChosenBranch)
{
    draws({1}, {});
    s.workdm.editrecord(1).fields[3] = 1; // the failing node would throw here
    EXPECT_EQ(call("if", c(1), c(5), failing())->evaluate(), 5);
    EXPECT_EQ(call("if", c(0), failing(), c(6))->evaluate(), 6);
    EXPECT_THROW(call("if", c(0), c(5), failing())->evaluate(), erangeerror);
}

TEST_F(SimpleFuncs, OneStepLookBacksAtTheLastOfThreeFiveSevenThree)
{
    draws({3, 5, 7, 3});
    at(4);
    EXPECT_EQ(call("ylz", x())->evaluate(), 2);
    EXPECT_EQ(call("zf", x())->evaluate(), 4);
    EXPECT_EQ(call("sj", x())->evaluate(), 1);
    EXPECT_EQ(call("spj", x())->evaluate(), 2);
    EXPECT_EQ(call("lgc", x())->evaluate(), 1);
    EXPECT_EQ(call("fgz", x())->evaluate(), 2);
    at(3);
    EXPECT_EQ(call("sj", x())->evaluate(), 0);
    EXPECT_EQ(call("spj", x())->evaluate(), 0);
    EXPECT_EQ(call("zf", x())->evaluate(), 2);
    EXPECT_EQ(call("ylz", x())->evaluate(), 2); // 5 and 3 before it differ from 7
}

TEST_F(SimpleFuncs, AtTheFirstDrawTheLastDrawIsItself)
{
    draws({3, 5, 7, 3});
    at(1);
    EXPECT_EQ(call("zf", x())->evaluate(), 0);
    EXPECT_EQ(call("sj", x())->evaluate(), 1);
    EXPECT_EQ(call("spj", x())->evaluate(), 1);
    EXPECT_EQ(call("lgc", x())->evaluate(), 2);
    EXPECT_EQ(call("fgz", x())->evaluate(), 0);
    EXPECT_EQ(call("ylz", x())->evaluate(), 0);
    EXPECT_EQ(call("ref", x(), c(5))->evaluate(), 3);
}

TEST_F(SimpleFuncs, SecondDrawLooksBackToTheFirst)
{
    draws({4, 5, 5});
    at(2);
    EXPECT_EQ(call("lgc", x())->evaluate(), 0); // differs by 1
    EXPECT_EQ(call("fgz", x())->evaluate(), 2); // 4, and 4 again two back
    at(3);
    EXPECT_EQ(call("lgc", x())->evaluate(), 2);
    EXPECT_EQ(call("fgz", x())->evaluate(), 0);
}

TEST_F(SimpleFuncs, FgzOneWhenTheValueTwoBackRepeats)
{
    draws({5, 7, 5});
    at(3);
    EXPECT_EQ(call("fgz", x())->evaluate(), 1);
}

TEST_F(SimpleFuncs, MissCounts)
{
    struct {
        std::vector<int32_t> values;
        int32_t ylz;
    } cases[] = {{{3, 5, 7, 3}, 2}, {{3, 3}, 0}, {{5, 3}, 1}, {{1, 2, 4, 8, 9}, 4}};
    for (auto& k : cases) {
        s.workdm.clear();
        draws(k.values);
        EXPECT_EQ(call("ylz", x())->evaluate(), k.ylz) << k.values.size();
    }
    // 1, 2, 4, 8, 9: 4 draws back without a 9.
    EXPECT_EQ(call("ylz_limit", x(), c(3))->evaluate(), 3);
    EXPECT_EQ(call("ylz_limit", x(), c(9))->evaluate(), 4);
    EXPECT_EQ(call("ylz_limit", x(), c(0))->evaluate(), 0);
    EXPECT_EQ(call("ylz_limit", x(), c(-1))->evaluate(), 4);
}

TEST_F(SimpleFuncs, RefMovesAndClamps)
{
    draws({3, 5, 7, 3});
    at(4);
    EXPECT_EQ(call("ref", x(), c(2))->evaluate(), 5);
    EXPECT_EQ(call("ref", x(), c(0))->evaluate(), 3);
    EXPECT_EQ(call("ref", x(), c(int32max))->evaluate(), 3);
    at(2);
    EXPECT_EQ(call("ref", x(), c(-1))->evaluate(), 7);
    EXPECT_EQ(call("ref", x(), c(-100))->evaluate(), 3);
    EXPECT_THROW(call("ref", x(), c(int32min))->evaluate(), eintoverflow);
}

TEST_F(SimpleFuncs, Windows)
{
    draws({3, 5, 0, 7});
    at(2);
    EXPECT_EQ(call("sum", x(), c(1))->evaluate(), 5);
    EXPECT_EQ(call("sum", x(), c(3))->evaluate(), 8);
    EXPECT_EQ(call("ma", x(), c(3))->evaluate(), 3); // 8 / 3 + 0.5, though only 2 draws exist
    at(4);
    EXPECT_EQ(call("sum", x(), c(0))->evaluate(), 15);
    EXPECT_EQ(call("sum", x(), c(2))->evaluate(), 7);
    EXPECT_EQ(call("count", x(), c(3))->evaluate(), 2);
    EXPECT_EQ(call("count", x(), c(0))->evaluate(), 3);
    EXPECT_EQ(call("ma", x(), c(4))->evaluate(), 4);   // 15 / 4 = 3.75
    EXPECT_EQ(call("ma", x(), c(100))->evaluate(), 0); // 0.15 + 0.5
}

TEST_F(SimpleFuncs, WindowGuardsEndWithErrorsNotHangs)
{
    draws({3, 5, 7, 3});
    for (int32_t recno : {2, 4}) {
        at(recno);
        for (const char* name : {"sum", "count", "ma"}) {
            EXPECT_THROW(call(name, x(), c(-1))->evaluate(), erangeerror) << name;
            EXPECT_THROW(call(name, x(), c(int32min))->evaluate(), erangeerror) << name;
        }
        EXPECT_THROW(call("ma", x(), c(0))->evaluate(), edivbyzero);
        EXPECT_EQ(s.workdm.recno(), recno);
    }
    s.workdm.editrecord(1).fields[1] = int32max;
    EXPECT_THROW(call("sum", x(), c(0))->evaluate(), eintoverflow);
    s.workdm.editrecord(4).fields[1] = int32min;
    EXPECT_THROW(call("zf", x())->evaluate(), eintoverflow);
    EXPECT_THROW(call("lgc", x())->evaluate(), eintoverflow);
    s.workdm.editrecord(3).fields[1] = int32min;
    EXPECT_EQ(call("lgc", x())->evaluate(), 2);
}

TEST_F(SimpleFuncs, NestedLookBacksSeeTheirOwnDraws)
{
    draws({3, 5, 7, 3});
    at(4);
    // ref at draw 3 is 5, at draw 4 it is 7.
    EXPECT_EQ(call("sum", call("ref", x(), c(1)), c(2))->evaluate(), 12);
    // zf by draw: 0, 2, 2, 4; at draw 4 the last equal zf is none before draw 1.
    EXPECT_EQ(call("ylz", call("zf", x()))->evaluate(), 3);
    EXPECT_EQ(call("sum", call("zf", x()), c(0))->evaluate(), 8);
    EXPECT_EQ(s.workdm.recno(), 4);
}

TEST_F(SimpleFuncs, LwrCountsTailsOfTheDrawsBefore)
{
    draws({11, 21, 3, 1});
    at(4);
    s.lwr_x = 8;
    s.lwr_x_coldcs = 0;
    s.lwr_x_hotcs = 2;
    EXPECT_EQ(call("lwr", x())->evaluate(), 2); // tail 1 twice before
    s.lwr_x_hotcs = 3;
    EXPECT_EQ(call("lwr", x())->evaluate(), 1);
    s.lwr_x = 1; // only draw 3, tail 3
    EXPECT_EQ(call("lwr", x())->evaluate(), 0);
    s.lwr_x = 8;
    at(1);
    EXPECT_EQ(call("lwr", x())->evaluate(), 0);
    EXPECT_THROW(call("lwr", c(-1))->evaluate(), erangeerror);
    at(4);
    s.workdm.editrecord(2).fields[1] = -21;
    EXPECT_THROW(call("lwr", x())->evaluate(), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 4);
}

TEST_F(SimpleFuncs, Lwr3CountingModes)
{
    // p and q share tail 1 at every draw; r is 5.
    draws({1, 21, 31}, {11, 1, 41});
    at(3);
    tnodeptr p = x(), q = y(), r = c(5);
    // Two draws before: mode 1 counts tail 1 four times, any other mode twice.
    EXPECT_EQ(getlwr3(s, *p, *q, *r, 1, 1, 8, 1, 4), 2);
    EXPECT_EQ(getlwr3(s, *p, *q, *r, 1, 0, 8, 1, 4), 1);
    EXPECT_EQ(getlwr3(s, *p, *q, *r, 2, 0, 8, 1, 4), 1);
    EXPECT_EQ(getlwr3(s, *p, *q, *r, 3, 1, 8, 1, 3), 1); // tail 5 twice
    EXPECT_EQ(getlwr3(s, *p, *q, *r, 3, 1, 1, 1, 3), 0); // window of one draw
    EXPECT_THROW(getlwr3(s, *p, *q, *r, 4, 1, 8, 1, 3), erangeerror);
    tnodeptr neg = c(-3);
    EXPECT_THROW(getlwr3(s, *p, *q, *neg, 1, 1, 8, 1, 3), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 3);
}

TEST_F(SimpleFuncs, SjAndSpjOfAnyNode)
{
    draws({3, 5, 5});
    tnodeptr v = x();
    at(2);
    EXPECT_EQ(getsj(s, *v), 0);
    EXPECT_EQ(getspj(s, *v), 0);
    at(3);
    EXPECT_EQ(getsj(s, *v), 1);
    EXPECT_EQ(getspj(s, *v), 1);
    EXPECT_EQ(s.workdm.recno(), 3);
}

// Every look-back leaves the cursor and its flags as they were, also when its argument
// fails at an earlier draw.
TEST_F(SimpleFuncs, LookBacksKeepTheCursor)
{
    draws({3, 5, 7, 3});
    const char* lookbacks[] = {"zf", "sj", "spj", "lgc", "fgz", "ref", "ylz", "ylz_limit",
                               "sum", "count", "ma", "lwr"};
    auto build = [&](const char* name, tnodeptr arg) {
        const std::string n = name;
        if (n == "ref")
            return call(name, std::move(arg), c(1));
        if (n == "sum" || n == "count" || n == "ma" || n == "ylz_limit")
            return call(name, std::move(arg), c(3));
        return call(name, std::move(arg));
    };
    for (const char* name : lookbacks) {
        at(3);
        const bool eof = s.workdm.eof(), bof = s.workdm.bof();
        build(name, x())->evaluate();
        EXPECT_EQ(s.workdm.recno(), 3) << name;
        EXPECT_EQ(s.workdm.eof(), eof) << name;
        EXPECT_EQ(s.workdm.bof(), bof) << name;

        s.workdm.editrecord(2).fields[3] = 1;
        EXPECT_THROW(build(name, failing())->evaluate(), erangeerror) << name;
        EXPECT_EQ(s.workdm.recno(), 3) << name;
        s.workdm.editrecord(2).fields[3] = 0;
    }
}

// The forecast row is read as the year 2021.
TEST_F(SimpleFuncs, PropertyYearOfAnIssue)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {2024001, 2024}, {24001, 2400}, {98123456, 1998}, {50123456, 2050},
        {51123456, 1951}, {qh_predict, 2021}, {7, 7},
    };
    for (auto [issue, year] : cases)
        EXPECT_EQ(propertyyear(issue), year) << issue;
}

tpropertyyear yearrow(int32_t year, const std::vector<std::vector<int32_t>>& groups)
{
    tpropertyyear row;
    row.year = year;
    row.groupcount = static_cast<int32_t>(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        row.groups[g].count = static_cast<int32_t>(groups[g].size());
        for (std::size_t k = 0; k < groups[g].size(); ++k)
            row.groups[g].nums[k] = groups[g][k];
    }
    return row;
}

TEST_F(SimpleFuncs, PropertyGroupsByYear)
{
    std::vector<tpropertyyear> table;
    EXPECT_EQ(getpropertygroup(table, 2009, 1), -1);
    table.push_back(yearrow(2008, {{1, 2}, {3}, {4, 5}}));
    table.push_back(yearrow(2009, {{5}, {1, 6}, {}, {6, 7}}));
    const struct {
        int32_t year, x, group;
    } cases[] = {
        {2008, 4, 2}, {2008, 9, -1}, {2007, 3, 1}, // before the first row: the first row
        {2009, 6, 1},                              // in two groups: the earlier
        {2012, 7, 3},                              // no row: the last row
        {2009, 0, -1},                             // an empty group holds nothing
    };
    for (const auto& k : cases)
        EXPECT_EQ(getpropertygroup(table, k.year, k.x), k.group) << k.year << " " << k.x;

    // Counts beyond the fixed capacity: -1 once the walk reaches them.
    table[1].groupcount = property_maxgroups + 1;
    EXPECT_EQ(getpropertygroup(table, 2009, 7), 3);
    EXPECT_EQ(getpropertygroup(table, 2009, 99), -1);
    table[1].groups[0].count = property_maxnums + 1;
    EXPECT_EQ(getpropertygroup(table, 2009, 1), -1);
}

TEST_F(SimpleFuncs, WhAndSxReadTheirTablesForTheDrawYear)
{
    s.property_wh.push_back(yearrow(2024, {{1}, {2}, {3}}));
    s.property_sx.push_back(yearrow(2024, {{3}, {2}, {1}}));
    draws({3});
    EXPECT_EQ(call("wh", x())->evaluate(), 2);
    EXPECT_EQ(call("sx", x())->evaluate(), 0);
    EXPECT_EQ(call("wh", c(8))->evaluate(), -1);
    s.property_wh.clear();
    EXPECT_EQ(call("wh", x())->evaluate(), -1);
}

} // namespace

// The same functions reached through formula texts; "test" reads the scratch field 23.
class CompiledFuncs : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void series(const std::vector<int32_t>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            s.workdm.append();
            tdraw_rec& r = s.workdm.editrecord(s.workdm.recno());
            r.fields[0] = 2024001 + static_cast<int32_t>(i);
            r.fields[23] = values[i];
        }
    }
    // Compiles at the current draw and evaluates there; the cursor must stay.
    int32_t value(std::string_view text)
    {
        const int32_t recno = s.workdm.recno();
        const auto tree = tmycompiler(s).compile(text);
        if (!tree)
            throw std::runtime_error("no formula: " + std::string(text));
        const int32_t v = tree->evaluate();
        EXPECT_EQ(s.workdm.recno(), recno) << text;
        return v;
    }
};

TEST_F(CompiledFuncs, FoldsOfNumbers)
{
    series({0});
    const std::pair<const char*, int32_t> cases[] = {
        {"aver(-1,-2)", -1}, {"mid(1,3)", 1},          {"mid(1,2,9)", 2},     {"max(-5,-3)", -3},
        {"min(3,1+1)", 2},   {"if(1>2,7,8)", 8},       {"abs(-7)*2", 14},    {"dzx(13)+yy(8)", 2},
        {"zh(1)", 0},        {"jo(4)#dx(9)", 1},       {"aver(1,2,2)", 2},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(value(text), expected) << text;
}

TEST_F(CompiledFuncs, LookBacksOverThreeFiveSevenThree)
{
    series({3, 5, 7, 3});
    const std::pair<const char*, int32_t> atlast[] = {
        {"ylz(test)", 2},           {"ylz_limit(test,1)", 1}, {"zf(test)", 4},
        {"ref(test,2)", 5},         {"sum(test,0)", 18},      {"count(test-3,0)", 2},
        {"ma(test,3)", 5},          {"sum(ref(test,1),2)", 12}, {"ylz(zf(test))", 3},
        {"fgz(test)", 2},           {"lgc(test)", 1},         {"spj(test)+sj(test)", 3},
    };
    for (auto [text, expected] : atlast)
        EXPECT_EQ(value(text), expected) << text;
    s.workdm.first();
    EXPECT_EQ(value("zf(test)"), 0);
    EXPECT_EQ(value("sj(test)"), 1);
    EXPECT_EQ(value("ylz(test)"), 0);
}

TEST_F(CompiledFuncs, EvaluationErrorsKeepTheCursor)
{
    series({3, 5, 7, 3});
    s.workdm.setrecno(3);
    const std::pair<const char*, int> cases[] = {
        {"ma(test,0)", 0}, {"sum(test,-1)", 1}, {"count(test,-2)", 1}, {"ma(test,-5)", 1},
        {"lwr(test-10)", 1}, {"sum(1/(test-5),3)", 0}, {"ref(test,-2147483648)", 2},
    };
    for (auto [text, kind] : cases) {
        const auto tree = tmycompiler(s).compile(text);
        ASSERT_TRUE(tree) << text;
        switch (kind) {
        case 0: EXPECT_THROW(tree->evaluate(), edivbyzero) << text; break;
        case 1: EXPECT_THROW(tree->evaluate(), erangeerror) << text; break;
        default: EXPECT_THROW(tree->evaluate(), eintoverflow) << text; break;
        }
        EXPECT_EQ(s.workdm.recno(), 3) << text;
    }
}

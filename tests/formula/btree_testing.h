#pragma once
// A working set of hand-written draws and the compiled formula's value at one of them,
// for the tests of the function nodes.
#include "u_btree_gs.h"
#include "u_btree_node.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

struct tformulacase {
    int32_t recno;
    std::string text;
    int32_t value;
};

class tformulatest : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    // Numbers zmin..zmax; one record per draw (issue 2024001 ...), fields 1.. the numbers.
    void setdraws(int32_t zmin, int32_t zmax, const std::vector<std::vector<int32_t>>& draws)
    {
        s.zmin = zmin;
        s.zmax = zmax;
        s.zcount = static_cast<int32_t>(draws.front().size());
        filldraws(s.workdm, draws, 2024001);
    }

    tnodeptr compile(const std::string& text)
    {
        tnodeptr root = s.mycompiler.compile(text);
        if (!root)
            throw std::runtime_error("no formula: " + text);
        return root;
    }

    // The value at a record; the cursor must be back there afterwards, errors included.
    int32_t valueat(int32_t recno, const std::string& text)
    {
        s.workdm.setrecno(recno);
        struct tcheck {
            t_s_dm& dm;
            int32_t recno;
            std::string text;
            ~tcheck() { EXPECT_EQ(dm.recno(), recno) << text << ": cursor moved"; }
        } check{s.workdm, recno, text};
        return compile(text)->evaluate();
    }

    void expectcases(std::initializer_list<tformulacase> cases)
    {
        for (const tformulacase& c : cases)
            EXPECT_EQ(valueat(c.recno, c.text), c.value) << c.text << " at record " << c.recno;
    }

    template <class E>
    void expectthrows(int32_t recno, std::initializer_list<std::string> texts)
    {
        for (const std::string& text : texts)
            EXPECT_THROW(valueat(recno, text), E) << text;
    }
};

// x, y, z = z_num1, z_num2, z_num3 of three draws of numbers 0..9: the working set of the
// shape and pattern functions.
class tthreedrawtest : public tformulatest {
protected:
    void SetUp() override
    {
        setdraws(0, 9, {
                           {7, 4, 1}, // record 1
                           {2, 4, 9}, // record 2
                           {4, 7, 3}, // record 3
                       });
    }
};

// Every name of a family table makes a node of its own class (tbtreenode_<name>) and is
// found by the compiler's function look-up.
inline void expectfamily(std::span<const tfuncentry> table, std::size_t count)
{
    EXPECT_EQ(table.size(), count);
    for (const tfuncentry& e : table) {
        const std::string cls = "tbtreenode_" + std::string(e.name);
        const tnodeptr node = e.make();
        const tbtreenode& n = *node;
        EXPECT_EQ(std::string(typeid(n).name()), std::to_string(cls.size()) + cls);
        const tfuncentry* found = findfunc(e.name);
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->make, e.make) << e.name;
    }
}

// The family table lists exactly names, each with a node class of its own, and the
// compiler's function look-up finds every entry.
inline void expectfamilynames(std::span<const tfuncentry> table, const std::set<std::string_view>& names)
{
    std::set<std::string_view> listed;
    std::set<std::string> types;
    for (const tfuncentry& e : table) {
        listed.insert(e.name);
        const tnodeptr node = e.make();
        const tbtreenode& n = *node;
        types.insert(typeid(n).name());
        const tfuncentry* found = findfunc(e.name);
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->make, e.make) << e.name;
    }
    EXPECT_EQ(listed, names);
    EXPECT_EQ(types.size(), names.size());
}

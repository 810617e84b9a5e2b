#pragma once
// A working set of hand-written draws and the compiled formula's value at one of them,
// for the tests of the function nodes.
#include "u_btree_gs.h"
#include "u_btree_node.h"
#include "u_public.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

struct tformulacase {
    int32_t recno;
    const char* text;
    int32_t value;
};

class tformulatest : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    // Numbers zmin..zmax; one record per draw (issue 2024001 ...), fields 1.. the numbers.
    void setdraws(int32_t zmin, int32_t zmax, const std::vector<std::vector<int32_t>>& draws)
    {
        s.workdm.clear();
        s.zmin = zmin;
        s.zmax = zmax;
        s.zcount = static_cast<int32_t>(draws.front().size());
        for (const auto& d : draws) {
            s.workdm.append();
            tdraw_rec& r = s.workdm.record(s.workdm.recno());
            r.fields[0] = 2024000 + s.workdm.recno();
            for (std::size_t i = 0; i < d.size(); ++i)
                r.fields[i + 1] = d[i];
        }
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
        const tnodeptr root = compile(text);
        s.workdm.setrecno(recno);
        struct tcheck {
            t_s_dm& dm;
            int32_t recno;
            std::string text;
            ~tcheck() { EXPECT_EQ(dm.recno(), recno) << text << ": cursor moved"; }
        } check{s.workdm, recno, text};
        return root->evaluate();
    }

    void expectcases(std::initializer_list<tformulacase> cases)
    {
        for (const tformulacase& c : cases)
            EXPECT_EQ(valueat(c.recno, c.text), c.value) << c.text << " at record " << c.recno;
    }

    template <class E>
    void expectthrows(int32_t recno, std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            EXPECT_THROW(valueat(recno, text), E) << text;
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

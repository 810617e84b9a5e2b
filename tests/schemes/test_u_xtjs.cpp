// The shape-kill choices: state names, their agreement with the state functions, the
// common indicators' list and scheme files.
#include "schemes_testing.h"
#include "u_btree_node.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_xtjs.h"

#include <filesystem>
#include <random>
#include <set>

namespace {

class xtjstest : public schemetest {
protected:
    void SetUp() override { setkind(5, false, 3, 0); }
};

TEST_F(xtjstest, StateNamesFollowTheWordsOfTheirFamily)
{
    EXPECT_EQ(getxtnames(0)[5], "偶奇偶");       // 单选奇偶
    EXPECT_EQ(getxtnames(0)[2], "奇偶奇");
    EXPECT_EQ(getxtnames(6)[21], "210");         // 单选012路
    EXPECT_EQ(getxtnames(5)[5], "大中小");       // 单选大中小
    EXPECT_EQ(getxtnames(18)[5], "一0路两2路"); // 组选012路
    EXPECT_EQ(getxtnames(17)[3], "一大两中");    // 组选大中小
    EXPECT_EQ(getxtnames(12)[1], "两奇一偶");    // 组选奇偶
    EXPECT_EQ(getxtnames(0)[8], "") << "two-word shapes have 8 states";
    EXPECT_EQ(getxtnames(17)[10], "");
    for (const std::string& n : getxtnames(xtjs_zbchoice))
        EXPECT_EQ(n, "");
}

// Each state's name spelled from the classes its function gives the three positions.
std::string expectedname(const std::vector<std::string>& words, bool ordered, const std::array<int32_t, 3>& c)
{
    if (ordered)
        return words[c[0]] + words[c[1]] + words[c[2]];
    static const char* counts[] = {"", "一", "两", "三"};
    std::string name;
    for (std::size_t w = 0; w < words.size(); ++w) {
        const auto k = std::count(c.begin(), c.end(), static_cast<int32_t>(w));
        if (k > 0)
            name += std::string(counts[k]) + words[w] + (words[0] == "0" ? "路" : "");
    }
    return name;
}

TEST_F(xtjstest, EveryNameAgreesWithItsStateFunction)
{
    // By alphabet of the value picker: the state words of each family.
    const std::vector<std::vector<std::string>> words = {
        {"奇", "偶"}, {"质", "合"}, {"大", "小"}, {"大", "中", "小"}, {"0", "1", "2"}, {"复", "隔", "中"},
        {"邻", "孤", "传"}, {"阴", "阳"}, {"升", "降"}, {"升", "平", "降"}, {"上", "下", "平"}, {"冷", "温", "热"}};
    std::mt19937 rng(5);
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 600; ++i)
        draws.push_back({int32_t(rng() % 10), int32_t(rng() % 10), int32_t(rng() % 10)});
    setdraws(draws, 2020001);
    for (int32_t choice = 0; choice < 24; ++choice) {
        const txtjsshape& shape = xtjs_shapes[static_cast<std::size_t>(choice)];
        txtjskind kind;
        ASSERT_TRUE(getxtjskind(pub, choice, "", kind));
        const txtnames names = getxtnames(choice);
        const tnodeptr state = pub.mycompiler.compile(kind.formula);
        ASSERT_TRUE(state) << kind.formula;
        // The class of position k: the same call with kind 2 and k.
        std::array<tnodeptr, 3> classof;
        for (int k = 1; k <= 3; ++k) {
            std::string f = kind.formula;
            const std::size_t at = f.find(shape.ordered ? ",0,0" : ",1,0");
            f.replace(at, 4, ",2," + std::to_string(k));
            classof[static_cast<std::size_t>(k - 1)] = pub.mycompiler.compile(f);
            ASSERT_TRUE(classof[static_cast<std::size_t>(k - 1)]) << f;
        }
        std::set<int32_t> seen;
        for (int32_t r = 3; r <= pub.workdm.recordcount(); ++r) {
            pub.workdm.setrecno(r);
            const int32_t v = state->evaluate();
            ASSERT_GE(v, kind.min);
            ASSERT_LE(v, kind.max) << shape.caption;
            std::array<int32_t, 3> c{};
            for (std::size_t k = 0; k < 3; ++k)
                c[k] = classof[k]->evaluate();
            ASSERT_EQ(names[static_cast<std::size_t>(v)], expectedname(words[shape.alphabet], shape.ordered, c))
                << shape.caption << " state " << v;
            seen.insert(v);
        }
        // Classes of the digit alone reach every state; those against the mean or earlier
        // draws need not (three digits are never all above their mean).
        if (shape.alphabet <= 4 || shape.alphabet == 7) {
            EXPECT_EQ(static_cast<int32_t>(seen.size()), kind.max + 1) << shape.caption;
        }
    }
}

TEST_F(xtjstest, ShapeKindsGiveTheirFileFormulaAndRange)
{
    txtjskind k;
    ASSERT_TRUE(getxtjskind(pub, 0, "", k));
    EXPECT_EQ(k.file, folder.file("save/tdsh/dxjo5.txt"));
    EXPECT_EQ(k.name, "单选奇偶");
    EXPECT_EQ(k.formula, "e_jo(z_num1%10,z_num2%10,z_num3%10,0,0)");
    EXPECT_EQ(k.max, 7);
    ASSERT_TRUE(getxtjskind(pub, 23, "", k));
    EXPECT_EQ(k.formula, "e_lwr(z_num1%10,z_num2%10,z_num3%10,1,0,0,5,1,3)");
    EXPECT_EQ(k.max, 9);
    ASSERT_TRUE(getxtjskind(pub, 6, "", k));
    EXPECT_EQ(k.max, 26);
}

TEST_F(xtjstest, ACommonIndicatorUsesItsNamedFileAndItsRange)
{
    setdraws({{1, 2, 3}, {4, 5, 7}, {7, 8, 2}}, 2024001);
    txtjskind k;
    ASSERT_TRUE(getxtjskind(pub, xtjs_zbchoice, "个位    z_num3", k));
    EXPECT_EQ(k.file, folder.file("save/tdsh/杀个位5.txt"));
    EXPECT_EQ(k.name, "个位");
    EXPECT_EQ(k.formula, "z_num3");
    EXPECT_EQ(k.min, 2);
    EXPECT_EQ(k.max, 7);
    EXPECT_TRUE(k.indicator);

    EXPECT_FALSE(getxtjskind(pub, xtjs_zbchoice, "坏的    z_num3+(", k));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"指标有误"});
    EXPECT_TRUE(k.file.empty());
}

TEST_F(xtjstest, IndicatorNamesBecomeSafeShortFileNames)
{
    const std::string twenty = "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸";
    EXPECT_EQ(xtjszbfile(pub, twenty), folder.file("save/tdsh/杀一二三四五六七八九十甲乙丙丁戊5.txt"));
    EXPECT_EQ(xtjszbfile(pub, "上/下"), folder.file("save/tdsh/杀上_下5.txt"));
    EXPECT_EQ(xtjszbfile(pub, "a\\b:c*d?\"<>|\te"), folder.file("save/tdsh/杀a_b_c_d______e5.txt"));
    EXPECT_EQ(xtjszbfile(pub, ".."), folder.file("save/tdsh/杀..5.txt")) << "the prefix keeps it a bare name";
    std::string name, code;
    splitzbline("和值", name, code);
    EXPECT_EQ(name, "和值");
    EXPECT_EQ(code, "和值");
    splitzbline("和尾    z_hz%10 ", name, code);
    EXPECT_EQ(name, "和尾");
    EXPECT_EQ(code, "z_hz%10");
}

TEST_F(xtjstest, TheListFileIsMadeWithItsThreeLines)
{
    std::vector<std::string> list;
    ASSERT_TRUE(loadxtjszblist(pub, list));
    EXPECT_EQ(list, (std::vector<std::string>{"百位    z_num1", "十位    z_num2", "个位    z_num3"}));
    EXPECT_EQ(folder.read("save/tdsh/xtjs_zb.txt"), utf8togbk("百位    z_num1\r\n十位    z_num2\r\n个位    z_num3\r\n"));
    ASSERT_TRUE(savextjszblist(pub, {}));
    ASSERT_TRUE(loadxtjszblist(pub, list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(folder.read("save/tdsh/xtjs_zb.txt"), "");
    // A folder where the list belongs is named as what it is and stays.
    const std::string path = folder.file("save/tdsh/xtjs_zb.txt");
    std::filesystem::remove(path);
    folder.write("save/tdsh/xtjs_zb.txt/keep", "x");
    notes.messages.clear();
    EXPECT_FALSE(savextjszblist(pub, {"百位    z_num1"}));
    EXPECT_EQ(notes.messages, std::vector<std::string>{readfaultmessage(treadfault::notregular, path, path, listfile_maxbytes)});
    EXPECT_EQ(folder.read("save/tdsh/xtjs_zb.txt/keep"), "x");
}

TEST_F(xtjstest, RemovedEntriesLoseTheirFilesOnly)
{
    const std::vector<std::string> before = {"百位    z_num1", "十位    z_num2", "个位    z_num3"};
    EXPECT_EQ(removedzbfiles(pub, before, {"个位    z_num3", "百位    z_num1"}),
              std::vector<std::string>{folder.file("save/tdsh/杀十位5.txt")});
    EXPECT_TRUE(removedzbfiles(pub, before, before).empty());
    EXPECT_EQ(removedzbfiles(pub, before, {}).size(), 3u);
}

} // namespace

// The search-plan tab's computation: the dynamic scheme choice, the memo, the library
// record, plan configuration files, the item editor's list and the library browser.
#include "plans_testing.h"
#include "u_files.h"
#include "u_ssjhstore.h"
#include "u_zbcollect.h"
#include "u_zhgl_ssjh.h"
#include "u_zhgl_ssjh_editor.h"
#include "u_zhgl_ssjh_gs_library.h"

#include <optional>
#include <random>
#include <tuple>

namespace {

tssjhcontrols controlsof(const tzhgl_ssjh_item_data& it)
{
    return {it.style, it.fa, it.qs, it.hmgs, it.zq, it.fix_qsq != 0, it.fix_qsq_issue};
}

} // namespace

TEST_F(plantest, TheDynamicChoicePicksTheBestSchemeByItsCriterion)
{
    item().gs.fill("13.15");
    item().gs[3] = "11.14"; // 方案4: six plans, none wrong
    pub.zhgl_ssjh.set[ssjh_dym] = 1;
    const struct {
        uint8_t accord;
        int32_t fa;
    } cases[] = {{1, 3}, {2, 3}, {0, 3}, {5, 0}};
    for (const auto& c : cases) {
        pub.zhgl_ssjh.set[ssjh_dymaccord] = c.accord;
        pub.zhgl_ssjh.set[ssjh_dymzdzx] = dymdirection(c.accord);
        std::vector<std::string> memo;
        ASSERT_TRUE(applyssjh(z, 0, controlsof(item()), memo));
        EXPECT_EQ(item().fa, c.fa) << "criterion " << int(c.accord);
    }
    EXPECT_EQ(dymdirection(2), 1);
    // An emptied scheme is generated; no generated formula beats 方案4's longest wrong streak
    // of 0, and on a tie the lower scheme stays.
    item().gs[6].clear();
    pub.zhgl_ssjh.set[ssjh_dymaccord] = 2;
    pub.zhgl_ssjh.set[ssjh_dymzdzx] = 1;
    EXPECT_EQ(choosessjhscheme(z, 0), 3);
    EXPECT_FALSE(item().gs[6].empty()) << "an empty scheme holds a generated formula";
    EXPECT_TRUE(item().gs[6].starts_with("ref("));

    // Equal schemes: the lower number stays.
    item().gs[6] = "13.15";
    item().gs[8] = "11.14";
    pub.zhgl_ssjh.set[ssjh_dymaccord] = 1;
    pub.zhgl_ssjh.set[ssjh_dymzdzx] = 0;
    EXPECT_EQ(choosessjhscheme(z, 0), 3);

    // 按正确率: a scheme without a finished plan does not compete.
    tssjhrun none;
    EXPECT_FALSE(dymvalue(none, 0).has_value());
    none.count = 3;
    none.wrong = 1;
    EXPECT_FLOAT_EQ(*dymvalue(none, 0), 66.7f);
}

// The choice's runs count without writing lines and hand the draws' values from scheme to
// scheme: on random histories and every kind of plan type each gives the shown run's
// counters and plan tables, and the choice is the one the shown runs would make.
TEST_F(plantest, TheChoicesRunsCountAsTheShownRuns)
{
    static constexpr const char* types[] = {"不定位胆码", "12位胆码",     "不定位杀码", "尾胆",     "杀尾",
                                            "任选二",     "普选",         "精选",       "组选复式", "直选复式",
                                            "百十位复式", "不定位两码合差", "单选大底",   "组选大底", "和值 z_hz",
                                            "跨度 z_kd%3", "坏码 zz("};
    std::mt19937 rng(29);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    tplanrandomgen random(rng);
    z.random = &random;
    for (int round = 0; round < 60; ++round) {
        std::vector<std::vector<int32_t>> draws(static_cast<std::size_t>(pick(3, 50)));
        for (auto& d : draws)
            d = {pick(1, 10), pick(1, 10), pick(1, 10)};
        filldraws(pub.workdm, draws, 2024001);
        const auto n = static_cast<int32_t>(draws.size());
        tzhgl_ssjh_item_data& it = item();
        it.item_type = types[round % std::size(types)];
        it.style = static_cast<uint8_t>(pick(0, 1));
        it.hmgs = pick(1, 6);
        it.zq = pick(1, 4);
        it.qs = pick(2, n + 2);
        it.fix_qsq = static_cast<uint8_t>(pick(0, 3) == 0);
        it.fix_qsq_issue = 2024001 + pick(0, n);
        z.sort = pick(0, 1);
        for (std::string& gs : it.gs)
            gs = randomformula(pick(5, 120), pick(1, 3), defaultsearchgszb(), random);
        it.gs[static_cast<std::size_t>(pick(0, 19))] = round % 5 == 0 ? "zz(" : "";
        SCOPED_TRACE("round " + std::to_string(round) + " " + it.item_type);

        std::vector<std::optional<tssjhrun>> shown;
        tssjhshare share;
        for (int32_t k = 0; k < zhgl_schemes; ++k) {
            it.fa = static_cast<uint8_t>(k);
            tssjhrun plain, counted;
            const bool ran = z.runssjh(0, plain);
            const std::array<tssjhtable, 3> tables = z.plannumbers;
            ASSERT_EQ(z.runssjhcounts(0, counted, share), ran) << "scheme " << k;
            shown.push_back(ran ? std::optional<tssjhrun>(plain) : std::nullopt);
            if (!ran)
                continue;
            EXPECT_TRUE(counted.lines.empty());
            EXPECT_EQ(std::tie(counted.count, counted.wrong, counted.maxright, counted.curright, counted.maxwrong,
                               counted.curwrong, counted.openage, counted.formulaerror, counted.summary, counted.title),
                      std::tie(plain.count, plain.wrong, plain.maxright, plain.curright, plain.maxwrong, plain.curwrong,
                               plain.openage, plain.formulaerror, plain.summary, plain.title))
                << "scheme " << k;
            EXPECT_EQ(z.plannumbers, tables) << "scheme " << k;
        }
        for (uint8_t accord = 0; accord < 6; ++accord)
            for (uint8_t lowest = 0; lowest < 2; ++lowest) {
                float high = -0.1f, low = 99999.9f;
                int32_t highfa = 0, lowfa = 0;
                for (int32_t k = 0; k < zhgl_schemes; ++k) {
                    const std::optional<float> v = shown[k] ? dymvalue(*shown[k], accord) : std::nullopt;
                    if (v && *v > high)
                        std::tie(high, highfa) = std::tuple(*v, k);
                    if (v && *v < low)
                        std::tie(low, lowfa) = std::tuple(*v, k);
                }
                pub.zhgl_ssjh.set[ssjh_dymaccord] = accord;
                pub.zhgl_ssjh.set[ssjh_dymzdzx] = lowest;
                EXPECT_EQ(choosessjhscheme(z, 0), lowest ? lowfa : highfa) << "criterion " << int(accord);
            }
    }
    z.random = nullptr;
}

TEST_F(plantest, TheMemoAndTheLibraryRecord)
{
    std::vector<std::string> memo;
    ASSERT_TRUE(applyssjh(z, 0, controlsof(item()), memo));
    ASSERT_EQ(memo.size(), 6u + 5u);
    EXPECT_EQ(memo[6], std::string(10, ' '));
    EXPECT_EQ(memo[7], "当前共有5个计划，其中错误2个，正确率:60 %");
    EXPECT_EQ(memo[10], "【十选三】预测 <测试> 定2码 2期计划");

    pub.cpdatainfo.b_jhcs_last = 1;
    pub.cpdatainfo.str_jhcs_hint = "提醒";
    ASSERT_TRUE(applyssjh(z, 0, controlsof(item()), memo));
    EXPECT_EQ(memo.back(), "第2024008期开奖号 04,06,08");
    EXPECT_EQ(memo[memo.size() - 3], "提醒");
    pub.cpdatainfo.b_jhcs_last = 0;
    pub.cpdatainfo.str_jhcs_hint.clear();
    ASSERT_TRUE(applyssjh(z, 0, controlsof(item()), memo));

    const auto rec = ssjhlibraryrecord(pub, {"13.15", "测试", "定码", 2024001, 2, 2}, memo);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->lib_info, "从2024001期到2024008期（共8期）的统计结果：当前共有5个计划，其中错误2个，正确率:60 %；"
                             "最大连对1个，当前连对1个，最大连错1个，当前连错0个");
    EXPECT_EQ(rec->lib_num, 100);
    EXPECT_EQ(rec->lib_cpname, "十选三");
    EXPECT_FALSE(ssjhlibraryrecord(pub, {"13.15", "测试", "定码", 2023001, 2, 2}, memo));
    EXPECT_EQ(notes.messages.size(), 1u);

    // Showing an item: periods below 2 become 20, a count or cycle of 0 becomes 3.
    tzhgl_ssjh_item_data it;
    normalizessjhitem(it);
    EXPECT_EQ(it.qs, 20);
    EXPECT_EQ(it.hmgs, 3);
    EXPECT_EQ(it.zq, 3);
    EXPECT_EQ(windowstartissue(pub.workdm, 3), 2024006);
    EXPECT_EQ(windowstartissue(pub.workdm, 50), 2024001);
}

TEST_F(plantest, PlanConfigurationFilesKeepStyleAndFormulas)
{
    for (int k = 0; k < 4; ++k) {
        item(k) = item(0);
        item(k).mm = "项目" + std::to_string(k);
    }
    item(1).style = 1;
    item(1).item_type = "和值 z_hz";
    item(1).gs[0] = "13.15";
    item(1).gs[1] = "";
    item(1).gs[2] = "11.14";
    item(1).gs[3] = "z_hz + 1";
    item(1).gs[4] = "a\\b\"c";
    const std::string path = folder.file(ssjhininame("plans"));
    EXPECT_EQ(ssjhininame("A.INI"), "A.INI");
    ASSERT_TRUE(savessjhini(pub.zhgl_ssjh, path, notes));
    EXPECT_NE(folder.read("plans.ini").find("\"z_hz + 1\""), std::string::npos);

    tzhgl_ssjh_item loaded;
    ASSERT_TRUE(loadssjhini(loaded, path, notes));
    EXPECT_EQ(loaded.itemcount(), 4);
    EXPECT_EQ(loaded.items[1], item(1));

    // Two items over four leave four; missing keys take their defaults.
    folder.write("two.ini", "[regular]\r\ni_items_count=2\r\n[items0]\r\nstr_ssjh_mm=new\r\n[items1]\r\nstr_ssjh_mm=next\r\n");
    ASSERT_TRUE(loadssjhini(loaded, folder.file("two.ini"), notes));
    EXPECT_EQ(loaded.itemcount(), 4);
    EXPECT_EQ(loaded.items[0].mm, "new");
    EXPECT_EQ(loaded.items[0].qs, 50);
    EXPECT_EQ(loaded.items[0].hmgs, 3);
    EXPECT_EQ(loaded.items[0].zq, 3);
    EXPECT_EQ(loaded.items[0].gs[0], "13.15") << "formula slots without pieces keep theirs";
    EXPECT_EQ(loaded.items[2].mm, "项目2");
    EXPECT_TRUE(notes.messages.empty());

    // Past 150 items or 20 pieces: left out, one message.
    std::string big = "[regular]\r\ni_items_count=151\r\n[items0]\r\nstr_ssjh_mm=x\r\na_str_ssjh_gs=";
    for (int k = 0; k < 22; ++k)
        big += std::to_string(k) + "\\";
    big += "\r\n";
    for (int k = 1; k <= 150; ++k)
        big += "[items" + std::to_string(k) + "]\r\nstr_ssjh_mm=x\r\n";
    folder.write("big.ini", big);
    ASSERT_TRUE(loadssjhini(loaded, folder.file("big.ini"), notes));
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(loaded.items[0].gs[19], "19");
}

// A count past the items the file holds, or a name longer than any edit writes, is damage:
// the file is refused with one message and the items stay as they were.
TEST_F(plantest, ADamagedPlanConfigurationFileChangesNothing)
{
    const std::string longname = std::string(zhgl_maxnamechars + 1, 'n');
    for (const std::string& text :
         {std::string("[regular]\r\ni_items_count=3\r\n[items0]\r\nstr_ssjh_mm=a\r\n[Items1]\r\nstr_ssjh_mm=b\r\n"),
          std::string("[regular]\r\ni_items_count=2000000000\r\n[items0]\r\nstr_ssjh_mm=a\r\n"),
          "[regular]\r\ni_items_count=1\r\n[items0]\r\nstr_ssjh_mm=" + longname + "\r\n"}) {
        folder.write("bad.ini", text);
        tzhgl_ssjh_item loaded = pub.zhgl_ssjh;
        notes.messages.clear();
        EXPECT_FALSE(loadssjhini(loaded, folder.file("bad.ini"), notes)) << text.substr(0, 60);
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_NE(notes.messages[0].find("bad.ini"), std::string::npos) << notes.messages[0];
        EXPECT_EQ(loaded.items, pub.zhgl_ssjh.items);
    }
}

// An indicator plan keeps its whole code through a configuration file, however long.
TEST_F(plantest, ALongIndicatorCodeComesBackWhole)
{
    std::string code = "z_num1";
    for (int k = 0; k < 300; ++k)
        code += "+z_num2";
    item().mm = "长指标" + std::string(1100, 'm');
    item().item_type = "长 " + code;
    const std::string path = folder.file("long.ini");
    ASSERT_TRUE(savessjhini(pub.zhgl_ssjh, path, notes));
    tzhgl_ssjh_item loaded;
    ASSERT_TRUE(loadssjhini(loaded, path, notes));
    EXPECT_EQ(loaded.items[0], item());
}

TEST_F(plantest, TheEditorsListReplacesTheItems)
{
    EXPECT_EQ(jhxmline(item()), "测试|不定位胆码");
    const tjhxmfields f = splitjhxmline("和值|和值 z_hz");
    EXPECT_EQ(f.type, "指标");
    EXPECT_EQ(f.caption, "和值");
    EXPECT_EQ(f.code, "z_hz");
    // Only the blanks after the first one go: the code keeps its own.
    const tjhxmfields spaced = splitjhxmline("和值|和值   z_hz + 1 ");
    EXPECT_EQ(spaced.caption, "和值");
    EXPECT_EQ(spaced.code, "z_hz + 1 ");
    EXPECT_EQ(buildjhxmline("跨度", "指标", "跨度", "z_kd", notes), "跨度|跨度 z_kd");
    EXPECT_FALSE(buildjhxmline("", "尾胆", "", "", notes));
    EXPECT_FALSE(buildjhxmline("x", "指标", "", "", notes));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"计划命名不能为空！", "指标代码不能为空，请点击“选择指标”按钮选择好指标!"}));
    // What the plan file could not give back as typed: the name up to its first "|" would be
    // read as the name, an indicator's caption up to its first blank as the caption.
    for (const auto& [name, caption, told] : {std::tuple{"甲|乙", "", "“|”"}, std::tuple{"한", "", "U+D55C"},
                                               std::tuple{"跨度", "跨 度", "空格"}}) {
        notes.messages.clear();
        EXPECT_FALSE(buildjhxmline(name, *caption ? "指标" : "尾胆", caption, "z_kd", notes)) << name;
        ASSERT_EQ(notes.messages.size(), 1u) << name;
        EXPECT_NE(notes.messages[0].find(told), std::string::npos) << notes.messages[0];
    }

    item(1) = item(0);
    item(1).mm = "第二";
    item(1).gs[0] = "11.14";
    item(1).zq = 7;
    replacessjhitems(pub.zhgl_ssjh, {{"第二|杀尾", 1}, {"测试|不定位胆码", 0}, {"新|尾胆", -1}});
    EXPECT_EQ(pub.zhgl_ssjh.itemcount(), 3);
    EXPECT_EQ(item(0).mm, "第二");
    EXPECT_EQ(item(0).item_type, "杀尾");
    EXPECT_EQ(item(0).gs[0], "11.14");
    EXPECT_EQ(item(0).zq, 7);
    EXPECT_EQ(item(1).gs[0], "13.15");
    EXPECT_EQ(item(2).qs, 20);
    EXPECT_EQ(item(2).hmgs, 3);
    EXPECT_EQ(item(2).fa, 0);
    EXPECT_TRUE(item(2).gs[0].empty());
}

// A loaded list's blank or nameless line takes no item, so the items after it stay in the list.
TEST_F(plantest, NamelessLinesOfALoadedListTakeNoItem)
{
    item(1) = item(0);
    item(1).mm = "乙";
    item(1).item_type = "尾胆";
    item(1).gs[0] = "11.14";
    const tzhgl_ssjh_item_data kept = item(1);
    replacessjhitems(pub.zhgl_ssjh, {{"测试|不定位胆码", -1}, {"", -1}, {"|尾胆", -1}, {"乙|尾胆", -1}, {"新|杀尾", -1}});
    ASSERT_EQ(pub.zhgl_ssjh.itemcount(), 3);
    EXPECT_EQ(item(0).gs[0], "13.15");
    EXPECT_EQ(item(1), kept);
    EXPECT_EQ(item(2).mm, "新");
}

// Lines that come back without their item (a list saved and loaded again, a line deleted
// and added back) find the item that reads the same and keep its schemes and settings;
// two equal lines take two items; only a line that reads as no item is a new one.
TEST_F(plantest, ReloadedOrReaddedLinesKeepTheirItems)
{
    const auto setup = [&] {
        pub.zhgl_ssjh.items = {};
        const char* names[] = {"甲", "乙", "甲"};
        for (int32_t k = 0; k < 3; ++k) {
            item(k).mm = names[k];
            item(k).item_type = "尾胆";
            item(k).gs[0] = "g" + std::to_string(k);
            item(k).gs[5] = "s" + std::to_string(k);
            item(k).fa = static_cast<uint8_t>(k + 1);
            item(k).qs = 30 + k;
            item(k).hmgs = 4 + k;
            item(k).zq = 5 + k;
        }
    };
    struct tcase {
        const char* what;
        std::vector<tjhxmentry> lines;
        std::vector<int32_t> from; // the item each result came from, -1 new
    };
    const tcase cases[] = {
        {"loaded again", {{"甲|尾胆", -1}, {"乙|尾胆", -1}, {"甲|尾胆", -1}}, {0, 1, 2}},
        {"deleted and added back", {{"甲|尾胆", 0}, {"甲|尾胆", 2}, {"乙|尾胆", -1}}, {0, 2, 1}},
        {"an equal line whose items are kept", {{"甲|尾胆", 2}, {"甲|尾胆", -1}, {"甲|尾胆", -1}}, {2, 0, -1}},
        {"another type is new", {{"乙|杀尾", -1}, {"丙|尾胆", -1}, {"乙|尾胆", 1}}, {-1, -1, 1}},
    };
    for (const tcase& c : cases) {
        setup();
        const auto old = pub.zhgl_ssjh.items;
        replacessjhitems(pub.zhgl_ssjh, c.lines);
        ASSERT_EQ(pub.zhgl_ssjh.itemcount(), 3) << c.what;
        for (int32_t n = 0; n < 3; ++n) {
            const tzhgl_ssjh_item_data& it = item(n);
            EXPECT_EQ(jhxmline(it), c.lines[static_cast<std::size_t>(n)].line) << c.what << " " << n;
            const int32_t from = c.from[static_cast<std::size_t>(n)];
            if (from < 0) {
                EXPECT_TRUE(it.gs[0].empty() && it.gs[5].empty()) << c.what << " " << n;
                EXPECT_EQ(std::tie(it.fa, it.qs, it.hmgs, it.zq), std::make_tuple(uint8_t{0}, 20, 3, 3)) << c.what;
            } else {
                EXPECT_EQ(it, old[static_cast<std::size_t>(from)]) << c.what << " " << n;
            }
        }
    }
}

TEST_F(plantest, TheLibraryBrowserRemovesByTheFilteredRow)
{
    std::vector<tzhgl_ssjh_gs_library> lib(5);
    const char* items[] = {"a", "b", "a", "a", "b"};
    for (std::size_t k = 0; k < lib.size(); ++k) {
        lib[k].lib_item = items[k];
        lib[k].lib_gs = std::to_string(k);
    }
    EXPECT_EQ(libraryentries(lib, "a"), (std::vector<std::size_t>{0, 2, 3}));
    ASSERT_TRUE(removelibraryentry(lib, "a", 2));
    EXPECT_EQ(lib.size(), 4u);
    EXPECT_EQ(lib[2].lib_gs, "3");
    EXPECT_FALSE(removelibraryentry(lib, "a", 3));
    EXPECT_EQ(clearlibraryitem(lib, "b"), 2u);
    EXPECT_EQ(lib.size(), 2u);
}

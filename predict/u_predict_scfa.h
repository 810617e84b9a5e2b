#pragma once
// The optimiser of a magic kill/fix scheme: random magic formulas (mode 0) or random formulas
// of the formula items (mode 1), searched under accuracy and streak limits over a range of
// draws. The dialog steps the search one candidate at a time.
#include "u_mlszh.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct tpublic;

// The pool form: "ref(" + r1*(line1)+r2*(line2)+... + ",1)" from (weight, pool index) terms.
std::string poolformula(const std::vector<std::pair<int32_t, std::size_t>>& terms);
// A random formula: the plain form (six weighted z_hw look-backs) or the pool form with 3..8
// terms, drawn from the program's generator.
std::string makerandgs(tpublic& pub, bool plain);

struct tscfa_limits {
    int32_t mbfrom = 75, mbto = 100; // target accuracy in %
    std::optional<int32_t> lastlc;        // wrong periods at the end >=
    std::optional<int32_t> contwrong;     // an item's longest wrong run <=
    std::optional<int32_t> fa_contwrong;  // longest run of periods with a wrong item <=
    std::optional<int32_t> wronggs_per_qs; // wrong items in one period <=
    bool randsc = false;                  // 随机生成: take the first candidate
    bool simple = true;                   // 精简算法: plain quick formulas (mode 1)
};

class tscfa_search {
public:
    // items: the enabled items that use the method searched; from, to: record numbers of
    // the range's ends, in either order.
    tscfa_search(tpublic& pub, int mode, std::vector<tmlszh_fa_data> items, const tscfa_limits& limits,
                 int32_t from, int32_t to);

    // The source of random formulas (plain flag); the program's generator by default.
    std::function<std::string(bool)> randgs;

    // Tries one candidate; false once the search is over (accepted, or failed: see error).
    // A candidate whose own values overflow, divide by zero or leave their range is rejected
    // like one outside the limits; a candidate that does not compile, or an error of the
    // scheme's own items, ends the search. The session's end stops it as 停止优化 does.
    bool step();
    bool running() const { return !done_ && !stopped_ && error.empty(); }

    std::vector<tmlszh_fa_data> items;
    std::array<std::string, 4> result; // mode 0: the last candidate's magic formulas
    std::string error;                 // why the search ended early
    int64_t candidates = 0;

private:
    void prepare();
    std::vector<uint8_t> wrongs(const tmlszh_fa_data& item, const std::vector<int32_t>& predicted) const;
    [[nodiscard]] bool magicstep();
    [[nodiscard]] bool formulastep();
    [[nodiscard]] bool accepted(const std::vector<std::vector<uint8_t>>& itemwrongs, bool everylast) const;

    tpublic& pub_;
    int mode_;
    tscfa_limits limits_;
    int32_t first_ = 1, periods_ = 0;
    std::size_t current_ = 0;                       // mode 1: the item searched
    std::vector<std::vector<uint8_t>> accepted_;    // mode 1: wrong flags of accepted items
    std::vector<std::vector<std::vector<int32_t>>> rankings_; // mode 0: per item and period
    std::vector<std::vector<int32_t>> judged_;      // indicator values per item and period
    bool done_ = false;
    bool stopped_ = false;
    bool prepared_ = false;
};

// The launchers' side. The enabled items of fa that use the method (0 magic, 1 formula).
std::vector<tmlszh_fa_data> scfaitems(const tmlszh_fa& fa, uint8_t method);
// The searched formula items copied back, in order, over the enabled formula items of fa.
void scfaapply(tmlszh_fa& fa, const std::vector<tmlszh_fa_data>& items);
// The new magic formulas in force and written to save/usinggs.mug; false after a message.
[[nodiscard]] bool setmagicgs(tpublic& pub, const std::array<std::string, 4>& gs);
inline constexpr char scfa_magicnotice[] =
    "此功能是通过修改魔力杀中的参数来优化当前方案，但仅针对方案中用到魔力杀的那部分项目（不修改公式杀）。优化后，"
    "将影响所有用到魔力杀的其他方案。";

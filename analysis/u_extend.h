#pragma once
// 扩展系列一 and 扩展系列二 without their windows: the formula of the checked kind built from
// its boxes, the indicator partitions of 指标分区 (even, random, saved) and the texts the
// tail and number pickers read and write.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

inline constexpr std::array<const char*, 2> extend_modes = {"求奖号个数", "求奖号和值"};

// ---- 扩展系列一: one radio per kind, an optional mode combo, then up to three boxes

struct textendbox {
    const char* name;
    const char* text;    // the default
    int32_t lowest;      // the up-down arrows run lowest..100
    const char* before;  // the label before the box ("" for none)
};

struct textend1kind {
    const char* radio;
    const char* caption;
    const char* func;
    const char* mode; // the mode combo, or nullptr
    int32_t boxcount;
    std::array<textendbox, 3> boxes;
    const char* after; // the label after the last box
};

enum textend1index : int { ex1_cs, ex1_same, ex1_ylz, ex1_gqch, ex1_fq, ex1_ys, ex1_cz, ex1_hz, ex1_xw_cz, ex1_xw_hz,
                           extend1_count };
extern const std::array<textend1kind, extend1_count> extend1_kinds;
constexpr int extend1_default = ex1_fq;

// The formula of kind: func(M,A,B); M 0 for the mode text "求奖号个数" and 1 for any other,
// every box trimmed. Empty for no kind.
std::string extend1_formula(int kind, std::string_view modetext, const std::vector<std::string>& boxes);

// ---- 扩展系列二

enum textend2index : int { ex2_twyc, ex2_selffq, ex2_whzh, ex2_hmzh, ex2_zbfq, extend2_count };

inline constexpr std::array<const char*, 5> twyc_kinds = {"同位奇偶遗传", "同位质合遗传", "同位012路遗传",
                                                          "同位尾数大小遗传", "同位尾数大中小遗传"};
inline constexpr std::array<const char*, 4> whzh_kinds = {"求尾号个数", "求尾号和值", "求尾号遗漏和值",
                                                          "求尾号遗漏和的平均值"};
inline constexpr std::array<const char*, 4> hmzh_kinds = {"求奖号个数", "求奖号和值", "求奖号遗漏和值",
                                                          "求奖号遗漏和的平均值"};
inline constexpr std::array<const char*, 2> zbfq_styles = {"按值分区", "按尾值分区"};

// What the controls of series two hold.
struct textend2 {
    int kind = ex2_twyc; // -1: no radio checked
    int twyc_mode = 0, twyc_kind = 0;
    std::string twyc_gap = "0";
    int selffq_mode = 0;
    std::string selffq_from = "0", selffq_to = "3";
    int whzh_kind = 0;
    bool whzh_onlyone = false;
    std::string whzh_tails = "0,1,2";
    int hmzh_kind = 0;
    std::string hmzh_numbers = "01,02,03";
    std::string zbfq_zb = "主号一      z_num1";
    bool zbfq_byvalue = true;
    std::string zbfq_fq = "0,1\\2,3\\4,5,6\\7,8,9";
};

std::string extend2_formula(const textend2& c);
// 重复尾不累加 shows for the first two tail kinds only.
[[nodiscard]] bool whzh_onlyonevisible(int whzh_kind);

// ---- 指标分区

// The code of the indicator box: the text after its first blank (the whole text without
// one), trimmed, with no blanks.
std::string zbfq_code(std::string_view box);
// e_zbfq(X,S,zone,jgf,zone,...): an empty zone adds only its jgf; the last jgf goes.
std::string zbfq_formula(const std::string& code, bool byvalue, const std::string& fq);
// The number of "\"-separated parts of a partition text.
int32_t zbfq_partcount(const std::string& fq);
// The typed partition count: a whole number 1..100, else "分区个数应为1到100之间的整数".
[[nodiscard]] bool zbfq_count(tpublic& pub, std::string_view text, int32_t& k);
// The values to partition: the indicator's smallest and largest over every working draw,
// 0..9 by tail. An indicator that does not compile shows the formula message.
[[nodiscard]] bool zbfq_range(tpublic& pub, const std::string& code, bool byvalue, int32_t& lo, int32_t& hi);
// lo..hi in k zones of nearly equal size, the last ones one value larger; empty zones
// leave no part.
std::string zbfq_even(int32_t lo, int32_t hi, int32_t k);
// Every value of lo..hi in one of k zones drawn with equal chance; an empty zone stays as
// an empty part.
std::string zbfq_random(int32_t lo, int32_t hi, int32_t k, std::mt19937& gen);

constexpr char wz_fqfile[] = "save/wz_fq.txt";

// ---- the tail and number pickers

// "0".."9" and the main numbers as two-digit texts.
std::vector<std::string> whitems();
std::vector<std::string> hmitems(int32_t zmin, int32_t zmax);
// Which items occur in the box's text.
std::vector<bool> pickeditems(std::string_view text, const std::vector<std::string>& items);
// The checked items joined by ",".
std::string joinpicked(const std::vector<std::string>& items, const std::vector<bool>& checked);

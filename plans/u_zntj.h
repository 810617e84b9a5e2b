#pragma once
// Smart recommendation: single bets and a duplex picked by index arithmetic over every group
// of the play way, their checks against draws, and the scheme and result files.
// Groups are addressed by their lexicographic rank, so no table of all groups is built.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// One scheme: the lucky number and the offset.
struct tzntj_fa {
    int32_t lucky = 0;
    int32_t offset = 0;
    bool operator==(const tzntj_fa&) const = default;
};
constexpr int zntj_facount = 40; // 0..19 single bets, 20..39 duplex
constexpr int zntj_fsbase = 20;
using tzntj_falist = std::array<tzntj_fa, zntj_facount>;
constexpr int32_t zntj_maxbets = 1000;

// Non-negative remainder: an offset read from a file may be negative.
inline int64_t zntjmod(int64_t a, int64_t m)
{
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// Number of k-sets of 1..n, saturating above 2^62.
int64_t combcount(int32_t n, int32_t k);
// Row (from 1) of the ascending set among all k-sets of 1..n in lexicographic order; 0 when
// the list is not strictly ascending or holds a number outside 1..n.
int64_t combrank(std::span<const int32_t> set, int32_t n);
// The set at that row (1..combcount).
void combunrank(int64_t row, int32_t n, int32_t k, std::span<int32_t> out);

// The play way's group space: main numbers zmin..zmax taken zcount at a time, special
// numbers likewise. error is set when the groups cannot be addressed.
struct tzntj_space {
    int32_t n = 0, k = 0, zmin = 0;
    int32_t nf = 0, kf = 0, fmin = 0;
    int64_t total = 0, ftotal = 0;
    bool hasf = false;
    std::string zlabel, flabel;
    std::string error;
};
tzntj_space zntjspace(const tpublic& pub);

// A bet or a draw: main and special numbers as the user reads them.
struct tzntj_group {
    std::vector<int32_t> z, f;
};
tzntj_group drawgroup(const tpublic& pub, int32_t rec);
// Ranks of the draw at record rec: its main numbers sorted, its specials in drawn order.
int64_t mainrank(const tpublic& pub, const tzntj_space& sp, int32_t rec);
int64_t specrank(const tpublic& pub, const tzntj_space& sp, int32_t rec);
// The bet of the row at offset shift from a draw of ranks z and f.
tzntj_group betat(const tzntj_space& sp, int64_t z, int64_t f, int64_t shift);

// The bets for the draw at record target of workdm (recordcount + 1: the next issue), from
// the draws before it: at most count bets, fewer when the history runs out.
std::vector<tzntj_group> zntjbets(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t target,
                                  int32_t count);
// "02 04 07 " or "02 04 07:01 " with specials.
std::string betline(const tzntj_group& bet, bool hasf);
// How many of the bet's main (special) numbers the draw holds.
std::pair<int32_t, int32_t> hits(const tzntj_group& bet, const tzntj_group& draw);
// The list line after a reward check against draw.
std::string rewardline(const std::string& line, const tzntj_group& bet, const tzntj_group& draw,
                       const tzntj_space& sp);
// 对奖: the listed lines with each bet's hits on the draw of the issue typed in the picker.
// False when nothing changed: after the conversion message for a text that is no whole
// number, or silently when no working draw has that issue.
[[nodiscard]] bool rewardcheck(const tpublic& pub, const tzntj_space& sp, const std::vector<tzntj_group>& bets,
                               std::string_view issuetext, std::vector<std::string>& lines);
// The history check over the targets with issues from..to: its caption and lines; nothing,
// not even the caption, when the quit signal ended it.
struct tzntj_report {
    std::string caption;
    std::vector<std::string> lines;
};
tzntj_report historycheck(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t count, int32_t from,
                          int32_t to);

// The duplex for the draw at record target: K main and L special numbers, ascending.
tzntj_group zntjduplex(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t target, int32_t K, int32_t L);
// "03,09,10" or "03,09,10 ：01,02".
std::string duplextext(const tzntj_group& g, bool hasf);

// The duplex grid from the record start to the forecast row, and its summary; the header
// alone when the quit signal ended it.
struct tzntj_fsgrid {
    std::vector<std::array<std::string, 5>> rows; // header first
    std::vector<std::string> memo;
};
tzntj_fsgrid calcfs(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t start, int32_t K, int32_t L);
// The numbers of the duplex hand-over from the forecast row's text (main part only).
std::vector<int32_t> duplexnumbers(const std::string& text);

// The scheme files of the current kind. Missing records get lucky 8 and a random offset.
std::string dzfile(const tpublic& pub);
std::string fsfile(const tpublic& pub);
void loadfa(tpublic& pub, const tzntj_space& sp, tzntj_falist& fa);
// Writes both scheme files; each one that cannot be written is reported (false).
[[nodiscard]] bool savefa(tpublic& pub, const tzntj_falist& fa);
// A user file of one page's 20 schemes (first = 0 or zntj_fsbase); false after a message.
[[nodiscard]] bool loaduserfa(tpublic& pub, const std::string& path, tzntj_falist& fa, int first);
[[nodiscard]] bool saveuserfa(tpublic& pub, const std::string& path, const tzntj_falist& fa, int first);

// The result file's lines: separator texts as the output-format dialog gives them.
std::vector<std::string> resultlines(const std::vector<tzntj_group>& bets, const std::string& numsep,
                                     const std::string& zonesep, bool hasf);

// What the window hands to the number-group page when it closes with 导至超强组号.
struct tzntj_export {
    bool requested = false;
    bool duplex = false;
    std::vector<tzntj_group> bets;  // single bets
    std::vector<int32_t> numbers;   // the duplex's main numbers
};
// Single bets replace the page's result list; the duplex becomes a number-hit condition
// that needs every main number of a group among its numbers.
void zntjhandover(tpublic& pub, const tzntj_export& ex);

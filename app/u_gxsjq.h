#pragma once
// The draw database window's computation: the texts of its grid of raw draws, correcting,
// adding, deleting and clearing draws, and the per-kind update settings. A draw added is
// written to the draw file at once (savenewdraw); corrections, deletions and clearing change
// basedm only and the file follows at shutdown; the working set follows when the window closes.
// M and S are the kind's counts (cp_zcount, cp_fcount), not the play way's.
#include "u_public.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

constexpr char gxsjq_caption[] = "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）";
// Column widths are those of these texts in the grid's font.
constexpr char gxsjq_datewidthtext[] = " 2010年11月16日 14:10 ";
constexpr char gxsjq_numwidthtext[] = " 红号一 ";
constexpr char gxsjq_issuewidthtext[] = " 2111111111 ";

constexpr char gxsjq_clearmsg[] = "清空数据库后，数据库里的数据都将被删除，是否继续?";
constexpr char gxsjq_nomodifyrowmsg[] = "请先在上边的列表中选择一期需要修改的号码";
constexpr char gxsjq_nodeleterowmsg[] = "请先在上边的列表中选择一期需要删除的号码";
constexpr char gxsjq_badissuemsg[] = "期号不正确！";

// The grid: M + S + 3 columns; row r (from 1) is record r of basedm.
int32_t gxsjqcolumncount(const tpublic& pub);
// Digits per number in the entry boxes: two for a lotto-type kind, one for a digit-type kind
// whose numbers (main or special) stay below 10.
int32_t gxsjqdigits(const tpublic& pub, bool special);
std::string gxsjqheader(const tpublic& pub, int32_t col);
std::string gxsjqcell(const tpublic& pub, int32_t recno, int32_t col);

// The entry group's issue: the last stored issue + 1; empty when nothing is stored.
std::string gxsjqnextissue(const tpublic& pub);

// The texts the draw-edit dialog starts from: the issue, the main and the special numbers
// in two digits joined by "-".
struct tgxsjqtexts {
    std::string qs, zh, spec;
};
tgxsjqtexts gxsjqdrawtexts(const tpublic& pub, int32_t recno);

// Whether recno names a draw; otherwise the message and false.
[[nodiscard]] bool gxsjqhasrow(const tpublic& pub, int32_t recno, const char* message);

// 修改 confirmed: the issue must be seven characters, the special text present when the kind
// has specials, every part an integer, the draw one of the kind (checkdraw), and the issue
// held by no other draw. Then record recno takes issue and numbers and moves to its place by issue.
// The first fault is reported and nothing changes (0); else the draw's new record number.
int32_t gxsjqmodify(tpublic& pub, int32_t recno, std::string_view qs, std::string_view zh, std::string_view spec);

// 添加: an issue text shorter than six characters is "期号不正确！"; otherwise the draw is
// checked as 修改 checks it and put in its place by issue with the draw-time text, then
// written to the draw file (a failed write is said; the draw stays). 0 when refused, else
// its record number.
int32_t gxsjqadd(tpublic& pub, std::string_view qs, std::string_view zh, std::string_view spec,
                 std::string_view timetext);

// 删除 of record recno, after the user confirms. True when deleted.
[[nodiscard]] bool gxsjqdelete(tpublic& pub, int32_t recno);

// 清空, after the user confirms: every raw draw of the kind is removed from memory (the file
// is rewritten at the next save). True when cleared.
[[nodiscard]] bool gxsjqclear(tpublic& pub);

// "当超过" clicked: ticked stores 1 and both counts from their texts (a text that is no
// integer is reported and the stored counts stay); unticked stores 0 and keeps the counts.
[[nodiscard]] bool gxsjqsetlimit(tpublic& pub, bool ticked, std::string_view overqs, std::string_view retainqs);
// "与原有数据发生交集时，用下载数据进行覆盖" clicked.
void gxsjqsetoverjq(tpublic& pub, bool ticked);

// 在线更新's time-out, typed in seconds: the most whose milliseconds fit the timer's field.
constexpr int32_t gxsjq_mosttimeout = std::numeric_limits<int32_t>::max() / 1000;
// The time-out text as milliseconds; a text that is no integer, or seconds outside
// 1..gxsjq_mosttimeout, is reported and gives 0.
int32_t gxsjqtimeoutms(tpublic& pub, std::string_view text);

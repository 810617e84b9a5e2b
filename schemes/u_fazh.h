#pragma once
// 方案综合: several schemes of one fix/kill tab side by side. 方案比较 evaluates every
// selected scheme at one issue and unites them; 方案组合 does the same at every issue from a
// start issue to the forecast row. Both give their grid here; the dialog shows and paints it.
#include "u_tdshfx.h"

#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

// The scheme types of the type lists, by item index.
struct tfazhstyle {
    ttdshtab tab;
    bool fix; // 定胆: a list of recommended numbers, else of killed ones
};
constexpr int32_t fazh_stylecount = 6;
constexpr int32_t fazh_selfsh = 3;
const tfazhstyle& fazhstyle(int32_t style);
// The items of the type lists for the current kind (the special types only where the kind
// has special numbers).
std::vector<std::string> fillstyles(const tpublic& pub);
// The type a tab opens 方案综合 with; -1 for the tabs it does not serve.
int32_t fazhstyleof(ttdshtab tab);

struct tfazhparams {
    int32_t style = 0;
    int32_t n = 5;    // formulas 1..n of each scheme (lowered to the type's capacity)
    int32_t mode = 0; // 0 常规显示, 1 by frequency low to high, 2 high to low
    std::vector<int32_t> selected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::string zbcode; // the custom indicator of type 3
};

// A grid with, per row, the values its lists paint red, read token by token (d + 1 chars).
struct tfazhgrid {
    tfxgrid g;
    std::vector<std::vector<int32_t>> red;
    int32_t d = 2;
    std::string zbvalue; // 当前指标值 of 方案比较 on type 3
};

// 方案比较 at issue qh (qh_predict: the forecast row).
tfazhgrid dofabj(ttdsh& t, const tfazhparams& p, int32_t qh);
// 方案组合 from issue startqh (a start that is no working issue gives the forecast row alone).
tfazhgrid dofazh(ttdsh& t, const tfazhparams& p, int32_t startqh);

// The token of a value in a list: three characters on type 3, a digit on type 2, else the
// number as the kind writes it.
std::string fazhtoken(const tpublic& pub, int32_t style, int32_t v);

// The workbooks, row by row (row from 0): 方案比较 (its type text and analysis issue text in
// the heading row, then the grid's rows), 方案组合 whole or as grid columns 0..2 and the union.
// Each has fazhsheetrows rows.
std::vector<std::string> fabjrow(const tfazhgrid& r, const std::string& styletext, const std::string& ycq,
                                 int32_t row);
std::vector<std::string> fazhrow(const tfazhgrid& r, bool all, int32_t row);
inline int32_t fazhsheetrows(const tfazhgrid& r) { return r.g.rowcount; }

// 方案组合设置: the scheme an entry "方案<n>" stands for ("0" as the last character: 10), and a
// move of entry index from one list to the end of the other; keepone refuses to empty from.
int32_t fazhschemeof(const std::string& entry);
[[nodiscard]] bool fazhmove(std::vector<std::string>& from, std::vector<std::string>& to, int index, bool keepone);

inline constexpr char fazh_badformula[] = "公式有误";
inline constexpr char fazh_badzb[] = "自定义指标有误";
inline constexpr char fazh_noselfsh[] = "请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。";
inline constexpr char fazh_noddtj[] = "大底推荐尚不支持方案综合。";
inline constexpr char fazh_wait[] = "正在计算中，请稍候...";
inline constexpr char fazh_exportquestion[] =
    "如果想导出当前图表中所有的数据，请选“是”;如果只导出方案组合数据，请选“否”？";

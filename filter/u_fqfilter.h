#pragma once
// 副区过滤: the special-number filter of kinds with two special numbers. Every pair of the
// selectable numbers (with the 胆码 in each) is tested on a temporary draw against five fixed
// conditions and the tab's 自定义指标; the pairs that pass go to fq_result and the tab's grid,
// which the user can edit, save, load and put into the forecast row.
#include "u_speczb.h"
#include "u_zh.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct tfqrowinfo {
    const char* caption;
    const char* formula;
};
inline constexpr std::array<tfqrowinfo, 5> fq_rows = {{
    {"副号一", "f_num1"},
    {"副号二", "f_num2"},
    {"副区平均值", "aver(f_num1,f_num2)"},
    {"副区和值", "f_num1+f_num2"},
    {"副区差值", "abs(f_num2-f_num1)"},
}};

class tfqfilter {
public:
    explicit tfqfilter(tzhpage& page);

    tzhpage& page;
    tpublic& pub;

    tnumflags fsel{}; // 副区可选号码
    tnumflags fdm{};  // 副区胆码
    std::string m_fqkxhm, m_fqdm;
    std::array<tspecrow, fq_rows.size()> rows;
    // What each row's read-only edit shows: its value list as last chosen or loaded, each
    // value followed by " ". 重置 empties the lists but leaves these texts.
    std::array<std::string, fq_rows.size()> edits;
    tspecrc rc;
    std::string caption;         // the page's caption after a run; empty before
    std::string l_fqgl_tzresult; // "投注结果：共n注"
    std::string folder;          // where the result file dialogs start

    tspeczb selfzb() const;

    // 可选号码 (dm false) or 胆码: number n of fmin..fmax flagged exactly when highlighted[n].
    // More 胆码 than a pair holds: the message, and no 胆码 (false).
    [[nodiscard]] bool setnumflags(bool dm, const std::vector<bool>& highlighted);
    // The fix/kill page's 预测转至过滤: 可选号码 (dm false) or 胆码 flagged exactly for the n with
    // flagged[n], the memo showing text as it was built there. The next run uses them.
    void handnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text);
    // 开始过滤. False after a message; the list then stays as it was.
    bool run();
    // resetfqgl: every number selectable, no 胆码, no value lists (the edits keep their
    // text), ticks off, no 自定义指标.
    void resetfqgl();
    // Row i's value list becomes values, and its edit shows them.
    void setvalues(std::size_t i, std::vector<int32_t> values);

    // The result grid: a header row, then one row a pair.
    int32_t gridrows() const { return pub.fq_result_count + 1; }
    std::string cell(int32_t col, int32_t row) const;
    void showfqresult();

    // The grid's commands; row is the grid row (1 the first pair, 0 none).
    [[nodiscard]] bool addpredict(int32_t row);
    [[nodiscard]] bool savezh(const std::string& path);
    [[nodiscard]] bool loadzh(const std::string& path);
    [[nodiscard]] bool deletezh(int32_t row);
    bool canmodify(int32_t row) const;
    [[nodiscard]] bool modifyzh(int32_t row, const std::string& text);
    [[nodiscard]] bool addzh(const std::string& text);
    // The entry's text of a row: "03-09".
    std::string rowtext(int32_t row) const;
    // The file-dialog forms of 保存组号 and 载入组号.
    [[nodiscard]] bool n_savezh();
    [[nodiscard]] bool n_loadzh();

    // The two memos from the flags.
    void memos();

private:
    using tpair = std::array<int32_t, 2>;
    // The pairs to test, and the test of one on the candidate draw a run appended.
    std::vector<tpair> genfqgroups() const;
    [[nodiscard]] bool checkfqgroup(const tspectests& tests, const tpair& p, int32_t rcfrom, int32_t rcto) const;
    [[nodiscard]] bool readpair(const std::string& text, std::array<uint8_t, 2>& pair) const;
};

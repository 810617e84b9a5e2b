#pragma once
// 预测形成组号 of the plans page: the plan formed for the next issue becomes one temporary
// indicator condition; every candidate group of the play way is tested against it and the
// accepted ones make the group list. The list and its menu commands (直转组, 组转直, 复制,
// 保存, 载入, 打印, 组号格式, 滤除, 清空, 交集运算) work group by group: a lotto group is
// its two-digit numbers joined by blanks, a digit group its digits run together.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
class tbtreenode;
class tzhgl;

// The temporary condition: its formula and accepted values (none: every value passes).
struct tzhglcond {
    std::string formula;
    std::vector<int32_t> values;
};

// Whether the forecast runs for the kind: digit kinds of up to three numbers; lotto kinds
// with 显示组号结果 ticked, up to five numbers of at most 15 (three when drawn order).
[[nodiscard]] bool zhforecastruns(tpublic& pub, bool getzh);
// The condition of item i (h values, style 0 定码 / 1 杀码); false, after "指标代码有误！",
// for a type without one or an indicator code that does not compile.
[[nodiscard]] bool makegroupcond(tzhgl& z, int32_t i, int32_t h, int32_t style, tzhglcond& cond);
// Every candidate the tree accepts, in enumeration order, as group texts. The working set
// gets one temporary row for the whole enumeration and is back as it was afterwards.
std::vector<std::string> enumgroups(tpublic& pub, const tbtreenode& tree, std::vector<int32_t> values);

class tzhglgroups {
public:
    explicit tzhglgroups(tpublic& pub) : pub(pub) {}

    tpublic& pub;
    std::vector<std::string> groups;
    // Where the file dialogs start and temppadnote.txt goes.
    std::string folder;

    bool islotto() const;
    // b_yctozhClick with count the text of 号码个数: false when nothing changed (not run, or a
    // message said why; a count that is no whole number is refused before the list is touched).
    // The window shows the list and, for 组选大底, then runs 直转组 on it as the menu does.
    bool yctozh(tzhgl& z, int32_t i, std::string_view count, int32_t style, bool getzh);
    // The memo's lines: lotto one group a line, digit kinds i_zhgl_zh_count_per_row a line.
    std::vector<std::string> lines() const;
    // "计划组号：n注".
    std::string countlabel() const;
    // readgrouplist: the groups of memo lines in normal form.
    std::vector<std::string> readgrouplist(const std::vector<std::string>& memo) const;

    void n_dtoz();
    // False, after a message, for groups of more than seven numbers.
    [[nodiscard]] bool n_ztod();
    std::string copytext() const;
    // 保存组号 and 打印组号 write the memo's lines as they stand.
    [[nodiscard]] bool savezh(const std::string& path, const std::vector<std::string>& memo);
    [[nodiscard]] bool loadzh(const std::string& path);
    [[nodiscard]] bool n_savezh(const std::vector<std::string>& memo);
    [[nodiscard]] bool n_loadzh();
    void n_printzh(const std::vector<std::string>& memo);
    [[nodiscard]] bool n_zh_gs(const std::string& text);
    void n_zq_lczh(const std::vector<std::string>& lines);
    void n_zq_clearzh() { groups.clear(); }
    void n_jqys(const std::vector<std::string>& lines) { groups = readgrouplist(lines); }

private:
    std::vector<int32_t> numbers(const std::string& group) const;
    std::string grouptext(const std::vector<int32_t>& numbers) const;
};

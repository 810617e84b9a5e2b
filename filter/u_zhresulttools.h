#pragma once
// The commands of the number-group page's 结果处理 menu over the result list zh_result:
// the result file, the clipboard and notepad texts, the forecast row, single-group edits,
// removals by typed groups and compounds, the two conversions, the prize check and the list
// from a set operation. The window shows the dialogs and hands over what they returned;
// each command reports, shows the page and chimes as the page's other commands do.
#include "u_zhgroupfiles.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct tpublic;
struct tzhpage;

struct tzhresulttools {
    explicit tzhresulttools(tzhpage& page);

    tzhpage& page;
    tpublic& pub;
    // The page's current folder: where its file dialogs start and temppadnote.txt goes;
    // the program folder at first, then the folder of the last file chosen.
    std::string folder;

    bool islotto() const;
    // The result label "投注结果：共n注".
    void setresultlabel();

    // 复制组号: the clipboard text (lotto kinds every line with CR LF, digit kinds lines
    // joined by CR LF).
    std::string copytext() const;
    // The result file's lines; printlines with sep between the numbers of lotto groups.
    std::vector<std::string> resultlines(const std::string& sep = " ") const;
    // 保存组号 and 载入组号 through the file dialog; false when cancelled or refused.
    [[nodiscard]] bool n_savezh();
    [[nodiscard]] bool n_loadzh();
    [[nodiscard]] bool savezhresult(const std::string& path);
    // Read in full first: a bad line is reported by number and the list stays.
    [[nodiscard]] bool loadzhresult(const std::string& path);
    // 打印组号: temppadnote.txt in the current folder, opened in the viewer. sep is the
    // dialog's box text ("无", "空格" or the separator itself).
    void n_printzh(const std::string& sep);
    // 组号格式: the edit's text; a whole number of at least 1, else refused with a message.
    [[nodiscard]] bool n_zh_gs(const std::string& text);

    // The group number of a model row of the page shown (from 0); 0 for none.
    int32_t selectedgroup(int32_t modelrow) const;
    // 加到预测区 and 清除预测区; g the selected group, 0 for none.
    void n5(int32_t g);
    void n_clearpredict();
    // 添加组号 and 修改组号 with the entry's text ("04-09-12"); the entry's text of group g.
    bool n6(const std::string& text);
    [[nodiscard]] bool n_xgzh(int32_t g, const std::string& text);
    std::string xgzhtext(int32_t g) const;
    // Checks a selection before 修改组号's entry shows; false after the message.
    bool canmodify(int32_t g) const;
    // 删除组号; false (after the message) when g is no group.
    [[nodiscard]] bool n7(int32_t g);

    // 滤除组号, 直转组 and 组转直 answer "任选玩法中，此功能不能用！" in 任选玩法 (false).
    bool allowedinplayway() const;
    // 滤除组号: the lines of m_delete.
    void n_zq_lczh(const std::vector<std::string>& lines);
    // 滤除复式邻号: the lines of the compound memo.
    void n_lcfslh(const std::vector<std::string>& lines);
    void n_dtoz();
    void n_ztod();
    // 对奖 against the working draw whose issue is issuetext. A text that is no number gives
    // the conversion error, an issue that is no working draw "期号" + text + "不存在", and
    // the list stays as it was.
    void n_zqreward(const std::string& issuetext);
    // 交集运算: the lines the set operation left in its memo.
    [[nodiscard]] bool n_jqys(const std::vector<std::string>& lines);

private:
    // The list replaced by groups read in full; the page shown from its first page.
    void replacelist(const tzhgroups& groups);
    // Drops the rows flagged in drop, keeping order; hit values of the rest 0.
    void removeflagged(const std::vector<bool>& drop);
    void showchanged();
};

// 组转直: the straight groups one group of n numbers gives (n!), and the refusal when a
// conversion would give more groups than the result table holds (empty when it fits).
int64_t ztodorderings(int32_t n);
std::string ztodoverflow(int64_t total);

// Each typed line of 滤除组号 as its numbers: the digits in pairs, zcount of them. The line
// number (from 1) of the first line too short, 0 when every line is whole.
int32_t parselczhlines(const std::vector<std::string>& lines, int32_t zcount, std::vector<std::vector<uint8_t>>& groups);
// Whether the group's numbers stand side by side in one of the compounds: every number found
// and the found positions spanning exactly the group. Lotto kinds read a compound as
// two-digit numbers, digit kinds by characters; groups with a repeated number never match.
struct tcompounds {
    tcompounds(const std::vector<std::string>& lines, bool lotto);
    bool adjacent(std::span<const uint8_t> group) const;

private:
    // Per compound, the 1-based position of each number 0..255 (0 for none).
    std::vector<std::array<int32_t, 256>> positions_;
};

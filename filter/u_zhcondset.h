#pragma once
// The main-zone conditions of the number-group page as one set (过滤操作): the fixed condition
// files and the restore points, the set as readable text (显示条件), every condition judged
// against a drawn issue (条件对错), and the filter run over several condition files (批量过滤).
#include <cstdint>
#include <string>
#include <vector>

struct tzhpage;

// One line of the text; judged lines say whether the draw meets their condition.
struct tcondline {
    std::string text;
    bool judged = false;
    bool right = true;
};

// The set as lines (the common indicators collected first). draw: the numbers of the draw to
// judge against, on the current record of workdm; null writes the lines unjudged.
std::vector<tcondline> condsetlines(tzhpage& page, const std::vector<int32_t>* draw);

// The lines of 条件对错 in a display mode: 1 every line, 2 judged lines only when right,
// 3 only when wrong; judged lines prefixed "正确 " or "错误 ".
std::vector<std::string> judgedtext(const std::vector<tcondline>& lines, int32_t mode);

// 显示条件: database/showcond.txt written and opened.
void n11click(tzhpage& page);
// 条件对错's draw, looked up before the display mode is asked: the working record of the issue
// typed in the issue picker. A text that is no number gives the conversion error, an issue
// that is no working draw "期号" + text + "不存在"; 0 then.
[[nodiscard]] int32_t n13record(tzhpage& page, const std::string& issuetext);
// 条件对错 on working record r in a display mode; the cursor of workdm is back afterwards.
void n13judge(tzhpage& page, int32_t r, int32_t mode);
// Both; false, with nothing written, when n13record refuses.
[[nodiscard]] bool n13click(tzhpage& page, const std::string& issuetext, int32_t mode);

// 恢复操作. folder: the page's current folder, where its file dialogs start.
void n14click(tzhpage& page, std::string& folder); // 载入常规过滤条件
void n15click(tzhpage& page);                      // 覆盖常规过滤条件
void n17click(tzhpage& page);                      // 载入上次退出前的过滤条件
void n18click(tzhpage& page, std::string& folder); // 恢复上一次过滤条件

// 批量过滤: each existing file loaded, the first filtered by 常规过滤 and each later one by
// 继续过滤. A load or run that ends with its own message stops the batch with
// "批量过滤在" + path + "处中止"; "批量过滤完毕" only when every run finished. True then.
[[nodiscard]] bool batchfilter(tzhpage& page, const std::vector<std::string>& files);

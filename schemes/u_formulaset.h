#pragma once
// Formula sets (公式集文件): plain text files of one formula per line, moved into and out of
// the schemes of the fix/kill page and gathered in the formula collection.
#include "u_editlimits.h"
#include "u_tdsh.h"

#include <optional>
#include <string>
#include <vector>

constexpr char gsset_filter[] = "公式集文件(*.txt)|*.txt";
constexpr char gsset_opentitle[] = " 打开公式集文件";
constexpr char gsset_savetitle[] = "保存公式集";
constexpr char gsset_folder[] = "save";
constexpr char savegsz_question[] =
    "如果想保存当前整个方案，请选“是”;如果只保存当前所用公式组，请选“否”？";

class tnotifier;

// The lines of a formula set file for the collection's 载入; nothing, after a message, when it
// cannot be read or is over the cap of a list file: every line becomes a list entry, and a
// file of millions of empty lines must not become millions of entries.
[[nodiscard]] std::optional<std::vector<std::string>> readformulaset(const std::string& path, tnotifier& notifier);

// The longest formula the formula edits take (the tabs' edits, through which 确认修改 stores
// a line, and the collection's), in characters: an edit that long still answers a key press
// at once; a longer one lags.
constexpr int32_t gsline_maxchars = longedit_maxchars;

// The first count lines of a formula set, for 导入公式文件, each read whole: only those lines
// are read, so the file may be of any size. Nothing, after a message, when the file cannot be
// read or those lines with their line breaks pass the cap of the scheme's file schemepath
// (importtoolarge, naming the line at which they pass it).
[[nodiscard]] std::optional<std::vector<std::string>> readformulasetlines(const std::string& path, int32_t count,
                                                                          const std::string& schemepath,
                                                                          tnotifier& notifier);

// How many file lines 导入公式文件 reads into a tab (大底推荐: 1000 whatever the style), and
// how many lines 保存公式组 writes for the whole scheme (大底推荐: the style's).
int32_t importlimit(ttdshtab tab);
int32_t wholecount(const ttdsh& t, ttdshtab tab);

// The first limit file lines into lines 1.. of scheme fa, untrimmed; lines behind keep their
// formulas. With skipblank (不定位杀号) blank lines are neither stored nor counted and the
// others are packed from line 1, so the formulas back-tested are the ones imported. The
// formula count the import gives.
int32_t importgs(tfaarray& a, int32_t fa, const std::vector<std::string>& file, int32_t limit, bool skipblank);

// An import that importgs would make, checked against the scheme's file: its lines are head,
// then perscheme lines of each scheme. The file line (1-based) from which on the file would
// stay larger than its load reads (tdshfilefits); 0 when the imported file fits.
int32_t importoverflowline(const tfaarray& a, int32_t fa, const std::vector<std::string>& file, int32_t limit,
                           bool skipblank, int32_t perscheme, const std::vector<std::string>& head);
// The import refused for that line: the file and its line named, and the scheme's file.
std::string importtoolarge(const std::string& path, int32_t line, const std::string& schemepath);

// Lines 1..count of scheme fa as the file's lines.
std::vector<std::string> schemegs(const tfaarray& a, int32_t fa, int32_t count);

// The formula collection: formulas in the order collected, kept while the program runs.
class tcollectgs {
public:
    const std::vector<std::string>& items() const { return items_; }
    // The text with blanks trimmed at both ends appended (an empty one too).
    void add(const std::string& text);
    // Item index (0-based) := the trimmed text; false when index is no item.
    [[nodiscard]] bool modify(int32_t index, const std::string& text);
    void remove(int32_t index);
    void clear() { items_.clear(); }
    // Every line of a file, as read.
    void load(std::vector<std::string> lines) { items_ = std::move(lines); }
    // "已收集公式" + the number of items + "条".
    std::string caption() const;

private:
    std::vector<std::string> items_;
};
constexpr char collect_noselection[] = "请先选中上面列表要修改的公式项";

#pragma once
// Alarms: the conditions of the current play-way shape, their file, the ten-slot history of
// evaluations that fired and its file, the evaluation on the last working draw, and the
// list edits of the settings page. No widgets: the pop-up and the list only show this.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct tpublic;

// One alarm condition; fires when str_zb is exactly 1 on the last working draw.
struct talarminfodata {
    std::string str_caption;
    std::string str_zb;
    std::string str_param; // the builder's fields joined by "@"; empty for a compound
    bool bln_addition = false;
    bool operator==(const talarminfodata&) const = default;
};
using talarmlist = std::vector<talarminfodata>;

constexpr int32_t alarm_slots = 10;
constexpr int32_t alarm_maxcount = 10000; // an "i_count" beyond it is no alarm file

// The history: the alarms of each of the last ten evaluations that fired anything.
struct talarm_calc {
    std::array<talarmlist, alarm_slots> history;
    std::array<std::string, alarm_slots> str_qs; // "2024012期" or "预测期"
    uint8_t b_cur = 0;                            // the newest slot
};

// Everything the main window keeps of the alarms.
struct talarms {
    talarmlist alarm_list;
    talarm_calc alarm_calc;
    bool pending = false;  // the last evaluation fired: the alarm timer may show the pop-up
    uint8_t shownslot = 0; // the slot the pop-up lists
    // Alarms of alarm_list whose formula did not compile or failed in the last evaluation.
    std::vector<int32_t> broken;
    // The history file did not parse: reported once, and never written over until it loads.
    bool calcbroken = false;
    // The condition files of which nothing could be read: never written over until one loads.
    std::set<std::string> setkept;
};

// save/alarm_set_p<zcount><fcount>.ini of the current play way.
std::string alarmsetpath(const tpublic& pub);
std::string alarmcalcpath(const tpublic& pub);

// A missing file gives an empty list and is not created. An alarm counted by "i_count" whose
// section is missing is an empty one (texts empty, flag clear). A file that is there but of
// which nothing can be read (refused, or no "i_count" within 0..alarm_maxcount) gives an
// empty list and, in fault, why for the user: it must not be written over. fault is empty
// otherwise. Texts are read whole, however long. read tells whether the file could be read
// at all (false: refused, a folder, over its cap), as opposed to read and found no alarm file.
talarmlist loadalarmset(const std::string& path, std::string* fault = nullptr, bool* read = nullptr);
// "i_count" and data0.. in order; sections of an earlier, longer list stay. A file that holds
// the same already is left as it is.
[[nodiscard]] bool savealarmset(const std::string& path, const talarmlist& list);
// The list as savealarmset writes it into a file of its own.
std::string alarmsetbytes(const talarmlist& list);

// A new history file: b_cur 0 and ten empty slots.
[[nodiscard]] bool newalarmcalc(const std::string& path);
// The file into calc (created when missing). A root without children leaves calc. A file
// that does not parse leaves calc, sets calcbroken and gives its message (empty otherwise).
std::string loadalarmcalc(const std::string& path, talarms& a);
// Writes calc (a new file when missing); nothing while calcbroken, which the load said. False
// when not written, with why for the user in fault (empty while calcbroken).
[[nodiscard]] bool savealarmcalc(const std::string& path, const talarms& a, std::string* fault = nullptr);

// The label of the last working draw: its issue + "期", or "预测期" for the forecast row.
std::string alarmlabel(const tpublic& pub);
std::string alarmtitle(const std::string& label);

// Evaluates every alarm on the last working draw. When any fired they become the newest
// slot (b_cur advances), shownslot follows and pending is set; otherwise no slot changes
// and pending is cleared. broken lists the alarms that could not be evaluated. The cursor
// of workdm is back where it was.
void calcalarms(tpublic& pub, talarms& a);

// Paging of the pop-up: the slot each button shows from the shown one.
uint8_t alarmtop(const talarm_calc& c);
uint8_t alarmprior(uint8_t shown);
uint8_t alarmnext(const talarm_calc& c, uint8_t shown);

// The captions of the alarms that could not be evaluated, for "刷新"; empty when none.
std::string brokenalarmsmessage(const talarms& a);

// 条件复合: rel 0 与, 1 或, 2 异或. The caption is name trimmed, or the default name.
talarminfodata compoundalarm(const talarmlist& list, const std::vector<int32_t>& rows, int32_t rel,
                             const std::string& name);
// The default name of the combined captions without its relation word: "条件复合：A、B的".
std::string compoundprefix(const talarmlist& list, const std::vector<int32_t>& rows);

// 删除: the selected rows leave the list; the new focused row (-1: none), which is the
// focused position when the list is still longer than it.
int32_t deletealarms(talarmlist& list, const std::vector<int32_t>& rows, int32_t focused);

// Text split at every sep, empty fields kept ("a@@b" gives a, "", b).
std::vector<std::string> splitfields(const std::string& text, char sep);

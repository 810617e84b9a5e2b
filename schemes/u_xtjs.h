#pragma once
// The choices of the shape-kill tab (形态及常用指标荐杀): 24 shapes of the three tail
// digits of positions 1..3, ordered (单选) or unordered (组选), and the common indicators
// of save/tdsh/xtjs_zb.txt. Each choice has its state formula, its value range, its state
// names and its own scheme file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

struct txtjsshape {
    const char* button;  // the radio button
    const char* caption; // the kind name
    const char* stem;    // scheme file stem under the program folder
    const char* func;    // the state function
    bool ordered;        // 单选: positions in order
    uint8_t alphabet;    // the value picker's pattern vocabulary (u_choicelist)
};

// The 24 shapes in the order of the tab's group box; the common-indicator choice follows
// them as choice number xtjs_zbchoice.
extern const std::array<txtjsshape, 24> xtjs_shapes;
constexpr int32_t xtjs_zbchoice = 24;
constexpr int32_t xtjs_choicecount = 25;
constexpr char xtjs_zbbutton[] = "rb_xtjs_zb";
constexpr char xtjs_zbcaption[] = "常用指标及定位杀";

// What a choice stands for (getxtjskind).
struct txtjskind {
    std::string file;    // the scheme file (full path)
    std::string name;    // the kind name, the grid's column 3 caption
    std::string formula; // the state formula (the indicator code for an indicator)
    int32_t min = 0, max = 0;
    bool indicator = false;
};

// The kind of choice (0..24); zbline is the common-indicator combo's text. An indicator
// whose code does not compile is reported ("指标有误") and gives false.
[[nodiscard]] bool getxtjskind(tpublic& pub, int32_t choice, std::string_view zbline, txtjskind& kind);

// The state names of a choice, indexed by state 0..26; empty for states the shape has not
// and for the indicator choice.
using txtnames = std::array<std::string, 27>;
txtnames getxtnames(int32_t choice);

// The name of state v of a shape over three positions; empty outside its states.
std::string xtname(const txtjsshape& shape, int32_t v);


// The scheme file of a common indicator for the current kind: save/tdsh/杀<name><kind>.txt,
// where / \ : * ? " < > | and control characters of the name become "_" and the name is
// cut to its first 30 GBK bytes on a character boundary.
std::string xtjszbfile(const tpublic& pub, std::string_view name);

// The common-indicator list file and its three lines written when it is missing.
constexpr char xtjs_zbfile[] = "save/tdsh/xtjs_zb.txt";
extern const std::array<const char*, 3> xtjs_zbdefault;

// The list's lines; a missing file is created with the default lines first. A file that
// cannot be read (or created) is reported and gives false, lines left empty.
[[nodiscard]] bool loadxtjszblist(tpublic& pub, std::vector<std::string>& lines);
// Writes the list (an empty list is an empty file); a failure is reported, and a file that
// is there but cannot be read is never written over.
[[nodiscard]] bool savextjszblist(tpublic& pub, const std::vector<std::string>& lines);

// An edit of the list confirmed (指标收集's 确定): the list after is written, and only then
// are the scheme files of the entries of before that no line of after keeps removed, as a
// save writes (removeprogramfile). A list that cannot be written keeps them too; each file
// not removed is named with its cause, in one message with the list's failure. Whether the
// list was written.
[[nodiscard]] bool savextjszbedit(tpublic& pub, const std::vector<std::string>& before,
                                  const std::vector<std::string>& after);

// The scheme files of the common indicators in before whose file no line of after keeps:
// what an edit of the list removes.
std::vector<std::string> removedzbfiles(const tpublic& pub, const std::vector<std::string>& before,
                                        const std::vector<std::string>& after);

#pragma once
// The custom kill (自定义杀): its indicator, value range and ten schemes kept together in a
// .scs file of the user's choosing: code, name, the two bounds, then 1000 formula lines,
// scheme 1 lines 1..100 first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ttdsh;

constexpr int32_t scs_lines = 1004;
constexpr char scs_filter[] = "自定义杀号(*.scs)|*.scs";
constexpr char scs_folder[] = "save/tdsh";

// "ref(z_hz,1)%" + (|to - from| + 1) + "+" + from: a generated file's formula everywhere, the
// lower bound written as typed (fromtext) when given.
std::string selfshdefaultgs(int32_t from, int32_t to, const std::string& fromtext = {});

// Writes the indicator, its name, the two bound texts and the ten schemes of t.fa_selfsh.
[[nodiscard]] bool writescs(const std::string& path, const std::string& code, const std::string& name,
              const std::string& fromtext, const std::string& totext, const ttdsh& t);

// The four lines before the formulas as 确认修改 writes them: the code, the name shown, the
// bounds as the tab shows them.
std::vector<std::string> scsheadlines(const ttdsh& t, const std::string& name);

// Whether the range from..to (either way round) holds at most cond_maxvalues values, as many
// as one condition made of it can take. Else the message, empty when it does.
std::string selfshrangeerror(int32_t from, int32_t to);

// A generated indicator: code, name, range and every line the default formula, written to
// path. Only once the file is written do the tab's state and schemes change; false (and
// reported) when the write fails, nothing changed. The bounds' texts are kept as typed
// (decimal when not given); the range itself is kept lower bound first.
[[nodiscard]] bool generatescs(ttdsh& t, const std::string& path, const std::string& code, const std::string& name,
                 int32_t from, int32_t to, const std::string& fromtext = {}, const std::string& totext = {});

// The name read from a .scs file (the code, range and schemes go into t).
struct tscsload {
    bool ok = false;
    std::string name;
};
// Reads the file first and refuses it, reported and unchanged, when it cannot be read, its
// code does not compile, a bound is no integer or the range is too wide (selfshrangeerror);
// bounds upside down are taken lower first. A longer file is read block after block of 1004
// lines, the last block holding; lines missing at its end are empty.
tscsload loadscs(ttdsh& t, const std::string& path);

// 确认修改 of the tab: line p of scheme fa := text, then the file rewritten. False, and
// reported, when there is no file yet or the write fails (the line stays changed in memory),
// or when the file would be larger than its load reads (the line keeps its formula).
[[nodiscard]] bool saveselfsh(ttdsh& t, int32_t fa, int32_t p, const std::string& text, const std::string& name);

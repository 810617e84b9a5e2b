#pragma once
// Matrix files (.jz): a name, a column count, a row count and the rows of byte values, 99
// standing for an empty cell. One reader and one writer for every view that keeps matrices;
// each view passes its own limits. A file is checked whole before anything is taken from it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int32_t jz_maxside = 10;
constexpr uint8_t jz_empty = 99;

// Element (column, row), both 0..9.
struct tjzmatrix {
    std::string name;
    int32_t cols = 6, rows = 6;
    std::array<std::array<uint8_t, jz_maxside>, jz_maxside> cells{};

    uint8_t at(int32_t c, int32_t r) const { return cells[std::size_t(c)][std::size_t(r)]; }
    uint8_t& at(int32_t c, int32_t r) { return cells[std::size_t(c)][std::size_t(r)]; }
};

// What a view accepts: counts 1..maxcols and 1..maxrows, values 0..maxvalue.
struct tjzlimits {
    int32_t maxcols = jz_maxside;
    int32_t maxrows = jz_maxside;
    int32_t maxvalue = 255;
};

// Reads and checks a whole file: line 1 the name, lines 2 and 3 begin with C and R, then
// R x C integers (two-digit or plain) separated by blanks or line ends, row by row; what
// follows them is not read. nullopt when the file cannot be read, a count is out of range,
// fewer values follow or one of them is no number in range.
[[nodiscard]] std::optional<tjzmatrix> readjzfile(const std::string& path, const tjzlimits& limits = {});

enum class tjzform : uint8_t { twodigit, plain };

// The file's lines: name, C, R, then each row's values, each followed by one blank.
std::vector<std::string> jzlines(const tjzmatrix& m, tjzform form);
// GBK, CRLF, atomic; false when it could not be written.
[[nodiscard]] bool writejzfile(const std::string& path, const tjzmatrix& m, tjzform form);

// The 6 x 6 matrix holding 1..36 row by row, under a name.
tjzmatrix defaultjzmatrix(const std::string& name);

// An editor box in two-digit form: "空" is "99", a shorter text gets a leading "0" (an empty
// box "0"), a longer one keeps its last two characters. nullopt for a text that is no number.
[[nodiscard]] std::optional<std::string> jzboxtext(const std::string& box);

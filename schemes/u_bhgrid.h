#pragma once
// The number table of the transform and interval views: one row per working draw, one
// column per number of the kind, the picks of the bottom row (选号区) and what they do
// with the forecast row, the zone colours and the text export.
#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

// Rows: 0 the header, 1..draws one per working record, draws + 1 the pick row. Columns:
// 0 the issue, 1..n the numbers zmin.., n + 1 the draw text. The table keeps the draws'
// numbers and gives a cell's text when it is asked for (the view asks for those it paints),
// so that a long history costs no text per cell.
struct tbhtable {
    int32_t n = 0, zmin = 0;
    int32_t rows = 0, cols = 0;
    int32_t places = 0;          // numbers per draw
    std::vector<int32_t> fields; // per draw row: the issue, then its places numbers

    std::string cell(int32_t col, int32_t row) const;
    int32_t pickrow() const { return rows - 1; }
    bool numbercol(int32_t col) const { return col >= 1 && col <= n; }
    int32_t number(int32_t col) const { return zmin + col - 1; }
};

tbhtable bhtable(const tpublic& pub);

// Odd zones (1, 3, ...) of k zones over zmin..zmax are pink, even ones blue; true for pink.
[[nodiscard]] bool bhpinkzone(int32_t k, int32_t zmin, int32_t zmax, int32_t number);

// The picks of the bottom row, by number zmin..zmax.
class tbhpicks {
public:
    void reset(int32_t zmin, int32_t zmax);
    bool picked(int32_t number) const;
    void toggle(int32_t number);
    void set(int32_t number, bool on);
    void clear();
    std::vector<int32_t> numbers() const; // ascending

private:
    int32_t zmin_ = 0;
    std::vector<uint8_t> on_;
};

// 将选号导入到预测区: exactly zcount picks into the forecast row (appended when missing);
// otherwise the message and nothing changes.
[[nodiscard]] bool picks_to_forecast(tpublic& pub, const tbhpicks& picks);
// 清除预测区.
void clear_forecast(tpublic& pub);

// A transform change with the picks kept on their draw numbers: the working set rebuilt
// under transform s with parameter p, bhno and bhparam set. When p's formula does not
// compile the working set stays untransformed, bhno becomes 0 and the result is false.
[[nodiscard]] bool bhtransformchange(tpublic& pub, int32_t s, int32_t p, tbhpicks& picks);

// The export lines: each record's fields 0..zcount (+ fcount with specials), every value
// in at least two digits, each followed by a blank.
std::vector<std::string> bhexportlines(const tpublic& pub, bool withspecial);
// 导出: the save dialog, the question about the special numbers and the file.
void bhexport(tpublic& pub);

inline constexpr char bh_pickcount_prefix[] = "选号区红号个数应为";

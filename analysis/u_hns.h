#pragma once
// 行列式 without its window: the number order of the determinant (conventional, random,
// stored in a .jz file, or ranked by omission or frequency over the draws before a matrix),
// the page's geometry and the cells of each matrix, and the three filter builders: the
// number set of chosen rows and columns with its hit-count condition, the hit-count history,
// and the formula texts of the empty-row and row/column-pattern conditions.
#include "u_notifier.h"
#include "u_selfcond.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
struct tdraw_rec;

constexpr int32_t hns_cells = 100;
constexpr int32_t hns_empty = 99; // a cell drawn without text
constexpr int32_t hns_boxes = 11; // row and column check boxes
using thnssx = std::array<int32_t, hns_cells>;
using thnsflags = std::array<bool, hns_cells>;

// The view's record: the size shared with the filters, and the geometry of the last drawing.
struct thnsinfo {
    int32_t cols = 3, rows = 4;
    int32_t jzwidth = 0, jzheight = 0, cell = 0;
    int32_t left = 0, top = 0;
};

// How the order is made.
struct thnsorder {
    bool dynamic = false;
    bool bycount = false; // 按出现次数排序, else 按遗漏值排序
    bool desc = true;
    int32_t periods = 5;
    bool tails = false;
    bool kindchosen = true; // false while the sort-kind box has no item: it then reads 按遗漏排序
    // The period box's text as it stands, for the condition's caption and formula; empty:
    // periods in decimal.
    std::string periodtext;
};

struct thnsrect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The page's state, kept as long as the program.
struct thnsstate {
    thnsinfo hnsinfo;
    thnssx hnssx{};
    std::array<int32_t, hns_cells> hnsxhq{}; // -1 picked
    thnsrect hnsxhqrect;
    int32_t selfrows = 6, selfcols = 6; // the custom size
};

// ---- orders

// Entry i is i + 1 (tails: i).
void hns_conventional(thnssx& sx, bool tails);
// The conventional order with the first cells entries exchanged with random ones.
void hns_random(thnssx& sx, int32_t cells, bool tails, std::mt19937& gen);
// The dynamic order of the draw at record before (recordcount + 1: the next issue).
void hns_dynamic(const tpublic& pub, thnssx& sx, const thnsorder& order, int32_t before);
// The order a matrix of record before shows: the dynamic one, or the static sx as it stands.
thnssx hns_orderfor(const tpublic& pub, const thnssx& sx, const thnsorder& order, int32_t before);

// ---- size

// A custom size of more than 99 cells: columns become 40 div rows; false after the change.
[[nodiscard]] bool hns_sizecheck(int32_t& cols, int32_t rows);
// The size of a 3 X 4 style button text ("3 X 4": 3 columns, 4 rows).
struct thnssize {
    const char* caption;
    int32_t cols, rows;
};
inline constexpr std::array<thnssize, 4> hns_sizes = {{{"3 X 4", 3, 4}, {"4 X 3", 4, 3}, {"2 X 6", 2, 6}, {"6 X 2", 6, 2}}};

// ---- page

struct thnsgeometry {
    int32_t perline = 1, lines = 1, hgap = 0, vgap = 0;
    int32_t jzwidth = 0, jzheight = 0, cell = 0;
    int32_t left(int32_t k) const { return ((k - 1) % perline) * (jzwidth + hgap); }
    int32_t top(int32_t k) const { return ((k - 1) / perline) * (jzheight + vgap); }
};
thnsgeometry hns_geometry(int32_t width, int32_t height, int32_t cols, int32_t rows, int32_t perpage, int32_t perline);

// The records a page starting at record start shows; 0 stands for the pick area, which ends
// the page.
std::vector<int32_t> hns_pagerecords(int32_t start, int32_t count, int32_t perpage);
// Where the cursor goes: at showing, 上一页, 下一页.
int32_t hns_showstart(int32_t count, int32_t perpage);
int32_t hns_prevpage(int32_t cursor, int32_t perpage);
int32_t hns_nextpage(int32_t cursor, int32_t perpage, int32_t count);

// The main numbers (tails) of a draw.
thnsflags hns_drawflags(const tdraw_rec& draw, int32_t zcount, bool tails);
thnsflags hns_pickflags(const std::array<int32_t, hns_cells>& hnsxhq);

enum class thnscell : uint8_t { plain, lit, shaded };
struct thnsmatrix {
    std::vector<int32_t> numbers; // row by row
    std::vector<thnscell> cells;
};
// A matrix: flagged numbers lit; every cell of a row or column without a lit cell shaded.
thnsmatrix hns_matrix(const thnssx& sx, int32_t cols, int32_t rows, const thnsflags& flags);
// 选号区, 预测区, or the issue and 期.
std::string hns_label(int32_t record, int32_t issue);

// ---- .jz files and the stored slots

struct thnsjz {
    std::string name;
    int32_t cols = 0, rows = 0;
    std::vector<int32_t> numbers; // up to 100, in order
};
// Name, counts (each modulo 256), then whole numbers until the end or 100. A size with no
// cell or more than 100, or a number outside 0..99, is refused.
[[nodiscard]] std::optional<thnsjz> hns_readjz(const std::string& path);
std::string hns_badjz(const std::string& path);
// Name, counts, then each row of sx: plain decimals or two digits, each followed by a blank.
std::vector<std::string> hns_jzlines(const std::string& name, int32_t cols, int32_t rows, const thnssx& sx,
                                     bool twodigit);
// The files under the program's save folder.
std::string hns_slotpath(const std::string& savefolder, int32_t slot);
std::string hns_sortpath(const std::string& savefolder);
// hnssort.txt, made with its eleven default lines when missing; empty after the file error
// was shown when it cannot be read (too large, not a file: it is left as it is) or made; its
// first shownlist_maxitems lines, said so, when it holds more.
std::vector<std::string> hns_sortnames(const std::string& savefolder, tnotifier& notifier);

// ---- filters

// The numbers of the chosen rows and columns (index 1..11) within the size.
thnsflags hns_choiceset(const thnssx& sx, int32_t cols, int32_t rows, const std::vector<bool>& chosenrows,
                        const std::vector<bool>& chosencols);
[[nodiscard]] bool hns_anychosen(int32_t cols, int32_t rows, const std::vector<bool>& chosenrows, const std::vector<bool>& chosencols);
// Every count 0..zcount whose decimal text occurs in the text.
std::vector<int32_t> hns_allowedcounts(std::string_view text, int32_t zcount);

// The hit-count row and its line: numbers 1..49 (tails 0..9) of the set.
struct thnscond {
    tselfcond_item row;
    std::string line;
};
thnscond hns_selfcond(const thnsflags& set, const std::vector<int32_t>& counts, bool tolerance, bool lotto,
                      bool tails, bool distinct);
// How many of the draw's main numbers (tails, each once when distinct) lie in the set.
int32_t hns_hitcount(const tdraw_rec& draw, int32_t zcount, const thnsflags& set, bool tails, bool distinct);
std::string hns_historytitle(const std::vector<bool>& chosenrows, const std::vector<bool>& chosencols, int32_t cols,
                             int32_t rows, bool tails, bool distinct);
// The chosen rows and columns within a size, and 相同尾数仅计算一次.
struct thnschoice {
    int32_t cols = 0, rows = 0;
    std::vector<bool> chosenrows, chosencols;
    bool distinct = false;
};
// The hit count of the draw at record under its own order (the draws before it, dynamic).
int32_t hns_historyvalue(const tpublic& pub, const thnssx& sx, const thnsorder& order, const thnschoice& choice,
                         int32_t record);

struct thnsformula {
    std::string formula, caption;
};
// 空行空列 (pattern false) or 行列形态 (pattern true) of kind 0..2.
thnsformula hns_formula(bool pattern, int32_t kind, int32_t cols, int32_t rows, const thnssx& sx,
                        const thnsorder& order);

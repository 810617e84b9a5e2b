#pragma once
// The data transform (数据变换): every working draw after the first is rewritten as the
// ascending positions its main numbers take in an order list built from the draws before
// it. The order lists of a parameter depend only on the draws, so the searches build them
// once per parameter and permute them per transform.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct tpublic;
class t_s_dm;

constexpr int32_t bh_count = 50;      // the transforms 变换1 .. 变换50
constexpr int32_t bh_maxlist = 60;    // the order lists live in fields 1..60 of bhdm
constexpr char bh_tempfile[] = "database/temp.rec";

// Permutes list in place, list[0] standing for b(1): b(e) and b(1) swapped, then for
// i = 2 .. k - 1 b(i) swapped with b(j + 2), j = (b(i - 1) - 1) mod (k - 1) with the
// remainder's sign of the dividend. An e above k is reduced into 1..k, so no number leaves.
void bhswap(std::span<int32_t> list, int32_t e);

// The formula of parameter p: p itself up to zcount, else the code of the (p - zcount)-th
// system indicator, group after group, or "1" when there are fewer.
std::string bhformula(const tpublic& pub, int32_t p);

// Numbers of the current kind, zmin..zmax: the length of an order list.
int32_t bhlistsize(const tpublic& pub);

// The order lists of one parameter: lists[r] for working record r (1-based), each
// holding the numbers zmin..zmax; L(1) is zmin..zmax ascending, L(r) the numbers by their
// latest appearance in the permuted draws 1..r-1, most recent first, then the rest ascending.
struct tbhlists {
    int32_t n = 0; // entries per list
    std::vector<int32_t> data; // record r at (r - 1) * n
    int32_t records() const { return n > 0 ? static_cast<int32_t>(data.size()) / n : 0; }
    std::span<int32_t> list(int32_t r) { return {data.data() + static_cast<std::size_t>(r - 1) * n, static_cast<std::size_t>(n)}; }
    std::span<const int32_t> list(int32_t r) const
    {
        return {data.data() + static_cast<std::size_t>(r - 1) * n, static_cast<std::size_t>(n)};
    }
};

// The order lists of parameter p over pub.workdm, its formula evaluated with the cursor on
// each record. False, with a message, when the formula does not compile or the numbers
// do not fit an order list; evaluation errors propagate.
[[nodiscard]] bool buildbhlists(tpublic& pub, int32_t p, tbhlists& lists);
// Transform s (2..50) permutes every list once more with e = s - 1; 0 and 1 leave them.
void permutebhlists(tbhlists& lists, int32_t s);
// Lists from..to of base, permuted for transform s, into the same places of lists (which
// has base's shape): a search reads only a few lists of each transform.
void permutebhlists(const tbhlists& base, tbhlists& lists, int32_t s, int32_t from, int32_t to);
// Records from..to of dm transformed in place by the lists (record r by list r - 1; the
// first record is never transformed); source holds the untransformed draws of the same records.
void transformdraws(const tbhlists& lists, int32_t zmin, int32_t zcount, const t_s_dm& source, t_s_dm& dm,
                    int32_t from, int32_t to);
// The lists into pub.bhdm fields 1..n, one record per list.
void storebhdm(tpublic& pub, const tbhlists& lists);

// bhdm from the working set's lists of parameter p (transform 1's lists); empty, with a
// message, when the formula does not compile.
[[nodiscard]] bool makebhdm(tpublic& pub, int32_t p);

// The working set rebuilt (from basedm, or from database/temp.rec with fromtemp), a
// forecast row kept for the same draw numbers, bhdm made for p and transform s applied.
// False when the formula did not compile: workdm then stays untransformed. bhno is the
// caller's to set.
[[nodiscard]] bool applybh(tpublic& pub, int32_t s, int32_t p, bool fromtemp);

// The working set rebuilt with the transform in force (bhno, bhparam): what a page that used
// the working set as scratch space calls afterwards. When the transform cannot be applied
// the working set stays untransformed and bhno becomes 0.
[[nodiscard]] bool rebuildbhworkdm(tpublic& pub);
// applybh from basedm, then bhno = s and bhparam = p; bhno 0 when the transform failed.
[[nodiscard]] bool applyinforce(tpublic& pub, int32_t s, int32_t p);

// The draw number transformed value v stands for in record r of bhdm; v itself when
// there is no such entry.
int32_t bhdrawnumber(const tpublic& pub, int32_t r, int32_t v);
// The transformed value of draw number x in record r of bhdm; none (-1) when absent.
int32_t bhvalue(const tpublic& pub, int32_t r, int32_t x);

// The two memo lines of 对应值 for record r of bhdm.
std::vector<std::string> dyzlines(const tpublic& pub, int32_t r);
inline constexpr char dyz_original[] = "现在开奖数据类型仍旧是“原始数据”，无需查看对应值。";

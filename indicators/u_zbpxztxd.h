#pragma once
// 特性图表 of the indicator analysis window without widgets: the components (尾号, 奇偶,
// 质合, 小大, N 区, 除 N 余数) with their class columns, the class of a value in each, the
// component list of 组件 and the zone texts of 取值范围及分区.
#include "u_zj1.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class t_s_dm;

// The class columns of a component; 0 for a caption of no kind.
int32_t zj1columns(std::string_view caption);
// Its class labels, left to right.
std::vector<std::string> zj1labels(std::string_view caption);
// The class (0-based column in the block) of v, -1 for none: above every zone, or a
// negative value in 尾号 and 除 (its class would lie left of the block).
int32_t txdclass(std::string_view caption, int32_t v, int32_t minvalue, int32_t maxvalue);

// The list rebuilt from the captions in use, in order.
void zj1build(tzbpxz_zj1& list, const std::vector<std::string>& captions);
// The captions in use and usable at program start.
std::vector<std::string> zj1startusing();
std::vector<std::string> zj1startusable();

// The characteristics of records first..last: per row and component the class, -1 none.
struct ttxdtable {
    tzbpxz_zj1 list; // the components it was built with
    int32_t first = 1, last = 0;
    int32_t components = 0;
    std::vector<int16_t> classes; // rows x components

    int32_t rows() const { return last >= first ? last - first + 1 : 0; }
    int32_t classof(int32_t row, int32_t k) const
    {
        return classes[static_cast<std::size_t>(row) * static_cast<std::size_t>(components) + static_cast<std::size_t>(k)];
    }
};
ttxdtable txdtable(const t_s_dm& dm, int field, const tzbpxz_zj1& list, int32_t minvalue, int32_t maxvalue,
                   int32_t first, int32_t last);
// The component (1-based in the list) owning class column c (from 1); 0 for none.
int32_t txdcomponentof(const tzbpxz_zj1& list, int32_t c);
// The class columns of the list.
int32_t txdclasscolumns(const tzbpxz_zj1& list);

// One block of 取值范围及分区: "(N分区的分区设定)" and the line of the N zones over from..to.
std::vector<std::string> fqfwblock(int32_t n, int32_t from, int32_t to);

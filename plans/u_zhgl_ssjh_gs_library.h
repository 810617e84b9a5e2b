#pragma once
// The plan-formula library browser (计划公式收集库) without its window: the entries of one
// plan item in library order, and removing them.
#include <cstdint>
#include <string_view>
#include <vector>

struct tzhgl_ssjh_gs_library;

// Indexes into the library of the entries whose item name is item, in order.
std::vector<std::size_t> libraryentries(const std::vector<tzhgl_ssjh_gs_library>& lib, std::string_view item);
// Removes the row-th (from 1) entry of the item; false when it has no such entry.
[[nodiscard]] bool removelibraryentry(std::vector<tzhgl_ssjh_gs_library>& lib, std::string_view item, int32_t row);
// Removes every entry of the item; the number removed.
std::size_t clearlibraryitem(std::vector<tzhgl_ssjh_gs_library>& lib, std::string_view item);

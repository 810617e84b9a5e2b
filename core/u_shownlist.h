#pragma once
// A name list that a selector shows (styles, orders) lists its first lines only: a million
// names would take the start many seconds to fill, and nobody could pick among them. What
// the list holds beyond them stays in its file.
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t shownlist_maxitems = 1000;

// The notice for a list file of `lines` lines shown in part; empty when it is shown whole.
std::string shownlistmessage(std::string_view file, std::size_t lines);

#pragma once
// The number-property files save/property_wh.ini (五行) and save/property_sx.ini (生肖):
// one section per year, each key one or more groups of numbers, read once at start-up for
// the formula elements wh and sx.
#include "u_public.h"

#include <string>
#include <vector>

constexpr char property_whfile[] = "save/property_wh.ini";
constexpr char property_sxfile[] = "save/property_sx.ini";
// Years read from one file at most: a year table takes 8 KB, and a damaged file of a few
// megabytes could otherwise name half a million years.
constexpr int property_maxyears = 1000;

// Replaces table by the years of the file at relative (under pub's program folder), in
// section order. A missing or empty file gives no years. A section the tables cannot hold
// (a name not starting with a four-digit year, a piece that is no number, more than 20
// groups or 100 numbers in a group) is reported once, naming the file and the section;
// the years before it are kept and the rest of the file is not read. So is every section
// after the first property_maxyears. False when reported; cause, when given, then receives
// the fault alone, without what the load does about it.
[[nodiscard]] bool loadpropertyfile(tpublic& pub, const std::string& relative, std::vector<tpropertyyear>& table,
                      std::string* cause = nullptr);

// Tf_main.loadpropertywh and Tf_main.loadpropertysx.
[[nodiscard]] bool loadpropertywh(tpublic& pub);
[[nodiscard]] bool loadpropertysx(tpublic& pub);

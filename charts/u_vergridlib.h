#pragma once
// The vertical chart library in its files and the commands that reshape it. A library
// file (.vg, .tbx, .ltb) is XML: root "ver_grid", one "grid_class<c>" per class, in it
// one "grid<k>" per chart, in that one "grid_item<i>" per column. Reading takes the
// children by position. A file that is no readable XML changes nothing; one with a faulty
// value, or past the library's limits, gives what was read before the fault, which is said.
#include "u_notifier.h" // withext
#include "u_partload.h"
#include "u_public.h"
#include "u_saved.h"

#include <cstdint>
#include <string>

// "save/vergrid_p<zcount><fcount>.vg" of the current play setting, relative.
std::string vergridfile(const tpublic& pub);

// The nine numbers of a column joined by "\": link line, omissions, feature, kind, value
// from, value to, digit count, omission bars, value backgrounds.
std::string gridnumparam(const titem_data_info& item);
// Sets those fields from such a text: missing parts 0, parts after the ninth ignored.
// A part that is no number raises econverterror; more than 51 parts or a digit count
// outside 0..255 raise erangeerror.
void setgridnumparam(titem_data_info& item, const std::string& text);

// An empty library file: the declaration and the root "ver_grid".
[[nodiscard]] bool newvergridxml(const std::string& path);

// Replaces the library by the file. A missing file is created empty first when
// createmissing is set, else reported. A file that cannot be read is reported and the
// library kept (none); a fault inside it is reported and the library becomes what was read
// before it (partial).
[[nodiscard]] tpartload loadgridlib(tpublic& pub, const std::string& path, bool createmissing);
// Writes the whole library into a file the user chose, replacing everything under its root;
// a chart whose class index names no class is left out. A file that is there but is no
// readable XML is reported with the reader's error and left as it is (false).
[[nodiscard]] bool savegridlib(const tpublic& pub, const std::string& path);
// Adds the file's classes (a name already there, letter case counting, is reused) and
// appends every chart of the file; then "已加载《<last class of the file>》分类图表到图表系统".
// A fault inside the file, or a class or chart past the library's limits, is said instead,
// and what was read before it stays added (partial).
[[nodiscard]] tpartload importgridclass(tpublic& pub, const std::string& path);
// Writes one class and its charts as the file's only class "grid_class0"; a file that is no
// readable XML is refused as by savegridlib.
[[nodiscard]] bool savegridclass(const tpublic& pub, const std::string& path, int32_t classindex);

// The library of the current play setting: loaded at start, after a change of kind or
// play way and after a configuration was unpacked; the file is created when missing.
// A failed or partial load is remembered: the automatic saves then keep the file; a partial
// one leaves what it read as the library, a failed one an empty library.
void loadvergrid(tpublic& pub);
// Saves the library to the file it came from (before a change, packing and shutdown).
// Nothing is written when that file failed to load, unless force is set; else the file is
// written whole, without reading it first.
[[nodiscard]] tsaved savevergrid(tpublic& pub, bool force = false);
// The library as its file holds it: what a save writes, without the fields painting derives.
std::string vergridtext(const tgrid_admin& lib);

// ---- library commands of the chart tab (indexes are checked; false changes nothing)

// A new chart at the end of the library; false when the library is full.
[[nodiscard]] bool addgrid(tpublic& pub, const tgrid_item& chart);
[[nodiscard]] bool deletegrid(tpublic& pub, int32_t index);
// Swaps two charts whole (columns, name, class, flag).
[[nodiscard]] bool swapgrids(tpublic& pub, int32_t a, int32_t b);
// Drops a class and every chart of it; later classes move down one place.
[[nodiscard]] bool deletegridclass(tpublic& pub, int32_t classindex);
// Swaps classes a and b: their names, and the class of their charts; chart order stays.
[[nodiscard]] bool swapgridclasses(tpublic& pub, int32_t a, int32_t b);


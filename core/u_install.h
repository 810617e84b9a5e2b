#pragma once
// The installation data: the files a fresh program folder needs before the user has made
// anything (the advanced-row kinds, the common-indicator tables, the common combination
// lists and a first chart library). The build writes them under "install/" beside the
// executable; a start copies each one the program folder lacks, never over a file there.
#include "u_gridadmin.h"
#include "u_zbcollect.h"

#include <cstdint>
#include <string>
#include <vector>

// The folder of the installation data beside the executable, relative, with a trailing '/'.
constexpr char installfolder[] = "install/";

// Copies every file under executablefolder() + installfolder into folder (relative paths
// kept) that folder lacks under that name, letter case aside. A file that cannot be copied
// is left to the reader that misses it.
void installprogramfiles(const std::string& folder);

// The advanced-row kinds of database/funcpart.fp, one per advanced dialog.
std::vector<std::string> installfuncpartkinds();

// The common-indicator table of a shape of working draw (database/zhzbcollect_p<z><f>.zbc):
// the catalogue keys of its groups that have a value on such a draw, named by their captions;
// groups left empty are dropped.
std::vector<tzbcollect_node> installcommonzbgroups(int32_t zcount, int32_t fcount);
// The table of 任选玩法 (database/zhzbcollect_prx.zbc): no position-bound key, only keys that
// every shape holds.
std::vector<tzbcollect_node> installcommonzbgroups_rx();
// "zhzbcollect_p" + zcount + fcount + ".zbc", and the 任选玩法 one.
std::string commonzbname(int32_t zcount, int32_t fcount);
constexpr char commonzbname_rx[] = "zhzbcollect_prx.zbc";

// The common shape combinations of save/zbzhxt_<zcount>.txt: two codes per line for two
// main numbers, else three. Lines as the list editor writes them (name, eight blanks, codes).
std::vector<std::string> installzbzhxtlines(int32_t zcount);
// The common indicator combinations of save/zbzhfx_<zcount>.txt, up to seven codes a line.
std::vector<std::string> installzbzhfxlines(int32_t zcount);

// The first chart library of a shape: one class of a few charts over keys of that shape.
tgrid_admin installgridlib(int32_t zcount, int32_t fcount);

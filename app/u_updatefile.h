#pragma once
// The program update: which files of the update-info text's download list are newer than
// the program, where they are fetched from, whether they can be trusted, and their install.
// The list comes from the network: every name and address is checked before a byte is
// fetched, and installed files are replaced only by downloads their digests vouch for.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// At most this many files are fetched by one update.
constexpr int32_t updatefile_capacity = 101;
// The only folders an update may write into: the program's own pictures, sounds and skins.
// The user's draws (database) and settings (save) are never a program file.
constexpr std::array<std::string_view, 3> updatefile_folders = {"pic", "sound", "skin"};
constexpr char updatefile_refusedmsg[] =
    "更新只能替换程序自己的图片、声音和皮肤（pic、sound、skin文件夹），已取消更新：";
// The downloads wait here, under the program folder, until they are installed.
constexpr char updatefile_folder[] = "updt";

// One file chosen for download.
struct tupdate_rec {
    std::string remote; // a bare name: the end of its address and its name in updt
    std::string local;  // where it is installed, relative to the program folder, "/" separators
    uint8_t run = 0;    // 1: opened through the desktop after the install
    std::string sha256; // lower-case hex; empty when the list gave none
    bool fromserver = false; // downloaded over https from the configured server, every hop
};

// A version field: a decimal number with "." as decimal point; anything else counts 0.
double updateversion(std::string_view field);

// True when the highest version of the list's entries is above proc_bbh.
bool hasnewer(std::string_view list, double proc_bbh);

struct tupdateplan {
    std::vector<tupdate_rec> files; // in list order
    double version = 0;             // the highest version taken
    std::string error;              // not empty: the update is refused with this message
};

// The entries of list newer than proc_bbh, each checked, with their download prefix dlfrom.
// An entry that would leave updatefile_folders, or install a shared library, refuses the
// whole update.
tupdateplan planupdate(std::string_view list, std::string_view dlfrom, double proc_bbh);

// Where a file is fetched from: the download prefix followed by the remote name.
std::string updateaddress(std::string_view dlfrom, const tupdate_rec& file);

// Whether a download may be followed from one address to the next: only to http or https,
// and never from https back to plain http.
bool isallowedredirect(std::string_view from, std::string_view to);

// The download of one file into updt under folder (the program folder, trailing '/').
[[nodiscard]] bool saveupdatefile(const std::string& folder, const tupdate_rec& file, std::string_view bytes);
// Where saveupdatefile puts the download.
std::string downloadpath(const std::string& folder, const tupdate_rec& file);

// Whether the downloads may replace installed files: each file either has a digest from a
// list of a trusted origin (netinfo_trusted), or it and the list came over https from the
// configured server (netinfo_fromserver, tupdate_rec::fromserver). A digest given is checked
// at the install in either case.
bool canverify(const tupdateplan& plan, bool trusted, bool fromserver);

// Checks the downloads against their digests, installs them as a whole and records the new
// version (proc_bbh and database/procinfo.ini). Empty when done, else the message to show;
// then no installed file and not the version changed, and updt is kept.
std::string installupdate(tpublic& pub, const tupdateplan& plan);

// Removes updt under folder with everything in it; a link in it is removed, never followed.
void removeupdatefolder(const std::string& folder);

#pragma once
// Loading a packed user configuration (".sst") into the program folder's save/: nothing
// is replaced before every unpacked file passed the reader the program will read it with,
// and the replaced folder is kept whole beside the new one.
#include "u_compression.h"
#include "u_public.h"

#include <cstdint>
#include <set>
#include <string>

// Whether the program can read a file of a packed configuration: a file the program reads by
// name or name pattern under save/ (settings, page choices, cold/warm/hot lines, play ways,
// schemes, state and chart XML ..., of every kind and play way) is read by the reader the
// program reads it with, within its caps and without a word to the user; any other file is
// the user's and comes back as it is. Empty when it can, otherwise why not, naming the file
// (relative, as packed, under save/). file lies in a folder holding the unpacked save/ folder
// at relative.
std::string checkconfigfile(const tpublic& pub, const std::string& relative, const std::string& file);

// The largest file the load takes at relative (under save/, '/' between folders): the cap of
// the reader the program reads it with. Saving leaves out what loading would refuse.
int64_t configfilecap(const std::string& relative);

// Before saving save/ as a packed configuration: the question whether to pack it without the
// files a load could not bring back as they are (u_compression's unpackablefiles, with the
// load's caps and the load's own check, the program's spelling kept of two names alike but for
// case, and nothing where the program keeps a file or folder of its own), naming each and why;
// empty when every file comes back. The plans and schemes whose files are packed as they are
// though their own loads refuse them are named in the question, or, when there is none, in
// notice (the text to show once the pack is written). The check copies each file into a
// folder of its own, in the temporary folder, else beside save/ when it cannot write there;
// when it can in neither, the result is empty and fault names both folders and why. The files
// that cannot be read, and the folders under save/ that cannot be listed (whose files are not
// known), are named with their cause and listed in unreadable (relative), for the pack that
// leaves them out.
std::string unpackableconfigquestion(const tpublic& pub, std::string* notice = nullptr, std::string* fault = nullptr,
                                     std::set<std::string>* unreadable = nullptr);

// Why the check of a pack cannot run: no scratch folder could be made in the temporary
// folder nor beside save/; names each folder and the cause. Empty when it can run.
std::string configcheckfault(const tpublic& pub);

// Packs save/ into target with the load's caps, leaving those files out, and the unreadable
// ones of leaveout; compressfolder's result. When the check cannot run, nothing is written:
// sst_notwritten, and fault says why.
[[nodiscard]] int32_t saveuserconfig(const tpublic& pub, const std::string& target, tsstpack* pack = nullptr,
                                     std::string* fault = nullptr, const std::set<std::string>& leaveout = {});
// For a pack that ended at a file or folder of save/ it could not read: which and why.
std::string configunreadmessage(const tsstpack& pack);

// For sst_toolarge: the files together are more than a load takes.
std::string configtoolargemessage();

// What loading a packed configuration did.
struct tuserconfigload {
    int32_t result = 0;  // uncompressfolder's
    std::string message; // for the user: why nothing changed, or where the old folder is
};

// Unpacks source over the program folder's save/, all or nothing (uncompressfolder with
// checkconfigfile); the message names what of the old save/ is no file to copy (pipes,
// sockets, devices), or an entry that has no place in save/ and what stands in its way, and
// the plans and schemes placed as packed that their own loads refuse. On success the caller
// reloads what save/ holds.
tuserconfigload loaduserconfig(const tpublic& pub, const std::string& source);

// While save/ is held by a load whose way back failed (heldawayof): where the former and the
// loaded configuration are, and that the program must start again first; empty otherwise.
// 载入用户配置 first tries the way back (restoreheldaway) and is refused with it only when that
// fails; 保存用户配置 is refused with it.
std::string heldconfigrefusal(const tpublic& pub);
// At the close, once its way back failed too: where both configurations are and what the next
// start does; empty when save/ is held no more.
std::string heldconfigclosemessage(const tpublic& pub);

// What the start says of a load of a packed configuration that a kill stopped, or whose way
// back failed (recoverswap of save/): which configuration it put in place, or where the old one
// is kept; with no save/ and nothing put in place, the newest backup; empty for none.
std::string swaprecoverymessage(const tsstrecovery& recovery);
// The same with what the cleaning after it kept (a line each): a marker it removed is not
// named, its folder is; after a way back that failed, the load's own folder it removed too.
std::string swapstartmessage(const tsstrecovery& recovery, const tswapcleaning& cleaning);

// Removes the scratch program folders of checks that a killed run left in the temporary
// folder, or beside save/ in programfolder: only folders of that name and this user, none
// another running program is checking with, never what a link in them leads to. The number
// removed.
int removecheckleftovers(const std::string& programfolder);

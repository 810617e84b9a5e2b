#pragma once
// Loading a packed user configuration (".sst") into the program folder's save/: nothing
// is replaced before every unpacked file passed the reader the program will read it with,
// and the replaced folder is kept whole beside the new one.
#include "u_compression.h"
#include "u_public.h"

#include <cstdint>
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
// case), naming each and why; empty when every file comes back. The plans and schemes whose
// files are packed as they are though their own loads refuse them are named in the question,
// or, when there is none, in notice (the text to show once the pack is written).
std::string unpackableconfigquestion(const tpublic& pub, std::string* notice = nullptr);

// Packs save/ into target with the load's caps, leaving those files out; compressfolder's result.
int32_t saveuserconfig(const tpublic& pub, const std::string& target, tsstpack* pack = nullptr);
// For a pack that ended at a file of save/ it could not read: the file and why.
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
// sockets, devices), and the plans and schemes placed as packed that their own loads refuse.
// On success the caller reloads what save/ holds.
tuserconfigload loaduserconfig(const tpublic& pub, const std::string& source);

// Removes the scratch program folders of checks that a killed run left in the temporary
// folder: only folders of that name and this user, none another running program is
// checking with, never what a link in them leads to. The number removed.
int removecheckleftovers();

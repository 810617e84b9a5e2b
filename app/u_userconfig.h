#pragma once
// Loading a packed user configuration (".sst") into the program folder's save/: nothing
// is replaced before every unpacked file passed the reader the program will read it with,
// and the replaced folder is kept whole beside the new one.
#include "u_public.h"

#include <cstdint>
#include <string>

// Whether the program can read a file of a packed configuration as its own reader does,
// within that reader's size cap and without losing lines: empty when it can, otherwise
// why not, naming the file (relative, as packed).
std::string checkconfigfile(const std::string& relative, const std::string& file);

// What loading a packed configuration did.
struct tuserconfigload {
    int32_t result = 0;  // uncompressfolder's
    std::string message; // for the user: why nothing changed, or where the old folder is
};

// Unpacks source over the program folder's save/, all or nothing (uncompressfolder with
// checkconfigfile). On success the caller reloads what save/ holds.
tuserconfigload loaduserconfig(const tpublic& pub, const std::string& source);

#include "u_backup.h"

#include "u_files.h"

#include <optional>

namespace {
constexpr int maxbackups = 1000; // numbered names tried before giving up
}

std::string keepbackup(const std::string& path)
{
    const std::optional<std::string> original = readfilebytes(path);
    if (!original)
        return {};
    for (int n = 0; n < maxbackups; ++n) {
        const std::string name = path + ".bak" + (n == 0 ? std::string() : "." + std::to_string(n));
        if (!fileexists(name))
            return savefileatomic(name, *original) ? name : std::string();
        if (readfilebytes(name) == original)
            return name;
    }
    return {};
}

#include "u_tools.h"

#include "u_privatefolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string findcalculator(const std::vector<std::string>& folders)
{
    for (const char* name : calculators)
        for (const std::string& folder : folders) {
            const fs::path p = fs::path(folder) / name;
            std::error_code ec;
            if (fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0)
                return p.string();
        }
    return {};
}

std::vector<std::string> searchpath()
{
    std::vector<std::string> folders;
    const char* path = std::getenv("PATH");
    std::string text = path ? path : "";
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(':', at), text.size());
        if (end > at)
            folders.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

std::string newtextfile(const std::string& folder, unsigned uid, std::string& why)
{
    why = prepareprivatefolder(notepad_folder, folder, uid);
    if (!why.empty()) {
        why += "，记事本没有打开。";
        return {};
    }
    for (int n = 1; n < 10000; ++n) {
        const fs::path p = fs::path(folder) / ("记事本" + std::to_string(n) + ".txt");
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return p.string();
        }
        if (errno != EEXIST)
            break;
    }
    why = notepad_failed;
    return {};
}

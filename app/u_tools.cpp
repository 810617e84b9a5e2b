#include "u_tools.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

std::string newtextfile(const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (int n = 1; n < 10000; ++n) {
        const fs::path p = fs::path(folder) / ("记事本" + std::to_string(n) + ".txt");
        if (fs::exists(p, ec))
            continue;
        std::ofstream out(p, std::ios::binary);
        return out ? p.string() : std::string();
    }
    return {};
}

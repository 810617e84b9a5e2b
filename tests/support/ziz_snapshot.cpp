#include "ziz_snapshot.h"

#include "u_files.h"

#include <filesystem>

namespace fs = std::filesystem;

std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[fs::relative(e.path(), folder).string() + (e.is_directory() ? "/" : "")] =
            e.is_regular_file() ? readfilebytes(e.path().string()).value_or("") : std::string();
    return files;
}

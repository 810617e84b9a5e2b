#include "u_skin.h"

#include "u_savefault.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> qssin(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder) / "skin", ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".qss")
            files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<std::string> skinfiles(const std::string& exepath, const std::string& bundle)
{
    std::vector<std::string> own = qssin(exepath);
    return own.empty() ? qssin(bundle) : own;
}

int32_t nextskinindex(int32_t index, std::size_t count)
{
    if (count == 0)
        return skin_off;
    const auto n = static_cast<int64_t>(count);
    return static_cast<int32_t>(((static_cast<int64_t>(index) + 1) % n + n) % n);
}

std::string skinsheet(const std::vector<std::string>& files, int32_t index, std::string* error)
{
    if (index < 0 || static_cast<std::size_t>(index) >= files.size())
        return {};
    const std::string& path = files[static_cast<std::size_t>(index)];
    std::error_code ec;
    const bool regular = fs::is_regular_file(path, ec);
    const std::uintmax_t size = regular ? fs::file_size(path, ec) : 0;
    std::optional<std::string> sheet;
    if (regular && !ec && size <= skin_maxbytes)
        sheet = readfilebytes(path);
    if (sheet && sheet->size() <= skin_maxbytes)
        return *sheet;
    if (error)
        *error = regular && !ec && size > skin_maxbytes
                     ? "皮肤文件“" + path + "”大于" + std::to_string(skin_maxbytes / 1024) + "KB，已改用默认界面。"
                     : withcause("皮肤文件“" + path + "”无法读取", readfaultwhy(path, skin_maxbytes)) + "已改用默认界面。";
    return {};
}

#include "u_leftovers.h"

#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "." + a name + marker + the six letters or digits mkstemp and mkdtemp put in.
bool tempname(std::string_view name, std::string_view marker)
{
    constexpr std::size_t random = 6;
    if (name.size() < 1 + 1 + marker.size() + random || name.front() != '.')
        return false;
    const std::string_view tail = name.substr(name.size() - random);
    for (char c : tail)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return name.substr(name.size() - random - marker.size(), marker.size()) == marker;
}

bool ours(const fs::path& p, bool folder)
{
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

} // namespace

bool isleftovertempfile(std::string_view name)
{
    return tempname(name, ".tmp");
}

bool isleftoverstaging(std::string_view name)
{
    return tempname(name, ".sst");
}

int removeleftovers(const std::string& folder)
{
    std::error_code ec;
    std::vector<fs::path> files, folders;
    // Links to folders are not followed: what lies outside the folder is never touched.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isleftoverstaging(name) && ours(it->path(), true)) {
            folders.push_back(it->path());
            it.disable_recursion_pending();
        } else if (isleftovertempfile(name) && ours(it->path(), false)) {
            files.push_back(it->path());
        }
    }
    int removed = 0;
    for (const fs::path& f : files)
        removed += fs::remove(f, ec) ? 1 : 0;
    for (const fs::path& f : folders)
        removed += fs::remove_all(f, ec) > 0 ? 1 : 0; // links inside go, never what they lead to
    return removed;
}

#include "u_leftovers.h"

#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The letters or digits mkstemp and mkdtemp put in.
constexpr std::size_t tempsuffix = 6;

// "." + a name + marker + the letters or digits mkstemp and mkdtemp put in.
bool tempname(std::string_view name, std::string_view marker)
{
    constexpr std::size_t random = tempsuffix;
    if (name.size() < 1 + 1 + marker.size() + random || name.front() != '.')
        return false;
    const std::string_view tail = name.substr(name.size() - random);
    for (char c : tail)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return name.substr(name.size() - random - marker.size(), marker.size()) == marker;
}

// The entries directly inside folder that match.
template <class Match>
void entries(const fs::path& folder, std::vector<fs::path>& found, Match match)
{
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        if (match(it->path()))
            found.push_back(it->path());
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

int removeleftovers(const std::string& programfolder)
{
    const fs::path root(programfolder);
    std::vector<fs::path> files, folders;
    for (std::string_view folder : leftover_savefolders) {
        // A folder that is a link leads elsewhere: its files are not this program's to judge.
        struct stat st {};
        const fs::path dir = root / folder;
        if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            entries(dir, files, [](const fs::path& p) { return isleftovertempfile(p.filename().string()) && ours(p, false); });
    }
    const std::string staging = "." + std::string(leftover_unpackfolder) + ".sst";
    entries(root, folders, [&staging](const fs::path& p) {
        const std::string name = p.filename().string();
        return name.size() == staging.size() + tempsuffix && name.starts_with(staging) && isleftoverstaging(name) &&
               ours(p, true);
    });
    std::error_code ec;
    int removed = 0;
    for (const fs::path& f : files)
        removed += fs::remove(f, ec) ? 1 : 0;
    for (const fs::path& f : folders)
        removed += fs::remove_all(f, ec) > 0 ? 1 : 0; // links inside go, never what they lead to
    return removed;
}

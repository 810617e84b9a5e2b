#include "u_leftovers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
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

// Whether folder, under root, is reached without a link at any level.
bool reachedwithoutlinks(const fs::path& root, std::string_view folder)
{
    fs::path dir = root;
    for (const fs::path& part : fs::path(folder)) {
        dir /= part;
        struct stat st {};
        if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

bool ours(const fs::path& p, bool folder)
{
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

} // namespace

std::string tempbeside(const std::string& path, std::string_view marker)
{
    constexpr std::size_t namemax = 255;
    constexpr std::size_t hashsize = 9; // "~" and eight hex digits
    const fs::path p(path);
    std::string name = p.filename().string();
    const std::size_t room = namemax - 1 - marker.size() - tempsuffix;
    if (name.size() > room) {
        uint32_t hash = 2166136261u; // FNV-1a of the whole name
        for (unsigned char c : name)
            hash = (hash ^ c) * 16777619u;
        std::size_t cut = room - hashsize;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut; // never half a character
        constexpr char hex[] = "0123456789abcdef";
        name.resize(cut);
        name += '~';
        for (int shift = 28; shift >= 0; shift -= 4)
            name += hex[(hash >> shift) & 0xF];
    }
    return (p.parent_path() / ("." + name + std::string(marker) + std::string(tempsuffix, 'X'))).string();
}

bool isleftovertempfile(std::string_view name)
{
    return tempname(name, leftover_tempmarker);
}

bool isleftoverstaging(std::string_view name)
{
    return tempname(name, leftover_stagingmarker);
}

int removeleftovers(const std::string& programfolder)
{
    const fs::path root(programfolder);
    std::vector<fs::path> files, folders;
    for (std::string_view folder : leftover_savefolders) {
        // A folder reached through a link leads elsewhere: its files are not this program's to judge.
        if (reachedwithoutlinks(root, folder))
            entries(root / folder, files,
                    [](const fs::path& p) { return isleftovertempfile(p.filename().string()) && ours(p, false); });
    }
    // The program folder may hold anything else: only the temporaries of its own files.
    entries(root, files, [](const fs::path& p) {
        const std::string name = p.filename().string();
        const auto own = [&name](std::string_view file) {
            return name.size() == 1 + file.size() + leftover_tempmarker.size() + tempsuffix &&
                   std::string_view(name).substr(1, file.size()) == file;
        };
        return isleftovertempfile(name) &&
               std::any_of(leftover_programfiles.begin(), leftover_programfiles.end(), own) && ours(p, false);
    });
    const std::string staging = "." + std::string(leftover_unpackfolder) + std::string(leftover_stagingmarker);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(root / leftover_unpackfolder, ec)))
        entries(root, folders, [&staging](const fs::path& p) {
            const std::string name = p.filename().string();
            return name.size() == staging.size() + tempsuffix && name.starts_with(staging) &&
                   isleftoverstaging(name) && ours(p, true);
        });
    int removed = 0;
    for (const fs::path& f : files)
        removed += fs::remove(f, ec) ? 1 : 0;
    for (const fs::path& f : folders)
        removed += fs::remove_all(f, ec) > 0 ? 1 : 0; // links inside go, never what they lead to
    return removed;
}

int removelockedleftovers(const fs::path& folder, std::string_view prefix,
                          const std::function<bool(const fs::path&)>& inuse)
{
    int removed = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, fs::directory_options::skip_permission_denied, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() != prefix.size() + tempsuffix || !name.starts_with(prefix) ||
            !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        if (!ours(e.path(), true))
            continue;
        const int fd = ::open(e.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && !(inuse && inuse(e.path()))) {
            std::error_code rc;
            removed += fs::remove_all(e.path(), rc) > 0 ? 1 : 0; // a link inside goes, not what it leads to
        }
        ::close(fd);
    }
    return removed;
}

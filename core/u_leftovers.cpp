#include "u_leftovers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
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

// Removes the folder name inside the folder parent (a descriptor) with all it holds, never
// through a link: each subfolder is opened without following one, and made writable and
// searchable to its owner first when it is this user's (a copy of a folder without those
// permissions). What cannot be removed stays. Whether the folder went.
bool removeowntree(int parent, const char* name)
{
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(parent, name, flags);
    if (fd < 0 && errno == EACCES) {
        // Not even listable: an own folder without read permission gets it first, through a
        // descriptor of the folder itself (never a link's), then is opened through it.
        const int path = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (path >= 0 && ::fstat(path, &st) == 0 && st.st_uid == ::geteuid() &&
            ::chmod(("/proc/self/fd/" + std::to_string(path)).c_str(), (st.st_mode & 07777) | S_IRWXU) == 0)
            fd = ::openat(path, ".", flags);
        if (path >= 0)
            ::close(path);
    }
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & S_IRWXU) != S_IRWXU)
        (void)::fchmod(fd, (st.st_mode & 07777) | S_IRWXU);
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    const int dfd = ::dirfd(dir);
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..")
            names.emplace_back(n);
    }
    for (const std::string& n : names) {
        struct stat est {};
        if (::fstatat(dfd, n.c_str(), &est, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(est.st_mode))
            (void)removeowntree(dfd, n.c_str());
        else
            (void)::unlinkat(dfd, n.c_str(), 0); // a link goes, never what it leads to
    }
    ::closedir(dir);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

} // namespace

bool isreservedentry(std::string_view relative)
{
    bool top = true;
    for (std::size_t start = 0;;) {
        const std::size_t slash = relative.find('/', start);
        const std::string_view part = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if ((top && part == leftover_swapmarker) || isleftovertempfile(part) || isleftoverstaging(part))
            return true;
        if (slash == std::string_view::npos)
            return false;
        top = false;
        start = slash + 1;
    }
}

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
    std::vector<fs::path> files;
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
    int removed = 0;
    std::error_code ec;
    for (const fs::path& f : files)
        removed += fs::remove(f, ec) ? 1 : 0;
    return removed;
}

bool removeownfolder(const fs::path& folder)
{
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool removed = removeowntree(fd, folder.filename().c_str());
    ::close(fd);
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

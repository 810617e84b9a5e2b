#include "u_folderswap.h"

#include "u_compression.h"
#include "u_leftovers.h"
#include "u_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

void (*swapstep_fortest)(int step) = nullptr;
bool swapnoexchange_fortest = false;
int (*swaprename_fortest)(const std::string& from, const std::string& to) = nullptr;

namespace {

// The lines of a swap's marker: the backup it is about to make, its staging folder, and the
// device and inode of the old folder (the exchange moves names, not inodes). A marker of the
// first two lines alone is an older build's.
constexpr std::string_view swapmarker_backup = "backup=";
constexpr std::string_view swapmarker_staging = "staging=";
constexpr std::string_view swapmarker_device = "device=";
constexpr std::string_view swapmarker_inode = "inode=";

// 0, or the error number of the failed write.
int movefile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    if (ec)
        return ec.value();
    fs::rename(from, to, ec);
    if (!ec)
        return 0;
    // Another file system: copy, then drop the source.
    ec.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return ec.value();
}



// "<root>.bak", or "<root>.bak1" ... when that is taken; never avoid.
fs::path freebackupname(const fs::path& root, const fs::path& avoid = {})
{
    std::error_code ec;
    for (int n = 0;; ++n) {
        fs::path name = root;
        name += ".bak" + (n == 0 ? std::string() : std::to_string(n));
        if (name != avoid && !fs::exists(fs::symlink_status(name, ec)))
            return name;
    }
}


// Copies the tree under from into the folder to: folders, regular files, links as links. A
// pipe, socket or device is no file to copy (reading a pipe waits for a writer), nor is an
// entry at a reserved name: their paths go to copied. The folders keep the mode they are made
// with (copied.modes holds theirs, to be given once everything is in), so that a folder
// without write permission never blocks its own copy nor the removal of a copy that failed. 0, or the error number of a copy that failed, whose
// file or folder copied.failed names.
int copytree(const fs::path& from, const fs::path& to, const std::string& prefix, tcopied& copied)
{
    std::error_code ec;
    std::string at = prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1); // from itself
    fs::directory_iterator it(from, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path target = to / it->path().filename();
        const std::string relative = prefix + it->path().filename().string();
        at = relative;
        if (isreservedentry(relative)) {
            copied.reserved.push_back(relative);
            continue;
        }
        const fs::file_status st = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_symlink(st)) {
            fs::copy_symlink(it->path(), target, ec);
        } else if (fs::is_directory(st)) {
            fs::create_directory(target, ec);
            if (ec)
                break;
            if (const int error = copytree(it->path(), target, relative + "/", copied); error != 0)
                return error;
            copied.modes.emplace_back(target, st.permissions());
        } else if (fs::is_regular_file(st)) {
            fs::copy_file(it->path(), target, ec);
        } else {
            copied.notcopied.push_back(relative);
        }
        if (ec)
            break;
    }
    if (ec)
        copied.failed = at;
    return ec.value();
}


// A folder a swap could not put back: its old folder left at a backup name, known by the
// device and inode it had.
struct thold {
    std::string root;
    std::string backup;
    std::string staging;
    dev_t device = 0;
    ino_t inode = 0;
    // The record written beside root (none: it could not be), known by its device and inode.
    bool recorded = false;
    dev_t recorddevice = 0;
    ino_t recordinode = 0;

    // Whether the record written is still the file at its name.
    bool recordstands() const
    {
        struct stat st {};
        return recorded && ::lstat(holdrecordname(root).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
               st.st_dev == recorddevice && st.st_ino == recordinode;
    }
};

std::vector<thold>& heldaway()
{
    static std::vector<thold> away;
    return away;
}

// Savers on other threads ask too.
std::mutex& holdsmutex()
{
    static std::mutex m;
    return m;
}

// Defined with the cleaning below.
bool provablyleft(const fs::path& root, const std::string& name);
fs::path renametobackup(const fs::path& root, const fs::path& folder, const fs::path& avoid = {});
bool removemarker(const fs::path& folder);

// Renames one folder (flags as renameat2 takes them); 0, or the error number.
int plainrename(const fs::path& from, const fs::path& to, unsigned flags = 0)
{
    if (swaprename_fortest)
        if (const int error = swaprename_fortest(from.string(), to.string()); error != 0)
            return error;
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

// Exchanges two folders in one step; false, with errno, when that fails.
bool exchangefolders(const fs::path& a, const fs::path& b)
{
    if (swapnoexchange_fortest) {
        errno = EINVAL;
        return false;
    }
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// The file system offers no exchange of two folders (an older kernel, a network or FAT file system).
bool noexchange(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// The marker inside the new folder: the backup the swap is about to make (none when there is
// no old folder), the staging folder's name, beside root, and the old folder's device and
// inode (old, when there is one). Made by the swap itself, never through what stands at its
// name, and on the disk with its folder's entry before the swap goes on. 0, or the error
// number (EEXIST: something already stands at the marker's name).
// Writes text into a new file name in folder, made exclusively and never through what stands
// at its name, and on the disk with its folder's entry before this returns. 0, or the error
// number (EEXIST: something already stands at the name); made, when given, receives what the
// file is.
int writeownfile(const fs::path& folder, std::string_view name, const std::string& text, struct stat* made = nullptr)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return errno;
    const int fd = ::openat(dir, std::string(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    for (std::size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error == 0 && made && ::fstat(fd, made) != 0)
        error = errno;
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::fsync(dir) != 0)
        error = errno;
    if (error != 0 && error != EEXIST)
        ::unlinkat(dir, std::string(name).c_str(), 0);
    ::close(dir);
    return error;
}

// The marker inside the new folder: the backup the swap is about to make (none when there is
// no old folder), the staging folder's name, beside root, and the old folder's device and
// inode (old, when there is one). 0, or the error number (EEXIST: something already stands at
// the marker's name).
int writeswapmarker(const fs::path& folder, const std::string& backup, const std::string& staging, const struct stat* old)
{
    const std::string text = std::string(swapmarker_backup) + backup + "\n" + std::string(swapmarker_staging) + staging +
                             "\n" + std::string(swapmarker_device) + (old ? std::to_string(old->st_dev) : std::string()) +
                             "\n" + std::string(swapmarker_inode) + (old ? std::to_string(old->st_ino) : std::string()) +
                             "\n";
    return writeownfile(folder, leftover_swapmarker, text);
}

// A name beside root that a swap of root may have given: its backup, or its staging folder.
bool backupname(const fs::path& root, const std::string& name)
{
    const std::string stem = root.filename().string() + ".bak";
    return name.starts_with(stem) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool stagingname(const fs::path& root, const std::string& name)
{
    const std::string pattern = fs::path(tempbeside(root.string(), leftover_stagingmarker)).filename().string();
    constexpr std::size_t random = 6; // the XXXXXX of the pattern
    return name.size() == pattern.size() && name.starts_with(pattern.substr(0, pattern.size() - random)) &&
           isleftoverstaging(name);
}

// A real folder (no link) of this user; id, when given, receives what lstat gives.
bool ownfolder(const fs::path& p, struct stat* id = nullptr)
{
    struct stat st {};
    const bool own = ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (own && id)
        *id = st;
    return own;
}

// A swap's marker as read back.
struct tswapmarker {
    std::string backup;  // may be empty: a swap without an old folder
    std::string staging;
    bool older = false;      // two lines: an older build's, which recorded no identity
    bool identified = false; // the old folder's device and inode are recorded
    dev_t device = 0;
    ino_t inode = 0;

    // Whether p is the old folder the marker recorded: a real folder of this user.
    bool isold(const fs::path& p) const
    {
        struct stat st {};
        return identified && ownfolder(p, &st) && st.st_dev == device && st.st_ino == inode;
    }
};

template <class T>
bool decimal(std::string_view text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The lines of a file the program wrote itself (writeownfile): a regular file of this user,
// never read through a link nor opened blocking; none when it is not such a file or cannot be
// read (error, when given, then says why: 0 when it is no such file). found, when given, tells
// whether anything at all stands at its name.
std::optional<std::vector<std::string>> readownlines(const fs::path& file, bool* found = nullptr, int* error = nullptr)
{
    struct stat st {};
    const bool there = ::lstat(file.c_str(), &st) == 0;
    if (found)
        *found = there;
    if (error)
        *error = 0;
    if (!there || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    std::string text(4096, '\0');
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        got = ::read(fd, text.data(), text.size());
        if (got < 0 && error)
            *error = errno;
    }
    ::close(fd);
    if (got < 0)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(got));
    std::vector<std::string> lines = splitat(text, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (std::string& l : lines)
        if (l.ends_with('\r'))
            l.pop_back();
    return lines;
}

// The marker of a swap of root inside folder, when it is a regular file of this user (never
// read through a link) whose names are of the swap's forms: of this build (four lines) or of
// an older one (two). found, when given, tells whether anything at all stands at its name;
// error whether it could not be read (readownlines).
std::optional<tswapmarker> readswapmarker(const fs::path& root, const fs::path& folder, bool* found = nullptr,
                                          int* error = nullptr)
{
    const std::optional<std::vector<std::string>> read = readownlines(folder / leftover_swapmarker, found, error);
    if (!read)
        return std::nullopt;
    const std::vector<std::string>& lines = *read;
    constexpr std::array<std::string_view, 4> keys = {swapmarker_backup, swapmarker_staging, swapmarker_device,
                                                      swapmarker_inode};
    if (lines.size() != 2 && lines.size() != keys.size())
        return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].starts_with(keys[i]))
            return std::nullopt;
    tswapmarker m;
    m.backup = lines[0].substr(swapmarker_backup.size());
    m.staging = lines[1].substr(swapmarker_staging.size());
    if (!(m.backup.empty() || backupname(root, m.backup)) || !stagingname(root, m.staging))
        return std::nullopt;
    m.older = lines.size() == 2;
    if (!m.older) {
        const std::string_view device = std::string_view(lines[2]).substr(swapmarker_device.size());
        const std::string_view inode = std::string_view(lines[3]).substr(swapmarker_inode.size());
        if (device.empty() && inode.empty() && m.backup.empty())
            return m; // no old folder: nothing to identify
        if (!decimal(device, m.device) || !decimal(inode, m.inode) || m.backup.empty())
            return std::nullopt;
        m.identified = true;
    }
    return m;
}

// The record of a hold beside its folder: the backup and staging folder's names, and the
// device and inode of the folder they stand in (a copied record proves nothing), of the old
// folder and of the marked new one.
constexpr std::array<std::string_view, 5> holdrecord_keys = {"backup=", "staging=", "folder=", "former=", "loaded="};

struct tidentity {
    dev_t device = 0;
    ino_t inode = 0;
    // Whether p is that very folder, a real one of this user.
    bool of(const fs::path& p) const
    {
        struct stat st {};
        return ownfolder(p, &st) && st.st_dev == device && st.st_ino == inode;
    }
};

std::string identitytext(const struct stat& st)
{
    return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
}

bool readidentity(std::string_view text, tidentity& id)
{
    const std::size_t space = text.find(' ');
    return space != std::string_view::npos && decimal(text.substr(0, space), id.device) &&
           decimal(text.substr(space + 1), id.inode);
}

struct tholdrecord {
    std::string backup;
    std::string staging;
    tidentity former;
    tidentity loaded;
};

// Writes the record of a hold of root: its old folder at backup, its marked new one at staging.
// 0, or the error number; made receives what the record is.
int writeholdrecord(const fs::path& root, const fs::path& backup, const fs::path& staging, const struct stat& old,
                    struct stat& made)
{
    struct stat folder {}, loaded {};
    if (::lstat(root.parent_path().c_str(), &folder) != 0 || ::lstat(staging.c_str(), &loaded) != 0)
        return errno;
    const std::array<std::string, 5> values = {backup.filename().string(), staging.filename().string(),
                                               identitytext(folder), identitytext(old), identitytext(loaded)};
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += std::string(holdrecord_keys[i]) + values[i] + "\n";
    return writeownfile(root.parent_path(), fs::path(holdrecordname(root)).filename().string(), text, &made);
}

// The record of a hold beside root, when it proves the hold's own by the marker's rules: a
// regular file of this user (never through a link) of the record's lines, its names of the
// swap's forms, written in the folder that holds it now. found tells whether anything stands
// at its name.
std::optional<tholdrecord> readholdrecord(const fs::path& root, bool& found)
{
    const std::optional<std::vector<std::string>> lines = readownlines(holdrecordname(root), &found);
    if (!lines || lines->size() != holdrecord_keys.size())
        return std::nullopt;
    std::array<std::string_view, holdrecord_keys.size()> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!(*lines)[i].starts_with(holdrecord_keys[i]))
            return std::nullopt;
        values[i] = std::string_view((*lines)[i]).substr(holdrecord_keys[i].size());
    }
    tholdrecord r{std::string(values[0]), std::string(values[1]), {}, {}};
    tidentity folder;
    struct stat st {};
    if (!backupname(root, r.backup) || !stagingname(root, r.staging) || !readidentity(values[2], folder) ||
        !readidentity(values[3], r.former) || !readidentity(values[4], r.loaded) ||
        ::lstat(root.parent_path().c_str(), &st) != 0 || st.st_dev != folder.device || st.st_ino != folder.inode)
        return std::nullopt;
    return r;
}

// The target of the link at p; empty when p is no link.
std::string linktarget(const fs::path& p)
{
    std::error_code ec;
    const fs::path target = fs::is_symlink(fs::symlink_status(p, ec)) ? fs::read_symlink(p, ec) : fs::path();
    return ec ? std::string() : target.string();
}

// The value of a line of a marker in the unpacked folder (its key, "staging=" or "backup="),
// whether or not the start could act on it; empty when there is no such marker (a regular file,
// never read through a link).
std::string swapmarkerline(const fs::path& unpackfolder, std::string_view line)
{
    const int fd = ::open((unpackfolder / leftover_swapmarker).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    std::string text(4096, '\0');
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        got = ::read(fd, text.data(), text.size());
    ::close(fd);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string_view l(text.data() + at, end - at);
        if (l.ends_with('\r'))
            l.remove_suffix(1);
        if (l.starts_with(line))
            return std::string(l.substr(line.size()));
        at = end + 1;
    }
    return {};
}

tsstrecovery recovered(tsstrecovery::tkind kind, std::string folder, std::string marker = {}, std::string backup = {},
                       std::string target = {})
{
    tsstrecovery r;
    r.kind = kind;
    r.folder = std::move(folder);
    r.marker = std::move(marker);
    r.backup = std::move(backup);
    r.target = std::move(target);
    return r;
}

// The staging folder a marker in the unpacked folder names, as above.
std::string swapmarkerstaging(const fs::path& unpackfolder)
{
    return swapmarkerline(unpackfolder, swapmarker_staging);
}

// A marker that is not provably a swap's own: named, with the folder it names, and nothing moves.
tsstrecovery unsuremarker(const fs::path& marker, const fs::path& folder, const std::string& named)
{
    return recovered(tsstrecovery::unsure, named.empty() ? std::string() : (folder / named).string(), marker.string());
}

// Whether nothing at all stands at the name in folder (lstat says ENOENT); false for no name.
bool nothingat(const fs::path& folder, const std::string& name)
{
    struct stat st {};
    return !name.empty() && ::lstat((folder / name).c_str(), &st) != 0 && errno == ENOENT;
}

// The swap's staging folders of root, as found beside it: real folders of this user.
std::vector<std::string> stagingfolders(const fs::path& root)
{
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(root.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (stagingname(root, name) && ownfolder(it->path()))
            found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// root a link leading nowhere: a swap of its target killed between its two renames leaves the
// marked staging folder and the backup beside the target. They are only found: which of them
// the link should lead to is the user's to say.
tsstrecovery besidelink(const fs::path& root)
{
    std::error_code ec;
    fs::path target = fs::read_symlink(root, ec);
    if (ec || target.empty() || fs::exists(fs::symlink_status(root.parent_path() / target, ec)))
        return {};
    if (target.is_relative())
        target = root.parent_path() / target;
    target = withoutslash(target.lexically_normal().string());
    for (const std::string& name : stagingfolders(target)) {
        const std::optional<tswapmarker> m = readswapmarker(target, target.parent_path() / name);
        if (!m || m->staging != name)
            continue;
        const fs::path backup = target.parent_path() / m->backup;
        return recovered(tsstrecovery::besidelink, (target.parent_path() / name).string(), {},
                !m->backup.empty() && ownfolder(backup) ? backup.string() : std::string(), target.string());
    }
    return {};
}

} // namespace

ttempfolder_guard::~ttempfolder_guard()
{
    if (!path_.empty())
        (void)removeownfolder(path_); // a copied folder without write permission goes too
}

std::string maketempfolder(const fs::path& beside)
{
    std::string tmpl = tempbeside(beside.string(), leftover_stagingmarker);
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

std::string holdrecordname(const fs::path& root)
{
    return (root.parent_path() / ("." + root.filename().string() + ".hold")).string();
}

fs::path withoutslash(const std::string& folder)
{
    std::string f = folder;
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\'))
        f.pop_back();
    return fs::path(f);
}

void swapstep(int step)
{
    if (swapstep_fortest)
        swapstep_fortest(step);
}

// The new folder, a copy of root (when it is there) with the staged files in at their places,
// built beside root and swapped into its place; the old root becomes the backup. The swap
// leaves no moment without root: the two folders are exchanged in one step where the file
// system offers it, else renamed one after the other. Before either, a marker in the new folder
// names the backup and the staging folder, so that a start after a kill at any step finds
// root, the old or the new, and the backup (recoverswap). False, with root as it was, when any
// step fails; writeerror then holds the error number of a write that failed (0 when none did).
bool swapin(const fs::path& root, const std::string& staged, const std::vector<std::string>& paths,
            std::string& backup, int& writeerror, tcopied& copied)
{
    std::error_code ec;
    struct stat old {};
    const bool existed = ::lstat(root.c_str(), &old) == 0;
    if (existed && !S_ISDIR(old.st_mode))
        return false;
    ttempfolder_guard next(maketempfolder(root));
    if (next.path().empty()) {
        writeerror = errno;
        copied.stagingfailed = true;
        return false;
    }
    const fs::path nextroot(next.path());
    if (existed && (writeerror = copytree(root, nextroot, "", copied)) != 0)
        return false;
    // The new folder's own mode: a mode without the owner's write comes last of all, once its
    // marker is gone again.
    const fs::perms topmode = existed ? static_cast<fs::perms>(old.st_mode & 07777)
                                      : fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec;
    // The places were found in root, of which nextroot is a copy.
    for (const std::string& path : paths)
        if ((writeerror = movefile(fs::path(staged) / path, nextroot / path)) != 0)
            return false;

    const fs::path kept = existed ? freebackupname(root) : fs::path();
    if ((writeerror = writeswapmarker(nextroot, kept.filename().string(), nextroot.filename().string(),
                                      existed ? &old : nullptr)) != 0) {
        if (writeerror == EEXIST)
            copied.failed = std::string(leftover_swapmarker);
        return false;
    }
    // Everything is in: the copied folders get their modes.
    for (const auto& [folder, mode] : copied.modes)
        fs::permissions(folder, mode, ec);
    const bool writable = (topmode & fs::perms::owner_write) != fs::perms::none;
    if (writable)
        fs::permissions(nextroot, topmode, ec);
    swapstep(1);
    const auto done = [&](int step) {
        fs::remove(root / leftover_swapmarker, ec);
        if (!writable)
            fs::permissions(root, topmode, ec);
        swapstep(step);
        backup = kept.string();
        return true;
    };
    if (!existed) {
        fs::rename(nextroot, root, ec);
        if (ec) {
            writeerror = ec.value();
            return false;
        }
        swapstep(2);
        return done(3);
    }
    if (exchangefolders(nextroot, root)) {
        swapstep(2);
        // nextroot now holds the old folder.
        fs::rename(nextroot, kept, ec);
        if (ec) {
            writeerror = ec.value();
            if (exchangefolders(nextroot, root))
                return false; // the new one goes with the staging folder
            // Both stay as they are: the marker in root lets the next start keep the old one.
            if (!writable)
                fs::permissions(root, topmode, ec);
            next.release();
            backup = nextroot.string();
            return true;
        }
        swapstep(3);
        return done(4);
    }
    if (const int error = errno; !noexchange(error)) {
        writeerror = error;
        return false;
    }
    if ((writeerror = plainrename(root, kept)) != 0)
        return false;
    swapstep(2);
    if ((writeerror = plainrename(nextroot, root)) != 0) {
        if (plainrename(kept, root) == 0)
            return false;
        // Neither way: the marked new folder and its marker stay, so that the next start puts
        // the old one back, and until then nothing makes root again.
        next.release();
        // Recorded beside root too, so that the next start finds the old folder even when the
        // marked new one is moved, replaced or loses its marker.
        struct stat record {};
        const bool recorded = writeholdrecord(root, kept, nextroot, old, record) == 0;
        copied.away = {kept.string(), nextroot.string(), recorded};
        const std::lock_guard lock(holdsmutex());
        heldaway().push_back({root.string(), kept.string(), nextroot.string(), old.st_dev, old.st_ino, recorded,
                              record.st_dev, record.st_ino});
        return false;
    }
    swapstep(3);
    return done(4);
}

namespace {

// Whether p is the old folder of the hold: a real folder of this user of the recorded identity.
bool isholdsold(const thold& hold, const std::string& p)
{
    struct stat st {};
    return ownfolder(p, &st) && st.st_dev == hold.device && st.st_ino == hold.inode;
}

// Ends the holds whose old folder stands in place again (put back by the close or by the
// user): their marked new folder, the load's own, goes as the start would remove it.
void settleholds()
{
    std::erase_if(heldaway(), [](const thold& hold) {
        if (!isholdsold(hold, hold.root))
            return false;
        const fs::path staging(hold.staging);
        if (provablyleft(hold.root, staging.filename().string()))
            (void)removeownfolder(staging);
        if (hold.recordstands())
            ::unlink(holdrecordname(hold.root).c_str());
        return true;
    });
}

} // namespace

namespace {

// Whether path is, or lies in, the hold's folder.
bool covers(const thold& hold, const std::string& path)
{
    const fs::path p = withoutslash(path).lexically_normal();
    const fs::path r = fs::path(hold.root).lexically_normal();
    return std::mismatch(r.begin(), r.end(), p.begin(), p.end()).first == r.end();
}

} // namespace

std::optional<theldaway> heldawayof(const std::string& path)
{
    const std::lock_guard lock(holdsmutex());
    settleholds();
    for (const thold& hold : heldaway()) {
        if (!covers(hold, path))
            continue;
        struct stat st {};
        return theldaway{hold.root, hold.backup, hold.staging, isholdsold(hold, hold.backup),
                         ::lstat(hold.root.c_str(), &st) == 0, hold.recordstands()};
    }
    return std::nullopt;
}

bool isheldaway(const std::string& path)
{
    return heldawayof(path).has_value();
}

bool restoreheldaway(const std::string& path)
{
    const std::lock_guard lock(holdsmutex());
    for (const thold& hold : heldaway())
        if (covers(hold, path) && isholdsold(hold, hold.backup))
            (void)plainrename(hold.backup, hold.root, RENAME_NOREPLACE);
    settleholds();
    return std::none_of(heldaway().begin(), heldaway().end(), [&path](const thold& hold) { return covers(hold, path); });
}

void forgetheldaway()
{
    const std::lock_guard lock(holdsmutex());
    heldaway().clear();
}

namespace {

// A folder of the program folder (beside root) that proves to be the old one (isold) after the
// user renamed it from the backup name the swap gave it: named, never moved. Empty when none.
template <typename Isold>
std::string provedbeside(const fs::path& root, const Isold& isold)
{
    std::error_code ec;
    for (fs::directory_iterator it(root.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path() != root && isold(it->path()))
            return it->path().string();
    return {};
}

// root stands, but is not the old folder that a staging folder marking itself recorded: a swap
// whose way back failed, then something else put at root. The old folder, when its backup
// provably is it, goes back in place, what stood there kept under a backup name; the marked
// new folder is kept under a backup name, its marker gone, so that all is said once.
tsstrecovery heldrecovery(const fs::path& root)
{
    const fs::path parent = root.parent_path();
    for (const std::string& name : stagingfolders(root)) {
        const std::optional<tswapmarker> m = readswapmarker(root, parent / name);
        if (!m || !m->identified || m->staging != name || m->isold(root))
            continue;
        tsstrecovery done = recovered(tsstrecovery::heldaside, {}, {}, (parent / m->backup).string());
        struct stat st {};
        if (::lstat(done.backup.c_str(), &st) == 0) {
            done.former = done.backup;
            done.formerproved = m->isold(done.backup);
        }
        const bool atbackup = done.formerproved;
        // The new folder first: the backup's name, freed below or named as where the old one
        // was, is never given to it.
        const fs::path kept = renametobackup(root, parent / name, done.backup);
        if (!kept.empty())
            (void)removemarker(kept);
        const std::string loaded = kept.empty() ? (parent / name).string() : kept.string();
        if (done.formerproved) {
            const fs::path aside = renametobackup(root, root);
            if (!aside.empty() && plainrename(done.backup, root, RENAME_NOREPLACE) == 0)
                done = recovered(tsstrecovery::heldback, done.backup, {}, done.backup, aside.string());
            else if (!aside.empty())
                (void)plainrename(aside, root, RENAME_NOREPLACE); // as it was
        }
        done.loaded = loaded;
        if (done.kind == tsstrecovery::heldaside) {
            done.linkto = linktarget(root);
            if (!atbackup && done.former.empty())
                if (std::string moved = provedbeside(root, [&m](const fs::path& p) { return m->isold(p); });
                    !moved.empty()) {
                    done.former = std::move(moved);
                    done.formerproved = true;
                }
        }
        return done;
    }
    return {};
}

// The newest backup of root of this user (by its last change), and how many others stand
// beside it; empty when none.
std::pair<std::string, int> newestbackup(const fs::path& root)
{
    std::string newest;
    int count = 0;
    struct timespec when {};
    std::error_code ec;
    for (fs::directory_iterator it(root.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        struct stat st {};
        if (!backupname(root, it->path().filename().string()) || !ownfolder(it->path(), &st))
            continue;
        ++count;
        if (newest.empty() || st.st_mtim.tv_sec > when.tv_sec ||
            (st.st_mtim.tv_sec == when.tv_sec && st.st_mtim.tv_nsec > when.tv_nsec)) {
            newest = it->path().string();
            when = st.st_mtim;
        }
    }
    return {newest, count == 0 ? 0 : count - 1};
}

// A hold's record stood beside root, the marked new folder gave the start nothing to act on
// (done): the old folder it records goes back in place when it proves, whatever stands at
// root kept under a backup name; else nothing moves and where both are is named.
tsstrecovery recoverbyrecord(const fs::path& root, const tholdrecord& record, tsstrecovery done)
{
    done.held = true;
    if (done.kind != tsstrecovery::none && done.kind != tsstrecovery::unsure && done.kind != tsstrecovery::markergone)
        return done; // the marker's own recovery ran
    const fs::path parent = root.parent_path();
    const fs::path former = parent / record.backup;
    const fs::path loaded = parent / record.staging;
    struct stat st {};
    const bool rootthere = ::lstat(root.c_str(), &st) == 0;
    if ((!rootthere && errno != ENOENT) || (rootthere && record.former.of(root)))
        return done; // cannot tell; or the old folder stands in place again
    tsstrecovery held;
    held.held = true;
    held.backup = former.string();
    if (::lstat(former.c_str(), &st) == 0)
        held.former = former.string();
    held.formerproved = record.former.of(former);
    // Renamed by the user from its backup name: where it is now is named, nothing moves it.
    const bool atbackup = held.formerproved;
    if (held.former.empty())
        if (std::string moved = provedbeside(root, [&record](const fs::path& p) { return record.former.of(p); });
            !moved.empty()) {
            held.former = std::move(moved);
            held.formerproved = true;
        }
    held.loaded = loaded.string();
    held.loadedthere = record.loaded.of(loaded);
    if (!rootthere) {
        if (atbackup && plainrename(former, root, RENAME_NOREPLACE) == 0) {
            held.kind = tsstrecovery::frombackup;
            held.folder = former.string();
            return held;
        }
        held.kind = tsstrecovery::heldnamed;
        return held;
    }
    held.kind = tsstrecovery::heldaside;
    held.linkto = linktarget(root);
    if (atbackup) {
        const fs::path aside = renametobackup(root, root);
        if (!aside.empty() && plainrename(former, root, RENAME_NOREPLACE) == 0) {
            held.kind = tsstrecovery::heldback;
            held.folder = former.string();
            held.target = aside.string();
            held.linkto.clear();
        } else if (!aside.empty()) {
            (void)plainrename(aside, root, RENAME_NOREPLACE); // as it was
        }
    }
    return held;
}

} // namespace

namespace {
bool removemarker(const fs::path& folder);
}

namespace {

// recoverswap by the marker alone.
tsstrecovery recoverbymarker(const fs::path& root)
{
    const fs::path parent = root.parent_path();
    std::error_code ec;
    struct stat st {};
    if (::lstat(root.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            const tsstrecovery dangling = besidelink(root);
            return dangling.kind == tsstrecovery::none ? heldrecovery(root) : dangling;
        }
        if (!S_ISDIR(st.st_mode))
            return heldrecovery(root);
        // A swap killed after root was put in place: the old folder becomes the backup, if it
        // is still in the staging folder, and the marker goes. Only a marker the swap wrote,
        // naming the old folder by its identity, moves anything.
        bool found = false;
        int error = 0;
        const std::optional<tswapmarker> m = readswapmarker(root, root, &found, &error);
        if (!found)
            return heldrecovery(root);
        const fs::path marker = root / leftover_swapmarker;
        if (error != 0) { // kept: what it names is not known
            tsstrecovery unread = recovered(tsstrecovery::markerunread, {}, marker.string());
            unread.error = error;
            return unread;
        }
        const std::string stagingnamed = m ? m->staging : swapmarkerstaging(root);
        const std::string backupnamed = m ? m->backup : swapmarkerline(root, swapmarker_backup);
        // A file naming no folder of the swap's forms is none the swap wrote (it writes its
        // markers whole before any rename): it would only be named at every start.
        if (struct stat mst {}; !m && !stagingname(root, stagingnamed) && !backupname(root, backupnamed) &&
                                ::lstat(marker.c_str(), &mst) == 0 && S_ISREG(mst.st_mode) && removemarker(root))
            return recovered(tsstrecovery::markernames, {}, marker.string());
        // A marker nothing moves by: named, unless neither folder it names is there at all; then
        // it could only be named at every start, and it goes.
        const auto unsure = [&](const std::string& named) {
            tsstrecovery done = unsuremarker(marker, parent, named);
            const bool gone = (!stagingnamed.empty() || !backupnamed.empty()) &&
                              (stagingnamed.empty() || nothingat(parent, stagingnamed)) &&
                              (backupnamed.empty() || nothingat(parent, backupnamed));
            if (gone && removemarker(root))
                done.kind = tsstrecovery::markergone;
            return done;
        };
        if (!m || m->older)
            return unsure(stagingnamed);
        const fs::path staging = parent / m->staging;
        const bool stagingthere = fs::exists(fs::symlink_status(staging, ec));
        if (m->backup.empty()) {
            // A swap without an old folder: its staging folder became root.
            if (stagingthere)
                return unsure(m->staging);
            fs::remove(marker, ec);
            return {};
        }
        fs::path kept = parent / m->backup;
        if (stagingthere) {
            if (!m->isold(staging))
                return unsure(m->staging);
            if (fs::exists(fs::symlink_status(kept, ec)))
                kept = freebackupname(root);
            fs::rename(staging, kept, ec);
            if (ec)
                return {}; // the marker stays for the next start
        } else if (!m->isold(kept)) {
            return unsure(m->backup);
        }
        fs::remove(marker, ec);
        return recovered(tsstrecovery::backupkept, kept.string());
    }
    // No root: a swap killed between its renames. The backup its marker names is the folder
    // that was in force; without one, the marked staging folder is the complete new one. Only
    // a marker that names the very folder it lies in is the swap's.
    tsstrecovery done;
    for (const std::string& name : stagingfolders(root)) {
        bool found = false;
        const fs::path marker = parent / name / leftover_swapmarker;
        const std::optional<tswapmarker> m = readswapmarker(root, parent / name, &found);
        if (!found)
            continue;
        if (!m || m->staging != name) {
            if (done.kind == tsstrecovery::none)
                done = unsuremarker(marker, parent, m ? m->staging : swapmarkerstaging(parent / name));
            continue;
        }
        const fs::path backup = parent / m->backup;
        if (!m->backup.empty() && (m->identified ? m->isold(backup) : ownfolder(backup))) {
            fs::rename(backup, root, ec);
            if (!ec)
                return recovered(tsstrecovery::frombackup, backup.string());
        }
        fs::rename(parent / name, root, ec);
        if (!ec) {
            fs::remove(root / leftover_swapmarker, ec);
            tsstrecovery loaded = recovered(tsstrecovery::fromstaging, (parent / name).string());
            // What stands at the backup's name may be all there is of the old configuration;
            // with nothing there, a folder the user renamed it to is named where it proves.
            if (struct stat bst {}; !m->backup.empty() && ::lstat(backup.c_str(), &bst) == 0) {
                loaded.former = backup.string();
                loaded.formerproved = m->identified && m->isold(backup);
            } else if (std::string moved = provedbeside(root, [&m](const fs::path& p) { return m->isold(p); });
                       !moved.empty()) {
                loaded.former = std::move(moved);
                loaded.formerproved = true;
            }
            return loaded;
        }
    }
    return done;
}

} // namespace

tsstrecovery recoverswap(const std::string& folder)
{
    const fs::path root = withoutslash(folder);
    bool recordfound = false;
    const std::optional<tholdrecord> record = readholdrecord(root, recordfound);
    tsstrecovery done = recoverbymarker(root);
    if (record)
        done = recoverbyrecord(root, *record, std::move(done));
    const std::string recordname = holdrecordname(root);
    struct stat st {};
    // Acted on or named now, it would only be named again: it goes; one that proves nothing
    // moves nothing and goes too (a regular file or a link, never a folder).
    if (recordfound && ::lstat(recordname.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
        ::unlink(recordname.c_str()) == 0 && !record)
        done.recordunproved = recordname;
    // Nothing to put in place: the user is pointed to the backups that may hold the former one.
    if (!record && (done.kind == tsstrecovery::none || done.kind == tsstrecovery::unsure) &&
        ::lstat(root.c_str(), &st) != 0 && errno == ENOENT)
        std::tie(done.newestbackup, done.others) = newestbackup(root);
    return done;
}

namespace {

// Whether the regular file name in the folder a (a descriptor) holds exactly the bytes of the
// file of that name in the folder b (-1: none there): both regular files (no link followed,
// nothing opened blocking) of one size, within cap; read in blocks, never whole.
bool samefile(int a, int b, const char* name, const struct stat& ast, int64_t cap)
{
    struct stat bst {};
    if (b < 0 || ast.st_size > cap || ::fstatat(b, name, &bst, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(bst.st_mode) ||
        bst.st_size != ast.st_size)
        return false;
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fa = ::openat(a, name, flags), fb = ::openat(b, name, flags);
    bool same = fa >= 0 && fb >= 0;
    struct stat oa {}, ob {};
    same = same && ::fstat(fa, &oa) == 0 && ::fstat(fb, &ob) == 0 && S_ISREG(oa.st_mode) && S_ISREG(ob.st_mode) &&
           oa.st_size == ast.st_size && ob.st_size == ast.st_size;
    std::array<char, 65536> ba {}, bb {};
    while (same) {
        const ssize_t na = ::read(fa, ba.data(), ba.size());
        if (na <= 0) {
            same = na == 0 && ::read(fb, bb.data(), 1) == 0;
            break;
        }
        ssize_t got = 0;
        while (got < na) {
            const ssize_t nb = ::read(fb, bb.data() + got, static_cast<std::size_t>(na - got));
            if (nb <= 0)
                break;
            got += nb;
        }
        same = got == na && std::equal(ba.begin(), ba.begin() + na, bb.begin());
    }
    if (fa >= 0)
        ::close(fa);
    if (fb >= 0)
        ::close(fb);
    return same;
}

// Whether every regular file under the folder a (a descriptor, taken over) equals the file at
// the same path under b (-1: none): a link, a special file or a folder that cannot be read
// makes them unequal; folders without files count for nothing.
bool sametree(int a, int b, const std::string& prefix, const tfilecap& cap)
{
    DIR* dir = ::fdopendir(a);
    if (!dir) {
        ::close(a);
        return false;
    }
    bool same = true;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..")
            names.emplace_back(n);
    }
    const int dfd = ::dirfd(dir);
    for (const std::string& n : names) {
        struct stat st {};
        if (!same || ::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            same = same && errno == ENOENT; // gone meanwhile
            continue;
        }
        const std::string relative = prefix + n;
        if (S_ISDIR(st.st_mode)) {
            constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
            const int sub = ::openat(dfd, n.c_str(), flags);
            const int other = b < 0 ? -1 : ::openat(b, n.c_str(), flags);
            same = sub >= 0 && sametree(sub, other, relative + "/", cap);
            if (other >= 0)
                ::close(other);
        } else {
            same = S_ISREG(st.st_mode) && samefile(dfd, b, n.c_str(), st, cap ? cap(relative) : tsstlimits{}.entry);
        }
    }
    ::closedir(dir);
    return same;
}

// Whether the staging folder's files are all, byte for byte, in one of the folders.
bool redundant(const fs::path& staging, const std::vector<fs::path>& folders, const tfilecap& cap)
{
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    for (const fs::path& folder : folders) {
        const int a = ::open(staging.c_str(), flags);
        if (a < 0)
            return false;
        const int b = ::open(folder.c_str(), flags);
        const bool same = b >= 0 && sametree(a, b, {}, cap);
        if (b >= 0)
            ::close(b);
        if (same)
            return true;
    }
    return false;
}

// A staging folder the load itself left with its own marker, naming that very folder and
// recording the identity of the folder in force: the new folder of a load killed before its
// swap, whose files are root's and the pack's.
bool provablyleft(const fs::path& root, const std::string& name)
{
    const std::optional<tswapmarker> m = readswapmarker(root, root.parent_path() / name);
    return m && !m->older && m->staging == name && m->isold(root);
}

// Renames folder to the next free backup name of root, never over anything; the new path,
// empty when it could not be renamed.
fs::path renametobackup(const fs::path& root, const fs::path& folder, const fs::path& avoid)
{
    for (int tries = 0; tries < 1000; ++tries) {
        const fs::path to = freebackupname(root, avoid);
        if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return to;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Removes the entry at the marker's name in folder when it is a regular file or a link (the
// link itself); never a folder. Whether it went.
bool removemarker(const fs::path& folder)
{
    const fs::path marker = folder / leftover_swapmarker;
    struct stat st {};
    return ::lstat(marker.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
           ::unlink(marker.c_str()) == 0;
}

} // namespace

tswapcleaning removeswapleftovers(const std::string& folder, const tfilecap& cap)
{
    tswapcleaning done;
    const fs::path root = withoutslash(folder);
    const fs::path parent = root.parent_path();
    // Only beside a real folder: without one, a staging folder may be all that is left of it.
    struct stat st {};
    if (::lstat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return done;
    // What a staging folder may merely repeat: the folder in force, or one of its backups.
    std::vector<fs::path> folders = {root};
    std::vector<std::string> backups;
    std::error_code ec;
    for (fs::directory_iterator it(parent, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (const std::string name = it->path().filename().string(); backupname(root, name) && ownfolder(it->path()))
            backups.push_back(name);
    std::sort(backups.begin(), backups.end());
    for (const std::string& name : backups)
        folders.push_back(parent / name);
    const std::string marked = swapmarkerstaging(root);
    bool markedjudged = false, anyjudged = false;
    for (const std::string& name : stagingfolders(root)) {
        const fs::path staging = parent / name;
        if (provablyleft(root, name) || redundant(staging, folders, cap)) {
            if (removeownfolder(staging)) {
                ++done.removed;
                done.removedfolders.push_back(staging.string());
            }
        } else {
            // Anything else may be all there is of a configuration: kept under a backup name.
            const fs::path kept = renametobackup(root, staging);
            if (kept.empty())
                continue;
            (void)removemarker(kept);
            done.kept.emplace_back(staging.string(), kept.string());
        }
        anyjudged = true;
        markedjudged = markedjudged || name == marked;
    }
    // The marker of save/ whose folder is dealt with would only be named again at every start.
    if (marked.empty() ? anyjudged && !done.kept.empty() : markedjudged)
        done.markerremoved = removemarker(root);
    return done;
}

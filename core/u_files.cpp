#include "u_files.h"

#include "u_codec.h"
#include "u_folderswap.h"
#include "u_leftovers.h"
#include "u_notice.h"
#include "u_notifier.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::function<bool(const std::string&)> savefileatomic_beforerename;
std::string executablefolder_fortest;

std::string programfolder()
{
    std::string folder;
    if (const char* home = std::getenv("ZIZ_HOME"); home && *home)
        folder = home;
    else if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') // relative: not set
        folder = std::string(data) + "/rivavudoz";
    else if (const char* user = std::getenv("HOME"); user && *user == '/')
        folder = std::string(user) + "/.local/share/rivavudoz";
    else
        folder = executablefolder();
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

std::string executablefolder()
{
    std::string folder = executablefolder_fortest;
    if (folder.empty()) {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        folder = ec ? fs::current_path().string() : exe.parent_path().string();
    }
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

namespace {

std::string lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::vector<std::string> splitpath(std::string_view relative)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : relative) {
        if (c == '/' || c == '\\') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    return parts;
}

} // namespace

namespace {

// The program's own top folders: it makes them by these names, and the hold, the refused
// register and every write must agree on what they are, so no "Save" or "SAVE" beside a
// missing save/ ever stands in for it.
constexpr std::string_view topfolders[] = {"save", "database"};

} // namespace

std::string resolvepath(const std::string& folder, std::string_view relative)
{
    fs::path p = folder;
    bool top = true;
    for (std::string part : splitpath(relative)) {
        const bool first = std::exchange(top, false);
        if (first && std::ranges::find(topfolders, lower(part)) != std::end(topfolders)) {
            p /= lower(part);
            continue;
        }
        fs::path exact = p / part;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(exact, ec)) && fs::is_directory(p, ec)) {
            const std::string want = lower(part);
            for (const auto& entry : fs::directory_iterator(p, ec)) {
                if (lower(entry.path().filename().string()) == want) {
                    exact = entry.path();
                    break;
                }
            }
        }
        p = exact;
    }
    return p.string();
}

std::string programresource(const std::string& folder, std::string_view relative, const std::string& bundle)
{
    const std::string own = resolvepath(folder, relative);
    if (fileexists(own))
        return own;
    const std::string bundled = resolvepath(bundle, relative);
    return fileexists(bundled) ? bundled : own;
}

bool fileexists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

namespace {

constexpr std::string_view danglinglink = "是指向不存在位置的符号链接";
constexpr std::string_view looplink = "是循环的符号链接";

// The cause of a failed look (errno) at p; on is p's name when p is not the file asked for.
std::string lookcause(int error, const std::string& on)
{
    if (error == ENOENT)
        return on + std::string(danglinglink);
    if (error == ELOOP)
        return on + std::string(looplink);
    const std::string cause = errorcause(error);
    return cause.empty() ? "读取时出错，请检查磁盘" : cause;
}

// The first folder on the way to path that is no folder, for ENOTDIR.
std::string notafolderon(const std::string& path)
{
    fs::path at;
    for (const fs::path& part : fs::path(path).parent_path()) {
        at /= part;
        struct stat st {};
        if (::stat(at.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            return at.string();
    }
    return fs::path(path).parent_path().string();
}

tfileprobe probeat(const std::string& path, bool name)
{
    const std::string on = name ? std::string() : path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode) || ::stat(path.c_str(), &st) == 0)
            return {};
        return {tfilestate::cannottell, lookcause(errno, on)};
    }
    const int error = errno;
    if (error == ENOTDIR)
        return {tfilestate::cannottell, notafolderon(path) + "不是文件夹"};
    if (error != ENOENT)
        return {tfilestate::cannottell, lookcause(error, on)};
    // The name is not in its folder: missing when that folder is a real one or missing itself.
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty() || parent == fs::path(path))
        return {tfilestate::missing, {}};
    if (::stat(parent.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? tfileprobe{tfilestate::missing, {}}
                                   : tfileprobe{tfilestate::cannottell, parent.string() + "不是文件夹"};
    const tfileprobe up = probeat(parent.string(), false);
    return up.state == tfilestate::there ? tfileprobe{tfilestate::cannottell, lookcause(ENOENT, parent.string())} : up;
}

} // namespace

tfileprobe probefile(const std::string& path)
{
    return probeat(path, true);
}

bool filemissing(const std::string& path)
{
    return probefile(path).state == tfilestate::missing;
}

bool makefolders(const std::string& path)
{
    std::error_code ec;
    if (isheldaway(path)) // a load that could not put its old folder back: nothing is made in it
        return fs::is_directory(path, ec);
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

namespace {

struct trefusal {
    treadfault fault = treadfault::unreadable;
    std::string cause;
    std::size_t maxbytes = 0;
    bool bysave = false; // a writer's own read refused it (tsaveread), not a loader's
};

// Whether the reads of this thread are a writer's own (tsaveread).
thread_local int savereads = 0;

// What a file held, to prove it unchanged without keeping its bytes.
using tdigest = std::array<char, 32>;
tdigest digestof(std::string_view bytes)
{
    const QByteArray hash = QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                                     QCryptographicHash::Sha256);
    tdigest d{};
    std::copy_n(hash.constData(), std::min<std::size_t>(d.size(), static_cast<std::size_t>(hash.size())), d.begin());
    return d;
}

// The program's files a 载入用户配置 does not read again, though they lie in save/.
constexpr std::array<std::string_view, 1> notreloaded = {"save/hnssort.txt"};

// Files refused when they were read. A program file by its path; any other by device, inode
// and change time: a file put in its place later (even one given the freed inode) is another
// file and may be written.
class trefusedfiles {
public:
    void addfolder(const std::string& folder)
    {
        std::string key = pathkey(folder);
        if (!key.ends_with('/'))
            key.push_back('/');
        const std::lock_guard lock(mutex_);
        folders_.insert(std::move(key));
    }
    bool inprogramfolder(const std::string& key) const
    {
        const std::lock_guard lock(mutex_);
        return std::any_of(folders_.begin(), folders_.end(), [&key](const std::string& f) { return key.starts_with(f); });
    }
    void add(const std::string& path, const struct stat* st, trefusal why)
    {
        const std::string k = pathkey(path);
        const bool program = inprogramfolder(k);
        const std::lock_guard lock(mutex_);
        if (program) {
            const auto it = paths_.find(k);
            if (why.bysave && it != paths_.end() && !it->second.bysave)
                return; // a loader's refusal stands until a loader or a start lifts it
            if (!why.bysave) {
                // What the loader could not read is no longer known: nothing proves it now.
                read_.erase(k);
                proved_.erase(k);
            }
            paths_[k] = std::move(why);
        } else if (st) {
            files_.insert(key(*st));
        }
    }
    // A whole read of path found bytes of digest d; a writer's own read (bysave) of a file its
    // own kind of read refused takes it off when they are what the program last read or wrote.
    void noteread(const std::string& path, const tdigest& d, bool bysave)
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        read_[k] = d;
        const auto it = paths_.find(k);
        if (!bysave || it == paths_.end() || !it->second.bysave)
            return;
        if (const auto p = proved_.find(k); p != proved_.end() && p->second == d)
            paths_.erase(it);
    }
    // A read in place keeps no digest: an earlier read's is no longer the last.
    void forgetread(const std::string& path)
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        read_.erase(k);
    }
    // The last whole read of path is what the program holds of it (a loader freed it).
    void keepread(const std::string& path)
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        if (const auto it = read_.find(k); it != read_.end())
            proved_[k] = it->second;
        else
            proved_.erase(k);
    }
    void written(const std::string& path, std::optional<tdigest> d)
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        if (d)
            proved_[k] = *d;
        else
            proved_.erase(k);
    }
    bool hasproved(const std::string& path) const
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        return proved_.contains(k);
    }
    // The path inside its program folder ("save/x.ini"); empty outside every one.
    std::string relative(const std::string& path) const
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        for (const std::string& f : folders_)
            if (k.starts_with(f))
                return k.substr(f.size());
        return {};
    }
    void remove(const std::string& path)
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        paths_.erase(k);
    }
    void clear(const std::string& folder)
    {
        std::string k = pathkey(folder);
        if (!k.ends_with('/'))
            k.push_back('/');
        const std::lock_guard lock(mutex_);
        const auto under = [&k](const auto& entry) { return entry.first.starts_with(k); };
        std::erase_if(paths_, under);
        std::erase_if(read_, under);
        std::erase_if(proved_, under);
    }
    // The program file's refusal when its path is on the register.
    std::optional<trefusal> path(const std::string& path) const
    {
        const std::string k = pathkey(path);
        const std::lock_guard lock(mutex_);
        const auto it = paths_.find(k);
        return it == paths_.end() ? std::nullopt : std::optional<trefusal>(it->second);
    }
    bool has(const struct stat& st) const
    {
        const std::lock_guard lock(mutex_);
        return files_.contains(key(st));
    }

    static std::string pathkey(const std::string& path)
    {
        fs::path p(path);
        std::error_code ec;
        if (!p.is_absolute())
            p = fs::absolute(p, ec);
        return p.lexically_normal().string();
    }

private:
    using tkey = std::tuple<dev_t, ino_t, time_t, long>;
    static tkey key(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec}; }

    mutable std::mutex mutex_;
    std::set<tkey> files_;
    std::map<std::string, trefusal> paths_;
    std::map<std::string, tdigest> read_;   // each program file's last whole read
    std::map<std::string, tdigest> proved_; // what the program last read whole (and freed) or wrote
    std::set<std::string> folders_;
};

trefusedfiles& refusedfiles()
{
    static trefusedfiles files;
    return files;
}

treadfault refuse(const std::string& path, const struct stat* st, treadfault fault, std::size_t maxbytes)
{
    // The cause as the read met it: the message of a later refused save names it.
    const bool program = isprogramfile(path);
    refusedfiles().add(path, st, {fault, program ? readfaultwhy(path, fault) : std::string(), maxbytes, savereads > 0});
    return fault;
}

// Whether the file at path, found as st, was refused at a read and may not be written.
bool refusedat(const std::string& path, const struct stat& st)
{
    return isprogramfile(path) ? refusedfiles().path(path).has_value() : refusedfiles().has(st);
}

std::string sizetext(std::size_t bytes)
{
    return bytes >= (std::size_t{1} << 20) ? std::to_string(bytes >> 20) + "MB" : std::to_string(bytes >> 10) + "KB";
}

} // namespace

namespace {

// Opens as openfilecapped does; record puts a refused file on the register.
std::FILE* opencapped(const std::string& path, std::size_t maxbytes, treadfault& fault, uint64_t& size, bool record)
{
    size = 0;
    // Non-blocking: opening a pipe must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    if (fd < 0) {
        // Missing only when nothing stands there: a closed folder or a dangling link cannot tell.
        const bool missing = errno == ENOENT && filemissing(path);
        const bool there = ::stat(path.c_str(), &st) == 0;
        fault = missing ? treadfault::missing : treadfault::unreadable;
        if (!missing && record)
            refuse(path, there ? &st : nullptr, fault, maxbytes);
        return nullptr;
    }
    fault = treadfault::none;
    if (::fstat(fd, &st) != 0)
        fault = treadfault::unreadable;
    else if (!S_ISREG(st.st_mode))
        fault = treadfault::notregular;
    else if (static_cast<uint64_t>(st.st_size) > maxbytes)
        fault = treadfault::toolarge;
    if (fault != treadfault::none && record)
        refuse(path, fault == treadfault::unreadable ? nullptr : &st, fault, maxbytes);
    std::FILE* f = fault == treadfault::none ? ::fdopen(fd, "rb") : nullptr;
    if (!f) {
        ::close(fd);
        if (fault == treadfault::none)
            fault = treadfault::unreadable;
        return nullptr;
    }
    size = static_cast<uint64_t>(st.st_size);
    return f;
}

} // namespace

std::FILE* openfilecapped(const std::string& path, std::size_t maxbytes, treadfault& fault, uint64_t& size)
{
    if (isprogramfile(path))
        refusedfiles().forgetread(path);
    return opencapped(path, maxbytes, fault, size, true);
}

treadfault readfaultnow(const std::string& path, std::size_t maxbytes)
{
    treadfault fault = treadfault::none;
    uint64_t size = 0;
    if (std::FILE* f = opencapped(path, maxbytes, fault, size, false))
        std::fclose(f);
    return fault;
}

tfileread readfilecapped(const std::string& path, std::size_t maxbytes)
{
    tfileread r;
    uint64_t size = 0;
    std::FILE* f = openfilecapped(path, maxbytes, r.fault, size);
    if (!f)
        return r;
    r.bytes.reserve(static_cast<std::size_t>(size));
    char buf[65536];
    std::size_t n;
    // The size is checked again as it is read: the file may grow meanwhile.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && r.bytes.size() <= maxbytes)
        r.bytes.append(buf, n);
    struct stat st {};
    const bool statted = ::fstat(::fileno(f), &st) == 0;
    if (std::ferror(f) || !statted)
        r.fault = treadfault::unreadable;
    else if (r.bytes.size() > maxbytes)
        r.fault = treadfault::toolarge;
    if (!r.ok())
        refuse(path, statted ? &st : nullptr, r.fault, maxbytes);
    std::fclose(f);
    if (!r.ok())
        r.bytes.clear();
    else if (isprogramfile(path))
        refusedfiles().noteread(path, digestof(r.bytes), savereads > 0);
    return r;
}

std::string readfaultcause(treadfault fault, std::string_view shown, std::size_t maxbytes)
{
    const std::string name = "文件" + std::string(shown);
    switch (fault) {
    case treadfault::toolarge:
        return name + "大于" + sizetext(maxbytes);
    case treadfault::notregular:
        return name + "不是普通文件";
    case treadfault::unreadable:
        return name + "无法读取";
    case treadfault::none:
    case treadfault::missing:
        break;
    }
    return {};
}

std::string readfaultmessage(treadfault fault, const std::string& path, std::string_view shown, std::size_t maxbytes,
                             bool missingtoo)
{
    if (fault == treadfault::missing)
        return missingtoo ? withcause("文件" + std::string(shown) + "无法读取", readfaultwhy(path, fault)) : std::string();
    const std::string cause = readfaultcause(fault, shown, maxbytes);
    if (cause.empty())
        return {};
    // Too large and not a file say their cause themselves; a failed read says what the system said.
    if (fault != treadfault::unreadable)
        return cause + "，未读取，也不会改写它。";
    // A link that leads nowhere may be mended at any time: a file of the program kept off for
    // it names what lets it be written again.
    const std::string why = readfaultwhy(path, fault);
    const bool atlink = why.ends_with(danglinglink) || why.ends_with(looplink);
    return withcause(cause + "，也不会改写它", why) + (atlink ? refusedfileliftsentence(path) : std::string());
}

void addprogramfolder(const std::string& folder)
{
    refusedfiles().addfolder(folder);
}

bool isprogramfile(const std::string& path)
{
    return refusedfiles().inprogramfolder(trefusedfiles::pathkey(path));
}

bool isrefusedfile(const std::string& path)
{
    if (isprogramfile(path))
        return refusedfiles().path(path) && !filemissing(path);
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && refusedfiles().has(st);
}

void addrefusedfile(const std::string& path, treadfault fault, std::string cause, std::size_t maxbytes)
{
    struct stat st {};
    const bool there = ::stat(path.c_str(), &st) == 0;
    refusedfiles().add(path, there ? &st : nullptr, {fault, std::move(cause), maxbytes, savereads > 0});
}

tsaveread::tsaveread()
{
    ++savereads;
}

tsaveread::~tsaveread()
{
    --savereads;
}

void keepreaddigest(const std::string& path)
{
    if (isprogramfile(path))
        refusedfiles().keepread(path);
}

std::string refusedfilelift(const std::string& path)
{
    if (!isprogramfile(path) || !isrefusedfile(path))
        return {};
    const std::string relative = refusedfiles().relative(path);
    const bool reloaded = relative.starts_with("save/") &&
                          std::find(notreloaded.begin(), notreloaded.end(), relative) == notreloaded.end();
    const std::string again = std::string("重新启动本软件") + (reloaded ? "或载入用户配置" : "") + "后会重新读取该文件";
    const std::optional<trefusal> why = refusedfiles().path(path);
    if (why && why->bysave && refusedfiles().hasproved(path))
        return "该文件恢复为本软件上次读取或写入时的内容后，下次保存即会写入它；" + again;
    return again;
}

void removerefusedfile(const std::string& path)
{
    refusedfiles().remove(path);
}

void clearrefusedfiles(const std::string& folder)
{
    refusedfiles().clear(folder);
}

std::string refusedreadcause(const std::string& path)
{
    if (!isrefusedfile(path))
        return {};
    const std::optional<trefusal> why = refusedfiles().path(path);
    if (why && !why->cause.empty())
        return why->cause;
    return readfaultwhy(path, why ? why->fault : treadfault::unreadable);
}

std::string refusedfilemessage(const std::string& path, std::string_view shown)
{
    if (!isrefusedfile(path))
        return {};
    const std::optional<trefusal> why = refusedfiles().path(path);
    if (why && why->fault != treadfault::unreadable)
        return readfaultcause(why->fault, shown, why->maxbytes) + "，未读取，也不会改写它。";
    return withcause("文件" + std::string(shown) + "无法读取，也不会改写它", refusedreadcause(path));
}

std::string irregularfile(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    const bool link = S_ISLNK(st.st_mode);
    if (link && ::stat(path.c_str(), &st) != 0)
        return errno == ELOOP ? "是循环的符号链接" : std::string();
    const std::string via = link ? "是符号链接，指向" : "是";
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return via + "文件夹";
    if (S_ISFIFO(st.st_mode))
        return via + "管道";
    return via + "设备或套接字";
}

std::optional<std::string> readfilebytes(const std::string& path, std::size_t maxbytes)
{
    tfileread r = readfilecapped(path, maxbytes);
    if (!r.ok())
        return std::nullopt;
    return std::move(r.bytes);
}

namespace {

bool writeall(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    return true;
}

// The file a path names, its symbolic links followed; a dangling link names the file it
// would create.
fs::path followlinks(const fs::path& path)
{
    fs::path p = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p;
}

// root passes every permission check, but a file without any write bit was made read-only
// on purpose all the same.
bool maywrite(const std::string& path, const struct stat& st)
{
    return ::access(path.c_str(), W_OK) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

} // namespace

namespace {

// The last failed save of this thread, for the message that says why.
struct tsavefailure {
    std::string path;
    int error = 0;
};
thread_local tsavefailure lastfailure;

bool savefailed(const std::string& path, int error)
{
    lastfailure = {path, error};
    return false;
}

} // namespace

std::function<void(const std::string&)> fileholds_reading;

bool fileholds(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec)
        return false;
    if (fileholds_reading)
        fileholds_reading(path);
    // Read plainly, piece by piece: a file that cannot be read here is simply written, not
    // marked refused, and a large one costs no copy.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    std::size_t at = 0;
    bool same = true;
    for (ssize_t n; same && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        const auto got = static_cast<std::size_t>(n);
        same = n > 0 && at + got <= bytes.size() && std::memcmp(buffer, bytes.data() + at, got) == 0;
        at += same ? got : 0;
    }
    ::close(fd);
    return same && at == bytes.size(); // a file that grew or shrank meanwhile differs
}

int savefailure(const std::string& path)
{
    return lastfailure.path == path ? lastfailure.error : 0;
}

namespace {

tfilestamp stampof(const struct stat& st)
{
    return {static_cast<uint64_t>(st.st_size), static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

// Errors of a file system that has no hard links (or none here).
bool nolinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV || error == EMLINK;
}

// Gives the first free name of "<base>.bak", "<base>.bak1" ... to what place(name) puts
// there without replacing anything (it fails with EEXIST when the name is taken). The name,
// empty with errno set when it could not be given.
template <class F>
std::string placebackup(const std::string& base, F place)
{
    for (int n = 0; n < 1000; ++n) {
        const std::string name = base + ".bak" + (n == 0 ? std::string() : std::to_string(n));
        if (place(name))
            return name;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

// Renames from to to unless to exists.
bool renamenoreplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on a taken name, else a plain check.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (!nolinks(errno))
        return false;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The open file copied into a temporary file beside "<path>.bak", flushed and renamed to the
// next free backup name; empty when that failed (nothing then stands under such a name).
std::string copybackup(int from, const std::string& path)
{
    std::string temp = tempbeside(path + ".bak", leftover_tempmarker);
    const int to = mkstemp(temp.data());
    if (to < 0)
        return {};
    bool ok = ::fchmod(to, 0644) == 0 && ::lseek(from, 0, SEEK_SET) == 0;
    char buffer[1 << 16];
    bool first = true;
    for (ssize_t n; ok && (n = ::read(from, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0 && writeall(to, std::string_view(buffer, static_cast<std::size_t>(n)));
        if (ok && first && keepbackup_partwritten)
            keepbackup_partwritten(temp);
        first = false;
    }
    ok = ok && ::fsync(to) == 0;
    ok = ::close(to) == 0 && ok;
    const std::string name = ok ? placebackup(path, [&temp](const std::string& n) { return renamenoreplace(temp, n); })
                                : std::string();
    if (name.empty())
        std::remove(temp.c_str());
    return name;
}

} // namespace

std::function<void(const std::string&)> keepbackup_partwritten;

std::optional<tfilestamp> filestampof(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampof(st);
}

std::optional<tfilestamp> filestampoffd(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampof(st);
}

theldfile& theldfile::operator=(theldfile&& o) noexcept
{
    if (this != &o) {
        close();
        fd_ = std::exchange(o.fd_, -1);
        path_ = std::move(o.path_);
    }
    return *this;
}

theldfile::~theldfile()
{
    close();
}

void theldfile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool savefileatomic(const std::string& path, std::string_view bytes, tsavewhen when)
{
    tsaveover over;
    return savefileatomic(path, bytes, when, over);
}

bool savefileatomic(const std::string& path, std::string_view bytes, tsavewhen when, tsaveover& over)
{
    over.written.reset();
    over.backup.clear();
    over.held.close();
    // A folder a load could not put back (isheldaway): nothing is written in it, whatever
    // stands there, until the old folder is in place again.
    if (isheldaway(path))
        return savefailed(path, 0);
    if (when == tsavewhen::changed && fileholds(path, bytes)) {
        if (lastfailure.path == path)
            lastfailure = {};
        over.written = filestampof(path);
        if (isprogramfile(path))
            refusedfiles().written(path, digestof(bytes));
        return true;
    }
    // A program file is never made through a dangling link or past a closed folder, and one
    // refused at its read is made only where nothing stands, never replacing what appears.
    const bool program = isprogramfile(path);
    const tfilestate state = program ? probefile(path).state : tfilestate::there;
    const bool refusedpath = program && refusedfiles().path(path).has_value();
    if (state == tfilestate::cannottell || (refusedpath && state != tfilestate::missing))
        return savefailed(path, 0);
    const fs::path target = followlinks(path);
    const std::string targetname = target.string();
    struct stat old {};
    const bool replacing = ::stat(targetname.c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || refusedat(path, old) || !maywrite(targetname, old)))
        return savefailed(path, 0);
    const bool keep = replacing && over.ours && stampof(old) != *over.ours;
    std::string temp = tempbeside(targetname, leftover_tempmarker);
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return savefailed(path, errno);
    int error = 0;
    const auto step = [&error](bool done) {
        if (!done && error == 0)
            error = errno != 0 ? errno : EIO;
        return done;
    };
    errno = 0;
    bool ok = step(writeall(fd, bytes));
    if (ok && replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Another owner's file that we may write: the new file stays ours.
    }
    ok = ok && step(::fchmod(fd, replacing ? old.st_mode & 07777 : 0644) == 0);
    ok = ok && step(::fsync(fd) == 0); // a full disk may only show here
    if (ok)
        over.written = filestampoffd(fd); // the rename changes neither identity nor time
    ok = step(::close(fd) == 0) && ok;
    if (ok && savefileatomic_beforerename) {
        errno = 0; // a test's failure sets the cause it plays, or none
        if (!savefileatomic_beforerename(temp)) {
            ok = false;
            error = errno;
        }
    }
    if (ok && keep) {
        // Another program's file: it stays, under a backup's name, before ours replaces it.
        over.backup = placebackup(targetname, [&targetname](const std::string& name) {
            return ::link(targetname.c_str(), name.c_str()) == 0;
        });
        if (over.backup.empty() && nolinks(errno)) {
            const int held = ::open(targetname.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (held >= 0)
                over.held = theldfile(held, targetname);
        }
        ok = step(!over.backup.empty() || static_cast<bool>(over.held));
    }
    ok = ok && step(refusedpath ? renamenoreplace(temp, targetname) : std::rename(temp.c_str(), targetname.c_str()) == 0);
    if (!ok) {
        std::remove(temp.c_str());
        if (!over.backup.empty())
            ::unlink(over.backup.c_str()); // the file is still at its name
        over.backup.clear();
        over.held.close();
        over.written.reset();
        return savefailed(path, error);
    }
    if (lastfailure.path == path)
        lastfailure = {};
    if (refusedpath)
        removerefusedfile(path);
    if (program)
        refusedfiles().written(path, digestof(bytes));
    return true;
}

bool removeprogramfile(const std::string& path)
{
    // Asked as a save asks: a removal loses the file as surely as a write over it.
    if (isheldaway(path))
        return savefailed(path, 0);
    const tfileprobe probe = probefile(path);
    if (probe.state == tfilestate::missing) {
        if (lastfailure.path == path)
            lastfailure = {};
        return true;
    }
    if (probe.state == tfilestate::cannottell || isrefusedfile(path))
        return savefailed(path, 0);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return savefailed(path, errno);
    if (lastfailure.path == path)
        lastfailure = {};
    if (isprogramfile(path))
        refusedfiles().written(path, std::nullopt);
    return true;
}

tappend appendfileexact(const std::string& path, uint64_t size, std::string_view last, std::string_view bytes)
{
    std::optional<tfilestamp> any;
    return appendfileexact(path, size, last, bytes, any);
}

tappend appendfileexact(const std::string& path, uint64_t size, std::string_view last, std::string_view bytes,
                        std::optional<tfilestamp>& stamp)
{
    // Non-blocking: a pipe put at the name meanwhile holds nothing up; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return tappend::notasexpected; // the whole save tells why
    struct stat st {};
    bool fits = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !refusedat(path, st) && maywrite(path, st) &&
                static_cast<uint64_t>(st.st_size) == size && last.size() <= size && (!stamp || stampof(st) == *stamp);
    if (fits && !last.empty()) {
        std::string tail(last.size(), '\0');
        fits = ::pread(fd, tail.data(), tail.size(), static_cast<off_t>(size - last.size())) ==
                   static_cast<ssize_t>(tail.size()) &&
               tail == last;
    }
    if (!fits) {
        ::close(fd);
        return tappend::notasexpected;
    }
    errno = 0;
    bool ok = writeall(fd, bytes) && ::fdatasync(fd) == 0;
    const int error = ok ? 0 : errno != 0 ? errno : EIO;
    // After a failed write the file holds what it held, once cut back, at a new time.
    const bool cut = !ok && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    if (cut)
        (void)::fdatasync(fd);
    stamp = ok || cut ? filestampoffd(fd) : std::nullopt;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        savefailed(path, error != 0 ? error : EIO);
        return tappend::failed;
    }
    if (lastfailure.path == path)
        lastfailure = {};
    if (isprogramfile(path))
        refusedfiles().written(path, std::nullopt); // no longer what was last written whole
    return tappend::written;
}

std::string keepbackup(const std::string& path)
{
    // A backup is written as a save is: nothing in a folder a load could not put back.
    if (isheldaway(path)) {
        savefailed(path, 0);
        return {};
    }
    // Whatever its size: a backup copies, it does not parse. Non-blocking: a pipe put at the
    // name holds nothing up; fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat st {};
    const std::string name = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? copybackup(fd, path) : std::string();
    ::close(fd);
    return name;
}

std::string keepheldbackup(theldfile& held)
{
    const std::string name = held && !isheldaway(held.path()) ? copybackup(held.fd(), held.path()) : std::string();
    held.close();
    return name;
}

namespace {

std::vector<std::string> splitlines(const std::string& bytes)
{
    const std::string text = gbktoutf8(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::size_t len = end - start;
        if (len > 0 && text[start + len - 1] == '\r')
            --len;
        lines.emplace_back(text, start, len);
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

} // namespace

bool keepdamagedfile(tnotifier& notifier, const std::string& path, std::string_view kind)
{
    const std::string name = std::string(kind) + "“" + path + "”";
    // Asked first: while the hold lasts the file is away with its folder, not gone, and must
    // still be copied once the folder is back.
    if (isheldaway(path)) {
        // Neither the backup nor the file is written: the hold's own words say why.
        notifier.showmessage("已损坏的" + name + "没有备份，也没有改写：" + savefaultcause(path) + "。");
        return false;
    }
    if (filemissing(path))
        return true;
    const std::string backup = keepbackup(path);
    if (backup.empty()) {
        notifier.showmessage("无法备份已损坏的" + name + "，它没有被改写。");
        return false;
    }
    shownotice(notifier, "已损坏的" + name + "已原样备份为“" + backup + "”。"); // nothing failed
    return true;
}

std::optional<std::vector<std::string>> readtextlines(const std::string& path, std::size_t maxbytes)
{
    const tfileread r = readfilecapped(path, maxbytes);
    if (!r.ok())
        return std::nullopt;
    return splitlines(r.bytes);
}

std::vector<std::string> readtextlines(const std::string& path, std::size_t maxbytes, treadfault& fault)
{
    const tfileread r = readfilecapped(path, maxbytes);
    fault = r.fault;
    return r.ok() ? splitlines(r.bytes) : std::vector<std::string>{};
}

bool savetextlines(const std::string& path, const std::vector<std::string>& lines, tsavewhen when)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return savefileatomic(path, utf8togbk(text), when);
}

std::string textboxfileerror(const std::string& path, const std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // UTF-8: every byte but a continuation byte begins a character
        const auto chars = static_cast<std::size_t>(std::count_if(
            lines[i].begin(), lines[i].end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        if (chars > textbox_maxlinechars)
            return "文件" + path + "的第" + std::to_string(i + 1) + "行超过" + std::to_string(textbox_maxlinechars) +
                   "个字符，未载入。";
    }
    return {};
}

bool iswritable(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && maywrite(path, st);
}

bool issafebarename(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20)
            return false;
    return true;
}

bool issaferelativepath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "..")
            return false;
        for (unsigned char c : seg)
            if (c < 0x20 || c == ':')
                return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::string>> readlinesortell(tnotifier& notifier, const std::string& path,
                                                        std::string_view shown, const std::string& missing,
                                                        std::size_t maxbytes)
{
    treadfault fault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, maxbytes, fault);
    if (fault == treadfault::none)
        return lines;
    const std::string why = readfaultwhy(path, fault);
    if (fault == treadfault::missing) {
        // A text that names no file gets the file; one that does, the cause.
        const std::string_view stop = "。";
        const std::string text = missing.ends_with(stop) ? missing.substr(0, missing.size() - stop.size()) : missing;
        notifier.showmessage(missing.find(shown) == std::string::npos ? text + "：" + std::string(shown) + "。"
                                                                       : withcause(missing, why));
    } else {
        notifier.showmessage(readfaultmessage(fault, path, shown, maxbytes));
    }
    return std::nullopt;
}

bool loadlistfile(tnotifier& notifier, const std::string& path, const std::vector<std::string>& defaults,
                  std::vector<std::string>& lines)
{
    lines.clear();
    if (filemissing(path)) {
        (void)makefolders(std::filesystem::path(path).parent_path().string()); // the save below names the failure
        if (!savetextlines(path, defaults)) {
            notifier.showmessage(withsavefaultcause("无法创建文件" + path, path));
            return false;
        }
    }
    treadfault fault = treadfault::none;
    lines = readtextlines(path, listfile_maxbytes, fault);
    if (fault == treadfault::none) {
        loadedwhole(path); // what a save writes comes from these lines
        return true;
    }
    notifier.showmessage(readfaultmessage(fault, path, path, listfile_maxbytes, true));
    return false;
}

#pragma once
// Files under the program folder: finding them, reading them, and saving them so that
// a failed save never destroys what was there before.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The program folder with a trailing '/': $ZIZ_HOME when set, else "rivavudoz" in the XDG
// data folder ($XDG_DATA_HOME, else ~/.local/share), never the build tree, which is deleted
// at will; the executable's folder only when there is no home folder at all.
std::string programfolder();

// The folder of the running executable, with a trailing '/': the program's own read-only
// files are installed beside it.
std::string executablefolder();
// Test hook: when not empty, the folder executablefolder gives.
extern std::string executablefolder_fortest;

// One of the program's own read-only files (pictures, sounds): under the program folder
// when it is there, else in bundle (beside the executable, where the build puts them); the
// program folder's path when neither has it.
std::string programresource(const std::string& folder, std::string_view relative,
                            const std::string& bundle = executablefolder());

// A relative path of the program ("save\\datainfo.ini" or "save/datainfo.ini") under a folder.
// When the exact name does not exist, a case-insensitive match of each part is accepted
// (files copied from Windows), except for the top folders save and database: always these names.
std::string resolvepath(const std::string& folder, std::string_view relative);

bool fileexists(const std::string& path);

// What a look at a path finds. Missing only when the name itself is not in a real folder
// (lstat gives ENOENT there, or for a folder on the way that is missing itself in its own);
// a folder that may not be searched, a dangling link at the name or on the way, a file where
// a folder should be, a loop or a failing disk cannot tell, and say why (cause).
enum class tfilestate : uint8_t { there, missing, cannottell };
struct tfileprobe {
    tfilestate state = tfilestate::there;
    std::string cause; // for cannottell: "没有权限", "/a/b是指向不存在位置的符号链接", "/a/b不是文件夹" ...
};
tfileprobe probefile(const std::string& path);
// Whether nothing at all stands at path (probefile's missing): only then may a file be made.
bool filemissing(const std::string& path);

// Makes the folder and those above it, except in a folder a load could not put back
// (isheldaway). Whether it is a folder now.
[[nodiscard]] bool makefolders(const std::string& path);

// Every file is read through readfilecapped: only a regular file (a link to /dev/zero or a
// pipe would never end) and only up to its cap, so that no file can make a start hang or
// run out of memory. A file refused for its kind, size or a read error is remembered for
// the rest of the run and never written over (savefileatomic), so that what the user had
// stays as it was.
constexpr std::size_t file_maxbytes = std::size_t{64} << 20;    // data files: groups, draws imported
constexpr std::size_t listfile_maxbytes = std::size_t{4} << 20; // settings and name lists

enum class treadfault : uint8_t {
    none,
    missing,
    unreadable, // a read error or no permission
    notregular, // a folder, device, pipe or socket
    toolarge,   // over the reader's cap
};

struct tfileread {
    std::string bytes;
    treadfault fault = treadfault::none;
    bool ok() const { return fault == treadfault::none; }
};

[[nodiscard]] tfileread readfilecapped(const std::string& path, std::size_t maxbytes);

// For the user, why the file at path was not read, with its cause ("文件save/x.txt无法读取，也不会
// 改写它，原因：没有权限。", "文件save/x.txt大于4MB，未读取，也不会改写它。"); shown names the file.
// Empty when it was read, and when it is missing unless missingtoo ("文件x无法读取，原因：文件不
// 存在。") for a reader that made or expected it.
std::string readfaultmessage(treadfault fault, const std::string& path, std::string_view shown, std::size_t maxbytes,
                             bool missingtoo = false);
// The fault alone, without what the program does about it ("文件save/x.txt大于4MB").
std::string readfaultcause(treadfault fault, std::string_view shown, std::size_t maxbytes);

// Files refused at a read are never written over until they have been read. A file of a
// program folder is kept by its path (as the program names it): whatever is put there later,
// even the same file given its permission back, is not written until a load takes the path
// off again (removerefusedfile) or nothing at all stands there; then a save makes the file
// without replacing what appeared meanwhile and takes the path off. Any other file (one the
// user picked) is kept by device, inode and change time: a file put in its place is another.
void addprogramfolder(const std::string& folder);
bool isprogramfile(const std::string& path);
// This path was refused at a read in this run and may not be written yet.
bool isrefusedfile(const std::string& path);
// Puts a path on the register (a reader that refused a file by its content, not its read)
// and takes it off (a load that read it whole).
void addrefusedfile(const std::string& path, treadfault fault = treadfault::unreadable, std::string cause = {},
                    std::size_t maxbytes = 0);
void removerefusedfile(const std::string& path);
// Takes every path under the folder off, for a start that reads them all afresh.
void clearrefusedfiles(const std::string& folder);
// The message of the read that refused the file, for a writer that may not write it ("文件x
// 无法读取，也不会改写它，原因：没有权限。"); empty when it may be written.
std::string refusedfilemessage(const std::string& path, std::string_view shown);
// What lets the program write the refused file at path again, for the refusal's message
// ("重新启动本软件或载入用户配置后会重新读取该文件"); empty when it may be written.
std::string refusedfilelift(const std::string& path);

// A writer's own read of the file it then writes (it merges its fields into what the file
// holds), while one lives on this thread. A file such a read refuses goes on the register as
// the save's refusal: it never replaces a loader's, and it comes off at a later such read that
// finds the file readable again and byte for byte what the program last read whole there (a
// loader that freed it, loadedwhole) or last wrote whole there. Only those two moments keep the
// file's digest; a loader's failed read forgets it.
class tsaveread {
public:
    tsaveread();
    ~tsaveread();
    tsaveread(const tsaveread&) = delete;
    tsaveread& operator=(const tsaveread&) = delete;
};
// The file at path was just read whole by a loader that takes it off the register
// (loadedwhole): the digest of that read is kept.
void keepreaddigest(const std::string& path);
// The fault a read of path would meet now, without reading it and without changing the register.
treadfault readfaultnow(const std::string& path, std::size_t maxbytes);

// What stands at path in place of a file that can be read and written ("是管道", "是符号链接，
// 指向文件夹", "是循环的符号链接" ...). Empty for a regular file (also behind a link), for
// nothing at all and for a link to a file not yet made. Nothing is opened: a pipe never blocks.
std::string irregularfile(const std::string& path);

// Opens a regular file of at most maxbytes for reading ("rb"), its size in size; null, with
// the fault, otherwise. For readers that read in place rather than into one string.
std::FILE* openfilecapped(const std::string& path, std::size_t maxbytes, treadfault& fault, uint64_t& size);

// Whole file as bytes; nullopt when it cannot be read or is refused (readfilecapped).
[[nodiscard]] std::optional<std::string> readfilebytes(const std::string& path, std::size_t maxbytes = file_maxbytes);

// One state of a file on disk: its size, its identity (device and inode) and its last
// modification. A file the program read or wrote and finds with the same stamp still holds
// what it held then, and need not be read to know it.
struct tfilestamp {
    uint64_t size = 0;
    uint64_t dev = 0;
    uint64_t ino = 0;
    int64_t mtimesec = 0;
    int64_t mtimensec = 0;
    bool operator==(const tfilestamp&) const = default;
};
// The stamp of the regular file at path (links followed); none when there is none.
std::optional<tfilestamp> filestampof(const std::string& path);
// The stamp of an open regular file; none when it is no regular file.
std::optional<tfilestamp> filestampoffd(int fd);

// A file a save replaced where no hard link could keep it: held open, so that what it held
// stays readable until keepheldbackup copies it. Closed (and its content gone) when dropped.
class theldfile {
public:
    theldfile() = default;
    theldfile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    theldfile(theldfile&& o) noexcept : fd_(std::exchange(o.fd_, -1)), path_(std::move(o.path_)) {}
    theldfile& operator=(theldfile&& o) noexcept;
    ~theldfile();
    theldfile(const theldfile&) = delete;
    theldfile& operator=(const theldfile&) = delete;
    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // The name the file had, beside which its backup goes.
    const std::string& path() const { return path_; }
    void close();

private:
    int fd_ = -1;
    std::string path_;
};

// A whole save over a file the program read or wrote before (ours: its stamp then). When the
// file found there is another one, or was changed (another program replaced it or wrote to
// it), it is kept: hard-linked to the next free "<file>.bak", "<file>.bak1" ... just before
// the new file is renamed over it, so that the file stands under one name or both at every
// moment and nothing is copied while the caller waits. Where the file system has no hard
// links it is held open instead (held), for keepheldbackup once the caller may take the time.
struct tsaveover {
    std::optional<tfilestamp> ours;    // none: the file found is not kept
    std::optional<tfilestamp> written; // the file as saved (or as found, holding the bytes)
    std::string backup;                // the hard link's name, when one was made
    theldfile held;
};

// Whether a save writes a file that holds exactly its bytes already. A save of what did not
// change then writes nothing, so it cannot fail on a full disk or a read-only file.
enum class tsavewhen : uint8_t { always, changed };

// Writes bytes to a temporary file beside path, flushes it and renames it over path.
// On any failure the old file is untouched and the temporary file removed; returns false.
// Never over a file that is no regular file or was refused when it was read.
// What the user set on the old file holds: one the user may not write (no write permission,
// for root no write bit at all) is not replaced, the new file gets the old one's permission
// bits, and a symbolic link stays while the file it leads to is replaced.
[[nodiscard]] bool savefileatomic(const std::string& path, std::string_view bytes, tsavewhen when = tsavewhen::always);
// The same, keeping the file it replaces as over says.
[[nodiscard]] bool savefileatomic(const std::string& path, std::string_view bytes, tsavewhen when, tsaveover& over);

// Removes a file of the program (the name itself: a link goes, never what it leads to) as a
// save writes one: never in a folder a load could not put back (isheldaway), never a file
// refused at its read while anything stands there, never past a folder that cannot be looked
// into. True when nothing stands at path any more; otherwise the file is as it was and
// savefaultcause(path) says why.
[[nodiscard]] bool removeprogramfile(const std::string& path);

// Appends bytes to the regular file at path and flushes them to the disk (fdatasync), when
// the file is exactly size bytes long, its last bytes are last, and the user may write it
// as savefileatomic judges it; otherwise nothing is written (notasexpected). A write that
// fails is cut back to size, so that no piece of it stays at the file's end; its error is
// then the one savefailure gives.
enum class tappend : uint8_t { written, failed, notasexpected };
[[nodiscard]] tappend appendfileexact(const std::string& path, uint64_t size, std::string_view last,
                                      std::string_view bytes);
// The same, when the file opened is also the one of stamp (set); after a write stamp is the
// file as written.
[[nodiscard]] tappend appendfileexact(const std::string& path, uint64_t size, std::string_view last,
                                      std::string_view bytes, std::optional<tfilestamp>& stamp);

// Whether the file at path is a regular file holding exactly bytes.
bool fileholds(const std::string& path, std::string_view bytes);
// Test hook: called when fileholds reads a file.
extern std::function<void(const std::string& path)> fileholds_reading;

// The system's error (errno) of the last savefileatomic of path on this thread when it
// failed, 0 when it succeeded, was never tried, or failed without one (a refused file).
int savefailure(const std::string& path);

// Copies the file byte for byte to "<path>.bak" beside it, or "<path>.bak1", "<path>.bak2" ...
// when that name is taken; never replaces a file. Written as a save is, into a temporary file
// beside, flushed and then renamed: a copy cut short by a kill never stands under a backup's
// name. The backup's path, empty when it failed.
[[nodiscard]] std::string keepbackup(const std::string& path);
// The same for a file a save held open (tsaveover), which is closed afterwards.
[[nodiscard]] std::string keepheldbackup(theldfile& held);
// Test hook: called while a backup is being copied, after its first piece is in the
// temporary file.
extern std::function<void(const std::string& temppath)> keepbackup_partwritten;

class tnotifier;

// Before the first rewrite of a file that was read with losses (lines or records dropped):
// its original kept byte for byte beside it (keepbackup) and the user told where, as
// "已损坏的" + kind + "“path”已原样备份为“backup”。". False, after a message, when it could
// not be kept: the file must then not be written over. A missing file outside a hold needs nothing.
[[nodiscard]] bool keepdamagedfile(tnotifier& notifier, const std::string& path, std::string_view kind);

// Text files: GBK on disk, UTF-8 in memory; lines end in CRLF when written and in
// CRLF or LF when read.
[[nodiscard]] std::optional<std::vector<std::string>> readtextlines(const std::string& path,
                                                    std::size_t maxbytes = file_maxbytes);
// The same with why there are no lines (fault), for a reader that must tell a missing file
// from a refused one.
[[nodiscard]] std::vector<std::string> readtextlines(const std::string& path, std::size_t maxbytes, treadfault& fault);
[[nodiscard]] bool savetextlines(const std::string& path, const std::vector<std::string>& lines,
                   tsavewhen when = tsavewhen::always);

// A text box that wraps lays a long unbroken line out in far more than linear time (a line
// of 300,000 digits holds it for seconds, megabytes for hours). A file read for one (a list
// of conditions or groups) is refused when a line holds more characters than this.
constexpr std::size_t textbox_maxlinechars = 20000;
// "文件" + path + "的第n行超过20000个字符，未载入。" for the first such line; empty when none.
std::string textboxfileerror(const std::string& path, const std::vector<std::string>& lines);

// Whether the program may write the file or folder: the permission, and for root, who
// passes every check, at least one write bit (a file made read-only on purpose).
bool iswritable(const std::string& path);

// A name taken from a file, the network or the user that must stay one bare name:
// no separator, drive letter, "..", or control character.
bool issafebarename(std::string_view name);
// A relative path that must stay inside its folder: no absolute path, drive letter,
// ".." or empty segment.
bool issaferelativepath(std::string_view path);

// Test hook: called between writing the temporary file and the rename; when it
// returns false the save fails as if the rename had failed.
extern std::function<bool(const std::string& temppath)> savefileatomic_beforerename;

// The lines of a file the user named or a page reads, or none after one message: missing is
// said of a missing file; one that is there but unreadable, no regular file (a pipe, a
// device) or over maxbytes is named (as shown) with its fault, and stays as it is.
[[nodiscard]] std::optional<std::vector<std::string>> readlinesortell(tnotifier& notifier, const std::string& path,
                                                        std::string_view shown, const std::string& missing,
                                                        std::size_t maxbytes = file_maxbytes);

// The lines of a list file, made first with defaults (and its folders) when it is missing;
// false after one message when it cannot be made or read.
[[nodiscard]] bool loadlistfile(tnotifier& notifier, const std::string& path, const std::vector<std::string>& defaults,
                  std::vector<std::string>& lines);

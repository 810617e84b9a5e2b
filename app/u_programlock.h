#pragma once
// One program at a time per program folder: two programs on one folder would each write
// their own copy of the draws over the other's at close. The lock is the kernel's (flock) on
// a file in the folder: it is held exactly while the program runs, dropped by the kernel when
// the process ends however it ends, and the file's content and age never decide. The file
// stays when the program ends; it is never removed, since a start that removed it while
// another held it open would lock a new file of the same name beside the other's.
// Only a regular file of this user is a lock: the lock file is never opened when something
// else stands at its name (a pipe would hold the start, a link lead it elsewhere), and what
// is opened is checked again on the open descriptor, so that the check and the lock are on
// the same file.
#include <string>

constexpr char programlock_file[] = ".rivavudoz.lock";
constexpr char programlock_running[] = "本软件已在运行。";
constexpr char programlock_unwritable[] = "程序文件夹不能写入，本软件无法运行：";

class tprogramlock {
public:
    // The lock of folder (with a trailing '/'), not yet taken.
    explicit tprogramlock(const std::string& folder);
    ~tprogramlock();
    tprogramlock(const tprogramlock&) = delete;
    tprogramlock& operator=(const tprogramlock&) = delete;

    // True when this program holds the folder now; false, with nothing written, when
    // another program that still runs holds it, the folder cannot take the lock file, the
    // lock file cannot be opened, or something other than a regular file of this user stands
    // at its name.
    [[nodiscard]] bool trylock();
    bool islocked() const { return fd_ >= 0; }
    // After trylock failed: why, for the user.
    std::string refusal() const;

private:
    std::string folder_;
    int fd_ = -1;        // open and locked while held; closed (and so unlocked) with the object
    bool running_ = false;
    std::string stands_; // what stands at the lock's name in place of a lock, when it does
    int error_ = 0;      // why an own lock file could not be opened or locked
    const char* failed_ = ""; // the step that failed on an own lock file: opening or locking
    bool created_ = false; // the file was not there: the folder could not take it
};

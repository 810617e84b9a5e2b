#pragma once
// One program at a time per program folder: two programs on one folder would each write
// their own copy of the draws over the other's at close. The lock is a file in the folder,
// held while the program runs; one left by a run that crashed (its process is gone) is
// taken over. Only a regular file of this user is a lock: the lock file is never opened when
// something else stands at its name (a pipe would hold the start, a link lead it elsewhere).
#include <QLockFile>

#include <string>

constexpr char programlock_file[] = ".rivavudoz.lock";
constexpr char programlock_running[] = "本软件已在运行。";
constexpr char programlock_unwritable[] = "程序文件夹不能写入，本软件无法运行：";

class tprogramlock {
public:
    // The lock of folder (with a trailing '/'), not yet taken.
    explicit tprogramlock(const std::string& folder);
    tprogramlock(const tprogramlock&) = delete;
    tprogramlock& operator=(const tprogramlock&) = delete;

    // True when this program holds the folder now; false, with nothing written, when
    // another program that still runs holds it, the folder cannot take the lock file, or
    // something other than a regular file of this user stands at its name.
    [[nodiscard]] bool trylock();
    bool islocked() const { return file_.isLocked(); }
    // After trylock failed: why, for the user.
    std::string refusal() const;

private:
    std::string folder_;
    QLockFile file_;
    std::string stands_; // what stands at the lock's name in place of a lock, when it does
};

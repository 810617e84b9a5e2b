#include "u_programlock.h"

#include <QString>

tprogramlock::tprogramlock(const std::string& folder)
    : folder_(folder), file_(QString::fromStdString(folder + programlock_file))
{
    // The program runs for hours: only a lock whose process is gone is stale, never an old one.
    file_.setStaleLockTime(0);
}

bool tprogramlock::trylock()
{
    return file_.tryLock(0);
}

std::string tprogramlock::refusal() const
{
    if (file_.error() == QLockFile::LockFailedError)
        return programlock_running;
    return programlock_unwritable + folder_;
}

#include "u_programlock.h"

#include <QString>

tprogramlock::tprogramlock(const std::string& folder) : file_(QString::fromStdString(folder + programlock_file))
{
    // The program runs for hours: only a lock whose process is gone is stale, never an old one.
    file_.setStaleLockTime(0);
}

bool tprogramlock::trylock()
{
    return file_.tryLock(0);
}

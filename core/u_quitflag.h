#pragma once
// The end of the session (SIGTERM, SIGINT, SIGHUP) reaches every long loop, whichever thread
// runs it and whether or not it lets events run: the signal handler raises one process-wide
// flag, and the loops' checks read it. A loop that sees it ends as its 停止 would (or as a
// failed run that changes nothing, where it has no 停止), quietly; control goes back to the
// event loop, which runs the session's end and its saves.
#include "u_errors.h"

#include <cstdint>

// Safe in a signal handler: a lock-free atomic store.
void requestquit() noexcept;
bool quitrequested() noexcept;
// A new session of the program (and the end of one): the flag goes down.
void clearquitrequest() noexcept;

// What a computation throws when it sees the flag in the middle of its work: the command's
// own error handling ends it without committing anything. Nobody reads its text: from the
// signal on the program's reports go to standard error.
class equit : public ezizerror {
public:
    equit() : ezizerror("会话结束，计算已停止") {}
};

// The check of a loop that ends by throwing.
inline void checkquit()
{
    if (quitrequested())
        throw equit();
}

// Whether a step shared by several callers reads the flag: only where the caller's command
// catches equit (the start's load, not the same load inside a slot that catches nothing).
enum class tquitcheck : uint8_t { no, yes };

inline void checkquit(tquitcheck when)
{
    if (when == tquitcheck::yes)
        checkquit();
}

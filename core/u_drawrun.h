#pragma once
// A command's run over the working draws, one draw at a time: the cursor on each record in
// turn, put back afterwards, and the session's end read at every draw. Every loop of a
// command that evaluates formulas over the draws (a chart series, a table fill) walks through
// here, so the quit signal reaches it, and any such loop written later, without a check of
// its own: the run ends by throwing equit, which its command catches at its top as a stopped
// run. Not for painting or the close's own steps, where nothing would catch it.
#include "u_quitflag.h"
#include "u_s_dm.h"

#include <cstdint>

// step(r) with the cursor of dm on record r, for r = first..last.
template <class F>
void rundraws(t_s_dm& dm, int32_t first, int32_t last, F&& step)
{
    const tcursorguard guard(dm);
    for (int32_t r = first; r <= last; ++r) {
        checkquit();
        dm.setrecno(r);
        step(r);
    }
}

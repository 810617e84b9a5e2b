#pragma once
// A state that evaluates indicators and formulas exactly as another one does, for worker
// threads: evaluating writes state (the cursor, gsmode, look-up caches), so each thread
// evaluates on a state of its own.
#include "u_public.h"

#include <memory>

// Copies into to everything indicators and formulas read of from: the working draws with
// their cursor, the kind, play way and counts, zones, cold/warm/hot settings, number
// properties, indicator collections and the chart-selection values. The raw draws, the
// group and condition tables and the notifier stay to's own.
void copyevalstate(const tpublic& from, tpublic& to);

// A new state in from's program folder, silent, filled by copyevalstate.
std::unique_ptr<tpublic> makeevalstate(const tpublic& from);

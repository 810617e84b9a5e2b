#pragma once
// What a save of one of the program's state files did.
#include <cstdint>

// Wrote the file (or found it holding those bytes already), had nothing to write (nothing
// was loaded, or its load was refused), or failed, which the save has said with its cause.
enum class tsaved : uint8_t { written, nothing, failed };

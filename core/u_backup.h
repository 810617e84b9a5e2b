#pragma once
// Keeping the user's original of a file beside it before the program first writes over a
// file it could not take as its own (damaged, or written by something else).
#include <string>

// Copies the file byte for byte to <path>.bak, or to <path>.bak.1, .bak.2 ... when that name
// holds something else; a backup already holding the same bytes is used again, so loading
// the same file twice leaves one copy. The backup's path; empty when the file could not be
// read or no copy could be written.
std::string keepbackup(const std::string& path);

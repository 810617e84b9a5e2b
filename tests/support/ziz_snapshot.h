#pragma once
// Every file under a folder, to show that a command wrote nothing (or exactly what it should).
#include <map>
#include <string>

// Relative path to bytes; a folder as its path with a trailing '/' and no bytes. Empty when
// the folder does not exist.
std::map<std::string, std::string> snapshot(const std::string& folder);

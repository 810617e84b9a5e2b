#pragma once
// A full disk for the saves of chosen files, without filling one.
#include "u_files.h"

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

// Saves of the close that fail as a full disk would make them: the files whose name holds
// one of these texts. tried notes the temporary file of every save that came to writing.
class tfulldisk {
public:
    std::vector<std::string> tried;

    explicit tfulldisk(std::vector<std::string> names)
    {
        savefileatomic_beforerename = [this, names = std::move(names)](const std::string& temp) {
            tried.push_back(temp);
            for (const std::string& n : names)
                if (temp.find(n) != std::string::npos) {
                    errno = ENOSPC;
                    return false;
                }
            return true;
        };
    }
    ~tfulldisk() { savefileatomic_beforerename = nullptr; }
    tfulldisk(const tfulldisk&) = delete;
    tfulldisk& operator=(const tfulldisk&) = delete;
};

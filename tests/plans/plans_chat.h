#pragma once
// Chat windows for the tests of 群发当前计划.
#include "u_zhgldeliver.h"

#include <algorithm>
#include <string>
#include <vector>

// The desktop as a list of titled windows; every call recorded.
class tfakechat final : public tchatwindows {
public:
    bool desktop = true;
    std::vector<std::string> open;
    std::string failpaste; // a window whose paste fails
    std::string clipboard;
    std::vector<std::string> log, warnings;

    bool available() override { return desktop; }
    void setclipboard(const std::string& text) override { clipboard = text; }
    std::string find(const std::string& title) override
    {
        log.push_back("find " + title);
        return std::find(open.begin(), open.end(), title) != open.end() ? title : std::string();
    }
    bool activate(const std::string& w) override
    {
        log.push_back(w + ": restore, activate");
        return true;
    }
    bool paste(const std::string& w) override
    {
        log.push_back(w + ": paste");
        return w != failpaste;
    }
    bool key(const std::string& w, const std::string& k, bool down) override
    {
        log.push_back(w + ": " + k + (down ? " down" : " up"));
        return true;
    }
    void wait(int32_t) override {}
    void warn(const std::string& text, const std::string& caption) override { warnings.push_back(caption + ": " + text); }
};


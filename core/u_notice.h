#pragma once
// Messages that report no failure: a damaged file kept as a backup before it is rewritten, a
// file left as the start-up said. A notifier that tells them apart from failures (the close
// counts only failures) derives from tnoticeable too; any other shows them as messages.
#include "u_notifier.h"

#include <string>
#include <string_view>
#include <vector>

class tnoticeable {
public:
    virtual ~tnoticeable() = default;
    virtual void shownotice(const std::string& text) = 0;
};

inline void shownotice(tnotifier& n, const std::string& text)
{
    if (auto* noticeable = dynamic_cast<tnoticeable*>(&n))
        noticeable->shownotice(text);
    else
        n.showmessage(text);
}

// Holds the messages and notices told to it, in their order, until release passes them on:
// what a command says once its sender has the answer. Everything else goes on at once.
class theldnotifier final : public tnotifier, public tnoticeable {
public:
    explicit theldnotifier(tnotifier& to) : to_(to) {}
    void showmessage(const std::string& text) override { held_.push_back({text, false}); }
    void shownotice(const std::string& text) override { held_.push_back({text, true}); }
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override
    {
        return to_.ask(text, caption, buttons);
    }
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override
    {
        return to_.pickfile(caption, filter, forsave);
    }
    std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                           bool forsave) override
    {
        return to_.pickfilein(caption, filter, folder, forsave);
    }
    tfilechoice choosefile(const tfilerequest& r) override { return to_.choosefile(r); }
    void opentext(const std::string& path) override { to_.opentext(path); }
    void playsound(const std::string& path) override { to_.playsound(path); }
    void showwait(const std::string& text) override { to_.showwait(text); }
    // Passes on what it held, in order, to n (the notifier in force by then).
    void release(tnotifier& n)
    {
        std::vector<theld> held = std::move(held_);
        held_.clear();
        for (const theld& h : held) {
            if (h.notice)
                ::shownotice(n, h.text);
            else
                n.showmessage(h.text);
        }
    }

private:
    struct theld {
        std::string text;
        bool notice;
    };
    tnotifier& to_;
    std::vector<theld> held_;
};

// What a save says of a file it leaves alone because the start could not read it.
inline std::string keptfilenotice(std::string_view shown)
{
    return std::string(shown) + "无法读取，为保护原文件，本次未保存。";
}

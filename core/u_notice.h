#pragma once
// Messages that report no failure: a damaged file kept as a backup before it is rewritten, a
// file left as the start-up said. A notifier that tells them apart from failures (the close
// counts only failures) derives from tnoticeable too; any other shows them as messages.
#include "u_notifier.h"

#include <string>
#include <string_view>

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

// What a save says of a file it leaves alone because the start could not read it.
inline std::string keptfilenotice(std::string_view shown)
{
    return std::string(shown) + "无法读取，为保护原文件，本次未保存。";
}

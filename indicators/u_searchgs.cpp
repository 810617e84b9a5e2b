#include "u_searchgs.h"

#include "u_errors.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbvalue.h"

bool tsearchgs::start(const std::string& key)
{
    next_ = 0;
    key_ = trim(key);
    const int32_t last = pub_.workdm.recordcount();
    if (last == 0)
        return false;
    int32_t v = zb_nokey;
    try {
        const tcursorguard cursor(pub_.workdm);
        pub_.workdm.setrecno(last);
        v = getzbvalue(pub_, false, key_);
    } catch (const ezizerror&) {
        v = zb_nokey;
    }
    if (key_.empty() || v == zb_nokey) {
        pub_.notifier->showmessage("指标代码有误");
        return false;
    }
    next_ = last;
    return true;
}

bool tsearchgs::step(std::string& line)
{
    if (next_ <= 0)
        return false;
    const tcursorguard cursor(pub_.workdm);
    pub_.workdm.setrecno(next_);
    std::string value;
    try {
        value = std::to_string(getzbvalue(pub_, false, key_));
    } catch (const ezizerror& e) {
        value = e.what(); // a value that fails on this draw: said on its line
    }
    line = std::to_string(pub_.workdm.field(0)) + " " + value;
    --next_;
    return true;
}

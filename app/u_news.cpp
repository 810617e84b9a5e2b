#include "u_news.h"

namespace {

void nextitem(tnoticeinfo& list)
{
    list.current = list.count > 0 ? (list.current + 1) % list.count : 0;
}

} // namespace

void ensurenewsitem(tnoticeinfo& list, const char* title)
{
    if (list.current < 0 || list.current >= list.count)
        list.current = 0;
    if (list.count > 0)
        return;
    list.count = 1;
    list.current = 0;
    list.items[0] = {title, ""};
}

tnewspoint newstick1(tnoticeinfo& list, int32_t& tag, tnewsstate& state, int32_t labelwidth,
                     int32_t labelheight, int32_t textwidth, int32_t textheight)
{
    if (state.newsscroll) {
        tag -= 1;
        const tnewspoint at{tag, 1};
        if (tag < -textwidth) {
            state.newsscroll = false;
            tag = -labelheight;
            nextitem(list);
        }
        return at;
    }
    if (tag != 0) {
        tag += 1;
    } else if (++state.newspause >= news_rest) {
        state.newspause = 0;
        // Too wide a title scrolls sideways from the next tick; the others slide down.
        if (textwidth > labelwidth)
            state.newsscroll = true;
        else
            tag += 1;
    }
    const tnewspoint at{1, tag};
    if (tag > textheight) {
        tag = -labelheight;
        nextitem(list);
    }
    return at;
}

tnewspoint newstick2(tnoticeinfo& list, int32_t& tag, int32_t labelwidth, int32_t textwidth)
{
    tag -= 1;
    const tnewspoint at{tag, 1};
    if (tag < -textwidth) {
        tag = labelwidth;
        nextitem(list);
    }
    return at;
}

tstatuspanels statuspanels(int32_t clientwidth)
{
    const int32_t panel0 = clientwidth / 2;
    return {panel0, clientwidth - panel0 - 4};
}

#pragma once
// The number-group page on the change bus: its three answers on the slot f_zh, and the
// analysis views it tells after it removed the forecast row.
#include "u_bus.h"
#include "u_zh.h"

#include <functional>

// The page's views are the bus's notifyviews with data changed.
class tbusviews final : public tzhviews {
public:
    explicit tbusviews(const tbus& bus) : bus_(bus) {}
    void notifyviews() override { bus_.notifyviews(wm_datachanged); }

private:
    const tbus& bus_;
};

// Attaches the page to the slot f_zh: data changed, kind or play way changed and indicator
// collections reloaded reach its answers; other messages pass it by. then hears each of the
// three after the page answered it (its window shows the new state).
void attachzhpage(tbus& bus, tzhpage& page, std::function<void(int32_t message)> then = {});

#include "u_bus.h"

#include <utility>

namespace {
std::size_t slot(tbusreceiver r)
{
    return static_cast<std::size_t>(r);
}
} // namespace

void tbus::attach(tbusreceiver receiver, thandler handler)
{
    handlers_[slot(receiver)] = std::move(handler);
}

void tbus::detach(tbusreceiver receiver)
{
    handlers_[slot(receiver)] = nullptr;
}

bool tbus::attached(tbusreceiver receiver) const
{
    return static_cast<bool>(handlers_[slot(receiver)]);
}

void tbus::send(tbusreceiver receiver, int32_t message) const
{
    // A copy: a handler may detach itself or another receiver while it runs.
    const thandler handler = handlers_[slot(receiver)];
    if (handler)
        handler(message);
}

void tbus::broadcast(int32_t message) const
{
    for (int r = 0; r < bus_receivercount; ++r)
        send(static_cast<tbusreceiver>(r), message);
}

void tbus::notifyviews(int32_t message) const
{
    for (tbusreceiver r : bus_views)
        send(r, message);
}

tpagereceiver::tpagereceiver(thandler handler, tshowing showing)
    : handler_(std::move(handler)), showing_(std::move(showing))
{
}

void tpagereceiver::operator()(int32_t message)
{
    const bool showing = showing_();
    if (message == wm_datachanged && !showing) {
        stale_ = true;
        return;
    }
    if (showing)
        flush();
    if (message == wm_datachanged)
        stale_ = false;
    answer(message);
}

void tpagereceiver::flush()
{
    if (!stale_)
        return;
    stale_ = false;
    answer(wm_datachanged);
}

void tpagereceiver::answer(int32_t message)
{
    ++answered_;
    handler_(message);
}

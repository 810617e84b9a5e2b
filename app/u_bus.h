#pragma once
// The change bus: how the main window tells itself and the pages that the draws, the kind,
// the play way or the indicator collections changed. Delivery is synchronous and in a fixed
// order of receivers, whatever order they attached in, so the main window's own state
// (status line, alarms) is current before any page refreshes.
#include <array>
#include <cstdint>
#include <functional>

constexpr int32_t wm_datachanged = 1034;    // the draws of the working set changed
constexpr int32_t wm_playwaychanged = 1035; // the kind or the play way is (re)established
constexpr int32_t wm_zbsetchanged = 1036;   // the system indicator collection was reloaded
constexpr int32_t wm_selfzbchanged = 1037;  // the user's own indicators were edited
constexpr int32_t wm_dataupdated = 1038;    // from outside: refresh and rebuild
constexpr int32_t wm_adddraw = 1039;        // from outside: append one draw

// The receivers, in the order broadcast reaches them.
enum class tbusreceiver { f_main, f_fxd, f_zh, f_tjq, f_tdsh, f_moredb, f_predict, f_zhgl, f_zbpx, f_set };
constexpr int bus_receivercount = 10;

// The three analysis views that notifyviews reaches, in its order.
inline constexpr std::array<tbusreceiver, 3> bus_views = {tbusreceiver::f_fxd, tbusreceiver::f_tjq,
                                                         tbusreceiver::f_moredb};

class tbus {
public:
    using thandler = std::function<void(int32_t message)>;

    // One handler per receiver; attaching again replaces it.
    void attach(tbusreceiver receiver, thandler handler);
    void detach(tbusreceiver receiver);
    bool attached(tbusreceiver receiver) const;

    // To every attached receiver in the order of tbusreceiver, each finishing before the next.
    void broadcast(int32_t message) const;
    // To the attached analysis views only (after the forecast row was added or removed).
    void notifyviews(int32_t message) const;

private:
    void send(tbusreceiver receiver, int32_t message) const;

    std::array<thandler, bus_receivercount> handlers_;
};

// A page's receiver that recomputes only while its page shows. A hidden page notes that the
// draws changed and answers wm_datachanged just before it shows again (flush), so what the
// user sees is what answering at once would have given; one answer covers any number of
// changes, since the handler reads the draws as they are then. Other messages are answered
// at once: they reload what the page keeps of the kind, which other commands save.
class tpagereceiver {
public:
    using thandler = tbus::thandler;
    using tshowing = std::function<bool()>;

    tpagereceiver(thandler handler, tshowing showing);

    void operator()(int32_t message);
    // Answers the change the page noted while hidden.
    void flush();
    bool stale() const { return stale_; }
    // How many messages the page has answered so far.
    int64_t answered() const { return answered_; }

private:
    void answer(int32_t message);

    thandler handler_;
    tshowing showing_;
    bool stale_ = false;
    int64_t answered_ = 0;
};

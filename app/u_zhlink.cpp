#include "u_zhlink.h"

void attachzhpage(tbus& bus, tzhpage& page, std::function<void(int32_t message)> then)
{
    bus.attach(tbusreceiver::f_zh, [&page, then = std::move(then)](int32_t message) {
        switch (message) {
        case wm_datachanged: page.datachanged(); break;
        case wm_playwaychanged: page.playwaychanged(); break;
        case wm_zbsetchanged: page.zbsetchanged(); break;
        default: return;
        }
        if (then)
            then(message);
    });
}

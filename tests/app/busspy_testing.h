#pragma once
// Listening to every broadcast on the settings page's slot of the bus: the last receiver,
// so a test hears each message after every page did. The message is handed on to the
// settings page, which keeps its own reaction.
#include "f_main.h"
#include "f_set.h"

#include <cstdint>
#include <vector>

inline void listenonsetslot(Tf_main& main, std::vector<int32_t>& heard)
{
    main.bus().attach(tbusreceiver::f_set, [&main, &heard](int32_t m) {
        heard.push_back(m);
        if (main.f_set)
            main.f_set->onmessage(m);
    });
}

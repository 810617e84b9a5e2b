// 智能推荐 from the main window: the window, then its result handed to the number-group
// page and the schemes written back.
#include "f_hint.h"
#include "f_main.h"
#include "f_qh.h"
#include "f_zntj.h"
#include "u_bus.h"
#include "u_zntj.h"

void Tf_main::n_zntjClick()
{
    if (!f_zntj)
        f_zntj = new Tf_zntj(pub_, *indicatorforms.f_qh, *indicatorforms.f_hint, this);
    f_zntj->exec();
    // The views that listed a forecast row the duplex calculation removed read the draws again.
    if (f_zntj->forecastdropped)
        notifyviews(wm_datachanged);
    zntjhandover(pub_, f_zntj->exportreq);
    f_zntj->savefa();
}

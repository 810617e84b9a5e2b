// The main window's draw-update check: the timer starts a worker that asks the update
// module, and the answer comes back here to set the sites and show or hide the notice.
#include "f_main.h"

#include "f_inform.h"
#include "u_datainfo.h"
#include "u_dirup.h"
#include "u_files.h"

#include <QApplication>
#include <QTimer>

void Tf_main::startdirup()
{
    dirup_ = std::make_unique<tdirup>(executablefolder() + dirup_module,
                                      [this](const tdirupanswer& a) { ondirupanswer(a); });
    dirup_->setidle();
    connect(timer_dirup, &QTimer::timeout, this, &Tf_main::timer_dirupTimer, Qt::UniqueConnection);
    // A broken setting of no time at all would ask the module without pause.
    const int32_t interval = pub_.cpdatainfo.i_interval;
    timer_dirup->setInterval(interval > 0 ? interval : tcpdatainfo{}.i_interval);
    if (pub_.cpdatainfo.b_allow == 1)
        timer_dirup->start();
    timer_dirupTimer(); // one check at once, whatever the setting
}

// A dialog in front blocks the check; the program minimized, or the user in the main
// window or the alarm pop-up, lets it run.
bool Tf_main::dirupmaycheck() const
{
    if (isMinimized())
        return true;
    if (QApplication::activeModalWidget())
        return false;
    const QWidget* active = QApplication::activeWindow();
    // The new-draw notice never takes the focus, but where a platform activates it anyway it
    // must not stop the checks while it shows.
    return !active || active == this || active->objectName() == "f_alarm" || active == f_inform;
}

void Tf_main::timer_dirupTimer()
{
    if (!dirup_ || !dirupmaycheck())
        return;
    dirup_->start(dirupquery(pub_));
}

void Tf_main::ondirupanswer(const tdirupanswer& answer)
{
    if (!answer.called || !f_inform)
        return; // no module: the next tick tries again
    applydirupsite(pub_.cpdatainfo, answer.autochange, answer.site);
    if (!answer.found) {
        f_inform->hide();
        return;
    }
    if (pub_.cpdatainfo.b_auto_gxsjq == 1)
        return;
    f_inform->showinfo(dirupinfotext(splitdirupanswer(answer.text)));
    playsound("sound/dingdong.wav");
}

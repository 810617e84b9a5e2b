#include "u_dialogrun.h"

#include "u_quitflag.h"

#include <QApplication>
#include <QDialog>

void tdialogrun::start()
{
    stopped_ = false;
    clock_.start();
}

bool tdialogrun::next()
{
    if (!stopped() && (intervalms_ <= 0 || !clock_.isValid() || clock_.elapsed() >= intervalms_)) {
        QApplication::processEvents();
        clock_.start();
    }
    return !stopped();
}

bool tdialogrun::stopped() const
{
    // A closed dialog is hidden, whoever closed it: its own reject, or the forced close's.
    // The quit flag is seen before the event loop gets to the signal's close.
    return stopped_ || quitrequested() || !dialog_.isVisible();
}

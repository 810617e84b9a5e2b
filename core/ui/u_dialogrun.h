#pragma once
// A long command that runs on the GUI thread from a dialog's button lets the window's events
// run now and then, so that its 停止 can be pressed and the window repaints. Closing the
// dialog (返回 or 取消, the close box, Esc, or the forced close at the session's end, which
// ends every open dialog) ends the run as 停止 does: nothing goes on computing behind a
// window nobody sees, and the program's end never waits for it. So does the quit signal's
// flag, also between two rounds of events.
#include <QElapsedTimer>

class QDialog;

class tdialogrun {
public:
    // intervalms: how often the events run; 0 at every step.
    explicit tdialogrun(QDialog& dialog, int intervalms = 20) : dialog_(dialog), intervalms_(intervalms) {}

    // A new run, not stopped.
    void start();
    // Between two steps: lets the waiting events run when their time has come; false once
    // the run is to end.
    bool next();
    // 停止: the run ends at its next step.
    void stop() { stopped_ = true; }
    // The run was stopped, or its dialog closed.
    bool stopped() const;

private:
    QDialog& dialog_;
    int intervalms_;
    QElapsedTimer clock_;
    bool stopped_ = false;
};

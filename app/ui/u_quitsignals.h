#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, kill) end the session: the program closes
// without a box or question, saving the draws and settings it loaded. The handler only
// raises the process-wide quit flag (u_quitflag: long loops that run no events read it) and
// writes a byte into a pipe, both safe in a signal handler; whichever event loop runs next,
// a modal box's included, reads it and calls quit.
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
struct sigaction;

class tquitsignals : public QObject {
public:
    // One at a time: the signals go to the newest; its destruction puts back the handlers
    // that were there before.
    explicit tquitsignals(std::function<void()> quit, QObject* parent = nullptr);
    ~tquitsignals() override;
    tquitsignals(const tquitsignals&) = delete;
    tquitsignals& operator=(const tquitsignals&) = delete;

    // False when the pipe or a handler could not be set up: the signals then end the
    // program as they would without it.
    bool active() const { return active_; }

private:
    void received();

    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
    int pipe_[2] = {-1, -1};
    bool active_ = false;
    // What was there before, put back at destruction.
    std::unique_ptr<struct sigaction[]> previous_; // one per signal
    int previousfd_ = -1;
};

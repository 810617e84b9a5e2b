#include "u_quitsignals.h"

#include "u_quitflag.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> quitsignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the newest instance's pipe, read by the handler.
volatile std::sig_atomic_t writefd = -1;

extern "C" void onquitsignal(int)
{
    const int saved = errno;
    requestquit(); // for the loops that run no events
    const char byte = 1;
    if (writefd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(writefd, &byte, 1); // a full pipe has a quit waiting
    }
    errno = saved;
}

} // namespace

tquitsignals::tquitsignals(std::function<void()> quit, QObject* parent) : QObject(parent), quit_(std::move(quit))
{
    clearquitrequest(); // a new session
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &tquitsignals::received);
    previousfd_ = writefd;
    writefd = pipe_[1];
    previous_ = std::make_unique<struct sigaction[]>(quitsignals.size());
    struct sigaction sa {};
    sa.sa_handler = onquitsignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    active_ = true;
    for (std::size_t i = 0; i < quitsignals.size(); ++i)
        active_ = ::sigaction(quitsignals[i], &sa, &previous_[i]) == 0 && active_;
}

tquitsignals::~tquitsignals()
{
    if (pipe_[0] < 0)
        return;
    for (std::size_t i = 0; i < quitsignals.size(); ++i)
        ::sigaction(quitsignals[i], &previous_[i], nullptr);
    writefd = previousfd_;
    clearquitrequest(); // the session is over
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void tquitsignals::received()
{
    char buf[64];
    while (::read(pipe_[0], buf, sizeof buf) > 0) {
    }
    if (quit_)
        quit_();
}

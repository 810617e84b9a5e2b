#include "ziz_killedswap.h"

#include "u_compression.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int killatstep = -1;

void killat(int step)
{
    if (step == killatstep)
        ::raise(SIGKILL);
}

} // namespace

bool loadkilledafter(const std::string& folder, const std::string& packed, int step, bool exchange)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        swapnoexchange_fortest = !exchange;
        killatstep = step;
        swapstep_fortest = killat;
        (void)uncompressfolder(folder, packed);
        ::_exit(0); // not killed: the step was never reached
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string swapmarkertext(const std::string& backup, const std::string& staging, const std::string& identity)
{
    return "backup=" + backup + "\nstaging=" + staging + "\n" + identity;
}

std::string swapmarkeridentity(const std::string& folder)
{
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return {};
    return "device=" + std::to_string(st.st_dev) + "\ninode=" + std::to_string(st.st_ino) + "\n";
}

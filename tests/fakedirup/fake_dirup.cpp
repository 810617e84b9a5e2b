// A stand-in for the draw-update module: it answers what the test scripted, records what
// it was asked, and can throw or block until the test releases it.
#include "dirup_plugin.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

std::mutex m;
std::condition_variable released;
bool open = true;
int32_t result = 0;
std::string answer;
int32_t siteout = 0;
int32_t mode = 0; // 0 answer, 1 throw, 2 block until fake_release
int32_t calls = 0;
std::string seen;

} // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t CreateDLLForm(char* buffer, const char* kindname, int32_t autochange,
                                                             int32_t* site, int32_t lastissue, int32_t checksite,
                                                             int32_t quicksite)
{
    std::unique_lock lock(m);
    ++calls;
    seen = std::string(kindname) + "|" + std::to_string(autochange) + "|" + std::to_string(*site) + "|" +
           std::to_string(lastissue) + "|" + std::to_string(checksite) + "|" + std::to_string(quicksite);
    *site = siteout;
    if (mode == 1)
        throw std::runtime_error("module failure");
    if (mode == 2) {
        open = false;
        released.wait(lock, [] { return open; });
    }
    std::strncpy(buffer, answer.c_str(), DIRUP_ANSWER_SIZE);
    return result;
}

__attribute__((visibility("default"))) void fake_script(int32_t r, const char* text, int32_t site, int32_t how)
{
    const std::lock_guard lock(m);
    result = r;
    answer = text;
    siteout = site;
    mode = how;
}

__attribute__((visibility("default"))) void fake_release()
{
    {
        const std::lock_guard lock(m);
        open = true;
        mode = 0;
    }
    released.notify_all();
}

__attribute__((visibility("default"))) int32_t fake_calls()
{
    const std::lock_guard lock(m);
    return calls;
}

// What the last call was given: kind|autochange|site in|last issue|check site|quick site.
__attribute__((visibility("default"))) const char* fake_seen()
{
    const std::lock_guard lock(m);
    static std::string copy;
    copy = seen;
    return copy.c_str();
}
}

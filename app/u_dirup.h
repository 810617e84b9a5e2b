#pragma once
// The draw-update check: a short-lived worker thread asks the optional module
// dirup.so beside the executable whether a draw newer than the last stored one exists. The worker gets
// copies of what the module needs and touches no program state; its answer is handed to
// the GUI thread, which alone changes settings and windows.
#include "u_datainfo.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct tpublic;

// Installed with the program, beside the executable: code is never loaded from the program
// folder, which holds the user's data and what downloads put there.
constexpr char dirup_module[] = "dirup.so";

// What the module is asked, copied on the GUI thread.
struct tdirupquery {
    std::string kindname;
    int32_t lastissue = 0; // 0 when no draw is stored
    bool autochange = false;
    int32_t checksite = 0;
    int32_t quicksite = 0;
};

struct tdirupanswer {
    bool called = false; // false: no module or no entry
    bool autochange = false; // the flag the module was given
    bool found = false;  // a newer draw exists; false also when the call threw
    int32_t site = 0;    // the site index the module handed back
    std::string text;    // the answer buffer as UTF-8
};

// The question for the current kind; reads the last raw draw without moving basedm's cursor.
tdirupquery dirupquery(const tpublic& pub);

// Loads the module at path (kept loaded) and asks it; blocks as long as the module takes.
tdirupanswer calldirup(const std::string& path, const tdirupquery& query);

// The answer buffer's bytes up to the first zero (at most 254), bad UTF-8 as "?".
std::string dirupanswertext(const char* buffer, std::size_t size);

// The answer split at its first blank into the issue and the rest, the rest at its first
// blank into the numbers and an ignored remainder.
struct tdirupdraw {
    std::string issue, numbers;
};
tdirupdraw splitdirupanswer(std::string_view text);
// The notice's draw text.
std::string dirupinfotext(const tdirupdraw& draw);

// The site the module asks for, when it may switch sites: both site settings take it when
// it fits a byte and differs from b_check_site. True when they changed.
bool applydirupsite(tcpdatainfo& info, bool autochange, int32_t site);

// At most one worker at a time. The answer reaches onanswer on the thread that owns this
// object; destroying it drops answers still to come and never waits for a worker, so a
// module that hangs cannot hold up the program's end.
class tdirup {
public:
    using tanswerfn = std::function<void(const tdirupanswer&)>;

    tdirup(std::string modulepath, tanswerfn onanswer);
    ~tdirup();
    tdirup(const tdirup&) = delete;
    tdirup& operator=(const tdirup&) = delete;

    // dirup_idle: 1 while a worker may be started.
    bool idle() const;
    void setidle();
    // Starts a worker with query when none runs; true when started.
    bool start(tdirupquery query);

private:
    struct tchannel;
    std::string modulepath_;
    std::shared_ptr<tchannel> channel_;
};

#pragma once
// The conditions of one filter run, compiled, and their evaluation over many candidates on
// one or several threads. The caller's thread evaluates on the page's own state; each further
// thread (a helper of the page's team, kept between runs) on a private copy of what
// indicators read (copyevalstate), with trees compiled for it. The enumeration is cut into
// chunks that threads take in order; results are merged in enumeration order, and an error
// is the one the earliest candidate raised, exactly as one thread gives them.
#include "u_zhcheck.h"
#include "u_zhgen.h"
#include "u_zhteam.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

class tzhconds {
public:
    // Compiles every condition of the page on its state; error() tells the first that failed.
    // Runs on several threads take team's.
    tzhconds(tzhpage& page, tzhteam& team);
    ~tzhconds();
    const std::string& error() const { return error_; }

    // Appends the accepted candidates of genzh to zh_result after zh_result_count.
    void genzh(std::span<const int32_t> zselnums);
    // Keeps, in order, the groups of zh_result that pass the check (继续过滤): they are put
    // into spare (made when null), which then changes places with the list. An error leaves
    // the list as it was.
    void filterresult(std::unique_ptr<tzh_result>& spare);
    // How many groups of countcondzh's space fail condition a.
    int64_t countfails(int32_t a, int32_t start, int32_t end);
    // The same for conditions 1..n at once (no advanced condition), one walk over the space.
    std::vector<int64_t> countfailseach(int32_t n, int32_t start, int32_t end);

    // Wakes the helpers, once, when a run over that many candidates will use them: waking
    // takes longer than a short step, so the page does it before the steps it takes first.
    void prewake(int64_t candidates);

    // One check on the page's state, with the page as it stands now.
    [[nodiscard]] bool checkzh(const uint8_t* group);
    [[nodiscard]] bool checkcondzh(int32_t a, const uint8_t* group);

private:
    struct tworker;
    // How a run of chunks ends: chunks after one whose groups pass limit are not needed;
    // partial: the results of the chunks before an error still go to the list; early: a
    // chunk's results may be placed as soon as the chunks before it are settled, before the
    // run ends (placing shows nothing of a run that fails); needstate: workers evaluate trees
    // on copies of the page's state.
    struct trunrules {
        int64_t limit = std::numeric_limits<int64_t>::max();
        bool partial = false;
        bool early = false;
        bool needstate = true;
    };
    // The weight of the chunks placed and the error the last of them raised.
    struct tmerged {
        int64_t total = 0;
        std::exception_ptr error;
    };

    // Each thread (0 .. threads - 1) makes its work with makework(check, thread) and runs
    // work(chunk, result) on the chunks it takes; place(result, offset) puts the results of
    // the chunks up to the first that raised or passed the limit where they go, offset being
    // the weight of the chunks before, on any thread. An error of the threads' setup is
    // rethrown, nothing (more) placed.
    template <class Result, class Make, class Place>
    tmerged runchunks(int64_t chunks, const trunrules& rules, Make makework, Place place);
    int32_t threadcount(int64_t chunks) const;
    void readyworkers(int32_t count);
    // The check a worker evaluates with: its own state and trees when needstate.
    const tzhcheck& workercheck(tworker& w, tzhteam::tseat& seat, bool needstate);
    // The accepted rows of a thread, emptied; kept from run to run so that a run does not
    // grow them anew.
    std::vector<tzh_result_item>& startbuffer(std::size_t thread);

    tzhpage& page_;
    tzhcheck main_;
    std::string error_;
    tzhteam& team_;
    std::vector<std::unique_ptr<tworker>> workers_;
    bool woken_ = false;
};

#pragma once
// The conditions of one filter run, compiled, and their evaluation over many candidates on
// one or several threads. The caller's thread evaluates on the page's own state; each further
// thread on a private copy of what indicators read (copyevalstate), with trees compiled for
// it. The enumeration is cut into chunks that threads take in order; results are merged in
// enumeration order, and an error is the one the earliest candidate raised, exactly as one
// thread gives them.
#include "u_zhcheck.h"
#include "u_zhgen.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class tzhconds {
public:
    // Compiles every condition of the page on its state; error() tells the first that failed.
    explicit tzhconds(tzhpage& page);
    ~tzhconds();
    const std::string& error() const { return error_; }

    // Appends the accepted candidates of genzh to zh_result after zh_result_count.
    void genzh(std::span<const int32_t> zselnums);
    // Keeps, in order, the groups of zh_result that pass the check (继续过滤). An error
    // leaves the list as it was.
    void filterresult();
    // How many groups of countcondzh's space fail condition a.
    int64_t countfails(int32_t a, int32_t start, int32_t end);
    // The same for conditions 1..n at once (no advanced condition), one walk over the space.
    std::vector<int64_t> countfailseach(int32_t n, int32_t start, int32_t end);

    // One check on the page's state, with the page as it stands now.
    bool checkzh(const uint8_t* group);
    bool checkcondzh(int32_t a, const uint8_t* group);

private:
    struct tworker;

    // Runs work(check, data, chunk, result) for chunks 0..chunks-1 and hands the results to
    // merge in chunk order, up to the first chunk that raised an error (then rethrown); once
    // the chunks done add more than limit groups, later chunks are left out.
    template <class Result, class Work, class Merge>
    void runchunks(int64_t chunks, int64_t limit, Work work, Merge merge);
    int32_t threadcount(int64_t chunks) const;
    void readyworkers(int32_t count);

    tzhpage& page_;
    tzhcheck main_;
    std::string error_;
    std::vector<std::unique_ptr<tworker>> workers_;
};

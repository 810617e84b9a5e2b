#pragma once
// The search behind 优化方案 and 单个公式搜索: random linear combinations of one indicator's
// values on the L draws before the tested one, folded into a value range, either taken as
// they come (随机生成) or back-tested over a range of issues and kept only when their
// accuracy lies in a band and the miss-run rules hold (搜索生成). The dialog steps it from
// its timer; a test steps it with a scripted generator.
#include "u_tdsh.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct tpublic;
class tbtreenode;

// What a candidate is right against: 0 main-number kill, 1 special-number kill, 2 main-number
// fix, 3 special-number fix, 4 tail kill, 5 indicator kill (the target formula), 6 big base.
enum class tscfakind : uint8_t { hmsh, lmsh, hmtd, fqtd, hmsw, selfzb, ddtj };

// A miss-run rule: ticked, its value, and the first N formulas it applies to (R1 applies to
// every formula and has no N).
struct tscfarule {
    bool on = false;
    int32_t value = 1;
    int32_t first = 5;
};

struct tscfasettings {
    bool search = true; // 搜索生成; false: 随机生成
    tscfakind kind = tscfakind::hmsh;
    int32_t ddstyle = 0;   // 大底: 0 单选, 1 组六, 2 组三, 3 组选
    std::string targetgs;  // kind 5
    int32_t count = 1;     // formulas the run produces
    std::string zbcode = "z_hw";
    int32_t hsqs = 6;      // L
    int32_t from = 1, to = 10;
    double bandfrom = 80, bandto = 100;
    int32_t firstqh = 0, lastqh = 0;
    tscfarule contwrong, fa_contwrong, wronggs_per_qs, fags_lastlc; // R1 .. R4
};

// "((c1*ref(z,1))+...+(cL*ref(z,L))+c0)%(to-from+1)+from"; coef holds c1..cL, then c0.
std::string scfacandidate(const std::string& zbcode, const std::vector<int32_t>& coef, int32_t from, int32_t to);

// The longest look-back L whose candidate, with two-digit coefficients and the quick prefix,
// the formula edits still hold whole (longedit_maxchars characters).
int32_t scfa_maxhsqs(const std::string& zbcode, int32_t from, int32_t to);

class tscfasearch {
public:
    // draw: a uniform integer 0..99; by default from the program's generator.
    using tdraw = std::function<int32_t()>;
    explicit tscfasearch(tpublic& pub, tdraw draw = {});

    // Checks the settings and computes what every candidate reads. Empty when the run
    // started (running() is false at once when the first issue is no working draw); else
    // the message that refuses it, nothing changed.
    std::string start(const tscfasettings& s);
    // One candidate; false once the run has ended.
    bool step();
    // Candidates until the run ends or the budget is spent.
    void stepfor(std::chrono::milliseconds budget);
    void stop();

    bool running() const { return running_; }
    int32_t done() const { return done_; }
    int32_t count() const { return s_.count; }
    // Formula k (1-based) of this run, k <= done().
    const std::string& gs(int32_t k) const { return gs_[static_cast<std::size_t>(k - 1)]; }
    int64_t elapsedms() const;

    // The current candidate (newgs): its coefficients c1..cL, c0 and its text.
    void newgs();
    const std::vector<int32_t>& coef() const { return coef_; }
    std::string candidatetext() const { return scfacandidate(s_.zbcode, coef_, s_.from, s_.to); }
    // Its value on working record rec (one the run read: the range and the L before it).
    int32_t candidatevalue(int32_t rec) const;

private:
    // The indicator from base_ on and the target on each period; false when one fails.
    [[nodiscard]] bool readvalues(const tbtreenode& indicator, const tbtreenode* target);
    // What the verdict reads of each tested draw.
    void readdraws();
    // One pass over the periods with the kind's verdict; true when the candidate is kept.
    bool test();
    template <class R>
    bool pass(R right);
    void accept(std::string text);
    void rollback();
    int32_t missrun(std::size_t period) const;

    tpublic& pub_;
    tdraw draw_;
    tscfasettings s_;
    bool running_ = false;
    int32_t done_ = 0;
    std::vector<std::string> gs_;
    std::vector<int32_t> coef_;
    std::chrono::steady_clock::time_point started_, ended_;

    // Read once per run: the indicator from record base_ on, and per period its record and
    // what the verdict needs.
    int32_t base_ = 1;
    std::vector<int32_t> ind_;
    std::vector<int32_t> periodrec_;
    std::vector<uint64_t> masklo_, maskhi_; // values 0..127 that occur (kinds 0..4)
    std::vector<std::string> digits_;       // kind 4: the tail digits as a text
    std::vector<int32_t> actual_;           // kind 5: the target; kind 6: the number or group
    const int32_t* grouptable_ = nullptr;
    int32_t groupsize_ = 0;

    // The tallies over the accepted formulas and the candidate's own misses.
    std::vector<int32_t> firstwrong_, wrongcount_;
    std::vector<std::size_t> touched_; // periods whose count the candidate raised
    std::vector<std::size_t> missed_;  // periods it was the first to miss
    std::vector<std::size_t> misses_;  // the periods the candidate missed, in order
};

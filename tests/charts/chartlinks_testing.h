#pragma once
// The pages above the charts answered with nothing, for fakes that script only a few links:
// every dialog is cancelled and the number-group page is not there.
#include "u_vergrid.h"

class tnullchartlinks : public tchartlinks {
public:
    void showhint(const std::string&) override {}
    bool askforecast(const std::string&, std::string&) override { return false; }
    void notifyviews(int32_t) override {}
    bool chooseindicator(std::string&) override { return false; }
    bool choosevalues(const std::string&, int32_t, int32_t, std::vector<int32_t>&) override { return false; }
    void analyseseries(const std::string&) override {}
    bool canaddselfcond() const override { return false; }
    void addselfcond() override {}
    bool choosenamedindicator(std::string&, std::string&) override { return false; }
    bool assistformula(std::string&) override { return false; }
    bool choosextqz(tvaluepick&) override { return false; }
    bool choosehitcount(thitcountpick&) override { return false; }
    void analysezb(const std::string&, const std::string&) override {}
    txhqtogl* xhqtogl() override { return nullptr; }
    void showxhqtogl(int32_t, int32_t) override {}
    void closexhqtogl() override {}
};

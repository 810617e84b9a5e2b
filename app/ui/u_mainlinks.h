#pragma once
// The main window's side of the chart pages' links: the indicator dialogs of the pickers,
// the indicator analysis window and the change notice, lent to the more-charts page.
#include "u_vergrid.h"

class Tf_main;
class Tf_sjq_selfcond;
class Tf_xhq_to_gl;

class tmainchartlinks final : public tchartlinks {
public:
    explicit tmainchartlinks(Tf_main& main) : main_(main) {}

    void showhint(const std::string& note) override;
    bool askforecast(const std::string& mask, std::string& text) override;
    void notifyviews(int32_t message) override;
    bool chooseindicator(std::string& code) override;
    bool choosevalues(const std::string& formula, int32_t min, int32_t max, std::vector<int32_t>& values) override;
    void analyseseries(const std::string& caption) override;
    bool choosenamedindicator(std::string& code, std::string& name) override;
    bool assistformula(std::string& text) override;
    bool choosextqz(tvaluepick& pick) override;
    bool choosehitcount(thitcountpick& pick) override;
    void analysezb(const std::string& code, const std::string& name) override;
    // The pick row's values, shown by the pick-to-filter window.
    txhqtogl* xhqtogl() override { return &xhq_; }
    void showxhqtogl(int32_t x, int32_t y) override;
    void closexhqtogl() override;

private:
    Tf_main& main_;
    txhqtogl xhq_;
    // The number-group page's selection forms, created at their first use.
    Tf_xhq_to_gl* f_xhq_to_gl_ = nullptr;
    Tf_sjq_selfcond* f_sjq_selfcond_ = nullptr;
};

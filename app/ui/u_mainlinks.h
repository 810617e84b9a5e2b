#pragma once
// The main window's side of the pages' links: for the chart pages the indicator dialogs of
// the pickers, the indicator analysis window, the number-group page's condition and the
// change notice; for the number-group page the analysis page's tabs and the indicator
// manager.
#include "f_zh.h"
#include "u_vergrid.h"

class Tf_main;
class Tf_sjq_selfcond;
class Tf_xhq_to_gl;

class tmainchartlinks final : public tchartlinks {
public:
    explicit tmainchartlinks(Tf_main& main) : main_(main) {}

    void showhint(const std::string& note) override;
    [[nodiscard]] bool askforecast(const std::string& mask, std::string& text) override;
    void notifyviews(int32_t message) override;
    [[nodiscard]] bool chooseindicator(std::string& code) override;
    [[nodiscard]] bool choosevalues(const std::string& formula, int32_t min, int32_t max, std::vector<int32_t>& values) override;
    void analyseseries(const std::string& caption) override;
    bool canaddselfcond() const override;
    void addselfcond() override;
    [[nodiscard]] bool choosenamedindicator(std::string& code, std::string& name) override;
    [[nodiscard]] bool assistformula(std::string& text) override;
    [[nodiscard]] bool choosextqz(tvaluepick& pick) override;
    [[nodiscard]] bool choosehitcount(thitcountpick& pick) override;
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

class tmainzhwindows final : public tzhwindows {
public:
    explicit tmainzhwindows(Tf_main& main) : main_(main) {}

    bool hasfxdtab(const std::string& tab) const override;
    void showfxdtab(const std::string& tab) override;
    void analysezb(const std::string& code, const std::string& name) override;

private:
    // The analysis page's tab by its name; null while that page or tab does not exist.
    QWidget* fxdtab(const std::string& tab) const;
    Tf_main& main_;
};

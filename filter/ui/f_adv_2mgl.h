#pragma once
// 二码过滤: pairs of two positions (or anywhere, 组选二码) and how many the group holds.
#include "f_advbase.h"

class QComboBox;

class Tf_adv_2mgl : public Tf_advbase {
    Q_OBJECT
public:
    Tf_adv_2mgl(tpublic& pub, const tindicatorforms& forms, QWidget* parent);

    QComboBox* combo_style;
    tchecklist* clb_hm;
    QComboBox* combo_pp;
    QComboBox* combo_ws_sel;
    tchecklist* clb_gs;

protected:
    [[nodiscard]] std::optional<tadvrow> buildrow(bool replace) override;
    void loadrow(const std::string& row) override;
    void clearedit() override;
    [[nodiscard]] std::optional<tanalysis> analysis() override;

private:
    void fillstyle();
    void combo_ppChange();
    void combo_ws_selChange();
    std::vector<std::string> pairs() const;
};

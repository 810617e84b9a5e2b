#pragma once
// 自由匹配: a set of digits and how many of them the group must hold, counted with or
// without repeats.
#include "f_advbase.h"

class Tf_adv_zypp : public Tf_advbase {
    Q_OBJECT
public:
    Tf_adv_zypp(tpublic& pub, const tindicatorforms& forms, QWidget* parent);

    tchecklist* clb_hm;
    tchecklist* clb_gs;
    QRadioButton* rb_lj;
    QRadioButton* rb_notlj;
    QPushButton* b_dr;

protected:
    [[nodiscard]] std::optional<tadvrow> buildrow(bool replace) override;
    void loadrow(const std::string& row) override;
    void clearedit() override;
    [[nodiscard]] std::optional<tanalysis> analysis() override;

private:
    std::vector<int32_t> digits() const;
};

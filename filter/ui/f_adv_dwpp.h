#pragma once
// 定位匹配: digits for 百位, 十位 and 个位 and how many positions must match.
#include "f_advbase.h"

#include <array>

class Tf_adv_dwpp : public Tf_advbase {
    Q_OBJECT
public:
    Tf_adv_dwpp(tpublic& pub, const tindicatorforms& forms, QWidget* parent);

    QLineEdit* e_bai;
    QLineEdit* e_shi;
    QLineEdit* e_ge;
    std::array<QPushButton*, 3> b_xh{}; // 选号 of each position
    tchecklist* clb_gs;
    QPushButton* b_dr;

protected:
    [[nodiscard]] std::optional<tadvrow> buildrow(bool replace) override;
    void loadrow(const std::string& row) override;
    void clearedit() override;
    [[nodiscard]] std::optional<tanalysis> analysis() override;

private:
    std::array<QLineEdit*, 3> boxes() const { return {e_bai, e_shi, e_ge}; }
    std::string box(int i) const;
    void choose(int position);
    void b_drClick();
};

#pragma once
// 数据类型: a pattern style of the three digits and the patterns a row accepts.
#include "f_advbase.h"

class QComboBox;

class Tf_adv_datastyle : public Tf_advbase {
    Q_OBJECT
public:
    Tf_adv_datastyle(tpublic& pub, const tindicatorforms& forms, QWidget* parent);

    QComboBox* combo_style;
    tchecklist* clb_hm;

protected:
    [[nodiscard]] std::optional<tadvrow> buildrow(bool replace) override;
    void loadrow(const std::string& row) override;
    void clearedit() override;
    [[nodiscard]] std::optional<tanalysis> analysis() override;

private:
    void fillvalues();
};

#pragma once
// 取值选择: the accepted values of one indicator condition, one check item per value of
// the indicator's range, with tools that check values by rule and a filter assistant.
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

struct tpublic;
class tchecklist;
class tchoicetoolbox;
class tzbpxzview;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class Tf_getchoiceextend_plus : public QDialog {
    Q_OBJECT
public:
    explicit Tf_getchoiceextend_plus(tpublic& pub, QWidget* parent = nullptr);

    std::string zbcode;     // the indicator's formula
    int32_t minvalue = 0;   // item i stands for minvalue + i
    int32_t maxvalue = 2000;

    // Lists min..max as the name in e_zbmm renders them, all unchecked. A range of more
    // values than the list can hold is refused with a message and changes nothing.
    [[nodiscard]] bool initchoice(int32_t min, int32_t max);

    // The values of the checked items, ascending; checks the item of value v.
    std::vector<int32_t> checkedvalues() const;
    void checkvalue(int32_t v, bool checked = true);

    // The analysis window the filter assistant shows; the button stays hidden without it.
    void setzbpxz(tzbpxzview* view);

    QGroupBox* gb_result;
    tchecklist* CheckListBox1;
    QLineEdit* e_zbmm;
    QCheckBox* cb_selfzbrc;
    QPushButton* b_reset;
    QPushButton* b_allsel;
    QPushButton* b_allnotsel;
    QPushButton* b_reverse;
    QPushButton* b_filterzs;
    QPushButton* b_extend_field;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    tchoicetoolbox* tools;

public slots:
    void b_resetClick();
    void b_tjxzClick();
    void b_filterzsClick();
    void b_extend_fieldClick();
    void b_textsr_loadClick();
    void b_textsr_saveClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    tzbpxzview* zbpxz_ = nullptr;
};

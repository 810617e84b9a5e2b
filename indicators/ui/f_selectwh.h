#pragma once
// 号码选择: a five-column check list of numbers or digits; 确定 needs at least one ticked.
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QPushButton;
class tchecklist;
class tnotifier;

class Tf_selectwh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_selectwh(tnotifier& notifier, QWidget* parent = nullptr);

    // Clears the list and adds from..to, as two-digit texts when twodigit is set.
    void fillnumbers(int32_t from, int32_t to, bool twodigit);
    // The list replaced by these texts, unchecked.
    void fillitems(const std::vector<std::string>& items);

    tchecklist* cb1;
    QPushButton* b_all;     // 全选
    QPushButton* b_reset;   // 复位
    QPushButton* b_reverse; // 反选
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_okClick();

private:
    tnotifier& notifier_;
};

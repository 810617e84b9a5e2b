#pragma once
// 添加预测区数据: the numbers of the forecast row typed field by field; entries can be
// parked in a list and taken back.
#include <QDialog>

#include <cstdint>
#include <vector>

struct tpublic;
class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_addpredict : public QDialog {
    Q_OBJECT
public:
    explicit Tf_addpredict(tpublic& pub, QWidget* parent = nullptr);

    // Empties the edit and gives it one field per number of the current kind: the main
    // numbers separated by "-", then ":" and the special numbers.
    void prepare();
    // After 确定: the numbers typed, in field order.
    std::vector<int32_t> numbers;

    QLineEdit* e_zh;
    QListWidget* l_addpredict;
    QPushButton* b_ok;
    QPushButton* Button1; // 取消
    QPushButton* Button2; // 暂存
    QPushButton* Button3; // 清除

    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};

#pragma once
// 历史验证范围（预测期）: the issues of the targets a history check covers.
#include <QDialog>

struct tpublic;
class QPushButton;
class tissuerange;

class Tf_history_check_fw : public QDialog {
    Q_OBJECT
public:
    Tf_history_check_fw(tpublic& pub, QWidget* parent = nullptr);

    tissuerange* range;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};

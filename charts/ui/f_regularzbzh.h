#pragma once
// The entry of one common indicator combination: its name and its codes; 辅助输入 fills the
// codes from the formula assistant.
#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

class Tf_regularzbzh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_regularzbzh(QWidget* parent = nullptr);

    // The formula assistant on a text; false when cancelled. Unset: 辅助输入 does nothing.
    std::function<bool(std::string& text)> fzsr;
    // When set, 确定 closes the dialog only once check passes the name (and tells why not).
    std::function<bool(const std::string& name)> check;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* b_fzsr;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_fzsrClick();

protected:
    void showEvent(QShowEvent* event) override;
};

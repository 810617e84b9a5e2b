#pragma once
// 分位不定位复式条件: one break-group condition, its three groups, 保留 or 滤除 and 容错.
#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_fwfs : public QDialog {
    Q_OBJECT
public:
    explicit Tf_fwfs(QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit3;
    QRadioButton *rb_retain, *rb_delete;
    QCheckBox* cb_rc;
    QPushButton *b_ok, *b_cancel;

    // Shows the groups modally; true after OK.
    [[nodiscard]] bool edit(const std::vector<std::string>& groups);
    std::vector<std::string> groups() const;
    [[nodiscard]] bool removes() const;
    bool tolerance() const;
};

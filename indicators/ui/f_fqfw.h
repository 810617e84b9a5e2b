#pragma once
// 取值范围及分区: the zones of a value range, for 2..15 zones or a chosen count; the range
// applied last is what the caller takes back, however the dialog is closed.
#include <QDialog>

#include <cstdint>

struct tpublic;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Tf_fqfw : public QDialog {
    Q_OBJECT
public:
    explicit Tf_fqfw(tpublic& pub, QWidget* parent = nullptr);

    int32_t qzfrom = 0, qzto = 0;

    QPlainTextEdit* Memo1;
    QLineEdit* me_zbqzfrom;
    QLineEdit* me_zbqzto;
    QPushButton* b_apply;
    QRadioButton* rb_regu_fq;
    QRadioButton* rb_zd_fq;
    QComboBox* cb_zd_fq;
    QPushButton* b_close;

    // 应用: the range from the edits (kept when a text is no number), then the zones; a zone
    // count that is refused still leaves the new range applied.
    void apply();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};

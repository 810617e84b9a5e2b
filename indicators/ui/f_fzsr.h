#pragma once
// 辅助输入: a formula built by clicking system indicators and operators; 确定 hands it back
// without blanks, in lower case, in e_fzsr.
#include <QDialog>

struct tpublic;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class Tf_fzsr : public QDialog {
    Q_OBJECT
public:
    explicit Tf_fzsr(tpublic& pub, QWidget* parent = nullptr);

    QLineEdit* e_fzsr;
    QTreeWidget* tv_zbzs;
    QListWidget* lb_computor;
    QPushButton* b_ok;
    QPushButton* b_cancel;

public slots:
    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void append(const QString& text);

    tpublic& pub_;
};

#pragma once
// 统计 (多期统计): how many formulas of the 不定位杀号 grid give each number over its last
// issues, and how often each number was kept. Counts as soon as it shows.
#include <QDialog>

struct tpublic;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Tf_tdsh;

class Tf_tdsh_tj : public QDialog {
    Q_OBJECT
public:
    Tf_tdsh_tj(tpublic& pub, Tf_tdsh& page, QWidget* parent = nullptr);

    QLineEdit* e_tjqs;
    QLineEdit* e_tjcs_from;
    QLineEdit* e_tjcs_to;
    QPushButton* b_starttj;
    QPlainTextEdit* m_tj;

    void b_starttjClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    Tf_tdsh& page_;
};

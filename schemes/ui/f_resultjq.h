#pragma once
// The box of 当前行频率统计: the counts of one row by number and by count.
#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tf_resultjq : public QDialog {
    Q_OBJECT
public:
    explicit Tf_resultjq(QWidget* parent = nullptr);

    // Each text as the only line of its memo; the caption.
    void settexts(const std::string& caption, const std::string& bynumber, const std::string& bycount);

    QPlainTextEdit* m_resultjq_1;
    QPlainTextEdit* m_resultjq_2;
    QPushButton* Button1;
};

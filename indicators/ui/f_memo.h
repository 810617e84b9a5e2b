#pragma once
// 编辑: a list of lines edited as text, one item a line. The caller fills m_content, may hide
// l_hint and change the caption for one showing, and on OK reads the lines.
#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tf_memo : public QDialog {
    Q_OBJECT
public:
    explicit Tf_memo(QWidget* parent = nullptr);

    void setlines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;

    QLabel* l_hint;
    QPlainTextEdit* m_content;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

#pragma once
// 计划方案统计: a grid above two memos. 方案汇总 prepares the grid's frame and shows it.
#include <QDialog>

class QPlainTextEdit;
class QTableWidget;

class Tf_jhfatj : public QDialog {
    Q_OBJECT
public:
    explicit Tf_jhfatj(QWidget* parent = nullptr);

    QTableWidget* sg_jhfatj;
    QPlainTextEdit* m_jhfatj;
    QPlainTextEdit* m_sztj;

    // 21 columns, "期号" in the top left cell.
    void prepare();

protected:
    void showEvent(QShowEvent* event) override;
};

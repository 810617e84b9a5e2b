#pragma once
// 提示: a read-only text the caller fills, read from its first line.
#include <QDialog>

class QPlainTextEdit;

class Tf_hint : public QDialog {
    Q_OBJECT
public:
    explicit Tf_hint(QWidget* parent = nullptr);

    QPlainTextEdit* m_hint;

protected:
    void showEvent(QShowEvent* event) override;
};

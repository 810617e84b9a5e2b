#pragma once
// A read-only edit that answers a click, as the boxes of the analysis page's pickers do.
#include <QLineEdit>

class tclickedit : public QLineEdit {
    Q_OBJECT
public:
    tclickedit(const char* name, const QString& text, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

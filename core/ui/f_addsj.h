#pragma once
// 添加开奖数据: the user picks a draw's numbers by clicking number tiles, types the issue
// and adds the draw to the raw table.
#include "u_drawentry.h"

#include <QColor>
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Tf_addsj : public QDialog {
    Q_OBJECT
public:
    explicit Tf_addsj(tpublic& pub, QWidget* parent = nullptr);

    // When set, adding an issue that is already stored replaces it. The opener sets it.
    bool overwrite = false;

    QLabel* l_selnum;
    QWidget* Panel1;   // number tiles
    QLabel* Label2;
    QWidget* Panel2;   // chosen boxes
    QLabel* l_qs;
    QLineEdit* e_qs;
    QPushButton* b_add;
    QPushButton* b_reset;
    QPushButton* b_cancel;

    const tdrawentry& entry() const { return entry_; }

public slots:
    void b_resetClick();
    void b_addClick();
    void b_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void label1Click(int index);
    void label1MouseMove(int index);
    void label1MouseLeave(int index);
    void settilecolour(int index, const QColor& colour);

    tpublic& pub_;
    tdrawentry entry_;
    std::array<QLabel*, addsj_tilecount> tiles_{};
    std::array<QColor, addsj_tilecount> tilecolours_;
    std::array<QLabel*, drawentry_maxboxes> boxes_{};
};

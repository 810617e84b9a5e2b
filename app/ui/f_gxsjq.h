#pragma once
// 更新数据库: the raw draws of the current kind in a grid, correcting one, clearing them,
// the tile dialog for new draws, the per-kind update settings and the online update.
// Closing rebuilds the working set; the opener then broadcasts data-changed.
#include <QDialog>

#include <cstdint>

struct tpublic;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimeEdit;
class Tf_addsj;
class Tf_xgzh;
class tgxsjqmodel;
class tupdown;

class Tf_gxsjq : public QDialog {
    Q_OBJECT
public:
    // addsj and xgzh are the program's draw-entry and draw-edit dialogs.
    Tf_gxsjq(tpublic& pub, Tf_addsj& addsj, Tf_xgzh& xgzh, QWidget* parent = nullptr);

    QTableView* sg_sjk;
    QGroupBox* gb_set;           // 更新设置
    QCheckBox* cb_gxsjq_limit;
    QLineEdit* e_over_qs;
    tupdown* ud_over_qs;
    QLineEdit* e_retain_qs;
    tupdown* ud_retain_qs;
    QCheckBox* cb_gxsjq_overjq;
    QGroupBox* gb_add;           // 数据添加; a double click shows 图形化添加
    QLineEdit* e_qs;
    QLabel* l_zh;
    QLineEdit* e_zh;
    QLabel* l_spec;
    QLineEdit* e_spec;
    QDateEdit* dt_date;
    QTimeEdit* dt_time;
    QPushButton* b_add;
    QPushButton* b_picadd;
    QLineEdit* e_timeout;        // seconds the online update may take
    tupdown* ud_timeout;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* Button4;        // 清空
    QPushButton* b_import;
    QPushButton* b_server1;      // 在线更新
    QPushButton* b_return;

    // The grid from basedm again; the entry group on the next issue, today and now.
    void refreshgrid();

public slots:
    // The grid at once; the update-info text (with its news items) in the background.
    void b_server1Click();
    void b_modifyClick();
    void Button4Click();
    void b_picaddClick();
    void b_addClick();
    void b_deleteClick();
    void cb_gxsjq_limitClick();
    void cb_gxsjq_overjqClick();
    void b_returnClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Closing by any way rebuilds the working set from the raw draws.
    void done(int result) override;

private:
    int32_t selectedrecno() const;
    void setcolumnwidths();

    tpublic& pub_;
    Tf_addsj& addsj_;
    Tf_xgzh& xgzh_;
    tgxsjqmodel* model_;
    QObject* fetch_ = nullptr; // the update-info text on its way; null when none
};

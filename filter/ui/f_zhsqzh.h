#pragma once
// The 双区匹配 tab of the number-group window: matching, random tickets, the prize check,
// printing, and the ticket menu pm_sqgl. A thin window over tsqzh.
#include "u_sqzh.h"
#include "u_specui.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class Tf_checkreward;
class Tf_printzh;

class Tf_zhsqzh : public QWidget {
    Q_OBJECT
public:
    // xgzh and printzh: the dialogs the page created once.
    Tf_zhsqzh(tpublic& pub, Tf_xgzh& xgzh, Tf_printzh& printzh, QWidget* parent = nullptr);

    tsqzh logic;
    Tf_checkreward* f_checkreward;

    // The grid and the label from the tickets.
    void showtickets();

    QTableView* sg_sqzh;
    ttablemodel* sqzhmodel;
    QPlainTextEdit* m_reward;
    QLabel* l_sqzh_zs;
    QComboBox* cb_sqzh_style;
    QPushButton* b_kszh;
    QPushButton* Button14;
    QPushButton* b_zh_print;
    QPushButton* b_zh_jxhm;
    QLineEdit* me_zh_jxzh;
    QPushButton* b_sq_more;
    QMenu* pm_sqgl;

    void b_kszhClick();
    void b_zh_jxhmClick();
    void Button14Click();
    void b_zh_printClick();

private:
    void entergroup(bool add);

    Tf_xgzh& xgzh_;
    Tf_printzh& printzh_;
};

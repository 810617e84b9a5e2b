#pragma once
// The formula collection: formulas gathered from any tab of the fix/kill page, edited and
// saved as a formula set. One window for the program's life, shown without blocking and
// centred on the screen each time it appears.
#include "u_formulaset.h"

#include <QDialog>

struct tpublic;
class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_collectgs : public QDialog {
    Q_OBJECT
public:
    Tf_collectgs(tpublic& pub, QWidget* parent = nullptr);

    const tcollectgs& collection() const { return gs_; }

    QListWidget* l_gs;
    QLineEdit* e_add;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_save;
    QPushButton* b_load;

    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_clearClick();
    void b_saveClick();
    void b_loadClick();
    void l_gsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    tpublic& pub_;
    tcollectgs gs_;
};

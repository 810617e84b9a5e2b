#pragma once
// 计划公式收集库: the stored plan formulas of one plan item with the statistics they had
// when stored; deletes them and hands one back to the plans page (载入公式).
#include <QDialog>
#include <QStringList>

struct tpublic;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class QTableWidget;

class Tf_zhgl_ssjh_gs_library : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zhgl_ssjh_gs_library(tpublic& pub, QWidget* parent = nullptr);

    // The page's item names with the current one selected; clears the statistics memo.
    void setitems(const QStringList& names, int current);
    // Lists the entries of the item chosen in combo_jhmm.
    void filter();

    QComboBox* combo_jhmm;
    QTableWidget* sg_library;
    QLineEdit* e_gs;
    QPlainTextEdit* Memo1;
    QPushButton* b_load;     // 载入公式
    QPushButton* b_exit;     // 退出
    QPushButton* b_clearall; // 清空当前类型所有公式
    QPushButton* b_delete;   // 删除选中公式

private:
    void sg_libraryClick(int row);
    void b_clearallClick();
    void b_deleteClick();

    tpublic& pub_;
};

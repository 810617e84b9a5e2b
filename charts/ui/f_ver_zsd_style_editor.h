#pragma once
// 走势图分类编辑: the class names of the chart library, one per row; 确定 keeps the rows
// down to the first empty one, unless a chart would lose its class.
#include <QDialog>

struct tpublic;
class QPushButton;
class QTableWidget;

class Tf_ver_zsd_style_editor : public QDialog {
    Q_OBJECT
public:
    explicit Tf_ver_zsd_style_editor(tpublic& pub, QWidget* parent = nullptr);

    QTableWidget* sg_grid_class;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};

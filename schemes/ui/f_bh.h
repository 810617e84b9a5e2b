#pragma once
// 数据变换及荐杀: the working draws under a chosen transform and parameter, the pick row and
// the forecast row, the export, the corresponding values and the two kill searches. The
// transform selected when the window closes stays in force for every page.
#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QPushButton;
class tupdown;
class Tf_bh_search_set;
class Tf_dyz;
class tbhgridview;
class tfaarray;
struct tpublic;
enum class tbhsearchkind : uint8_t;

class Tf_bh : public QDialog {
    Q_OBJECT
public:
    // fixschemes gives the fix tab's schemes for 胆变荐杀 (null while the fix/kill page is missing).
    Tf_bh(tpublic& pub, std::function<const tfaarray*()> fixschemes, QWidget* parent = nullptr);
    ~Tf_bh() override;

    // The main window's 数据变换荐杀: no interval selection, the working set rebuilt, the
    // window shown modally over panel.
    void open(QWidget* panel);

    tbhgridview* sg_bhdb;
    QComboBox* cb_bhstyle;
    QComboBox* cb_bh_accord;
    tupdown* UpDown1;
    QComboBox* cb_fq;
    QPushButton* b_dyz;
    QPushButton* b_dc;
    QPushButton* b_zntj;
    QPushButton* b_wjjs;
    QPushButton* Button1;
    QPushButton* b_ok;
    Tf_dyz* f_dyz;
    Tf_bh_search_set* f_bh_search_set;
    int32_t accord = 1; // the parameter of the transform last applied

    void cb_bhstyleChange();
    void b_zntjClick();
    void b_wjjsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search(tbhsearchkind kind);
    void showtransform();
    void b_dyzClick();

    tpublic& pub_;
    std::function<const tfaarray*()> fixschemes_;
};

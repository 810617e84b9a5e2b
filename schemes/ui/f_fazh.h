#pragma once
// 方案综合: 方案比较 (the selected schemes of a tab at one issue, and their union) and 方案组合
// (the same at every issue from a start issue). The grids come from dofabj and dofazh; the
// form wires the choices, paints the lists token by token and hands conditions on.
#include "u_fixedgrid.h"
#include "u_fazh.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tpublic;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Tf_fazh_set;
class tfazhmodel;
class tissuemodel;

class Tf_fazh : public QDialog {
    Q_OBJECT
public:
    Tf_fazh(tpublic& pub, ttdsh& tdsh, QWidget* parent = nullptr);

    // The controls of one page (方案比较 0, 方案组合 1).
    struct tpage {
        QWidget* sheet = nullptr;
        QComboBox* style = nullptr;
        QComboBox* gsgs = nullptr;
        QComboBox* lbxs = nullptr;
        QPushButton* refresh = nullptr;
        QLabel* l_zbm = nullptr;
        QLineEdit* e_zbm = nullptr;
        QPushButton* fazhset = nullptr;
        QPushButton* filtercond = nullptr;
        QPushButton* selfzb_filter = nullptr;
        QPushButton* excel = nullptr;
        tfixedtableview* sg = nullptr; // one fixed row and column
        tfazhmodel* model = nullptr;   // the view's cells: result's grid, asked for as painted
        tfazhgrid result;
    };
    std::array<tpage, 2> pages;
    QTabWidget* PageControl1;
    QComboBox* cb_fabj_ycq;
    QLineEdit* e_fabj_ycq;
    QLabel* l_fabj_zbz;
    QLineEdit* e_fabj_zbz;
    QComboBox* cb_fazh_qsq;
    QComboBox* cb_fazh_width;
    QComboBox* cb_fazh_lastwidth;
    Tf_fazh_set* f_fazh_set;

    std::vector<int32_t> fazh_selected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::string fazh_qsq;

    // Both type lists from the current kind's labels.
    void fillstyles();
    // What n_fazhClick hands over from the tab: count, order, type and custom indicator.
    void settab(const QString& count, int order, int32_t style, const std::string& zbcode);
    void dofabj();
    void dofazh();
    // The type lists' change (index 0 or 1 of pages).
    void stylechange(int page);
    void cb_fabj_ycqChange();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildpage(int page, const char* key);
    // The page's settings; none, after the conversion error, when its count is no whole number.
    std::optional<tfazhparams> params(int page) const;
    void evaluate(int page);
    void showgrid(tpage& p, tfazhgrid result);
    void countchange(int page);
    void orderchange(int page);
    void fazhsetclick(int page);
    void selfzbfilter(int page);
    void applywidths();

    tpublic& pub_;
    ttdsh& tdsh_;
    tissuemodel* ycqissues_; // the issues of cb_fabj_ycq, then 预测期
    tissuemodel* qsqissues_; // the issues of cb_fazh_qsq
};

#pragma once
// 指标派生: source indicators on the left, derived ones on the right, the three ways of
// deriving on the tabs between. The lines are made by tzbps.
#include "u_zbps.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

struct tpublic;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class Tf_loadsyszb;
class tupdown;

class Tf_zbps : public QDialog {
    Q_OBJECT
public:
    Tf_zbps(tpublic& pub, Tf_loadsyszb& loadsyszb, QWidget* parent = nullptr);

    // What 确定追加 hands the search: every line of the result list.
    std::vector<std::string> resultlines() const;

    tzbps ps;

    QPlainTextEdit* m_searchcond; // 源指标
    QPlainTextEdit* m_fitcond;    // 新产生指标
    QTabWidget* pc_zbps;
    QWidget* ts_cgf;
    QWidget* ts_zhf;
    QWidget* ts_hmz;
    std::array<QCheckBox*, zbps_cgfcount> cb_cgf{};
    QLineEdit* e_yllimitqs;
    tupdown* ud_yllimitqs;
    QLineEdit* e_codefront;
    QLineEdit* e_codeafter;
    QLineEdit* e_zhf_zbcount;
    tupdown* ud_zhf_zbcount;
    QCheckBox* cb_zhf_ws;
    QRadioButton* rb_zhf_zdtz;
    QRadioButton* rb_zhf_randtz;
    QComboBox* combo_zhf_zdtz;
    QLineEdit* e_zhf_sczs;
    tupdown* ud_zhf_sczs;
    QLineEdit* e_zs;
    tupdown* ud_zs;
    QLineEdit* e_hm_from;
    tupdown* ud_hm_from;
    QLineEdit* e_hm_to;
    tupdown* ud_hm_to;
    QPushButton* b_start;
    QPushButton* b_syszb;
    QPushButton* b_load;
    QPushButton* b_save;
    QPushButton* b_clearsource;
    QPushButton* b_clearresult;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_startClick();

private:
    QWidget* buildcgf();
    QWidget* buildzhf();
    QWidget* buildhmz();

    tpublic& pub_;
    Tf_loadsyszb& loadsyszb_;
};

#pragma once
// 形态走势: the shape of two or three indicators over the working draws, one kind chosen
// by radio, charted with its amplitude under a legend of its states. The tab owns the
// common shape-combination list that 形态图表 shares, and hands a shape on as a condition.
#include "u_zbzhxt.h"

#include <QWidget>

#include <array>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Tf_zhxtdb;
class tclickedit;
class tfxdchartpanel;
struct tfxdforms;
struct tfxdstate;
struct tpublic;

class Tf_zbzhxt : public QWidget {
    Q_OBJECT
public:
    Tf_zbzhxt(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent = nullptr);
    // The table tab whose edits mirror these and whose list combo holds the same lines.
    void settwin(Tf_zhxtdb* twin);

    bool three() const;
    int32_t kind() const;
    std::vector<std::string> codes() const;
    std::string getzbzhxtgs() const;
    void showzbzhxt();
    void savezbzhxtlist();
    // The common list from save/zbzhxt_<zcount>.txt into both combos (created empty), line 0
    // selected, nothing redrawn; both empty after the message when the file is refused.
    void loadlist();
    // The indicator mode set without redrawing.
    void setmode(bool three);
    void ts_zbzhxtShow() { cb_zbzhxt_styleChange(); }

    void cb_zbzhxt_styleChange();
    // 两个指标组合 / 三个指标组合: the third edit and 更多组合指标 follow, then the redraw.
    void rb_zbzhxtClick();
    void pickindicator(int box);
    void b_zbzhxt_setClick();
    void b_zbzhxt_filtersetClick();
    void b_zbzhxt_zbpxClick();

    std::array<tclickedit*, 3> e_zbzhxt_zb{};
    QRadioButton* rb_zbzhxt_2;
    QRadioButton* rb_zbzhxt_3;
    std::array<QRadioButton*, xt_featurekinds> radios{};
    QRadioButton* rb_morezhzb;
    QComboBox* cb_morezhzb;
    QComboBox* cb_zbzhxt_style;
    QPushButton* b_zbzhxt_set;
    QPushButton* b_zbzhxt_refresh;
    QPushButton* b_zbzhxt_zbpx;
    QPushButton* b_zbzhxt_filterset;
    QPlainTextEdit* m_zbzhxt;
    tfxdchartpanel* panel;

signals:
    void chartsetrequested();

private:
    void buildleft();
    void modechanged();

    tpublic& pub_;
    const tfxdforms& forms_;
    Tf_zhxtdb* twin_ = nullptr;
    bool listread_ = false; // the combos hold the file's lines: 设置 may write them back
};

// Before 过滤设置: the stand-alone analysis window closed and the state list emptied.
void xt_filterprepare(const tfxdforms& forms);
// 过滤设置 of a shape: kinds 22..38 go to the page's value picker; otherwise the state dialog
// lists the states, and its ticked states become one 自定义指标 row.
void xt_filterset(tpublic& pub, const tfxdforms& forms, int32_t kind, bool three, const std::string& formula);
// The common list's lines of a combo, and a combo refilled without its change handler.
std::vector<std::string> combolines(const QComboBox* combo);
void setcombolines(QComboBox* combo, const std::vector<std::string>& lines);
// The edits of a tab set from a common-list line (the bare code where the collections do
// not know it).
void applylistline(const tpublic& pub, const QString& line, const std::array<tclickedit*, 3>& edits);

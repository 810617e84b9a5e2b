#pragma once
// 变换搜索条件设置: the limit, the parameter range, the issues to forecast and the features
// of a transform kill search.
#include "u_bhsearch.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class tissuemodel;
class tnotifier;

class Tf_bh_search_set : public QDialog {
    Q_OBJECT
public:
    explicit Tf_bh_search_set(tnotifier& notifier, QWidget* parent = nullptr);

    // The issue lists: the working draws' issues and 未开奖期, with the default selections.
    void fillissues(const std::vector<int32_t>& issues);
    // The conditions; a text that is no whole number raises the conversion error.
    tbhsearchset conditions() const;

    QComboBox* combo_cs;
    QComboBox* combo_param_from;
    QComboBox* combo_param;
    QComboBox* combo_qsfrom;
    QComboBox* combo_qsto;
    QCheckBox* cb_repeat;
    QCheckBox* cb_zx;
    QCheckBox* cb_yx;
    QPushButton* Button1;
    QPushButton* Button2;

private:
    void Button1Click();
    tnotifier& notifier_;
    tissuemodel* issues_; // the issues of both range boxes, then 未开奖期
};

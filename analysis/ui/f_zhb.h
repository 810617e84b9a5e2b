#pragma once
// The 转换法杀值 tab: the conversion table of one indicator with its column tools, and the
// kill values that repeating or evenly stepping conversions predict. The logic lives in u_zhb.
#include "u_fixedgrid.h"
#include "u_zhb.h"

#include <QWidget>

struct tpublic;
struct tfxdforms;
class QComboBox;
class tissuemodel;
class tzbpxzview;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QStandardItemModel;
class Tf_zhfsz_set;
class tzhbmodel;

class Tf_zhb : public QWidget {
    Q_OBJECT
public:
    Tf_zhb(tpublic& pub, const tfxdforms& forms, QWidget* parent = nullptr);

    // The stand-alone indicator analysis window; none: its commands do nothing.
    void setzbpxz(tzbpxzview* view) { zbpxz_ = view; }
    void ts_zhbShow();
    // The issue list of 计算对应值 after the draws changed, and the active sub-tab's command.
    void fillissues();
    void datachanged();

    void makezhb();
    void makezhbsz();
    void b_zhb_selectClick();
    void b_zhb1_refreshClick();
    void b_zhb1_dcClick();
    void b_zhb1_zbpxClick();
    void sg_zhb1DblClick(int column);
    void b_zhb1_jsClick();
    void b_zhb1_filterClick();
    void Button2Click();
    void Button7Click();
    void cb_zhb1sh_shwidthChange();

    QTabWidget* pc_zhb;
    QLineEdit* cb_zhb1_zb;
    QPushButton* b_zhb_select;
    QPushButton* b_zhb1_refresh;
    QComboBox* cb_zhb1_dc;
    QPushButton* b_zhb1_dc;
    QPushButton* b_zhb1_zbpx;
    QComboBox* combo_zhb_dyz_qs;
    QPushButton* b_zhb1_js;
    QPushButton* b_zhb1_filter;
    QPlainTextEdit* m_zhb_dyz;
    QTableView* sg_zhb1;
    QLineEdit* cb_zhb1sh_zb;
    QPushButton* Button2;
    QComboBox* cb_zhb1sh_param1;
    QComboBox* cb_zhb1sh_param2;
    QComboBox* cb_zhs_qs;
    QComboBox* cb_zhb1sh_shwidth;
    QPushButton* b_zhbsz_start;
    QPushButton* Button7;
    QProgressBar* pb_zhb1sh;
    tfixedtableview* sg_shaccozhb1; // the headings and the first three columns stay while the kills scroll
    QStandardItemModel* shacco;
    Tf_zhfsz_set* f_zhfsz_set;

    // The table as last converted, which the column tools read.
    std::vector<tzhbrow> zhbtable;
    std::vector<std::string> zhbissues;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tissuemodel* dyzissues_; // the issues of combo_zhb_dyz_qs, then 未开奖期
    enum class tchoice { accepted, cancelled, refused };
    QWidget* buildtable();
    QWidget* buildkill();
    tchoice choosezb(QLineEdit* box);
    // The series of a box's indicator, checked for the conversion; false after a message.
    [[nodiscard]] bool zbvalues(QLineEdit* box, std::vector<int32_t>& values);
    void setanalysis(bool enabled);
    [[nodiscard]] bool askmain(const char* verb, const char* where);
    void handvalues(const tselfzbnode& row, const std::string& picked);

    tpublic& pub_;
    const tfxdforms& forms_;
    tzbpxzview* zbpxz_ = nullptr;
    tzhbmodel* model_;
    bool killspending_ = false; // a data change came while the page was out of sight
};

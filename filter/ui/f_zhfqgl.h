#pragma once
// The 副区过滤 tab of the number-group window: the selectable numbers and 胆码, the five fixed
// conditions, the tab's 自定义指标, the total tolerance, the result grid with its menu, and
// the condition files. A thin window over tfqfilter.
#include "u_fqfilter.h"
#include "u_specui.h"

#include <QWidget>

#include <array>

struct tindicatorforms;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

class Tf_zhfqgl : public QWidget {
    Q_OBJECT
public:
    // xgzh: the group-entry dialog the page created once.
    Tf_zhfqgl(tzhpage& page, const tindicatorforms& forms, Tf_xgzh& xgzh, QWidget* parent = nullptr);

    tfqfilter logic;

    void playwaychanged();
    void showstate();
    // The rows' controls and the total tolerance only: a tick, 总容错 or a value list leaves
    // the lists, the result grid and what is chosen in them alone.
    void showrows();
    void showresult();

    QPushButton* b_fqkxhm;
    QPlainTextEdit* m_fqkxhm;
    QPushButton* b_fqdm;
    QPlainTextEdit* m_fqdm;
    QTabWidget* pc_fqgl;
    std::array<tspecrowui, fq_rows.size()> rowui;
    QCheckBox* cb_fqgl_rcnum;
    QComboBox* combo_fqgl_rcnum_from;
    QComboBox* combo_fqgl_rcnum_to;
    QListWidget* lb_fqgl_selfzb;
    QPushButton* b_fqgl_selfzb_add;
    QPushButton* b_fqgl_selfzb_delete;
    QPushButton* b_fqgl_selfzb_modify;
    QTableView* sg_fqresult;
    ttablemodel* fqresultmodel;
    QLabel* l_fqgl_tzresult;
    QMenu* pm_fqgl_result;
    QPushButton* b_fqgl_reset;
    QPushButton* b_fqgl_start;
    QPushButton* b_savefq;
    QPushButton* Button4;

    void b_fqkxhmClick() { choosenumbers(false); }
    void b_fqdmClick() { choosenumbers(true); }
    void b_fqgl_startClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildrows();
    void bind();
    void choosenumbers(bool dm);
    void entergroup(bool add);

    tzhpage& page_;
    const tindicatorforms& forms_;
    Tf_xgzh& xgzh_;
    bool filling_ = false;
};

#pragma once
// 智能搜索公式: random plan formulas back-tested on the current item, kept within the bounds
// typed here. The page fills plantype, item and the title lines before showing it and takes
// searchgs_result after OK. The search is tzhglsearch, one candidate per step.
#include "u_dialogrun.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class Tf_memo;
class tzhgl;

class Tf_zhgl_searchgs : public QDialog {
    Q_OBJECT
public:
    Tf_zhgl_searchgs(tzhgl& page, Tf_memo* memo, QWidget* parent = nullptr);

    // Set by the page before showing.
    int32_t item = -1;
    std::string searchgs_plantype, fixqsq, styletext;
    // The formula handed back on OK.
    std::string searchgs_result;
    int32_t searchgs_sortcol = -1;

    QLineEdit* e_gs_count;
    QLineEdit* e_zql_from;
    QLineEdit* e_zql_to;
    QCheckBox* cb_maxwrong;
    QLineEdit* e_maxwrong;
    QCheckBox* cb_curwrong;
    QLineEdit* e_curwrong_from;
    QLineEdit* e_curwrong_to;
    QCheckBox* cb_curright;
    QLineEdit* e_curright_from;
    QLineEdit* e_curright_to;
    QCheckBox* cb_left;
    QLineEdit* e_left_from;
    QLineEdit* e_left_to;
    QPlainTextEdit* m_state;
    QTableWidget* sg_result;
    QPushButton* b_ok;
    QPushButton* b_stop;
    QPushButton* b_apply;
    QPushButton* b_cancel;
    QPushButton* b_tj;
    QPushButton* b_saveall;

    void search();
    void sortgrid(int column);
    void b_tjClick();
    void b_saveallClick();

protected:
    // A middle press on the header sorts as a left click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setsearching(bool on);
    void addrow(const std::array<std::string, 10>& cells);
    std::vector<std::array<std::string, 10>> gridrows() const;
    void setgridrows(const std::vector<std::array<std::string, 10>>& rows);

    tzhgl& page_;
    Tf_memo* memo_;
    tdialogrun run_{*this, 0}; // 停止, and the window's close, end a search; events between candidates
};

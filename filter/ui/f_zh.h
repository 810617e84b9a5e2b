#pragma once
// The number-group page 超强组号: a thin window over its page logic (tzhpage). Each handler
// reads its controls, shows the pickers the main window created once, calls the page logic
// and shows what changed. Other pages hand it conditions through tzhadder.
#include "u_indicatorforms.h"
#include "u_s_grid.h"
#include "u_zhadder.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

struct tgroupforms;
struct tpublic;
struct tzhpage;
class tgridview;
class tzhresultmenu;
class Tf_zhfqgl;
class Tf_zhlhgl;
class Tf_zhsqzh;
class tzhresultmodel;
class tzhcondforms;
class tzhsetmenu;
class ttextlistmodel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTabBar;
class QTabWidget;
class QTableView;

// The seven links of 扩展条件 and the tab of the analysis page each opens.
struct tzhlink {
    const char* name;
    const char* caption;
    const char* fxdtab;
};
inline constexpr std::array<tzhlink, 7> zh_links = {{
    {"l_xtzs", "通过形态走势图设置形态条件", "ts_zbzhxt"},
    {"l_xtdb", "通过形态图表设置形态条件", "ts_zhxtdb"},
    {"l_zbzh", "通过指标组合走势图设置过滤条件", "ts_zbzhfx"},
    {"l_extend1", "通过扩展系列一走势图设置过滤条件", "ts_extend"},
    {"l_extend2", "通过扩展系列二走势图设置过滤条件", "ts_extend2"},
    {"l_hns", "通过行列式图表设置行列条件", "ts_hns"},
    {"l_vergrid", "通过纵向图表设置过滤条件", "ts_ver_zsd"},
}};

// Windows of other subsystems the page opens, implemented by the main window; until it is
// set the commands that need it stay disabled.
class tzhwindows {
public:
    virtual ~tzhwindows() = default;
    // Whether the analysis page has the tab, and showing it (then bringing that page forward).
    virtual bool hasfxdtab(const std::string& tab) const = 0;
    virtual void showfxdtab(const std::string& tab) = 0;
    // The indicator manager's analysis of one indicator (code, name).
    virtual void analysezb(const std::string& code, const std::string& name) = 0;
};

class Tf_zh : public QWidget, public tzhadder {
    Q_OBJECT
public:
    // FormCreate: the page logic is created and set up by the caller (formcreate); forms
    // holds the pickers, created once.
    // groups: the group-list dialogs the page shares with the plans page.
    Tf_zh(tzhpage& page, const tindicatorforms& forms, const tgroupforms& groups, QWidget* parent = nullptr);
    ~Tf_zh() override;

    tzhpage& page;
    tzhwindows* windows = nullptr;
    t_s_grid regulargrid{10, 40};

    // What the window shows after the page logic answered the change bus: data changed,
    // kind or play way changed, indicator collections reloaded.
    void datachanged();
    void playwaychanged();
    void zbsetchanged();
    // Every control from the page logic.
    void showstate();
    // The generation mode's controls only: a mode radio leaves the lists, the result grid and
    // what is chosen in them alone.
    void showmode();
    void drawregularzb();
    // The result grid, its page label and the result label from the page logic.
    void showresult();

    // tzhadder
    void addforselfzb(const std::string& code, const std::string& caption) override;
    void addforfqselfzb(const std::string& code, const std::string& caption) override;
    void addforselfcond() override;
    void addforselfcond_ws() override;

    void showselfzblist() override;
    void showfqselfzblist() override;
    void addselfzbline(bool special, const std::string& line) override;
    // The hand-overs of the fix/kill page (f_zh_handover.cpp).
    [[nodiscard]] bool appendselfcond(const tselfcond_item& row, const std::string& line) override;
    [[nodiscard]] bool appendselfzb(const tselfzbnode& row, const std::string& line) override;
    [[nodiscard]] bool appendselfcond_ws(const tselfcond_item& row, const std::string& line) override;
    [[nodiscard]] bool appendfqselfzb(const tselfzbnode& row, const std::string& line) override;
    void setfqnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text) override;
    void setbluefilter(const std::vector<int32_t>& numbers) override;
    [[nodiscard]] bool replaceresult(const std::vector<std::vector<uint8_t>>& groups) override;
    void showplace(tzhplace place) override;

    // Controls, by their names.
    QTabWidget* p_hmzh;
    QWidget* ts_zqgl;
    QWidget* ts_lhgl;
    QWidget* ts_fqgl;
    QWidget* ts_sqzh;
    QPushButton* b_zqkxhm;
    QPlainTextEdit* m_zqkxhm;
    QPushButton* b_zqdm;
    QPlainTextEdit* m_zqdm;
    QRadioButton* rb_cgzh;
    QRadioButton* rb_jxzh;
    QLineEdit* me_jxzh;
    QGroupBox* gb_rx;
    std::array<QRadioButton*, 8> rb_rx{};
    QCheckBox* cb_nothistory;
    QCheckBox* cb_notequaldist;
    QCheckBox* cb_specnext;
    QCheckBox* cb_rcnumlimit;
    QComboBox* combo_rcnum_from;
    QComboBox* combo_rcnum_to;
    QComboBox* cb_glqh;
    QPushButton* b_filter;
    QPushButton* b_xzsgl;
    QPushButton* b_contfilter;
    QLabel* l_zhgl_tzresult;
    QTabWidget* PageControl2;
    QWidget* ts_loadzb;
    QTabBar* tc_regular;
    tgridview* i_loadzb;
    QScrollBar* sb_loadzb_v;
    QScrollBar* sb_loadzb_h;
    QWidget* ts_zh_selfzb;
    QListWidget* lb_selfzb;
    QPushButton* b_addselfzb;
    QPushButton* b_selfzb_modify;
    QPushButton* b_deleteselfzb;
    QPushButton* b_addfz;
    QPushButton* b_selfzb_moreoper;
    QPushButton* b_gl;
    tzhcondforms* condforms; // condition groups, advanced-row dialogs, 滤除详单
    QWidget* ts_zh_selfcond;
    QListWidget* lb_selfcond;
    QPushButton* b_addanyzh;
    QPushButton* b_selfcond_modify;
    QPushButton* b_selfcondsub;
    QWidget* ts_zh_selfcond_ws;
    QListWidget* lb_wsset;
    QPushButton* b_wsset_add;
    QPushButton* b_wsset_modify;
    QPushButton* b_wsset_delete;
    QWidget* ts_advance;
    QScrollArea* sb_advance;
    std::vector<QCheckBox*> advsel;
    std::vector<QLineEdit*> advtext;
    std::vector<QPushButton*> advset;
    std::vector<QCheckBox*> advrc;
    QWidget* ts_extend;
    std::array<QLabel*, zh_links.size()> links{};
    QTableView* sg_zqresult;
    tzhresultmodel* resultmodel;
    QLabel* l_zh_pageinfo;
    QPushButton* b_zh_firstpage;
    QPushButton* b_zh_priorpage;
    QPushButton* b_zh_nextpage;
    QPushButton* b_zh_lastpage;
    QPushButton* b_result;    // 结果处理: drops pm_result
    tzhresultmenu* resultmenu; // pm_result and the dialogs of its commands
    tzhsetmenu* setmenu;       // the rest of pm_gl, the files and menus of 出号设置 and 尾号设置
    QListWidget* lb_lhgl_selfzb;
    QListWidget* lb_fqgl_selfzb;
    Tf_zhlhgl* lhgl; // the tabs of the special numbers and of the double-zone tickets
    Tf_zhfqgl* fqgl;
    Tf_zhsqzh* sqzh;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildsetup();
    QWidget* buildconditions();
    QWidget* buildresult();
    QWidget* listtab(QListWidget*& list, const char* name, std::initializer_list<QPushButton*> buttons);
    void buildadvance();
    void bindcontrols();
    void FormShow();

    void choosenumbers(bool dm);
    void b_addselfzbClick();
    void b_selfzb_modifyClick();
    void editselfcond(bool add);
    void editwsset(bool add);
    void deleteselected(QListWidget* list, void (tzhpage::*remove)(const std::vector<int32_t>&));
    void runfilter(int which);
    void showresultpage();
    void paging(void (tzhpage::*step)());

    void regularpressed(int col, int row);
    void regularhovered(int col, int row);
    void pickregular(int32_t i);
    void quickregular(int32_t i);
    void tc_regularMouseDown(int index);
    void fillregulartabs();

    // The value picker for code, named name: range over the working draws (false after the
    // message), then listed from min to max.
    [[nodiscard]] bool preparepicker(const std::string& code, const std::string& name, int32_t& min, int32_t& max);
    // The values of indicator zb picked over its range at the last draw (the adders' dialog);
    // false when the range is refused or the user cancels.
    [[nodiscard]] bool pickzbvalues(const std::string& zb, const std::string& caption, bool& tolerance, std::vector<int32_t>& values);
    // The indicator analysis window closes before a picker shows.
    void closezbpxz();
    void showlists();
    void fitresultcolumns();
    void fillglqh();
    void showglqh();

    tpublic& pub_;
    const tindicatorforms& forms_;
    bool filling_ = false; // controls are being set from the page logic
    ttextlistmodel* glqhitems_; // the back-test issues, read from the page logic
};

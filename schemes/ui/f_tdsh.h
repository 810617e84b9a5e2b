#pragma once
// 提胆与杀号: the fix/kill page. Eight tabs, each a grid over a group box with the scheme,
// formula count, line, period and list-display choices, the formula edit and its buttons;
// the shape-kill tab adds its 25 choices and the common-indicator list, the big-base tab
// its style. The computation is ttdsh and tdshfx; the form wires its controls to them.
#include "u_returnshow.h"
#include "u_tdsh.h"
#include "u_tdshfx.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

struct tpublic;
struct tindicatorforms;
class QAction;
class QButtonGroup;
class QMenu;
class QPlainTextEdit;
class Tf_resultjq;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class Tf_zbchoose;
class Tf_zbcollect;
class Tf_scfa;
class Tf_fazh;
class Tf_sh_pltj;
class Tf_tdsh_dctj;
class Tf_tdsh_tj;
class tissuemodel;
class Tf_collectgs;
class tfxgridmodel;

// The controls of one tab (names from the tab table: cb_<key>_fa ...).
struct ttdshtabui {
    QWidget* sheet = nullptr;
    QTableView* sg = nullptr;
    tfxgridmodel* model = nullptr;
    QGroupBox* box = nullptr;
    QComboBox* cb_fa = nullptr;
    QComboBox* cb_gsgs = nullptr;
    QComboBox* cb_line = nullptr;
    QComboBox* cb_qsq = nullptr;
    QComboBox* cb_lbxs = nullptr; // none on 大底推荐
    QLineEdit* e = nullptr;
    QPushButton* b_save = nullptr;
    QPushButton* b_aux = nullptr;
    QPushButton* b_start = nullptr; // none on 自定义杀
    QProgressBar* pb = nullptr;
    // The tools under the grid (f_tdsh_tools.cpp); null where the tab has none.
    QPlainTextEdit* m_hm = nullptr;
    QPushButton* b_convtocond = nullptr;
    QPushButton* b_zztz = nullptr; // 大底推荐's 转至投注
    QPushButton* b_filter = nullptr;
    QPushButton* b_more = nullptr;
    QPushButton* b_jq = nullptr;
    QPushButton* b_export = nullptr;
    // The formula tools (f_tdsh_gs.cpp); null on the shape tab, whose menu has them.
    QPushButton* b_gsss = nullptr;
    QPushButton* b_rebuildfa = nullptr;
    QPushButton* b_collect = nullptr;
    QPushButton* b_dr = nullptr;
    QPushButton* b_savegsz = nullptr;
};

class Tf_tdsh : public QWidget {
    Q_OBJECT
public:
    // FormCreate. zbchoose: the indicator chooser of the list editor's 添加 (may be null).
    Tf_tdsh(tpublic& pub, Tf_zbchoose* zbchoose, QWidget* parent = nullptr);
    ~Tf_tdsh() override;

    ttdsh& tdsh() { return tdsh_; }
    ttdshtabui& tab(ttdshtab t) { return tabs_[static_cast<std::size_t>(t)]; }

    // Reloads every scheme of the current kind and shows line 1 of each tab's scheme.
    void loadallfa();
    // The page's answers to the main window's change messages.
    void wm_datachanged();
    void wm_playwaychanged();
    // The tab's back-test with the choices its controls hold, its count checked from least
    // (an imported empty set runs with 0). False when it ran no rows: the count or the shape
    // kill's state formula or the start issue refused (reported).
    [[nodiscard]] bool runfx(ttdshtab t, int32_t least = 1);

    QTabWidget* pc_tdsh;
    QComboBox* cb_ddtj_style;
    QGroupBox* GroupBox12;
    std::array<QRadioButton*, xtjs_choicecount> rb_xtjs{}; // the 24 shapes, then rb_xtjs_zb
    QComboBox* combo_xtjs_zb;
    QPushButton* b_xtjs_zbchoose;
    Tf_zbcollect* f_zbcollect;

    // The tools of f_tdsh_tools.cpp: the grids' menus, the box of 当前行频率统计, the
    // custom-kill indicator's name, and the pickers of 过滤条件 (set by the main window).
    const tindicatorforms* forms = nullptr;
    QMenu* pm;
    QMenu* pm1;
    QAction* n_currow_pltj;
    QAction* n_gszqlsort;
    QAction* n_gsplsort;
    QAction* n_dcsj;
    QAction* n_yctogl;
    QAction* n_glcond;
    QAction* N14;
    QAction* N16;
    QAction* N17;
    QLineEdit* e_selfsh_zb_caption;
    Tf_resultjq* f_resultjq;

    // The formula tools of f_tdsh_gs.cpp: random schemes, formula sets and their collection,
    // the custom-kill indicator and its .scs file, the optimiser and its launchers.
    Tf_scfa* f_scfa;
    Tf_collectgs* f_collectgs;
    QAction* n_randfa;
    QAction* n_gsss;
    QAction* n_yhfa;
    QAction* n_collectgs;
    QAction* n_savegsz;
    QAction* n_drgs;
    QAction* N5;
    QLineEdit* e_selfsh_zb;
    QLineEdit* e_qzfrom;
    QLineEdit* e_qzto;
    QPushButton* b_selfgs_gene;
    QPushButton* b_selfsh_load;

    // 随机所有方案 of the active tab (not the shape tab) without asking; false when the tab
    // has no range.
    [[nodiscard]] bool randallfa();
    void n_randfaClick();
    void N5Click();
    // 收集当前公式, 导入公式文件 and 保存公式组 of a tab.
    void collectgs(ttdshtab t);
    void drgs(ttdshtab t);
    void savegsz(ttdshtab t);
    // 单个公式搜索 (single) and 优化当前方案 (scheme) of a tab.
    void gsss(ttdshtab t);
    void rebuildfa(ttdshtab t);
    void b_selfgs_geneClick();
    void b_selfsh_loadClick();

    // The statistics and scheme comparison of f_tdsh_stats.cpp: 多期统计 and 随机统计演绎 of
    // 不定位杀号, 多方案统计 of 自定义杀, and 方案综合 of pm.
    QAction* n_fazh;
    QPushButton* b_hmsh_tj;
    QPushButton* b_hmsh_dctj;
    QPushButton* b_selfsh_tj;
    Tf_tdsh_tj* f_tdsh_tj;
    Tf_tdsh_dctj* f_tdsh_dctj;
    Tf_sh_pltj* f_sh_pltj;
    Tf_fazh* f_fazh;
    void n_fazhClick();
    void b_selfsh_tjClick();
    // The tab shows scheme cb_<key>_fa's and back-tests it (the scheme list's change).
    void schemechanged(ttdshtab t);

    // The tab sheet showing.
    ttdshtab activetab() const;
    // 公式按准确率排序 and 公式按频率排序 of a tab's current scheme.
    void gszqlsort(ttdshtab t);
    void gsplsort(ttdshtab t);
    // The tab's scheme in the order found, shown and saved; message when none was found.
    void reorder(ttdshtab t, const std::optional<std::vector<int32_t>>& order, const std::string& message);
    // The statistics button's click: 当前行频率统计 of the selected row.
    void jqclick(ttdshtab t);
    // A press on a grid cell (any button): the row's values into the tab's memo.
    void gridmousedown(ttdshtab t, const QModelIndex& cell);
    // The hand-overs: 预测转至过滤 (大底推荐: 形成条件), 转至投注, 过滤条件 and the shape
    // tab's two menu items.
    void convtocondclick(ttdshtab t);
    void b_ddtj_zztzClick();
    void filterclick(ttdshtab t);
    void n_yctoglClick();
    void n_glcondClick();
    // The tab's export: a workbook or, on 蓝码杀号, 副区定胆 and 红码杀尾, a text file.
    void exportclick(ttdshtab t);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildtab(ttdshtab t);
    void auxinput(ttdshtab t);
    void buildtools(ttdshtab t);
    void buildmenus();
    void buildgstools(ttdshtab t);
    void connectgsmenus();
    void buildstats();
    void launchscfa(ttdshtab t, bool schememode);
    // The randomising's end: the tab's edit takes the selected line, then 确认修改.
    void randomised(ttdshtab t);
    [[nodiscard]] bool randomise(ttdshtab t);
    // The custom kill's commands once it has an indicator, and its read-only edits.
    void enableselfsh();
    void showselfsh(const std::string& name);
    // The tools a back-test makes available.
    void enabletools(ttdshtab t);
    // The selected grid row, -1 for none.
    int32_t selectedrow(ttdshtab t) const;
    // N of the tab's count box for the grid's tools; none after the conversion error.
    std::optional<int32_t> gridcount(ttdshtab t);
    QWidget* buildxtjschoice(QWidget* parent);
    void FormShow();

    // Handlers shared by every tab.
    void showline(ttdshtab t);
    void countchanged(ttdshtab t, int32_t least = 1);
    void save(ttdshtab t, int32_t least = 1);
    void tabshown(int index);

    void afterddtjload();
    void afterxtjsload();
    void cb_ddtj_styleChange();
    void rb_dxjoClick();
    void b_xtjs_zbchooseClick();

    int32_t scheme(ttdshtab t) const;
    // The typed formula count; 0, reported, when it is no number of 1..the tab's lines.
    int32_t formulacount(ttdshtab t);
    // The same from least (保存公式组 writes a count of 0 as an empty set); nothing when it is
    // no whole number (the conversion message) or outside least..the tab's lines (the range).
    std::optional<int32_t> typedcount(ttdshtab t, int32_t least);
    void fillcounts(QComboBox* combo, int32_t to, const QString& text);
    void syncchoices();

    tpublic& pub_;
    ttdsh tdsh_;
    std::array<ttdshtabui, tdsh_tabcount> tabs_;
    tissuemodel* issues_; // the start-issue lists of every tab
    QButtonGroup* xtjsgroup_;
    treturnshow returnshow_; // whether a showing shows the active tab afresh
};

#pragma once
// The indicator analysis window: one series over the working draws (written into the
// draws by its opener), analysed on eleven tabs. The stand-alone window is shown modally by
// every filter assistant; a second copy can be hosted in a page's panel.
#include "u_fixedgrid.h"
#include "u_chartsets.h"
#include "u_zbpxz.h"
#include "u_selfzbshell.h"
#include "u_zbpxzfb.h"
#include "u_zbpxzftc.h"
#include "u_zbpxzqd.h"
#include "u_zbpxztxd.h"
#include "u_zbpxzylfbd.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

struct tpublic;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QTableView;
class QTimer;
class Tf_filter_zbpxz;
class Tf_fqfw;
class Tf_zbcode;
class Tf_zj1;
class tftcchart;
class ttablemodel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class Tf_tyzsd_modify;
class Tf_chart_set;
class QAction;
class tissuemodel;
class tzbpxzcharts;
class tzbpxzimage;

// The dialogs the window opens, created once by the program.
struct tzbpxzdialogs {
    Tf_filter_zbpxz* filter = nullptr; // 过滤设置
    Tf_zbcode* zbcode = nullptr;       // 指标代码
    Tf_zj1* zj1 = nullptr;             // 组件设置
    Tf_fqfw* fqfw = nullptr;           // 分区及范围
};

class Tf_zbpxz : public QDialog, public tzbpxzview {
    Q_OBJECT
public:
    // FormCreate: the stand-alone window fills the screen less 80 pixels.
    explicit Tf_zbpxz(tpublic& pub, QWidget* parent = nullptr);

    // The window as its openers see it.
    int viewfield() const override { return zbfield; }
    void showseries(const tzbpxzseries& series) override;
    void closeview() override;

    // Range, captions and status of a new series, 过滤设置 enabled by canfilter, then
    // initview; showseries adds the modal showing.
    void setseries(const tzbpxzseries& series);
    // A borderless child filling panel, on the series field of the analysis page.
    void hostin(QWidget* panel);

    void setdialogs(const tzbpxzdialogs& dialogs) { dialogs_ = dialogs; }
    // Where conditions and indicators made here are announced (the main window).
    void setshell(tselfzbshell* shell) { shell_ = shell ? shell : &quietshell_; }
    // The chart settings dialog of the signal chart's 图表设置; confirmed, the shell applies
    // the settings to every chart.
    void setchartset(Tf_chart_set* dialog) { chartset_ = dialog; }
    void applychartset(const tchartlook& look);
    void n_ftc_chartsetClick();

    void initview();
    // 信号图
    void ftcchart();
    void ftcsignal();
    void ftcrefresh();
    void b_ftc_filterClick();
    void b_zbcodeClick();
    // 遗漏分布图表: the statistics of the draws from .. to (issues), and the table, which reads
    // its range itself (刷新); a text of the range that is no whole number stops either with
    // its message, the table as it was.
    void ylfbdstats(int32_t fromissue, int32_t toissue);
    void ylfbdtable();
    // 特性图表
    void txdtable();
    void b_txd_setClick();
    // The range dialog: the range last applied there becomes the window's.
    void runfqfw();
    // False when a text of the stretch is no whole number (after its message).
    [[nodiscard]] bool calctjt();
    void showtjt();
    void showfxtj();
    void drawjzzs();
    void drawyszsd();
    // 数据分布图, 田野走势图
    void b_fbd_gxClick(); // 更新: the order of the edits' range, then the image
    void drawsjfbd();
    // The rows of the row count typed, then the image; false, with nothing changed, when the
    // count is refused.
    bool loadtyzsd();
    // Showing the tab: the rows anew, or those last loaded when the count is refused, drawn
    // from the new start.
    void ts_mlsjtyzsdShow();
    void drawtyzsd();
    void b_tyd_modifyClick();
    // 按期数分段走势, 单个取值遗漏走势
    // False when the adjustment is no whole number (after its message).
    [[nodiscard]] bool calcqd();
    void drawqd();
    // False when the value is no whole number (after its message).
    [[nodiscard]] bool calcyllist();
    void drawdgqzyl();
    int32_t qdcount() const { return int32_t(qdlist.size()); }
    int32_t ylcount() const { return int32_t(yllist.items.size()); }

    uint8_t zbfield = zbpxz_field;
    int32_t minvalue = 0;
    int32_t maxvalue = 0;
    std::string zbcaption;
    int32_t mousex = -1, mousey = -1;
    std::array<uint8_t, 501> txdflags{}; // 1..500
    int32_t ylfbd_selvalue = -1;
    ttjresult tjlist; // the last occurrence counts, tjlist.tjqs draws
    tfbdgroups fbdgroups;        // the order of 数据分布图
    ttyrows tyrows{};            // the rows of the ten field charts
    int32_t tyrowcount = 4;      // the row count tyrows were loaded for
    std::vector<tqditem> qdlist; // the segments, newest first
    int32_t qdfirst = 1;         // the segment at the left edge
    tyllist yllist;              // the chosen value's omissions
    std::string ylvaluetext;     // the value as typed, for the titles; empty: none followed
    int32_t ylfirst = 1;         // the entry plotted first
    uint8_t tilestyle = 0;       // 球+数字, 球, 方块+数字, 方块
    // 信号图: the plotted values and issues of every draw, the page in view, the table
    std::vector<int32_t> ftcpoints, ftcissues;
    tftcpaging ftcpage;
    int32_t ftcperpage = ftc_perpage;
    tftcsignal ftcgrid;
    // 遗漏分布图表: the statistics of the last count (from ylfbdmin) and the table
    std::vector<tvaluestat> valuestats;
    int32_t ylfbdmin = 0;
    tylfbdtable ylfbd;
    // 特性图表
    ttxdtable txd;

    QTabWidget* pc_zbpxz;
    QWidget* ts_ftc;
    QWidget* ts_tjt;
    QWidget* ts_fxtj;
    QWidget* ts_txd;
    QWidget* ts_jzzs;
    QWidget* ts_ylfbd;
    QWidget* ts_mlsjfbd;
    QWidget* ts_mlsjtyzsd;
    QWidget* ts_sjzfdzs;
    QWidget* ts_dgqzylzs;
    QWidget* ts_yszsd;
    QStatusBar* StatusBar1;
    QLabel* statuspanel;

    // 信号图
    QRadioButton* rb_ftc_cgd;
    QRadioButton* rb_ftc_zfd;
    QRadioButton* rb_ftc_yld;
    QRadioButton* rb_ftc_ylzfd;
    QRadioButton* rb_ftc_wsd;
    QRadioButton* rb_ftc_ysd;
    QComboBox* cb_ftc_ysd;
    QRadioButton* rb_ftc_sjd;
    QRadioButton* rb_ftc_jod;
    QRadioButton* rb_ftc_zhd;
    QRadioButton* rb_ftc_dxd;
    QComboBox* cb_ftc_dxd;
    QComboBox* cb_ftc_showstyle;
    QCheckBox* cb_ftc_limit_y;
    QComboBox* cb_ftc_y_max;
    QPushButton* bb_ftc_larger;
    QPushButton* bb_ftc_smaller;
    QPushButton* b_ftc_filter;
    QPushButton* b_zbcode;
    QPlainTextEdit* Memo2;
    tftcchart* Chart_ftc;
    QAction* n_ftc_chartset; // 图表设置
    QScrollBar* sb_ftc_h;
    QTableView* sg_ftc_signal;
    ttablemodel* ftcmodel;

    // 遗漏分布图表 (its issue combos below)
    QComboBox* cb_specshow;
    QComboBox* cb_fq;
    QComboBox* cb_sortaccofq;
    QComboBox* cb_ylfbd_cell_width;
    QCheckBox* cb_showzx;
    QPushButton* b_ylfbd;
    tfixedtableview* sg_ylfbd;
    ttablemodel* ylfbdmodel;

    // 特性图表 (its issue combos below)
    QComboBox* cb_txd_cell_width;
    QPushButton* b_txd;
    QPushButton* b_txd_set;
    QPushButton* b_txd_fqfw;
    tfixedtableview* sg_txd;
    ttablemodel* txdmodel;

    // The automatic scroll: the grids' menu, the images' menu and the five timers
    QMenu* pm1;
    QAction* pm_item_ballnum;
    QAction* pm_item_ball;
    QAction* pm_item_squarenum;
    QAction* pm_item_square;
    QAction* pm_item_startmove;
    QAction* N_stopmove;
    QAction* N_scroll_down;
    QAction* n_scroll_up;
    QAction* pm_item_slow;
    QAction* pm_item_mid;
    QAction* pm_item_quick;
    QAction* pm_item_veryquick;
    QMenu* pm_zsd;
    QAction* mi_zsd_start;
    QAction* mi_zsd_stop;
    QAction* mi_zsd_right;
    QAction* mi_zsd_left;
    QAction* mi_zsd_slow;
    QAction* mi_zsd_mid;
    QAction* mi_zsd_quick;
    QAction* mi_zsd_veryquick;
    QTimer* t_ylfbd_scroll;
    QTimer* t_txd_scroll;
    QTimer* t_jzzs_scroll;
    QTimer* t_sjfbd_scroll;
    QTimer* t_tyzsd_scroll;

    // 出现次数统计图
    QRadioButton* rb_tjt_nearqs;
    QComboBox* combo_tjt_nearqs;
    QScrollBar* sb_tjt;
    QRadioButton* rb_tjt_self;
    QComboBox* me_from;
    QComboBox* me_to;
    QLabel* l_tjt;
    QRadioButton* rb_appcs_xscs;
    QRadioButton* rb_appcs_xsbfb;
    QRadioButton* rb_appcs_regular;
    QRadioButton* rb_appcs_jx;
    QRadioButton* rb_appcs_sx;
    QCheckBox* cb_appcs_3d;
    QCheckBox* cb_appcs_showall;
    tzbpxzcharts* appcs; // chart_appcs_pie, chart_appcs_bar, sb_appcs_bar

    // 分项统计
    QRadioButton* rb_jo;
    QRadioButton* rb_zh;
    QRadioButton* rb_fq;
    QComboBox* combo_fq;
    QRadioButton* rb_ys;
    QComboBox* combo_ys;
    QPushButton* b_fxtj_fqfw;
    QRadioButton* rb_fxtj_nearqs;
    QComboBox* combo_fxtj_nearqs;
    QScrollBar* sb_fxtj;
    QRadioButton* rb_fxtj_self;
    QComboBox* cb_fxtj_from;
    QComboBox* cb_fxtj_to;
    QLabel* l_fxtj;
    QRadioButton* rb_fxtj_xscs;
    QRadioButton* rb_fxtj_xsbfb;
    QCheckBox* cb_fxtj_3d;
    tzbpxzcharts* fxtj; // Chart_fxtj_pie, chart_fxtj_bar, sb_fxtj_bar

    // 特性图表, 遗漏分布图表, 单个取值遗漏走势: the draw and value pickers initview fills
    QComboBox* cb_txd_startfrom;
    QComboBox* cb_txd_to;
    QComboBox* cb_ylfbd_startfrom;
    QComboBox* cb_ylfbd_to;
    QComboBox* cb_dgqzylzs;

    // 均值走势图
    QCheckBox* cb_cgx;
    QCheckBox* cb_twojz;
    QCheckBox* cb_threejz;
    QCheckBox* cb_fourjz;
    QCheckBox* cb_fivejz;
    QCheckBox* cb_tenjz;
    QLabel* Label1;
    QComboBox* cb_jzzsshowqs;
    QPushButton* b_dczbz;
    tzbpxzimage* i_zhzs;
    QScrollBar* sb_zhzs_h;

    // 余数走势图
    QComboBox* cb_yszsd;
    QComboBox* cb_ysstyle;
    tzbpxzimage* i_yszsd;
    QScrollBar* sb_yszsd_h;

    // 数据分布图
    QLineEdit* e_fbd_min;
    QLineEdit* e_fbd_max;
    QComboBox* cb_fbd_style;
    QPushButton* b_fbd_gx;
    QComboBox* cb_sysjfbdqs;
    tzbpxzimage* i_mlsjfbd;
    QScrollBar* sb_mlsjfbd_h;

    // 田野走势图
    QComboBox* cb_tyd_zhs;
    QComboBox* cb_mlsjtyzsd;
    QComboBox* cb_sysjtyzsdqs;
    QPushButton* b_tyd_modify;
    tzbpxzimage* i_mlsjtyzsd;
    QScrollBar* sb_mlsjtyzsd_h;
    Tf_tyzsd_modify* f_tyzsd_modify;

    // 按期数分段走势
    QComboBox* cb_qdcd;
    QComboBox* cb_wztj;
    QComboBox* cb_xslr;
    QWidget* p_sjzfdzs;
    tzbpxzimage* i_sjzfdzs;
    QScrollBar* sb_sjzfdzs_h;

    // 单个取值遗漏走势 (cb_dgqzylzs above)
    QWidget* p_dgqzylzs;
    tzbpxzimage* i_dgqzylzs;
    QScrollBar* sb_dgqzylzzs_h;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createftc();
    void createylfbd();
    void createtxd();
    void createscroll();
    tftckind ftckind() const;
    tftcrule ftcrule() const;
    tftccode ftcfiltercode() const;
    void setthreshold(int32_t t);
    void ftcshowpage();
    void ftcscroll(int position);
    void ftczoom(int32_t step);
    void ts_ftcShow();
    void ylfbdrefresh();
    void sg_ylfbdMouseDown(int row, int col, Qt::MouseButton button, QPoint global);
    void sg_txdMouseDown(int row, int col, Qt::MouseButton button, QPoint global);
    void gridredraw();
    void pm1startstop(bool start);
    void pm1speed(QAction* item);
    void pmzsdstartstop(bool start);
    void pmzsdspeed(QAction* item);
    void gridtick(QTimer* timer, QWidget* tab, tfixedtableview* grid);
    void imagetick(QTimer* timer, QWidget* tab, QScrollBar* bar);
    QTimer* pm1timer() const;
    QTimer* pmzsdtimer() const;
    void createtjt();
    void createfxtj();
    void createjzzs();
    void createyszsd();
    void createsjfbd();
    void createtyzsd();
    void createqd();
    void createdgqzyl();
    // The crosshair over an image, and its redraw when it is resized on its active tab.
    void wireimage(tzbpxzimage* image, QWidget* tab, void (Tf_zbpxz::*draw)());

    void pc_zbpxzChange();
    void showactivetab();
    void i_zhzsMouseMove(tzbpxzimage* image, int x, int y);
    void resetcross();

    // The whole number a box shows; nullopt after the conversion message.
    [[nodiscard]] std::optional<int32_t> typedint(const QComboBox* cb) const;
    // The same, then held to its range: fault names what is out of it (empty: in range), said
    // as the box's message.
    [[nodiscard]] std::optional<int32_t> typedint(const QComboBox* cb, std::string (*fault)(int32_t)) const;
    // A box of fixed choices that takes typed text: the item its text reads, kept as the box's
    // choice; a text that reads none leaves the item last chosen, so that a scroll or a resize
    // draws what the image shows.
    static int choice(QComboBox* cb);
    // Whether the box's text reads one of its items; else its message.
    [[nodiscard]] bool chosen(QComboBox* cb) const;
    // Makes cb such a box: every typed, picked or set text that reads an item runs act; any
    // other says so and changes nothing.
    void choicebox(QComboBox* cb, void (Tf_zbpxz::*act)());
    // The draws a display-count box chooses.
    static int32_t showncount(QComboBox* cb);
    // The row count 田野走势图 shows, converted and checked; nullopt after its message.
    [[nodiscard]] std::optional<int32_t> typedrowcount() const;
    // What a table build reads in its order: the last issue, the cell width, the first issue;
    // nullopt after the message of the first refused.
    struct ttablereads {
        int32_t fromissue = 0, toissue = 0, cellwidth = 0;
    };
    [[nodiscard]] std::optional<ttablereads> tablereads(const QComboBox* from, const QComboBox* to,
                                                        const QComboBox* width) const;
    // The stretch the boxes show, the issues converted in the order they are looked up (the
    // last first when tofirst); nullopt after the conversion message of the first that is no
    // whole number.
    [[nodiscard]] std::optional<tzbpxzstretch> stretch(bool self, bool tofirst, const QComboBox* nearqs,
                                                       const QComboBox* from, const QComboBox* to) const;
    // "共" + the draws from .. to + "期" into label; false when a text is no whole number.
    [[nodiscard]] bool setqslabel(QLabel* label, bool tofirst, const QComboBox* from, const QComboBox* to) const;
    void ts_tjtShow();
    void ts_fxtjShow();
    void showimagetab(QScrollBar* sb, void (Tf_zbpxz::*draw)());
    void scrollimage(int position, void (Tf_zbpxz::*draw)());
    void ts_sjzfdzsShow();
    void qdchanged();
    void ts_dgqzylzsShow();

    tpublic& pub_;
    tzbpxzdialogs dialogs_;
    tquietselfzbshell quietshell_;
    tselfzbshell* shell_ = &quietshell_;
    Tf_chart_set* chartset_ = nullptr;
    tissuemodel* issues_;
    tzbpxzimage* crossimage_ = nullptr; // the image the cross was last drawn on
    bool filling_ = false;              // initview refills the combos: no refresh per item
};

class QAbstractItemModel;
// Controls the window's tabs share: an editable combo of the issue list (any text may be
// typed, the change converts it; nothing typed is added) and a drop-down list of fixed items.
QComboBox* zbpxzissuecombo(QWidget* parent, const char* name, QAbstractItemModel* model);
QComboBox* zbpxzlistcombo(QWidget* parent, const char* name, const QStringList& items, int current);
// The display counts of the images that run along the draws: "显示36期" .. "显示66期".
QStringList zbpxzshowqs();
// The horizontal scroll bar under an image: large change 10.
QScrollBar* zbpxzimagebar(QWidget* parent, const char* name);
// An image tab: the settings in a row over the image (or its panel), the scroll bar under it.
void zbpxzimagetab(QWidget* tab, std::initializer_list<QWidget*> settings, QWidget* image, QScrollBar* bar);

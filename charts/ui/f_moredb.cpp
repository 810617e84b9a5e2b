#include "f_moredb.h"

#include "f_gltj.h"
#include "f_jzset.h"
#include "u_keyclick.h"
#include "u_files.h"
#include "u_fixedgrid.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_savefault.h"
#include "u_shownlist.h"
#include "u_storedvalue.h"
#include "u_tablemodel.h"
#include "u_tabstrip.h"
#include "u_text.h"
#include "u_toptextcells.h"
#include "u_vergridlib.h"
#include "u_workdm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int32_t msg_datachanged = 1034;
constexpr std::array<const char*, 4> speedcaptions = {"慢速", "中速", "快速", "特快"};
constexpr std::array<const char*, 4> speednames = {"mi_zsd_slow", "mi_zsd_mid", "mi_zsd_quick", "mi_zsd_veryquick"};
constexpr std::array<const char*, 3> zbcaptions = {"指标一", "指标二", "指标三"};
constexpr std::array<const char*, 3> zbkeys = {"1", "2", "3"};
constexpr std::array<const char*, 18> nearqsitems = {"5",  "10", "15",  "20",  "25",  "30",  "40",  "50",  "60",
                                                     "70", "80", "90", "100", "150", "200", "250", "300", "所有"};
constexpr char filter_txt[] = "文本文件(*.txt)";
constexpr char filter_jz[] = "矩阵文件(*.jz)";

QComboBox* numbercombo(QWidget* parent, const char* name, int from, int to, const char* text)
{
    auto* box = named(new QComboBox(parent), name);
    for (int i = from; i <= to; ++i)
        box->addItem(QString::number(i));
    typedbox(box);
    box->setCurrentText(text);
    return box;
}

QString objname(const char* stem, const char* key, const char* tail = "")
{
    return QString(stem) + key + tail;
}

} // namespace

// A chart picture on its panel: paints the page's image and hands the mouse to the page.
class tchartimage final : public QWidget {
public:
    tchartimage(const QImage& image, QMenu*& menu, QWidget* parent) : QWidget(parent), image_(image), menu_(menu)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(100, 100);
    }
    std::function<void(QPoint, Qt::MouseButton)> pressed;
    std::function<void()> resized;
    std::function<void(int delta)> wheeled;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        if (wheeled)
            wheeled(e->angleDelta().y());
        e->accept();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, image_);
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (resized)
            resized();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (pressed)
            pressed(e->position().toPoint(), e->button());
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (menu_)
            menu_->popup(e->globalPos());
    }

private:
    const QImage& image_;
    QMenu*& menu_;
};

Tf_moredb::Tf_moredb(tpublic& pub, tchartlinks& links, Tf_gltj& gltj, Tf_jzset& jzset, QWidget* parent)
    : QWidget(parent), pub_(pub), links_(links), gltj_(gltj), jzset_(jzset), m_(pub)
{
    setObjectName("f_moredb");
    setWindowTitle("更多图表");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pc_moredb = named(new QTabWidget(this), "pc_moredb");
    column->addWidget(pc_moredb);
    ts_glfx = named(new QWidget(pc_moredb), "ts_glfx");
    ts_tyzsd = named(new QWidget(pc_moredb), "ts_tyzsd");
    ts_xsxk = named(new QWidget(pc_moredb), "ts_xsxk");
    ts_whfb = named(new QWidget(pc_moredb), "ts_whfb");
    pc_moredb->addTab(ts_glfx, "关联分析");
    pc_moredb->addTab(ts_tyzsd, "田野走势图");
    pc_moredb->addTab(ts_xsxk, "相生相克");
    pc_moredb->addTab(ts_whfb, "特性分布");
    // The wheel over the strip is the page's wheel, as everywhere on the page.
    skiphiddentabs(pc_moredb, [this](int delta) { FormMouseWheel(delta); });
    buildmenu();
    buildglfx();
    buildtyzsd();
    buildxsxk();
    buildwhfb();
    connect(pc_moredb, &QTabWidget::currentChanged, this, [this] { tabchanged(); });

    // FormCreate: the style list (created when missing), style 0 chosen.
    fillstyles(0);

    T_whfb = new QTimer(this);
    T_whfb->setObjectName("T_whfb");
    t_tyzsd = new QTimer(this);
    t_tyzsd->setObjectName("t_tyzsd");
    for (QTimer* t : {T_whfb, t_tyzsd}) {
        t->setInterval(moredb_speeds[0]);
        t->start();
    }
    connect(T_whfb, &QTimer::timeout, this, [this] { scrolltimer(true); });
    connect(t_tyzsd, &QTimer::timeout, this, [this] { scrolltimer(false); });
}

Tf_moredb::~Tf_moredb()
{
    // The tabs' handlers read the page's state: they go before it does.
    pc_moredb->blockSignals(true);
    delete pc_moredb;
}

// ---- building

void Tf_moredb::buildmenu()
{
    pm_zsd = named(new QMenu(this), "pm_zsd");
    auto item = [this](QMenu* menu, const char* name, const char* caption, auto click) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, click);
        return a;
    };
    mi_zsd_start = item(pm_zsd, "mi_zsd_start", "开始滚动", [this] { mi_zsd_startClick(); });
    mi_zsd_stop = item(pm_zsd, "mi_zsd_stop", "停止滚动", [this] { mi_zsd_stopClick(); });
    mi_zsd_stop->setChecked(true);
    QMenu* direction = pm_zsd->addMenu("滚动方向");
    n_scroll_down = item(direction, "n_scroll_down", "向下滚动", [this] {
        n_scroll_down->setChecked(true);
        n_scroll_up->setChecked(false);
    });
    n_scroll_up = item(direction, "n_scroll_up", "向上滚动", [this] {
        n_scroll_up->setChecked(true);
        n_scroll_down->setChecked(false);
    });
    n_scroll_down->setChecked(true);
    QMenu* speed = pm_zsd->addMenu("滚动速度");
    for (std::size_t i = 0; i < mi_zsd_speed.size(); ++i)
        mi_zsd_speed[i] = item(speed, speednames[i], speedcaptions[i], [this, i] { setspeed(int(i)); });
    mi_zsd_speed[0]->setChecked(true);
    pm_zsd->addSeparator();
    n_clear = pm_zsd->addAction("清除选号区");
    n_clear->setObjectName("n_clear");
    connect(n_clear, &QAction::triggered, this, [this] { n_clearClick(); });
}

void Tf_moredb::buildglfx()
{
    glfxmodel_ = new ttablemodel(this);
    // With no matching draw the headings are the grid's only row, an ordinary one that can be
    // current; above draws they are the fixed row (the view's header).
    const auto headingsonly = [this] { return m_.glfx.rows == 0 && !m_.glfx.headers.empty(); };
    const auto gridrow = [this, headingsonly](int r) { return headingsonly() ? 0 : r + 1; };
    glfxmodel_->rows = [this, headingsonly] { return headingsonly() ? 1 : int(m_.glfx.rows); };
    glfxmodel_->cols = [this] { return int(m_.glfx.headers.size()); }; // none before the first computation
    glfxmodel_->text = [this, headingsonly](int r, int c) {
        return headingsonly() ? m_.glfx.headers[std::size_t(c)] : m_.glfx.text(r, c);
    };
    glfxmodel_->background = [this, gridrow](int r, int c) { return glfxcolors(m_.glfx.l(), gridrow(r), c).background; };
    glfxmodel_->foreground = [this, gridrow](int r, int c) { return glfxcolors(m_.glfx.l(), gridrow(r), c).text; };
    glfxmodel_->header = [this](int c) { return m_.glfx.headers[std::size_t(c)]; };
    sg_glfx = named(new QTableView(ts_glfx), "sg_glfx");
    sg_glfx->setModel(glfxmodel_);
    sg_glfx->setItemDelegate(new ttoptextcells(sg_glfx));
    sg_glfx->verticalHeader()->hide();
    sg_glfx->verticalHeader()->setDefaultSectionSize(22);
    sg_glfx->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_glfx->setEditTriggers(QAbstractItemView::NoEditTriggers);
    salmonheader(sg_glfx->horizontalHeader());
    connect(sg_glfx, &QTableView::doubleClicked, this, [this] { sg_glfxDblClick(); });

    auto* conds = named(new QGroupBox("本期系列的关联条件", ts_glfx), "gb_glfx_conds");
    auto* grid = new QGridLayout(conds);
    auto* positions = new QGridLayout;
    QStringList items{"all"};
    for (int v = 0; v <= 49; ++v)
        items << q(inttostr2(v));
    for (std::size_t k = 0; k < cb_glfx.size(); ++k) {
        auto* box = new QComboBox(conds);
        box->setObjectName(QString("cb_glfx_%1").arg(k + 1));
        box->addItems(items);
        positions->addWidget(new QLabel(QString::number(k + 1), conds), int(k) / 4, int(k) % 4 * 2);
        positions->addWidget(box, int(k) / 4, int(k) % 4 * 2 + 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this] { calcglfx(); });
        cb_glfx[k] = box;
    }
    cb_glfx_bdw = named(new QCheckBox("主号不对位", conds), "cb_glfx_bdw");
    cb_glfx_qhw = named(new QComboBox(conds), "cb_glfx_qhw");
    cb_glfx_qhw->addItem("all");
    for (int d = 0; d <= 9; ++d)
        cb_glfx_qhw->addItem(QString::number(d));
    b_glfx_tj = named(new QPushButton("关联统计", conds), "b_glfx_tj");
    auto* tail = new QHBoxLayout;
    tail->addWidget(cb_glfx_bdw);
    tail->addWidget(new QLabel("期号尾", conds));
    tail->addWidget(cb_glfx_qhw);
    tail->addWidget(b_glfx_tj);
    tail->addStretch();
    grid->addLayout(positions, 0, 0, 1, 5);
    grid->addLayout(tail, 1, 0, 1, 5);
    connect(cb_glfx_bdw, &QCheckBox::clicked, this, [this] { calcglfx(); });
    connect(cb_glfx_qhw, &QComboBox::currentIndexChanged, this, [this] { calcglfx(); });
    connect(b_glfx_tj, &QPushButton::clicked, this, [this] { b_glfx_tjClick(); });

    for (int k = 0; k < 3; ++k) {
        cb_glfx_zb[k] = new QCheckBox(QString::fromUtf8(zbcaptions[k]), conds);
        cb_glfx_zb[k]->setObjectName(objname("cb_glfx_zb", zbkeys[k]));
        e_glfx_zb_choice[k] = new QLineEdit(conds);
        e_glfx_zb_choice[k]->setObjectName(objname("e_glfx_zb", zbkeys[k], "_choice"));
        b_glfx_zb_choice[k] = new QPushButton("选择", conds);
        b_glfx_zb_choice[k]->setObjectName(objname("b_glfx_zb", zbkeys[k], "_choice"));
        e_glfx_zb_qz[k] = new QLineEdit(conds);
        e_glfx_zb_qz[k]->setObjectName(objname("e_glfx_zb", zbkeys[k], "_qz"));
        e_glfx_zb_qz[k]->setEnabled(false);
        b_glfx_zb_qz[k] = new QPushButton("取值", conds);
        b_glfx_zb_qz[k]->setObjectName(objname("b_glfx_zb", zbkeys[k], "_qz"));
        for (QWidget* w : {static_cast<QWidget*>(e_glfx_zb_choice[k]), static_cast<QWidget*>(b_glfx_zb_choice[k]),
                           static_cast<QWidget*>(b_glfx_zb_qz[k])})
            w->setEnabled(false);
        grid->addWidget(cb_glfx_zb[k], k + 2, 0);
        grid->addWidget(e_glfx_zb_choice[k], k + 2, 1);
        grid->addWidget(b_glfx_zb_choice[k], k + 2, 2);
        grid->addWidget(e_glfx_zb_qz[k], k + 2, 3);
        grid->addWidget(b_glfx_zb_qz[k], k + 2, 4);
        connect(cb_glfx_zb[k], &QCheckBox::clicked, this, [this, k](bool on) {
            e_glfx_zb_choice[k]->setEnabled(on);
            b_glfx_zb_choice[k]->setEnabled(on);
            b_glfx_zb_qz[k]->setEnabled(on);
        });
        connect(b_glfx_zb_choice[k], &QPushButton::clicked, this, [this, k] { choosezb(k); });
        connect(b_glfx_zb_qz[k], &QPushButton::clicked, this, [this, k] { choosevalues(k); });
    }
    b_glfx_ok = named(new QPushButton("确定", conds), "b_glfx_ok");
    grid->addWidget(b_glfx_ok, 5, 4);
    connect(b_glfx_ok, &QPushButton::clicked, this, [this] { b_glfx_okClick(); });

    auto* next = named(new QGroupBox("下期系列的操作", ts_glfx), "gb_glfx_next");
    auto* nextcol = new QVBoxLayout(next);
    auto* hint = new QLabel("双击图表的某一列，进入详细分析", next);
    hint->setStyleSheet("QLabel { color: red; }");
    l_glfx = named(new QLabel(next), "l_glfx");
    b_glfx_next_dc = named(new QPushButton("导出下期系列开奖数据", next), "b_glfx_next_dc");
    nextcol->addWidget(hint);
    nextcol->addWidget(l_glfx);
    nextcol->addWidget(b_glfx_next_dc);
    nextcol->addStretch();
    connect(b_glfx_next_dc, &QPushButton::clicked, this, [this] { b_glfx_next_dcClick(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(conds, 1);
    bottom->addWidget(next);
    auto* col = new QVBoxLayout(ts_glfx);
    col->addWidget(sg_glfx, 1);
    col->addLayout(bottom);
}

void Tf_moredb::buildxsxk()
{
    xsxkmodel_ = new ttablemodel(this);
    xsxkmodel_->rows = xsxkmodel_->cols = [this] { return xsxk_ ? int(xsxk_->size() + 1) : 0; };
    xsxkmodel_->text = [this](int r, int c) { return xsxk_->text(r, c); };
    xsxkmodel_->background = [this](int r, int c) { return xsxk_->background(r, c); };
    xsxkmodel_->foreground = [](int, int) { return clblack; };
    sg_xsxk = named(new tfixedtableview(ts_xsxk), "sg_xsxk");
    sg_xsxk->setModel(xsxkmodel_);
    sg_xsxk->setItemDelegate(new ttoptextcells(sg_xsxk));
    sg_xsxk->freeze(1, 1); // the numbers stay in view while the matrix scrolls
    sg_xsxk->horizontalHeader()->hide();
    sg_xsxk->verticalHeader()->hide();
    sg_xsxk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int side = QFontMetrics(sg_xsxk->font()).horizontalAdvance(" 01 ") + 6;
    sg_xsxk->horizontalHeader()->setDefaultSectionSize(side);
    sg_xsxk->verticalHeader()->setDefaultSectionSize(side);
    sg_xsxk->horizontalHeader()->setMinimumSectionSize(side);
    sg_xsxk->verticalHeader()->setMinimumSectionSize(side);

    auto* conds = named(new QGroupBox("生克条件", ts_xsxk), "gb_xsxk_conds");
    rb_xsxk_nearqs = named(new QRadioButton("近", conds), "rb_xsxk_nearqs");
    rb_xsxk_nearqs->setChecked(true);
    combo_xsxk_nearqs = named(new QComboBox(conds), "combo_xsxk_nearqs");
    for (const char* s : nearqsitems)
        combo_xsxk_nearqs->addItem(QString::fromUtf8(s));
    typedbox(combo_xsxk_nearqs);
    combo_xsxk_nearqs->setCurrentText("100");
    sb_xsxk = named(new QScrollBar(Qt::Horizontal, conds), "sb_xsxk");
    sb_xsxk->setRange(1, 1);
    sb_xsxk->setPageStep(10);
    rb_xsxk_self = named(new QRadioButton("自定义", conds), "rb_xsxk_self");
    cb_xsxk_from = named(new QComboBox(conds), "cb_xsxk_from");
    cb_xsxk_to = named(new QComboBox(conds), "cb_xsxk_to");
    xsxkissues_ = new tissuemodel(this);
    useissuemodel(cb_xsxk_from, xsxkissues_);
    useissuemodel(cb_xsxk_to, xsxkissues_);
    cb_xsxk_from->setEnabled(false);
    cb_xsxk_to->setEnabled(false);
    l_xsxk = named(new QLabel(conds), "l_xsxk");
    cb_xsxk_xs = numbercombo(conds, "cb_xsxk_xs", 0, 1000, "22");
    cb_xsxk_xk = numbercombo(conds, "cb_xsxk_xk", 0, 1000, "14");
    auto* g = new QGridLayout(conds);
    g->addWidget(rb_xsxk_nearqs, 0, 0);
    g->addWidget(combo_xsxk_nearqs, 0, 1);
    g->addWidget(new QLabel("期统计", conds), 0, 2);
    g->addWidget(sb_xsxk, 1, 0, 1, 3);
    g->addWidget(rb_xsxk_self, 2, 0);
    g->addWidget(cb_xsxk_from, 2, 1);
    g->addWidget(new QLabel("<=统计区域<=", conds), 2, 2);
    g->addWidget(cb_xsxk_to, 3, 1);
    g->addWidget(l_xsxk, 3, 2);
    g->addWidget(new QLabel("相生：次数大于", conds), 4, 0);
    g->addWidget(cb_xsxk_xs, 4, 1);
    g->addWidget(new QLabel("相克：次数小于", conds), 5, 0);
    g->addWidget(cb_xsxk_xk, 5, 1);

    auto* lists = named(new QGroupBox("生克列表", ts_xsxk), "gb_xsxk_lists");
    l_xsxk_xs = named(new QLabel("相生[0]", lists), "l_xsxk_xs");
    l_xsxk_xk = named(new QLabel("相克[0]", lists), "l_xsxk_xk");
    l_xsxk_xs->setStyleSheet("QLabel { border-left: 12px solid red; padding-left: 4px; }");
    l_xsxk_xk->setStyleSheet("QLabel { border-left: 12px solid green; padding-left: 4px; }");
    lb_xsxk_xs = named(new QListWidget(lists), "lb_xsxk_xs");
    lb_xsxk_xk = named(new QListWidget(lists), "lb_xsxk_xk");
    b_moredb_xsxk = named(new QPushButton("过滤条件", lists), "b_moredb_xsxk");
    b_moredb_xsxk->setEnabled(links_.canaddselfcond());
    auto* lg = new QGridLayout(lists);
    lg->addWidget(l_xsxk_xs, 0, 0);
    lg->addWidget(l_xsxk_xk, 0, 1);
    lg->addWidget(lb_xsxk_xs, 1, 0);
    lg->addWidget(lb_xsxk_xk, 1, 1);
    lg->addWidget(b_moredb_xsxk, 2, 0, 1, 2);

    auto* side_ = new QVBoxLayout;
    side_->addWidget(conds);
    side_->addWidget(lists, 1);
    auto* row = new QHBoxLayout(ts_xsxk);
    row->addWidget(sg_xsxk, 1);
    row->addLayout(side_);

    const auto calc = [this] {
        if (!filling_)
            (void)calcxsxk(); // a refusal has been said
    };
    onclickchosen(rb_xsxk_nearqs, [this] {
        l_xsxk->clear();
        cb_xsxk_from->setEnabled(false);
        cb_xsxk_to->setEnabled(false);
        combo_xsxk_nearqs->setEnabled(true);
        sb_xsxk->setEnabled(true);
        (void)calcxsxk();
    });
    onclickchosen(rb_xsxk_self, [this] {
        cb_xsxk_from->setEnabled(true);
        cb_xsxk_to->setEnabled(true);
        combo_xsxk_nearqs->setEnabled(false);
        sb_xsxk->setEnabled(false);
        if (xsxkwindowlabel())
            (void)calcxsxk();
    });
    const auto nearchanged = [this] {
        const std::optional<int32_t> n =
            xsxknearqs(*pub_.notifier, combo_xsxk_nearqs->currentText().toStdString(), sb_xsxk->maximum());
        if (n)
            setxsxkbar(*n);
    };
    connect(combo_xsxk_nearqs, &QComboBox::activated, this, nearchanged);
    // Every typed count or threshold computes at once; a text that is no number gives the
    // conversion message there. Enter and the loss of focus add nothing: the text has been
    // taken, and a run at the loss of focus would repeat the message as its box takes the focus.
    ontypedvalue(combo_xsxk_nearqs, nearchanged);
    connect(sb_xsxk, &QScrollBar::valueChanged, this, [this](int v) {
        setshowntext(combo_xsxk_nearqs, QString::number(v));
        xsxkrefused_ = !calcxsxk();
    });
    for (QComboBox* box : {cb_xsxk_from, cb_xsxk_to})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_ && xsxkwindowlabel())
                (void)calcxsxk();
        });
    for (QComboBox* box : {cb_xsxk_xs, cb_xsxk_xk}) {
        connect(box, &QComboBox::activated, this, calc);
        ontypedvalue(box, calc);
    }
    connect(b_moredb_xsxk, &QPushButton::clicked, this, [this] { links_.addselfcond(); });
}

QWidget* Tf_moredb::chartpanel(QWidget* tab, QWidget*& chart, QScrollBar*& v, QScrollBar*& h, bool whfb)
{
    auto* panel = new QWidget(tab);
    panel->setObjectName(whfb ? "p_whfb" : "p_tyzsd");
    auto* image = new tchartimage(whfb ? whfbimage_ : tyzsdimage_, pm_zsd, panel);
    chart = image;
    image->setObjectName(whfb ? "i_whfb" : "i_tyzsd");
    v = new QScrollBar(Qt::Vertical, panel);
    v->setObjectName(whfb ? "sb_whfb_v" : "sb_tyzsd_v");
    h = new QScrollBar(Qt::Horizontal, panel);
    h->setObjectName(whfb ? "sb_whfb_h" : "sb_tyzsd_h");
    v->setRange(1, 1);
    h->setRange(1, 1);
    v->setPageStep(10);
    h->setSingleStep(10);
    h->setPageStep(50);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(image, 0, 0);
    grid->addWidget(v, 0, 1);
    grid->addWidget(h, 1, 0);

    tgroupedchart& ch = whfb ? m_.whfb : m_.tyzsd;
    const auto refresh = [this, whfb] { whfb ? b_txfb_refreshClick() : drawtyzsd(); };
    image->pressed = [this, whfb](QPoint at, Qt::MouseButton b) { chartmousedown(whfb, at, b); };
    image->resized = refresh;
    image->wheeled = [this](int delta) { FormMouseWheel(delta); };
    // The bars' own wheel scrolling gives way to the page's: one draw on every fifth notch.
    for (QScrollBar* bar : {v, h})
        bar->installEventFilter(this);
    connect(v, &QScrollBar::valueChanged, this, [this, &ch, refresh](int p) {
        if (!filling_ && groupedscroll(ch, pub_, p))
            refresh();
    });
    connect(h, &QScrollBar::valueChanged, this, [this, &ch, refresh](int p) {
        if (filling_)
            return;
        ch.grid.hscroll = p;
        refresh();
    });
    return panel;
}

void Tf_moredb::buildwhfb()
{
    QWidget* panel = chartpanel(ts_whfb, i_whfb, sb_whfb_v, sb_whfb_h, true);
    auto* controls = named(new QGroupBox(ts_whfb), "gb_whfb");
    auto* row = new QGridLayout(controls);
    b_txfb_refresh = named(new QPushButton("刷新", controls), "b_txfb_refresh");
    row->addWidget(b_txfb_refresh, 0, 0, 2, 1);
    for (std::size_t i = 0; i < txfb_modes.size(); ++i) {
        rb_txfb[i] = named(new QRadioButton(QString::fromUtf8(txfb_modes[i].caption), controls), txfb_modes[i].name);
        row->addWidget(rb_txfb[i], int(i) / 5, int(i) % 5 + 1);
        onclickchosen(rb_txfb[i], [this] { rb_txfb_whClick(); });
    }
    rb_txfb[0]->setChecked(true);
    row->setColumnStretch(6, 1);
    connect(b_txfb_refresh, &QPushButton::clicked, this, [this] { b_txfb_refreshClick(); });
    auto* col = new QVBoxLayout(ts_whfb);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(panel, 1);
    col->addWidget(controls);
}

void Tf_moredb::buildtyzsd()
{
    QWidget* panel = chartpanel(ts_tyzsd, i_tyzsd, sb_tyzsd_v, sb_tyzsd_h, false);
    auto* controls = named(new QGroupBox(ts_tyzsd), "gb_tyzsd");
    auto* rows = new QVBoxLayout(controls);
    auto* row = new QHBoxLayout;
    auto* buttons = new QHBoxLayout;
    rows->addLayout(row);
    rows->addLayout(buttons);
    cb_tyzsd_style = named(new QComboBox(controls), "cb_tyzsd_style");
    e_tyzsd_qm = named(new QLineEdit(controls), "e_tyzsd_qm");
    e_tyzsd_qm->setReadOnly(true);
    e_tyzsd_qm->setStyleSheet("QLineEdit { color: red; }");
    cb_tyzsd_jz_c = named(new QComboBox(controls), "cb_tyzsd_jz_c");
    cb_tyzsd_jz_r = named(new QComboBox(controls), "cb_tyzsd_jz_r");
    for (QComboBox* box : {cb_tyzsd_jz_c, cb_tyzsd_jz_r}) {
        for (int i = 1; i <= jz_maxside; ++i)
            box->addItem(QString::number(i));
        box->setEnabled(false);
    }
    cb_tyzsd_wh = named(new QCheckBox("尾号分析", controls), "cb_tyzsd_wh");
    b_tyzsd_modify = named(new QPushButton("修改", controls), "b_tyzsd_modify");
    b_tyzsd_save = named(new QPushButton("另存为", controls), "b_tyzsd_save");
    b_tyzsd_load = named(new QPushButton("载入", controls), "b_tyzsd_load");
    b_tyzsd_refresh = named(new QPushButton("刷新", controls), "b_tyzsd_refresh");
    row->addWidget(cb_tyzsd_style);
    row->addWidget(new QLabel("名称：", controls));
    row->addWidget(e_tyzsd_qm);
    row->addWidget(new QLabel("矩阵比例：", controls));
    row->addWidget(cb_tyzsd_jz_c);
    row->addWidget(new QLabel("列    X", controls));
    row->addWidget(cb_tyzsd_jz_r);
    row->addWidget(new QLabel("行", controls));
    row->addStretch();
    buttons->addWidget(cb_tyzsd_wh);
    for (QPushButton* b : {b_tyzsd_modify, b_tyzsd_save, b_tyzsd_load, b_tyzsd_refresh})
        buttons->addWidget(b);
    buttons->addStretch();
    connect(cb_tyzsd_style, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cb_tyzsd_styleChange();
    });
    connect(cb_tyzsd_wh, &QCheckBox::clicked, this, [this] { drawtyzsd(); });
    connect(b_tyzsd_refresh, &QPushButton::clicked, this, [this] { drawtyzsd(); });
    connect(b_tyzsd_modify, &QPushButton::clicked, this, [this] { b_tyzsd_modifyClick(); });
    connect(b_tyzsd_save, &QPushButton::clicked, this, [this] { b_tyzsd_saveClick(); });
    connect(b_tyzsd_load, &QPushButton::clicked, this, [this] { b_tyzsd_loadClick(); });
    auto* col = new QVBoxLayout(ts_tyzsd);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(panel, 1);
    col->addWidget(controls);
}

// ---- the page

void Tf_moredb::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The number-group page comes after this page.
    b_moredb_xsxk->setEnabled(links_.canaddselfcond());
    const bool first = !returnshow_.shownbefore();
    if (!returnshow_.showing())
        return; // the tab shows again as it was left
    if (first)
        FormShow();
    else
        showtab(pc_moredb->currentWidget());
}

void Tf_moredb::FormShow()
{
    filling_ = true;
    cb_tyzsd_style->setCurrentIndex(0);
    filling_ = false;
    if (pc_moredb->currentWidget() != ts_glfx)
        pc_moredb->setCurrentWidget(ts_glfx); // runs the tab's show handler
    else
        ts_glfxShow();
}

void Tf_moredb::tabchanged()
{
    if (isVisible())
        showtab(pc_moredb->currentWidget());
}

void Tf_moredb::showtab(QWidget* tab)
{
    if (tab == ts_glfx)
        ts_glfxShow();
    else if (tab == ts_tyzsd)
        ts_tyzsdShow();
    else if (tab == ts_xsxk)
        ts_xsxkShow();
    else if (tab == ts_whfb)
        ts_whfbShow();
}

void Tf_moredb::onmessage(int32_t message)
{
    if (message != msg_datachanged)
        return;
    fillxsxkissues();
    if (isVisible())
        showtab(pc_moredb->currentWidget());
    else
        returnshow_.hold();
}

void Tf_moredb::showplaywaytabs(bool shown)
{
    for (int i = 2; i < pc_moredb->count(); ++i)
        pc_moredb->setTabVisible(i, shown);
    // A hidden current tab gives its place to another, which the return then shows.
    if (!isVisible())
        returnshow_.hold();
}

bool Tf_moredb::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel &&
        (watched == sb_whfb_v || watched == sb_whfb_h || watched == sb_tyzsd_v || watched == sb_tyzsd_h)) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_moredb::wheelEvent(QWheelEvent* event)
{
    FormMouseWheel(event->angleDelta().y());
    event->accept();
}

void Tf_moredb::FormMouseWheel(int delta)
{
    if (!wheelstep(pub_.wheelcount) || delta == 0)
        return;
    QScrollBar* bar = pc_moredb->currentWidget() == ts_whfb    ? sb_whfb_v
                      : pc_moredb->currentWidget() == ts_tyzsd ? sb_tyzsd_v
                                                               : nullptr;
    if (bar)
        bar->setValue(bar->value() + (delta > 0 ? -1 : 1));
}

// ---- 关联分析

tglfxinput Tf_moredb::glfxinput() const
{
    tglfxinput in;
    for (std::size_t k = 0; k < cb_glfx.size(); ++k)
        in.pos[k] = cb_glfx[k]->currentText().toStdString();
    in.bdw = cb_glfx_bdw->isChecked();
    in.qhw = cb_glfx_qhw->currentText().toStdString();
    for (std::size_t k = 0; k < 3; ++k) {
        in.gs[k] = e_glfx_zb_choice[k]->text().toStdString();
        in.qz[k] = e_glfx_zb_qz[k]->text().toStdString();
    }
    return in;
}

void Tf_moredb::ts_glfxShow()
{
    calcglfx();
}

void Tf_moredb::calcglfx()
{
    if (!::calcglfx(m_, glfxinput()))
        return;
    glfxmodel_->reload();
    sg_glfx->horizontalHeader()->setVisible(m_.glfx.rows > 0);
    const QFontMetrics fm(sg_glfx->font());
    const int issuewidth = fm.horizontalAdvance("  2008001  "), numberwidth = fm.horizontalAdvance(" 红号一 ");
    for (int c = 0; c < int(m_.glfx.headers.size()); ++c)
        sg_glfx->setColumnWidth(c, c == 0 || c == m_.glfx.l() ? issuewidth : numberwidth);
    l_glfx->setText(q(glfxlabel(m_.glfx)));
    if (m_.glfx.rows > 0) {
        sg_glfx->setCurrentIndex(glfxmodel_->index(m_.glfx.rows - 1, 1));
        if (sg_glfx->isVisible())
            sg_glfx->setFocus();
    }
}

void Tf_moredb::b_glfx_okClick()
{
    for (std::size_t k = 0; k < 3; ++k)
        m_.glfx_zbon[k] = cb_glfx_zb[k]->isChecked() ? 1 : 0;
    calcglfx();
}

void Tf_moredb::choosezb(int k)
{
    std::string code;
    if (links_.chooseindicator(code))
        e_glfx_zb_choice[std::size_t(k)]->setText(q(code));
}

void Tf_moredb::choosevalues(int k)
{
    std::string formula;
    int32_t min = 0, max = 0;
    if (!glfxqzrange(m_, e_glfx_zb_choice[std::size_t(k)]->text().toStdString(), formula, min, max))
        return;
    std::vector<int32_t> values;
    if (links_.choosevalues(formula, min, max, values))
        e_glfx_zb_qz[std::size_t(k)]->setText(q(setglfxqz(m_, k, values)));
}

void Tf_moredb::sg_glfxDblClick()
{
    const QModelIndex at = sg_glfx->currentIndex();
    std::string caption;
    if (!at.isValid() || !glfxdetail(m_, at.column(), caption))
        return;
    links_.analyseseries(caption);
    (void)rebuildworkdm(pub_); // reported; the working set stays as it was
}

void Tf_moredb::b_glfx_next_dcClick()
{
    const std::string path = picksavewithext(*pub_.notifier, "导出到文本文件", filter_txt, {}, ".txt");
    if (path.empty())
        return;
    // The file is made before the question, so a name that cannot be written asks nothing.
    if (!savetextlines(path, {})) {
        pub_.notifier->showmessage(withsavefaultcause("无法写入文件：" + path, path));
        return;
    }
    const bool withspec = pub_.notifier->ask("是否有蓝号，如果有蓝号请选yes,如果没有请选no.", "确认",
                                             taskbuttons::yesno) == tanswer::yes;
    if (!savetextlines(path, glfxexportlines(m_, withspec)))
        pub_.notifier->showmessage(withsavefaultcause("无法写入文件：" + path, path));
}

void Tf_moredb::b_glfx_tjClick()
{
    const std::optional<tgltjinput> in = gltjfromglfx(pub_, glfxinput());
    if (!in)
        return;
    gltj_.input.group = in->group;
    gltj_.input.unordered = in->unordered;
    gltj_.input.issuetail = in->issuetail;
    gltj_.exec();
}

// ---- 相生相克

void Tf_moredb::fillxsxkissues()
{
    filling_ = true;
    xsxkissues_->setissues(pub_.workdm.issues());
    const int count = cb_xsxk_to->count();
    cb_xsxk_from->setCurrentIndex(count > 0 ? verdefaultfrom(count) : -1);
    cb_xsxk_to->setCurrentIndex(count - 1);
    filling_ = false;
}

bool Tf_moredb::xsxkwindowlabel()
{
    const std::optional<std::string> label = ::xsxkwindowlabel(pub_, cb_xsxk_from->currentText().toStdString(),
                                                               cb_xsxk_to->currentText().toStdString());
    if (label)
        l_xsxk->setText(q(*label));
    return label.has_value();
}

void Tf_moredb::setxsxkbar(int v)
{
    if (std::clamp(v, sb_xsxk->minimum(), sb_xsxk->maximum()) != sb_xsxk->value())
        sb_xsxk->setValue(v);
    else
        (void)calcxsxk();
}

void Tf_moredb::ts_xsxkShow()
{
    // Each move of the bar runs its handler, as a user's move does; a refusal there, or of
    // the box's text, ends the showing with its one message.
    const int32_t count = pub_.workdm.recordcount();
    xsxkrefused_ = false;
    sb_xsxk->setRange(1, std::max(count, 1));
    if (xsxkrefused_)
        return;
    const std::optional<int32_t> n = xsxknearqs(*pub_.notifier, combo_xsxk_nearqs->currentText().toStdString(), count);
    if (n)
        setxsxkbar(*n);
}

bool Tf_moredb::calcxsxk()
{
    txsxkinput in;
    in.self = rb_xsxk_self->isChecked();
    in.nearqs = combo_xsxk_nearqs->currentText().toStdString();
    in.from = cb_xsxk_from->currentText().toStdString();
    in.to = cb_xsxk_to->currentText().toStdString();
    in.xs = cb_xsxk_xs->currentText().toStdString();
    in.xk = cb_xsxk_xk->currentText().toStdString();
    std::optional<txsxkresult> r = ::calcxsxk(pub_, in);
    if (!r)
        return false;
    xsxk_ = std::move(r);
    xsxkmodel_->reload();
    lb_xsxk_xs->clear();
    lb_xsxk_xk->clear();
    for (const std::string& s : xsxk_->xslist)
        lb_xsxk_xs->addItem(q(s));
    for (const std::string& s : xsxk_->xklist)
        lb_xsxk_xk->addItem(q(s));
    l_xsxk_xs->setText(QString("相生[%1]").arg(xsxk_->xslist.size()));
    l_xsxk_xk->setText(QString("相克[%1]").arg(xsxk_->xklist.size()));
    if (xsxk_->size() > 0)
        sg_xsxk->setCurrentIndex(xsxkmodel_->index(1, 1));
    return true;
}

// ---- grouped charts

int32_t Tf_moredb::txfbmode() const
{
    for (std::size_t i = 0; i < rb_txfb.size(); ++i)
        if (rb_txfb[i]->isChecked())
            return int32_t(i);
    return 0;
}

namespace {

void paintgrouped(QImage& image, const QSize& size, t_s_grid& grid, t_s_gridpainter& painter)
{
    image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(grid, p);
}

} // namespace

void Tf_moredb::b_txfb_refreshClick()
{
    filltxfb(m_, txfbmode(), i_whfb->width(), i_whfb->height());
    paintgrouped(whfbimage_, i_whfb->size(), m_.whfb.grid, whfbpainter_);
    i_whfb->update();
}

void Tf_moredb::setgroupedbars(QScrollBar* v, QScrollBar* h, t_s_grid& g, int imagewidth)
{
    filling_ = true;
    v->setRange(1, std::max(pub_.workdm.recordcount(), 1));
    v->setValue(g.toprow);
    h->setRange(1, groupedhmax(g, imagewidth));
    h->setValue(1);
    filling_ = false;
    // The bar back at its start takes the chart with it.
    if (g.hscroll != h->value()) {
        g.hscroll = h->value();
        v == sb_whfb_v ? b_txfb_refreshClick() : drawtyzsd();
    }
}

void Tf_moredb::ts_whfbShow()
{
    b_txfb_refreshClick();
    setgroupedbars(sb_whfb_v, sb_whfb_h, m_.whfb.grid, i_whfb->width());
}

void Tf_moredb::rb_txfb_whClick()
{
    m_.whfb.grid.reset();
    b_txfb_refreshClick();
    setgroupedbars(sb_whfb_v, sb_whfb_h, m_.whfb.grid, i_whfb->width());
}

void Tf_moredb::ts_tyzsdShow()
{
    drawtyzsd();
    if (isVisible())
        sb_tyzsd_h->setFocus();
    cb_tyzsd_styleChange();
}

void Tf_moredb::drawtyzsd()
{
    filltyzsd(m_, cb_tyzsd_wh->isChecked(), i_tyzsd->width(), i_tyzsd->height());
    paintgrouped(tyzsdimage_, i_tyzsd->size(), m_.tyzsd.grid, tyzsdpainter_);
    i_tyzsd->update();
}

void Tf_moredb::showstyle()
{
    e_tyzsd_qm->setText(q(m_.tyzsd_jz.name));
    cb_tyzsd_jz_c->setCurrentText(QString::number(m_.tyzsd_jz.cols));
    cb_tyzsd_jz_r->setCurrentText(QString::number(m_.tyzsd_jz.rows));
}

void Tf_moredb::fillstyles(int index)
{
    m_.tyzsd_styles = loadtyzsdstyles(pub_);
    filling_ = true;
    cb_tyzsd_style->clear();
    // The first names only (the file keeps the others: a rename rewrites every one).
    QStringList items;
    const std::size_t shown = std::min(m_.tyzsd_styles.size(), shownlist_maxitems);
    for (std::size_t i = 0; i < shown; ++i)
        items << q(m_.tyzsd_styles[i]);
    cb_tyzsd_style->addItems(items);
    cb_tyzsd_style->setCurrentIndex(std::min(index, cb_tyzsd_style->count() - 1));
    filling_ = false;
}

void Tf_moredb::loadstyles()
{
    fillstyles(std::max(0, cb_tyzsd_style->currentIndex()));
    // The tab reads its style's matrix whenever it is shown; only the one showing now is stale.
    if (isVisible() && pc_moredb->currentWidget() == ts_tyzsd)
        cb_tyzsd_styleChange();
}

void Tf_moredb::cb_tyzsd_styleChange()
{
    // A style whose matrix file cannot be made or read is reported; the page stays on the
    // style whose matrix it holds and shows.
    if (!loadtyzsdstyle(m_, cb_tyzsd_style->currentIndex())) {
        if (tyzsdshown_ >= 0 && tyzsdshown_ < cb_tyzsd_style->count()) {
            filling_ = true;
            cb_tyzsd_style->setCurrentIndex(tyzsdshown_);
            filling_ = false;
        }
        return;
    }
    tyzsdshown_ = cb_tyzsd_style->currentIndex();
    m_.tyzsd.grid.reset();
    showstyle();
    drawtyzsd();
    setgroupedbars(sb_tyzsd_v, sb_tyzsd_h, m_.tyzsd.grid, i_tyzsd->width());
}

void Tf_moredb::b_tyzsd_modifyClick()
{
    const int k = cb_tyzsd_style->currentIndex();
    jzset_.setboxes(tyzsdboxes(m_));
    // A box that is no number is told at 确定 and the editor stays open with what was typed.
    jzset_.checkboxes = [this](const tjzboxes& ed) {
        const std::string fault = jzboxesfault(ed);
        if (!fault.empty())
            pub_.notifier->showmessage(fault);
        return fault.empty();
    };
    const int answer = jzset_.exec();
    jzset_.checkboxes = nullptr; // the editor serves other pages too
    if (answer == QDialog::Accepted) {
        (void)modifytyzsdstyle(m_, k, jzset_.boxes()); // reported
        showstylename(k);
    }
    cb_tyzsd_styleChange();
}

void Tf_moredb::b_tyzsd_saveClick()
{
    const std::string name = picksavewithext(*pub_.notifier, "保存矩阵文件", filter_jz, pub_.exepath, ".jz");
    if (!name.empty())
        (void)savetyzsdas(m_, name); // reported
}

void Tf_moredb::b_tyzsd_loadClick()
{
    const std::string name = pub_.notifier->pickfilein("保存矩阵文件", filter_jz, pub_.exepath, false);
    const int k = cb_tyzsd_style->currentIndex();
    if (name.empty() || !loadtyzsdfrom(m_, k, name))
        return;
    showstylename(k);
    cb_tyzsd_styleChange();
}

void Tf_moredb::showstylename(int k)
{
    // The names in memory are the file's lines, also after a failed write.
    filling_ = true;
    cb_tyzsd_style->setItemText(k, q(m_.tyzsd_styles[std::size_t(k)]));
    filling_ = false;
}

void Tf_moredb::chartmousedown(bool whfb, QPoint at, Qt::MouseButton button)
{
    tgroupedchart& ch = whfb ? m_.whfb : m_.tyzsd;
    const tcellref cell = ch.grid.cellatpoint({at.x(), at.y()});
    if (!groupedmousedown(ch, cell, button == Qt::LeftButton, whfb ? txfbmode() : -1))
        return;
    whfb ? b_txfb_refreshClick() : drawtyzsd();
}

// ---- popup menu and timers

QTimer* Tf_moredb::activetimer() const
{
    QWidget* tab = pc_moredb->currentWidget();
    return tab == ts_whfb ? T_whfb : tab == ts_tyzsd ? t_tyzsd : nullptr;
}

void Tf_moredb::mi_zsd_startClick()
{
    mi_zsd_start->setChecked(true);
    mi_zsd_stop->setChecked(false);
    if (QTimer* t = activetimer())
        t->start();
}

void Tf_moredb::mi_zsd_stopClick()
{
    mi_zsd_start->setChecked(false);
    mi_zsd_stop->setChecked(true);
    if (QTimer* t = activetimer())
        t->stop();
}

void Tf_moredb::setspeed(int index)
{
    for (std::size_t i = 0; i < mi_zsd_speed.size(); ++i)
        mi_zsd_speed[i]->setChecked(int(i) == index);
    if (QTimer* t = activetimer())
        t->setInterval(moredb_speeds[std::size_t(index)]);
}

void Tf_moredb::n_clearClick()
{
    QWidget* tab = pc_moredb->currentWidget();
    if (tab == ts_whfb) {
        clearpicks(m_.whfb);
        b_txfb_refreshClick();
    } else if (tab == ts_tyzsd) {
        clearpicks(m_.tyzsd);
        drawtyzsd();
    }
}

void Tf_moredb::scrolltimer(bool whfb)
{
    if (!scrolltick(whfb ? T_whfb : t_tyzsd, whfb ? ts_whfb : ts_tyzsd, mi_zsd_start, mi_zsd_stop))
        return;
    QScrollBar* bar = whfb ? sb_whfb_v : sb_tyzsd_v;
    bar->setValue(bar->value() + (n_scroll_down->isChecked() ? 1 : -1));
}

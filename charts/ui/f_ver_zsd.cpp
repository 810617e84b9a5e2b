#include "f_ver_zsd.h"

#include "f_grid_editor.h"
#include "f_text.h"
#include "f_ver_zsd_style_editor.h"
#include "u_bundledfont.h"
#include "u_chartforms.h"
#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_tabstrip.h"
#include "u_text.h"
#include "u_vergridlib.h"
#include "u_verpick.h"
#include "u_workdm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int chartroleindex = Qt::UserRole;
constexpr char filter_ltb[] = "分类图表文件(*.ltb)";
constexpr char filter_tbx[] = "图表系统文件(*.tbx)";
constexpr std::array<const char*, 4> speedcaptions = {"慢速", "中速", "快速", "特快"};
constexpr std::array<const char*, 4> speednames = {"mi_ver_zsd_slow", "mi_ver_zsd_mid", "mi_ver_zsd_quick",
                                                   "mi_ver_zsd_veryquick"};

} // namespace

// The chart image: shows the painted picture and hands the mouse to the tab.
class tverimage final : public QWidget {
public:
    explicit tverimage(Tf_ver_zsd& tab) : QWidget(&tab), tab_(tab)
    {
        setObjectName("i_ver_zsd");
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, tab_.image());
    }
    void resizeEvent(QResizeEvent*) override { tab_.paint_ver_zsd(); }
    void mouseMoveEvent(QMouseEvent* e) override { tab_.i_ver_zsdMouseMove(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::RightButton)
            tab_.sb_ver_zsd_h->setFocus(); // i_ver_zsdClick
        tab_.i_ver_zsdMouseUp(e->button(), e->position().toPoint());
    }

private:
    Tf_ver_zsd& tab_;
};

Tf_ver_zsd::Tf_ver_zsd(tpublic& pub, tchartviewlinks& links, QWidget* parent)
    : QWidget(parent), pub_(pub), links_(links), v_(pub)
{
    setObjectName("ts_ver_zsd");
    buildcontrols();
    buildmenus();
}

Tf_ver_zsd::~Tf_ver_zsd() = default;

QAction* Tf_ver_zsd::menuitem(QMenu* menu, const char* name, const char* caption, void (Tf_ver_zsd::*click)(),
                              bool checkable)
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, [this, click] { (this->*click)(); });
    return a;
}

void Tf_ver_zsd::buildcontrols()
{
    p_ver_zsd_control = named(new QWidget(this), "p_ver_zsd_control");
    p_ver_zsd_control->setFixedWidth(190);
    auto* panel = new QVBoxLayout(p_ver_zsd_control);
    panel->setContentsMargins(2, 2, 2, 2);
    tv_grid = named(new QTreeWidget(p_ver_zsd_control), "tv_grid");
    tv_grid->setHeaderHidden(true);
    panel->addWidget(tv_grid, 1);

    auto button = [this](const char* name, const char* caption, void (Tf_ver_zsd::*click)()) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), p_ver_zsd_control), name);
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    auto* buttons = new QGridLayout;
    b_ver_zsd_refresh = button("b_ver_zsd_refresh", "刷新", &Tf_ver_zsd::b_ver_zsd_refreshClick);
    b_ver_zsd_set = named(new QPushButton("设置", p_ver_zsd_control), "b_ver_zsd_set");
    b_ver_zsd_larger = button("b_ver_zsd_larger", "放大", &Tf_ver_zsd::b_ver_zsd_largerClick);
    b_ver_zsd_smaller = button("b_ver_zsd_smaller", "缩小", &Tf_ver_zsd::b_ver_zsd_smallerClick);
    b_tv_grid_gx = button("b_tv_grid_gx", "更新", &Tf_ver_zsd::b_tv_grid_gxClick);
    buttons->addWidget(b_ver_zsd_refresh, 0, 0);
    buttons->addWidget(b_ver_zsd_set, 0, 1);
    buttons->addWidget(b_ver_zsd_larger, 1, 0);
    buttons->addWidget(b_ver_zsd_smaller, 1, 1);
    buttons->addWidget(b_tv_grid_gx, 2, 0);
    panel->addLayout(buttons);
    connect(b_ver_zsd_set, &QPushButton::pressed, this, [this] {
        // b_ver_zsd_setMouseDown: the menu under the button's bottom-left corner.
        pm_ver_zsd_set->popup(b_ver_zsd_set->mapToGlobal(QPoint(0, b_ver_zsd_set->height())));
    });

    cb_ver_zsd_from = named(new QComboBox(p_ver_zsd_control), "cb_ver_zsd_from");
    cb_ver_zsd_to = named(new QComboBox(p_ver_zsd_control), "cb_ver_zsd_to");
    range_ = new tissuemodel(this);
    range_->settwodigits(true);
    useissuemodel(cb_ver_zsd_from, range_);
    useissuemodel(cb_ver_zsd_to, range_);
    panel->addWidget(cb_ver_zsd_from);
    panel->addWidget(named(new QLabel("<=区域<=", p_ver_zsd_control), "l_ver_zsd_range"));
    panel->addWidget(cb_ver_zsd_to);
    connect(cb_ver_zsd_from, &QComboBox::currentIndexChanged, this, [this] { rangechanged(); });
    connect(cb_ver_zsd_to, &QComboBox::currentIndexChanged, this, [this] { rangechanged(); });

    m_ver_zsd_help = named(new QPlainTextEdit(p_ver_zsd_control), "m_ver_zsd_help");
    m_ver_zsd_help->setReadOnly(true);
    m_ver_zsd_help->setFixedHeight(90);
    panel->addWidget(m_ver_zsd_help);

    p_ver_zsd_ifshow = named(new QPushButton("<<", this), "p_ver_zsd_ifshow");
    fixedcaptionwidth(p_ver_zsd_ifshow, 16, {"<<", ">>"});
    p_ver_zsd_ifshow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(p_ver_zsd_ifshow, &QPushButton::clicked, this, [this] { p_ver_zsd_ifshowClick(); });

    i_ver_zsd = new tverimage(*this);
    sb_ver_zsd_v = named(new QScrollBar(Qt::Vertical, this), "sb_ver_zsd_v");
    sb_ver_zsd_h = named(new QScrollBar(Qt::Horizontal, this), "sb_ver_zsd_h");
    sb_ver_zsd_v->setPageStep(10);
    sb_ver_zsd_h->setSingleStep(20);
    connect(sb_ver_zsd_v, &QScrollBar::valueChanged, this, [this](int p) { sb_ver_zsd_vChange(p); });
    connect(sb_ver_zsd_h, &QScrollBar::valueChanged, this, [this](int p) { sb_ver_zsd_hChange(p); });

    auto* chart = new QGridLayout;
    chart->setSpacing(0);
    chart->addWidget(i_ver_zsd, 0, 0);
    chart->addWidget(sb_ver_zsd_v, 0, 1);
    chart->addWidget(sb_ver_zsd_h, 1, 0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(p_ver_zsd_control);
    row->addWidget(p_ver_zsd_ifshow);
    row->addLayout(chart, 1);

    t_ver_zsd = new QTimer(this);
    t_ver_zsd->setObjectName("t_ver_zsd");
    t_ver_zsd->setInterval(ver_speeds[1]);
    connect(t_ver_zsd, &QTimer::timeout, this, [this] { t_ver_zsdTimer(); });
    connect(tv_grid, &QTreeWidget::currentItemChanged, this, [this] { tv_gridChange(); });
}

void Tf_ver_zsd::buildmenus()
{
    pm_ver_zsd = named(new QMenu(this), "pm_ver_zsd");
    n_ver_zsd_ylz = menuitem(pm_ver_zsd, "n_ver_zsd_ylz", "显示遗漏值", &Tf_ver_zsd::n_ver_zsd_ylzClick, true);
    n_ver_zsd_zx = menuitem(pm_ver_zsd, "n_ver_zsd_zx", "显示折线", &Tf_ver_zsd::n_ver_zsd_zxClick, true);
    n_ver_zsd_cyli = menuitem(pm_ver_zsd, "n_ver_zsd_cyli", "显示遗漏柱形条", &Tf_ver_zsd::n_ver_zsd_cyliClick, true);
    n_verzsd_hint = menuitem(pm_ver_zsd, "n_verzsd_hint", "查看提示", &Tf_ver_zsd::n_verzsd_hintClick);
    pm_ver_zsd->addSeparator();
    n_ver_zsd_addpredict =
        menuitem(pm_ver_zsd, "n_ver_zsd_addpredict", "添加预测区", &Tf_ver_zsd::n_ver_zsd_addpredictClick);
    n_ver_zsd_clearpredict =
        menuitem(pm_ver_zsd, "n_ver_zsd_clearpredict", "清除预测区", &Tf_ver_zsd::n_ver_zsd_clearpredictClick);
    pm_ver_zsd->addSeparator();
    N15 = menuitem(pm_ver_zsd, "N15", "放大", &Tf_ver_zsd::b_ver_zsd_largerClick);
    N16 = menuitem(pm_ver_zsd, "N16", "缩小", &Tf_ver_zsd::b_ver_zsd_smallerClick);
    pm_ver_zsd->addSeparator();
    mi_ver_zsd_start = menuitem(pm_ver_zsd, "mi_ver_zsd_start", "开始滚动", &Tf_ver_zsd::mi_ver_zsd_startClick, true);
    mi_ver_zsd_stop = menuitem(pm_ver_zsd, "mi_ver_zsd_stop", "停止滚动", &Tf_ver_zsd::mi_ver_zsd_stopClick, true);
    mi_ver_zsd_stop->setChecked(true);
    mi_ver_zsd_down = menuitem(pm_ver_zsd, "mi_ver_zsd_down", "向下滚动", &Tf_ver_zsd::mi_ver_zsd_downClick, true);
    mi_ver_zsd_up = menuitem(pm_ver_zsd, "mi_ver_zsd_up", "向上滚动", &Tf_ver_zsd::mi_ver_zsd_upClick, true);
    mi_ver_zsd_down->setChecked(true);
    for (std::size_t i = 0; i < mi_ver_zsd_speed.size(); ++i) {
        QAction* a = pm_ver_zsd->addAction(QString::fromUtf8(speedcaptions[i]));
        a->setObjectName(speednames[i]);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { setspeed(static_cast<int>(i)); });
        mi_ver_zsd_speed[i] = a;
    }
    mi_ver_zsd_speed[1]->setChecked(true);
    pm_ver_zsd->addSeparator();
    n_xhq_gl_hint = menuitem(pm_ver_zsd, "n_xhq_gl_hint", "选号区过滤提示", &Tf_ver_zsd::n_xhq_gl_hintClick, true);
    pm_ver_zsd->addSeparator();
    n_ver_zsd_zq = menuitem(pm_ver_zsd, "n_ver_zsd_zq", "转至过滤", &Tf_ver_zsd::n_ver_zsd_zqClick);
    mi_ver_zsd_zbpx = menuitem(pm_ver_zsd, "mi_ver_zsd_zbpx", "指标剖析", &Tf_ver_zsd::mi_ver_zsd_zbpxClick);
    n_verzsd_zbcode = menuitem(pm_ver_zsd, "n_verzsd_zbcode", "查看指标代码", &Tf_ver_zsd::n_verzsd_zbcodeClick);
    excel1 = menuitem(pm_ver_zsd, "excel1", "导出数据至excel", &Tf_ver_zsd::excel1Click);

    pm_ver_zsd_set = named(new QMenu(this), "pm_ver_zsd_set");
    mi_addgrid = menuitem(pm_ver_zsd_set, "mi_addgrid", "添加图表", &Tf_ver_zsd::mi_addgridClick);
    mi_modifygrid = menuitem(pm_ver_zsd_set, "mi_modifygrid", "修改图表", &Tf_ver_zsd::mi_modifygridClick);
    mi_deletegrid = menuitem(pm_ver_zsd_set, "mi_deletegrid", "删除图表", &Tf_ver_zsd::mi_deletegridClick);
    n_tv_grid_up = menuitem(pm_ver_zsd_set, "n_tv_grid_up", "上移", &Tf_ver_zsd::n_tv_grid_upClick);
    n_tv_grid_down = menuitem(pm_ver_zsd_set, "n_tv_grid_down", "下移", &Tf_ver_zsd::n_tv_grid_downClick);
    mi_modifygridclass =
        menuitem(pm_ver_zsd_set, "mi_modifygridclass", "编辑图表类别", &Tf_ver_zsd::mi_modifygridclassClick);
    pm_ver_zsd_set->addSeparator();
    n_savecurclass = menuitem(pm_ver_zsd_set, "n_savecurclass", "保存当前分类图表", &Tf_ver_zsd::n_savecurclassClick);
    n_loadtbclass = menuitem(pm_ver_zsd_set, "n_loadtbclass", "加载分类图表", &Tf_ver_zsd::n_loadtbclassClick);
    n_deleteltb = menuitem(pm_ver_zsd_set, "n_deleteltb", "删除当前分类图表", &Tf_ver_zsd::n_deleteltbClick);
    n_ltbup = menuitem(pm_ver_zsd_set, "n_ltbup", "当前分类图表上移", &Tf_ver_zsd::n_ltbupClick);
    n_ltbdown = menuitem(pm_ver_zsd_set, "n_ltbdown", "当前分类图表下移", &Tf_ver_zsd::n_ltbdownClick);
    pm_ver_zsd_set->addSeparator();
    n_savetbsys = menuitem(pm_ver_zsd_set, "n_savetbsys", "保存图表系统", &Tf_ver_zsd::n_savetbsysClick);
    n_loadtbsys = menuitem(pm_ver_zsd_set, "n_loadtbsys", "载入图表系统", &Tf_ver_zsd::n_loadtbsysClick);
    mi_writegridback =
        menuitem(pm_ver_zsd_set, "mi_writegridback", "保存修改并写回文件", &Tf_ver_zsd::mi_writegridbackClick);
}

// ---- range, showing and painting

void Tf_ver_zsd::ondatachanged()
{
    v_.vergrid.toprow = 0;
    b_tv_grid_gxClick();
}

void Tf_ver_zsd::b_tv_grid_gxClick()
{
    fillrange();
    ts_ver_zsdShow();
}

void Tf_ver_zsd::fillrange()
{
    {
        filling_ = true;
        range_->setissues(pub_.workdm.issues());
        const int count = range_->rowCount();
        cb_ver_zsd_from->setCurrentIndex(count > 0 ? verdefaultfrom(count) : -1);
        cb_ver_zsd_to->setCurrentIndex(count - 1);
        filling_ = false;
    }
}

void Tf_ver_zsd::rangechanged()
{
    if (filling_)
        return;
    if (cb_ver_zsd_to->currentIndex() < cb_ver_zsd_from->currentIndex()) {
        filling_ = true;
        cb_ver_zsd_from->setCurrentIndex(0);
        filling_ = false;
    }
    v_.vergrid.toprow = 0;
    ts_ver_zsdShow();
}

void Tf_ver_zsd::ts_ver_zsdShow()
{
    v_.qh_from = cb_ver_zsd_from->currentData().toInt();
    v_.qh_to = cb_ver_zsd_to->currentData().toInt();
    {
        const tcursorguard back(pub_.workdm); // the refresh leaves it after the range
        tv_gridChange();
    }
    int32_t from = 0, to = 0;
    const bool range = verrange(v_, from, to);
    {
        const QSignalBlocker block(sb_ver_zsd_v);
        sb_ver_zsd_v->setPageStep(10);
        sb_ver_zsd_v->setRange(range ? from : 0, range ? to : 0);
        sb_ver_zsd_v->setValue(v_.vergrid.toprow);
    }
    if (isVisible())
        sb_ver_zsd_v->setFocus();
}

void Tf_ver_zsd::b_ver_zsd_refreshClick()
{
    (void)calc_ver_zsd(v_); // a formula that fails is reported and leaves the copy empty, painted so
    paint_ver_zsd();
}

int32_t Tf_ver_zsd::textwidth(const std::string& text) const
{
    QFont font(bundledfontfamily());
    font.setPointSize(8);
    return QFontMetrics(font).horizontalAdvance(q(text));
}

void Tf_ver_zsd::paint_ver_zsd()
{
    const QSize size = i_ver_zsd->size();
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    fill_ver_zsd(v_, size.width(), size.height(), [this](const std::string& t) { return textwidth(t); });
    if (v_.vergrid.usedcols > 0) {
        QPainter p(&image_);
        painter_.paint(v_.vergrid, p);
    }
    i_ver_zsd->update();
}

void Tf_ver_zsd::sb_ver_zsd_vChange(int position)
{
    pub_.workdm.setrecno(position); // the working draw follows the chart's first row
    v_.vergrid.toprow = pub_.workdm.recno();
    paint_ver_zsd();
}

void Tf_ver_zsd::sb_ver_zsd_hChange(int position)
{
    v_.vergrid.hscroll = position;
    paint_ver_zsd();
}

void Tf_ver_zsd::b_ver_zsd_largerClick()
{
    v_.cellsize += 2;
    b_ver_zsd_refreshClick();
}

void Tf_ver_zsd::b_ver_zsd_smallerClick()
{
    verzoomout(v_.cellsize);
    b_ver_zsd_refreshClick();
}

void Tf_ver_zsd::p_ver_zsd_ifshowClick()
{
    const bool shown = p_ver_zsd_control->isVisible();
    p_ver_zsd_control->setVisible(!shown);
    p_ver_zsd_ifshow->setText(shown ? ">>" : "<<");
    // The image takes the room left; its resize repaints the chart.
}

// ---- automatic scrolling

void Tf_ver_zsd::t_ver_zsdTimer()
{
    if (!scrolltick(t_ver_zsd, this, mi_ver_zsd_start, mi_ver_zsd_stop))
        return;
    sb_ver_zsd_v->setValue(sb_ver_zsd_v->value() + (mi_ver_zsd_down->isChecked() ? 1 : -1));
}

void Tf_ver_zsd::mi_ver_zsd_startClick()
{
    mi_ver_zsd_start->setChecked(true);
    mi_ver_zsd_stop->setChecked(false);
    if (isactivetab(this))
        t_ver_zsd->start();
}

void Tf_ver_zsd::mi_ver_zsd_stopClick()
{
    mi_ver_zsd_start->setChecked(false);
    mi_ver_zsd_stop->setChecked(true);
    if (isactivetab(this))
        t_ver_zsd->stop();
}

void Tf_ver_zsd::mi_ver_zsd_downClick()
{
    mi_ver_zsd_down->setChecked(true);
    mi_ver_zsd_up->setChecked(false);
}

void Tf_ver_zsd::mi_ver_zsd_upClick()
{
    mi_ver_zsd_up->setChecked(true);
    mi_ver_zsd_down->setChecked(false);
}

void Tf_ver_zsd::setspeed(int index)
{
    for (std::size_t i = 0; i < mi_ver_zsd_speed.size(); ++i)
        mi_ver_zsd_speed[i]->setChecked(static_cast<int>(i) == index);
    if (isactivetab(this))
        t_ver_zsd->setInterval(ver_speeds[index]);
}

// ---- mouse and column popup

int32_t Tf_ver_zsd::columnatpopup(bool& oncell) const
{
    const tcellref c = v_.vergrid.cellatpoint({popupx, popupy});
    oncell = c.col >= 0 && c.row >= 0;
    return oncell ? vercolumnat(v_, c.col) : -1;
}

void Tf_ver_zsd::i_ver_zsdMouseUp(Qt::MouseButton button, QPoint at, bool show)
{
    if (button != Qt::RightButton) {
        pickat(button, at);
        return;
    }
    popupx = at.x();
    popupy = at.y();
    bool oncell = false;
    const int32_t i = columnatpopup(oncell);
    if (!oncell)
        return;
    if (i >= 0) {
        const titem_data_info& item = v_.vergrid.datainfo.items[i];
        n_ver_zsd_ylz->setChecked(item.bln_showylz);
        n_ver_zsd_zx->setChecked(item.bln_drawlinkline);
        n_ver_zsd_cyli->setChecked(item.bln_showcyli);
    }
    if (show)
        pm_ver_zsd->popup(QCursor::pos());
}

void Tf_ver_zsd::i_ver_zsdMouseMove(QPoint at)
{
    const tcellref c = v_.vergrid.cellatpoint({at.x(), at.y()});
    const int32_t i = c.col >= 0 && c.row >= 0 ? vercolumnat(v_, c.col) : -1;
    if (i < 0)
        return;
    m_ver_zsd_help->setPlainText(q(verhelptext(v_, i)));
    QTextCursor caret = m_ver_zsd_help->textCursor();
    caret.setPosition(std::min(1, static_cast<int>(m_ver_zsd_help->toPlainText().size())));
    m_ver_zsd_help->setTextCursor(caret);
}

void Tf_ver_zsd::togglecolumn(QAction* item, tverflag flag)
{
    // The action has checked itself already: only a toggled column moves its mark.
    const bool was = !item->isChecked();
    item->setChecked(was);
    bool oncell = false;
    const int32_t i = columnatpopup(oncell);
    if (!oncell)
        return;
    if (i >= 0 && vertoggle(v_, i, flag))
        item->setChecked(!was);
    b_ver_zsd_refreshClick();
}

void Tf_ver_zsd::n_verzsd_hintClick()
{
    bool oncell = false;
    const int32_t i = columnatpopup(oncell);
    if (i >= 0)
        links_.showhint(v_.vergrid.datainfo.items[i].str_note);
}

void Tf_ver_zsd::n_ver_zsd_addpredictClick()
{
    std::string text;
    if (links_.askforecast(forecastmask(pub_), text)) {
        std::vector<int32_t> numbers;
        std::string reason;
        if (parseforecast(pub_, text, numbers, reason)) {
            setforecastrow(pub_, numbers);
            links_.notifyviews(ver_datachanged);
        } else {
            pub_.notifier->showmessage(reason);
        }
    }
    b_tv_grid_gxClick();
}

void Tf_ver_zsd::n_ver_zsd_clearpredictClick()
{
    if (!removeforecastrow(pub_))
        return;
    links_.notifyviews(ver_datachanged);
    b_tv_grid_gxClick();
}

// ---- chart tree and library commands

void Tf_ver_zsd::fill_tv_grid()
{
    const QSignalBlocker block(tv_grid);
    tv_grid->clear();
    nodes_ = vertreenodes(pub_);
    QTreeWidgetItem* classitem = nullptr;
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
        QTreeWidgetItem* item = nodes_[k].isclass ? new QTreeWidgetItem(tv_grid) : new QTreeWidgetItem(classitem);
        if (nodes_[k].isclass)
            classitem = item;
        item->setText(0, q(nodes_[k].text));
        item->setData(0, chartroleindex, static_cast<int>(k));
    }
    tv_grid->expandAll();
    // The chart on the picture is the current item: focus coming to a tree without one would
    // make the first class current, and the tab would show no chart.
    const int32_t chartnode = nodeofchart(v_.curgrid);
    selectindex(chartnode >= 0 ? chartnode : 1);
}

int32_t Tf_ver_zsd::nodeofchart(int32_t chart) const
{
    for (std::size_t k = 0; k < nodes_.size(); ++k)
        if (!nodes_[k].isclass && nodes_[k].chartindex == chart)
            return static_cast<int32_t>(k);
    return -1;
}

int32_t Tf_ver_zsd::selectedindex() const
{
    const QTreeWidgetItem* item = tv_grid->currentItem();
    return item ? item->data(0, chartroleindex).toInt() : -1;
}

const tvernode* Tf_ver_zsd::selectednode() const
{
    const int32_t k = selectedindex();
    return k >= 0 && k < static_cast<int32_t>(nodes_.size()) ? &nodes_[k] : nullptr;
}

void Tf_ver_zsd::selectindex(int32_t index)
{
    for (QTreeWidgetItemIterator it(tv_grid); *it; ++it)
        if ((*it)->data(0, chartroleindex).toInt() == index) {
            tv_grid->setCurrentItem(*it); // runs tv_gridChange
            return;
        }
}

void Tf_ver_zsd::tv_gridChange()
{
    if (!selectednode() && nodes_.size() >= 2) {
        const QSignalBlocker block(tv_grid);
        selectindex(1);
    }
    const tvernode* node = selectednode();
    if (!node || node->isclass) {
        // A chart that is gone is not left on the picture.
        if (v_.curgrid >= pub_.grid_admin.setting.gridcount()) {
            v_.vergrid.datainfo.count = 0;
            paint_ver_zsd();
        }
        return;
    }
    v_.curgrid = node->chartindex;
    v_.vergrid.changed = 1;
    v_.vergrid.hscroll = 1; // the new chart is painted from its left edge
    b_ver_zsd_refreshClick();
    const QSignalBlocker block(sb_ver_zsd_h);
    sb_ver_zsd_h->setRange(1, std::max(1, v_.vergrid.totalwidth - i_ver_zsd->width() + 30));
    sb_ver_zsd_h->setValue(1);
}

int32_t Tf_ver_zsd::selectedclass(const char* missing)
{
    const tvernode* node = selectednode();
    if (!node) {
        pub_.notifier->showmessage(missing);
        return -1;
    }
    return node->classindex;
}

// After a command changed the library in memory (the file is written by 保存修改并写回文件
// and by the main window): the tree rebuilt and the chart refreshed, its pick row and
// scroll kept. A chart index now past the library shows the chart the tree selected.
void Tf_ver_zsd::librarychanged()
{
    fill_tv_grid();
    if (v_.curgrid < pub_.grid_admin.setting.gridcount())
        b_ver_zsd_refreshClick();
    else
        tv_gridChange();
}

void Tf_ver_zsd::mi_deletegridClick()
{
    const tvernode* node = selectednode();
    if (!node || node->isclass) {
        pub_.notifier->showmessage("请先选择要删除的图表");
        return;
    }
    if (pub_.notifier->ask("是否删除图表：" + node->text, "退出提示", taskbuttons::yesno) != tanswer::yes)
        return;
    const int32_t k = selectedindex();
    (void)deletegrid(pub_, node->chartindex); // the tree is refilled from the library either way
    fill_tv_grid();
    {
        const QSignalBlocker block(tv_grid);
        selectindex(std::min(k, static_cast<int32_t>(nodes_.size()) - 1));
    }
    tv_gridChange();
}

void Tf_ver_zsd::movegrid(int32_t dir)
{
    const tvernode* node = selectednode();
    if (!node)
        return;
    if (node->isclass) {
        pub_.notifier->showmessage("请先选择要修改的图表");
        return;
    }
    const int32_t k = movegridnode(pub_, nodes_, selectedindex(), dir);
    if (k < 0)
        return;
    fill_tv_grid();
    selectindex(k);
}

void Tf_ver_zsd::n_savecurclassClick()
{
    const int32_t c = selectedclass("请先选中要保存的分类或该分类的某个图，再进行保存．");
    if (c < 0)
        return;
    const std::string name = picksavewithext(*pub_.notifier, "保存分类图表", filter_ltb, pub_.path("save"), ".ltb");
    if (!name.empty())
        (void)savegridclass(pub_, name, c); // reported
}

void Tf_ver_zsd::n_loadtbclassClick()
{
    const std::string name = pub_.notifier->pickfilein(" 加载分类图表文件", filter_ltb, pub_.path("save"), false);
    if (!name.empty())
        (void)importgridclass(pub_, name); // reported; what it read stays added
    const int32_t k = selectedindex();
    fill_tv_grid();
    if (k >= 0) {
        const QSignalBlocker block(tv_grid);
        selectindex(k);
    }
    tv_gridChange();
}

void Tf_ver_zsd::n_deleteltbClick()
{
    const int32_t c = selectedclass("请先选中要删除的分类或该分类的某个图，再进行删除．");
    if (c < 0)
        return;
    if (pub_.notifier->ask("是否删除当前分类的所有图表？", "退出提示", taskbuttons::yesno) != tanswer::yes)
        return;
    (void)deletegridclass(pub_, c); // the tree is refilled from the library either way
    librarychanged();
}

void Tf_ver_zsd::moveclass(int32_t dir, const char* missing)
{
    const int32_t c = selectedclass(missing);
    if (c < 0 || !swapgridclasses(pub_, c, c + dir))
        return;
    librarychanged();
}

void Tf_ver_zsd::n_ltbupClick()
{
    moveclass(-1, "请先选中要上移的分类或该分类的某个图，再进行上移．");
}

void Tf_ver_zsd::n_ltbdownClick()
{
    moveclass(1, "请先选中要下移的分类或该分类的某个图，再进行下移．");
}

void Tf_ver_zsd::n_savetbsysClick()
{
    const std::string name = picksavewithext(*pub_.notifier, "保存图表系统", filter_tbx, pub_.path("save"), ".tbx");
    if (!name.empty())
        (void)savegridlib(pub_, name); // reported
}

void Tf_ver_zsd::n_loadtbsysClick()
{
    const std::string name = pub_.notifier->pickfilein("载入图表系统", filter_tbx, pub_.path("open"), false);
    // A file read up to a fault still replaced the library with what it gave.
    if (name.empty() || loadgridlib(pub_, withext(name, ".tbx"), false) == tpartload::none)
        return;
    fill_tv_grid();
    {
        // No node chosen: the first chart of the loaded system is shown.
        const QSignalBlocker block(tv_grid);
        tv_grid->setCurrentItem(nullptr);
    }
    tv_gridChange();
}

void Tf_ver_zsd::mi_writegridbackClick()
{
    const bool force = pub_.grid_admin_loadfailed &&
                       pub_.notifier->ask("图表文件“" + pub_.grid_admin_file + "”载入时有误，写回将覆盖该文件。是否写回？",
                                          "写回提示", taskbuttons::yesno) == tanswer::yes;
    if (pub_.grid_admin_loadfailed && !force)
        return;
    (void)savevergrid(pub_, force); // reported
}

// ---- chart editor and class editor

void Tf_ver_zsd::uselinks(tchartlinks& more, tchartforms& forms)
{
    more_ = &more;
    forms_ = &forms;
}

// Opens the chart editor on chart index; on OK files the chart under the class and name
// chosen there.
bool Tf_ver_zsd::editchart(uint8_t mode, int32_t index, int32_t defaultclass)
{
    Tf_grid_editor& editor = *forms_->f_grid_editor;
    editor.editmode = mode;
    editor.chartindex = index;
    editor.defaultclass = defaultclass;
    if (editor.exec() != QDialog::Accepted)
        return false;
    tgrid_item& chart = pub_.grid_admin.setting.grids[index];
    const int32_t chosen = editor.cb_grid_class->currentIndex();
    chart.classindex = chosen >= 0 ? chosen : pub_.grid_admin.classes.classcount() - 1;
    chart.str_grid_mm = trim(editor.e_grid_mm->text().toStdString());
    chart.bln_tjq = 1;
    return true;
}

// The tree rebuilt, the node at index selected again and the chart shown, also when
// that node is now a class.
void Tf_ver_zsd::reselect(int32_t index)
{
    fill_tv_grid();
    if (index >= 0) {
        const QSignalBlocker block(tv_grid);
        selectindex(index);
    }
    const tvernode* node = selectednode();
    if (node && node->isclass && v_.curgrid < pub_.grid_admin.setting.gridcount())
        b_ver_zsd_refreshClick();
    else
        tv_gridChange();
}

void Tf_ver_zsd::mi_addgridClick()
{
    if (!forms_)
        return;
    tgrid_admin& lib = pub_.grid_admin;
    if (lib.classes.classcount() == 0) {
        // A chart needs a class to be shown and kept.
        pub_.notifier->showmessage("请先在“编辑图表类别”中添加图表类别，再添加图表。");
        return;
    }
    if (lib.setting.gridcount() >= grid_maxcharts) {
        pub_.notifier->showmessage("图表已达到" + std::to_string(grid_maxcharts) + "个的上限，不能再添加。");
        return;
    }
    const int32_t k = selectedindex();
    const int32_t cls = newchartclass(pub_, selectednode());
    lib.setting.grids.emplace_back();
    if (!editchart(0, lib.setting.gridcount() - 1, cls))
        lib.setting.grids.pop_back();
    reselect(k);
}

void Tf_ver_zsd::mi_modifygridClick()
{
    const tvernode* node = selectednode();
    if (!node || node->isclass) {
        pub_.notifier->showmessage("请先选择要修改的图表");
        return;
    }
    if (!forms_)
        return;
    const int32_t k = selectedindex();
    editchart(1, node->chartindex, node->classindex);
    reselect(k);
}

void Tf_ver_zsd::mi_modifygridclassClick()
{
    if (!forms_)
        return;
    forms_->f_ver_zsd_style_editor->exec();
    librarychanged();
}

// ---- pick row

std::string Tf_ver_zsd::prefix() const
{
    const tvernode* node = selectednode();
    return chartprefix(v_, node && !node->isclass);
}

void Tf_ver_zsd::pickat(Qt::MouseButton button, QPoint at)
{
    const tcellref c = v_.vergrid.cellatpoint({at.x(), at.y()});
    txhqtogl* window = more_ ? more_->xhqtogl() : nullptr;
    const bool hint = n_xhq_gl_hint->isChecked() && more_;
    const tpickresult r = verclick(v_, c.col, c.row, button == Qt::LeftButton, prefix(), window, [this, hint] {
        if (hint)
            more_->closexhqtogl();
    });
    if (!r.repaint)
        return;
    paint_ver_zsd();
    if (r.trendpick && hint && window) {
        window->e_zb = window->zbcaption + "  " + window->zbcode;
        const QPoint cursor = QCursor::pos();
        more_->showxhqtogl(cursor.x() + 10, cursor.y() + 18);
    }
}

void Tf_ver_zsd::n_xhq_gl_hintClick()
{
    if (!n_xhq_gl_hint->isChecked() && more_)
        more_->closexhqtogl();
}

// ---- column exports

void Tf_ver_zsd::n_ver_zsd_zqClick()
{
    bool oncell = false;
    const int32_t i = columnatpopup(oncell);
    if (i < 0 || !more_)
        return;
    ver_zq(v_, i, v_.vergrid.cellatpoint({popupx, popupy}).col, prefix(), *more_);
}

void Tf_ver_zsd::mi_ver_zsd_zbpxClick()
{
    bool oncell = false;
    const int32_t i = columnatpopup(oncell);
    if (i < 0 || !more_)
        return;
    if (isnotindicator(v_.vergrid.datainfo.items[i])) {
        pub_.notifier->showmessage(ver_notindicator);
        return;
    }
    const tcolcond cond = columncondition(v_, i, v_.vergrid.cellatpoint({popupx, popupy}).col, prefix());
    more_->analysezb(cond.formula, cond.prefixed);
}

void Tf_ver_zsd::n_verzsd_zbcodeClick()
{
    bool oncell = false;
    const int32_t i = columnatpopup(oncell);
    if (i < 0 || !forms_)
        return;
    if (isnotindicator(v_.vergrid.datainfo.items[i])) {
        pub_.notifier->showmessage(ver_notindicator);
        return;
    }
    const tcolcond cond = columncondition(v_, i, v_.vergrid.cellatpoint({popupx, popupy}).col, prefix());
    Tf_text& dialog = *forms_->f_text;
    dialog.setWindowTitle("指标代码显示");
    dialog.b_ok->setText("复制代码");
    dialog.l_text->setText(q(codelabel(cond)));
    dialog.e_text->setText(q(cond.formula));
    if (dialog.exec() == QDialog::Accepted)
        QApplication::clipboard()->setText(q(trim(dialog.e_text->text().toStdString())));
    dialog.b_ok->setText("确定");
}

void Tf_ver_zsd::excel1Click()
{
    const bool all = pub_.notifier->ask(ver_exportquestion, "选择", taskbuttons::yesno) == tanswer::yes;
    std::vector<titem_data_info> columns;
    if (all) {
        const tdata_info& info = v_.vergrid.datainfo;
        columns.assign(info.items.begin(), info.items.begin() + info.count);
    } else {
        bool oncell = false;
        const int32_t i = columnatpopup(oncell);
        if (i < 0)
            return;
        columns.push_back(v_.vergrid.datainfo.items[i]);
    }
    tverexport sheet;
    (void)exportcells(pub_, columns, all, sheet); // a faulty column ends the sheet there, reported
    if (sheet.header.empty())
        return; // the session ended during the export
    (void)showworkbook(pub_, rowsof(sheet.rows(), [&sheet](int32_t r) { return sheet.row(r); }), "指标数据",
                       "指标数据"); // reported
}

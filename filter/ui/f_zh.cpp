#include "f_zh.h"

#include "f_getchoiceextend.h"
#include "f_getchoiceextend_plus.h"
#include "f_hint.h"
#include "f_quickqz.h"
#include "f_selfcond.h"
#include "f_wsset.h"
#include "f_zbchoose.h"
#include "f_zbpxz.h"
#include "f_zhfqgl.h"
#include "f_zhlhgl.h"
#include "f_zhsqzh.h"
#include "u_bundledfont.h"
#include "u_checklist.h"
#include "u_choicetools.h"
#include "u_flowlayout.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_gridview.h"
#include "u_gstext.h"
#include "u_issuemodel.h"
#include "u_keyclick.h"
#include "u_tabstrip.h"
#include "u_text.h"
#include "u_zh.h"
#include "u_zhcondforms.h"
#include "u_zhgrid.h"
#include "u_zhlines.h"
#include "u_zhresultmenu.h"
#include "u_zhresultmodel.h"
#include "u_zhsetmenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QIntValidator>
#include <QLabel>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int rcnum_top = 100;
constexpr int maxzbvalue = 2000;
constexpr char rxcaptions[8][10] = {"任选一", "任选二", "任选三", "任选四", "任选五", "任选六", "任选七", "任选八"};

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(caption, parent), name);
}

QCheckBox* checkbox(QWidget* parent, const char* name, const char* caption)
{
    return named(new QCheckBox(caption, parent), name);
}

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setReadOnly(true);
    m->setFixedHeight(48);
    return m;
}

QComboBox* rangecombo(QWidget* parent, const char* name, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    typedbox(c);
    for (int i = 0; i <= rcnum_top; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    c->setEnabled(false);
    return c;
}

// The selected lines of a list, ascending.
std::vector<int32_t> selectedlines(const QListWidget* list)
{
    return selectedrows(list);
}

// The line a modify command works on: the current one when selected, else the first selected.
int32_t modifyline(const QListWidget* list)
{
    const std::vector<int32_t> lines = selectedlines(list);
    if (lines.empty())
        return -1;
    const int current = list->currentRow();
    return std::find(lines.begin(), lines.end(), current) != lines.end() ? current : lines.front();
}

void setlines(QListWidget* list, const std::vector<std::string>& lines)
{
    list->clear();
    for (const std::string& line : lines)
        list->addItem(q(line));
}

// The window's text widths, in the grid's 10-point font.
std::array<int32_t, regulargrid_usedcols> regularwidths()
{
    QFont font(bundledfontfamily());
    font.setPointSize(10);
    const QFontMetrics fm(font);
    std::array<int32_t, regulargrid_usedcols> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = fm.horizontalAdvance(QString::fromUtf8(regulargrid_widthtexts[c]));
    return widths;
}

} // namespace

Tf_zh::Tf_zh(tzhpage& p, const tindicatorforms& forms, const tgroupforms& groups, QWidget* parent)
    : QWidget(parent), page(p), pub_(p.pub), forms_(forms)
{
    setObjectName("f_zh");
    setWindowTitle("超强组号");
    p_hmzh = named(new QTabWidget(this), "p_hmzh");
    skiphiddentabs(p_hmzh);
    ts_zqgl = named(new QWidget(p_hmzh), "ts_zqgl");
    auto* split = new QSplitter(Qt::Vertical, ts_zqgl);
    auto* top = new QWidget(split);
    auto* toprow = new QHBoxLayout(top);
    toprow->setContentsMargins(0, 0, 0, 0);
    toprow->addWidget(buildsetup());
    toprow->addWidget(buildconditions(), 1);
    split->addWidget(top);
    split->addWidget(buildresult());
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    (new QVBoxLayout(ts_zqgl))->addWidget(split);
    p_hmzh->addTab(ts_zqgl, "投注过滤");

    resultmenu = new tzhresultmenu(*this, forms_, groups);
    ts_lhgl = lhgl = new Tf_zhlhgl(page, forms_, p_hmzh);
    lb_lhgl_selfzb = lhgl->lb_lhgl_selfzb;
    p_hmzh->addTab(ts_lhgl, "蓝号过滤");
    ts_fqgl = fqgl = new Tf_zhfqgl(page, forms_, *resultmenu->f_xgzh, p_hmzh);
    lb_fqgl_selfzb = fqgl->lb_fqgl_selfzb;
    p_hmzh->addTab(ts_fqgl, "副区过滤");
    ts_sqzh = sqzh = new Tf_zhsqzh(pub_, *resultmenu->f_xgzh, *resultmenu->f_printzh, p_hmzh);
    p_hmzh->addTab(ts_sqzh, "双区匹配");
    for (QListWidget* l : {lb_selfzb, lb_lhgl_selfzb}) {
        l->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(p_hmzh);

    buildadvance();
    bindcontrols();
    condforms = new tzhcondforms(*this, forms);
    fillregulartabs();
    setmenu = new tzhsetmenu(*this, forms_);
    showstate();
}

Tf_zh::~Tf_zh()
{
    if (pub_.zhadder == this)
        pub_.zhadder = nullptr;
}

QWidget* Tf_zh::buildsetup()
{
    auto* box = new QWidget(ts_zqgl);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(4, 4, 4, 4);
    b_zqkxhm = button(box, "b_zqkxhm", "可选号码");
    m_zqkxhm = memo(box, "m_zqkxhm");
    b_zqdm = button(box, "b_zqdm", "胆  码");
    m_zqdm = memo(box, "m_zqdm");
    auto* numbers = new QGridLayout;
    numbers->addWidget(b_zqkxhm, 0, 0);
    numbers->addWidget(m_zqkxhm, 0, 1);
    numbers->addWidget(b_zqdm, 1, 0);
    numbers->addWidget(m_zqdm, 1, 1);
    col->addLayout(numbers);

    rb_cgzh = named(new QRadioButton("常规组号", box), "rb_cgzh");
    rb_jxzh = named(new QRadioButton("机选组号", box), "rb_jxzh");
    me_jxzh = named(new QLineEdit(box), "me_jxzh");
    me_jxzh->setMaxLength(4);
    me_jxzh->setValidator(new QIntValidator(0, 9999, me_jxzh));
    me_jxzh->setFixedWidth(60);
    auto* mode = new QHBoxLayout;
    mode->addWidget(rb_cgzh);
    mode->addWidget(rb_jxzh);
    mode->addWidget(me_jxzh);
    mode->addStretch();
    col->addLayout(mode);

    gb_rx = named(new QGroupBox("任选", box), "gb_rx");
    auto* rx = new QGridLayout(gb_rx);
    for (int k = 0; k < 8; ++k) {
        rb_rx[static_cast<std::size_t>(k)] = new QRadioButton(rxcaptions[k], gb_rx);
        rb_rx[static_cast<std::size_t>(k)]->setObjectName(QString("rb_rx%1").arg(k + 1));
        rx->addWidget(rb_rx[static_cast<std::size_t>(k)], k / 4, k % 4);
    }
    gb_rx->hide();
    col->addWidget(gb_rx);

    cb_nothistory = checkbox(box, "cb_nothistory", "不允许所有主号与历史完全相同");
    cb_notequaldist = checkbox(box, "cb_notequaldist", "去除等间距组合");
    cb_specnext = checkbox(box, "cb_specnext", "有问题 去除特殊连号(两组三连号;三组二连号;四连号以上)");
    for (QCheckBox* c : {cb_nothistory, cb_notequaldist, cb_specnext})
        col->addWidget(c);
    cb_rcnumlimit = named(new QCheckBox(box), "cb_rcnumlimit");
    combo_rcnum_from = rangecombo(box, "combo_rcnum_from", "0");
    combo_rcnum_to = rangecombo(box, "combo_rcnum_to", "3");
    auto* rc = new QHBoxLayout;
    rc->addWidget(cb_rcnumlimit);
    rc->addWidget(combo_rcnum_from);
    rc->addWidget(new QLabel("<= 总容错 <=", box));
    rc->addWidget(combo_rcnum_to);
    rc->addStretch();
    col->addLayout(rc);

    cb_glqh = named(new QComboBox(box), "cb_glqh");
    cb_glqh->setMinimumWidth(110);
    glqhitems_ = new ttextlistmodel(page.cb_glqh_items, this);
    useissuemodel(cb_glqh, glqhitems_);
    auto* glqh = new QHBoxLayout;
    glqh->addWidget(new QLabel("设置过滤期号：", box));
    glqh->addWidget(cb_glqh, 1);
    col->addLayout(glqh);

    b_filter = button(box, "b_filter", "常规过滤 ");
    b_xzsgl = button(box, "b_xzsgl", "过滤后机选");
    b_contfilter = button(box, "b_contfilter", "继续过滤");
    b_contfilter->setEnabled(false);
    auto* run = new QHBoxLayout;
    for (QPushButton* b : {b_filter, b_xzsgl, b_contfilter})
        run->addWidget(b);
    col->addLayout(run);
    b_gl = button(box, "b_gl", "过滤操作");
    col->addWidget(b_gl);
    l_zhgl_tzresult = named(new QLabel("投注结果：", box), "l_zhgl_tzresult");
    l_zhgl_tzresult->setWordWrap(true);
    col->addWidget(l_zhgl_tzresult);
    col->addStretch();
    // 330 as laid out, or wider where the font needs it to show the longest caption whole.
    const QMargins m = col->contentsMargins();
    box->setFixedWidth(std::max(330, cb_specnext->sizeHint().width() + m.left() + m.right()));
    return box;
}

QWidget* Tf_zh::listtab(QListWidget*& list, const char* name, std::initializer_list<QPushButton*> buttons)
{
    auto* tab = new QWidget(PageControl2);
    list = named(new QListWidget(tab), name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nochoiceonfocus(list); // 修改 and 删除 act on the lines chosen
    auto* row = new tflowlayout;
    for (QPushButton* b : buttons) {
        b->setParent(tab);
        row->addWidget(b);
    }
    auto* col = new QVBoxLayout(tab);
    col->addWidget(list, 1);
    col->addLayout(row);
    return tab;
}

QWidget* Tf_zh::buildconditions()
{
    PageControl2 = named(new QTabWidget(ts_zqgl), "PageControl2");
    ts_loadzb = named(new QWidget(PageControl2), "ts_loadzb");
    tc_regular = named(new QTabBar(ts_loadzb), "tc_regular");
    tc_regular->setExpanding(false);
    tc_regular->setDocumentMode(true);
    // The grid in a white frame: the picture less a 10-pixel margin.
    auto* image = new QWidget(ts_loadzb);
    image->setAutoFillBackground(true);
    QPalette white = image->palette();
    white.setColor(QPalette::Window, Qt::white);
    image->setPalette(white);
    i_loadzb = named(new tgridview(regulargrid, image), "i_loadzb");
    i_loadzb->vscrollbar()->hide();
    i_loadzb->hscrollbar()->hide();
    auto* margin = new QVBoxLayout(image);
    margin->setContentsMargins(10, 10, 10, 10);
    margin->addWidget(i_loadzb);
    sb_loadzb_v = named(new QScrollBar(Qt::Vertical, ts_loadzb), "sb_loadzb_v");
    sb_loadzb_h = named(new QScrollBar(Qt::Horizontal, ts_loadzb), "sb_loadzb_h");
    sb_loadzb_h->setSingleStep(10);
    sb_loadzb_h->setPageStep(50);
    auto* grid = new QGridLayout(ts_loadzb);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(tc_regular, 0, 0, 1, 2);
    grid->addWidget(image, 1, 0);
    grid->addWidget(sb_loadzb_v, 1, 1);
    grid->addWidget(sb_loadzb_h, 2, 0);
    PageControl2->addTab(ts_loadzb, "常用指标");

    b_addselfzb = button(nullptr, "b_addselfzb", "添加");
    b_selfzb_modify = button(nullptr, "b_selfzb_modify", "修改");
    b_deleteselfzb = button(nullptr, "b_deleteselfzb", "删除");
    b_addfz = button(nullptr, "b_addfz", "添加分组");
    b_selfzb_moreoper = button(nullptr, "b_selfzb_moreoper", "更多");
    ts_zh_selfzb =
        listtab(lb_selfzb, "lb_selfzb", {b_addselfzb, b_selfzb_modify, b_deleteselfzb, b_addfz, b_selfzb_moreoper});
    ts_zh_selfzb->setObjectName("ts_zh_selfzb");
    PageControl2->addTab(ts_zh_selfzb, "自定义指标");
    b_addanyzh = button(nullptr, "b_addanyzh", "增加");
    b_selfcond_modify = button(nullptr, "b_selfcond_modify", "修改");
    b_selfcondsub = button(nullptr, "b_selfcondsub", "删除");
    ts_zh_selfcond = listtab(lb_selfcond, "lb_selfcond", {b_addanyzh, b_selfcond_modify, b_selfcondsub});
    ts_zh_selfcond->setObjectName("ts_zh_selfcond");
    PageControl2->addTab(ts_zh_selfcond, "出号设置");
    b_wsset_add = button(nullptr, "b_wsset_add", "增加");
    b_wsset_modify = button(nullptr, "b_wsset_modify", "修改");
    b_wsset_delete = button(nullptr, "b_wsset_delete", "删除");
    ts_zh_selfcond_ws = listtab(lb_wsset, "lb_wsset", {b_wsset_add, b_wsset_modify, b_wsset_delete});
    ts_zh_selfcond_ws->setObjectName("ts_zh_selfcond_ws");
    PageControl2->addTab(ts_zh_selfcond_ws, "尾号设置");

    ts_advance = named(new QWidget(PageControl2), "ts_advance");
    sb_advance = named(new QScrollArea(ts_advance), "sb_advance");
    (new QVBoxLayout(ts_advance))->addWidget(sb_advance);
    PageControl2->addTab(ts_advance, "高级条件");

    ts_extend = named(new QWidget(PageControl2), "ts_extend");
    auto* linkcol = new QVBoxLayout(ts_extend);
    for (std::size_t i = 0; i < zh_links.size(); ++i) {
        links[i] = named(new QLabel(QString::fromUtf8(zh_links[i].caption), ts_extend), zh_links[i].name);
        links[i]->setStyleSheet("color: blue;");
        links[i]->installEventFilter(this);
        linkcol->addWidget(links[i]);
    }
    linkcol->addStretch();
    PageControl2->addTab(ts_extend, "扩展条件");
    return PageControl2;
}

QWidget* Tf_zh::buildresult()
{
    auto* box = new QWidget(ts_zqgl);
    resultmodel = new tzhresultmodel(page, this);
    sg_zqresult = named(new QTableView(box), "sg_zqresult");
    sg_zqresult->setModel(resultmodel);
    sg_zqresult->setItemDelegate(new tzhresultdelegate(sg_zqresult));
    sg_zqresult->verticalHeader()->hide();
    sg_zqresult->verticalHeader()->setDefaultSectionSize(22);
    sg_zqresult->horizontalHeader()->setStyleSheet(zhresult_headerstyle);
    sg_zqresult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_zqresult->viewport()->installEventFilter(this);
    nochoiceonfocus(sg_zqresult); // its commands act on the group chosen
    l_zh_pageinfo = named(new QLabel("第0页/ 0页", box), "l_zh_pageinfo");
    b_zh_firstpage = button(box, "b_zh_firstpage", "首页");
    b_zh_priorpage = button(box, "b_zh_priorpage", "上页");
    b_zh_nextpage = button(box, "b_zh_nextpage", "下页");
    b_zh_lastpage = button(box, "b_zh_lastpage", "尾页");
    b_result = button(box, "b_result", "结果处理");
    auto* row = new QHBoxLayout;
    row->addWidget(b_result);
    row->addWidget(l_zh_pageinfo);
    row->addStretch();
    for (QPushButton* b : {b_zh_firstpage, b_zh_priorpage, b_zh_nextpage, b_zh_lastpage})
        row->addWidget(b);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(4, 0, 4, 4);
    col->addWidget(sg_zqresult, 1);
    col->addLayout(row);
    return box;
}

// One row of controls per advanced kind, placed as the kinds file lists them.
void Tf_zh::buildadvance()
{
    auto* rows = new QWidget;
    for (int32_t i = 0; i < page.tfuncpart_count; ++i) {
        const int y = 25 * i + 10;
        auto* sel = new QCheckBox(q(page.tfuncpart[static_cast<std::size_t>(i)].kind), rows);
        sel->setGeometry(10, y, 80, 25);
        auto* text = new QLineEdit(rows);
        text->setReadOnly(true);
        text->setEnabled(false);
        QFont fixed("fixedsys", 8);
        fixed.setStyleHint(QFont::TypeWriter); // a fixed-pitch face where that one is missing
        text->setFont(fixed);
        text->setGeometry(100, y + 2, 190, 25);
        auto* set = new QPushButton("设置", rows);
        set->setEnabled(false); // until the row is ticked
        set->setGeometry(300, y, 50, 25);
        auto* rc = new QCheckBox(rows);
        rc->setEnabled(false);
        rc->setGeometry(360, y, 25, 25);
        connect(sel, &QCheckBox::toggled, this, [this, i, text, rc](bool on) {
            page.advsel[static_cast<std::size_t>(i)] = on;
            text->setEnabled(on);
            rc->setEnabled(on);
        });
        connect(rc, &QCheckBox::toggled, this, [this, i](bool on) { page.advrc[static_cast<std::size_t>(i)] = on; });
        advsel.push_back(sel);
        advtext.push_back(text);
        advset.push_back(set);
        advrc.push_back(rc);
    }
    rows->setMinimumSize(400, 25 * page.tfuncpart_count + 20);
    sb_advance->setWidget(rows);
}

// Controls that are page state follow every change into the page logic.
void Tf_zh::bindcontrols()
{
    const auto flag = [this](QCheckBox* box, bool tzhpage::*field, std::function<void()> then = {}) {
        connect(box, &QCheckBox::toggled, this, [this, field, then](bool on) {
            if (filling_)
                return;
            page.*field = on;
            if (then)
                then();
        });
    };
    flag(cb_nothistory, &tzhpage::cb_nothistory);
    flag(cb_notequaldist, &tzhpage::cb_notequaldist);
    flag(cb_specnext, &tzhpage::cb_specnext);
    flag(cb_rcnumlimit, &tzhpage::cb_rcnumlimit, [this] {
        page.cb_rcnumlimitclick();
        combo_rcnum_from->setEnabled(page.combo_rcnum_enabled);
        combo_rcnum_to->setEnabled(page.combo_rcnum_enabled);
    });
    const auto text = [this](QComboBox* box, std::string tzhpage::*field) {
        connect(box, &QComboBox::currentTextChanged, this, [this, field](const QString& t) {
            if (!filling_)
                page.*field = t.toStdString();
        });
    };
    text(combo_rcnum_from, &tzhpage::combo_rcnum_from);
    text(combo_rcnum_to, &tzhpage::combo_rcnum_to);
    text(cb_glqh, &tzhpage::cb_glqh);
    connect(me_jxzh, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!filling_)
            page.me_jxzh = t.toStdString();
    });
    for (int k = 0; k < 8; ++k)
        connect(rb_rx[static_cast<std::size_t>(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on && !filling_)
                page.rb_rx = k + 1;
        });
    onclickchosen(rb_cgzh, [this] {
        page.rb_cgzhclick();
        showmode();
    });
    onclickchosen(rb_jxzh, [this] {
        page.rb_jxzhclick();
        showmode();
    });

    connect(b_zqkxhm, &QPushButton::clicked, this, [this] { choosenumbers(false); });
    connect(b_zqdm, &QPushButton::clicked, this, [this] { choosenumbers(true); });
    m_zqkxhm->viewport()->installEventFilter(this);
    m_zqdm->viewport()->installEventFilter(this);
    connect(b_filter, &QPushButton::clicked, this, [this] { runfilter(0); });
    connect(b_xzsgl, &QPushButton::clicked, this, [this] { runfilter(1); });
    connect(b_contfilter, &QPushButton::clicked, this, [this] { runfilter(2); });

    connect(b_addselfzb, &QPushButton::clicked, this, &Tf_zh::b_addselfzbClick);
    connect(b_selfzb_modify, &QPushButton::clicked, this, &Tf_zh::b_selfzb_modifyClick);
    connect(b_deleteselfzb, &QPushButton::clicked, this, [this] { deleteselected(lb_selfzb, &tzhpage::deleteselfzb); });
    connect(b_addanyzh, &QPushButton::clicked, this, [this] { editselfcond(true); });
    connect(b_selfcond_modify, &QPushButton::clicked, this, [this] { editselfcond(false); });
    connect(b_selfcondsub, &QPushButton::clicked, this, [this] { deleteselected(lb_selfcond, &tzhpage::deleteselfcond); });
    connect(b_wsset_add, &QPushButton::clicked, this, [this] { editwsset(true); });
    connect(b_wsset_modify, &QPushButton::clicked, this, [this] { editwsset(false); });
    connect(b_wsset_delete, &QPushButton::clicked, this, [this] { deleteselected(lb_wsset, &tzhpage::deletewsset); });

    connect(b_zh_firstpage, &QPushButton::clicked, this, [this] { paging(&tzhpage::b_zh_firstpageclick); });
    connect(b_zh_priorpage, &QPushButton::clicked, this, [this] { paging(&tzhpage::b_zh_priorpageclick); });
    connect(b_zh_nextpage, &QPushButton::clicked, this, [this] { paging(&tzhpage::b_zh_nextpageclick); });
    connect(b_zh_lastpage, &QPushButton::clicked, this, [this] { paging(&tzhpage::b_zh_lastpageclick); });

    connect(i_loadzb, &tgridview::cellpressed, this, [this](int c, int r, Qt::MouseButton) { regularpressed(c, r); });
    connect(i_loadzb, &tgridview::cellhovered, this, &Tf_zh::regularhovered);
    connect(i_loadzb, &tgridview::resized, this, &Tf_zh::drawregularzb);
    // The wheel over the grid scrolls the page's own bar: the grid's rows are the page's lines.
    i_loadzb->canvas()->installEventFilter(this);
    connect(sb_loadzb_v, &QScrollBar::valueChanged, this, [this](int v) {
        page.sb_loadzb_v = v;
        drawregularzb();
    });
    connect(sb_loadzb_h, &QScrollBar::valueChanged, this, [this](int v) {
        regulargrid.hscroll = v;
        i_loadzb->canvas()->update();
    });
    connect(tc_regular, &QTabBar::currentChanged, this, [this](int index) {
        if (filling_)
            return;
        page.tc_regularchange(index);
        sb_loadzb_v->setValue(page.sb_loadzb_v);
    });
    connect(tc_regular, &QTabBar::tabBarClicked, this, &Tf_zh::tc_regularMouseDown);
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] {
        if (PageControl2->currentWidget() == ts_loadzb)
            drawregularzb();
    });
}

// ---- What the window shows

void Tf_zh::showmode()
{
    const bool filling = filling_;
    filling_ = true;
    (page.rb_jxzh ? rb_jxzh : rb_cgzh)->setChecked(true);
    b_filter->setText(q(page.b_filter));
    b_xzsgl->setEnabled(page.b_xzsgl_enabled);
    me_jxzh->setEnabled(page.me_jxzh_enabled);
    me_jxzh->setText(q(page.me_jxzh));
    filling_ = filling;
}

void Tf_zh::showstate()
{
    filling_ = true;
    m_zqkxhm->setPlainText(q(page.m_zqkxhm));
    m_zqdm->setPlainText(q(page.m_zqdm));
    showmode();
    gb_rx->setVisible(page.gb_rx);
    for (int k = 0; k < 8; ++k)
        rb_rx[static_cast<std::size_t>(k)]->setChecked(page.rb_rx == k + 1);
    cb_nothistory->setChecked(page.cb_nothistory);
    cb_notequaldist->setChecked(page.cb_notequaldist);
    cb_specnext->setChecked(page.cb_specnext);
    cb_rcnumlimit->setChecked(page.cb_rcnumlimit);
    combo_rcnum_from->setCurrentText(q(page.combo_rcnum_from));
    combo_rcnum_to->setCurrentText(q(page.combo_rcnum_to));
    combo_rcnum_from->setEnabled(page.combo_rcnum_enabled);
    combo_rcnum_to->setEnabled(page.combo_rcnum_enabled);
    showglqh();
    for (std::size_t i = 0; i < advsel.size(); ++i) {
        advtext[i]->setText(q(page.advtext[i]));
        advrc[i]->setChecked(page.advrc[i]);
        advsel[i]->setChecked(page.advsel[i]); // its handler enables the row
    }
    filling_ = false;
    showlists();
    showresult();
    drawregularzb();
}

void Tf_zh::showlists()
{
    setlines(lb_selfzb, page.lb_selfzb);
    setlines(lb_selfcond, page.lb_selfcond);
    setlines(lb_wsset, page.lb_wsset);
    setlines(lb_lhgl_selfzb, page.lb_lhgl_selfzb);
    setlines(lb_fqgl_selfzb, page.lb_fqgl_selfzb);
}

void Tf_zh::showresult()
{
    resultmodel->reload();
    l_zh_pageinfo->setText(q(page.l_zh_pageinfo));
    l_zhgl_tzresult->setText(q(page.l_zhgl_tzresult));
    b_contfilter->setEnabled(page.b_contfilter);
    fitresultcolumns();
}

// Column 0 fits its longest label. A grid just emptied with the kind's labels gives every number
// column the width of " 红号一 "; a page, empty or not, gives them what is left, at most
// "  位一  " each.
void Tf_zh::fitresultcolumns()
{
    const QFontMetrics fm(sg_zqresult->font());
    const int first = fm.horizontalAdvance("第1000000条") + 12;
    sg_zqresult->setColumnWidth(0, first);
    int width = fm.horizontalAdvance(" 红号一 ");
    if (!page.resultcleared) {
        const int numbers = std::max(1, page.groupsize());
        width = std::min(fm.horizontalAdvance("  位一  "), (sg_zqresult->viewport()->width() - first - 20) / numbers);
    }
    width = std::max(1, width); // a window too narrow for the numbers still shows a line of each
    for (int c = 1; c < resultmodel->columnCount(); ++c)
        sg_zqresult->setColumnWidth(c, width);
    if (page.resultprized) // the hit column's caption in full
        sg_zqresult->setColumnWidth(resultmodel->columnCount() - 1, fm.horizontalAdvance("中奖情况") + 12);
}

void Tf_zh::fillglqh()
{
    filling_ = true;
    glqhitems_->reset();
    showglqh();
    filling_ = false;
}

// The item the page's issue names, found by the page (a text match through the combo reads
// every issue); none leaves the box as it is.
void Tf_zh::showglqh()
{
    if (const int32_t index = page.glqhindex(); index >= 0)
        cb_glqh->setCurrentIndex(index);
}

void Tf_zh::fillregulartabs()
{
    filling_ = true;
    while (tc_regular->count() > 0)
        tc_regular->removeTab(0);
    for (const std::string& tab : page.tc_regular)
        tc_regular->addTab(q(tab));
    tc_regular->setCurrentIndex(0);
    // A strip filled while its tab is hidden does not tell its layout its new height itself:
    // without this it keeps the height of the empty strip, none.
    tc_regular->updateGeometry();
    sb_loadzb_v->setRange(1, std::max(1, page.tloadallinfo_count));
    sb_loadzb_v->setPageStep(10);
    sb_loadzb_v->setValue(page.sb_loadzb_v);
    filling_ = false;
}

void Tf_zh::drawregularzb()
{
    ::drawregularzb(page, regulargrid, regularwidths());
    i_loadzb->refresh();
    const int spare = regulargrid.totalwidth - i_loadzb->canvas()->width() + 30;
    sb_loadzb_h->setRange(1, std::max(1, spare));
}

// New draws change the issue box only: the lists and the result grid keep what is chosen.
void Tf_zh::datachanged()
{
    fillglqh();
}

void Tf_zh::playwaychanged()
{
    lhgl->playwaychanged();
    fqgl->playwaychanged();
    if (isVisible())
        FormShow();
    showstate();
}

// Reloaded collections change the common-indicator table only.
void Tf_zh::zbsetchanged()
{
    fillregulartabs();
    drawregularzb();
}

void Tf_zh::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void Tf_zh::FormShow()
{
    const int32_t f = pub_.fcount;
    p_hmzh->setTabVisible(p_hmzh->indexOf(ts_lhgl), f == 1);
    p_hmzh->setTabVisible(p_hmzh->indexOf(ts_fqgl), f >= 2);
    p_hmzh->setTabVisible(p_hmzh->indexOf(ts_sqzh), f >= 1 && pub_.curcp().spec_label != "特别号");
    p_hmzh->setTabText(p_hmzh->indexOf(ts_lhgl), q(pub_.curcp().spec_label + "过滤"));
    p_hmzh->setTabText(p_hmzh->indexOf(ts_zqgl), q(pub_.curcp().zh_label + "过滤"));
    lhgl->formshow();
    b_wsset_add->setToolTip("最多可添加500个出号条件");
    b_addanyzh->setToolTip("最多可添加1000个自设条件");
    b_addselfzb->setToolTip("最多可添加2000个自定义指标条件");
    for (std::size_t i = 0; i < zh_links.size(); ++i)
        links[i]->setEnabled(windows && windows->hasfxdtab(zh_links[i].fxdtab));
}

bool Tf_zh::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && watched == sg_zqresult->viewport())
        fitresultcolumns();
    if (type == QEvent::Wheel && watched == i_loadzb->canvas()) {
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        sb_loadzb_v->setValue(sb_loadzb_v->value() - notches * QApplication::wheelScrollLines());
        return true;
    }
    if (type == QEvent::MouseButtonPress && (watched == m_zqkxhm->viewport() || watched == m_zqdm->viewport())) {
        (watched == m_zqdm->viewport() ? b_zqdm : b_zqkxhm)->click();
        return true;
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (watched != links[i] || !links[i]->isEnabled())
            continue;
        if (type == QEvent::Enter || type == QEvent::Leave) {
            const bool in = type == QEvent::Enter;
            links[i]->setStyleSheet(in ? "color: red;" : "color: blue;");
            links[i]->setCursor(in ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (type == QEvent::MouseButtonRelease && windows) {
            // A click: the left button let go over the link.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && links[i]->rect().contains(mouse->position().toPoint()))
                windows->showfxdtab(zh_links[i].fxdtab);
        }
    }
    if (type == QEvent::MouseMove && (watched == lb_selfzb->viewport() || watched == lb_lhgl_selfzb->viewport())) {
        const bool self = watched == lb_selfzb->viewport();
        QListWidget* list = self ? lb_selfzb : lb_lhgl_selfzb;
        const int line = list->row(list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        const std::string hint = self ? page.selfzbhint(line) : page.lhselfzbhint(line);
        list->setToolTip(q(hint));
        if (hint.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), q(hint), list);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Main-zone condition editing

void Tf_zh::closezbpxz()
{
    if (forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
}

void Tf_zh::choosenumbers(bool dm)
{
    Tf_getchoiceextend& d = *forms_.f_getchoiceextend;
    const tcursorguard cursor(pub_.workdm);
    pub_.workdm.last();
    const int32_t lo = std::max(pub_.zmin, 0); // three-digit kinds start at 0
    if (!d.layoutchoicelabels(lo, pub_.zmax, 0))
        return;
    tchoicetoolbox& tools = *d.GroupBox1;
    const std::array<QWidget*, 7> off = {d.b_filterzs, tools.cb_change, tools.me_changefrom, tools.me_changeto,
                                         tools.cb_twojz, tools.me_twojzfrom, tools.me_twojzto};
    for (QWidget* w : off)
        w->setEnabled(false);
    closezbpxz();
    d.presetmode = dm ? -1 : -2;
    const tnumflags& flags = dm ? page.zdm : page.zsel;
    d.presetflags.fill(0);
    for (int32_t n = lo; n <= std::min<int32_t>(pub_.zmax, static_cast<int32_t>(d.presetflags.size()) - 1); ++n)
        d.presetflags[static_cast<std::size_t>(n)] = n <= zh_maxnum && flags[static_cast<std::size_t>(n)] != 0;
    const bool ok = d.exec() == QDialog::Accepted;
    for (QWidget* w : off)
        w->setEnabled(true);
    if (!ok)
        return;
    std::vector<bool> highlighted(static_cast<std::size_t>(std::max(pub_.zmax, 0) + 1));
    for (int32_t n = lo; n <= pub_.zmax; ++n)
        highlighted[static_cast<std::size_t>(n)] = d.isselected(n);
    page.setnumflags(dm, highlighted);
    showstate();
}

bool Tf_zh::preparepicker(const std::string& code, const std::string& name, int32_t& min, int32_t& max)
{
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    p.zbcode = code;
    p.e_zbmm->setText(q(name));
    p.setWindowTitle(p.e_zbmm->text() + "(取值选择)");
    return page.zbvaluerange(code, min, max);
}

void Tf_zh::b_addselfzbClick()
{
    if (!page.hasroom(tzhpage::tcondtable::selfzb))
        return;
    Tf_zbchoose& c = *forms_.f_zbchoose;
    c.e_zbcode->clear();
    c.e_zbname->clear();
    if (pub_.fcount > 0)
        c.setWindowTitle(q("指标选择(请选择只与" + pub_.curcp().zh_label + "相关的指标)"));
    c.showmode = tzbshowmode::mainonly;
    if (c.exec() != QDialog::Accepted)
        return;
    const std::string code = delspace(c.e_zbcode->text().toStdString());
    std::string name = trim(c.e_zbname->text().toStdString());
    if (name.empty())
        name = code;
    pub_.workdm.last(); // and there it stays

    int32_t min = 0, max = 0;
    if (!preparepicker(code, name, min, max))
        return;
    closezbpxz();
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    if (!p.initchoice(min, max))
        return;
    p.cb_selfzbrc->setChecked(false);
    if (p.exec() != QDialog::Accepted)
        return;
    // A row that does not fit is refused with its message.
    (void)page.addselfzb(p.e_zbmm->text().toStdString(), code, p.cb_selfzbrc->isChecked(), p.checkedvalues());
    showlists();
}

void Tf_zh::b_selfzb_modifyClick()
{
    const int32_t line = modifyline(lb_selfzb);
    if (line < 0 || line >= pub_.selfzb_count) {
        pub_.notifier->showmessage("请先在自定义指标列表框中选择一项要修改的条件");
        return;
    }
    const int32_t r = line + 1;
    const tselfzbnode row = pub_.selfzb_list[static_cast<std::size_t>(r)];
    if (row.code.rfind("combine_cond", 0) == 0) {
        condforms->editcondgroup(r);
        return;
    }
    const tcursorguard cursor(pub_.workdm);
    int32_t min = 0, max = 0;
    if (!preparepicker(row.code, row.name, min, max))
        return;
    if (!row.values.empty() && (row.values.front() < min || row.values.back() > max)) {
        min = 0;
        max = maxzbvalue;
    }
    closezbpxz();
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    if (!p.initchoice(min, max))
        return;
    p.cb_selfzbrc->setChecked(row.tolerance != 0);
    for (const int32_t v : row.values)
        p.checkvalue(v);
    if (p.exec() != QDialog::Accepted)
        return;
    page.modifyselfzb(r, p.e_zbmm->text().toStdString(), p.cb_selfzbrc->isChecked(), p.checkedvalues());
    showlists();
    lb_selfzb->setCurrentRow(line);
}

void Tf_zh::editselfcond(bool add)
{
    const int32_t line = add ? -1 : modifyline(lb_selfcond);
    if (!add && (line < 0 || line >= pub_.selfcond_count)) {
        pub_.notifier->showmessage("请先在中间的列表框中选择一项要修改的数据");
        return;
    }
    if (add && !page.hasroom(tzhpage::tcondtable::selfcond))
        return;
    Tf_selfcond& d = *forms_.f_selfcond;
    d.label_choosegs->show();
    closezbpxz();
    d.b_resetClick();
    if (!add) {
        const tselfcond_item& row = pub_.selfcond_list[static_cast<std::size_t>(line + 1)];
        for (const int32_t n : rownumbers(row))
            if (n <= pub_.zmax)
                d.checknumber(n);
        for (const int32_t h : row.hits)
            if (h >= 0 && h < d.clb_gs->count())
                d.clb_gs->setchecked(h, true);
        d.cb_selfcondrc->setChecked(row.tolerance != 0);
    }
    if (d.exec() != QDialog::Accepted)
        return;
    std::vector<int32_t> numbers = d.checkednumbers();
    std::erase_if(numbers, [this](int32_t n) { return n > pub_.zmax; });
    const tselfcond_item row = hitrow(numbers, d.checkedcounts(), d.cb_selfcondrc->isChecked(), false);
    if (add)
        (void)page.addselfcond(row); // a row that does not fit is refused with its message
    else
        page.modifyselfcond(line + 1, row);
    showlists();
}

void Tf_zh::editwsset(bool add)
{
    const int32_t line = add ? -1 : modifyline(lb_wsset);
    if (!add && (line < 0 || line >= pub_.selfcond_ws_count)) {
        pub_.notifier->showmessage("请先在中间的列表框中选择一项要修改的数据");
        return;
    }
    if (add && !page.hasroom(tzhpage::tcondtable::wssetadd))
        return;
    Tf_wsset& d = *forms_.f_wsset;
    closezbpxz();
    d.cb1->checkall(false);
    d.setcounts(pub_.zcount);
    if (!add) {
        const tselfcond_item& row = pub_.selfcond_ws_list[static_cast<std::size_t>(line + 1)];
        for (const int32_t t : rownumbers(row))
            if (t >= 0 && t <= 9)
                d.cb1->setchecked(t, true);
        for (const int32_t h : row.hits)
            if (h >= 0 && h < d.clb_gs->count())
                d.clb_gs->setchecked(h, true);
        d.cb_selfcond_ws_rc->setChecked(row.tolerance != 0);
        d.cb_onlyone->setChecked(row.isdistinct());
    }
    if (d.exec() != QDialog::Accepted)
        return;
    const tselfcond_item row =
        hitrow(d.checkedtails(), d.checkedcounts(), d.cb_selfcond_ws_rc->isChecked(), d.cb_onlyone->isChecked());
    if (add)
        (void)page.addwsset(row); // a row that does not fit is refused with its message
    else
        page.modifywsset(line + 1, row);
    showlists();
}

void Tf_zh::deleteselected(QListWidget* list, void (tzhpage::*remove)(const std::vector<int32_t>&))
{
    const std::vector<int32_t> lines = selectedlines(list);
    if (lines.empty())
        return;
    (page.*remove)(lines);
    showlists();
    unselectat(list, lines.front());
}

void Tf_zh::showselfzblist()
{
    page.showselfzblist();
    showlists();
}

void Tf_zh::showfqselfzblist()
{
    page.showfqselfzblist();
    showlists();
}

void Tf_zh::addselfzbline(bool special, const std::string& line)
{
    (special ? (pub_.fcount == 1 ? page.lb_lhgl_selfzb : page.lb_fqgl_selfzb) : page.lb_selfzb).push_back(line);
    showlists();
}

// ---- The adders

void Tf_zh::addforselfzb(const std::string& code, const std::string& caption)
{
    const std::string zb = trim(code);
    if (zb.empty() || !page.hasroom(tzhpage::tcondtable::selfzb))
        return;
    bool tolerance = false;
    std::vector<int32_t> values;
    if (pickzbvalues(zb, caption, tolerance, values)) {
        // A row that does not fit is refused with its message.
        (void)page.addforselfzbrow(forms_.f_getchoiceextend_plus->e_zbmm->text().toStdString(), zb, tolerance, values);
        showlists();
    }
}

void Tf_zh::addforfqselfzb(const std::string& code, const std::string& caption)
{
    if (pub_.fcount == 0) {
        pub_.notifier->showmessage("本彩种没有副区");
        return;
    }
    const std::string zb = trim(code);
    if (zb.empty() || !page.hasroom(pub_.fcount == 1 ? tzhpage::tcondtable::lhselfzb : tzhpage::tcondtable::fqselfzb))
        return;
    bool tolerance = false;
    std::vector<int32_t> values;
    if (pickzbvalues(zb, caption, tolerance, values)) {
        // A row that does not fit is refused with its message.
        (void)page.addforfqselfzbrow(caption, zb, tolerance, values);
        showlists();
    }
}

bool Tf_zh::pickzbvalues(const std::string& zb, const std::string& caption, bool& tolerance,
                         std::vector<int32_t>& values)
{
    const tcursorguard cursor(pub_.workdm);
    pub_.workdm.last();
    pub_.tofilter_zb = zb;
    int32_t min = 0, max = 0;
    if (!preparepicker(zb, caption, min, max))
        return false;
    closezbpxz();
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    if (!p.initchoice(min, max))
        return false;
    p.cb_selfzbrc->setChecked(false);
    if (p.exec() != QDialog::Accepted)
        return false;
    tolerance = p.cb_selfzbrc->isChecked();
    values = p.checkedvalues();
    return true;
}

void Tf_zh::addforselfcond()
{
    if (!page.hasroom(tzhpage::tcondtable::selfcond))
        return;
    Tf_selfcond& d = *forms_.f_selfcond;
    d.label_choosegs->show();
    closezbpxz();
    d.b_resetClick();
    if (d.exec() != QDialog::Accepted)
        return;
    std::vector<int32_t> numbers = d.checkednumbers();
    std::erase_if(numbers, [this](int32_t n) { return n > pub_.zmax; });
    // A row that does not fit is refused with its message.
    (void)page.addforselfcondrow(hitrow(numbers, d.checkedcounts(), d.cb_selfcondrc->isChecked(), false));
    showlists();
}

void Tf_zh::addforselfcond_ws()
{
    if (!page.hasroom(tzhpage::tcondtable::wsset))
        return;
    Tf_wsset& d = *forms_.f_wsset;
    closezbpxz();
    d.cb1->checkall(false);
    d.setcounts(pub_.zcount);
    if (d.exec() != QDialog::Accepted)
        return;
    (void)page.addforselfcond_wsrow( // a row that does not fit is refused with its message
        hitrow(d.checkedtails(), d.checkedcounts(), d.cb_selfcond_ws_rc->isChecked(), d.cb_onlyone->isChecked()));
    showlists();
}

// ---- Runs and the result page

void Tf_zh::runfilter(int which)
{
    // The run holds the GUI thread: input is refused until it ends. Disabling takes the focus
    // away; the control that had it gets it back, as after any command.
    const QPointer<QWidget> had = QApplication::focusWidget();
    setEnabled(false);
    if (which == 2)
        page.b_contfilterclick();
    else
        page.b_filterclick(which == 1);
    setEnabled(true);
    if (had && had->isEnabled() && had->isVisible())
        had->setFocus();
    showstate();
}

void Tf_zh::paging(void (tzhpage::*step)())
{
    (page.*step)();
    showresult();
}

// ---- The common-indicator grid

void Tf_zh::regularpressed(int col, int row)
{
    const int32_t i = regularrowat(page, col, row);
    if (i < 0)
        return;
    pub_.notifier->playsound(pub_.path("sound/start.wav"));
    switch (col) {
    case 1:
        if (windows) {
            regulargrid.markcol = col;
            regulargrid.markrow = row;
            drawregularzb(); // the cell shows marked while the analysis is open
            const tloadzbinfo_data& d = page.tloadzbinfo[static_cast<std::size_t>(i)];
            windows->analysezb(d.code, d.name);
        }
        break;
    case 2:
        if (!page.isrxplayway()) {
            regulargrid.markcol = col;
            regulargrid.markrow = row;
            drawregularzb();
            pickregular(i);
            break;
        }
        [[fallthrough]]; // 任选玩法 takes its values by keyboard
    case 3: quickregular(i); break;
    default: page.toggleregular(i, col); break;
    }
    drawregularzb();
}

void Tf_zh::regularhovered(int col, int row)
{
    const int32_t i = regularrowat(page, col, row);
    QWidget* canvas = i_loadzb->canvas();
    canvas->setCursor(i >= 0 && col == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QString hint = i >= 0 ? q(regularhint(page, i, col)) : QString();
    canvas->setToolTip(hint);
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), hint, canvas);
}

void Tf_zh::pickregular(int32_t i)
{
    const tloadzbinfo_data row = page.tloadzbinfo[static_cast<std::size_t>(i)];
    pub_.workdm.last(); // and there it stays
    int32_t min = 0, max = 0;
    if (!preparepicker(row.code, row.name, min, max))
        return;
    closezbpxz();
    if (!row.values.empty() && (row.values.front() < min || row.values.back() > max)) {
        min = 0;
        max = maxzbvalue;
    }
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    if (!p.initchoice(min, max))
        return;
    for (const int32_t v : row.values)
        p.checkvalue(v);
    p.cb_selfzbrc->hide();
    const bool ok = p.exec() == QDialog::Accepted;
    p.cb_selfzbrc->show();
    if (ok)
        page.setregularvalues(i, p.checkedvalues());
}

void Tf_zh::quickregular(int32_t i)
{
    const tloadzbinfo_data row = page.tloadzbinfo[static_cast<std::size_t>(i)];
    int32_t min = 0, max = 0;
    if (!page.zbvaluerange(row.code, min, max))
        return;
    Tf_quickqz& d = *forms_.f_quickqz;
    d.cgmin = min;
    d.cgmax = max;
    d.gb_from->setCurrentText(QString::number(row.values.empty() ? min : row.values.front()));
    d.gb_to->setCurrentText(QString::number(row.values.empty() ? max : row.values.back()));
    d.e_qz->setText(q(valueslist(row.values)));
    d.setWindowTitle(q(row.name));
    d.zbcode = row.code;
    d.zbname = row.name;
    closezbpxz();
    if (d.exec() != QDialog::Accepted)
        return;
    const auto& r = d.result;
    page.setregularvalues(i, {r.values.begin(), r.values.begin() + std::clamp<int32_t>(r.valuecount, 0, 2001)});
}

void Tf_zh::tc_regularMouseDown(int index)
{
    if (index != tc_regular->count() - 1 || index < 0)
        return;
    Tf_hint& hint = *forms_.f_hint;
    hint.m_hint->clear();
    std::string text;
    for (const std::string& line : page.regularsummary())
        text += line + "\n";
    hint.m_hint->setPlainText(q(text));
    hint.exec();
}

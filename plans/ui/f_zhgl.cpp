#include "f_zhgl.h"

#include "f_qh.h"
#include "f_zhgl_ssjh_editor.h"
#include "f_zhgl_ssjh_gs_library.h"
#include "u_errors.h"
#include "u_flowlayout.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_openlink.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_ssjhstore.h"
#include "u_text.h"
#include "u_updown.h"
#include "u_zbcollect.h"
#include "u_zhgl_ssjh.h"
#include "u_zhglcells.h"
#include "u_zhglresult.h"

#include <optional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A whole number as the item edits hold it; empty (or no number) reads 0.
int32_t editint(const QLineEdit* e)
{
    return textint(e->text().toStdString()).value_or(0);
}

QLineEdit* numberedit(QWidget* parent, const char* name, int width)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,9}"), e));
    e->setFixedWidth(width);
    return e;
}

} // namespace

Tf_zhgl::Tf_zhgl(tpublic& pub, Tf_qh* qh, Tf_zbchoose* zbchoose, const tgroupforms& groups, QWidget* parent)
    : QWidget(parent), pub_(pub), zhgl_(pub), f_qh_(qh), groups_(groups)
{
    setObjectName("f_zhgl");
    setWindowTitle("追号攻略");
    pc_zhgl = named(new QTabWidget(this), "pc_zhgl");
    ts_ssjh = buildssjh();
    pc_zhgl->addTab(ts_ssjh, "搜索计划");
    ts_zhjh = buildzhjh();
    pc_zhgl->addTab(ts_zhjh, "综合计划");
    connect(pc_zhgl, &QTabWidget::currentChanged, this, [this] {
        if (pc_zhgl->currentWidget() == ts_zhjh)
            ts_zhjhShow();
        else
            ts_ssjhShow();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc_zhgl);

    f_zhgl_ssjh_editor = new Tf_zhgl_ssjh_editor(pub_, zbchoose, this);
    f_zhgl_ssjh_gs_library = new Tf_zhgl_ssjh_gs_library(pub_, this);
    builddialogs();
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Tf_zhgl::Timer1Timer);
    // FormCreate
    for (int k = 1; k <= zhgl_schemes; ++k)
        combo_ssjh_fa->addItem(QString("方案%1").arg(k));
    combo_ssjh_fa->setCurrentIndex(0);
    setitemenabled(false);
}

Tf_zhgl::~Tf_zhgl() = default;

QWidget* Tf_zhgl::buildssjh()
{
    auto* sheet = named(new QWidget(pc_zhgl), "ts_ssjh");
    lb_ssjh_item_style = named(new QListWidget(sheet), "lb_ssjh_item_style");
    lb_ssjh_item_style->setFixedWidth(150);
    b_ssjh_editor = named(new QPushButton("编辑项目", sheet), "b_ssjh_editor");

    auto* box = named(new QGroupBox(sheet), "gb_ssjh");
    combo_ssjh_fa = named(new QComboBox(box), "combo_ssjh_fa");
    e_ssjh_gs = named(new QLineEdit(box), "e_ssjh_gs");
    b_ssjh_apply = named(new QPushButton("应用公式", box), "b_ssjh_apply");
    b_ssjh_rand = named(new QPushButton("随机生成公式", box), "b_ssjh_rand");
    Button1 = named(new QPushButton("复制公式  ", box), "Button1");
    e_ssjh_hmgs = numberedit(box, "e_ssjh_hmgs", 40);
    ud_ssjh_hmgs = named(new tupdown(e_ssjh_hmgs, box), "ud_ssjh_hmgs");
    e_ssjh_zq = numberedit(box, "e_ssjh_zq", 40);
    ud_ssjh_zq = named(new tupdown(e_ssjh_zq, box), "ud_ssjh_zq");
    // A plan of no numbers or of no draws is always wrong.
    ud_ssjh_hmgs->setminimum(1);
    ud_ssjh_zq->setminimum(1);
    combo_ssjh_style = named(new QComboBox(box), "combo_ssjh_style");
    combo_ssjh_style->addItems({"定码", "杀码"});
    rb_ssjh_qs = named(new QRadioButton("初始时显示", box), "rb_ssjh_qs");
    rb_ssjh_qs->setChecked(true);
    e_ssjh_qs = numberedit(box, "e_ssjh_qs", 50);
    ud_ssjh_qs = named(new tupdown(e_ssjh_qs, box), "ud_ssjh_qs");
    cb_ssjh_fix_qsq = named(new QCheckBox("固定起始期", box), "cb_ssjh_fix_qsq");
    e_ssjh_fix_qsq = named(new QLineEdit(box), "e_ssjh_fix_qsq");
    e_ssjh_fix_qsq->setReadOnly(true); // chosen from the draws with a click
    e_ssjh_fix_qsq->setFixedWidth(90);
    e_ssjh_fix_qsq->installEventFilter(this);
    rb_ssjh_onlytoday = named(new QRadioButton("显示当天计划", box), "rb_ssjh_onlytoday");
    cb_ssjh_sort = named(new QCheckBox("将计算结果排序", box), "cb_ssjh_sort");
    cb_ssjh_nolong = named(new QCheckBox("省略显示超长结果", box), "cb_ssjh_nolong");
    cb_ssjh_getzh = named(new QCheckBox("显示组号结果", box), "cb_ssjh_getzh");
    cb_ssjh_dym = named(new QCheckBox("动态显示方案", box), "cb_ssjh_dym");
    combo_ssjh_dym_accord = named(new QComboBox(box), "combo_ssjh_dym_accord");
    for (const char* t : ssjh_accordtexts)
        combo_ssjh_dym_accord->addItem(t);
    combo_ssjh_dym_zdzx = named(new QComboBox(box), "combo_ssjh_dym_zdzx");
    combo_ssjh_dym_zdzx->addItems({"最大值", "最小值"});
    b_ssjh_search = named(new QPushButton("智能搜索公式", box), "b_ssjh_search");
    b_ssjh_loadgs = named(new QPushButton("导入公式", box), "b_ssjh_loadgs");
    b_ssjh_savegs = named(new QPushButton("保存公式", box), "b_ssjh_savegs");
    b_ssjh_scwz = named(new QPushButton("输出文字", box), "b_ssjh_scwz");
    b_ssjh_more = named(new QPushButton("更多操作", box), "b_ssjh_more");
    b_deliver = named(new QPushButton("群发当前计划  ", box), "b_deliver");
    b_cond = named(new QPushButton("预测转至过滤", box), "b_cond");
    b_yctozh = named(new QPushButton("预测形成组号", box), "b_yctozh");
    pm = named(new QMenu(this), "pm");
    n_ssjh_save_set = named(pm->addAction("保存玩法计划配置"), "n_ssjh_save_set");
    n_ssjh_load_set = named(pm->addAction("载入玩法计划配置"), "n_ssjh_load_set");
    pm->addSeparator();
    N3 = named(pm->addAction("计划群发设置"), "N3");
    N4 = named(pm->addAction("计划参数设置"), "N4");
    N3->setEnabled(false); // the main window links them to the settings page
    N4->setEnabled(false);

    auto* grid = new QGridLayout(box);
    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* r = new tflowlayout;
        for (QWidget* w : widgets)
            r->addWidget(w);
        return r;
    };
    grid->addLayout(row({new QLabel("方案", box), combo_ssjh_fa, new QLabel("公式", box)}), 0, 0);
    grid->addWidget(e_ssjh_gs, 0, 1);
    grid->addLayout(row({b_ssjh_apply, b_ssjh_rand, Button1}), 0, 2);
    grid->addLayout(row({new QLabel("号码个数", box), e_ssjh_hmgs, ud_ssjh_hmgs, new QLabel("计划周期", box), e_ssjh_zq,
                         ud_ssjh_zq, new QLabel("计划方式", box), combo_ssjh_style, rb_ssjh_qs, e_ssjh_qs, ud_ssjh_qs,
                         new QLabel("期", box), cb_ssjh_fix_qsq, e_ssjh_fix_qsq, rb_ssjh_onlytoday}),
                    1, 0, 1, 3);
    grid->addLayout(row({cb_ssjh_sort, cb_ssjh_nolong, cb_ssjh_getzh, cb_ssjh_dym, combo_ssjh_dym_accord,
                         combo_ssjh_dym_zdzx}),
                    2, 0, 1, 3);
    grid->addLayout(row({b_ssjh_search, b_ssjh_loadgs, b_ssjh_savegs, b_ssjh_scwz, b_ssjh_more, b_deliver, b_cond,
                         b_yctozh}),
                    3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    m_ssjh = named(new QPlainTextEdit(sheet), "m_ssjh");
    m_ssjh->setReadOnly(true);
    m_ssjh->setLineWrapMode(QPlainTextEdit::NoWrap);
    p_zh_result = named(new QFrame(sheet), "p_zh_result");
    p_zh_result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p_zh_result->setFixedWidth(180);
    zhresult = new tzhglresult(pub_, p_zh_result, groups_);
    n_ssjh_seperate = zhresult->n_ssjh_seperate;
    wb_kj = named(new QLabel(sheet), "wb_kj");
    wb_kj->setFixedHeight(1);
    wb_kj->setTextFormat(Qt::PlainText);
    wb_kj->setCursor(Qt::PointingHandCursor);
    wb_kj->installEventFilter(this);

    auto* left = new QVBoxLayout;
    left->addWidget(lb_ssjh_item_style, 1);
    left->addWidget(b_ssjh_editor);
    auto* middle = new QVBoxLayout;
    middle->addWidget(box);
    middle->addWidget(m_ssjh, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(p_zh_result, 1);
    p_kj_info = named(new QWidget(sheet), "p_kj_info");
    auto* info = new QVBoxLayout(p_kj_info);
    info->setContentsMargins(0, 0, 0, 0);
    sg_ssjh_kjh = drawgrid(p_kj_info, "sg_ssjh_kjh");
    info->addWidget(sg_ssjh_kjh, 1);
    info->addWidget(wb_kj);
    p_ifshow = panelswitch(sheet, "p_ifshow", p_kj_info);
    auto* columns = new QHBoxLayout(sheet);
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);
    columns->addWidget(p_ifshow);
    columns->addWidget(p_kj_info);

    // Every handler that changes something ends in the apply step.
    const auto apply = [this] { applyssjh(); };
    onchoose(lb_ssjh_item_style, [this] {
        showssjhitem();
        applyssjh();
    });
    connect(combo_ssjh_fa, &QComboBox::currentIndexChanged, this, &Tf_zhgl::combo_ssjh_faChange);
    connect(b_ssjh_apply, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_applyClick);
    connect(b_ssjh_rand, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_applyClick);
    connect(Button1, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(e_ssjh_gs->text().trimmed()); });
    connect(combo_ssjh_style, &QComboBox::currentIndexChanged, this, apply);
    for (QLineEdit* e : {e_ssjh_hmgs, e_ssjh_zq, e_ssjh_qs})
        e->installEventFilter(this);
    connect(ud_ssjh_hmgs, &tupdown::pressed, this, apply);
    connect(ud_ssjh_zq, &tupdown::pressed, this, apply);
    connect(ud_ssjh_qs, &tupdown::pressed, this, &Tf_zhgl::ud_ssjh_qsMouseDown);
    onclickchosen(rb_ssjh_qs, [this] { rb_ssjh_qsClick(); });
    onclickchosen(rb_ssjh_onlytoday, [this] { rb_ssjh_qsClick(); });
    for (QCheckBox* c : {cb_ssjh_fix_qsq, cb_ssjh_sort, cb_ssjh_nolong})
        connect(c, &QCheckBox::clicked, this, apply);
    connect(cb_ssjh_getzh, &QCheckBox::clicked, this, [this] {
        showzhpanel();
        applyssjh();
    });
    connect(cb_ssjh_dym, &QCheckBox::clicked, this, [this](bool on) {
        pub_.zhgl_ssjh.set[ssjh_dym] = on ? 1 : 0;
        applyssjh();
    });
    connect(combo_ssjh_dym_accord, &QComboBox::currentIndexChanged, this, &Tf_zhgl::combo_ssjh_dym_accordChange);
    connect(combo_ssjh_dym_zdzx, &QComboBox::currentIndexChanged, this, &Tf_zhgl::combo_ssjh_dym_zdzxChange);
    connect(b_ssjh_editor, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_editorClick);
    connect(b_ssjh_loadgs, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_loadgsClick);
    connect(b_ssjh_savegs, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_savegsClick);
    connect(b_ssjh_scwz, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_scwzClick);
    popuponpress(b_ssjh_more, pm);
    connect(n_ssjh_save_set, &QAction::triggered, this, &Tf_zhgl::n_ssjh_save_setClick);
    connect(n_ssjh_load_set, &QAction::triggered, this, &Tf_zhgl::n_ssjh_load_setClick);
    connectssjh2();
    return sheet;
}

void Tf_zhgl::setitemenabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{combo_ssjh_fa, e_ssjh_hmgs, ud_ssjh_hmgs, e_ssjh_zq, ud_ssjh_zq,
                                                      combo_ssjh_style, rb_ssjh_qs, rb_ssjh_onlytoday, cb_ssjh_dym,
                                                      combo_ssjh_dym_accord, combo_ssjh_dym_zdzx})
        w->setEnabled(enabled);
    const bool plain = enabled && rb_ssjh_qs->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{e_ssjh_qs, ud_ssjh_qs, cb_ssjh_fix_qsq})
        w->setEnabled(plain);
}

int32_t Tf_zhgl::currentitem() const
{
    const int row = lb_ssjh_item_style->currentRow();
    return row >= 0 && row < pub_.zhgl_ssjh.itemcount() ? row : -1;
}

void Tf_zhgl::wm_datachanged()
{
    if (!isVisible()) {
        returnshow_.hold();
        return;
    }
    showactivetab();
}

void Tf_zhgl::showactivetab()
{
    if (pc_zhgl->currentWidget() == ts_ssjh)
        ts_ssjhShow();
    else
        ts_zhjhShow();
}

// The group panel follows the kind and the tick of 显示组号结果 as it shows now.
void Tf_zhgl::showzhpanel()
{
    p_zh_result->setVisible(zhresultvisible(pub_, cb_ssjh_getzh->isChecked()));
}

void Tf_zhgl::wm_playwaychanged()
{
    showzhpanel();
    n_ssjh_seperate->setEnabled(pub_.zcount == 3);
    e_ssjh_fix_qsq->clear();
    if (store) {
        store->loadssjh(pub_);
    } else {
        for (tzhgl_ssjh_item_data& it : pub_.zhgl_ssjh.items)
            it = {};
    }
    fillitemlist();
    fillzhjhgroups();
    returnshow_.hold(); // the tab shows the new plan set at the next showing
}

void Tf_zhgl::fillitemlist()
{
    const QSignalBlocker block(lb_ssjh_item_style);
    lb_ssjh_item_style->clear();
    for (int32_t n = 0; n < pub_.zhgl_ssjh.itemcount(); ++n)
        lb_ssjh_item_style->addItem(q(pub_.zhgl_ssjh.items[static_cast<std::size_t>(n)].mm));
    lb_ssjh_item_style->setCurrentRow(lb_ssjh_item_style->count() > 0 ? 0 : -1);
}

void Tf_zhgl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Timer1->start();
    if (returnshow_.showing())
        showactivetab();
}

void Tf_zhgl::ts_ssjhShow()
{
    filldrawlist();
    showssjhitem();
    applyssjh();
}

void Tf_zhgl::showssjhitem()
{
    const int32_t i = currentitem();
    setitemenabled(i >= 0);
    if (i < 0)
        return;
    tzhgl_ssjh_item_data& it = zhgl_.item(i);
    const auto& set = pub_.zhgl_ssjh.set;
    const std::vector<QObject*> held = {combo_ssjh_style, combo_ssjh_fa, rb_ssjh_qs, rb_ssjh_onlytoday, cb_ssjh_fix_qsq,
                                        cb_ssjh_sort, cb_ssjh_nolong, cb_ssjh_dym, combo_ssjh_dym_accord,
                                        combo_ssjh_dym_zdzx, cb_ssjh_getzh};
    for (QObject* o : held)
        o->blockSignals(true);
    combo_ssjh_style->setCurrentIndex(std::min<int>(it.style, 1));
    combo_ssjh_fa->setCurrentIndex(std::min<int>(it.fa, zhgl_schemes - 1));
    (set[ssjh_onlytoday] != 0 ? rb_ssjh_onlytoday : rb_ssjh_qs)->setChecked(true);
    normalizessjhitem(it);
    e_ssjh_qs->setText(QString::number(it.qs));
    e_ssjh_hmgs->setText(QString::number(it.hmgs));
    e_ssjh_zq->setText(QString::number(it.zq));
    cb_ssjh_fix_qsq->setChecked(it.fix_qsq == 1);
    e_ssjh_fix_qsq->setText(it.fix_qsq_issue != 0 ? QString::number(it.fix_qsq_issue) : QString());
    cb_ssjh_sort->setChecked(set[ssjh_sort] != 0);
    cb_ssjh_nolong->setChecked(set[ssjh_nolong] != 0);
    cb_ssjh_dym->setChecked(set[ssjh_dym] != 0);
    combo_ssjh_dym_accord->setCurrentIndex(std::min<int>(set[ssjh_dymaccord], 5));
    combo_ssjh_dym_zdzx->setCurrentIndex(std::min<int>(set[ssjh_dymzdzx], 1));
    cb_ssjh_getzh->setChecked(set[ssjh_getzh] != 0);
    for (QObject* o : held)
        o->blockSignals(false);
    showzhpanel(); // the stored tick may differ from the one the panel was shown for
    setitemenabled(true);
    if (e_ssjh_fix_qsq->text().size() < 7)
        e_ssjh_fix_qsq->setText(QString::number(windowstartissue(pub_.workdm, it.qs)));
    {
        const QSignalBlocker block(e_ssjh_gs);
        e_ssjh_gs->setText(q(it.gs[std::min<std::size_t>(it.fa, zhgl_schemes - 1)]));
    }
    // Four types fix their style; the box shows it and cannot change it.
    const int32_t fixed = fixedstyle(it.item_type);
    if (fixed >= 0) {
        const QSignalBlocker block(combo_ssjh_style);
        combo_ssjh_style->setCurrentIndex(fixed);
    }
    combo_ssjh_style->setEnabled(fixed < 0);
}

void Tf_zhgl::applyssjh()
{
    const int32_t i = currentitem();
    setplanfontsize(m_ssjh, pub_.cpdatainfo.i_jhcs_font_size);
    if (i < 0) {
        m_ssjh->clear();
        return;
    }
    // The start issue is what the issue chooser handed over, whatever it was: converted here.
    const std::string fixtext = trim(e_ssjh_fix_qsq->text().toStdString());
    const std::optional<int32_t> fixissue = textint(fixtext);
    if (!fixissue) {
        pub_.notifier->showmessage(notintmsg(fixtext));
        return;
    }
    const tssjhcontrols c = {combo_ssjh_style->currentIndex(), combo_ssjh_fa->currentIndex(), editint(e_ssjh_qs),
                             editint(e_ssjh_hmgs),               editint(e_ssjh_zq),            cb_ssjh_fix_qsq->isChecked(),
                             *fixissue};
    zhgl_.sort = cb_ssjh_sort->isChecked();
    zhgl_.nolong = cb_ssjh_nolong->isChecked();
    std::vector<std::string> memo;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // 动态显示方案 runs every scheme over the draws first: long enough for the notice.
        std::optional<twaitnotice> wait;
        if (pub_.zhgl_ssjh.set[ssjh_dym] != 0)
            wait.emplace(*pub_.notifier, zhgl_dymwait);
        (void)::applyssjh(zhgl_, i, c, memo); // a run that is refused says why and leaves the memo empty
    } catch (const equit&) {
        QApplication::restoreOverrideCursor();
        return; // the session ends: the page keeps what it showed, the close follows
    }
    QApplication::restoreOverrideCursor();
    const tzhgl_ssjh_item_data& it = zhgl_.item(i);
    {
        const QSignalBlocker block(combo_ssjh_fa);
        combo_ssjh_fa->setCurrentIndex(it.fa);
    }
    // An empty edit ran a generated formula: the edit shows it.
    if (e_ssjh_gs->text().isEmpty())
        e_ssjh_gs->setText(q(it.gs[it.fa]));
    QStringList lines;
    for (const std::string& l : memo)
        lines << q(l);
    m_ssjh->setPlainText(lines.join('\n'));
    m_ssjh->verticalScrollBar()->setValue(m_ssjh->verticalScrollBar()->maximum());
    b_yctozhClick();
}

void Tf_zhgl::b_ssjh_applyClick()
{
    const int32_t i = currentitem();
    if (i < 0)
        return;
    const std::string gs = e_ssjh_gs->text().toStdString();
    if (const auto fault = ssjhgsfault(gs)) {
        pub_.notifier->showmessage(*fault);
        return;
    }
    zhgl_.item(i).gs[static_cast<std::size_t>(combo_ssjh_fa->currentIndex())] = gs;
    applyssjh();
}

void Tf_zhgl::combo_ssjh_faChange()
{
    const int32_t i = currentitem();
    if (i < 0)
        return;
    e_ssjh_gs->setText(q(zhgl_.item(i).gs[static_cast<std::size_t>(combo_ssjh_fa->currentIndex())]));
    applyssjh();
}

void Tf_zhgl::rb_ssjh_qsClick()
{
    const bool plain = rb_ssjh_qs->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{e_ssjh_qs, ud_ssjh_qs, cb_ssjh_fix_qsq})
        w->setEnabled(plain);
    pub_.zhgl_ssjh.set[ssjh_onlytoday] = rb_ssjh_onlytoday->isChecked() ? 1 : 0;
    applyssjh();
}

void Tf_zhgl::combo_ssjh_dym_accordChange()
{
    const int criterion = combo_ssjh_dym_accord->currentIndex();
    pub_.zhgl_ssjh.set[ssjh_dymaccord] = static_cast<uint8_t>(criterion);
    {
        const QSignalBlocker block(combo_ssjh_dym_zdzx);
        combo_ssjh_dym_zdzx->setCurrentIndex(dymdirection(criterion));
    }
    combo_ssjh_dym_zdzxChange();
}

void Tf_zhgl::combo_ssjh_dym_zdzxChange()
{
    pub_.zhgl_ssjh.set[ssjh_dymzdzx] = static_cast<uint8_t>(combo_ssjh_dym_zdzx->currentIndex());
    applyssjh();
}

void Tf_zhgl::ud_ssjh_qsMouseDown()
{
    const std::string periods = e_ssjh_qs->text().toStdString();
    const std::optional<int32_t> qs = textint(periods);
    if (!qs) {
        pub_.notifier->showmessage(notintmsg(periods));
        return;
    }
    e_ssjh_fix_qsq->setText(QString::number(windowstartissue(pub_.workdm, *qs)));
    applyssjh();
}

void Tf_zhgl::e_ssjh_qsKeyUp()
{
    ud_ssjh_qsMouseDown();
}

void Tf_zhgl::e_ssjh_fix_qsqClick()
{
    if (f_qh_ && f_qh_->exec() == QDialog::Accepted)
        e_ssjh_fix_qsq->setText(f_qh_->cb_qh->currentText()); // the run converts it
    applyssjh();
}

bool Tf_zhgl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        if (watched == e_ssjh_qs)
            e_ssjh_qsKeyUp();
        else if (watched == e_ssjh_hmgs || watched == e_ssjh_zq)
            typedssjh(static_cast<QLineEdit*>(watched));
    } else if (event->type() == QEvent::FocusOut && (watched == e_ssjh_hmgs || watched == e_ssjh_zq)) {
        if (typednotes_)
            typednotes_->forget();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == e_ssjh_fix_qsq && e_ssjh_fix_qsq->isEnabled()) {
            e_ssjh_fix_qsqClick();
            return true;
        }
        if (watched == wb_kj) {
            (void)openlink(pub_.netinfo_video); // an address that is no link opens nothing
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_zhgl::typedssjh(const QLineEdit* field)
{
    if (!textint(field->text().toStdString()))
        return;
    if (!typednotes_)
        typednotes_ = std::make_unique<tdistinctnotifier>(*pub_.notifier);
    const tnotifierswap use(pub_.notifier, *typednotes_);
    applyssjh();
}

void Tf_zhgl::b_ssjh_editorClick()
{
    Tf_zhgl_ssjh_editor& d = *f_zhgl_ssjh_editor;
    d.setitems(pub_.zhgl_ssjh);
    if (d.exec() != QDialog::Accepted)
        return;
    const int keep = lb_ssjh_item_style->currentRow();
    replacessjhitems(pub_.zhgl_ssjh, d.entries());
    fillitemlist();
    if (keep >= 0 && keep < lb_ssjh_item_style->count()) {
        const QSignalBlocker block(lb_ssjh_item_style);
        lb_ssjh_item_style->setCurrentRow(keep);
    }
    showssjhitem();
    applyssjh();
}

void Tf_zhgl::b_ssjh_loadgsClick()
{
    Tf_zhgl_ssjh_gs_library& d = *f_zhgl_ssjh_gs_library;
    QStringList names;
    for (int32_t n = 0; n < pub_.zhgl_ssjh.itemcount(); ++n)
        names << q(pub_.zhgl_ssjh.items[static_cast<std::size_t>(n)].mm);
    d.setitems(names, lb_ssjh_item_style->currentRow());
    if (d.exec() != QDialog::Accepted)
        return;
    e_ssjh_gs->setText(d.e_gs->text());
    b_ssjh_applyClick();
}

void Tf_zhgl::b_ssjh_savegsClick()
{
    const int32_t i = currentitem();
    if (i < 0)
        return;
    std::vector<std::string> memo;
    for (const QString& l : m_ssjh->toPlainText().split('\n'))
        memo.push_back(l.toStdString());
    const tssjhlibraryinput in = {e_ssjh_gs->text().toStdString(), zhgl_.item(i).mm,
                                  combo_ssjh_style->currentText().toStdString(), editint(e_ssjh_fix_qsq),
                                  editint(e_ssjh_hmgs), editint(e_ssjh_zq)};
    if (auto record = ssjhlibraryrecord(pub_, in, memo))
        pub_.ssjh_gs_library.push_back(std::move(*record));
}

void Tf_zhgl::b_ssjh_scwzClick()
{
    const std::string path = picksavefile(*pub_.notifier, "保存结果", "计划结果文件(*.txt)", {}, plantextname);
    if (path.empty())
        return;
    std::vector<std::string> lines;
    for (const QString& l : m_ssjh->toPlainText().split('\n'))
        lines.push_back(l.toStdString());
    if (!savetextlines(path, lines)) {
        pub_.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
        return;
    }
    pub_.notifier->opentext(path);
}

void Tf_zhgl::n_ssjh_save_setClick()
{
    const std::string name = picksavefile(*pub_.notifier, " 保存文件", "计划配置文件(*.ini)", {}, ssjhininame);
    if (!name.empty())
        (void)savessjhini(pub_.zhgl_ssjh, name, *pub_.notifier); // reported
}

void Tf_zhgl::n_ssjh_load_setClick()
{
    const std::string name = pub_.notifier->pickfile(" 打开文件", "计划配置文件(*.ini)", false);
    if (name.empty() || !loadssjhini(pub_.zhgl_ssjh, name, *pub_.notifier))
        return;
    fillitemlist();
    showssjhitem();
}

void Tf_zhgl::Timer1Timer()
{
    Timer1->stop();
    if (islinkaddress(pub_.netinfo_video)) {
        wb_kj->setText("开奖视频：" + q(pub_.netinfo_video));
        wb_kj->setStyleSheet("QLabel { color: blue; text-decoration: underline; }");
        wb_kj->setFixedHeight(wb_kj->sizeHint().height());
    } else {
        wb_kj->clear();
        wb_kj->setFixedHeight(1);
    }
}

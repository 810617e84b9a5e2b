#include "f_predict.h"

#include "f_fwfs.h"
#include "f_predict_scfa.h"
#include "f_mlszh_set.h"
#include "f_tjfz.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "u_condgroup.h"
#include "u_roundeditems.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_indicatorforms.h"
#include "u_issuemodel.h"
#include "u_mlszhset.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_tabstrip.h"
#include "u_text.h"
#include "u_zbpxz.h"
#include "u_zhcondforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int32_t maxschemes = 20;
constexpr char dtj_hint[] =
    "在图表上右击鼠标弹出菜单，点击“当前方案形成条件”可将当前鼠标所在位置的单个方案形成过滤条件。";
constexpr char mlszh_dtj_hint[] =
    "在图表上右击鼠标弹出菜单，点击“当前魔力杀形成条件”可将当前鼠标所在位置的单个魔力杀形成过滤条件。";

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(caption, parent), name);
}

QComboBox* listcombo(QWidget* parent, const char* name, int32_t from, int32_t to, int32_t selected)
{
    auto* combo = named(new QComboBox(parent), name);
    for (int32_t v = from; v <= to; ++v)
        combo->addItem(QString::number(v));
    combo->setCurrentIndex(selected - from);
    return combo;
}

QAction* action(QMenu* menu, const char* name, const char* caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

void enable(std::initializer_list<QPushButton*> buttons, std::initializer_list<QAction*> actions)
{
    for (QPushButton* b : buttons)
        b->setEnabled(true);
    for (QAction* a : actions)
        a->setEnabled(true);
}

} // namespace

Tf_predict::Tf_predict(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("f_predict");
    setWindowTitle("预测集锦");
    issues_ = new tissuemodel(this);
    m_mlszh_ = new tpredictmodel(tpredicttab::mlszh, this);
    m_mldz_ = new tpredictmodel(tpredicttab::mldz, this);
    m_dz_ = new tpredictmodel(tpredicttab::dz, this);
    pc_predict = named(new QTabWidget(this), "pc_predict");
    pc_predict->addTab(buildmlszh(), "魔力定杀组合");
    pc_predict->addTab(buildmldz(), "魔力胆组");
    pc_predict->addTab(builddz(), "魔力断组");
    skiphiddentabs(pc_predict);
    pb_predict = named(new QProgressBar(this), "pb_predict");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pc_predict, 1);
    layout->addWidget(pb_predict);
    f_mlszh_set = new Tf_mlszh_set(pub, forms, this);
    f_fwfs = new Tf_fwfs(this);
    f_predict_scfa = new Tf_predict_scfa(pub, this);
    connectall();
    loadmagicgs(pub_);
}

QWidget* Tf_predict::buildmlszh()
{
    ts_mlszh = named(new QWidget, "ts_mlszh");
    cb_mlszh_qsq = named(new QComboBox(ts_mlszh), "cb_mlszh_qsq");
    useissuemodel(cb_mlszh_qsq, issues_);
    b_mlszh_start = button(ts_mlszh, "b_mlszh_start", "开始分析");
    b_mlszh_history = button(ts_mlszh, "b_mlszh_history", "历史容错");
    b_mlszh_tjz = button(ts_mlszh, "b_mlszh_tjz", "形成条件组");
    b_mlszh_dtj = button(ts_mlszh, "b_mlszh_dtj", "形成单条件");
    b_mlszh_yhfa = button(ts_mlszh, "b_mlszh_yhfa", "优化魔力算法");
    b_mlsz_yhfa_gss = button(ts_mlszh, "b_mlsz_yhfa_gss", "优化公式算法 ");
    cb_mlszh_showzbz = named(new QCheckBox("显示指标值", ts_mlszh), "cb_mlszh_showzbz");
    for (QPushButton* b : {b_mlszh_history, b_mlszh_tjz, b_mlszh_dtj})
        b->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("起始期号", ts_mlszh));
    top->addWidget(cb_mlszh_qsq);
    for (QWidget* w : std::initializer_list<QWidget*>{b_mlszh_start, b_mlszh_history, b_mlszh_tjz, b_mlszh_dtj,
                                                      cb_mlszh_showzbz, b_mlszh_yhfa, b_mlsz_yhfa_gss})
        top->addWidget(w);
    top->addStretch(1);

    sg_mlszh = predictview(m_mlszh_, ts_mlszh, "sg_mlszh");
    pm_mlszh = named(new QMenu(ts_mlszh), "pm_mlszh");
    n_mlszh_tj = action(pm_mlszh, "n_mlszh_tj", "当前魔力定杀形成条件");
    n_mlszh_tj->setEnabled(false);

    auto* side = new QWidget(ts_mlszh);
    lb_mlszh = named(new QListWidget(side), "lb_mlszh");
    lb_mlszh->setItemDelegate(new troundeditems(lb_mlszh));
    clb_mlszh = named(new QListWidget(side), "clb_mlszh");
    b_mlszh_addfa = button(side, "b_mlszh_addfa", "增加");
    b_mlszh_modifyfa = button(side, "b_mlszh_modifyfa", "修改");
    b_mlszh_delete = button(side, "b_mlszh_delete", "删除");
    b_mlszh_up = button(side, "b_mlszh_up", "上移");
    b_mlszh_down = button(side, "b_mlszh_down", "下移");
    b_gl = button(side, "b_gl", "更多");
    pm_mlszh_fa = named(new QMenu(side), "pm_mlszh_fa");
    n_mlszh_clear = action(pm_mlszh_fa, "n_mlszh_clear", "清除");
    N_mlszh_addaclone = action(pm_mlszh_fa, "N_mlszh_addaclone", "克隆当前选中方案");
    n_mlszh_clone = action(pm_mlszh_fa, "n_mlszh_clone", "克隆方案系统至所有的彩种");
    n_mlszh_clone->setEnabled(false); // until the scheme file can be written
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_mlszh_addfa, b_mlszh_modifyfa, b_mlszh_delete, b_mlszh_up, b_mlszh_down, b_gl})
        buttons->addWidget(b);
    auto* sidelayout = new QVBoxLayout(side);
    sidelayout->setContentsMargins(0, 0, 0, 0);
    sidelayout->addWidget(new QLabel("魔力定杀方案", side));
    sidelayout->addWidget(lb_mlszh, 1);
    sidelayout->addLayout(buttons);
    sidelayout->addWidget(new QLabel("方案项目（勾选参与分析）", side));
    sidelayout->addWidget(clb_mlszh, 2);

    Splitter1 = named(new QSplitter(ts_mlszh), "Splitter1");
    Splitter1->addWidget(sg_mlszh);
    Splitter1->addWidget(side);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(ts_mlszh);
    layout->addLayout(top);
    layout->addWidget(Splitter1, 1);
    return ts_mlszh;
}

QWidget* Tf_predict::buildmldz()
{
    ts_mldz = named(new QWidget, "ts_mldz");
    cb_mldz_qsq = named(new QComboBox(ts_mldz), "cb_mldz_qsq");
    useissuemodel(cb_mldz_qsq, issues_);
    cb_mldz_faz_from = listcombo(ts_mldz, "cb_mldz_faz_from", 1, maxschemes, 1);
    cb_mldz_faz_to = listcombo(ts_mldz, "cb_mldz_faz_to", 1, maxschemes, 6);
    cb_mldz_dzgs = listcombo(ts_mldz, "cb_mldz_dzgs", 1, 5, 3);
    b_mldz_start = button(ts_mldz, "b_mldz_start", "开始分析");
    b_mldz_tjz = button(ts_mldz, "b_mldz_tjz", "形成条件组");
    b_mldz_history_rc = button(ts_mldz, "b_mldz_history_rc", "历史容错");
    b_mldz_dtj = button(ts_mldz, "b_mldz_dtj", "形成单条件");
    for (QPushButton* b : {b_mldz_tjz, b_mldz_history_rc, b_mldz_dtj})
        b->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("起始期号", ts_mldz));
    top->addWidget(cb_mldz_qsq);
    top->addWidget(new QLabel("方案", ts_mldz));
    top->addWidget(cb_mldz_faz_from);
    top->addWidget(new QLabel("至", ts_mldz));
    top->addWidget(cb_mldz_faz_to);
    top->addWidget(new QLabel("胆码个数", ts_mldz));
    top->addWidget(cb_mldz_dzgs);
    for (QPushButton* b : {b_mldz_start, b_mldz_tjz, b_mldz_history_rc, b_mldz_dtj})
        top->addWidget(b);
    top->addStretch(1);
    sg_mldz = predictview(m_mldz_, ts_mldz, "sg_mldz");
    pm_mldz = named(new QMenu(ts_mldz), "pm_mldz");
    n_mldz_tj = action(pm_mldz, "n_mldz_tj", "当前方案形成条件");
    n_mldz_sjfx = action(pm_mldz, "n_mldz_sjfx", "当前列数据分析");
    n_mldz_tj->setEnabled(false);
    n_mldz_sjfx->setEnabled(false);
    auto* layout = new QVBoxLayout(ts_mldz);
    layout->addLayout(top);
    layout->addWidget(sg_mldz, 1);
    return ts_mldz;
}

QWidget* Tf_predict::builddz()
{
    ts_dz = named(new QWidget, "ts_dz");
    cb_dz_qsq = named(new QComboBox(ts_dz), "cb_dz_qsq");
    useissuemodel(cb_dz_qsq, issues_);
    cb_faz_from = listcombo(ts_dz, "cb_faz_from", 1, maxschemes, 1);
    cb_faz_to = listcombo(ts_dz, "cb_faz_to", 1, maxschemes, 5);
    b_dz_start = button(ts_dz, "b_dz_start", "开始分析");
    b_dz_tjz = button(ts_dz, "b_dz_tjz", "形成条件组");
    b_dz_history_rc = button(ts_dz, "b_dz_history_rc", "历史容错");
    b_dz_dtj = button(ts_dz, "b_dz_dtj", "形成单条件");
    for (QPushButton* b : {b_dz_tjz, b_dz_history_rc, b_dz_dtj})
        b->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("起始期号", ts_dz));
    top->addWidget(cb_dz_qsq);
    top->addWidget(new QLabel("方案", ts_dz));
    top->addWidget(cb_faz_from);
    top->addWidget(new QLabel("至", ts_dz));
    top->addWidget(cb_faz_to);
    for (QPushButton* b : {b_dz_start, b_dz_tjz, b_dz_history_rc, b_dz_dtj})
        top->addWidget(b);
    top->addStretch(1);
    sg_dz = predictview(m_dz_, ts_dz, "sg_dz");
    pm_dz = named(new QMenu(ts_dz), "pm_dz");
    n_dz_tj = action(pm_dz, "n_dz_tj", "当前方案形成条件");
    n_dz_tj->setEnabled(false);
    auto* layout = new QVBoxLayout(ts_dz);
    layout->addLayout(top);
    layout->addWidget(sg_dz, 1);
    return ts_dz;
}

void Tf_predict::connectall()
{
    const auto rerun = [this](QComboBox* combo, QPushButton* start) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, start] {
            if (!filling_)
                start->click();
        });
    };
    for (QComboBox* c : {cb_mlszh_qsq})
        rerun(c, b_mlszh_start);
    for (QComboBox* c : {cb_mldz_qsq, cb_mldz_faz_from, cb_mldz_faz_to, cb_mldz_dzgs})
        rerun(c, b_mldz_start);
    for (QComboBox* c : {cb_dz_qsq, cb_faz_from, cb_faz_to})
        rerun(c, b_dz_start);
    connect(pc_predict, &QTabWidget::currentChanged, this, [this](int index) {
        if (!filling_ && isVisible())
            runtab(index);
    });
    connect(b_mlszh_start, &QPushButton::clicked, this, &Tf_predict::b_mlszh_startClick);
    connect(b_mlszh_yhfa, &QPushButton::clicked, this, &Tf_predict::b_mlszh_yhfaClick);
    connect(b_mlsz_yhfa_gss, &QPushButton::clicked, this, &Tf_predict::b_mlsz_yhfa_gssClick);
    connect(b_mldz_start, &QPushButton::clicked, this, &Tf_predict::b_mldz_startClick);
    connect(b_dz_start, &QPushButton::clicked, this, &Tf_predict::b_dz_startClick);
    connect(cb_mlszh_showzbz, &QCheckBox::toggled, b_mlszh_start, &QPushButton::click);
    connect(clb_mlszh, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            b_mlszh_start->click();
    });
    onchoose(lb_mlszh, [this] { lb_mlszhClick(); });
    connect(b_mlszh_addfa, &QPushButton::clicked, this, &Tf_predict::b_mlszh_addfaClick);
    connect(b_mlszh_modifyfa, &QPushButton::clicked, this, &Tf_predict::b_mlszh_modifyfaClick);
    connect(b_mlszh_delete, &QPushButton::clicked, this, &Tf_predict::b_mlszh_deleteClick);
    connect(b_mlszh_up, &QPushButton::clicked, this, &Tf_predict::b_mlszh_upClick);
    connect(b_mlszh_down, &QPushButton::clicked, this, &Tf_predict::b_mlszh_downClick);
    // The menu opens as the button goes down; the menu then has the mouse, so the button is
    // let up at once.
    connect(b_gl, &QPushButton::pressed, this, [this] {
        b_gl->setDown(false);
        pm_mlszh_fa->popup(b_gl->mapToGlobal(QPoint(0, b_gl->height())));
    });
    connect(n_mlszh_clear, &QAction::triggered, this, &Tf_predict::n_mlszh_clearClick);
    connect(N_mlszh_addaclone, &QAction::triggered, this, &Tf_predict::N_mlszh_addacloneClick);
    connect(n_mlszh_clone, &QAction::triggered, this, &Tf_predict::n_mlszh_cloneClick);
    connect(b_mlszh_tjz, &QPushButton::clicked, this, &Tf_predict::b_mlszh_tjzClick);
    connect(b_mldz_tjz, &QPushButton::clicked, this, &Tf_predict::b_mldz_tjzClick);
    connect(b_dz_tjz, &QPushButton::clicked, this, &Tf_predict::b_dz_tjzClick);
    connect(n_mlszh_tj, &QAction::triggered, this, &Tf_predict::n_mlszh_tjClick);
    connect(n_mldz_tj, &QAction::triggered, this, &Tf_predict::n_mldz_tjClick);
    connect(n_dz_tj, &QAction::triggered, this, &Tf_predict::n_dz_tjClick);
    connect(n_mldz_sjfx, &QAction::triggered, this, &Tf_predict::n_mldz_sjfxClick);
    connect(b_mlszh_history, &QPushButton::clicked, this, &Tf_predict::b_mlszh_historyClick);
    connect(b_mldz_history_rc, &QPushButton::clicked, this, &Tf_predict::b_mldz_history_rcClick);
    connect(b_dz_history_rc, &QPushButton::clicked, this, &Tf_predict::b_dz_history_rcClick);
    connect(b_mlszh_dtj, &QPushButton::clicked, this, [this] { pub_.notifier->showmessage(mlszh_dtj_hint); });
    for (QPushButton* b : {b_mldz_dtj, b_dz_dtj})
        connect(b, &QPushButton::clicked, this, [this] { pub_.notifier->showmessage(dtj_hint); });
    const std::array<std::pair<QTableView*, QMenu*>, 3> popups = {
        {{sg_mlszh, pm_mlszh}, {sg_mldz, pm_mldz}, {sg_dz, pm_dz}}};
    for (const auto& [view, menu] : popups)
        connect(view, &QTableView::customContextMenuRequested, this,
                [this, view = view, menu = menu](const QPoint& pos) { popupat(view, menu, pos); });
}

void Tf_predict::popupat(QTableView* view, QMenu* menu, const QPoint& pos)
{
    const QModelIndex at = view->indexAt(pos);
    clickcol = at.isValid() ? at.column() : -1;
    clickrow = at.isValid() ? at.row() : -1;
    menu->popup(view->viewport()->mapToGlobal(pos));
}

tpredictmodel* Tf_predict::model(tpredicttab tab) const
{
    return tab == tpredicttab::mlszh ? m_mlszh_ : tab == tpredicttab::mldz ? m_mldz_ : m_dz_;
}

QTableView* Tf_predict::view(tpredicttab tab) const
{
    return tab == tpredicttab::mlszh ? sg_mlszh : tab == tpredicttab::mldz ? sg_mldz : sg_dz;
}

const tfxgrid& Tf_predict::grid(tpredicttab tab) const
{
    return model(tab)->grid();
}

void Tf_predict::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
    if (returnshow_.showing())
        runtab(pc_predict->currentIndex());
}

void Tf_predict::FormShow()
{
    const tcpstyle& cp = pub_.curcp();
    pc_predict->setTabVisible(pc_predict->indexOf(ts_dz), cp.ltorsz != 1 && pub_.zcount == 3);
}

void Tf_predict::runtab(int index)
{
    QWidget* tab = pc_predict->widget(index);
    if (tab == ts_mlszh)
        b_mlszh_start->click();
    else if (tab == ts_mldz)
        b_mldz_start->click();
    else if (tab == ts_dz)
        b_dz_start->click();
}

void Tf_predict::wm_datachanged()
{
    filling_ = true;
    issues_->setissues(pub_.workdm.issues());
    const auto count = static_cast<int32_t>(issues_->issues().size());
    for (QComboBox* combo : {cb_dz_qsq, cb_mldz_qsq, cb_mlszh_qsq})
        combo->setCurrentIndex(zbpxzstartindex(count));
    filling_ = false;
    if (isVisible())
        runtab(pc_predict->currentIndex());
    else
        returnshow_.hold();
}

void Tf_predict::wm_playwaychanged()
{
    if (isVisible())
        FormShow();
    else
        returnshow_.hold();
    n_mlszh_clone->setEnabled(files != nullptr);
    if (files)
        (void)files->loadmlszhfa(predictxmlfile(pub_)); // reported; the list is what it read
    fillfalist();
    curfa_ = pub_.mlszh_fa_list.empty() ? -1 : 0;
    if (curfa_ >= 0)
        fillitems();
    else
        clb_mlszh->clear();
    lb_mlszh->clearSelection();
}

int32_t Tf_predict::startqh(const QComboBox* combo) const
{
    return textint(combo->currentText().toStdString()).value_or(0);
}

int32_t Tf_predict::combovalue(const QComboBox* combo) const
{
    return textint(combo->currentText().toStdString()).value_or(1);
}

void Tf_predict::showgrid(tpredicttab tab, tfxgrid g)
{
    const std::string message = g.message;
    pb_predict->setRange(0, std::max(griddrawrows(g), 1));
    pb_predict->setValue(g.filled ? pb_predict->maximum() : 0);
    showpredictgrid(view(tab), model(tab), std::move(g));
    if (!message.empty())
        pub_.notifier->showmessage(message);
}

// ---- the runs

void Tf_predict::tickstoenabled()
{
    if (curfa_ < 0 || curfa_ >= static_cast<int32_t>(pub_.mlszh_fa_list.size()))
        return;
    tmlszh_fa& fa = pub_.mlszh_fa_list[static_cast<std::size_t>(curfa_)];
    for (int i = 0; i < clb_mlszh->count() && i < fa.count; ++i)
        fa.items[static_cast<std::size_t>(i)].enabled = clb_mlszh->item(i)->checkState() == Qt::Checked;
}

tmlszh_fa Tf_predict::tickedfa() const
{
    tmlszh_fa fa = runfa_;
    for (int i = 0; i < std::clamp(fa.count, 0, mlszh_maxitems); ++i)
        fa.items[static_cast<std::size_t>(i)].enabled =
            i < clb_mlszh->count() && clb_mlszh->item(i)->checkState() == Qt::Checked;
    return fa;
}

void Tf_predict::b_mlszh_startClick()
{
    if (curfa_ < 0 || curfa_ >= static_cast<int32_t>(pub_.mlszh_fa_list.size()))
        return;
    tickstoenabled();
    runfa_ = pub_.mlszh_fa_list[static_cast<std::size_t>(curfa_)];
    if (runshown(tpredicttab::mlszh, [this] {
            return mlszhrun(pub_, runfa_, startqh(cb_mlszh_qsq), cb_mlszh_showzbz->isChecked());
        }))
        enable({b_mlszh_history, b_mlszh_tjz, b_mlszh_dtj}, {n_mlszh_tj});
}

void Tf_predict::b_mldz_startClick()
{
    if (runshown(tpredicttab::mldz, [this] {
            return mldzrun(pub_, startqh(cb_mldz_qsq), combovalue(cb_mldz_faz_from), combovalue(cb_mldz_faz_to),
                           combovalue(cb_mldz_dzgs));
        }))
        enable({b_mldz_tjz, b_mldz_history_rc, b_mldz_dtj}, {n_mldz_tj, n_mldz_sjfx});
}

void Tf_predict::b_dz_startClick()
{
    if (runshown(tpredicttab::dz,
                 [this] { return dzrun(pub_, startqh(cb_dz_qsq), combovalue(cb_faz_from), combovalue(cb_faz_to)); }))
        enable({b_dz_tjz, b_dz_history_rc, b_dz_dtj}, {n_dz_tj});
}

bool Tf_predict::runshown(tpredicttab tab, const std::function<tfxgrid()>& run)
{
    tfxgrid g;
    try {
        g = run();
    } catch (const equit&) {
        return false; // the session ends: the tab keeps what it showed, the close follows
    }
    const bool filled = g.filled;
    showgrid(tab, std::move(g));
    return filled;
}

// ---- the scheme list

void Tf_predict::fillfalist()
{
    lb_mlszh->clear();
    for (const tmlszh_fa& fa : pub_.mlszh_fa_list)
        lb_mlszh->addItem(q(fa.name));
}

void Tf_predict::fillitems()
{
    filling_ = true;
    clb_mlszh->clear();
    if (curfa_ >= 0 && curfa_ < static_cast<int32_t>(pub_.mlszh_fa_list.size())) {
        const tmlszh_fa& fa = pub_.mlszh_fa_list[static_cast<std::size_t>(curfa_)];
        for (int32_t i = 0; i < fa.count; ++i) {
            const tmlszh_fa_data& item = fa.items[static_cast<std::size_t>(i)];
            auto* line = new QListWidgetItem(q(mlszhitemtext(item, i + 1)), clb_mlszh);
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
            line->setCheckState(item.enabled ? Qt::Checked : Qt::Unchecked);
        }
    }
    filling_ = false;
}

void Tf_predict::selectfa(int32_t index)
{
    if (index < 0 || index >= lb_mlszh->count()) {
        lb_mlszh->clearSelection();
        return;
    }
    {
        const QSignalBlocker block(lb_mlszh);
        lb_mlszh->setCurrentRow(index);
    }
    lb_mlszhClick();
}

void Tf_predict::lb_mlszhClick()
{
    const int row = chosenrow(lb_mlszh);
    if (row < 0)
        return;
    curfa_ = row;
    fillitems();
    b_mlszh_start->click();
}

// The list is full: told, and true.
bool Tf_predict::falistfull() const
{
    if (pub_.mlszh_fa_list.size() < static_cast<std::size_t>(mlszh_maxschemes))
        return false;
    pub_.notifier->showmessage(addfa_full);
    return true;
}

void Tf_predict::b_mlszh_addfaClick()
{
    if (falistfull() || !f_mlszh_set->editnew())
        return;
    pub_.mlszh_fa_list.push_back(f_mlszh_set->data.fa);
    lb_mlszh->addItem(q(f_mlszh_set->data.fa.name));
    selectfa(lb_mlszh->count() - 1);
}

void Tf_predict::b_mlszh_modifyfaClick()
{
    if (curfa_ < 0 || curfa_ >= static_cast<int32_t>(pub_.mlszh_fa_list.size())) {
        pub_.notifier->showmessage(modifyfa_none);
        return;
    }
    tickstoenabled();
    tmlszh_fa& fa = pub_.mlszh_fa_list[static_cast<std::size_t>(curfa_)];
    if (!f_mlszh_set->edit(fa))
        return;
    fa = f_mlszh_set->data.fa;
    lb_mlszh->item(curfa_)->setText(q(fa.name));
    selectfa(curfa_);
}

void Tf_predict::b_mlszh_deleteClick()
{
    if (pub_.mlszh_fa_list.empty() || curfa_ < 0)
        return;
    if (pub_.notifier->ask(deletefa_question, "确认", taskbuttons::yesnodefaultno) != tanswer::yes)
        return;
    deletefa(pub_.mlszh_fa_list, curfa_);
    fillfalist();
    if (curfa_ < 0) {
        clb_mlszh->clear();
        return;
    }
    selectfa(curfa_);
}

void Tf_predict::b_mlszh_upClick()
{
    if (!moveupfa(pub_.mlszh_fa_list, curfa_))
        return;
    fillfalist();
    const QSignalBlocker block(lb_mlszh); // no run
    lb_mlszh->setCurrentRow(curfa_);
}

void Tf_predict::b_mlszh_downClick()
{
    if (!movedownfa(pub_.mlszh_fa_list, curfa_))
        return;
    fillfalist();
    const QSignalBlocker block(lb_mlszh); // no run
    lb_mlszh->setCurrentRow(curfa_);
}

void Tf_predict::n_mlszh_clearClick()
{
    if (pub_.notifier->ask(clearfa_question, "确认", taskbuttons::yesnodefaultno) != tanswer::yes)
        return;
    lb_mlszh->clear();
    clb_mlszh->clear();
    pub_.mlszh_fa_list.clear();
    curfa_ = -1;
}

void Tf_predict::N_mlszh_addacloneClick()
{
    if (curfa_ < 0 || curfa_ >= static_cast<int32_t>(pub_.mlszh_fa_list.size())) {
        pub_.notifier->showmessage(clonefa_none);
        return;
    }
    if (falistfull())
        return;
    pub_.mlszh_fa_list.push_back(pub_.mlszh_fa_list[static_cast<std::size_t>(curfa_)]);
    lb_mlszh->addItem(q(pub_.mlszh_fa_list.back().name));
    selectfa(lb_mlszh->count() - 1);
}

void Tf_predict::n_mlszh_cloneClick()
{
    if (!files)
        return;
    if (pub_.notifier->ask(clonefa_question, "确认", taskbuttons::yesnodefaultno) != tanswer::yes)
        return;
    (void)files->clonemlszhfa(predictxmlfile(pub_)); // reported
}

// ---- conditions

void Tf_predict::formgroup(const std::vector<tpredictcond>& conds)
{
    if (!zh)
        return;
    Tf_tjfz* editor = zh->condforms->f_tjfz;
    editor->data.prepare();
    if (forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
    for (const tpredictcond& cond : conds) {
        if (!editor->data.addrow(cond.name, cond.code, cond.values))
            break;
        editor->data.lb_tjfz.back() = cond.line;
    }
    if (editor->exec() != QDialog::Accepted)
        return;
    if (!addcondgroup(zh->page, editor->data))
        return;
    zh->showselfzblist();
    zh->showplace(tzhplace::selfzb);
    pub_.notifier->showmessage(tjz_done);
}

bool Tf_predict::appendselfzb(const tpredictcond& cond, bool tolerance)
{
    if (!pub_.zhadder)
        return false;
    tselfzbnode row{cond.name, cond.code, static_cast<uint8_t>(tolerance ? 1 : 0), cond.values};
    return pub_.zhadder->appendselfzb(row, cond.line);
}

void Tf_predict::b_mlszh_tjzClick()
{
    const tmlszh_fa fa = tickedfa();
    if (runitems(fa).empty())
        return;
    formgroup(mlszhconds(grid(tpredicttab::mlszh), fa));
}

void Tf_predict::b_mldz_tjzClick()
{
    formgroup(mldzconds(grid(tpredicttab::mldz), combovalue(cb_mldz_faz_from), combovalue(cb_mldz_faz_to),
                        combovalue(cb_mldz_dzgs)));
}

void Tf_predict::b_dz_tjzClick()
{
    formgroup(dzconds(grid(tpredicttab::dz), combovalue(cb_faz_from), combovalue(cb_faz_to)));
}

void Tf_predict::n_mlszh_tjClick()
{
    const tmlszh_fa fa = tickedfa();
    if (runitems(fa).empty() || !mlszhcond(grid(tpredicttab::mlszh), fa, clickcol, false))
        return;
    const bool tolerance = pub_.notifier->ask(tolerance_question, tolerance_caption, taskbuttons::yesnodefaultno) ==
                           tanswer::yes;
    const auto single = mlszhcond(grid(tpredicttab::mlszh), fa, clickcol, tolerance);
    if (!appendselfzb(single->cond, tolerance))
        return;
    pub_.zhadder->showplace(tzhplace::selfzb);
    pub_.notifier->showmessage("已将“" + single->header +
                               "”预测期的推荐数据转换成过滤条件，可在超强组号中的自定义指标列表中查看。");
}

void Tf_predict::n_mldz_tjClick()
{
    const auto cond = mldzcond(grid(tpredicttab::mldz), clickcol, combovalue(cb_mldz_faz_from),
                               combovalue(cb_mldz_faz_to), combovalue(cb_mldz_dzgs));
    if (cond && pub_.zhadder)
        pub_.zhadder->addforselfzb(cond->code, cond->name);
}

void Tf_predict::n_dz_tjClick()
{
    const auto groups = dzgroups(grid(tpredicttab::dz), clickcol, combovalue(cb_faz_from), combovalue(cb_faz_to));
    if (!groups)
        return;
    if (!f_fwfs->edit(*groups))
        return;
    const tpredictcond cond = fwfscond(f_fwfs->groups(), f_fwfs->removes(), f_fwfs->tolerance());
    if (!appendselfzb(cond, f_fwfs->tolerance()))
        return;
    pub_.notifier->showmessage("过滤条件：" + cond.line +
                               "。现已成功导出到超强组号的自定义指标条件中。如果点击超强组号中的过滤按钮即可得到组号结果。");
}

// ---- history views

void Tf_predict::history(const tpredicthistory& h)
{
    if (!forms_.f_zbpxz || h.draws.empty())
        return;
    showhistory(pub_, *forms_.f_zbpxz, h);
}

void Tf_predict::b_mlszh_historyClick()
{
    const tmlszh_fa fa = tickedfa();
    if (runitems(fa).empty())
        return;
    history(mlszhhistory(pub_, grid(tpredicttab::mlszh), fa));
}

void Tf_predict::b_mldz_history_rcClick()
{
    history(mldzhistory(pub_, grid(tpredicttab::mldz), combovalue(cb_mldz_faz_from), combovalue(cb_mldz_faz_to),
                        combovalue(cb_mldz_dzgs)));
}

void Tf_predict::b_dz_history_rcClick()
{
    history(dzhistory(pub_, grid(tpredicttab::dz), combovalue(cb_faz_from), combovalue(cb_faz_to)));
}

void Tf_predict::n_mldz_sjfxClick()
{
    std::string message;
    const auto h = mldzcolumn(pub_, grid(tpredicttab::mldz), clickcol, combovalue(cb_mldz_faz_from),
                              combovalue(cb_mldz_faz_to), combovalue(cb_mldz_dzgs), message);
    if (!h) {
        pub_.notifier->showmessage(message);
        return;
    }
    history(*h);
}

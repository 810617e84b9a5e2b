// The fix/kill page's tools around a back-test grid: the painted grid and its row clicks,
// the list memos, the hand-overs to the number-group page, the exports, the two reorders,
// the per-row statistics and the menus of "更多操作".
#include "f_tdsh.h"

#include "f_resultjq.h"
#include "f_xtqz.h"
#include "f_zbpxz.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_fxgriddelegate.h"
#include "u_fxgridmodel.h"
#include "u_indicatorforms.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_storedvalue.h"
#include "u_tdshexport.h"
#include "u_tdshrow.h"
#include "u_tdshzh.h"
#include "u_xlsx.h"
#include "u_zhadder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

enum class texport : uint8_t { workbook, text, none };

// The tools of a tab, in the order of ttdshtab.
struct ttdshtools {
    const char* convtocond; // its caption; null: none
    bool filter;            // a 过滤条件 button
    const char* more;       // the 更多操作 button
    const char* jq;         // the statistics button's caption (hidden on the shape tab)
    bool runenables;        // 更多操作 and the statistics start disabled until a back-test
    texport exports;
    const char* exportname;
    const char* exportcaption;
    std::array<const char*, 5> memo; // the memo's first lines
};

constexpr std::array<ttdshtools, tdsh_tabcount> tools = {{
    {"预测转至过滤", true, "b_hmsh_more", "频率统计", true, texport::workbook, "b_hmsh_dcshsj", "导出杀号数据",
     {"单击上面表格中的某一行，在这里便可显示相", "应期的杀号列表。单击预测期一行，便可显示", "对未来的杀号情况。"}},
    {"预测转至过滤", false, "b_lmsh_sort_1", "交集统计", false, texport::text, "b_lmsh_dcshsj", "导出杀号数据",
     {"单击上面表格中的某一行，在这里便可显示相", "应期的杀号列表。单击预测期一行，便可显示", "对未来的杀号情况。"}},
    {"预测转至过滤", true, "b_hmtd_more", "频率统计", true, texport::workbook, "b_hmtd_dcshsj", "导出定胆数据",
     {"单击上面表格中的某一行，在这里便可显示相", "应期的定胆列表。单击预测期一行，便可显示", "对未来的定胆情况。"}},
    {"预测转至过滤", true, "b_fqtd_sort_1", "交集统计", false, texport::text, "b_fqtd_dcshsj", "导出定胆数据",
     {"单击上面表格中的某一行，在这里便可显示相", "应期的定胆列表。单击预测期一行，便可显示", "对未来的定胆情况。"}},
    {nullptr, true, "b_hmsw_sort_1", "交集统计", false, texport::text, "b_hmsw_dcshsj", "导出杀号数据",
     {"单击上面表格中的某一行，在这里便可显示", "相应期的杀尾列表。单击预测期一行，便可", "显示对未来的杀尾情况。"}},
    {"形成条件", false, "b_ddtj_more", "频率统计", true, texport::workbook, "b_ddtj_dcddsj", "导出大底数据",
     {"单击上面表格中的某一行，在这里便可显示相", "应期的大底数据；单击预测期一行，便可显示", "对未来的大底推荐。"}},
    {nullptr, false, "b_xtjs_more", "频率统计", true, texport::none, nullptr, nullptr,
     {"形态在这里是指前三个号码尾数的组合", "形态。", "单击上面表格中的某一行，在这里便可",
      "显示相应期的杀号列表。单击预测期一", "行，便可显示对未来的杀号情况。"}},
    {"预测转至过滤", true, "b_selfsh_sort_1", "交集统计", false, texport::workbook, "b_selfsh_dcsj", "导出杀值数据",
     {"单击上面表格中的某一行，在这里便可显", "示相应期的杀号列表。单击预测期一行，", "便可显示对未来的杀号情况。"}},
}};

const ttdshtools& toolsof(ttdshtab t)
{
    return tools[static_cast<std::size_t>(t)];
}

QString memotext(const ttdshtools& t)
{
    QStringList lines;
    for (const char* line : t.memo)
        if (line)
            lines << line;
    return lines.join('\n');
}

std::vector<std::string> memolines(const QPlainTextEdit* memo)
{
    std::vector<std::string> lines;
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

QPushButton* button(QWidget* parent, const std::string& name, const char* caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromStdString(name));
    return b;
}

} // namespace

void Tf_tdsh::buildmenus()
{
    f_resultjq = new Tf_resultjq(this);
    pm = named(new QMenu(this), "pm");
    n_fazh = pm->addAction("方案综合");
    n_fazh->setObjectName("n_fazh");
    pm->addSeparator();
    n_currow_pltj = pm->addAction("当前行频率统计");
    pm->addSeparator();
    n_gszqlsort = pm->addAction("公式按准确率排序");
    n_gsplsort = pm->addAction("公式按频率排序");
    pm->addSeparator();
    n_randfa = pm->addAction("随机所有方案");
    n_randfa->setObjectName("n_randfa");
    n_currow_pltj->setObjectName("n_currow_pltj");
    n_gszqlsort->setObjectName("n_gszqlsort");
    n_gsplsort->setObjectName("n_gsplsort");
    // The commands of pm serve the seven tabs other than the shape tab.
    auto onactive = [this](void (Tf_tdsh::*command)(ttdshtab)) {
        return [this, command] {
            if (activetab() != ttdshtab::xtjs)
                (this->*command)(activetab());
        };
    };
    connect(n_currow_pltj, &QAction::triggered, this, onactive(&Tf_tdsh::jqclick));
    connect(n_gszqlsort, &QAction::triggered, this, onactive(&Tf_tdsh::gszqlsort));
    connect(n_gsplsort, &QAction::triggered, this, onactive(&Tf_tdsh::gsplsort));

    pm1 = named(new QMenu(this), "pm1");
    n_gsss = pm1->addAction("单个公式搜索");
    n_yhfa = pm1->addAction("优化当前方案");
    pm1->addSeparator();
    n_dcsj = pm1->addAction("导出杀号数据");
    n_collectgs = pm1->addAction("收集当前公式");
    n_savegsz = pm1->addAction("保存公式组");
    n_drgs = pm1->addAction("导入公式文件");
    pm1->addSeparator();
    n_yctogl = pm1->addAction("预测转至过滤");
    n_glcond = pm1->addAction("过滤条件");
    pm1->addSeparator();
    N14 = pm1->addAction("当前行频率统计");
    pm1->addSeparator();
    N16 = pm1->addAction("公式按准确率排序");
    N17 = pm1->addAction("公式按频率排序");
    pm1->addSeparator();
    N5 = pm1->addAction("随机所有方案");
    const std::pair<QAction*, const char*> names[] = {
        {n_dcsj, "n_dcsj"}, {n_yctogl, "n_yctogl"}, {n_glcond, "n_glcond"},       {N14, "N14"},
        {N16, "N16"},       {N17, "N17"},           {n_gsss, "n_gsss"},           {n_yhfa, "n_yhfa"},
        {N5, "N5"},         {n_collectgs, "n_collectgs"}, {n_savegsz, "n_savegsz"}, {n_drgs, "n_drgs"}};
    for (const auto& [action, name] : names)
        action->setObjectName(name);
    connect(n_dcsj, &QAction::triggered, this, [this] { exportclick(ttdshtab::xtjs); });
    connect(n_yctogl, &QAction::triggered, this, &Tf_tdsh::n_yctoglClick);
    connect(n_glcond, &QAction::triggered, this, &Tf_tdsh::n_glcondClick);
    connect(N14, &QAction::triggered, this, [this] { jqclick(ttdshtab::xtjs); });
    connect(N16, &QAction::triggered, this, [this] { gszqlsort(ttdshtab::xtjs); });
    connect(N17, &QAction::triggered, this, [this] { gsplsort(ttdshtab::xtjs); });
}

void Tf_tdsh::buildtools(ttdshtab t)
{
    const ttdshtabinfo& info = tabinfo(t);
    const ttdshtools& tl = toolsof(t);
    const std::string key = info.key;
    ttdshtabui& u = tab(t);
    u.model->settab(t);
    u.sg->setItemDelegate(new tfxgriddelegate(u.model, u.sg));
    u.sg->viewport()->installEventFilter(this);
    u.sg->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* menu = t == ttdshtab::xtjs ? pm1 : pm;
    connect(u.sg, &QWidget::customContextMenuRequested, this,
            [menu, view = u.sg](const QPoint& at) { menu->popup(view->viewport()->mapToGlobal(at)); });

    u.m_hm = new QPlainTextEdit(memotext(tl), u.box);
    u.m_hm->setObjectName(QString::fromStdString("m_" + key + "_hm"));
    u.m_hm->setMinimumWidth(260);
    u.m_hm->setMaximumHeight(110);
    auto* row = new QHBoxLayout;
    if (t == ttdshtab::selfsh) {
        e_selfsh_zb_caption = named(new QLineEdit(u.box), "e_selfsh_zb_caption");
        row->addWidget(new QLabel("指标名称", u.box));
        row->addWidget(e_selfsh_zb_caption);
    }
    if (tl.convtocond) {
        u.b_convtocond = button(u.box, "b_" + key + "_convtocond", tl.convtocond);
        u.b_convtocond->setEnabled(false);
        row->addWidget(u.b_convtocond);
        connect(u.b_convtocond, &QPushButton::clicked, this, [this, t] { convtocondclick(t); });
    }
    if (t == ttdshtab::ddtj) {
        u.b_zztz = button(u.box, "b_ddtj_zztz", "转至投注");
        u.b_zztz->setEnabled(false);
        row->addWidget(u.b_zztz);
        connect(u.b_zztz, &QPushButton::clicked, this, &Tf_tdsh::b_ddtj_zztzClick);
    }
    if (tl.filter) {
        u.b_filter = button(u.box, "b_" + key + "_filter", "过滤条件");
        row->addWidget(u.b_filter);
        connect(u.b_filter, &QPushButton::clicked, this, [this, t] { filterclick(t); });
    }
    u.b_jq = button(u.box, "b_" + key + "_jq", tl.jq);
    // Only the big-base tab shows its statistics button; the others stay for 当前行频率统计,
    // which runs their click.
    u.b_jq->setVisible(t == ttdshtab::ddtj);
    row->addWidget(u.b_jq);
    connect(u.b_jq, &QPushButton::clicked, this, [this, t] { jqclick(t); });
    if (tl.exportname) {
        u.b_export = button(u.box, tl.exportname, tl.exportcaption);
        row->addWidget(u.b_export);
        connect(u.b_export, &QPushButton::clicked, this, [this, t] { exportclick(t); });
    }
    u.b_more = button(u.box, tl.more, "更多操作");
    popuponpress(u.b_more, menu);
    row->addWidget(u.b_more);
    row->addStretch(1);
    u.b_more->setEnabled(!tl.runenables);
    u.b_jq->setEnabled(!tl.runenables);

    auto* grid = qobject_cast<QGridLayout*>(u.box->layout());
    const int columns = grid->columnCount();
    grid->addLayout(row, 3, 0, 1, columns);
    grid->addWidget(u.m_hm, 0, columns, 4, 1);
}

void Tf_tdsh::enabletools(ttdshtab t)
{
    ttdshtabui& u = tab(t);
    if (!u.model->grid().filled)
        return;
    for (QPushButton* b : {u.b_convtocond, u.b_zztz, u.b_more, u.b_jq})
        if (b)
            b->setEnabled(true);
}

ttdshtab Tf_tdsh::activetab() const
{
    return static_cast<ttdshtab>(std::max(0, pc_tdsh->currentIndex()));
}

int32_t Tf_tdsh::selectedrow(ttdshtab t) const
{
    const QModelIndex at = tabs_[static_cast<std::size_t>(t)].sg->currentIndex();
    return at.isValid() ? at.row() : -1;
}

bool Tf_tdsh::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    for (int i = 0; i < tdsh_tabcount; ++i) {
        const auto t = static_cast<ttdshtab>(i);
        ttdshtabui& u = tab(t);
        if (watched == u.sg->viewport())
            gridmousedown(t, u.sg->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<int32_t> Tf_tdsh::gridcount(ttdshtab t)
{
    const ttdshtabui& u = tab(t);
    std::string why;
    const std::optional<int32_t> n = ::gridcount(u.model->grid(), t, u.cb_gsgs->currentText().toStdString(), why);
    if (!n)
        pub_.notifier->showmessage(why);
    return n;
}

void Tf_tdsh::gridmousedown(ttdshtab t, const QModelIndex& cell)
{
    ttdshtabui& u = tab(t);
    const tfxgrid& g = u.model->grid();
    // The count is read before the press looks at the cell.
    const std::optional<int32_t> n = gridcount(t);
    if (!n || !cell.isValid() || g.colcount <= 4 || g.cell(4, cell.row()).empty())
        return;
    if (t != ttdshtab::xtjs && cell.row() != 0 && isbodyrow(g, cell.row())) {
        // A formula that failed leaves no value: the press ends, the memo keeps its text.
        const int32_t first = gridlayout(t).first;
        const std::string why = novaluemessage(g, cell.row(), first, first + *n - 1);
        if (!why.empty()) {
            pub_.notifier->showmessage(why);
            return;
        }
    }
    const std::string line = t == ttdshtab::xtjs ? xtjsrowtext(g, cell.row())
                                                 : rowlisttext(g, t, cell.row(), clickvalues(tdsh_, t), *n);
    u.m_hm->setPlainText(q(line));
    u.m_hm->moveCursor(QTextCursor::Start);
    if (t == ttdshtab::ddtj) {
        u.b_convtocond->setEnabled(true);
        u.b_zztz->setEnabled(true);
    }
}

void Tf_tdsh::jqclick(ttdshtab t)
{
    syncchoices();
    txtjskind kind;
    if (t == ttdshtab::xtjs && !getxtjskind(pub_, tdsh_.xtjschoice, tdsh_.xtjszb, kind))
        return;
    const trowstat stat = rowstat(tab(t).model->grid(), t, selectedrow(t), tabvalues(tdsh_, t, &kind),
                                  tab(t).cb_gsgs->currentText().toStdString());
    if (!stat.message.empty()) {
        pub_.notifier->showmessage(stat.message);
        return;
    }
    f_resultjq->settexts(stat.caption, stat.bynumber, stat.bycount);
    f_resultjq->exec();
}

void Tf_tdsh::gszqlsort(ttdshtab t)
{
    const tanswer answer = pub_.notifier->ask(zqlsort_question, "选择", taskbuttons::yesnocancel);
    if (answer == tanswer::cancel)
        return;
    // The count the back-test reads is checked first; a refusal ends the order before the
    // back-test, the scheme and its file.
    if (!typedcount(t, 1) || (t != ttdshtab::selfsh && !runfx(t)))
        return;
    std::string message;
    const std::string gsgs = tab(t).cb_gsgs->currentText().toStdString();
    reorder(t, accuracyorder(tab(t).model->grid(), t, gsgs, answer == tanswer::yes, message), message);
}

void Tf_tdsh::gsplsort(ttdshtab t)
{
    ttdshtabui& u = tab(t);
    const int32_t row = selectedrow(t);
    if (plsort_rowrefused(u.model->grid(), t, row)) {
        pub_.notifier->showmessage(plsort_norow);
        return;
    }
    const tanswer answer = pub_.notifier->ask(plsort_question, "选择", taskbuttons::yesnocancel);
    if (answer == tanswer::cancel || !typedcount(t, 1))
        return;
    if (t != ttdshtab::selfsh) {
        if (!runfx(t))
            return;
        u.sg->setCurrentIndex(u.model->index(row, std::max(0, u.sg->currentIndex().column())));
    }
    syncchoices();
    txtjskind kind;
    if (t == ttdshtab::xtjs && !getxtjskind(pub_, tdsh_.xtjschoice, tdsh_.xtjszb, kind))
        return;
    std::string message;
    const std::string gsgs = u.cb_gsgs->currentText().toStdString();
    reorder(t, frequencyorder(u.model->grid(), t, row, tabvalues(tdsh_, t, &kind), gsgs, answer == tanswer::yes, message),
            message);
}

void Tf_tdsh::reorder(ttdshtab t, const std::optional<std::vector<int32_t>>& order, const std::string& message)
{
    if (!order) {
        pub_.notifier->showmessage(message);
        return;
    }
    applyorder(tdsh_.fa(t), scheme(t), *order);
    showline(t);
    save(t);
}

void Tf_tdsh::convtocondclick(ttdshtab t)
{
    syncchoices();
    const tfxgrid& g = tab(t).model->grid();
    const std::string caption = pc_tdsh->tabText(static_cast<int>(t)).toStdString();
    const std::string gsgs = tab(t).cb_gsgs->currentText().toStdString();
    switch (t) {
    case ttdshtab::hmsh: hmsh_convtocond(tdsh_, g, gsgs, caption); break;
    case ttdshtab::hmtd: hmtd_convtocond(tdsh_, g, gsgs, caption); break;
    case ttdshtab::lmsh: lmsh_convtocond(tdsh_, g, gsgs); break;
    case ttdshtab::fqtd: fqtd_convtocond(tdsh_, g, gsgs); break;
    case ttdshtab::selfsh: selfsh_convtocond(tdsh_, g, gsgs, storedtext(e_selfsh_zb_caption).toStdString()); break;
    case ttdshtab::ddtj: ddtj_convtocond(tdsh_, memolines(tab(t).m_hm)); break;
    default: break;
    }
}

void Tf_tdsh::b_ddtj_zztzClick()
{
    syncchoices();
    ddtj_zztz(tdsh_, memolines(tab(ttdshtab::ddtj).m_hm));
}

void Tf_tdsh::filterclick(ttdshtab t)
{
    tzhadder* adder = pub_.zhadder;
    if (!adder)
        return;
    switch (t) {
    case ttdshtab::hmsh:
    case ttdshtab::hmtd: adder->addforselfcond(); break;
    case ttdshtab::hmsw: adder->addforselfcond_ws(); break;
    case ttdshtab::selfsh: adder->addforselfzb(tdsh_.selfsh_zbcode, tdsh_.selfsh_zbcode); break;
    default: break; // 副区定胆's button has no command
    }
}

void Tf_tdsh::n_yctoglClick()
{
    syncchoices();
    ttdshtabui& u = tab(ttdshtab::xtjs);
    xtjs_yctogl(tdsh_, u.model->grid(), u.cb_gsgs->currentText().toStdString());
}

void Tf_tdsh::n_glcondClick()
{
    if (!forms || !forms->f_xtqz || !pub_.zhadder)
        return;
    if (forms->f_zbpxz)
        forms->f_zbpxz->closeview();
    syncchoices();
    txtjskind kind;
    if (!getxtjskind(pub_, tdsh_.xtjschoice, tdsh_.xtjszb, kind) || !xtjs_rangefits(pub_, kind))
        return;
    Tf_xtqz& d = *forms->f_xtqz;
    d.cb_xtqz->setitems(xtjs_glconditems(kind, getxtnames(tdsh_.xtjschoice)));
    d.zbcode = kind.formula;
    d.e_zbmm->setText(q(kind.name));
    if (d.exec() != QDialog::Accepted)
        return;
    xtjs_glcond(tdsh_, kind, d.e_zbmm->text().toStdString(), d.cb_xtqz->checkedvalues(kind.min),
                d.cb_xtqz_rc->isChecked());
}

void Tf_tdsh::exportclick(ttdshtab t)
{
    const tfxgrid& g = tab(t).model->grid();
    if (toolsof(t).exports != texport::text) {
        (void)showworkbook(pub_, rowsof(g.rowcount, [&g](int32_t r) { return xlsxrow(g, r); })); // reported
        return;
    }
    const texportdialog dialog = exportdialog(t);
    const std::string name = picksavewithext(*pub_.notifier, dialog.title, dialog.filter, pub_.path("save"), ".txt");
    if (name.empty())
        return;
    const std::optional<int32_t> n = gridcount(t); // before the file is made
    if (!n)
        return;
    if (!savetextlines(name, exportlines(g, t, *n)))
        pub_.notifier->showmessage(savefaultmessage(name, name));
}

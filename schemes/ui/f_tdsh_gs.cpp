// The fix/kill page's formula tools: 随机所有方案, the formula sets and the collection, the
// custom-kill indicator with its .scs file, and the launchers of the optimiser.
#include "f_tdsh.h"

#include "f_collectgs.h"
#include "f_scfa.h"
#include "f_selfsh_set.h"
#include "u_textrange.h"
#include "f_zbchoose.h"
#include "u_btree_node.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_formulaset.h"
#include "u_gstext.h"
#include "u_indicatorforms.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_selfsh.h"
#include "u_storedvalue.h"
#include "u_tdshexport.h"
#include "u_tdshrand.h"
#include "u_text.h"
#include "u_tjgs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The formula-set buttons of a tab, in the order of ttdshtab, and the caption of its
// 单个公式搜索 (the custom kill's has three trailing blanks); the shape tab has menu items.
struct tgsbuttons {
    const char* collect;
    const char* dr;
    const char* savegsz;
    const char* gsss;
};
constexpr tgsbuttons gsbuttons[] = {
    {"b_hmsh_collect", "b_hmsh_dr", "b_hmsh_savegsz", "单个公式搜索"},
    {"b_lmsh_collectgs", "b_lmsh_dr", "b_lmsh_savegsz", "单个公式搜索"},
    {"b_hmtd_collectgs", "b_hmtd_dr", "b_hmtd_savegsz", "单个公式搜索"},
    {"b_fqtd_collectgs", "b_fqtd_dr", "b_fqtd_savegsz", "单个公式搜索"},
    {"b_hmsw_collectgs", "b_hmsw_dr", "b_hmsw_savegsz", "单个公式搜索"},
    {"b_ddtj_collect", "Button16", "Button18", "单个公式搜索"},
    {nullptr, nullptr, nullptr, nullptr},
    {"b_selfsh_collectgs", "b_selfsh_dr", "b_selfsh_savegsz", "单个公式搜索   "},
};

QPushButton* button(QWidget* parent, const std::string& name, const char* caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromStdString(name));
    return b;
}

QLineEdit* readonlyedit(QWidget* parent, const char* name, int width)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setMaximumWidth(width);
    return e;
}

} // namespace

void Tf_tdsh::buildgstools(ttdshtab t)
{
    if (t == ttdshtab::xtjs)
        return;
    const std::string key = tabinfo(t).key;
    const tgsbuttons& names = gsbuttons[static_cast<std::size_t>(t)];
    ttdshtabui& u = tab(t);
    u.b_gsss = button(u.box, "b_" + key + "_gsss", names.gsss);
    u.b_rebuildfa = button(u.box, "b_" + key + "_rebuildfa", "优化当前方案");
    u.b_collect = button(u.box, names.collect, "收集当前公式");
    u.b_dr = button(u.box, names.dr, "导入公式文件");
    u.b_savegsz = button(u.box, names.savegsz, "保存公式组");
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {u.b_gsss, u.b_rebuildfa, u.b_collect, u.b_dr, u.b_savegsz})
        row->addWidget(b);
    row->addStretch(1);
    connect(u.b_gsss, &QPushButton::clicked, this, [this, t] { gsss(t); });
    connect(u.b_rebuildfa, &QPushButton::clicked, this, [this, t] { rebuildfa(t); });
    connect(u.b_collect, &QPushButton::clicked, this, [this, t] { collectgs(t); });
    connect(u.b_dr, &QPushButton::clicked, this, [this, t] { drgs(t); });
    connect(u.b_savegsz, &QPushButton::clicked, this, [this, t] { savegsz(t); });
    auto* grid = qobject_cast<QGridLayout*>(u.box->layout());
    grid->addLayout(row, 4, 0, 1, grid->columnCount() - 1);
    if (t != ttdshtab::selfsh)
        return;

    // The custom kill: its indicator, range and file, and the commands that wait for them.
    e_selfsh_zb_caption->setReadOnly(true);
    e_selfsh_zb = readonlyedit(u.box, "e_selfsh_zb", 200);
    e_qzfrom = readonlyedit(u.box, "e_qzfrom", 50);
    e_qzto = readonlyedit(u.box, "e_qzto", 50);
    b_selfgs_gene = named(new QPushButton("产生指标杀值", u.box), "b_selfgs_gene");
    b_selfsh_load = named(new QPushButton("载入指标杀值", u.box), "b_selfsh_load");
    auto* zb = new QHBoxLayout;
    zb->addWidget(new QLabel("指标代码", u.box));
    zb->addWidget(e_selfsh_zb);
    zb->addWidget(e_qzfrom);
    zb->addWidget(new QLabel("<=指标取值范围<=", u.box));
    zb->addWidget(e_qzto);
    zb->addWidget(b_selfgs_gene);
    zb->addWidget(b_selfsh_load);
    zb->addStretch(1);
    grid->addLayout(zb, 5, 0, 1, grid->columnCount() - 1);
    for (QPushButton* b : {u.b_gsss, u.b_rebuildfa, u.b_collect, u.b_dr, u.b_export, u.b_convtocond, u.b_more, u.b_jq})
        b->setEnabled(false);
    connect(b_selfgs_gene, &QPushButton::clicked, this, &Tf_tdsh::b_selfgs_geneClick);
    connect(b_selfsh_load, &QPushButton::clicked, this, &Tf_tdsh::b_selfsh_loadClick);
}

void Tf_tdsh::connectgsmenus()
{
    f_scfa = new Tf_scfa(pub_, this);
    f_collectgs = new Tf_collectgs(pub_, this);
    connect(n_randfa, &QAction::triggered, this, &Tf_tdsh::n_randfaClick);
    connect(N5, &QAction::triggered, this, &Tf_tdsh::N5Click);
    connect(n_gsss, &QAction::triggered, this, [this] { gsss(ttdshtab::xtjs); });
    connect(n_yhfa, &QAction::triggered, this, [this] { rebuildfa(ttdshtab::xtjs); });
    connect(n_collectgs, &QAction::triggered, this, [this] { collectgs(ttdshtab::xtjs); });
    connect(n_savegsz, &QAction::triggered, this, [this] { savegsz(ttdshtab::xtjs); });
    connect(n_drgs, &QAction::triggered, this, [this] { drgs(ttdshtab::xtjs); });
}

void Tf_tdsh::randomised(ttdshtab t)
{
    showline(t);
    save(t);
}

bool Tf_tdsh::randallfa()
{
    return activetab() != ttdshtab::xtjs && randomise(activetab());
}

bool Tf_tdsh::randomise(ttdshtab t)
{
    syncchoices();
    const auto range = randrange(tdsh_, t);
    if (!range)
        return false;
    ::randallfa(tdsh_, t, *range, f_scfa->cb_quick->isChecked());
    randomised(t);
    return true;
}

void Tf_tdsh::n_randfaClick()
{
    const ttdshtab t = activetab();
    if (t == ttdshtab::xtjs)
        return;
    const std::string caption = pc_tdsh->tabText(static_cast<int>(t)).toStdString();
    if (pub_.notifier->ask(randfaquestion(caption), "操作提示", taskbuttons::yesno) == tanswer::yes)
        (void)randomise(t); // a range that is refused is reported
}

void Tf_tdsh::N5Click()
{
    const std::string caption = pc_tdsh->tabText(static_cast<int>(ttdshtab::xtjs)).toStdString();
    if (pub_.notifier->ask(randfaquestion(caption), "操作提示", taskbuttons::yesno) == tanswer::yes &&
        activetab() == ttdshtab::xtjs)
        (void)randomise(ttdshtab::xtjs); // a range that is refused is reported
}

void Tf_tdsh::collectgs(ttdshtab t)
{
    f_collectgs->show();
    f_collectgs->raise();
    showstored(f_collectgs->e_add, storedtext(tab(t).e));
    f_collectgs->b_addClick();
    f_collectgs->e_add->clear();
}

void Tf_tdsh::drgs(ttdshtab t)
{
    const std::string chosen = pub_.notifier->pickfilein(gsset_opentitle, gsset_filter, pub_.path(gsset_folder), false);
    if (chosen.empty())
        return;
    // An import that would make the tab's file larger than its load reads is refused whole.
    const bool scs = t == ttdshtab::selfsh;
    const std::string schemepath = scs ? tdsh_.selfsh_file : tdsh_.filename(t);
    const auto lines = readformulasetlines(chosen, importlimit(t), schemepath, *pub_.notifier);
    if (!lines)
        return;
    if (!schemepath.empty()) {
        const int32_t perscheme = scs ? tdsh_.fa_selfsh.capacity() : tdsh_.filecapacity(t);
        const std::vector<std::string> head =
            scs ? scsheadlines(tdsh_, storedtext(e_selfsh_zb_caption).toStdString()) : std::vector<std::string>{};
        if (const int32_t over =
                importoverflowline(tdsh_.fa(t), scheme(t), *lines, importlimit(t), t == ttdshtab::hmsh, perscheme, head)) {
            pub_.notifier->showmessage(importtoolarge(chosen, over, schemepath));
            return;
        }
    }
    const int32_t n = importgs(tdsh_.fa(t), scheme(t), *lines, importlimit(t), t == ttdshtab::hmsh);
    // The count's, the line selector's and 确认修改's handlers in turn: the selector puts
    // imported line 1 into the edit before 确认修改 stores the edit. The count and 确认修改
    // both back-test; a faulty formula is reported once.
    tdistinctnotifier once(*pub_.notifier);
    const tnotifierswap swap(pub_.notifier, once);
    tab(t).cb_gsgs->setCurrentText(QString::number(n));
    // An empty set makes the count 0, which these handlers take without a word.
    countchanged(t, 0);
    showline(t);
    save(t, 0);
}

void Tf_tdsh::savegsz(ttdshtab t)
{
    const tanswer answer = pub_.notifier->ask(savegsz_question, "选择", taskbuttons::yesno);
    syncchoices();
    // A count of 0 (after importing an empty file) writes an empty set.
    const std::optional<int32_t> count = answer == tanswer::yes ? wholecount(tdsh_, t) : typedcount(t, 0);
    if (!count)
        return;
    const std::string name = picksavewithext(*pub_.notifier, gsset_savetitle, gsset_filter, pub_.path(gsset_folder), ".txt");
    if (name.empty())
        return;
    if (!savetextlines(name, schemegs(tdsh_.fa(t), scheme(t), *count)))
        pub_.notifier->showmessage(savefaultmessage(name, name));
}

void Tf_tdsh::gsss(ttdshtab t)
{
    launchscfa(t, false);
}

void Tf_tdsh::rebuildfa(ttdshtab t)
{
    launchscfa(t, true);
}

void Tf_tdsh::launchscfa(ttdshtab t, bool schememode)
{
    syncchoices();
    const auto launch = scfalaunch(tdsh_, t, schememode);
    if (!launch)
        return; // the shape choice's indicator is invalid: reported
    const int32_t fagsgs = schememode ? formulacount(t) : 1;
    if (!fagsgs)
        return;
    f_scfa->zbchoose = forms ? forms->f_zbchoose : nullptr;
    f_scfa->launch(*launch, fagsgs);
    if (f_scfa->exec() != QDialog::Accepted || f_scfa->result().empty())
        return;
    const std::vector<std::string>& gs = f_scfa->result();
    if (schememode) {
        for (std::size_t k = 0; k < gs.size(); ++k)
            tdsh_.fa(t).line(scheme(t), static_cast<int32_t>(k + 1)) = gs[k];
        showline(t);
    } else {
        showstored(tab(t).e, q(gs.front()));
    }
    save(t);
}

void Tf_tdsh::enableselfsh()
{
    ttdshtabui& u = tab(ttdshtab::selfsh);
    for (QPushButton* b :
         {u.b_save, u.b_gsss, u.b_export, u.b_rebuildfa, u.b_convtocond, u.b_more, u.b_collect, u.b_dr, u.b_jq})
        b->setEnabled(true);
}

void Tf_tdsh::showselfsh(const std::string& name)
{
    e_selfsh_zb->setText(q(tdsh_.selfsh_zbcode));
    showstored(e_selfsh_zb_caption, q(name)); // 确认修改 writes a longer name back whole
    e_qzfrom->setText(q(tdsh_.selfsh_qzfromtext));
    e_qzto->setText(q(tdsh_.selfsh_qztotext));
    ttdshtabui& u = tab(ttdshtab::selfsh);
    u.cb_line->setCurrentIndex(0);
    showstored(u.e, q(tdsh_.fa_selfsh.line(scheme(ttdshtab::selfsh), 1)));
    (void)runfx(ttdshtab::selfsh); // a refusal is reported
    enableselfsh();
}

void Tf_tdsh::b_selfgs_geneClick()
{
    if (!forms || !forms->f_zbchoose || !forms->f_selfsh_set)
        return;
    Tf_zbchoose& chooser = *forms->f_zbchoose;
    chooser.e_zbcode->clear();
    chooser.e_zbname->clear();
    chooser.setWindowTitle("指标选择");
    chooser.showmode = tzbshowmode::all;
    // The name is the second line of the custom kill file.
    chooser.check = [this](const std::string& name) {
        return namefits(*pub_.notifier, name, tnamefile::textfield, "指标名称");
    };
    const bool accepted = chooser.exec() == QDialog::Accepted;
    chooser.check = nullptr;
    if (!accepted)
        return;
    const std::string code = delspace(chooser.e_zbcode->text().toStdString());
    const std::string name = chooser.e_zbname->text().toStdString();
    tnodeptr tree;
    try {
        tree = pub_.mycompiler.compile(code);
    } catch (const ezizerror&) {
    }
    if (!tree) {
        pub_.notifier->showmessage("公式有误");
        return;
    }
    int32_t max = 0, min = 0;
    try {
        getgsmaxmin(pub_, *tree, 1, pub_.workdm.recordcount(), max, min);
    } catch (const ezizerror&) {
        pub_.notifier->showmessage("公式有误");
        return;
    }
    tree.reset();
    Tf_selfsh_set& range = *forms->f_selfsh_set;
    range.setWindowTitle("取值范围");
    range.cb_qzfrom->setCurrentText(QString::number(min));
    range.cb_qzto->setCurrentText(QString::number(max));
    if (range.exec() != QDialog::Accepted)
        return;
    // The lower bound's text, then the upper one's, each as a whole number: a text that is
    // none ends the command before anything is set.
    const std::string fromtext = range.cb_qzfrom->currentText().trimmed().toStdString();
    const std::string totext = range.cb_qzto->currentText().trimmed().toStdString();
    const ttextrange typed = textrange(fromtext, totext);
    if (typed.notint) {
        pub_.notifier->showmessage(typed.why);
        return;
    }
    if (const std::string wide = selfshrangeerror(typed.from, typed.to); !wide.empty()) {
        pub_.notifier->showmessage(wide);
        return;
    }
    const std::string chosen = picksavewithext(*pub_.notifier, "自定义杀号", scs_filter, pub_.path(scs_folder), ".scs");
    if (chosen.empty())
        return;
    // The bounds go into the file and the default formula as typed.
    if (!generatescs(tdsh_, chosen, code, name, typed.from, typed.to, fromtext, totext))
        return;
    showselfsh(name);
    // The new file ends with random formulas of the range, written by 确认修改.
    (void)randomise(ttdshtab::selfsh); // a range that is refused is reported
}

void Tf_tdsh::b_selfsh_loadClick()
{
    const std::string chosen =
        pub_.notifier->pickfilein(" 打开自定义杀号存储文件", scs_filter, pub_.path(scs_folder), false);
    if (chosen.empty())
        return;
    const tscsload loaded = loadscs(tdsh_, chosen);
    if (loaded.ok)
        showselfsh(loaded.name);
}

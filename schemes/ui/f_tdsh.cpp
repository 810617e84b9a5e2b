#include "f_tdsh.h"

#include "f_fzsr.h"
#include "f_zbcollect.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_formulaset.h"
#include "u_fxgridmodel.h"
#include "u_indicatorforms.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_selfsh.h"
#include "u_storedvalue.h"
#include "u_tabstrip.h"
#include "u_tdshgrid.h"
#include "u_text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr const char* schemenames[] = {"方案一", "方案二", "方案三", "方案四", "方案五",
                                       "方案六", "方案七", "方案八", "方案九", "方案十"};
constexpr const char* listmodes[] = {"常规显示", "按频率从低到高", "按频率从高到低"};
constexpr int32_t ddtj_linecount = 50; // lines the big-base line selector offers
constexpr int32_t xtjs_fallbackcount = 10;

std::string objname(const char* prefix, const char* key, const char* suffix)
{
    return std::string(prefix) + key + suffix;
}

template <class W>
W* namedas(W* w, const std::string& name)
{
    w->setObjectName(QString::fromStdString(name));
    return w;
}

class twaitcursor {
public:
    twaitcursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~twaitcursor() { QApplication::restoreOverrideCursor(); }
    twaitcursor(const twaitcursor&) = delete;
    twaitcursor& operator=(const twaitcursor&) = delete;
};

} // namespace

Tf_tdsh::Tf_tdsh(tpublic& pub, Tf_zbchoose* zbchoose, QWidget* parent)
    : QWidget(parent), pub_(pub), tdsh_(pub)
{
    setObjectName("f_tdsh");
    setWindowTitle("提胆与杀号");
    pc_tdsh = named(new QTabWidget(this), "pc_tdsh");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc_tdsh);
    f_zbcollect = new Tf_zbcollect(pub_, zbchoose, this);
    issues_ = new tissuemodel(this);
    buildmenus();
    connectgsmenus();
    for (int i = 0; i < tdsh_tabcount; ++i)
        buildtab(static_cast<ttdshtab>(i));

    // FormCreate: the common-indicator list, the list displays, the counts, the schemes.
    std::vector<std::string> zblines;
    (void)loadxtjszblist(pub_, zblines); // reported; the list starts empty
    for (const std::string& line : zblines)
        combo_xtjs_zb->addItem(q(line));
    combo_xtjs_zb->setCurrentIndex(0);
    syncchoices();
    loadallfa();
    pc_tdsh->setCurrentIndex(0);
    connect(pc_tdsh, &QTabWidget::currentChanged, this, &Tf_tdsh::tabshown);
    skiphiddentabs(pc_tdsh);
    buildstats();
}

Tf_tdsh::~Tf_tdsh() = default;

void Tf_tdsh::buildtab(ttdshtab t)
{
    const ttdshtabinfo& info = tabinfo(t);
    ttdshtabui& u = tab(t);
    u.sheet = namedas(new QWidget, info.sheet);
    pc_tdsh->addTab(u.sheet, QString::fromUtf8(info.caption));
    u.sg = namedas(new QTableView(u.sheet), objname("sg_", info.key, ""));
    u.model = new tfxgridmodel(u.sg);
    u.sg->setModel(u.model);
    u.sg->horizontalHeader()->hide();
    u.sg->horizontalHeader()->setMinimumSectionSize(1); // 形态's column 2 is one pixel wide
    u.sg->verticalHeader()->hide();
    u.sg->verticalHeader()->setDefaultSectionSize(20);
    u.box = namedas(new QGroupBox(u.sheet), objname("gb_", info.key, ""));

    auto combo = [&u](const std::string& name) { return namedas(new QComboBox(u.box), name); };
    u.cb_fa = combo(objname("cb_", info.key, "_fa"));
    for (const char* s : schemenames)
        u.cb_fa->addItem(s);
    u.cb_gsgs = combo(objname("cb_", info.key, "_gsgs"));
    typedbox(u.cb_gsgs);
    fillcounts(u.cb_gsgs, info.capacity, QString::number(info.defaultcount));
    u.cb_line = combo(info.lineselector);
    fillcounts(u.cb_line, info.defaultcount, "1");
    u.cb_qsq = combo(objname("cb_", info.key, "_qsq"));
    useissuemodel(u.cb_qsq, issues_);
    if (t != ttdshtab::ddtj) {
        u.cb_lbxs = combo(objname("cb_", info.key, "_lbxs"));
        for (const char* s : listmodes)
            u.cb_lbxs->addItem(s);
    }
    u.e = namedas(new QLineEdit(u.box), objname("e_", info.key, ""));
    u.e->setMaxLength(gsline_maxchars);
    u.b_save = namedas(new QPushButton(t == ttdshtab::xtjs ? "确认修改  " : "确认修改", u.box),
                       objname("b_", info.key, "_save"));
    u.b_aux = namedas(new QPushButton("辅助输入", u.box), info.auxbutton);
    if (t != ttdshtab::selfsh)
        u.b_start = namedas(new QPushButton("开始分析", u.box), objname("b_", info.key, "_start"));
    u.pb = namedas(new QProgressBar(u.box), objname("pb_", info.key, ""));
    u.pb->setTextVisible(false);

    auto* grid = new QGridLayout(u.box);
    int col = 0;
    auto put = [&](const char* caption, QWidget* w) {
        grid->addWidget(new QLabel(caption, u.box), 0, col);
        grid->addWidget(w, 1, col++);
    };
    put("起始期号", u.cb_qsq);
    put("方案", u.cb_fa);
    put("公式个数", u.cb_gsgs);
    if (u.cb_lbxs)
        put("列表显示", u.cb_lbxs);
    if (t == ttdshtab::ddtj) {
        cb_ddtj_style = named(new QComboBox(u.box), "cb_ddtj_style");
        for (const tddtjstyle& s : ddtj_styles)
            cb_ddtj_style->addItem(s.text);
        put("大底类型", cb_ddtj_style);
        connect(cb_ddtj_style, &QComboBox::activated, this, &Tf_tdsh::cb_ddtj_styleChange);
    }
    put("第几个公式", u.cb_line);
    grid->addWidget(new QLabel("公式", u.box), 0, col);
    grid->addWidget(u.e, 1, col++);
    grid->setColumnStretch(col - 1, 1);
    // 辅助输入 sits above 确认修改, so that the row fits the narrowest screen the program allows.
    grid->addWidget(u.b_aux, 0, col);
    grid->addWidget(u.b_save, 1, col++);
    if (u.b_start)
        grid->addWidget(u.b_start, 1, col++);
    grid->addWidget(u.pb, 2, 0, 1, col);

    auto* column = new QVBoxLayout(u.sheet);
    column->addWidget(u.sg, 1);
    if (t == ttdshtab::xtjs)
        column->addWidget(buildxtjschoice(u.sheet));
    column->addWidget(u.box);

    connect(u.cb_line, &QComboBox::activated, this, [this, t] { showline(t); });
    connect(u.cb_fa, &QComboBox::activated, this, [this, t] { schemechanged(t); });
    if (u.cb_lbxs)
        connect(u.cb_lbxs, &QComboBox::activated, this, [this, t] { schemechanged(t); });
    connect(u.cb_gsgs, &QComboBox::activated, this, [this, t] { countchanged(t); });
    // A typed count acts as soon as it is a count the scheme holds; any other text waits,
    // silent, for Enter, which refuses it. The combo hands the Return key to its edit again:
    // the modified flag lets one through.
    ontypedvalue(
        u.cb_gsgs,
        [this, t] {
            bool whole = false;
            const int n = tab(t).cb_gsgs->currentText().trimmed().toInt(&whole);
            return whole && n >= 1 && n <= tdsh_.fa(t).capacity();
        },
        [this, t] { countchanged(t); });
    connect(u.cb_gsgs->lineEdit(), &QLineEdit::returnPressed, this, [this, t] {
        QLineEdit* typed = tab(t).cb_gsgs->lineEdit();
        if (!typed->isModified())
            return;
        typed->setModified(false);
        if (tab(t).cb_gsgs->findText(typed->text().trimmed()) < 0)
            formulacount(t);
    });
    connect(u.cb_qsq, &QComboBox::activated, this, [this, t] { (void)runfx(t); });
    connect(u.b_save, &QPushButton::clicked, this, [this, t] { save(t); });
    connect(u.b_aux, &QPushButton::clicked, this, [this, t] { auxinput(t); });
    if (u.b_start)
        connect(u.b_start, &QPushButton::clicked, this, [this, t] { (void)runfx(t); });
    // The custom kill works once its indicator is set.
    if (t == ttdshtab::selfsh)
        u.b_save->setEnabled(false);
    buildtools(t);
    buildgstools(t);
}

QWidget* Tf_tdsh::buildxtjschoice(QWidget* parent)
{
    GroupBox12 = named(new QGroupBox(parent), "GroupBox12");
    xtjsgroup_ = new QButtonGroup(this);
    auto* grid = new QGridLayout(GroupBox12);
    constexpr int percolumn = 8; // three rows of shapes fit the narrowest screen
    constexpr int zbrow = (xtjs_zbchoice + percolumn - 1) / percolumn;
    for (int i = 0; i < xtjs_choicecount; ++i) {
        const bool zb = i == xtjs_zbchoice;
        const txtjsshape* shape = zb ? nullptr : &xtjs_shapes[static_cast<std::size_t>(i)];
        auto* rb = namedas(new QRadioButton(zb ? xtjs_zbcaption : shape->caption, GroupBox12),
                           zb ? xtjs_zbbutton : shape->button);
        rb_xtjs[static_cast<std::size_t>(i)] = rb;
        xtjsgroup_->addButton(rb, i);
        grid->addWidget(rb, zb ? zbrow : i / percolumn, zb ? 0 : i % percolumn);
    }
    rb_xtjs[0]->setChecked(true);
    combo_xtjs_zb = named(new QComboBox(GroupBox12), "combo_xtjs_zb");
    combo_xtjs_zb->setEnabled(false);
    combo_xtjs_zb->setMinimumWidth(160);
    b_xtjs_zbchoose = named(new QPushButton("编辑", GroupBox12), "b_xtjs_zbchoose");
    grid->addWidget(combo_xtjs_zb, zbrow, 1, 1, 3);
    grid->addWidget(b_xtjs_zbchoose, zbrow, 4);
    connect(xtjsgroup_, &QButtonGroup::idClicked, this, &Tf_tdsh::rb_dxjoClick);
    connect(combo_xtjs_zb, &QComboBox::activated, this, &Tf_tdsh::rb_dxjoClick);
    connect(b_xtjs_zbchoose, &QPushButton::clicked, this, &Tf_tdsh::b_xtjs_zbchooseClick);
    return GroupBox12;
}

void Tf_tdsh::fillcounts(QComboBox* combo, int32_t to, const QString& text)
{
    combo->clear();
    for (int32_t i = 1; i <= to; ++i)
        combo->addItem(QString::number(i));
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else
        combo->setCurrentText(text);
}

void Tf_tdsh::syncchoices()
{
    tdsh_.ddtjstyle = cb_ddtj_style->currentIndex() < 0 ? 0 : cb_ddtj_style->currentIndex();
    tdsh_.xtjschoice = xtjsgroup_->checkedId() < 0 ? 0 : xtjsgroup_->checkedId();
    tdsh_.xtjszb = combo_xtjs_zb->currentText().toStdString();
}

int32_t Tf_tdsh::scheme(ttdshtab t) const
{
    return tabs_[static_cast<std::size_t>(t)].cb_fa->currentIndex() + 1;
}

int32_t Tf_tdsh::formulacount(ttdshtab t)
{
    return typedcount(t, 1).value_or(0);
}

std::optional<int32_t> Tf_tdsh::typedcount(ttdshtab t, int32_t least)
{
    const std::string text = tab(t).cb_gsgs->currentText().toStdString();
    const std::optional<int32_t> n = textint(text);
    if (!n) {
        pub_.notifier->showmessage(notintmsg(trim(text)));
        return std::nullopt;
    }
    if (*n >= least && *n <= tdsh_.fa(t).capacity())
        return n;
    pub_.notifier->showmessage("公式个数必须是" + std::to_string(least) + "到" + std::to_string(tdsh_.fa(t).capacity()) +
                               "之间的整数");
    return std::nullopt;
}

void Tf_tdsh::showline(ttdshtab t)
{
    ttdshtabui& u = tab(t);
    const int32_t line = u.cb_line->currentText().toInt();
    if (line >= 1 && line <= tdsh_.fa(t).capacity())
        showstored(u.e, q(tdsh_.fa(t).line(scheme(t), line)));
}

void Tf_tdsh::schemechanged(ttdshtab t)
{
    showline(t);
    (void)runfx(t); // a refusal is reported
}

void Tf_tdsh::countchanged(ttdshtab t, int32_t least)
{
    const std::optional<int32_t> n = typedcount(t, least);
    if (!n)
        return;
    // A count of 0 leaves line 1 to choose, as the selector's text stays "1" with no lines.
    fillcounts(tab(t).cb_line, std::max(*n, 1), "1");
    if (t == ttdshtab::selfsh)
        showline(t);
    (void)runfx(t, least); // a refusal is reported
}

void Tf_tdsh::save(ttdshtab t, int32_t least)
{
    syncchoices();
    const int32_t line = tab(t).cb_line->currentText().toInt();
    if (line < 1 || line > tdsh_.fa(t).capacity())
        return;
    const std::string text = storedtext(tab(t).e).toStdString();
    if (t == ttdshtab::selfsh) {
        // A file that cannot be written ends it at its error: the grid stays on what the file holds.
        if (!saveselfsh(tdsh_, scheme(t), line, text, storedtext(e_selfsh_zb_caption).toStdString()))
            return;
    } else if (!tdsh_.saveline(t, scheme(t), line, text))
        return; // reported (an invalid shape indicator, a file not written): the grid stays on the file
    (void)runfx(t, least); // a refusal is reported
}

bool Tf_tdsh::runfx(ttdshtab t, int32_t least)
{
    ttdshtabui& u = tab(t);
    if (u.cb_qsq->count() == 0)
        return true; // no draws listed yet: the data-changed message fills the periods
    const std::optional<int32_t> n = typedcount(t, least);
    if (!n)
        return false;
    syncchoices();
    tfxparams p;
    p.fa = scheme(t);
    p.n = *n;
    p.startqh = u.cb_qsq->currentText().toInt();
    p.mode = u.cb_lbxs ? u.cb_lbxs->currentIndex() : 0;
    const int d = u.cb_qsq->count() - u.cb_qsq->currentIndex();
    u.pb->setRange(0, std::max(d, 1));
    u.pb->setValue(0);
    // The bar repaints itself whenever a step shows, even while the run holds the loop.
    p.progress = [bar = u.pb](int32_t done) { bar->setValue(done); };
    tfxgrid grid;
    try {
        twaitcursor wait;
        grid = tdshfx(tdsh_, t, p);
    } catch (const equit&) {
        return false; // the session ends: the grid keeps what it showed, the close follows
    }
    const std::string message = grid.message;
    // A run stopped before its rows (the shape kill's invalid state formula, a start issue
    // gone) leaves no forecast row; a faulty formula is reported after a whole run.
    const bool ran = grid.rowcount >= 4 && !grid.cell(1, forecastrow(grid)).empty();
    showfxgrid(u.sg, u.model, std::move(grid));
    u.pb->setValue(u.pb->maximum());
    if (t == ttdshtab::fqtd)
        u.sg->setFocus();
    enabletools(t);
    if (!message.empty())
        pub_.notifier->showmessage(message);
    return ran;
}

void Tf_tdsh::loadallfa()
{
    syncchoices();
    const bool xtjsloaded = tdsh_.loadallfa();
    for (ttdshtab t : {ttdshtab::hmsw, ttdshtab::lmsh, ttdshtab::fqtd})
        fillcounts(tab(t).cb_line, tab(t).cb_line->count(), "1");
    for (ttdshtab t : {ttdshtab::hmsh, ttdshtab::hmsw, ttdshtab::lmsh, ttdshtab::hmtd, ttdshtab::fqtd})
        showstored(tab(t).e, q(tdsh_.fa(t).line(scheme(t), 1)));
    afterddtjload();
    // The shape kill stops where its kind fails: its count, selector and edit stay.
    if (xtjsloaded)
        afterxtjsload();
}

void Tf_tdsh::afterddtjload()
{
    ttdshtabui& u = tab(ttdshtab::ddtj);
    fillcounts(u.cb_gsgs, tdsh_.filecapacity(ttdshtab::ddtj), QString::number(ddtj_linecount));
    fillcounts(u.cb_line, ddtj_linecount, "1");
    showstored(u.e, q(tdsh_.fa_ddtj.line(scheme(ttdshtab::ddtj), 1)));
}

void Tf_tdsh::afterxtjsload()
{
    ttdshtabui& u = tab(ttdshtab::xtjs);
    const int32_t capacity = tdsh_.fa_xtjs.capacity();
    const int remembered = u.cb_gsgs->currentText().toInt();
    const int count = remembered > capacity || remembered < 1 ? xtjs_fallbackcount : remembered;
    fillcounts(u.cb_gsgs, capacity, QString::number(count));
    fillcounts(u.cb_line, count, "1");
    showstored(u.e, q(tdsh_.fa_xtjs.line(scheme(ttdshtab::xtjs), 1)));
}

void Tf_tdsh::cb_ddtj_styleChange()
{
    const int32_t shown = tdsh_.ddtjstyle;
    syncchoices();
    // A style whose file cannot be made or read is reported; the page stays on the style it
    // showed, whose formulas the array still holds.
    if (!tdsh_.loadddtjfa()) {
        tdsh_.ddtjstyle = shown;
        cb_ddtj_style->setCurrentIndex(shown);
        return;
    }
    afterddtjload();
    (void)runfx(ttdshtab::ddtj); // a refusal is reported
}

void Tf_tdsh::rb_dxjoClick()
{
    const int32_t shownchoice = tdsh_.xtjschoice;
    const std::string shownzb = tdsh_.xtjszb;
    combo_xtjs_zb->setEnabled(rb_xtjs[xtjs_zbchoice]->isChecked());
    syncchoices();
    // A choice whose indicator is invalid or whose file cannot be made or read is reported;
    // the tab goes back to the choice it showed, whose formulas the array still holds.
    if (!tdsh_.loadxtjsfa()) {
        tdsh_.xtjschoice = shownchoice;
        tdsh_.xtjszb = shownzb;
        rb_xtjs[static_cast<std::size_t>(shownchoice)]->setChecked(true);
        if (const int at = combo_xtjs_zb->findText(q(shownzb)); at >= 0)
            combo_xtjs_zb->setCurrentIndex(at);
        combo_xtjs_zb->setEnabled(shownchoice == xtjs_zbchoice);
        return;
    }
    afterxtjsload();
    (void)runfx(ttdshtab::xtjs); // a refusal is reported
}

void Tf_tdsh::b_xtjs_zbchooseClick()
{
    std::vector<std::string> before;
    for (int i = 0; i < combo_xtjs_zb->count(); ++i)
        before.push_back(combo_xtjs_zb->itemText(i).toStdString());
    f_zbcollect->setentries(before);
    if (f_zbcollect->exec() != QDialog::Accepted)
        return;
    const std::vector<std::string> lines = f_zbcollect->entries();
    // The file first, so a failed write leaves the combo as the file still has it.
    if (!savextjszbedit(pub_, before, lines))
        return;
    combo_xtjs_zb->clear();
    for (const std::string& line : lines)
        combo_xtjs_zb->addItem(q(line));
    combo_xtjs_zb->setCurrentIndex(lines.empty() ? -1 : 0);
    rb_dxjoClick();
}

void Tf_tdsh::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
    // The active sheet shows with the page, and a sheet shown tests its scheme; a return
    // tests it again only after a change it has not shown.
    if (returnshow_.showing())
        tabshown(pc_tdsh->currentIndex());
}

// 辅助输入: the assistant's formula goes into the tab's edit; nothing is stored before
// 确认修改.
void Tf_tdsh::auxinput(ttdshtab t)
{
    if (!forms || !forms->f_fzsr)
        return;
    Tf_fzsr& fzsr = *forms->f_fzsr;
    fzsr.e_fzsr->clear();
    if (fzsr.exec() == QDialog::Accepted)
        tab(t).e->setText(fzsr.e_fzsr->text());
}

void Tf_tdsh::FormShow()
{
    const ttdshtabview view = tdshtabview(pub_);
    for (ttdshtabui& u : tabs_)
        u.b_aux->setEnabled(forms && forms->f_fzsr);
    for (int i = 0; i < tdsh_tabcount; ++i) {
        pc_tdsh->setTabVisible(i, view.visible[static_cast<std::size_t>(i)]);
        pc_tdsh->setTabText(i, q(view.captions[static_cast<std::size_t>(i)]));
    }
}

void Tf_tdsh::tabshown(int index)
{
    if (index < 0 || !isVisible())
        return;
    const auto t = static_cast<ttdshtab>(index);
    if (t == ttdshtab::selfsh && !tab(t).b_save->isEnabled())
        return;
    (void)runfx(t); // a refusal is reported
}

void Tf_tdsh::wm_datachanged()
{
    issues_->setissues(pub_.workdm.issues());
    const auto count = static_cast<int32_t>(issues_->issues().size());
    for (ttdshtabui& u : tabs_)
        u.cb_qsq->setCurrentIndex(count == 0 ? -1 : periodindex(count));
    if (isVisible())
        tabshown(pc_tdsh->currentIndex());
    else
        returnshow_.hold();
}

void Tf_tdsh::wm_playwaychanged()
{
    FormShow();
    if (!isVisible())
        returnshow_.hold();
}

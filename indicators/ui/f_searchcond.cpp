#include "f_searchcond.h"

#include "f_history_param.h"
#include "f_loadsyszb.h"
#include "f_qh.h"
#include "f_yhzl.h"
#include "f_zbps.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_keyclick.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_errors.h"
#include "u_text.h"
#include "u_updown.h"
#include "u_zbpxz.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

QComboBox* lengthcombo(QWidget* parent, const char* name, int initial)
{
    auto* c = named(new QComboBox(parent), name);
    for (int n = 1; n <= searchcond_maxlength; ++n)
        c->addItem(QString::number(n));
    c->setCurrentIndex(initial - 1);
    return c;
}

} // namespace

Tf_searchcond::Tf_searchcond(tpublic& pub, Tf_qh& qh, Tf_loadsyszb& loadsyszb, Tf_zbps& zbps, QWidget* parent)
    : QDialog(parent), sc(pub), pub_(pub), qh_(qh), loadsyszb_(loadsyszb), zbps_(zbps),
      issues_(new tissuemodel(this))
{
    setObjectName("f_searchcond");
    setWindowTitle("极限条件搜索");
    sc.progress = this;
    f_history_param = new Tf_history_param(pub, this);
    f_yhzl = new Tf_yhzl(this);
    buildlayout();
    connectregion();
    // Enter in a box takes its text: no command of the dialog is the default one.

    connect(b_search, &QPushButton::clicked, this, &Tf_searchcond::b_searchClick);
    connect(b_check, &QPushButton::clicked, this, &Tf_searchcond::b_checkClick);
    connect(b_hitory, &QPushButton::clicked, this, &Tf_searchcond::b_hitoryClick);
    connect(b_yhzl, &QPushButton::clicked, this, &Tf_searchcond::b_yhzlClick);
    connect(b_fitcond_zbpx, &QPushButton::clicked, this, &Tf_searchcond::b_fitcond_zbpxClick);
    connect(b_gencond, &QPushButton::clicked, this, &Tf_searchcond::b_gencondClick);
    connect(b_syszb, &QPushButton::clicked, this, &Tf_searchcond::b_syszbClick);
    connect(b_zbps, &QPushButton::clicked, this, &Tf_searchcond::b_zbpsClick);
    connect(b_load, &QPushButton::clicked, this, [this] {
        std::vector<std::string> lines;
        if (appendlistfile(pub_, lines))
            appendsearchlines(lines);
    });
    connect(b_save, &QPushButton::clicked, this, [this] { (void)savelistfile(pub_, memolines(m_searchcond)); });
    connect(b_clearsearch, &QPushButton::clicked, m_searchcond, &QPlainTextEdit::clear);
    connect(b_clearfit, &QPushButton::clicked, this, [this] {
        // Only the found conditions go: the search list may hold lines typed since the last command.
        sc.clearfound();
        m_fitcond->clear();
    });
    connect(b_all, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : cb_tx)
            b->setChecked(true);
    });
    connect(b_default, &QPushButton::clicked, this, [this] {
        for (std::size_t f = 0; f < cb_tx.size(); ++f)
            cb_tx[f]->setChecked(f < 2);
    });
    connect(b_close, &QPushButton::clicked, this, &Tf_searchcond::reject);
    linecounthint(m_searchcond, [this] { return int(memolines(m_searchcond).size()); });
    linecounthint(m_fitcond, [this] { return m_fitcond->count(); });
}

void Tf_searchcond::buildlayout()
{
    m_searchcond = named(new QPlainTextEdit(this), "m_searchcond");
    m_searchcond->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_searchcond->setMinimumWidth(220);
    b_syszb = named(new QPushButton("追加系统指标", this), "b_syszb");
    b_zbps = named(new QPushButton("追加派生指标   ", this), "b_zbps");
    b_load = named(new QPushButton("追加载入", this), "b_load");
    b_save = named(new QPushButton("保存", this), "b_save");
    b_clearsearch = named(new QPushButton("清除", this), "b_clearsearch");
    auto* leftbuttons = new QGridLayout;
    leftbuttons->addWidget(b_syszb, 0, 0);
    leftbuttons->addWidget(b_zbps, 0, 1);
    leftbuttons->addWidget(b_load, 1, 0);
    leftbuttons->addWidget(b_save, 1, 1);
    leftbuttons->addWidget(b_clearsearch, 2, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("要搜索的指标", this));
    left->addWidget(m_searchcond, 1);
    left->addLayout(leftbuttons);

    auto* features = new QGroupBox("依据的特性", this);
    auto* fgrid = new QGridLayout(features);
    for (std::size_t f = 0; f < cb_tx.size(); ++f) {
        const tsearchfeature& t = searchfeatures[f];
        cb_tx[f] = new QCheckBox(q(std::string(t.caption)), features);
        cb_tx[f]->setObjectName(q(std::string(t.box)));
        cb_tx[f]->setChecked(f < 2);
        fgrid->addWidget(cb_tx[f], int(f) / 3, int(f) % 3);
    }
    combo_tx_ys = named(new QComboBox(features), "combo_tx_ys");
    for (int n = 2; n <= 30; ++n)
        combo_tx_ys->addItem(QString::number(n));
    combo_tx_ys->setCurrentText("7");
    const int ysrow = searchcond_ysfeature / 3, yscol = searchcond_ysfeature % 3;
    fgrid->addWidget(inrow(features, {cb_tx[searchcond_ysfeature], combo_tx_ys, new QLabel("余数", features)}),
                     ysrow, yscol, 1, 2);
    b_all = named(new QPushButton("全选", features), "b_all");
    b_default = named(new QPushButton("默认", features), "b_default");
    fgrid->addWidget(inrow(features, {b_all, b_default}), ysrow + 1, 0, 1, 3);

    auto* rules = new QGroupBox("排除依据的理论", this);
    cb_ll_yclimit = named(new QCheckBox("遗传极限", rules), "cb_ll_yclimit");
    cb_ll_yclimit->setChecked(true);
    cb_ll_xl = named(new QCheckBox("序列", rules), "cb_ll_xl");
    combo_ll_xl_from = lengthcombo(rules, "combo_ll_xl_from", 5);
    combo_ll_xl_to = lengthcombo(rules, "combo_ll_xl_to", 15);
    for (QComboBox* c : {combo_ll_xl_from, combo_ll_xl_to})
        c->setEnabled(false);
    connect(cb_ll_xl, &QCheckBox::toggled, combo_ll_xl_from, &QWidget::setEnabled);
    connect(cb_ll_xl, &QCheckBox::toggled, combo_ll_xl_to, &QWidget::setEnabled);
    auto* rlayout = new QVBoxLayout(rules);
    rlayout->addWidget(cb_ll_yclimit);
    rlayout->addWidget(inrow(rules, {cb_ll_xl, combo_ll_xl_from, new QLabel("<=长度<=", rules), combo_ll_xl_to}));

    auto* region = new QGroupBox("<=搜索区域<=", this);
    rb_allqs = named(new QRadioButton("所有期", region), "rb_allqs");
    rb_nearqs = named(new QRadioButton("近", region), "rb_nearqs");
    rb_selfqs = named(new QRadioButton("自定义区域", region), "rb_selfqs");
    rb_nearqs->setChecked(true);
    QWidget* nearbox = updownedit(region, "e_nearqs", "ud_nearqs", QString::number(sc.region.nearqs), 1,
                                  std::numeric_limits<int32_t>::max(), e_nearqs, ud_nearqs);
    ud_nearqs->setincrement(10);
    cb_startfrom = named(new QComboBox(region), "cb_startfrom");
    cb_to = named(new QComboBox(region), "cb_to");
    for (QComboBox* c : {cb_startfrom, cb_to}) {
        typedbox(c);
        useissuemodel(c, issues_); // sized without measuring every issue
        c->setMinimumWidth(110);
    }
    auto* glayout = new QVBoxLayout(region);
    glayout->addWidget(inrow(region, {rb_allqs, rb_nearqs, nearbox, new QLabel("期", region), rb_selfqs}));
    glayout->addWidget(inrow(region, {cb_startfrom, new QLabel("<=", region), cb_to}));

    cb_rc = named(new QCheckBox("条件是否都容错", this), "cb_rc");
    b_search = named(new QPushButton("开始搜索", this), "b_search");
    b_check = named(new QPushButton("核对", this), "b_check");
    b_hitory = named(new QPushButton("历史验证", this), "b_hitory");
    b_yhzl = named(new QPushButton("优化整理", this), "b_yhzl");
    b_fitcond_zbpx = named(new QPushButton("指标剖析", this), "b_fitcond_zbpx");
    b_fitcond_zbpx->hide();
    b_gencond = named(new QPushButton("形成条件", this), "b_gencond");
    b_close = named(new QPushButton("返回", this), "b_close");
    auto* commands = new QGridLayout;
    QPushButton* const order[] = {b_search, b_check, b_hitory, b_yhzl, b_fitcond_zbpx, b_gencond, b_close};
    for (int i = 0; i < int(std::size(order)); ++i)
        commands->addWidget(order[i], i / 4, i % 4);
    pb1 = named(new QProgressBar(this), "pb1");
    pb1->setRange(0, 1);
    pb1->setValue(0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(features);
    middle->addWidget(rules);
    middle->addWidget(region);
    middle->addWidget(cb_rc);
    middle->addStretch();
    middle->addLayout(commands);
    middle->addWidget(pb1);

    m_fitcond = named(new QListWidget(this), "m_fitcond");
    m_fitcond->setMinimumWidth(300);
    nochoiceonfocus(m_fitcond); // 指标剖析 acts on a chosen line only
    b_clearfit = named(new QPushButton("清除", this), "b_clearfit");
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("符合条件的指标", this));
    right->addWidget(m_fitcond, 1);
    right->addWidget(inrow(this, {b_clearfit}));

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(middle);
    layout->addLayout(right, 1);
    resize(onscreensize(QSize(1100, 620)));
}

void Tf_searchcond::connectregion()
{
    const auto choose = [this](tsearchregionmode mode) {
        sc.region.mode = mode;
        applyregion();
    };
    onclickchosen(rb_allqs, [choose] { choose(tsearchregionmode::all); });
    onclickchosen(rb_nearqs, [choose] { choose(tsearchregionmode::near); });
    connect(rb_selfqs, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        // Becoming the custom region, by a click or a change of a combo: what shows is kept.
        sc.region.mode = tsearchregionmode::self;
        sc.region.selffrom = cb_startfrom->currentText().toStdString();
        sc.region.selfto = cb_to->currentText().toStdString();
    });
    // A typed N, or a step of its arrows, applies at once while 近 is chosen.
    connect(e_nearqs, &QLineEdit::textChanged, this, [this] {
        if (rb_nearqs->isChecked())
            applyregion();
    });
    // A changed issue makes the region the custom one; once a typed key's completion shows,
    // so that the issues remembered are the ones shown.
    for (QComboBox* c : {cb_startfrom, cb_to})
        ontextchange(c, [this] {
            if (!settingregion_)
                rb_selfqs->setChecked(true);
        });
}

void Tf_searchcond::setzbpxz(tzbpxzview* view)
{
    zbpxz_ = view;
    b_fitcond_zbpx->setVisible(view != nullptr);
}

void Tf_searchcond::showEvent(QShowEvent* event)
{
    settingregion_ = true;
    issues_->setissues(pub_.workdm.issues());
    settingregion_ = false;
    applyregion(); // the lists are kept as the last showing left them
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_searchcond::applyregion()
{
    if (sc.region.mode == tsearchregionmode::near && !takenearqs())
        return;
    showregion(regiontexts(pub_.workdm, sc.region));
}

void Tf_searchcond::showregion(const std::pair<std::string, std::string>& texts)
{
    settingregion_ = true;
    cb_startfrom->setCurrentText(q(texts.first));
    cb_to->setCurrentText(q(texts.second));
    settingregion_ = false;
}

bool Tf_searchcond::takenearqs()
{
    const std::string text = e_nearqs->text().toStdString();
    const std::optional<int32_t> n = textint(text);
    if (!n || *n < 1) {
        // A region of no draws, or one starting after the last, has no first issue.
        pub_.notifier->showmessage(n ? std::string(searchcond_nearrange) : notintmsg(text));
        return false;
    }
    sc.region.nearqs = *n;
    return true;
}

void Tf_searchcond::readcontrols()
{
    sc.searchlist = memolines(m_searchcond);
    for (std::size_t f = 0; f < cb_tx.size(); ++f)
        sc.settings.features[f] = cb_tx[f]->isChecked();
    sc.settings.ysn = combo_tx_ys->currentText().toInt();
    sc.settings.yclimit = cb_ll_yclimit->isChecked();
    sc.settings.xl = cb_ll_xl->isChecked();
    sc.settings.lmin = combo_ll_xl_from->currentText().toInt();
    sc.settings.lmax = combo_ll_xl_to->currentText().toInt();
    sc.fromtext = cb_startfrom->currentText().toStdString();
    sc.totext = cb_to->currentText().toStdString();
    sc.cb_rc = cb_rc->isChecked();
}

void Tf_searchcond::showlists()
{
    setmemolines(m_searchcond, sc.searchlist);
    m_fitcond->clear();
    for (const std::string& l : sc.fitlines)
        m_fitcond->addItem(q(l));
}

template <class F>
void Tf_searchcond::run(F command)
{
    readcontrols();
    busy_ = true;
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    QList<QPushButton*> disabled;
    for (QPushButton* b : buttons)
        if (b->isEnabled()) {
            b->setEnabled(false);
            disabled << b;
        }
    run_.start();
    command();
    for (QPushButton* b : disabled)
        b->setEnabled(true);
    busy_ = false;
    showlists();
    showregion({sc.fromtext, sc.totext});
}

void Tf_searchcond::setcaption(const std::string& caption)
{
    setWindowTitle(q(caption));
    QApplication::processEvents();
}

bool Tf_searchcond::setprogress(int32_t position, int32_t max)
{
    pb1->setRange(0, std::max(max, 1));
    pb1->setValue(position);
    return run_.next();
}

void Tf_searchcond::b_searchClick()
{
    run([this] { (void)sc.search(); }); // a refused run says why
}

void Tf_searchcond::b_checkClick()
{
    if (qh_.exec() != QDialog::Accepted)
        return;
    const std::string issue = qh_.cb_qh->currentText().toStdString();
    run([this, &issue] { (void)sc.check(issue); }); // an issue that is no draw is reported
}

void Tf_searchcond::b_hitoryClick()
{
    if (f_history_param->exec() != QDialog::Accepted)
        return;
    const thistoryparams params{f_history_param->cb_startfrom->currentText().toStdString(),
                                f_history_param->cb_to->currentText().toStdString(),
                                f_history_param->cb_yhzl->isChecked()};
    run([this, &params] {
        // A refused range or a cancelled limit is reported; the list stays.
        (void)sc.history(params, [this] { return asklimit(); });
    });
}

std::optional<int32_t> Tf_searchcond::asklimit()
{
    if (f_yhzl->exec() != QDialog::Accepted)
        return std::nullopt;
    const std::string text = f_yhzl->e_uplimit->text().toStdString();
    const std::optional<int32_t> limit = textint(text);
    if (!limit)
        pub_.notifier->showmessage(notintmsg(text));
    return limit;
}

void Tf_searchcond::b_yhzlClick()
{
    const std::optional<int32_t> limit = asklimit();
    if (!limit)
        return;
    run([this, p = *limit] { sc.yhzl(p); });
}

void Tf_searchcond::b_fitcond_zbpxClick()
{
    if (zbpxz_)
        (void)sc.fitcondzbpx(chosenrow(m_fitcond), *zbpxz_); // reported
}

void Tf_searchcond::b_gencondClick()
{
    sc.cb_rc = cb_rc->isChecked();
    (void)sc.gencond(); // reported
}

void Tf_searchcond::b_syszbClick()
{
    if (loadsyszb_.exec() == QDialog::Accepted)
        appendsearchlines(loadsyszb_.lines());
}

void Tf_searchcond::b_zbpsClick()
{
    if (zbps_.exec() == QDialog::Accepted)
        appendsearchlines(zbps_.resultlines());
}

void Tf_searchcond::appendsearchlines(const std::vector<std::string>& lines)
{
    appendmemolines(m_searchcond, lines);
}

void Tf_searchcond::reject()
{
    if (!busy_)
        QDialog::reject();
}

void Tf_searchcond::closeEvent(QCloseEvent* event)
{
    if (busy_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

#include "f_scfa.h"

#include "f_zbchoose.h"
#include "u_keyclick.h"
#include "u_btree_gs_float.h"
#include "u_btree_node.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_gstext.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_tdshrand.h"
#include "u_tdshfx.h"
#include "u_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int timerms = 10;
// Each tick tries candidates for this long: the same candidates in the same order as one
// per tick, while the window still answers between ticks.
constexpr std::chrono::milliseconds tickbudget{20};
constexpr int32_t ruletop = 20;
constexpr int32_t lastissues = 50;

QComboBox* numbers(QWidget* parent, const char* name, int32_t to, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    for (int32_t i = 1; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    return c;
}

QLineEdit* edit(QWidget* parent, const char* name, const char* text, int width = 60)
{
    auto* e = named(new QLineEdit(text, parent), name);
    e->setMaximumWidth(width);
    return e;
}

} // namespace

Tf_scfa::Tf_scfa(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_scfa");
    setWindowTitle("优化方案");
    rb_randsc = named(new QRadioButton("随机生成", this), "rb_randsc");
    rb_sssc = named(new QRadioButton("搜索生成", this), "rb_sssc");
    rb_sssc->setChecked(true);
    cb_gszb = named(new QLineEdit(q("z_hw" + std::string(20, ' ') + "和尾"), this), "cb_gszb");
    cb_gszb->setReadOnly(true);
    cb_gszb->setMinimumWidth(240);
    b_gszb_select = named(new QPushButton("选择指标", this), "b_gszb_select");
    cb_quick = named(new QCheckBox("精简算法（即在公式前加 [q] ，在分析与综合运算中速度更快，但公式所用指标只能是和尾等少数简单指标）", this),
                     "cb_quick");
    cb_quick->setChecked(true);
    e_hsqs = edit(this, "e_hsqs", "6");
    e_qzfrom = edit(this, "e_qzfrom", "1");
    e_qzto = edit(this, "e_qzto", "10");
    cb_ssfw_from = named(new QComboBox(this), "cb_ssfw_from");
    cb_ssfw_to = named(new QComboBox(this), "cb_ssfw_to");
    issues_ = new tissuemodel(this);
    useissuemodel(cb_ssfw_from, issues_);
    useissuemodel(cb_ssfw_to, issues_);
    e_mbzqlfrom = edit(this, "e_mbzqlfrom", "80");
    e_mbzqlto = edit(this, "e_mbzqlto", "100");
    combo_yhcount = numbers(this, "combo_yhcount", 1, "1");
    cb_contwrong = named(new QCheckBox("方案中公式允许最大连错<=", this), "cb_contwrong");
    combo_contwrong = numbers(this, "combo_contwrong", ruletop, "3");
    cb_fa_contwrong = named(new QCheckBox("方案允许最大连错<=", this), "cb_fa_contwrong");
    combo_fa_contwrong = numbers(this, "combo_fa_contwrong", ruletop, "1");
    cb_gsgs = numbers(this, "cb_gsgs", 5, "5");
    cb_wronggs_per_qs = named(new QCheckBox("每一期同时发生错误的公式数<=", this), "cb_wronggs_per_qs");
    combo_wronggs_per_qs = numbers(this, "combo_wronggs_per_qs", ruletop, "1");
    combo_wronggs_gsgs = numbers(this, "combo_wronggs_gsgs", 5, "5");
    cb_fags_lastlc = named(new QCheckBox("方案中最后连错的期数>=", this), "cb_fags_lastlc");
    combo_fags_lastlc = numbers(this, "combo_fags_lastlc", ruletop, "1");
    combo_fags_lastlc_gsgs = numbers(this, "combo_fags_lastlc_gsgs", 5, "5");
    b_beginsc = named(new QPushButton("开始生成", this), "b_beginsc");
    b_apply = named(new QPushButton("应用", this), "b_apply");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    pb1 = named(new QProgressBar(this), "pb1");
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(timerms);

    auto* grid = new QGridLayout;
    int row = 0;
    auto line = [&](std::initializer_list<QWidget*> widgets) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets)
            h->addWidget(w);
        h->addStretch(1);
        grid->addLayout(h, row++, 0);
    };
    auto label = [this](const char* text) { return new QLabel(text, this); };
    line({rb_randsc, rb_sssc});
    line({label("公式所用指标："), cb_gszb, b_gszb_select});
    line({cb_quick});
    line({label("回溯期数："), e_hsqs, e_qzfrom, label("=<取值范围<="), e_qzto});
    line({cb_ssfw_from, label("=<搜索范围<="), cb_ssfw_to});
    line({e_mbzqlfrom, label("<=方案中公式的目标准确率<="), e_mbzqlto, label("%")});
    QLabel* yh1 = label("通过搜索优化前");
    QLabel* yh2 = label("个公式");
    line({yh1, combo_yhcount, yh2});
    line({cb_contwrong, combo_contwrong});
    QLabel* fa1 = label("适用前");
    QLabel* fa2 = label("个公式");
    line({cb_fa_contwrong, combo_fa_contwrong, fa1, cb_gsgs, fa2});
    QLabel* wr1 = label("适用前");
    QLabel* wr2 = label("个公式");
    line({cb_wronggs_per_qs, combo_wronggs_per_qs, wr1, combo_wronggs_gsgs, wr2});
    QLabel* lc1 = label("适用前");
    QLabel* lc2 = label("个公式");
    line({cb_fags_lastlc, combo_fags_lastlc, lc1, combo_fags_lastlc_gsgs, lc2});
    line({b_beginsc, b_apply, b_cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(pb1);
    schemeonly_ = {yh1, combo_yhcount, yh2, fa1, cb_gsgs, fa2, wr1, combo_wronggs_gsgs, wr2,
                   lc1, combo_fags_lastlc_gsgs, lc2, cb_fa_contwrong, combo_fa_contwrong,
                   cb_wronggs_per_qs, combo_wronggs_per_qs, pb1};

    auto band = [this] {
        e_mbzqlfrom->setEnabled(rb_sssc->isChecked());
        e_mbzqlto->setEnabled(rb_sssc->isChecked());
    };
    onclickchosen(rb_randsc, band);
    onclickchosen(rb_sssc, band);
    for (QCheckBox* c : {cb_contwrong, cb_fa_contwrong, cb_wronggs_per_qs, cb_fags_lastlc})
        connect(c, &QCheckBox::clicked, this, &Tf_scfa::rulesclicked);
    rulesclicked();
    connect(b_gszb_select, &QPushButton::clicked, this, &Tf_scfa::b_gszb_selectClick);
    connect(b_beginsc, &QPushButton::clicked, this, &Tf_scfa::b_beginscClick);
    connect(b_apply, &QPushButton::clicked, this, &Tf_scfa::b_applyClick);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_scfa::reject);
    connect(Timer1, &QTimer::timeout, this, &Tf_scfa::Timer1Timer);
}

Tf_scfa::~Tf_scfa() = default;

void Tf_scfa::launch(const tscfalaunch& l, int32_t fagsgs)
{
    schememode_ = l.schememode;
    kind_ = l.kind;
    ddstyle_ = l.ddstyle;
    targetgs_ = l.targetgs;
    count_ = l.count;
    fagsgs_ = fagsgs;
    e_mbzqlfrom->setText(q(l.bandfrom));
    e_qzfrom->setText(q(l.from));
    e_qzto->setText(q(l.to));
    if (l.untickruns) {
        cb_fa_contwrong->setChecked(false);
        cb_contwrong->setChecked(false);
        rulesclicked();
    }
}

bool Tf_scfa::running() const
{
    return search_ && search_->running();
}

void Tf_scfa::rulesclicked()
{
    const std::pair<QCheckBox*, std::vector<QWidget*>> rules[] = {
        {cb_contwrong, {combo_contwrong}},
        {cb_fa_contwrong, {combo_fa_contwrong, cb_gsgs}},
        {cb_wronggs_per_qs, {combo_wronggs_per_qs, combo_wronggs_gsgs}},
        {cb_fags_lastlc, {combo_fags_lastlc, combo_fags_lastlc_gsgs}},
    };
    for (const auto& [box, lists] : rules)
        for (QWidget* w : lists)
            w->setEnabled(box->isChecked() && box->isEnabled());
}

void Tf_scfa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void Tf_scfa::FormShow()
{
    result_.clear();
    setWindowTitle(schememode_ ? "优化方案" : "单个公式搜索");
    if (schememode_) {
        for (QComboBox* c : {combo_yhcount, combo_fags_lastlc_gsgs, cb_gsgs, combo_wronggs_gsgs}) {
            c->clear();
            for (int32_t i = 1; i <= count_; ++i)
                c->addItem(QString::number(i));
            c->setCurrentText(QString::number(fagsgs_));
        }
    } else {
        count_ = 1;
        cb_fa_contwrong->setChecked(false);
        cb_wronggs_per_qs->setChecked(false);
        rulesclicked();
    }
    for (QWidget* w : schemeonly_)
        w->setVisible(schememode_);

    t_s_dm& dm = pub_.workdm;
    if (dm.recordcount() > 0 && dm.record(dm.recordcount()).fields[0] == qh_predict)
        dm.setrecordcount(dm.recordcount() - 1);
    issues_->setissues(pub_.workdm.issues());
    const int count = issues_->rowCount();
    cb_ssfw_from->setCurrentIndex(count == 0 ? -1 : std::max(0, count - lastissues));
    cb_ssfw_to->setCurrentIndex(count - 1);
    b_apply->setEnabled(false);
}

void Tf_scfa::b_gszb_selectClick()
{
    if (!zbchoose)
        return;
    zbchoose->e_zbcode->clear();
    zbchoose->e_zbname->clear();
    zbchoose->setWindowTitle("指标选择");
    zbchoose->showmode = tzbshowmode::all;
    if (zbchoose->exec() != QDialog::Accepted)
        return;
    const std::string code = delspace(zbchoose->e_zbcode->text().toStdString());
    bool ok = false;
    try {
        ok = pub_.mycompiler.compile(code) != nullptr;
    } catch (const ezizerror&) {
    }
    if (!ok) {
        pub_.notifier->showmessage("指标有误");
        return;
    }
    cb_gszb->setText(q(code + std::string(6, ' ')) + zbchoose->e_zbname->text());
}

std::string Tf_scfa::readsettings(tscfasettings& s)
{
    s.search = rb_sssc->isChecked();
    s.kind = kind_;
    s.ddstyle = ddstyle_;
    s.targetgs = targetgs_;
    s.count = count_;
    const std::string gszb = trim(cb_gszb->text().toStdString());
    s.zbcode = gszb.substr(0, gszb.find(' '));
    // The texts are converted as the start reads them: the count to search first, then the
    // value range, the accuracy band (in either mode), the look-back and the issues of the
    // range. The first that is no number stops the start with the conversion message.
    const auto whole = [](const QString& shown, int32_t& into) {
        const std::string text = trim(shown.toStdString());
        const std::optional<int32_t> n = textint(text);
        if (!n)
            return notintmsg(text);
        into = *n;
        return std::string();
    };
    const auto decimal = [](const QLineEdit* e, double& into) {
        try {
            into = strtofloat(trim(e->text().toStdString()));
        } catch (const econverterror& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    std::string fault;
    if (schememode_ && s.search && !(fault = whole(combo_yhcount->currentText(), s.count)).empty())
        return fault;
    for (const auto& [shown, into] : {std::pair{e_qzfrom, &s.from}, std::pair{e_qzto, &s.to}})
        if (!(fault = whole(shown->text(), *into)).empty())
            return fault;
    for (const auto& [shown, into] : {std::pair{e_mbzqlfrom, &s.bandfrom}, std::pair{e_mbzqlto, &s.bandto}})
        if (!(fault = decimal(shown, *into)).empty())
            return fault;
    if (!(fault = whole(e_hsqs->text(), s.hsqs)).empty())
        return fault;
    if (!(fault = whole(cb_ssfw_from->currentText(), s.firstqh)).empty() ||
        !(fault = whole(cb_ssfw_to->currentText(), s.lastqh)).empty())
        return fault;
    const std::tuple<QCheckBox*, QComboBox*, QComboBox*, tscfarule*> rules[] = {
        {cb_contwrong, combo_contwrong, nullptr, &s.contwrong},
        {cb_fa_contwrong, combo_fa_contwrong, cb_gsgs, &s.fa_contwrong},
        {cb_wronggs_per_qs, combo_wronggs_per_qs, combo_wronggs_gsgs, &s.wronggs_per_qs},
        {cb_fags_lastlc, combo_fags_lastlc, combo_fags_lastlc_gsgs, &s.fags_lastlc},
    };
    for (const auto& [box, value, first, rule] : rules) {
        rule->on = box->isChecked();
        if (!rule->on)
            continue;
        rule->first = 0;
        if (!(fault = whole(value->currentText(), rule->value)).empty() ||
            (first && !(fault = whole(first->currentText(), rule->first)).empty()))
            return fault;
    }
    return {};
}

void Tf_scfa::b_beginscClick()
{
    if (running()) {
        endsearch();
        return;
    }
    tscfasettings s;
    std::string message = readsettings(s);
    if (message.empty()) {
        search_ = std::make_unique<tscfasearch>(pub_, draw);
        message = search_->start(s);
    }
    if (!message.empty()) {
        pub_.notifier->showmessage(message);
        return;
    }
    count_ = s.count;
    pb1->setRange(0, s.count);
    pb1->setValue(0);
    setrunning(true);
    if (!search_->running())
        endsearch(); // the first issue of the range is no working draw
    else
        Timer1->start();
}

void Tf_scfa::setrunning(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             e_qzfrom, e_qzto, combo_yhcount, cb_gszb, e_mbzqlfrom, e_mbzqlto, e_hsqs, b_apply,
             b_cancel, rb_randsc, rb_sssc, cb_ssfw_from, cb_ssfw_to, cb_contwrong, combo_contwrong,
             cb_fa_contwrong, combo_fa_contwrong, cb_gsgs, cb_wronggs_per_qs, combo_wronggs_per_qs,
             combo_wronggs_gsgs, cb_fags_lastlc, combo_fags_lastlc, combo_fags_lastlc_gsgs})
        w->setEnabled(!on);
    // The end of a run enables everything the start disabled, the accuracy band also after a
    // random run: the radio buttons' rule acts on their click only.
    if (!on)
        rulesclicked();
    b_beginsc->setText(on ? "停止生成" : "开始生成");
    if (on)
        setWindowTitle("正在生成中，请稍候");
}

void Tf_scfa::Timer1Timer()
{
    if (!running())
        return;
    search_->stepfor(tickbudget);
    pb1->setValue(search_->done());
    if (!search_->running())
        endsearch();
}

void Tf_scfa::endsearch()
{
    Timer1->stop();
    if (search_)
        search_->stop();
    setrunning(false);
    b_apply->setEnabled(true);
    setWindowTitle(q("搜索完毕（耗时" + std::to_string(search_ ? search_->elapsedms() : 0) + "毫秒）"));
}

void Tf_scfa::b_applyClick()
{
    result_.clear();
    // Only what this run produced: a run stopped early leaves the other slots as they are.
    const int32_t n = search_ ? search_->done() : 0;
    for (int32_t k = 1; k <= n; ++k)
        result_.push_back((cb_quick->isChecked() ? quickprefix : "") + search_->gs(k));
    accept();
}

void Tf_scfa::reject()
{
    if (running())
        endsearch();
    QDialog::reject();
}

#include "f_tdsh_dctj.h"

#include "f_tdsh.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_fxgridmodel.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_storedvalue.h"
#include "u_tdshtj.h"
#include "u_tjform.h"
#include "u_updown.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QComboBox* schemecombo(QWidget* parent, const char* name, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    for (int i = 1; i <= tdsh_schemes; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    return c;
}

} // namespace

Tf_tdsh_dctj::Tf_tdsh_dctj(tpublic& pub, Tf_tdsh& page, QWidget* parent) : QDialog(parent), pub_(pub), page_(page)
{
    setObjectName("f_tdsh_dctj");
    setWindowTitle("随机统计演绎（由于涉及对方案的随机化操作，原有方案将会发生改变）");
    combo_fa_from = schemecombo(this, "combo_fa_from", "1");
    combo_fa_to = schemecombo(this, "combo_fa_to", "5");
    QWidget* cs = updownedit(this, "e_cs", "5", 0, 100, e_cs);
    QWidget* tjqs = updownedit(this, "e_tjqs", "1", 1, 100, e_tjqs);
    cb_gsgs = named(new QComboBox(this), "cb_gsgs");
    for (int i = 1; i <= 60; ++i)
        cb_gsgs->addItem(QString::number(i));
    cb_gsgs->setCurrentIndex(59);
    QWidget* csfrom1 = updownedit(this, "e_1_csfrom", "8", 0, 100, e_1_csfrom);
    QWidget* csto1 = updownedit(this, "e_1_csto", "100", 0, 100, e_1_csto);
    QWidget* csfrom2 = updownedit(this, "e_2_csfrom", "1", 0, 100, e_2_csfrom);
    QWidget* csto2 = updownedit(this, "e_2_csto", "100", 0, 100, e_2_csto);
    QWidget* csfrom3 = updownedit(this, "e_3_csfrom", "2", 0, 100, e_3_csfrom);
    QWidget* csto3 = updownedit(this, "e_3_csto", "100", 0, 100, e_3_csto);
    cb_gszb = named(new QComboBox(this), "cb_gszb");
    cb_gszb->addItem("z_hw                    和尾");
    cb_gszb->hide();
    b_starttj = named(new QPushButton("开始统计", this), "b_starttj");
    b_stop = named(new QPushButton("停止统计", this), "b_stop");
    b_stop->setEnabled(false);
    b_save = named(new QPushButton("保存结果", this), "b_save");
    m_tj = named(new QPlainTextEdit(this), "m_tj");
    m_tj->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* grid = new QGridLayout(this);
    grid->addWidget(inrow(this, {new QLabel("方案", this), combo_fa_from, new QLabel("至", this), combo_fa_to,
                                 new QLabel("随机次数", this), cs, new QLabel("使用公式个数", this), cb_gsgs}),
                    0, 0);
    grid->addWidget(inrow(this, {new QLabel("统计最后", this), tjqs, new QLabel("期（包括预测期）", this)}), 1, 0);
    grid->addWidget(inrow(this, {csfrom1, new QLabel("<=第一轮统计提取号码要求次数<=", this), csto1}), 2, 0);
    grid->addWidget(inrow(this, {csfrom2, new QLabel("<=第二轮统计提取号码要求次数<=", this), csto2}), 3, 0);
    grid->addWidget(inrow(this, {csfrom3, new QLabel("<=第三轮统计提取号码要求次数<=", this), csto3}), 4, 0);
    grid->addWidget(inrow(this, {b_starttj, b_stop, b_save}), 5, 0);
    grid->addWidget(m_tj, 6, 0);
    resize(620, 560);
    connect(b_starttj, &QPushButton::clicked, this, &Tf_tdsh_dctj::b_starttjClick);
    connect(b_stop, &QPushButton::clicked, this, &Tf_tdsh_dctj::b_stopClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_tdsh_dctj::b_saveClick);
}

void Tf_tdsh_dctj::setrunning(bool running)
{
    running_ = running;
    b_starttj->setEnabled(!running);
}

void Tf_tdsh_dctj::b_starttjClick()
{
    stopflag = 0;
    b_stop->setEnabled(true);
    const QLineEdit* edits[] = {e_tjqs, e_1_csfrom, e_1_csto, e_2_csfrom, e_2_csto, e_3_csfrom, e_3_csto};
    std::array<int32_t, 7> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto x = tjint(pub_, edits[i]);
        if (!x)
            return;
        v[i] = *x;
    }
    tdctjparams p;
    p.n = v[0];
    p.bands = {{{v[1], v[2]}, {v[3], v[4]}, {v[5], v[6]}}};
    ttdshtabui& u = page_.tab(ttdshtab::hmsh);
    const int32_t draws = u.cb_qsq->count() - u.cb_qsq->currentIndex();
    if (p.n > draws + 1) {
        pub_.notifier->showmessage(tj_toomany);
        return;
    }
    m_tj->clear();
    // K is read only now, after the memo was cleared.
    const auto k = tjint(pub_, e_cs);
    if (!k)
        return;
    p.k = *k;
    p.a = combo_fa_from->currentText().toInt();
    p.b = combo_fa_to->currentText().toInt();
    p.f = cb_gsgs->currentText().toInt();
    p.code = cb_gszb->currentText().section(' ', 0, 0).toStdString();
    p.texts = {e_cs->text().toStdString(),       e_tjqs->text().toStdString(),     cb_gsgs->currentText().toStdString(),
               e_1_csfrom->text().toStdString(), e_1_csto->text().toStdString(),   e_2_csfrom->text().toStdString(),
               e_2_csto->text().toStdString(),   e_3_csfrom->text().toStdString(), e_3_csto->text().toStdString()};
    u.cb_gsgs->setCurrentText(cb_gsgs->currentText());
    tdctjhooks h;
    h.addline = [this](const std::string& line) { m_tj->appendPlainText(QString::fromStdString(line)); };
    h.checkpoint = [this] {
        QApplication::processEvents();
        return stopflag == 0 && !quitrequested();
    };
    h.selectscheme = [&u](int32_t s) { u.cb_fa->setCurrentIndex(s - 1); };
    h.backtest = [this, &u](int32_t s) -> const tfxgrid& {
        const int32_t line = u.cb_line->currentText().toInt();
        ttdsh& t = page_.tdsh();
        if (line >= 1 && line <= t.fa_hmsh.capacity())
            showstored(u.e, QString::fromStdString(t.fa_hmsh.line(s, line)));
        (void)page_.runfx(ttdshtab::hmsh); // a refusal is reported
        return u.model->grid();
    };
    h.makegs = [this](int32_t from, int32_t to) { return page_.tdsh().makerandgs(from, to); };
    setrunning(true);
    std::string message;
    (void)dctjrun(page_.tdsh(), p, draws, h, message); // a refused run's message follows
    setrunning(false);
    if (!message.empty())
        pub_.notifier->showmessage(message);
}

void Tf_tdsh_dctj::b_saveClick()
{
    savetjresult(pub_, memolines(m_tj));
}

void Tf_tdsh_dctj::done(int result)
{
    if (running_) {
        stopflag = 1; // closing asks the run to stop first
        return;
    }
    page_.tab(ttdshtab::hmsh).b_save->click();
    QDialog::done(result);
}

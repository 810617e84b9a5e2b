#include "f_sh_pltj.h"

#include "f_tdsh.h"
#include "f_zbpxz.h"
#include "u_bh.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_fxgridmodel.h"
#include "u_indicatorforms.h"
#include "u_public.h"
#include "u_tdshtj.h"
#include "u_tjform.h"
#include "u_updown.h"
#include "u_zbpxz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QComboBox* numbercombo(QWidget* parent, const char* name, int to, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    for (int i = 1; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    return c;
}

} // namespace

Tf_sh_pltj::Tf_sh_pltj(tpublic& pub, Tf_tdsh& page, QWidget* parent) : QDialog(parent), pub_(pub), page_(page)
{
    setObjectName("f_sh_pltj");
    setWindowTitle("多方案频率统计");
    combo_fa_from = numbercombo(this, "combo_fa_from", 10, "1");
    combo_fa_to = numbercombo(this, "combo_fa_to", 10, "10");
    cb_gsgs = numbercombo(this, "cb_gsgs", 100, "10");
    e_tjq = tjedit(this, "e_tjq", "5");
    rb_tjcs = named(new QRadioButton(this), "rb_tjcs");
    rb_tjcs->setChecked(true);
    QWidget* tjcs_from = updownedit(this, "e_tjcs_from", "2", 0, 100, e_tjcs_from);
    QWidget* tjcs_to = updownedit(this, "e_tjcs_to", "100", 0, 100, e_tjcs_to);
    rb_onlyhighest = named(new QRadioButton("只统计方案中最高频率的号", this), "rb_onlyhighest");
    b_starttj = named(new QPushButton("开始统计", this), "b_starttj");
    b_hitory = named(new QPushButton("历史错误次数   ", this), "b_hitory");
    b_save = named(new QPushButton("保存结果", this), "b_save");
    m_tj = named(new QPlainTextEdit(this), "m_tj");
    m_tj->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* grid = new QGridLayout(this);
    grid->addWidget(inrow(this, {new QLabel("方案", this), combo_fa_from, new QLabel("至", this), combo_fa_to,
                                 new QLabel("使用公式个数", this), cb_gsgs}),
                    0, 0);
    grid->addWidget(inrow(this, {new QLabel("统计最后", this), e_tjq, new QLabel("期（包括预测期）", this)}), 1, 0);
    grid->addWidget(inrow(this, {rb_tjcs, tjcs_from, new QLabel("<=统计号码要求频率次数<=", this), tjcs_to}), 2, 0);
    grid->addWidget(rb_onlyhighest, 3, 0);
    grid->addWidget(inrow(this, {b_starttj, b_hitory, b_save}), 4, 0);
    grid->addWidget(m_tj, 5, 0);
    resize(520, 560);
    connect(b_starttj, &QPushButton::clicked, this, &Tf_sh_pltj::b_starttjClick);
    connect(b_hitory, &QPushButton::clicked, this, &Tf_sh_pltj::b_hitoryClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_sh_pltj::b_saveClick);
}

std::optional<std::vector<ttjcs>> Tf_sh_pltj::gather(tpltjparams& p, bool clearmemo)
{
    const auto n = tjint(pub_, e_tjq);
    const auto lo = n ? tjint(pub_, e_tjcs_from) : std::nullopt;
    const auto hi = lo ? tjint(pub_, e_tjcs_to) : std::nullopt;
    if (!hi)
        return std::nullopt; // the memo keeps the earlier result
    if (clearmemo)
        m_tj->clear();
    p.a = combo_fa_from->currentText().toInt();
    p.b = combo_fa_to->currentText().toInt();
    p.n = *n;
    p.band = {*lo, *hi};
    p.f = cb_gsgs->currentText().toInt();
    p.onlyhighest = rb_onlyhighest->isChecked();
    p.qzfrom = qzfrom;
    p.qzto = qzto;
    ttdshtabui& u = page_.tab(ttdshtab::selfsh);
    u.cb_gsgs->setCurrentText(cb_gsgs->currentText());
    std::string message;
    auto records = pltjgather(pub_, p, [this, &u](int32_t s, int32_t index) -> const tfxgrid& {
        u.cb_qsq->setCurrentIndex(index);
        u.cb_fa->setCurrentIndex(s - 1);
        page_.schemechanged(ttdshtab::selfsh);
        return u.model->grid();
    }, message);
    if (!message.empty())
        pub_.notifier->showmessage(message);
    return records;
}

void Tf_sh_pltj::b_starttjClick()
{
    tpltjparams p;
    if (const auto records = gather(p, true))
        setmemolines(m_tj, pltjreport(*records, p));
}

void Tf_sh_pltj::b_hitoryClick()
{
    tpltjparams p;
    const auto records = gather(p, false);
    if (!records)
        return;
    const tpltjseries s = pltjseries(pub_, *records, p);
    pub_.workdm.setrecordcount(0);
    for (std::size_t i = 0; i < s.qh.size(); ++i) {
        pub_.workdm.append();
        pub_.workdm.editrecord(pub_.workdm.recno()).fields[0] = s.qh[i];
        pub_.workdm.editrecord(pub_.workdm.recno()).fields[1] = -1;
    }
    tzbpxzopen open;
    open.caption = "多方案频率统计杀错所在次数";
    open.cleargs = true;
    open.canfilter = false;
    open.range = std::make_pair(0, s.top);
    if (page_.forms && page_.forms->f_zbpxz)
        // An error of the series is reported before the window shows.
        (void)openzbpxz(pub_, *page_.forms->f_zbpxz, open,
                  [&] { return s.value[static_cast<std::size_t>(pub_.workdm.recno() - 1)]; });
    // Every way out: the working set as the transform in force makes it.
    (void)rebuildbhworkdm(pub_); // one that cannot apply leaves none in force
}

void Tf_sh_pltj::b_saveClick()
{
    savetjresult(pub_, memolines(m_tj));
}

#include "f_tdsh_tj.h"

#include "f_tdsh.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_fxgridmodel.h"
#include "u_public.h"
#include "u_tdshtj.h"
#include "u_tjform.h"
#include "u_updown.h"

#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

Tf_tdsh_tj::Tf_tdsh_tj(tpublic& pub, Tf_tdsh& page, QWidget* parent) : QDialog(parent), pub_(pub), page_(page)
{
    setObjectName("f_tdsh_tj");
    setWindowTitle("统计");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QWidget* tjqs = updownedit(this, "e_tjqs", "5", 1, 100, e_tjqs);
    QWidget* tjcs_from = updownedit(this, "e_tjcs_from", "2", 0, 100, e_tjcs_from);
    QWidget* tjcs_to = updownedit(this, "e_tjcs_to", "100", 0, 100, e_tjcs_to);
    b_starttj = named(new QPushButton("开始统计", this), "b_starttj");
    m_tj = named(new QPlainTextEdit(this), "m_tj");
    m_tj->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* grid = new QGridLayout(this);
    grid->addWidget(inrow(this, {new QLabel("最后", this), tjqs, new QLabel("期（包括预测期）", this)}), 0, 0);
    grid->addWidget(inrow(this, {tjcs_from, new QLabel("<=每一期统计提取号码要求次数<=", this), tjcs_to}), 1, 0);
    grid->addWidget(b_starttj, 1, 1);
    grid->addWidget(m_tj, 2, 0, 1, 2);
    resize(460, 420);
    connect(b_starttj, &QPushButton::clicked, this, &Tf_tdsh_tj::b_starttjClick);
}

void Tf_tdsh_tj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    b_starttjClick();
}

void Tf_tdsh_tj::b_starttjClick()
{
    const auto n = tjint(pub_, e_tjqs);
    const auto lo = n ? tjint(pub_, e_tjcs_from) : std::nullopt;
    const auto hi = lo ? tjint(pub_, e_tjcs_to) : std::nullopt;
    if (!hi)
        return;
    ttdshtabui& u = page_.tab(ttdshtab::hmsh);
    const ttjreport r = tdshtj(pub_, u.model->grid(), u.cb_gsgs->currentText().toStdString(), *n, {*lo, *hi});
    if (r.cleared)
        m_tj->clear();
    if (!r.message.empty()) {
        pub_.notifier->showmessage(r.message);
        return;
    }
    setmemolines(m_tj, r.lines);
}

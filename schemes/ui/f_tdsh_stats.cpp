// The fix/kill page's statistics and scheme comparison: the buttons 多期统计 and 随机统计演绎
// of 不定位杀号, 多方案统计 of 自定义杀, and 方案综合 of the grids' menu.
#include "f_tdsh.h"

#include "f_fazh.h"
#include "f_sh_pltj.h"
#include "f_tdsh_dctj.h"
#include "f_tdsh_tj.h"
#include "u_errors.h"
#include "u_fazh.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_text.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

void Tf_tdsh::buildstats()
{
    f_tdsh_tj = new Tf_tdsh_tj(pub_, *this, this);
    f_tdsh_dctj = new Tf_tdsh_dctj(pub_, *this, this);
    f_sh_pltj = new Tf_sh_pltj(pub_, *this, this);
    f_fazh = new Tf_fazh(pub_, tdsh_, this);
    auto addrow = [](ttdshtabui& u, std::initializer_list<QPushButton*> buttons) {
        auto* grid = qobject_cast<QGridLayout*>(u.box->layout());
        auto* row = new QHBoxLayout;
        for (QPushButton* b : buttons)
            row->addWidget(b);
        row->addStretch(1);
        grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
    };
    ttdshtabui& hmsh = tab(ttdshtab::hmsh);
    b_hmsh_tj = named(new QPushButton("多期统计", hmsh.box), "b_hmsh_tj");
    b_hmsh_dctj = named(new QPushButton("随机统计演绎   ", hmsh.box), "b_hmsh_dctj");
    addrow(hmsh, {b_hmsh_tj, b_hmsh_dctj});
    ttdshtabui& selfsh = tab(ttdshtab::selfsh);
    b_selfsh_tj = named(new QPushButton("多方案统计", selfsh.box), "b_selfsh_tj");
    addrow(selfsh, {b_selfsh_tj});
    connect(b_hmsh_tj, &QPushButton::clicked, f_tdsh_tj, &QDialog::exec);
    connect(b_hmsh_dctj, &QPushButton::clicked, f_tdsh_dctj, &QDialog::exec);
    connect(b_selfsh_tj, &QPushButton::clicked, this, &Tf_tdsh::b_selfsh_tjClick);
    connect(n_fazh, &QAction::triggered, this, &Tf_tdsh::n_fazhClick);
}

void Tf_tdsh::b_selfsh_tjClick()
{
    ttdshtabui& u = tab(ttdshtab::selfsh);
    // A count that is no whole number ends the command before anything changes.
    const std::string gsgs = u.cb_gsgs->currentText().toStdString();
    const std::optional<int32_t> n = textint(gsgs);
    if (!n) {
        pub_.notifier->showmessage(notintmsg(gsgs));
        return;
    }
    Tf_sh_pltj& d = *f_sh_pltj;
    d.qzfrom = tdsh_.selfsh_qzfrom;
    d.qzto = tdsh_.selfsh_qzto;
    d.saved_faindex = u.cb_fa->currentIndex();
    d.saved_qsqindex = u.cb_qsq->currentIndex();
    d.saved_gsgs = *n;
    d.exec();
    u.cb_fa->setCurrentIndex(d.saved_faindex);
    u.cb_qsq->setCurrentIndex(d.saved_qsqindex);
    u.cb_gsgs->setCurrentText(QString::number(d.saved_gsgs));
    schemechanged(ttdshtab::selfsh);
}

void Tf_tdsh::n_fazhClick()
{
    const ttdshtab t = activetab();
    if (t == ttdshtab::ddtj) {
        pub_.notifier->showmessage(fazh_noddtj);
        return;
    }
    const int32_t style = fazhstyleof(t);
    if (style < 0)
        return;
    ttdshtabui& u = tab(t);
    f_fazh->fillstyles();
    f_fazh->settab(u.cb_gsgs->currentText(), u.cb_lbxs ? u.cb_lbxs->currentIndex() : 0, style,
                   t == ttdshtab::selfsh ? e_selfsh_zb->text().toStdString() : std::string());
    f_fazh->fazh_qsq = u.cb_qsq->currentText().toStdString();
    const QPoint at = mapToGlobal(QPoint(0, 0));
    f_fazh->setGeometry(at.x(), 30, width(), height());
    f_fazh->exec();
}

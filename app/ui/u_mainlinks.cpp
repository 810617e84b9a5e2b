#include "u_mainlinks.h"

#include "f_fxd.h"
#include "f_getchoiceextend_plus.h"
#include "f_hint.h"
#include "f_main.h"
#include "f_sjq_selfcond.h"
#include "f_xhq_to_gl.h"
#include "f_zbchoose.h"
#include "f_fzsr.h"
#include "f_xtqz.h"
#include "f_zbpx.h"
#include "f_zbpxz.h"
#include "u_checklist.h"
#include "u_gstext.h"
#include "u_formparts.h"
#include "u_zbpxz.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

void tmainchartlinks::showhint(const std::string& note)
{
    Tf_hint& hint = *main_.indicatorforms.f_hint;
    hint.m_hint->setPlainText(q(note));
    hint.exec();
}

bool tmainchartlinks::askforecast(const std::string& mask, std::string& text)
{
    return main_.f_fxd && main_.f_fxd->askforecast(mask, text);
}

void tmainchartlinks::notifyviews(int32_t message)
{
    main_.notifyviews(message);
}

bool tmainchartlinks::chooseindicator(std::string& code)
{
    Tf_zbchoose& chooser = *main_.indicatorforms.f_zbchoose;
    chooser.e_zbcode->clear();
    chooser.e_zbname->clear();
    chooser.setWindowTitle("指标选择");
    chooser.showmode = tzbshowmode::all;
    if (chooser.exec() != QDialog::Accepted)
        return false;
    code = chooser.e_zbcode->text().toStdString();
    return true;
}

bool tmainchartlinks::choosevalues(const std::string& formula, int32_t min, int32_t max, std::vector<int32_t>& values)
{
    Tf_getchoiceextend_plus& picker = *main_.indicatorforms.f_getchoiceextend_plus;
    picker.zbcode = formula;
    picker.e_zbmm->setText(q(formula));
    picker.setWindowTitle(q(formula + "(取值选择)"));
    main_.indicatorforms.f_zbpxz->closeview();
    if (!picker.initchoice(min, max))
        return false;
    picker.cb_selfzbrc->setChecked(false);
    picker.cb_selfzbrc->hide();
    const bool ok = picker.exec() == QDialog::Accepted;
    picker.cb_selfzbrc->show();
    if (ok)
        values = picker.checkedvalues();
    return ok;
}

void tmainchartlinks::analyseseries(const std::string& caption)
{
    Tf_zbpxz& view = *main_.indicatorforms.f_zbpxz;
    view.closeview();
    tzbpxzopen open;
    open.caption = open.zbcaption = caption;
    open.cleargs = true; // the series has no formula: tofilter_zb and tofilter_gs are emptied
    const t_s_dm& dm = main_.pub().workdm;
    // An error of the series is reported before the window shows.
    (void)openzbpxz(main_.pub(), view, open, [&dm] { return dm.current().fields[zbpxz_field]; });
}

bool tmainchartlinks::canaddselfcond() const
{
    return main_.canaddforselfcond();
}

void tmainchartlinks::addselfcond()
{
    main_.addforselfcond();
}

bool tmainchartlinks::choosenamedindicator(std::string& code, std::string& name)
{
    Tf_zbchoose& chooser = *main_.indicatorforms.f_zbchoose;
    chooser.e_zbcode->setText(q(code));
    chooser.e_zbname->setText(q(name));
    chooser.setWindowTitle("指标选择");
    chooser.showmode = tzbshowmode::all;
    if (chooser.exec() != QDialog::Accepted)
        return false;
    code = delspace(chooser.e_zbcode->text().toStdString());
    name = chooser.e_zbname->text().toStdString();
    return true;
}

bool tmainchartlinks::assistformula(std::string& text)
{
    Tf_fzsr& fzsr = *main_.indicatorforms.f_fzsr;
    fzsr.e_fzsr->setText(q(text));
    if (fzsr.exec() != QDialog::Accepted)
        return false;
    text = fzsr.e_fzsr->text().toStdString();
    return true;
}

bool tmainchartlinks::choosextqz(tvaluepick& pick)
{
    Tf_xtqz& chooser = *main_.indicatorforms.f_xtqz;
    chooser.setWindowTitle("取值");
    chooser.e_zbmm->setText(q(pick.name));
    chooser.cb_xtqz->setitems(pick.items);
    chooser.zbcode = pick.formula;
    if (chooser.exec() != QDialog::Accepted)
        return false;
    pick.name = chooser.e_zbmm->text().toStdString();
    const std::vector<int> rows = chooser.cb_xtqz->checkedrows();
    pick.checked.assign(rows.begin(), rows.end());
    pick.tolerance = chooser.cb_xtqz_rc->isChecked();
    return true;
}

bool tmainchartlinks::choosehitcount(thitcountpick& pick)
{
    if (!f_sjq_selfcond_) {
        f_sjq_selfcond_ = new Tf_sjq_selfcond(main_.pub(), &main_);
        f_sjq_selfcond_->zbpxz = main_.indicatorforms.f_zbpxz;
    }
    Tf_sjq_selfcond& d = *f_sjq_selfcond_;
    d.items = pick.formulas;
    d.clb_hm->setitems(pick.numbers);
    d.clb_gs->setitems(pick.counts);
    d.e_caption->setText(q(pick.caption));
    if (d.exec() != QDialog::Accepted)
        return false;
    pick.condformula = d.condformula;
    pick.condcaption = d.condcaption;
    pick.hits.clear();
    for (const int r : d.clb_gs->checkedrows())
        pick.hits.push_back(r);
    pick.tolerance = d.cb_selfcondrc->isChecked();
    return true;
}

void tmainchartlinks::showxhqtogl(int32_t x, int32_t y)
{
    if (!f_xhq_to_gl_)
        f_xhq_to_gl_ = new Tf_xhq_to_gl(main_.pub(), xhq_, &main_);
    f_xhq_to_gl_->popup(QPoint(x, y));
}

void tmainchartlinks::closexhqtogl()
{
    if (f_xhq_to_gl_)
        f_xhq_to_gl_->close();
}

namespace {
// 开始剖析 of the indicator manager on code and name; the page the user works on stays in
// front, under the analysis window.
void analyseinmanager(Tf_main& main, const std::string& code, const std::string& name)
{
    if (main.f_zbpx)
        main.f_zbpx->analyse(code, name);
}
} // namespace

void tmainchartlinks::analysezb(const std::string& code, const std::string& name)
{
    analyseinmanager(main_, code, name);
}

QWidget* tmainzhwindows::fxdtab(const std::string& tab) const
{
    if (!main_.f_fxd)
        return nullptr;
    QTabWidget* tabs = main_.f_fxd->pc_redfxd;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->objectName() == q(tab))
            return tabs->widget(i);
    return nullptr;
}

bool tmainzhwindows::hasfxdtab(const std::string& tab) const
{
    return fxdtab(tab) != nullptr;
}

void tmainzhwindows::showfxdtab(const std::string& tab)
{
    if (QWidget* w = fxdtab(tab)) {
        main_.f_fxd->pc_redfxd->setCurrentWidget(w);
        main_.showfxd();
    }
}

// The common-indicator table's name column: 开始剖析 of the indicator manager on the row.
void tmainzhwindows::analysezb(const std::string& code, const std::string& name)
{
    analyseinmanager(main_, code, name);
}

#include "u_mainlinks.h"

#include "f_fxd.h"
#include "f_getchoiceextend_plus.h"
#include "f_hint.h"
#include "f_main.h"
#include "f_zbchoose.h"
#include "f_zbpxz.h"
#include "u_formparts.h"
#include "u_zbpxz.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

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
    openzbpxz(main_.pub(), view, open, [&dm] { return dm.current().fields[zbpxz_field]; });
}

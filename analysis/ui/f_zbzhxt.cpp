#include "f_zbzhxt.h"

#include <QBarSet>
#include <QColor>

#include "f_fxd.h"
#include "f_regularzbzhset.h"
#include "f_xtqz.h"
#include "f_zbpxz.h"
#include "f_zhxtdb.h"
#include "u_keyclick.h"
#include "u_checklist.h"
#include "u_clickedit.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_fxdchartpanel.h"
#include "u_fxdparts.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbzhfx.h"
#include "u_zhadder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* edittexts[3] = {"百位 z_num1", "十位 z_num2", "个位 z_num3"};

} // namespace

std::vector<std::string> combolines(const QComboBox* combo)
{
    std::vector<std::string> lines;
    for (int i = 0; i < combo->count(); ++i)
        lines.push_back(combo->itemText(i).toStdString());
    return lines;
}

void setcombolines(QComboBox* combo, const std::vector<std::string>& lines)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& l : lines)
        combo->addItem(q(l));
    combo->setCurrentIndex(lines.empty() ? -1 : 0);
}

void applylistline(const tpublic& pub, const QString& line, const std::array<tclickedit*, 3>& edits)
{
    const std::vector<std::string> codes = fxd_linecodes(line.toStdString());
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(i < codes.size() ? q(fxd_boxentry(pub, codes[i])) : QString());
}

void xt_filterprepare(const tfxdforms& forms)
{
    if (forms.f_zbpxz)
        forms.f_zbpxz->closeview();
    if (forms.f_xtqz)
        forms.f_xtqz->cb_xtqz->clear();
}

void xt_filterset(tpublic& pub, const tfxdforms& forms, int32_t kind, bool three, const std::string& formula)
{
    Tf_xtqz* dialog = forms.f_xtqz;
    if (kind >= xt_featurekinds) {
        if (pub.zhadder)
            pub.zhadder->addforselfzb(formula, formula);
        return;
    }
    if (!dialog)
        return;
    dialog->cb_xtqz->setitems(xt_stateitems(kind, three));
    dialog->zbcode = formula;
    dialog->e_zbmm->setText(q(formula));
    if (dialog->exec() != QDialog::Accepted)
        return;
    std::vector<int32_t> values;
    for (int row : dialog->cb_xtqz->checkedrows())
        values.push_back(row);
    // A full table is refused with its message.
    (void)xt_addcond(pub, dialog->e_zbmm->text().toStdString(), formula, values, dialog->cb_xtqz_rc->isChecked());
}

Tf_zbzhxt::Tf_zbzhxt(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent)
    : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("ts_zbzhxt");
    buildleft();
    panel = new tfxdchartpanel({"chart_zbzhxt", "cb_zbzhxt_zsd", "cb_zbzhxt_bar", "sb_zbzhxt_h", "bb_zbzhxt_larger",
                                "bb_zbzhxt_smaller"},
                               fxd, [this] { showzbzhxt(); }, this);
    // The shape chart's amplitude bars are plain silver in a grey outline, not shaded.
    panel->chart->barset->setBrush(QColor(192, 192, 192));
    b_zbzhxt_refresh = addpanelbutton(panel, "b_zbzhxt_refresh", "刷新");
    b_zbzhxt_zbpx = addpanelbutton(panel, "b_zbzhxt_zbpx", "指标剖析");
    b_zbzhxt_filterset = addpanelbutton(panel, "b_zbzhxt_filterset", "过滤设置");
    panel->buttons->addStretch(1);
    m_zbzhxt = named(new QPlainTextEdit(this), "m_zbzhxt");
    m_zbzhxt->setReadOnly(true);
    m_zbzhxt->setFixedHeight(3 * m_zbzhxt->fontMetrics().height() + 12);
    connect(b_zbzhxt_refresh, &QPushButton::clicked, this, [this] { showzbzhxt(); });
    connect(b_zbzhxt_zbpx, &QPushButton::clicked, this, [this] { b_zbzhxt_zbpxClick(); });
    connect(b_zbzhxt_filterset, &QPushButton::clicked, this, [this] { b_zbzhxt_filtersetClick(); });
    connect(panel, &tfxdchartpanel::chartsetrequested, this, &Tf_zbzhxt::chartsetrequested);
    auto* right = new QVBoxLayout;
    right->addWidget(m_zbzhxt);
    right->addWidget(panel, 1);
    static_cast<QHBoxLayout*>(layout())->addLayout(right, 1);
}

void Tf_zbzhxt::buildleft()
{
    auto* left = named(new QWidget(this), "p_zbzhxt_left");
    left->setFixedWidth(300);
    auto* column = new QVBoxLayout(left);
    auto* zb = named(new QGroupBox("指标组合", left), "gb_zbzhxt_zb");
    auto* zbgrid = new QGridLayout(zb);
    rb_zbzhxt_2 = named(new QRadioButton("两个指标组合", zb), "rb_zbzhxt_2");
    rb_zbzhxt_3 = named(new QRadioButton("三个指标组合", zb), "rb_zbzhxt_3");
    rb_zbzhxt_3->setChecked(true);
    zbgrid->addWidget(rb_zbzhxt_2, 0, 0);
    zbgrid->addWidget(rb_zbzhxt_3, 0, 1);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "e_zbzhxt_zb" + std::to_string(i + 1);
        e_zbzhxt_zb[i] = new tclickedit(name.c_str(), edittexts[i], zb);
        zbgrid->addWidget(e_zbzhxt_zb[i], i + 1, 0, 1, 2);
        connect(e_zbzhxt_zb[i], &tclickedit::clicked, this, [this, i] { pickindicator(i); });
    }
    cb_zbzhxt_style = named(new QComboBox(zb), "cb_zbzhxt_style");
    typedbox(cb_zbzhxt_style);
    b_zbzhxt_set = named(new QPushButton("设置", zb), "b_zbzhxt_set");
    zbgrid->addWidget(cb_zbzhxt_style, 4, 0);
    zbgrid->addWidget(b_zbzhxt_set, 4, 1);
    for (QRadioButton* rb : {rb_zbzhxt_2, rb_zbzhxt_3})
        onclickchosen(rb, [this] { rb_zbzhxtClick(); });
    onlinechosen(cb_zbzhxt_style, [this] { cb_zbzhxt_styleChange(); });
    connect(b_zbzhxt_set, &QPushButton::clicked, this, [this] { b_zbzhxt_setClick(); });

    auto* kinds = named(new QGroupBox("形态", left), "gb_zbzhxt_kind");
    auto* kindgrid = new QGridLayout(kinds);
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < xt_featurekinds; ++k) {
        radios[k] = named(new QRadioButton(xt_radios[std::size_t(k)].caption, kinds), xt_radios[std::size_t(k)].name);
        group->addButton(radios[k]);
        kindgrid->addWidget(radios[k], k / 2, k % 2);
        onclickchosen(radios[k], [this] { showzbzhxt(); });
    }
    rb_morezhzb = named(new QRadioButton("更多组合指标", kinds), "rb_morezhzb");
    group->addButton(rb_morezhzb);
    cb_morezhzb = listcombo(kinds, "cb_morezhzb", xt_morekinds);
    cb_morezhzb->setEnabled(false);
    kindgrid->addWidget(rb_morezhzb, xt_featurekinds / 2, 0);
    kindgrid->addWidget(cb_morezhzb, xt_featurekinds / 2, 1);
    radios[0]->setChecked(true);
    connect(rb_morezhzb, &QRadioButton::toggled, cb_morezhzb, &QWidget::setEnabled);
    onclickchosen(rb_morezhzb, [this] { showzbzhxt(); });
    connect(cb_morezhzb, &QComboBox::currentIndexChanged, this, [this] { showzbzhxt(); });

    column->addWidget(zb);
    column->addWidget(kinds);
    column->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->addWidget(left);
}

void Tf_zbzhxt::settwin(Tf_zhxtdb* twin)
{
    twin_ = twin;
}

bool Tf_zbzhxt::three() const
{
    return rb_zbzhxt_3->isChecked();
}

int32_t Tf_zbzhxt::kind() const
{
    if (rb_morezhzb->isChecked())
        return xt_featurekinds + cb_morezhzb->currentIndex();
    for (int k = 0; k < xt_featurekinds; ++k)
        if (radios[k]->isChecked())
            return k;
    return 0;
}

std::vector<std::string> Tf_zbzhxt::codes() const
{
    std::vector<std::string> c;
    for (const tclickedit* e : e_zbzhxt_zb)
        c.push_back(fxd_boxcode(e->text().toStdString()));
    return c;
}

std::string Tf_zbzhxt::getzbzhxtgs() const
{
    return zbzhxt_formula(codes(), three(), kind());
}

void Tf_zbzhxt::showzbzhxt()
{
    m_zbzhxt->setPlainText(q(zbzhxt_legend(kind(), three())));
    m_zbzhxt->moveCursor(QTextCursor::Start);
    const std::string f = getzbzhxtgs();
    // A formula that does not compile is reported; the title stays.
    (void)panel->show(pub_, f, q("当前指标组合形态：" + f + "的走势图"));
}

void Tf_zbzhxt::modechanged()
{
    const bool t = three();
    e_zbzhxt_zb[2]->setEnabled(t);
    rb_morezhzb->setEnabled(t);
    cb_morezhzb->setEnabled(t && rb_morezhzb->isChecked());
    if (!t && rb_morezhzb->isChecked())
        radios[0]->setChecked(true);
}

void Tf_zbzhxt::setmode(bool t)
{
    (t ? rb_zbzhxt_3 : rb_zbzhxt_2)->setChecked(true);
    modechanged();
}

void Tf_zbzhxt::rb_zbzhxtClick()
{
    modechanged();
    showzbzhxt();
}

void Tf_zbzhxt::cb_zbzhxt_styleChange()
{
    applylistline(pub_, cb_zbzhxt_style->currentText(), e_zbzhxt_zb);
    b_zbzhxt_refresh->click();
}

void Tf_zbzhxt::pickindicator(int box)
{
    (void)pickzb(forms_.f_zbchoose, e_zbzhxt_zb[box], false); // a bare code opens as a name
    showzbzhxt();
}

void Tf_zbzhxt::b_zbzhxt_setClick()
{
    Tf_regularzbzhset* editor = forms_.f_regularzbzhset;
    if (!editor)
        return;
    // A list whose file was refused is read again first, so that what is written back is
    // never less than the file held.
    if (!listread_)
        loadlist();
    if (!listread_)
        return;
    std::vector<std::string> lines = combolines(cb_zbzhxt_style);
    if (!editor->editlines(lines))
        return;
    setcombolines(cb_zbzhxt_style, lines);
    if (twin_)
        setcombolines(twin_->cb_zhxtdb_style, lines);
    savezbzhxtlist();
}

void Tf_zbzhxt::savezbzhxtlist()
{
    (void)fxd_savelist(pub_, zbzhxt_stem, combolines(cb_zbzhxt_style)); // reported with the file
}

void Tf_zbzhxt::loadlist()
{
    std::vector<std::string> lines;
    listread_ = fxd_loadlist(pub_, zbzhxt_stem, lines);
    if (!listread_)
        lines.clear(); // not the last kind's lines under this kind's name
    setcombolines(cb_zbzhxt_style, lines);
    if (twin_)
        setcombolines(twin_->cb_zhxtdb_style, lines);
}

void Tf_zbzhxt::b_zbzhxt_filtersetClick()
{
    xt_filterprepare(forms_);
    xt_filterset(pub_, forms_, kind(), three(), getzbzhxtgs());
}

void Tf_zbzhxt::b_zbzhxt_zbpxClick()
{
    fxd_tozbpx(forms_.f_zbpx, getzbzhxtgs());
}

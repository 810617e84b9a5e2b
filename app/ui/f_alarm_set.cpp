#include "f_alarm_set.h"

#include "f_getchoiceextend_plus.h"
#include "f_selectwh.h"
#include "f_zbchoose.h"
#include "u_alarm.h"
#include "u_checklist.h"
#include "u_formparts.h"
#include "u_indicatorforms.h"
#include "u_public.h"
#include "u_text.h"
#include "u_updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* combo(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* c = named(new QComboBox(parent), name);
    for (const char* i : items)
        c->addItem(QString::fromUtf8(i));
    return c;
}

template <std::size_t N>
QComboBox* combo(QWidget* parent, const char* name, const char* const (&items)[N])
{
    auto* c = named(new QComboBox(parent), name);
    for (const char* i : items)
        c->addItem(QString::fromUtf8(i));
    return c;
}

// An edit with an up-down of lowest..10000 beside it, in one box: what is typed stays until
// 确定, which can then refuse a text that is no number (a spin box would put its old value back).
QWidget* arrowedit(QWidget* parent, const char* name, const char* updown, int lowest, int value, QLineEdit*& e,
                   tupdown*& arrows)
{
    return updownedit(parent, name, updown, QString::number(value), lowest, 10000, e, arrows);
}

QWidget* drawsedit(QWidget* parent, const char* name, const char* updown, int value, QLineEdit*& e, tupdown*& arrows)
{
    return arrowedit(parent, name, updown, 1, value, e, arrows);
}

QWidget* countedit(QWidget* parent, const char* name, const char* updown, int value, QLineEdit*& e, tupdown*& arrows)
{
    return arrowedit(parent, name, updown, 0, value, e, arrows);
}

QLineEdit* edit(QWidget* parent, const char* name, const char* text, bool readonly)
{
    auto* e = named(new QLineEdit(QString::fromUtf8(text), parent), name);
    e->setReadOnly(readonly);
    return e;
}

// One row of labelled controls.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets)
        r->addWidget(w);
    r->addStretch();
    return r;
}

QLabel* label(QWidget* parent, const char* text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

std::string text(const QComboBox* c)
{
    return c->currentText().toStdString();
}

// A number edit's text for the build, and its number when it holds one.
void taketext(const QLineEdit* e, int32_t& number, std::optional<std::string>& text)
{
    text = e->text().toStdString();
    number = textint(*text).value_or(number);
}

void settext(QComboBox* c, const std::string& t)
{
    c->setCurrentIndex(std::max(0, c->findText(QString::fromStdString(t))));
}

} // namespace

Tf_alarm_set::Tf_alarm_set(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : QDialog(parent), pub_(pub), forms_(forms)
{
    setObjectName("f_alarm_set");
    setWindowTitle("警报设置（统计期包含当前分析期在内）");
    auto* column = new QVBoxLayout(this);

    // 单码报警
    rb_dm = named(new QRadioButton("单码报警", this), "rb_dm");
    rb_dm->setChecked(true);
    combo_dm_hm = combo(this, "combo_dm_hm", {"任意码"});
    for (int32_t n = 1; n <= 49; ++n)
        combo_dm_hm->addItem(QString::fromStdString(inttostr2(n)));
    combo_dm_style = combo(this, "combo_dm_style", {"遗漏", "出现次数"});
    QWidget* dm_qs = drawsedit(this, "e_dm_qs", "ud_dm_qs", 5, e_dm_qs, ud_dm_qs);
    combo_dm_compare = combo(this, "combo_dm_compare", alarm_compares);
    l_dm_cs = label(this, "次数");
    QWidget* dm_cs = countedit(this, "e_dm_cs", "ud_dm_cs", 3, e_dm_cs, ud_dm_cs);
    cb_dm_onlyone = named(new QCheckBox("重复号码不累加", this), "cb_dm_onlyone");
    column->addLayout(row({rb_dm, combo_dm_hm, combo_dm_style, label(this, "期数"), dm_qs, combo_dm_compare, l_dm_cs,
                           dm_cs, cb_dm_onlyone}));

    // 号码组报警
    rb_fs = named(new QRadioButton("号码组报警", this), "rb_fs");
    e_fs_hm = edit(this, "e_fs_hm", "01,02,03", true);
    e_fs_hm->installEventFilter(this);
    combo_fs_style = combo(this, "combo_fs_style", {"遗漏", "出现次数"});
    QWidget* fs_qs = drawsedit(this, "e_fs_qs", "ud_fs_qs", 5, e_fs_qs, ud_fs_qs);
    combo_fs_compare = combo(this, "combo_fs_compare", alarm_compares);
    l_fs_cs = label(this, "次数");
    QWidget* fs_cs = countedit(this, "e_fs_cs", "ud_fs_cs", 3, e_fs_cs, ud_fs_cs);
    column->addLayout(
        row({rb_fs, e_fs_hm, combo_fs_style, label(this, "期数"), fs_qs, combo_fs_compare, l_fs_cs, fs_cs}));

    // 尾号组报警
    rb_whz = named(new QRadioButton("尾号组报警", this), "rb_whz");
    e_whz_hm = edit(this, "e_whz_hm", "012", false);
    combo_whz_style = combo(this, "combo_whz_style", {"遗漏", "出现次数"});
    QWidget* whz_qs = drawsedit(this, "e_whz_qs", "ud_whz_qs", 5, e_whz_qs, ud_whz_qs);
    combo_whz_compare = combo(this, "combo_whz_compare", alarm_compares);
    l_whz_cs = label(this, "次数");
    QWidget* whz_cs = countedit(this, "e_whz_cs", "ud_whz_cs", 3, e_whz_cs, ud_whz_cs);
    column->addLayout(
        row({rb_whz, e_whz_hm, combo_whz_style, label(this, "期数"), whz_qs, combo_whz_compare, l_whz_cs, whz_cs}));

    // 形态报警
    rb_xt = named(new QRadioButton("形态报警", this), "rb_xt");
    combo_xt_w = combo(this, "combo_xt_w", alarm_positions);
    combo_xt_xt = combo(this, "combo_xt_xt", alarm_patterns);
    QWidget* xt_qs = drawsedit(this, "e_xt_qs", "ud_xt_qs", 6, e_xt_qs, ud_xt_qs);
    column->addLayout(row({rb_xt, combo_xt_w, combo_xt_xt, label(this, "遗漏期数>="), xt_qs}));

    // 指标报警
    rb_zb = named(new QRadioButton("指标报警", this), "rb_zb");
    e_zb_sel = edit(this, "e_zb_sel", "", true);
    e_zb_sel->setMinimumWidth(200);
    b_zb_sel = named(new QPushButton("选择指标", this), "b_zb_sel");
    column->addLayout(row({rb_zb, e_zb_sel, b_zb_sel}));
    auto* zbkinds = new QWidget(this); // the sub-kind radios are exclusive among themselves
    auto* zbcolumn = new QVBoxLayout(zbkinds);
    rb_zb_yl = named(new QRadioButton("值遗漏", zbkinds), "rb_zb_yl");
    rb_zb_yl->setChecked(true);
    e_zb_yl_z = edit(zbkinds, "e_zb_yl_z", "1,2", true);
    QWidget* zb_yl_qs = drawsedit(zbkinds, "e_zb_yl_qs", "ud_zb_yl_qs", 5, e_zb_yl_qs, ud_zb_yl_qs);
    zbcolumn->addLayout(row({rb_zb_yl, e_zb_yl_z, label(zbkinds, "遗漏期数>="), zb_yl_qs}));
    rb_zb_yc = named(new QRadioButton("遗传", zbkinds), "rb_zb_yc");
    QWidget* zb_yc_qs = drawsedit(zbkinds, "e_zb_yc_qs", "ud_zb_yc_qs", 2, e_zb_yc_qs, ud_zb_yc_qs);
    zbcolumn->addLayout(row({rb_zb_yc, label(zbkinds, "当前遗传>="), zb_yc_qs}));
    rb_zb_cs = named(new QRadioButton("值出现次数", zbkinds), "rb_zb_cs");
    e_zb_cs_z = edit(zbkinds, "e_zb_cs_z", "1,2", true);
    QWidget* zb_cs_qs = drawsedit(zbkinds, "e_zb_cs_qs", "ud_zb_cs_qs", 5, e_zb_cs_qs, ud_zb_cs_qs);
    combo_zb_cs_compare = combo(zbkinds, "combo_zb_cs_compare", alarm_compares);
    QWidget* zb_cs_cs = countedit(zbkinds, "e_zb_cs_cs", "ud_zb_cs_cs", 3, e_zb_cs_cs, ud_zb_cs_cs);
    zbcolumn->addLayout(row({rb_zb_cs, e_zb_cs_z, label(zbkinds, "期数"), zb_cs_qs,
                             combo_zb_cs_compare, label(zbkinds, "次数"), zb_cs_cs}));
    column->addWidget(zbkinds);
    e_zb_yl_z->installEventFilter(this);
    e_zb_cs_z->installEventFilter(this);

    column->addLayout(okcancelrow(this, Button1, Button2, "Button2"));
    Button1->setObjectName("Button1");

    connect(Button1, &QPushButton::clicked, this, &Tf_alarm_set::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_zb_sel, &QPushButton::clicked, this, &Tf_alarm_set::b_zb_selClick);
    for (QComboBox* c : {combo_dm_style, combo_fs_style, combo_whz_style})
        connect(c, &QComboBox::currentTextChanged, this, &Tf_alarm_set::combo_styleChange);
    combo_styleChange();
}

void Tf_alarm_set::combo_styleChange()
{
    struct tsection {
        QComboBox* style;
        std::vector<QWidget*> counted;
    };
    const tsection sections[] = {{combo_dm_style, {combo_dm_compare, l_dm_cs, e_dm_cs, ud_dm_cs, cb_dm_onlyone}},
                                 {combo_fs_style, {combo_fs_compare, l_fs_cs, e_fs_cs, ud_fs_cs}},
                                 {combo_whz_style, {combo_whz_compare, l_whz_cs, e_whz_cs, ud_whz_cs}}};
    for (const tsection& s : sections)
        for (QWidget* w : s.counted)
            w->setVisible(s.style->currentText() != "遗漏");
}

bool Tf_alarm_set::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == e_fs_hm)
            e_fs_hmClick();
        else if (watched == e_zb_yl_z || watched == e_zb_cs_z)
            pickvalues(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

talarminput Tf_alarm_set::input() const
{
    talarminput in;
    const QRadioButton* kinds[] = {rb_dm, rb_fs, rb_whz, rb_xt, rb_zb};
    for (int k = 4; k >= 0; --k)
        if (kinds[k]->isChecked())
            in.kind = k;
    in.dm_hm = std::max(0, combo_dm_hm->currentIndex());
    in.dm_style = std::max(0, combo_dm_style->currentIndex());
    taketext(e_dm_qs, in.dm_qs, in.dm_qstext);
    in.dm_compare = text(combo_dm_compare);
    taketext(e_dm_cs, in.dm_cs, in.dm_cstext);
    in.dm_onlyone = cb_dm_onlyone->isChecked();
    in.fs_hm = e_fs_hm->text().toStdString();
    in.fs_style = std::max(0, combo_fs_style->currentIndex());
    taketext(e_fs_qs, in.fs_qs, in.fs_qstext);
    in.fs_compare = text(combo_fs_compare);
    taketext(e_fs_cs, in.fs_cs, in.fs_cstext);
    in.whz_hm = e_whz_hm->text().toStdString();
    in.whz_style = std::max(0, combo_whz_style->currentIndex());
    taketext(e_whz_qs, in.whz_qs, in.whz_qstext);
    in.whz_compare = text(combo_whz_compare);
    taketext(e_whz_cs, in.whz_cs, in.whz_cstext);
    in.xt_w = std::max(0, combo_xt_w->currentIndex());
    in.xt_xt = std::max(0, combo_xt_xt->currentIndex());
    taketext(e_xt_qs, in.xt_qs, in.xt_qstext);
    in.zb_sel = e_zb_sel->text().toStdString();
    in.zb_sub = rb_zb_yc->isChecked() ? 1 : rb_zb_cs->isChecked() ? 2 : 0;
    in.zb_yl_z = e_zb_yl_z->text().toStdString();
    taketext(e_zb_yl_qs, in.zb_yl_qs, in.zb_yl_qstext);
    taketext(e_zb_yc_qs, in.zb_yc_qs, in.zb_yc_qstext);
    in.zb_cs_z = e_zb_cs_z->text().toStdString();
    taketext(e_zb_cs_qs, in.zb_cs_qs, in.zb_cs_qstext);
    in.zb_cs_compare = text(combo_zb_cs_compare);
    taketext(e_zb_cs_cs, in.zb_cs_cs, in.zb_cs_cstext);
    return in;
}

void Tf_alarm_set::setinput(const talarminput& in)
{
    // The type boxes' handler runs once, at the end.
    const QSignalBlocker dm(combo_dm_style), fs(combo_fs_style), whz(combo_whz_style);
    QRadioButton* kinds[] = {rb_dm, rb_fs, rb_whz, rb_xt, rb_zb};
    kinds[std::clamp(in.kind, 0, 4)]->setChecked(true);
    combo_dm_hm->setCurrentIndex(in.dm_hm);
    combo_dm_style->setCurrentIndex(in.dm_style);
    e_dm_qs->setText(QString::number(in.dm_qs));
    settext(combo_dm_compare, in.dm_compare);
    e_dm_cs->setText(QString::number(in.dm_cs));
    cb_dm_onlyone->setChecked(in.dm_onlyone);
    e_fs_hm->setText(QString::fromStdString(in.fs_hm));
    combo_fs_style->setCurrentIndex(in.fs_style);
    e_fs_qs->setText(QString::number(in.fs_qs));
    settext(combo_fs_compare, in.fs_compare);
    e_fs_cs->setText(QString::number(in.fs_cs));
    e_whz_hm->setText(QString::fromStdString(in.whz_hm));
    combo_whz_style->setCurrentIndex(in.whz_style);
    e_whz_qs->setText(QString::number(in.whz_qs));
    settext(combo_whz_compare, in.whz_compare);
    e_whz_cs->setText(QString::number(in.whz_cs));
    combo_xt_w->setCurrentIndex(in.xt_w);
    combo_xt_xt->setCurrentIndex(in.xt_xt);
    e_xt_qs->setText(QString::number(in.xt_qs));
    e_zb_sel->setText(QString::fromStdString(in.zb_sel));
    QRadioButton* subs[] = {rb_zb_yl, rb_zb_yc, rb_zb_cs};
    subs[std::clamp(in.zb_sub, 0, 2)]->setChecked(true);
    e_zb_yl_z->setText(QString::fromStdString(in.zb_yl_z));
    e_zb_yl_qs->setText(QString::number(in.zb_yl_qs));
    e_zb_yc_qs->setText(QString::number(in.zb_yc_qs));
    e_zb_cs_z->setText(QString::fromStdString(in.zb_cs_z));
    e_zb_cs_qs->setText(QString::number(in.zb_cs_qs));
    settext(combo_zb_cs_compare, in.zb_cs_compare);
    e_zb_cs_cs->setText(QString::number(in.zb_cs_cs));
    combo_styleChange();
}

void Tf_alarm_set::Button1Click()
{
    for (QLineEdit* e : {e_dm_qs, e_dm_cs, e_fs_qs, e_fs_cs, e_whz_qs, e_whz_cs, e_xt_qs, e_zb_yl_qs, e_zb_yc_qs,
                         e_zb_cs_qs, e_zb_cs_cs})
        e->setText(e->text().trimmed());
    const talarmshape shape{pub_.zcount, pub_.zmin, pub_.zmax, pub_.curdatainfo().str_playway_name};
    const talarmbuilt b = buildalarms(input(), shape);
    if (!b.error.empty()) {
        pub_.notifier->showmessage(b.error);
        return;
    }
    formulas = b.formulas;
    captions = b.captions;
    params = b.params;
    addition = b.addition;
    accept();
}

void Tf_alarm_set::e_fs_hmClick()
{
    Tf_selectwh* f = forms_.f_selectwh;
    if (!f)
        return;
    f->fillnumbers(pub_.zmin, pub_.zmax, true);
    const std::vector<std::string> chosen = splitfields(e_fs_hm->text().toStdString(), ',');
    for (int32_t n = pub_.zmin; n <= pub_.zmax; ++n)
        f->cb1->setchecked(n - pub_.zmin, std::find(chosen.begin(), chosen.end(), inttostr2(n)) != chosen.end());
    if (f->exec() != QDialog::Accepted)
        return;
    std::string hm;
    for (int r : f->cb1->checkedrows())
        hm += (hm.empty() ? "" : ",") + inttostr2(pub_.zmin + r);
    e_fs_hm->setText(QString::fromStdString(hm));
}

void Tf_alarm_set::b_zb_selClick()
{
    Tf_zbchoose* c = forms_.f_zbchoose;
    if (!c)
        return;
    const std::string sel = trim(e_zb_sel->text().toStdString());
    const std::size_t blank = sel.find(' ');
    c->e_zbname->setText(QString::fromStdString(blank == std::string::npos ? sel : trimright(sel.substr(0, blank))));
    c->e_zbcode->setText(QString::fromStdString(blank == std::string::npos ? sel : trimleft(sel.substr(blank + 1))));
    c->setWindowTitle("指标选择");
    c->showmode = tzbshowmode::all; // the chooser is shared: another opener may have narrowed it
    if (c->exec() == QDialog::Accepted)
        e_zb_sel->setText(c->e_zbname->text() + " " + c->e_zbcode->text());
}

void Tf_alarm_set::pickvalues(QLineEdit* box)
{
    Tf_getchoiceextend_plus* p = forms_.f_getchoiceextend_plus;
    if (!p)
        return;
    p->zbcode.clear();
    p->e_zbmm->clear();
    p->setWindowTitle("(取值选择)");
    if (!p->initchoice(0, 200))
        return;
    // Values of no indicator: no tolerance and no filter assistant while it is ours.
    const bool hadfilter = !p->b_filterzs->isHidden();
    p->cb_selfzbrc->setChecked(false);
    p->cb_selfzbrc->hide();
    p->b_filterzs->hide();
    const bool ok = p->exec() == QDialog::Accepted;
    p->cb_selfzbrc->show();
    p->b_filterzs->setVisible(hadfilter);
    if (!ok)
        return;
    std::string values;
    for (int32_t v : p->checkedvalues())
        values += (values.empty() ? "" : ",") + std::to_string(v);
    box->setText(QString::fromStdString(values));
}

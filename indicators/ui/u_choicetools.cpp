#include "u_choicetools.h"

#include "u_choicelist.h"
#include "u_dialogparts.h"
#include "u_editlimits.h"
#include "u_formparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

constexpr char toolhint[] = "设置好条件后,请点击'按条件选择'按钮";
constexpr char applyhint[] = "上面的条件设置好后,点击此按钮,左边列表中符合条件的取值会自动勾选上";

QCheckBox* toolbox(QWidget* parent, const char* caption, const char* name)
{
    auto* b = named(new QCheckBox(caption, parent), name);
    b->setToolTip(toolhint);
    return b;
}

QLineEdit* digitedit(QWidget* parent, const char* name, int digits)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("\\d{0,%1}").arg(digits)), e));
    e->setMaxLength(digits);
    e->setFixedWidth(16 + 10 * digits);
    return e;
}

QString text(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

tpairtool pairstate(const QCheckBox* box, const QRadioButton* first)
{
    if (!box || !box->isChecked())
        return tpairtool::off;
    return first->isChecked() ? tpairtool::first : tpairtool::second;
}

} // namespace

tchoicetoolbox::tchoicetoolbox(const tchoicetoolset& set, QWidget* parent) : QGroupBox(parent), set_(set)
{
    setObjectName("GroupBox1");
    auto* grid = new QGridLayout(this);
    int row = 0;
    // A tool box and its pair of radio buttons, each pair in a group of its own.
    auto pairrow = [&](QCheckBox*& box, const char* caption, const char* boxname, QRadioButton*& first,
                       const char* firstcaption, const char* firstname, QRadioButton*& second,
                       const char* secondcaption, const char* secondname) {
        box = toolbox(this, caption, boxname);
        first = named(new QRadioButton(firstcaption, this), firstname);
        second = named(new QRadioButton(secondcaption, this), secondname);
        grid->addWidget(box, row, 0);
        grid->addWidget(inrow(this, {first, second}), row++, 1, 1, 10);
        connect(box, &QCheckBox::toggled, this, [this, box, first, second] { pairswitched(box, first, second); });
    };
    pairrow(cb_jo, "奇偶", "cb_jo", rb_js, "奇数", "rb_js", rb_os, "偶数", "rb_os");
    pairrow(cb_zh, "质合", "cb_zh", rb_zs, "质数", "rb_zs", rb_hs, "合数", "rb_hs");
    if (set.picker) {
        cb_ws = toolbox(this, "尾数", "cb_ws");
        e_ws = named(new QLineEdit("0 1 2 3 4 5 6 7 8 9", this), "e_ws");
        grid->addWidget(cb_ws, row, 0);
        grid->addWidget(e_ws, row++, 1, 1, 10);
        connect(cb_ws, &QCheckBox::toggled, e_ws, &QWidget::setEnabled);
    }
    for (int d = 0; d + choice_firstdivisor <= set.lastdivisor; ++d) {
        const int n = d + choice_firstdivisor;
        cb_cys[d] = toolbox(this, qPrintable(QString("除%1余数").arg(n)), qPrintable(QString("cb_c%1ys").arg(n)));
        grid->addWidget(cb_cys[d], row, 0);
        for (int r = 0; r < n; ++r) {
            cb_cy[d][r] = new QCheckBox(QString("除%1余%2").arg(n).arg(r), this);
            cb_cy[d][r]->setObjectName(QString("cb_c%1y%2").arg(n).arg(r));
            grid->addWidget(cb_cy[d][r], row, 1 + r);
        }
        ++row;
        connect(cb_cys[d], &QCheckBox::toggled, this, [this, d] { remainderswitched(d); });
    }
    // Two bounds around a label, in one row.
    auto boundsrow = [&](QCheckBox* box, QWidget* from, const char* between, QWidget* to) {
        QWidget* holder = inrow(this, {from, new QLabel(between, this), to});
        grid->addWidget(box, row, 0);
        grid->addWidget(holder, row++, 1, 1, 10);
        return holder;
    };
    cb_change = toolbox(this, "振幅", "cb_change");
    me_changefrom = digitedit(this, "me_changefrom", set.changedigits);
    me_changeto = digitedit(this, "me_changeto", set.changedigits);
    boundsrow(cb_change, me_changefrom, "<=振幅<=", me_changeto);
    connect(cb_change, &QCheckBox::toggled, this, [this] { editsswitched(cb_change, me_changefrom, me_changeto); });
    if (set.picker)
        pairrow(cb_sj, "升降", "cb_sj", rb_sj_s, "升", "rb_sj_s", rb_sj_j, "降", "rb_sj_j");
    cb_qzfw = toolbox(this, "取值范围", "cb_qzfw");
    if (set.picker) {
        qzfwcombofrom = valuecombo(this, "me_qzfwfrom", choice_maxvalues - 1, "0");
        qzfwcomboto = valuecombo(this, "me_qzfwto", choice_maxvalues - 1, "2000");
        boundsrow(cb_qzfw, qzfwcombofrom, "<=取值范围<=", qzfwcomboto);
    } else {
        qzfweditfrom = digitedit(this, "me_qzfwfrom", 3);
        qzfweditto = digitedit(this, "me_qzfwto", 3);
        boundsrow(cb_qzfw, qzfweditfrom, "<=取值范围<=", qzfweditto);
    }
    connect(cb_qzfw, &QCheckBox::toggled, this, &tchoicetoolbox::qzfwswitched);
    if (set.picker) {
        cb_textsr = toolbox(this, "文本方式输入", "cb_textsr");
        e_textsr = named(new QLineEdit(this), "e_textsr");
        e_textsr->setMaxLength(longedit_maxchars);
        b_textsr_load = named(new QPushButton("载入", this), "b_textsr_load");
        b_textsr_save = named(new QPushButton("保存", this), "b_textsr_save");
        e_textsr->setMinimumWidth(260);
        grid->addWidget(cb_textsr, row, 0);
        grid->addWidget(inrow(this, {e_textsr, b_textsr_load, b_textsr_save}), row++, 1, 1, 10);
        connect(cb_textsr, &QCheckBox::toggled, this, &tchoicetoolbox::textsrswitched);
        textsrswitched();
    }
    cb_twojz = toolbox(this, "二期均值", "cb_twojz");
    me_twojzfrom = named(new QLineEdit(this), "me_twojzfrom");
    me_twojzto = named(new QLineEdit(this), "me_twojzto");
    QWidget* twojzrow = boundsrow(cb_twojz, me_twojzfrom, "<=二期均期<=", me_twojzto);
    connect(cb_twojz, &QCheckBox::toggled, this, [this] { editsswitched(cb_twojz, me_twojzfrom, me_twojzto); });
    // The picker keeps 二期均值 hidden and out of its selection.
    cb_twojz->setVisible(set.twojz);
    twojzrow->setVisible(set.twojz);

    b_tjxz = named(new QPushButton(set.applycaption, this), "b_tjxz");
    b_tjxz->setToolTip(applyhint);
    grid->addWidget(b_tjxz, row, 0, 1, 11);
    reset();
}

void tchoicetoolbox::reset()
{
    for (QCheckBox* box : {cb_sj, cb_jo, cb_ws, cb_zh, cb_change, cb_twojz, cb_qzfw})
        if (box)
            box->setChecked(false);
    for (QCheckBox* box : cb_cys)
        if (box)
            box->setChecked(false);
    // Unchecking an unchecked box signals nothing: put every control in its off state.
    pairswitched(cb_jo, rb_js, rb_os);
    pairswitched(cb_zh, rb_zs, rb_hs);
    if (cb_sj)
        pairswitched(cb_sj, rb_sj_s, rb_sj_j);
    if (e_ws)
        e_ws->setEnabled(false);
    for (int d = 0; d < choice_divisors; ++d)
        if (cb_cys[d])
            remainderswitched(d);
    editsswitched(cb_change, me_changefrom, me_changeto);
    editsswitched(cb_twojz, me_twojzfrom, me_twojzto);
    qzfwswitched();
}

tchoicetools tchoicetoolbox::tools() const
{
    tchoicetools t;
    t.textsr = cb_textsr && cb_textsr->isChecked();
    t.jo = pairstate(cb_jo, rb_js);
    t.zh = pairstate(cb_zh, rb_zs);
    t.ws = cb_ws && cb_ws->isChecked();
    if (e_ws)
        t.wstext = e_ws->text().toStdString();
    for (int d = 0; d < choice_divisors; ++d) {
        t.cys[d] = cb_cys[d] && cb_cys[d]->isChecked();
        for (int r = 0; r < choice_lastdivisor; ++r)
            t.cy[d][r] = cb_cy[d][r] && cb_cy[d][r]->isChecked();
    }
    t.change = cb_change->isChecked();
    t.changefrom = me_changefrom->text().toStdString();
    t.changeto = me_changeto->text().toStdString();
    t.sj = pairstate(cb_sj, rb_sj_s);
    t.qzfw = cb_qzfw->isChecked();
    QWidget* from = qzfwcombofrom ? static_cast<QWidget*>(qzfwcombofrom) : qzfweditfrom;
    QWidget* to = qzfwcomboto ? static_cast<QWidget*>(qzfwcomboto) : qzfweditto;
    t.qzfwfrom = text(from).toStdString();
    t.qzfwto = text(to).toStdString();
    t.twojz = set_.twojz && cb_twojz->isChecked();
    t.twojzfrom = me_twojzfrom->text().toStdString();
    t.twojzto = me_twojzto->text().toStdString();
    return t;
}

void tchoicetoolbox::setrange(int32_t from, int32_t to)
{
    if (qzfwcombofrom) {
        qzfwcombofrom->setCurrentText(QString::number(from));
        qzfwcomboto->setCurrentText(QString::number(to));
    }
}

void tchoicetoolbox::pairswitched(QCheckBox* box, QRadioButton* first, QRadioButton* second)
{
    first->setEnabled(box->isChecked());
    second->setEnabled(box->isChecked());
    first->setChecked(true);
}

void tchoicetoolbox::remainderswitched(int d)
{
    const bool on = cb_cys[d]->isChecked();
    for (QCheckBox* r : cb_cy[d])
        if (r) {
            r->setEnabled(on);
            if (!on)
                r->setChecked(false);
        }
}

void tchoicetoolbox::editsswitched(QCheckBox* box, QLineEdit* from, QLineEdit* to)
{
    from->setEnabled(box->isChecked());
    to->setEnabled(box->isChecked());
    from->clear();
    to->clear();
}

void tchoicetoolbox::qzfwswitched()
{
    const bool on = cb_qzfw->isChecked();
    if (qzfwcombofrom) {
        qzfwcombofrom->setEnabled(on);
        qzfwcomboto->setEnabled(on);
    } else {
        editsswitched(cb_qzfw, qzfweditfrom, qzfweditto);
    }
}

void tchoicetoolbox::textsrswitched()
{
    const bool on = cb_textsr->isChecked();
    if (!on)
        e_textsr->clear();
    e_textsr->setEnabled(on);
    b_textsr_load->setEnabled(on);
    b_textsr_save->setEnabled(on);
}

#include "f_cpstyle.h"

#include "u_keyclick.h"
#include "u_formparts.h"
#include "u_typedbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// An editable combo box with the items from..to: the boxes take typed values as well.
QComboBox* numbercombo(const char* name, int from, int to, QWidget* parent)
{
    auto* box = named(new QComboBox(parent), name);
    typedbox(box);
    for (int i = from; i <= to; ++i)
        box->addItem(QString::number(i));
    return box;
}

constexpr int rangemax = 49; // "支持49以下的取值"

} // namespace

Tf_cpstyle::Tf_cpstyle(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_cpstyle");
    setWindowTitle("彩种");

    GroupBox1 = named(new QGroupBox("彩种", this), "GroupBox1");
    auto* kinds = new QGridLayout(GroupBox1);
    for (int n = 0; n < cp_kindcount; ++n) {
        const QString design = n == 0 ? QString("双色球") : "自定义彩种" + QString::number(n);
        rb[n] = new QRadioButton(design, GroupBox1);
        rb[n]->setObjectName("rb" + QString::number(n));
        kinds->addWidget(rb[n], n % 7, n / 7);
        onclickchosen(rb[n], [this, n] { rbClick(n); });
    }

    GroupBox2 = named(new QGroupBox("当前选中的彩种设置", this), "GroupBox2");
    e_cpmm = named(new QLineEdit(GroupBox2), "e_cpmm");
    combo_zhgs = numbercombo("combo_zhgs", 1, 7, GroupBox2);
    // FormCreate: the four range boxes list 0..49.
    combo_zh_from = numbercombo("combo_zh_from", 0, rangemax, GroupBox2);
    combo_zh_to = numbercombo("combo_zh_to", 0, rangemax, GroupBox2);
    cb_hasspec = named(new QCheckBox("是否有特别号码", GroupBox2), "cb_hasspec");
    combo_fhgs = numbercombo("combo_fhgs", 0, 7, GroupBox2);
    combo_spec_from = numbercombo("combo_spec_from", 0, rangemax, GroupBox2);
    combo_spec_to = numbercombo("combo_spec_to", 0, rangemax, GroupBox2);
    combo_ltorsz = named(new QComboBox(GroupBox2), "combo_ltorsz");
    typedbox(combo_ltorsz);
    combo_ltorsz->addItems({cpstyle_lt, cpstyle_sz});
    cb_run = named(new QCheckBox("每次软件运行时启动该彩种", GroupBox2), "cb_run");
    Label3 = named(new QLabel("彩种范围设置:（支持49以下的取值）", GroupBox2), "Label3");
    Button1 = named(new QPushButton("确定修改", GroupBox2), "Button1");

    auto* form = new QGridLayout(GroupBox2);
    form->addWidget(new QLabel("彩种命名", GroupBox2), 0, 0);
    form->addWidget(e_cpmm, 0, 1, 1, 3);
    form->addWidget(new QLabel("主号个数:", GroupBox2), 1, 0);
    form->addWidget(combo_zhgs, 1, 1);
    form->addWidget(Label3, 2, 0, 1, 4);
    form->addWidget(combo_zh_from, 3, 0);
    form->addWidget(new QLabel("<=主号取值范围<=", GroupBox2), 3, 1, 1, 2);
    form->addWidget(combo_zh_to, 3, 3);
    form->addWidget(cb_hasspec, 4, 0, 1, 2);
    form->addWidget(new QLabel("特别号个数:", GroupBox2), 4, 2);
    form->addWidget(combo_fhgs, 4, 3);
    form->addWidget(combo_spec_from, 5, 0);
    form->addWidget(new QLabel("<=特别号取值范围<=", GroupBox2), 5, 1, 1, 2);
    form->addWidget(combo_spec_to, 5, 3);
    form->addWidget(new QLabel("彩种:", GroupBox2), 6, 0);
    form->addWidget(combo_ltorsz, 6, 1);
    form->addWidget(cb_run, 7, 0, 1, 3);
    form->addWidget(Button1, 8, 3);

    QHBoxLayout* buttons = okcancelrow(this, b_ok, Button3, "Button3");

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addWidget(GroupBox2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);

    connect(cb_hasspec, &QCheckBox::clicked, this, [this] { cb_hasspecClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button3, &QPushButton::clicked, this, &Tf_cpstyle::reject);
}

void Tf_cpstyle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tf_cpstyle::FormShow()
{
    for (int n = 0; n < cp_kindcount; ++n)
        rb[n]->setText(q(pub_.cpstylelist[n].cpname));
    rb[pub_.cur_cpindex]->setChecked(true);
    rbClick(pub_.cur_cpindex);
}

void Tf_cpstyle::rbClick(int n)
{
    const tcpstyletexts t = cpstyletexts(pub_.cpstylelist[n]);
    e_cpmm->setText(q(t.cpmm));
    combo_zhgs->setCurrentText(q(t.zhgs));
    combo_fhgs->setCurrentText(q(t.fhgs));
    combo_zh_from->setCurrentText(q(t.zh_from));
    combo_zh_to->setCurrentText(q(t.zh_to));
    combo_spec_from->setCurrentText(q(t.spec_from));
    combo_spec_to->setCurrentText(q(t.spec_to));
    cb_hasspec->setChecked(t.hasspec);
    cb_hasspecClick();
    combo_ltorsz->setCurrentText(q(t.ltorsz));
    pub_.cur_cpindex = static_cast<uint8_t>(n);
}

void Tf_cpstyle::cb_hasspecClick()
{
    const bool on = cb_hasspec->isChecked();
    for (QComboBox* box : {combo_spec_from, combo_spec_to, combo_fhgs})
        box->setEnabled(on);
}

tcpstyletexts Tf_cpstyle::boxtexts() const
{
    tcpstyletexts t;
    t.cpmm = e_cpmm->text().toStdString();
    t.zhgs = combo_zhgs->currentText().toStdString();
    t.fhgs = combo_fhgs->currentText().toStdString();
    t.zh_from = combo_zh_from->currentText().toStdString();
    t.zh_to = combo_zh_to->currentText().toStdString();
    t.spec_from = combo_spec_from->currentText().toStdString();
    t.spec_to = combo_spec_to->currentText().toStdString();
    t.hasspec = cb_hasspec->isChecked();
    t.ltorsz = combo_ltorsz->currentText().toStdString();
    t.run = cb_run->isChecked();
    return t;
}

void Tf_cpstyle::Button1Click()
{
    const int n = pub_.cur_cpindex;
    (void)applycpstyletexts(pub_, n, boxtexts());
    // The name the kind holds, also when only the file could not be written.
    rb[n]->setText(q(pub_.cpstylelist[n].cpname));
}

void Tf_cpstyle::reject()
{
    // Every way out ends as 确定 does: a kind selected is the kind chosen.
    accept();
}

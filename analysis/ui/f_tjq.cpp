#include "f_tjq.h"

#include "f_edit.h"
#include "u_keyclick.h"
#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_tjqmodel.h"
#include "u_toptextcells.h"
#include "u_zbpxz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QRadioButton* radio(QWidget* parent, const char* name, const char* caption, QButtonGroup* group)
{
    auto* rb = named(new QRadioButton(caption, parent), name);
    group->addButton(rb);
    return rb;
}

// An issue picker over the shared list of working issues; typed issues are looked up.
QComboBox* issuecombo(QWidget* parent, const char* name, tissuemodel* issues)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    // Sized for an issue of eight digits, not by measuring every issue: the page fits a
    // screen 1024 pixels wide.
    c->setMinimumContentsLength(8);
    useissuemodel(c, issues);
    c->setEnabled(false);
    return c;
}

} // namespace

Tf_tjq::Tf_tjq(tpublic& pub, Tf_edit* edit, QWidget* parent) : QWidget(parent), pub_(pub), tjq_(pub)
{
    setObjectName("f_tjq");
    setWindowTitle("统计区");
    issues_ = new tissuemodel(this);
    f_edit = edit ? edit : new Tf_edit(this);

    gb_result = named(new QGroupBox("查询结果（单击某列的表头，则按当前列的值进行排序）", this), "gb_result");
    sg_yltj = named(new QTableView(gb_result), "sg_yltj");
    model = new ttjqmodel(tjq_, sg_yltj);
    sg_yltj->setModel(model);
    sg_yltj->setItemDelegate(new ttoptextcells(sg_yltj));
    sg_yltj->verticalHeader()->hide();
    sg_yltj->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_yltj->verticalHeader()->setDefaultSectionSize(sg_yltj->fontMetrics().height() + 8);
    sg_yltj->setWordWrap(false);
    sg_yltj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = sg_yltj->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    salmonheader(header);
    setcolwidths();
    auto* resultlayout = new QVBoxLayout(gb_result);
    resultlayout->addWidget(sg_yltj);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildchoices());
    layout->addWidget(gb_result, 1);

    // A left press on a header sorts; Qt's header reports left presses only.
    connect(header, &QHeaderView::sectionPressed, this, &Tf_tjq::headerpressed);
    connect(b_kstj, &QPushButton::clicked, this, &Tf_tjq::tjgroups);
    connect(b_findzh, &QPushButton::clicked, this, &Tf_tjq::b_findzhClick);
    onclickchosen(rb_fxtj_nearqs, [this] { nearchosen(); });
    onclickchosen(rb_fxtj_self, [this] { selfchosen(); });
    connect(combo_fxtj_nearqs, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (const auto n = tjq_nearcount(text.toStdString(), pub_.workdm.recordcount()))
            sb_fxtj->setValue(*n);
        if (rb_fxtj_nearqs->isChecked())
            l_tjq->setText(q(tjq_qstext(sb_fxtj->value())));
    });
    connect(sb_fxtj, &QScrollBar::valueChanged, this, [this](int n) {
        if (rb_fxtj_nearqs->isChecked())
            l_tjq->setText(q(tjq_qstext(n)));
    });
    for (QComboBox* c : {cb_fxtj_from, cb_fxtj_to})
        ontextchange(c, [this] {
            if (rb_fxtj_self->isChecked())
                showself();
        });
}

QWidget* Tf_tjq::buildchoices()
{
    auto* top = new QWidget(this);
    auto* positions = named(new QGroupBox("位置选择", top), "gb_wzxz");
    auto* grid = new QGridLayout(positions);
    for (int p = 0; p < tjq_positioncount; ++p) {
        const std::string name = "cb_" + std::to_string(p + 1);
        cb[static_cast<std::size_t>(p)] = new QCheckBox(QString::fromUtf8(tjq_positionnames[static_cast<std::size_t>(p)]), positions);
        cb[static_cast<std::size_t>(p)]->setObjectName(q(name));
        cb[static_cast<std::size_t>(p)]->setChecked(p < 3);
        grid->addWidget(cb[static_cast<std::size_t>(p)], p / 5, p % 5);
    }

    auto* modes = named(new QGroupBox(top), "gb_mode");
    auto* modegroup = new QButtonGroup(modes);
    rb_dx = radio(modes, "rb_dx", "直选", modegroup);
    rb_zx = radio(modes, "rb_zx", "组选", modegroup);
    rb_dx->setChecked(true);
    auto* modelayout = new QVBoxLayout(modes);
    modelayout->addWidget(rb_dx);
    modelayout->addWidget(rb_zx);

    auto* range = named(new QGroupBox(top), "gb_range");
    auto* rangegroup = new QButtonGroup(range);
    rb_fxtj_nearqs = radio(range, "rb_fxtj_nearqs", "近", rangegroup);
    rb_fxtj_nearqs->setChecked(true);
    combo_fxtj_nearqs = named(new QComboBox(range), "combo_fxtj_nearqs");
    for (const char* item : tjq_nearitems)
        combo_fxtj_nearqs->addItem(QString::fromUtf8(item));
    combo_fxtj_nearqs->setCurrentText("所有");
    sb_fxtj = named(new QScrollBar(Qt::Horizontal, range), "sb_fxtj");
    sb_fxtj->setRange(1, 1);
    sb_fxtj->setPageStep(10);
    sb_fxtj->setMinimumWidth(150);
    l_tjq = named(new QLabel(range), "l_tjq");
    rb_fxtj_self = radio(range, "rb_fxtj_self", "自定义", rangegroup);
    cb_fxtj_from = issuecombo(range, "cb_fxtj_from", issues_);
    cb_fxtj_to = issuecombo(range, "cb_fxtj_to", issues_);
    auto* rangelayout = new QGridLayout(range);
    rangelayout->addWidget(rb_fxtj_nearqs, 0, 0);
    rangelayout->addWidget(combo_fxtj_nearqs, 0, 1);
    rangelayout->addWidget(sb_fxtj, 0, 2);
    rangelayout->addWidget(l_tjq, 0, 3);
    rangelayout->addWidget(rb_fxtj_self, 1, 0);
    rangelayout->addWidget(cb_fxtj_from, 1, 1);
    rangelayout->addWidget(new QLabel("<=统计区域<=", range), 1, 2, Qt::AlignCenter);
    rangelayout->addWidget(cb_fxtj_to, 1, 3);

    b_kstj = named(new QPushButton("开始查询", top), "b_kstj");
    b_findzh = named(new QPushButton("查找组号", top), "b_findzh");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(b_kstj);
    buttons->addWidget(b_findzh);

    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(positions);
    row->addWidget(modes);
    row->addWidget(range);
    row->addLayout(buttons);
    row->addStretch(1);
    return top;
}

void Tf_tjq::setcolwidths()
{
    const QFontMetrics fm(sg_yltj->font());
    auto width = [&fm](const char* sample) { return fm.horizontalAdvance(QString::fromUtf8(sample)) + 20; };
    sg_yltj->setColumnWidth(1, width("01 02 03 04 05 06"));
    for (int c = 2; c < tjq_colcount; ++c)
        sg_yltj->setColumnWidth(c, width("出现次数"));
    sg_yltj->setColumnWidth(3, width("最大连出次数"));
    sg_yltj->setColumnWidth(9, width("最大连出次数"));
    sg_yltj->setColumnWidth(10, width("近两期平均遗漏"));
    sg_yltj->setColumnWidth(11, width("近两期平均遗漏"));
}

std::array<bool, tjq_positioncount> Tf_tjq::ticked() const
{
    std::array<bool, tjq_positioncount> t{};
    for (std::size_t p = 0; p < t.size(); ++p)
        t[p] = cb[p]->isChecked();
    return t;
}

void Tf_tjq::tjgroups()
{
    ttjqrange range;
    range.self = rb_fxtj_self->isChecked();
    range.nearqs = sb_fxtj->value();
    range.fromissue = cb_fxtj_from->currentText().trimmed().toStdString();
    range.toissue = cb_fxtj_to->currentText().trimmed().toStdString();
    if (!tjq_.tjgroups(ticked(), rb_zx->isChecked(), range) && tjq_.rowcount() > 0)
        return; // a wrong range leaves the rows as they were
    setcolwidths();
    model->reload();
}

void Tf_tjq::headerpressed(int col)
{
    if (tjq_.headerclick(col))
        model->reload();
}

void Tf_tjq::b_findzhClick()
{
    f_edit->setWindowTitle(QString::fromUtf8(tjq_findcaption));
    f_edit->label1->setText(QString::fromUtf8(tjq_findprompt));
    if (f_edit->exec() != QDialog::Accepted)
        return;
    if (tjq_.findzh(f_edit->edit1->text().toStdString()))
        model->reload();
}

void Tf_tjq::nearchosen()
{
    l_tjq->clear();
    combo_fxtj_nearqs->setEnabled(true);
    sb_fxtj->setEnabled(true);
    cb_fxtj_from->setEnabled(false);
    cb_fxtj_to->setEnabled(false);
    l_tjq->setText(q(tjq_qstext(sb_fxtj->value())));
}

void Tf_tjq::selfchosen()
{
    combo_fxtj_nearqs->setEnabled(false);
    sb_fxtj->setEnabled(false);
    cb_fxtj_from->setEnabled(true);
    cb_fxtj_to->setEnabled(true);
    showself();
}

void Tf_tjq::showself()
{
    const auto n = tjq_selfqs(pub_.workdm, cb_fxtj_from->currentText().trimmed().toStdString(),
                              cb_fxtj_to->currentText().trimmed().toStdString());
    l_tjq->setText(n ? q(tjq_qstext(*n)) : QString());
}

void Tf_tjq::wm_datachanged()
{
    const tcursorguard guard(pub_.workdm);
    const int32_t count = pub_.workdm.recordcount();
    issues_->setissues(pub_.workdm.issues());
    setissueindex(cb_fxtj_from, count > 0 ? 0 : -1);
    setissueindex(cb_fxtj_to, count - 1);
    // The position stays within 1..the draws, also when the working set shrank.
    sb_fxtj->setMaximum(std::max(count, 1));
    sb_fxtj->setValue(tjq_nearcount(combo_fxtj_nearqs->currentText().toStdString(), count).value_or(1));
    if (rb_fxtj_nearqs->isChecked())
        l_tjq->setText(q(tjq_qstext(sb_fxtj->value())));
}

void Tf_tjq::wm_playwaychanged()
{
    const auto states = tjq_positionstates(pub_.curdatainfo().str_playway_site);
    for (std::size_t p = 0; p < states.size(); ++p) {
        cb[p]->setEnabled(states[p].enabled);
        cb[p]->setChecked(states[p].ticked);
    }
}

#include "f_set.h"

#include "f_coldhotset.h"
#include "f_edit.h"
#include "u_bus.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_lwr.h"
#include "u_public.h"
#include "u_text.h"
#include "u_updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cstring>

namespace {

QHBoxLayout* rowof(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

void setlines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << q(line);
    memo->setPlainText(list.join('\n'));
    memo->moveCursor(QTextCursor::Start);
}

QPlainTextEdit* readonlymemo(QWidget* parent, const char* name)
{
    auto* memo = named(new QPlainTextEdit(parent), name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

QLineEdit* readonlyedit(QWidget* parent, const char* name)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setReadOnly(true);
    return edit;
}

void setchecks(QListWidget* list, const std::vector<bool>& checked)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

std::vector<bool> checksof(const QListWidget* list)
{
    std::vector<bool> checked;
    for (int i = 0; i < list->count(); ++i)
        checked.push_back(list->item(i)->checkState() == Qt::Checked);
    return checked;
}

std::vector<std::string> textsof(const QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

void addcheckable(QListWidget* list, const std::string& text, bool checked)
{
    auto* item = new QListWidgetItem(q(text), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace

Tf_set::Tf_set(tpublic& pub, Tf_coldhotset& coldhotset, QWidget* parent)
    : QDialog(parent), pub_(pub), coldhotset_(coldhotset)
{
    setObjectName("f_set");
    setWindowTitle("设置");
    setFixedSize(onscreensize(QSize(1001, 499)));
    f_edit = new Tf_edit(this);

    pc_set = named(new QTabWidget(this), "pc_set");
    // The table-made controls first; each tab then takes its own.
    for (std::size_t i = 0; i < set_flagcount; ++i)
        flagboxes[i] = named(new QCheckBox(set_flags[i].caption, this), set_flags[i].control);
    for (std::size_t i = 0; i < set_numbercount; ++i) {
        numberedits[i] = named(new QLineEdit(this), set_numbers[i].control);
        numberedits[i]->setFixedWidth(70);
    }
    const struct {
        QWidget* Tf_set::*sheet;
        const char* name;
        const char* caption;
        QWidget* (Tf_set::*build)();
    } tabs[] = {
        {&Tf_set::ts_alarm, "ts_alarm", "警报设置", &Tf_set::buildalarm},
        {&Tf_set::ts_gxsz, "ts_gxsz", "更新设置", &Tf_set::buildgxsz},
        {&Tf_set::ts_jhqfsz, "ts_jhqfsz", "计划群发设置", &Tf_set::buildjhqfsz},
        {&Tf_set::ts_jhcssz, "ts_jhcssz", "计划参数设置", &Tf_set::buildjhcssz},
        {&Tf_set::ts_zhjhsz, "ts_zhjhsz", "综合计划设置", &Tf_set::buildzhjhsz},
        {&Tf_set::ts_fqsm, "ts_fqsm", "分区说明", &Tf_set::buildfqsm},
        {&Tf_set::TabSheet1, "TabSheet1", "形态取值说明", &Tf_set::buildxtsm},
        {&Tf_set::ts_lwrset, "ts_lwrset", "冷温热设置", &Tf_set::buildlwrset},
    };
    for (const auto& t : tabs) {
        this->*t.sheet = named((this->*t.build)(), t.name);
        pc_set->addTab(this->*t.sheet, t.caption);
    }

    cb_min_tray = named(new QCheckBox("最小化到任务栏托盘", this), "cb_min_tray");
    auto* bottom = okcancelrow(this, b_ok, b_cancel);
    bottom->insertWidget(0, cb_min_tray);
    auto* column = new QVBoxLayout(this);
    column->addWidget(pc_set, 1);
    column->addLayout(bottom);

    connect(pc_set, &QTabWidget::currentChanged, this, [this] { showtab(); });
    connect(b_ok, &QPushButton::clicked, this, &Tf_set::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_set::b_cancelClick);
    readlwrset();
}

QCheckBox* Tf_set::flagbox(const char* control) const
{
    for (std::size_t i = 0; i < set_flagcount; ++i)
        if (std::strcmp(set_flags[i].control, control) == 0)
            return flagboxes[i];
    return nullptr;
}

QLineEdit* Tf_set::numberedit(const char* control) const
{
    for (std::size_t i = 0; i < set_numbercount; ++i)
        if (std::strcmp(set_numbers[i].control, control) == 0)
            return numberedits[i];
    return nullptr;
}

QWidget* Tf_set::radiorow(std::size_t group, QWidget* parent)
{
    const tsetradio& r = set_radios[group];
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < r.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        radiogroups[group][i] = named(new QRadioButton(r.captions[i], box), r.controls[i]);
        row->addWidget(radiogroups[group][i]);
    }
    row->addStretch(1);
    return box;
}

QWidget* Tf_set::buildalarm()
{
    auto* sheet = new QWidget(pc_set);
    e_alarm_delay = numberedit("e_alarm_delay");
    up_alarm_delay = named(new tupdown(e_alarm_delay, sheet), "up_alarm_delay");
    up_alarm_delay->setrange(set_numbers[setnum_alarm_delay].arrowlo, set_numbers[setnum_alarm_delay].arrowhi);
    auto* column = new QVBoxLayout(sheet);
    column->addLayout(rowof({flagbox("cb_alarm_active"), new QLabel("延迟", sheet), e_alarm_delay, up_alarm_delay,
                             new QLabel("秒", sheet)}));
    column->addStretch(1);
    return sheet;
}

QWidget* Tf_set::buildgxsz()
{
    auto* sheet = new QWidget(pc_set);
    cb_dirup_allow = named(new QCheckBox("是否有更新提示    更新间隔", sheet), "cb_dirup_allow");
    e_dirup_interval = numberedit("e_dirup_interval");
    ud_dirup_interval = named(new tupdown(e_dirup_interval, sheet), "ud_dirup_interval");
    ud_dirup_interval->setrange(set_numbers[setnum_dirup_interval].arrowlo, set_numbers[setnum_dirup_interval].arrowhi);
    ud_dirup_interval->setincrement(10);
    auto* column = new QVBoxLayout(sheet);
    column->addLayout(rowof({cb_dirup_allow, e_dirup_interval, ud_dirup_interval, new QLabel("秒", sheet)}));
    column->addWidget(flagbox("cb_auto_gxsjq"));
    column->addWidget(radiorow(setradio_check_site, sheet));
    column->addWidget(radiorow(1, sheet));
    column->addWidget(flagbox("cb_gxsz_clearold"));
    column->addStretch(1);
    // The last two regular sites are not offered.
    radiogroups[setradio_check_site][6]->hide();
    radiogroups[setradio_check_site][7]->hide();
    connect(cb_dirup_allow, &QCheckBox::toggled, this, &Tf_set::cb_dirup_allowClick);
    return sheet;
}

QWidget* Tf_set::buildjhqfsz()
{
    auto* sheet = new QWidget(pc_set);
    lb_fs = named(new QListWidget(sheet), "lb_fs");
    nochoiceonfocus(lb_fs); // 删除 acts on a chosen line only
    b_fs_add = named(new QPushButton("添加", sheet), "b_fs_add");
    b_fs_delete = named(new QPushButton("删除", sheet), "b_fs_delete");
    b_fs_clear = named(new QPushButton("清空", sheet), "b_fs_clear");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {b_fs_add, b_fs_delete, b_fs_clear})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(lb_fs, 1);
    lists->addLayout(buttons);
    auto* column = new QVBoxLayout(sheet);
    column->addWidget(new QLabel("要发送的qq或qq群列表：", sheet));
    column->addLayout(lists, 1);
    column->addWidget(new QLabel("发送按键：", sheet));
    column->addWidget(radiorow(2, sheet));
    column->addWidget(flagbox("cb_fs_auto"));
    column->addWidget(new QLabel("发送内容：", sheet));
    column->addWidget(radiorow(3, sheet));
    connect(b_fs_add, &QPushButton::clicked, this, &Tf_set::b_fs_addClick);
    connect(b_fs_delete, &QPushButton::clicked, this, &Tf_set::b_fs_deleteClick);
    connect(b_fs_clear, &QPushButton::clicked, this, &Tf_set::b_fs_clearClick);
    return sheet;
}

QWidget* Tf_set::buildjhcssz()
{
    auto* sheet = new QWidget(pc_set);
    e_jhcs_jhqm = named(new QLineEdit(sheet), "e_jhcs_jhqm");
    m_jhcs_hint = named(new QPlainTextEdit(sheet), "m_jhcs_hint");
    e_jhcs_jxz = named(new QLineEdit(sheet), "e_jhcs_jxz");
    e_jhcs_zhjhjg_2 = named(new QLineEdit(sheet), "e_jhcs_zhjhjg_2");
    e_jhcs_cpjc = named(new QLineEdit(sheet), "e_jhcs_cpjc");
    auto* grid = new QGridLayout(sheet);
    grid->addWidget(new QLabel("计划签名", sheet), 0, 0);
    grid->addWidget(e_jhcs_jhqm, 0, 1);
    grid->addWidget(new QLabel("计划提醒", sheet), 1, 0);
    grid->addWidget(m_jhcs_hint, 1, 1);
    grid->addWidget(new QLabel("进行中计划", sheet), 2, 0);
    grid->addWidget(e_jhcs_jxz, 2, 1);
    grid->addLayout(rowof({new QLabel("字体大小", sheet), numberedit("e_jhcs_font_size"), new QLabel("计划间隔", sheet),
                           numberedit("e_jhcs_zhjhjg_1"), e_jhcs_zhjhjg_2, new QLabel("综合计划个数", sheet),
                           numberedit("e_jhcs_zhjhgs")}),
                    3, 0, 1, 2);
    grid->addLayout(rowof({flagbox("cb_jhcs_xsjh"), flagbox("cb_jhcs_xsdms"), flagbox("cb_jhcs_last"),
                           flagbox("cb_jhcs_tj"), flagbox("cb_jhcs_sm")}),
                    4, 0, 1, 2);
    grid->addLayout(rowof({flagbox("cb_jhcs_cpjc"), e_jhcs_cpjc}), 5, 0, 1, 2);
    auto* lccl = named(new QGroupBox("综合计划连错处理", sheet), "gb_jhcs_lccl");
    (new QVBoxLayout(lccl))->addWidget(radiorow(4, lccl));
    grid->addWidget(lccl, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return sheet;
}

QWidget* Tf_set::buildzhjhsz()
{
    auto* sheet = new QWidget(pc_set);
    cb_zhjh_from_group = named(new QComboBox(sheet), "cb_zhjh_from_group");
    cb_zhjh_from_group->setMinimumWidth(160);
    for (std::size_t k = 0; k < set_zhjhcount; ++k)
        cb_zhjh_from_group->addItem(q(zhjhdefaultname(k)));
    b_zhjh_xgmc = named(new QPushButton("修改名称", sheet), "b_zhjh_xgmc");
    clb_zhjh = named(new QListWidget(sheet), "clb_zhjh");
    clb_zhjh_none = named(new QListWidget(sheet), "clb_zhjh_none");
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("当前玩法的计划项目", sheet));
    left->addWidget(clb_zhjh, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("当前玩法中没有的计划项目", sheet));
    right->addWidget(clb_zhjh_none, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto* column = new QVBoxLayout(sheet);
    column->addLayout(rowof({new QLabel("综合计划组", sheet), cb_zhjh_from_group, b_zhjh_xgmc,
                             new QLabel("字体大小", sheet), numberedit("e_zhjh_font_size")}));
    column->addLayout(lists, 1);
    connect(cb_zhjh_from_group, &QComboBox::currentIndexChanged, this, &Tf_set::cb_zhjh_from_groupChange);
    connect(clb_zhjh, &QListWidget::itemChanged, this, &Tf_set::clb_zhjhClickCheck);
    connect(clb_zhjh_none, &QListWidget::itemChanged, this, &Tf_set::clb_zhjhClickCheck);
    connect(b_zhjh_xgmc, &QPushButton::clicked, this, &Tf_set::b_zhjh_xgmcClick);
    return sheet;
}

QWidget* Tf_set::buildfqsm()
{
    auto* sheet = new QWidget(pc_set);
    Memo1 = readonlymemo(sheet, "Memo1");
    Button1 = named(new QPushButton("刷新", sheet), "Button1");
    auto* column = new QVBoxLayout(sheet);
    column->addWidget(Memo1, 1);
    column->addLayout(rowof({Button1}));
    connect(Button1, &QPushButton::clicked, this, &Tf_set::Button1Click);
    return sheet;
}

QWidget* Tf_set::buildxtsm()
{
    auto* sheet = new QWidget(pc_set);
    m_xtsm = readonlymemo(sheet, "m_xtsm");
    (new QVBoxLayout(sheet))->addWidget(m_xtsm);
    return sheet;
}

QWidget* Tf_set::buildlwrset()
{
    auto* sheet = new QWidget(pc_set);
    b_bluelwr = named(new QPushButton("冷温热设置", sheet), "b_bluelwr");
    e_bluelwr = readonlyedit(sheet, "e_bluelwr");
    b_whlwr = named(new QPushButton("冷温热设置", sheet), "b_whlwr");
    e_whlwr = readonlyedit(sheet, "e_whlwr");
    b_zbwlwr = named(new QPushButton("指标尾数的冷温热设置       ", sheet), "b_zbwlwr");
    e_zbwlwr = readonlyedit(sheet, "e_zbwlwr");
    auto* grid = new QGridLayout(sheet);
    const std::pair<QPushButton*, QLineEdit*> rows[] = {{b_bluelwr, e_bluelwr}, {b_whlwr, e_whlwr}, {b_zbwlwr, e_zbwlwr}};
    int row = 0;
    for (const auto& [button, box] : rows) {
        grid->addWidget(button, row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    connect(b_bluelwr, &QPushButton::clicked, this, &Tf_set::b_bluelwrClick);
    connect(b_whlwr, &QPushButton::clicked, this, &Tf_set::b_whlwrClick);
    connect(b_zbwlwr, &QPushButton::clicked, this, &Tf_set::b_zbwlwrClick);
    return sheet;
}

bool Tf_set::run(const std::vector<std::string>& planitems)
{
    // The copies that every way out but 确定 puts back are taken here, once per opening: a
    // kind change while the page shows reruns the show handler, not this.
    if (holdalarms_)
        holdalarms_();
    held_ = true;
    planitems_ = planitems;
    writeform(setformin(pub_));
    const bool ok = exec() == QDialog::Accepted;
    held_ = false;
    return ok;
}

void Tf_set::writeform(const tsetform& form)
{
    for (std::size_t i = 0; i < set_flagcount; ++i)
        flagboxes[i]->setChecked(form.flags[i]);
    for (std::size_t i = 0; i < set_numbercount; ++i)
        numberedits[i]->setText(q(form.numbers[i]));
    for (std::size_t g = 0; g < set_radiocount; ++g)
        if (form.radios[g] >= 0)
            radiogroups[g][static_cast<std::size_t>(form.radios[g])]->setChecked(true);
    {
        // The handler runs once, below, also when the tick does not change.
        const QSignalBlocker block(cb_dirup_allow);
        cb_dirup_allow->setChecked(form.dirup_allow);
    }
    cb_dirup_allowClick();
    cb_min_tray->setChecked(form.min_tray);
    lb_fs->clear();
    for (const std::string& name : form.fs_list)
        lb_fs->addItem(q(name));
    e_jhcs_jhqm->setText(q(form.jhcs_jhqm));
    m_jhcs_hint->setPlainText(q(form.jhcs_hint));
    e_jhcs_jxz->setText(q(form.jhcs_jxz));
    e_jhcs_zhjhjg_2->setText(q(form.jhcs_zhjhjg_2));
    e_jhcs_cpjc->setText(q(form.jhcs_cpjc));
    zhjh_ = form.zhjh;
    {
        const QSignalBlocker block(clb_zhjh);
        clb_zhjh->clear();
        for (const std::string& item : planitems_)
            addcheckable(clb_zhjh, item, false);
    }
    {
        // The items live with the window; the copy holds the names they show, which 确定 takes.
        const QSignalBlocker block(cb_zhjh_from_group);
        for (std::size_t k = 0; k < set_zhjhcount; ++k) {
            const int item = static_cast<int>(k);
            zhjh_[k].name = zhjhshownname(zhjh_[k].name, cb_zhjh_from_group->itemText(item).toStdString());
            cb_zhjh_from_group->setItemText(item, q(zhjh_[k].name));
        }
        cb_zhjh_from_group->setCurrentIndex(0);
    }
    cb_zhjh_from_groupChange();
}

tsetform Tf_set::readform() const
{
    tsetform form;
    for (std::size_t i = 0; i < set_flagcount; ++i)
        form.flags[i] = flagboxes[i]->isChecked();
    for (std::size_t i = 0; i < set_numbercount; ++i)
        form.numbers[i] = numberedits[i]->text().toStdString();
    for (std::size_t g = 0; g < set_radiocount; ++g) {
        form.radios[g] = -1;
        for (int k = 0; k < set_radios[g].count; ++k)
            if (radiogroups[g][static_cast<std::size_t>(k)]->isChecked())
                form.radios[g] = k;
    }
    form.dirup_allow = cb_dirup_allow->isChecked();
    form.min_tray = cb_min_tray->isChecked();
    form.fs_list = textsof(lb_fs);
    form.jhcs_jhqm = e_jhcs_jhqm->text().toStdString();
    form.jhcs_hint = m_jhcs_hint->toPlainText().toStdString();
    form.jhcs_jxz = e_jhcs_jxz->text().toStdString();
    form.jhcs_zhjhjg_2 = e_jhcs_zhjhjg_2->text().toStdString();
    form.jhcs_cpjc = e_jhcs_cpjc->text().toStdString();
    form.zhjh = zhjh_;
    return form;
}

void Tf_set::cb_dirup_allowClick()
{
    const bool on = cb_dirup_allow->isChecked();
    e_dirup_interval->setEnabled(on);
    ud_dirup_interval->setEnabled(on);
}

// f_edit until 确定 on a name refusal passes (trimmed) or 取消; a refused name stays in the box.
bool Tf_set::editname(std::string (*refusal)(std::string_view name))
{
    f_edit->check = [this, refusal](const QString& text) {
        const std::string why = refusal(trim(text.toStdString()));
        if (!why.empty())
            pub_.notifier->showmessage(why);
        return why.empty();
    };
    const bool ok = f_edit->exec() == QDialog::Accepted;
    f_edit->check = nullptr;
    return ok;
}

void Tf_set::b_fs_addClick()
{
    f_edit->setWindowTitle("添加要发送的qq或qq群名称");
    f_edit->label1->setText("qq或qq群名称：");
    f_edit->edit1->clear();
    if (!editname(deliverrefusal))
        return;
    lb_fs->addItem(q(trim(f_edit->edit1->text().toStdString())));
}

void Tf_set::b_fs_deleteClick()
{
    if (const int row = chosenrow(lb_fs); row >= 0)
        removeline(lb_fs, row);
}

void Tf_set::b_fs_clearClick()
{
    lb_fs->clear();
}

void Tf_set::cb_zhjh_from_groupChange()
{
    const int group = cb_zhjh_from_group->currentIndex();
    if (group < 0)
        return;
    const tzhjhchecks c = zhjhchecks(zhjh_[static_cast<std::size_t>(group)].content, planitems_);
    const QSignalBlocker block(clb_zhjh);
    const QSignalBlocker blocknone(clb_zhjh_none);
    setchecks(clb_zhjh, c.checked);
    clb_zhjh_none->clear();
    for (const std::string& name : c.none)
        addcheckable(clb_zhjh_none, name, true);
}

void Tf_set::clb_zhjhClickCheck()
{
    const int group = cb_zhjh_from_group->currentIndex();
    if (group < 0)
        return;
    zhjh_[static_cast<std::size_t>(group)].content =
        zhjhcontent(textsof(clb_zhjh), checksof(clb_zhjh), textsof(clb_zhjh_none), checksof(clb_zhjh_none));
}

void Tf_set::b_zhjh_xgmcClick()
{
    const int group = cb_zhjh_from_group->currentIndex();
    if (group < 0)
        return;
    f_edit->setWindowTitle("修改");
    f_edit->label1->setText(QString("修改第%1个综合计划组的名称").arg(group + 1));
    f_edit->edit1->setText(cb_zhjh_from_group->currentText());
    if (!editname(zhjhnamerefusal))
        return;
    const std::string name = trim(f_edit->edit1->text().toStdString());
    cb_zhjh_from_group->setItemText(group, q(name));
    zhjh_[static_cast<std::size_t>(group)].name = name;
}

void Tf_set::ts_fqsmShow()
{
    setlines(Memo1, fqsmlines(pub_.zones));
}

void Tf_set::TabSheet1Show()
{
    setlines(m_xtsm, xtsmlines());
}

void Tf_set::ts_lwrsetShow()
{
    const std::pair<tlwrgroup, QLineEdit*> boxes[] = {
        {tlwrgroup::special, e_bluelwr}, {tlwrgroup::tail, e_whlwr}, {tlwrgroup::indicator, e_zbwlwr}};
    for (const auto& [group, box] : boxes) {
        const auto v = lwrgroup(pub_, group);
        box->setText(q(lwrsettext(v[0], v[1], v[2])));
        box->setCursorPosition(0);
    }
}

void Tf_set::lwrclick(tlwrgroup group, const QString& caption)
{
    coldhotset_.setWindowTitle(caption);
    const auto v = lwrgroup(pub_, group);
    coldhotset_.e_qsfield->setText(QString::number(v[0]));
    coldhotset_.e_cold->setText(QString::number(v[1]));
    coldhotset_.e_hot->setText(QString::number(v[2]));
    if (coldhotset_.exec() != QDialog::Accepted)
        return;
    try {
        // A value that is no number is reported and nothing changes.
        (void)setlwrgroup(pub_, group, coldhotset_.e_qsfield->text().toStdString(), coldhotset_.e_cold->text().toStdString(),
                    coldhotset_.e_hot->text().toStdString());
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
    }
    ts_lwrsetShow();
}

void Tf_set::b_bluelwrClick()
{
    lwrclick(tlwrgroup::special, q(pub_.curcp().spec_label) + "冷温热设置");
}

void Tf_set::b_whlwrClick()
{
    lwrclick(tlwrgroup::tail, "尾号冷温热设置");
}

void Tf_set::b_zbwlwrClick()
{
    lwrclick(tlwrgroup::indicator, "指标尾数的冷温热设置");
}

void Tf_set::readlwrset()
{
    try {
        ::readlwrset(pub_, false); // the start read this file a moment ago and told its faults
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
    }
}

void Tf_set::b_okClick()
{
    // The controls are taken back as the window closes; a field that cannot be taken ends
    // the taking there, and the opener says why.
    taken_ = setformout(pub_, readform());
    accept();
}

void Tf_set::b_cancelClick()
{
    reject();
}

// Esc and the window's close button leave through here as well as 取消: every way out but
// 确定 puts the alarm list back. The settings were never touched: the combined groups were
// edited in a copy.
void Tf_set::reject()
{
    if (held_ && backalarms_)
        backalarms_();
    QDialog::reject();
}

void Tf_set::embedalarmlist(QWidget* list, std::function<void()> hold, std::function<void()> back)
{
    static_cast<QVBoxLayout*>(ts_alarm->layout())->insertWidget(1, list, 1);
    holdalarms_ = std::move(hold);
    backalarms_ = std::move(back);
}

void Tf_set::FormShow()
{
    const bool hasspec = pub_.cp_fcount != 0;
    b_bluelwr->setText(q(pub_.curcp().spec_label) + "冷温热设置");
    b_bluelwr->setVisible(hasspec);
    e_bluelwr->setVisible(hasspec);
}

void Tf_set::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
    showtab();
}

void Tf_set::showtab()
{
    QWidget* tab = pc_set->currentWidget();
    if (tab == ts_fqsm)
        ts_fqsmShow();
    else if (tab == TabSheet1)
        TabSheet1Show();
    else if (tab == ts_lwrset)
        ts_lwrsetShow();
}

void Tf_set::onmessage(int32_t message)
{
    if (message != wm_playwaychanged || !isVisible())
        return;
    FormShow();
    showtab();
}

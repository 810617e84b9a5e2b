#include "f_alarmlist.h"
#include "u_workdm.h"

#include "f_alarm_set.h"
#include "f_edit.h"
#include "f_tjfh.h"
#include "u_alarm.h"
#include "u_alarmbuild.h"
#include "u_formparts.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char msg_broken[] = "无权限使用该指标，或指标有误";

} // namespace

Tf_alarmlist::Tf_alarmlist(tpublic& pub, talarms& alarms, const tindicatorforms& forms, talarmlisthost host,
                           QWidget* parent)
    : QWidget(parent), pub_(pub), alarms_(alarms), host_(std::move(host))
{
    setObjectName("alarmlist");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    lb_alarm_set = new QListWidget(this);
    lb_alarm_set->setObjectName("lb_alarm_set");
    lb_alarm_set->setSelectionMode(QAbstractItemView::ExtendedSelection);
    column->addWidget(lb_alarm_set, 1);

    struct tcommand {
        QPushButton* Tf_alarmlist::*button;
        const char* name;
        const char* caption;
        void (Tf_alarmlist::*handler)();
    };
    static constexpr tcommand commands[] = {
        {&Tf_alarmlist::b_alarm_add, "b_alarm_add", "添加", &Tf_alarmlist::b_alarm_addClick},
        {&Tf_alarmlist::b_alarm_refresh, "b_alarm_refresh", "刷新", &Tf_alarmlist::b_alarm_refreshClick},
        {&Tf_alarmlist::b_alarm_history, "b_alarm_history", "历史信息", &Tf_alarmlist::b_alarm_historyClick},
        {&Tf_alarmlist::b_alarm_delete, "b_alarm_delete", "删除", &Tf_alarmlist::b_alarm_deleteClick},
        {&Tf_alarmlist::b_alarm_modify, "b_alarm_modify", "修改", &Tf_alarmlist::b_alarm_modifyClick},
        {&Tf_alarmlist::b_alarm_clear, "b_alarm_clear", "清空", &Tf_alarmlist::b_alarm_clearClick},
        {&Tf_alarmlist::b_alarm_tjfh, "b_alarm_tjfh", "条件复合", &Tf_alarmlist::b_alarm_tjfhClick},
        {&Tf_alarmlist::b_alarm_save, "b_alarm_save", "保存设置", &Tf_alarmlist::b_alarm_saveClick},
        {&Tf_alarmlist::b_alarm_load, "b_alarm_load", "载入设置", &Tf_alarmlist::b_alarm_loadClick},
        {&Tf_alarmlist::b_alarm_name, "b_alarm_name", "修改名称", &Tf_alarmlist::b_alarm_nameClick},
    };
    auto* grid = new QGridLayout;
    int i = 0;
    for (const tcommand& c : commands) {
        QPushButton* b = new QPushButton(QString::fromUtf8(c.caption), this);
        b->setObjectName(c.name);
        this->*c.button = b;
        connect(b, &QPushButton::clicked, this, c.handler);
        grid->addWidget(b, i / 5, i % 5);
        ++i;
    }
    column->addLayout(grid);

    f_alarm_set = new Tf_alarm_set(pub, forms, this);
    f_tjfh = new Tf_tjfh(this);
    f_edit = new Tf_edit(this);
    // The alarm file must give each typed name back as typed; the combined name is trimmed.
    f_tjfh->check = [this](const QString& text) {
        return namefits(*pub_.notifier, trim(text.toStdString()), tnamefile::ini, "复合后条件名称");
    };
    f_edit->check = [this](const QString& text) {
        return namefits(*pub_.notifier, text.toStdString(), tnamefile::ini, "警报条件的名称");
    };
}

void Tf_alarmlist::fill()
{
    lb_alarm_set->clear();
    for (const talarminfodata& d : alarms_.alarm_list)
        lb_alarm_set->addItem(q(d.str_caption));
    for (int32_t r : alarms_.broken) {
        if (QListWidgetItem* item = lb_alarm_set->item(r)) {
            item->setForeground(Qt::red);
            item->setToolTip(msg_broken);
        }
    }
}

std::string Tf_alarmlist::extension() const
{
    return std::to_string(stateshape(pub_).zcount) + "ini";
}

void Tf_alarmlist::b_alarm_addClick()
{
    if (f_alarm_set->exec() != QDialog::Accepted)
        return;
    const std::size_t n = f_alarm_set->formulas.size();
    for (std::size_t i = 0; i < n; ++i) {
        alarms_.alarm_list.push_back({f_alarm_set->captions[i], f_alarm_set->formulas[i], f_alarm_set->params[i],
                                      f_alarm_set->addition});
        lb_alarm_set->addItem(q(f_alarm_set->captions[i]));
    }
    if (n > 1)
        pub_.notifier->showmessage("任意码条件已转换成" + std::to_string(n) + "个具体的警报条件。");
}

void Tf_alarmlist::b_alarm_refreshClick()
{
    if (host_.refresh)
        host_.refresh();
    fill();
    if (const std::string why = brokenalarmsmessage(alarms_); !why.empty())
        pub_.notifier->showmessage(why);
}

void Tf_alarmlist::b_alarm_historyClick()
{
    if (host_.history)
        host_.history();
}

void Tf_alarmlist::b_alarm_deleteClick()
{
    const int focused = lb_alarm_set->currentRow();
    if (focused < 0)
        return;
    alarms_.broken.clear(); // positions change
    const int32_t next = deletealarms(alarms_.alarm_list, selectedrows(lb_alarm_set), focused);
    fill();
    if (next >= 0)
        lb_alarm_set->setCurrentRow(next, QItemSelectionModel::NoUpdate);
}

void Tf_alarmlist::b_alarm_modifyClick()
{
    const int r = lb_alarm_set->currentRow();
    if (r < 0 || r >= int(alarms_.alarm_list.size()))
        return;
    talarminfodata& d = alarms_.alarm_list[std::size_t(r)];
    if (d.str_param.empty()) {
        pub_.notifier->showmessage("此条件不能修改!");
        return;
    }
    // A kind code the builder does not know fills nothing: the builder opens as it stands.
    // Fields of a known kind that cannot be read are refused, as a conversion would fail.
    const std::string code = splitfields(d.str_param, '@').front();
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '4') {
        talarminput in = f_alarm_set->input();
        if (!parsealarmparam(d.str_param, in)) {
            pub_.notifier->showmessage("此条件不能修改!");
            return;
        }
        f_alarm_set->setinput(in);
    }
    if (f_alarm_set->exec() != QDialog::Accepted)
        return;
    if (f_alarm_set->formulas.size() != 1) {
        pub_.notifier->showmessage("修改时不能将单码报警的号码设成任意码。");
        return;
    }
    d = {f_alarm_set->captions[0], f_alarm_set->formulas[0], f_alarm_set->params[0], f_alarm_set->addition};
    lb_alarm_set->item(r)->setText(q(d.str_caption));
}

void Tf_alarmlist::b_alarm_clearClick()
{
    if (pub_.notifier->ask("是否清除已有警报设置？", "确认", taskbuttons::yesnodefaultno) != tanswer::yes)
        return;
    alarms_.alarm_list.clear();
    alarms_.broken.clear();
    lb_alarm_set->clear();
}

void Tf_alarmlist::b_alarm_tjfhClick()
{
    const std::vector<int32_t> rows = selectedrows(lb_alarm_set);
    if (rows.size() < 2) {
        pub_.notifier->showmessage("条件复合必须先要选中两个以上的警报条件（选取多个条件的方法：先选中其中的一个，再边按住ctr或shift键的同时边选中其它的条件）。");
        return;
    }
    f_tjfh->lb_alarm_set->clear();
    for (int32_t r : rows)
        f_tjfh->lb_alarm_set->addItem(q(alarms_.alarm_list[std::size_t(r)].str_caption));
    f_tjfh->e_caption->clear();
    if (f_tjfh->exec() != QDialog::Accepted)
        return;
    const talarminfodata combined =
        compoundalarm(alarms_.alarm_list, rows, f_tjfh->relation(), f_tjfh->e_caption->text().toStdString());
    if (!f_tjfh->e_caption->text().trimmed().isEmpty())
        f_tjfh->e_caption->setText(q(combined.str_caption));
    if (lb_alarm_set->currentRow() < 0) // the combined ones go even without a focused line
        lb_alarm_set->setCurrentRow(rows.front(), QItemSelectionModel::NoUpdate);
    b_alarm_deleteClick();
    alarms_.alarm_list.push_back(combined);
    lb_alarm_set->addItem(q(combined.str_caption));
}

void Tf_alarmlist::b_alarm_saveClick()
{
    const std::string e = "." + extension();
    const std::string chosen = picksavewithext(*pub_.notifier, "保存警报设置", "警报设置文件(*" + e + ")", {}, e);
    if (chosen.empty())
        return;
    if (host_.saveset)
        host_.saveset(chosen);
}

void Tf_alarmlist::b_alarm_loadClick()
{
    const std::string chosen = pub_.notifier->pickfile("载入警报设置", "警报设置文件(*." + extension() + ")", false);
    if (chosen.empty())
        return;
    const talarmlist before = alarms_.alarm_list;
    if (host_.loadset)
        host_.loadset(chosen);
    // The same list (a file of which nothing could be read leaves it) keeps what the last
    // evaluation found of its alarms.
    if (alarms_.alarm_list == before)
        return;
    alarms_.broken.clear();
    fill();
}

void Tf_alarmlist::b_alarm_nameClick()
{
    const int r = lb_alarm_set->currentRow();
    if (r < 0 || r >= int(alarms_.alarm_list.size()))
        return;
    f_edit->setWindowTitle("修改");
    f_edit->label1->setText("警报条件的名称：");
    f_edit->edit1->setText(q(alarms_.alarm_list[std::size_t(r)].str_caption));
    if (f_edit->exec() != QDialog::Accepted)
        return;
    alarms_.alarm_list[std::size_t(r)].str_caption = f_edit->edit1->text().toStdString();
    lb_alarm_set->item(r)->setText(f_edit->edit1->text());
}

#include "f_collectgs.h"

#include "u_dialogparts.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_storedvalue.h"
#include "u_tdshexport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Tf_collectgs::Tf_collectgs(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_collectgs");
    setModal(false);
    l_gs = named(new QListWidget(this), "l_gs");
    l_gs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l_gs->setMinimumWidth(420);
    e_add = named(new QLineEdit(this), "e_add");
    e_add->setMaxLength(gsline_maxchars);
    const std::pair<QPushButton**, std::pair<const char*, const char*>> buttons[] = {
        {&b_add, {"b_add", "添加"}},       {&b_modify, {"b_modify", "修改"}}, {&b_delete, {"b_delete", "删除"}},
        {&b_clear, {"b_clear", "清空"}},   {&b_save, {"b_save", "保存"}},     {&b_load, {"b_load", "载入"}},
    };
    auto* row = new QHBoxLayout;
    for (const auto& [button, names] : buttons) {
        *button = named(new QPushButton(names.second, this), names.first);
        row->addWidget(*button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l_gs);
    layout->addWidget(e_add);
    layout->addLayout(row);
    connect(b_add, &QPushButton::clicked, this, &Tf_collectgs::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_collectgs::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_collectgs::b_deleteClick);
    connect(b_clear, &QPushButton::clicked, this, &Tf_collectgs::b_clearClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_collectgs::b_saveClick);
    connect(b_load, &QPushButton::clicked, this, &Tf_collectgs::b_loadClick);
    onchoose(l_gs, [this] { l_gsClick(); });
    refresh();
}

void Tf_collectgs::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_collectgs::refresh()
{
    const int at = l_gs->currentRow();
    l_gs->clear();
    for (const std::string& gs : gs_.items())
        l_gs->addItem(q(gs));
    if (at >= 0 && at < l_gs->count())
        l_gs->setCurrentRow(at);
    setWindowTitle(q(gs_.caption()));
}

void Tf_collectgs::b_addClick()
{
    gs_.add(storedtext(e_add).toStdString());
    e_add->clear();
    refresh();
    l_gs->scrollToBottom();
}

void Tf_collectgs::b_modifyClick()
{
    const QList<QListWidgetItem*> selected = l_gs->selectedItems();
    if (selected.isEmpty() || !gs_.modify(l_gs->row(selected.front()), storedtext(e_add).toStdString())) {
        pub_.notifier->showmessage(collect_noselection);
        return;
    }
    refresh();
}

void Tf_collectgs::b_deleteClick()
{
    const QList<QListWidgetItem*> selected = l_gs->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = l_gs->row(selected.front());
    gs_.remove(row);
    refresh();
    unselectat(l_gs, row);
}

void Tf_collectgs::b_clearClick()
{
    gs_.clear();
    refresh();
}

void Tf_collectgs::b_saveClick()
{
    const std::string name = picksavewithext(*pub_.notifier, gsset_savetitle, gsset_filter, pub_.path(gsset_folder), ".txt");
    if (name.empty())
        return;
    if (!savetextlines(name, gs_.items()))
        pub_.notifier->showmessage(savefaultmessage(name, name));
}

void Tf_collectgs::b_loadClick()
{
    const std::string chosen = pub_.notifier->pickfilein(gsset_opentitle, gsset_filter, pub_.path(gsset_folder), false);
    if (chosen.empty())
        return;
    const auto lines = readformulaset(chosen, *pub_.notifier);
    if (!lines)
        return;
    gs_.load(*lines);
    refresh();
}

void Tf_collectgs::l_gsClick()
{
    const int at = chosenrow(l_gs);
    if (at >= 0)
        showstored(e_add, l_gs->item(at)->text());
}

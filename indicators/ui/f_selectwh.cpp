#include "f_selectwh.h"

#include "u_checklist.h"
#include "u_formparts.h"
#include "u_notifier.h"
#include "u_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tf_selectwh::Tf_selectwh(tnotifier& notifier, QWidget* parent) : QDialog(parent), notifier_(notifier)
{
    setObjectName("f_selectwh");
    setWindowTitle("号码选择");
    cb1 = named(new tchecklist(this), "cb1");
    cb1->setcolumns(5);
    b_all = named(new QPushButton("全选", this), "b_all");
    b_reset = named(new QPushButton("复位", this), "b_reset");
    b_reverse = named(new QPushButton("反选", this), "b_reverse");
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {b_all, b_reset, b_reverse})
        tools->addWidget(b);
    tools->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(cb1, 1);
    column->addLayout(tools);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_all, &QPushButton::clicked, this, [this] { cb1->checkall(true); });
    connect(b_reset, &QPushButton::clicked, this, [this] { cb1->checkall(false); });
    connect(b_reverse, &QPushButton::clicked, this, [this] { cb1->invert(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 300);
}

void Tf_selectwh::fillnumbers(int32_t from, int32_t to, bool twodigit)
{
    std::vector<std::string> items;
    for (int32_t n = from; n <= to; ++n)
        items.push_back(twodigit ? inttostr2(n) : std::to_string(n));
    fillitems(items);
}

void Tf_selectwh::fillitems(const std::vector<std::string>& items)
{
    cb1->setitems(items);
}

void Tf_selectwh::b_okClick()
{
    if (cb1->checkedrows().empty()) {
        notifier_.showmessage("请选择号码！");
        return;
    }
    accept();
}

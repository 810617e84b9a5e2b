#include "f_fazh_set.h"

#include "u_dialogparts.h"
#include "u_fazh.h"
#include "u_formparts.h"
#include "u_keyclick.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

std::vector<std::string> entries(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

void setentries(QListWidget* list, const std::vector<std::string>& items)
{
    list->clear();
    for (const std::string& s : items)
        list->addItem(QString::fromStdString(s));
}

// Moves the selected entry of from to the end of to; from then selects its first entry.
void moveentry(QListWidget* from, QListWidget* to, bool keepone)
{
    std::vector<std::string> a = entries(from), b = entries(to);
    if (!fazhmove(a, b, chosenrow(from), keepone))
        return;
    setentries(from, a);
    setentries(to, b);
    from->setCurrentRow(0);
}

} // namespace

Tf_fazh_set::Tf_fazh_set(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_fazh_set");
    setWindowTitle("方案组合设置");
    lb_using = named(new QListWidget(this), "lb_using");
    lb_usable = named(new QListWidget(this), "lb_usable");
    nochoiceonfocus(lb_using); // << and >> move a chosen entry only
    nochoiceonfocus(lb_usable);
    for (int i = 1; i <= 10; ++i)
        lb_using->addItem("方案" + QString::number(i));
    b_left = named(new QPushButton("<<", this), "b_left");
    b_right = named(new QPushButton(">>", this), "b_right");
    b_close = named(new QPushButton("关闭", this), "b_close");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("当前使用组件:", this), 0, 0);
    grid->addWidget(new QLabel("可使用组件:", this), 0, 2);
    grid->addWidget(lb_using, 1, 0);
    grid->addLayout(buttoncolumn({b_left, b_right}), 1, 1);
    grid->addWidget(lb_usable, 1, 2);
    grid->addWidget(b_close, 2, 2);
    connect(b_left, &QPushButton::clicked, this, &Tf_fazh_set::b_leftClick);
    connect(b_right, &QPushButton::clicked, this, &Tf_fazh_set::b_rightClick);
    connect(b_close, &QPushButton::clicked, this, &QDialog::accept);
}

void Tf_fazh_set::b_leftClick()
{
    moveentry(lb_usable, lb_using, false);
}

void Tf_fazh_set::b_rightClick()
{
    moveentry(lb_using, lb_usable, true);
}

std::vector<int32_t> Tf_fazh_set::selected() const
{
    std::vector<int32_t> out;
    for (const std::string& s : entries(lb_using))
        out.push_back(fazhschemeof(s));
    return out;
}

void Tf_fazh_set::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lb_using->setCurrentRow(0);
    if (lb_usable->count() > 0)
        lb_usable->setCurrentRow(0);
}

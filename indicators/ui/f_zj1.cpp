#include "f_zj1.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_zbpxztxd.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void fill(QListWidget* list, const std::vector<std::string>& items)
{
    for (const std::string& s : items)
        list->addItem(q(s));
}

// Moves the selected item of from to the end of to; the first item of from is selected.
void moveselected(QListWidget* from, QListWidget* to)
{
    const int row = chosenrow(from);
    QListWidgetItem* item = row >= 0 ? from->item(row) : nullptr;
    if (!item || item->text().isEmpty())
        return;
    to->addItem(item->text());
    delete from->takeItem(from->row(item));
    from->setCurrentRow(0);
}

} // namespace

Tf_zj1::Tf_zj1(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_zj1");
    setWindowTitle("组件");
    lb_using = named(new QListWidget(this), "lb_using");
    lb_usable = named(new QListWidget(this), "lb_usable");
    nochoiceonfocus(lb_using); // << and >> move a chosen line only
    nochoiceonfocus(lb_usable);
    b_left = named(new QPushButton("<<", this), "b_left");
    b_right = named(new QPushButton(">>", this), "b_right");
    b_close = named(new QPushButton("关闭", this), "b_close");
    fill(lb_using, zj1startusing());
    fill(lb_usable, zj1startusable());

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(b_left);
    buttons->addWidget(b_right);
    buttons->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("当前使用组件:", this), 0, 0);
    grid->addWidget(new QLabel("可使用组件:", this), 0, 2);
    grid->addWidget(lb_using, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(lb_usable, 1, 2);
    grid->addWidget(b_close, 2, 2, Qt::AlignRight);

    connect(b_left, &QPushButton::clicked, this, &Tf_zj1::b_leftClick);
    connect(b_right, &QPushButton::clicked, this, &Tf_zj1::b_rightClick);
    connect(b_close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void Tf_zj1::showEvent(QShowEvent* event)
{
    lb_using->setCurrentRow(0);
    lb_usable->setCurrentRow(0);
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_zj1::b_leftClick()
{
    if (lb_usable->count() > 0)
        moveselected(lb_usable, lb_using);
}

void Tf_zj1::b_rightClick()
{
    if (lb_using->count() > 1) // the last component stays
        moveselected(lb_using, lb_usable);
}

void Tf_zj1::done(int /*result*/)
{
    std::vector<std::string> captions;
    for (int i = 0; i < lb_using->count(); ++i)
        captions.push_back(lb_using->item(i)->text().toStdString());
    zj1build(pub_.zbpxz_zj1, captions);
    QDialog::done(QDialog::Accepted);
}

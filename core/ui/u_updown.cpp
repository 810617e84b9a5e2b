#include "u_updown.h"

#include "u_formparts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

tupdown::tupdown(QLineEdit* buddy, QWidget* parent) : QWidget(parent), buddy_(buddy)
{
    b_up = new QToolButton(this);
    b_up->setArrowType(Qt::UpArrow);
    b_down = new QToolButton(this);
    b_down->setArrowType(Qt::DownArrow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton* b : {b_up, b_down}) {
        b->setFixedSize(16, 11);
        column->addWidget(b);
    }
    connect(b_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(b_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void tupdown::step(int delta)
{
    bool whole = false;
    const long long v = buddy_->text().trimmed().toLongLong(&whole) + static_cast<long long>(delta) * increment_;
    if (whole || !strict_)
        buddy_->setText(QString::number(std::clamp<long long>(v, minimum_, maximum_)));
    emit pressed();
}

QLineEdit* updownedit(QWidget* parent, const char* name, const char* updown, int lo, int hi, int value,
                      tupdown*& arrows)
{
    auto* e = named(new QLineEdit(QString::number(value), parent), name);
    e->setMaximumWidth(70);
    arrows = named(new tupdown(e, parent), updown);
    arrows->setrange(lo, hi);
    arrows->setstrict(true);
    return e;
}

QWidget* numberedit(QWidget* parent, const char* name, const char* arrowsname, const QString& text, int minimum,
                    int maximum, QLineEdit*& edit, tupdown*& arrows)
{
    auto* box = new QWidget(parent);
    edit = updownedit(box, name, arrowsname, minimum, maximum, 0, arrows);
    edit->setText(text);
    edit->setMaximumWidth(60);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(arrows);
    row->addStretch();
    return box;
}

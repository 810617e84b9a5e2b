#include "u_updown.h"

#include "u_formparts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

tupdown::tupdown(QLineEdit* buddy, QWidget* parent) : QWidget(parent), buddy_(buddy)
{
    b_up = new QToolButton(this);
    b_up->setArrowType(Qt::UpArrow);
    b_down = new QToolButton(this);
    b_down->setArrowType(Qt::DownArrow);
    const QString name = buddy->objectName();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (auto [b, suffix, delta] : {std::tuple{b_up, "_up", 1}, std::tuple{b_down, "_down", -1}}) {
        if (!name.isEmpty())
            b->setObjectName(name + suffix);
        b->setFixedSize(16, 11);
        column->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, delta = delta] { step(delta); });
    }
    connect(buddy, &QLineEdit::textEdited, this, &tupdown::changed);
}

void tupdown::step(int delta)
{
    bool whole = false;
    const long long v = buddy_->text().trimmed().toLongLong(&whole) + static_cast<long long>(delta) * increment_;
    if (whole)
        buddy_->setText(QString::number(std::clamp<long long>(v, minimum_, maximum_)));
    emit pressed();
    emit changed();
}

QWidget* updownedit(QWidget* parent, const char* name, const char* arrowsname, const QString& text, int lo, int hi,
                    QLineEdit*& edit, tupdown*& arrows)
{
    auto* box = new QWidget(parent);
    edit = named(new QLineEdit(text, box), name);
    edit->setMaximumWidth(60);
    arrows = named(new tupdown(edit, box), arrowsname);
    arrows->setrange(lo, hi);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(arrows);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QWidget* updownedit(QWidget* parent, const char* name, const QString& text, int lo, int hi, QLineEdit*& edit)
{
    tupdown* arrows = nullptr;
    return updownedit(parent, name, ("ud_" + std::string(name)).c_str(), text, lo, hi, edit, arrows);
}

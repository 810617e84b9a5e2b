#include "u_updownedit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int highest = 100;

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setFixedSize(16, 11);
    return b;
}

} // namespace

tupdownedit::tupdownedit(const char* name, const char* updown, const QString& text, int lowest, QWidget* parent)
    : QWidget(parent), lowest_(lowest)
{
    edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    edit->setFixedWidth(42);
    up = arrow(this, Qt::UpArrow);
    down = arrow(this, Qt::DownArrow);
    up->setObjectName(QString(updown) + "_up");
    down->setObjectName(QString(updown) + "_down");
    setObjectName(updown);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    row->addLayout(arrows);
    connect(edit, &QLineEdit::textEdited, this, &tupdownedit::changed);
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
}

QString tupdownedit::text() const
{
    return edit->text();
}

void tupdownedit::settext(const QString& text)
{
    edit->setText(text);
}

void tupdownedit::step(int by)
{
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    edit->setText(QString::number(std::clamp(ok ? v + by : lowest_, lowest_, highest)));
    emit changed();
}

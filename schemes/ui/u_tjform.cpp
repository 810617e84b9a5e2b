#include "u_tjform.h"

#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

QLineEdit* tjedit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(50);
    return e;
}

std::optional<int32_t> tjint(tpublic& pub, const QLineEdit* e)
{
    const std::string text = e->text().toStdString();
    if (auto v = textint(text))
        return v;
    pub.notifier->showmessage(notintmsg(text));
    return std::nullopt;
}

QWidget* tjspin(QLineEdit* e, int32_t lo, int32_t hi)
{
    auto* holder = new QWidget(e->parentWidget());
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(holder);
        b->setObjectName(e->objectName() + (step > 0 ? "_up" : "_down"));
        b->setArrowType(arrow);
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        column->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, e, [e, lo, hi, step = step] {
            const auto v = textint(e->text().toStdString());
            e->setText(QString::number(v ? std::clamp(*v + step, lo, hi) : lo));
        });
    }
    return holder;
}

QWidget* tjspinned(QWidget* parent, QLineEdit* e, int32_t lo, int32_t hi)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    e->setParent(holder);
    row->addWidget(e);
    row->addWidget(tjspin(e, lo, hi));
    holder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return holder;
}

#include "u_tjform.h"

#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_text.h"

#include <QLineEdit>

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

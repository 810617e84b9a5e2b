#include "u_numberedit.h"

#include "u_errors.h"
#include "u_notifier.h"
#include "u_text.h"

#include <QLineEdit>

void limitedit(QLineEdit* edit, int32_t top, const std::string& message, tnotifier& notifier)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, top, message, &notifier](const QString& text) {
        const std::optional<int32_t> v = textint(text.toStdString());
        if (!v || *v <= top)
            return;
        notifier.showmessage(message);
        edit->setText(QString::number(top));
    });
}

std::optional<int32_t> editnumber(const QLineEdit* edit, tnotifier& notifier)
{
    const std::optional<int32_t> v = textint(edit->text().toStdString());
    if (!v)
        notifier.showmessage(notintmsg(edit->text().trimmed().toStdString()));
    return v;
}

#include "u_openlink.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void (*openlink_fortest)(const std::string& address) = nullptr;

bool islinkaddress(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool openlink(const std::string& address)
{
    if (!islinkaddress(address))
        return false;
    if (openlink_fortest) {
        openlink_fortest(address);
        return true;
    }
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

#include "u_bundledfont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace {
constexpr char bundledfontfile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

QString bundledfontfamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(bundledfontfile);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QGuiApplication::font().family() : families.first();
    }();
    return family;
}

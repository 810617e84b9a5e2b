#include "ziz_qtapp.h"

#include "u_formparts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <QStringList>

#include <cstdlib>

namespace {
constexpr char bundledfont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

QApplication& ensureqtapp()
{
    static int argc = 1;
    static char name[] = "ziz_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* a = new QApplication(argc, argv);
        const int id = QFontDatabase::addApplicationFont(bundledfont);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (!families.isEmpty())
            QApplication::setFont(QFont(families.first(), 9));
        nodefaultbuttons(); // as the program does
        return a;
    }();
    return *app;
}

bool savescreenshot(QWidget& widget, const QString& name)
{
    QApplication::processEvents();
    return QDir().mkpath(ZIZ_SCREENSHOT_DIR) && widget.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/" + name + ".png");
}

void typeover(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

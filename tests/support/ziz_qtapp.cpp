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
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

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
        noescapecancel();
        return a;
    }();
    return *app;
}

bool savescreenshot(QWidget& widget, const QString& name)
{
    QApplication::processEvents();
    return QDir().mkpath(ZIZ_SCREENSHOT_DIR) && widget.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/" + name + ".png");
}

namespace {
bool tabstop(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}

// A grid that moves between its cells, or an edit that types the Tab, keeps it.
bool keepstab(const QWidget* w)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
        return view->tabKeyNavigation();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->tabChangesFocus();
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->tabChangesFocus();
    return false;
}
} // namespace

void tabonto(QWidget* w)
{
    QWidget* from = w->previousInFocusChain();
    while (from != w && !tabstop(from))
        from = from->previousInFocusChain();
    if (!keepstab(from)) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        return;
    }
    // Shift+Tab from the widget after it instead.
    from = w->nextInFocusChain();
    while (from != w && !tabstop(from))
        from = from->nextInFocusChain();
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Backtab);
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

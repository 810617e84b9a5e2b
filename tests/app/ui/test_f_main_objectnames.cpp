// Object names in the real main window: every form (a window or dialog, a page docked in the
// main window, or a form docked into a page) gives each name it sets to one widget only, so
// that a lookup by name finds the control the user sees and not a stray copy.
#include "f_main.h"
#include "f_zntj.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

class objectnames : public tthirtydrawsprogramtest {};

TEST_F(objectnames, NoFormGivesOneNameToTwoWidgets)
{
    // Every page is shown once, which creates the pages and what they create at their first
    // showing; the windows opened on demand are opened and closed.
    for (int i = 0; i < main().PageControl1->count(); ++i) {
        showpage(main().PageControl1->tabData(i).toString().toUtf8().constData());
        QApplication::processEvents();
    }
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    main().n_zntj->trigger();
    ASSERT_NE(main().f_zntj, nullptr);

    std::set<const QWidget*> pages;
    for (const QScrollArea* frame : main().findChildren<QScrollArea*>())
        if (frame->objectName().startsWith("frame_") && frame->widget())
            pages.insert(frame->widget());
    ASSERT_GE(pages.size(), 8u);
    // The form a widget belongs to: its window, the page it lies on, or a form docked into
    // a page (the analysis window f_zbpxz inside 指标剖析).
    const auto formof = [&pages](const QWidget* w) {
        for (; w; w = w->parentWidget())
            if (w->isWindow() || pages.count(w) ||
                (w->objectName().startsWith("f_") && QByteArray(w->metaObject()->className()).startsWith("Tf_")))
                return w;
        return w;
    };

    // Where a widget lies in its form, for the report: the names from the form down.
    const auto pathof = [&formof](const QWidget* w) {
        const QWidget* form = formof(w);
        QString path;
        for (; w && w != form; w = w->parentWidget())
            path = "/" + (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName()) + path;
        return path.toStdString();
    };

    std::map<const QWidget*, std::map<QString, std::vector<const QWidget*>>> names;
    std::set<const QWidget*> forms;
    for (const QWidget* w : QApplication::allWidgets()) {
        const QWidget* form = formof(w);
        if (form != w)
            forms.insert(form);
        const QString name = w->objectName();
        if (form == w || name.isEmpty() || name.startsWith("qt_"))
            continue;
        // A tab bar names its own scroll buttons.
        if (qobject_cast<const QTabBar*>(w->parentWidget()) && name.startsWith("Scroll"))
            continue;
        names[form][name].push_back(w);
    }
    EXPECT_GT(forms.size(), 60u) << "the pages, the main window and the dialogs they created";
    std::string twice;
    for (const auto& [form, widgets] : names)
        for (const auto& [name, list] : widgets)
            if (list.size() > 1) {
                twice += form->objectName().toStdString() + " (" + form->metaObject()->className() + "): " +
                         name.toStdString() + "\n";
                for (const QWidget* w : list)
                    twice += "    " + pathof(w) + "\n";
            }
    EXPECT_EQ(twice, "");
}

} // namespace

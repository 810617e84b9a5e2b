// Every main page and every dialog fits the screen the program asks for (1024 x 768) with
// the bundled font; the widest pages are shown at that size.
#include "ziz_mainwindow.h"
#include "f_fxd.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_tjq.h"
#include "f_zbpx.h"
#include "f_zh.h"
#include "f_zhgl.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int screenwidth = 1024, screenheight = 768;

// The width a widget cannot be shrunk below.
int minimumwidth(const QWidget* w)
{
    return std::max(w->minimumWidth(), w->minimumSizeHint().width());
}

using mainwindowlayout = tprogramtest;

TEST_F(mainwindowlayout, EveryPageAndDialogFitsTheRequiredScreen)
{
    risingdraws();
    create();
    Tf_main& main = program->mainwindow();
    program->show();
    main.setWindowState(Qt::WindowNoState);
    for (QAction* a : {main.n_zhgl, main.n_predict, main.n_tdsh, main.n_fxd, main.n_zh, main.n_tjq, main.n_moredb,
                       main.n_zbpx})
        a->trigger();
    QApplication::processEvents();

    const QWidget* pages[] = {main.f_zhgl, main.f_predict, main.f_tdsh, main.f_fxd,
                              main.f_zh,   main.f_tjq,     main.f_moredb, main.f_zbpx};
    for (const QWidget* page : pages) {
        ASSERT_NE(page, nullptr);
        EXPECT_LE(minimumwidth(page), screenwidth) << page->objectName().toStdString();
    }
    EXPECT_LE(minimumwidth(&main), screenwidth);
    for (QWidget* w : QApplication::allWidgets()) {
        if (const auto* d = qobject_cast<QDialog*>(w)) {
            EXPECT_LE(minimumwidth(d), screenwidth) << d->metaObject()->className() << " " << d->windowTitle().toStdString();
        }
    }

    // The four widest pages at the required size.
    main.resize(screenwidth, screenheight);
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    const struct {
        QAction* item;
        const char* name;
    } shown[] = {{main.n_zhgl, "zhgl"}, {main.n_fxd, "fxd"}, {main.n_tdsh, "tdsh"}, {main.n_zh, "zh"}};
    for (const auto& s : shown) {
        s.item->trigger();
        QApplication::processEvents();
        EXPECT_LE(main.width(), screenwidth) << s.name;
        EXPECT_TRUE(main.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/main_1024_" + s.name + ".png"));
    }
}

} // namespace

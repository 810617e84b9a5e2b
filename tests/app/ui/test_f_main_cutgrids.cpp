// The analysis and statistics grids in the running window: no heading or value is wider than
// its column, at both screen sizes the program is used at.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_playway.h"
#include "f_zhb.h"
#include "f_zhfsz_set.h"
#include "u_s_dm.h"
#include "f_fxd.h"
#include "f_tjq.h"
#include "f_zhxtdb.h"
#include "u_clickedit.h"
#include "u_fxd.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class mainwindowcutgrids : public tprogramtest {
protected:
    // The columns of each shown grid under top whose heading or shown values are wider than
    // the column, as "grid column text".
    static std::vector<std::string> cutcells(QWidget* top)
    {
        std::vector<std::string> cut;
        for (QTableView* grid : top->findChildren<QTableView*>()) {
            // The views over a grid's fixed rows and columns show the grid's own widths.
            const QString name = grid->objectName();
            if (!grid->isVisible() || !grid->model() || name.endsWith("_fixedcols") || name.endsWith("_fixed") ||
                name.endsWith("_fixedcorner"))
                continue;
            const QAbstractItemModel* model = grid->model();
            const QFontMetrics fm = grid->fontMetrics();
            const int rows = model->rowCount();
            for (int c = 0; c < model->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                // A grid whose heading is its row 0 hides the view's own header.
                std::vector<QString> texts;
                if (grid->horizontalHeader()->isVisible())
                    texts.push_back(model->headerData(c, Qt::Horizontal).toString());
                for (int r = std::max(0, rows - 40); r < rows; ++r)
                    texts.push_back(model->index(r, c).data().toString());
                for (const QString& text : texts)
                    if (fm.horizontalAdvance(text) > grid->columnWidth(c)) {
                        cut.push_back(grid->objectName().toStdString() + " " + std::to_string(c) + " " +
                                      text.toStdString() + " " + std::to_string(fm.horizontalAdvance(text)) + ">" +
                                      std::to_string(grid->columnWidth(c)));
                        break;
                    }
            }
        }
        return cut;
    }
};

// Thirty draws of all ten places: the ranking of 1..10 turned three places a draw.
std::string tenplacedraws()
{
    std::string bytes;
    for (int32_t i = 0; i < 30; ++i) {
        tdraw_rec r{};
        r.fields[0] = 2009001 + i;
        for (int32_t k = 1; k <= 10; ++k)
            r.fields[k] = (k - 1 + i * 3) % 10 + 1;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

// The draw columns of the conversion, kill and shape tables at a play way of all ten places:
// each table filled by its own button, then measured at both sizes.
TEST_F(mainwindowcutgrids, TheDrawColumnsOfTheButtonFilledTablesShowTenPlacesWhole)
{
    folder.write("database/basedata0.rec", tenplacedraws());
    start();
    usetestkind(pub(), pub().cur_cpindex, true, 10, 0);
    whenshown<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        d.e_name->setText("十位");
        d.e_site->setText("123456789a");
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_playway->trigger();
    ASSERT_EQ(pub().zcount, 10);
    ASSERT_EQ(pub().workdm.recordcount(), 30);
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        main().setWindowState(Qt::WindowNoState);
        main().resize(size);
        main().n_fxd->trigger();
        QApplication::processEvents();
        Tf_fxd& fxd = *main().f_fxd;

        fxd.pc_redfxd->setCurrentIndex(tab_zhxtdb);
        QApplication::processEvents();
        Tf_zhxtdb& shapes = *fxd.ts_zhxtdb;
        for (std::size_t i = 0; i < 3; ++i)
            shapes.e_zhxtdb_zb[i]->setText(QString("z_num%1").arg(i + 1));
        QTest::mouseClick(shapes.b_zhxtdb_refresh, Qt::LeftButton);
        ASSERT_EQ(shapes.sg_zhxtdb->model()->rowCount(), 31);
        EXPECT_EQ(shapes.sg_zhxtdb->model()->index(30, 1).data().toString(), "08 09 10 01 02 03 04 05 06 07 ");
        for (const std::string& c : cutcells(&shapes))
            ADD_FAILURE() << size.width() << " " << c;
        savescreenshot(main(), QString("main_zhxtdb_tenplaces_%1").arg(size.width()));

        fxd.pc_redfxd->setCurrentIndex(tab_zhb);
        QApplication::processEvents();
        Tf_zhb& zhb = *fxd.ts_zhb;
        zhb.pc_zhb->setCurrentIndex(0);
        QTest::mouseClick(zhb.b_zhb1_refresh, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(zhb.sg_zhb1->model()->rowCount(), 31);
        for (const std::string& c : cutcells(zhb.sg_zhb1->parentWidget()))
            ADD_FAILURE() << size.width() << " " << c;
        savescreenshot(main(), QString("main_zhb1_tenplaces_%1").arg(size.width()));

        zhb.pc_zhb->setCurrentIndex(1);
        QApplication::processEvents();
        QTimer::singleShot(0, zhb.f_zhfsz_set, [&zhb] { zhb.f_zhfsz_set->Button1->click(); });
        QTest::mouseClick(zhb.b_zhbsz_start, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(zhb.sg_shaccozhb1->model()->rowCount(), 20);
        // The kill columns take the width the user chose in 杀值列的宽度.
        for (const std::string& c : cutcells(zhb.sg_shaccozhb1->parentWidget()))
            if (c.rfind("sg_shaccozhb1 4 ", 0) != 0 && c.rfind("sg_shaccozhb1 6 ", 0) != 0)
                ADD_FAILURE() << size.width() << " " << c;
        savescreenshot(main(), QString("main_shaccozhb1_tenplaces_%1").arg(size.width()));
    }
}

TEST_F(mainwindowcutgrids, NoAnalysisGridCutsItsTexts)
{
    thirtydraws();
    start();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        main().setWindowState(Qt::WindowNoState);
        main().resize(size);
        main().n_fxd->trigger();
        QApplication::processEvents();
        Tf_fxd& fxd = *main().f_fxd;
        for (int tab = 0; tab < fxd_tabcount; ++tab) {
            fxd.pc_redfxd->setCurrentIndex(tab);
            QApplication::processEvents();
            QWidget* page = fxd.pc_redfxd->currentWidget();
            // The tables a button fills; the shape table on the first numbers.
            if (tab == tab_zhxtdb)
                for (std::size_t i = 0; i < 3; ++i)
                    fxd.ts_zhxtdb->e_zhxtdb_zb[i]->setText(QString("z_num%1").arg(i + 1));
            for (const char* name : {"b_zhxtdb_refresh", "b_zhb1_refresh"})
                if (auto* fill = page->findChild<QPushButton*>(name))
                    fill->click();
            for (const char* name : {"sg_zhxtdb", "sg_zhb1"})
                if (auto* filled = page->findChild<QTableView*>(name))
                    EXPECT_GT(filled->model()->rowCount(), 20) << name;
            // Each sub-tab of the page in turn.
            QList<QTabWidget*> inner = page->findChildren<QTabWidget*>();
            if (inner.empty())
                inner.push_back(nullptr);
            for (QTabWidget* sub : inner)
                for (int s = 0; s < (sub ? sub->count() : 1); ++s) {
                    if (sub)
                        sub->setCurrentIndex(s);
                    QApplication::processEvents();
                    for (const std::string& c : cutcells(page))
                        ADD_FAILURE() << size.width() << " tab " << tab << " " << c;
                }
        }
        savescreenshot(main(), QString("main_fxd_cutgrids_%1").arg(size.width()));
        main().n_tjq->trigger();
        QApplication::processEvents();
        main().f_tjq->b_kstj->click();
        QApplication::processEvents();
        savescreenshot(main(), QString("main_tjq_cutgrids_%1").arg(size.width()));
        for (const std::string& c : cutcells(main().f_tjq))
            ADD_FAILURE() << size.width() << " tjq " << c;
    }
}

} // namespace

// The analysis and statistics grids in the running window: no heading or value is wider than
// its column, at both screen sizes the program is used at.
#include "ziz_mainwindow.h"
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
            // The view over a grid's fixed columns shows the grid's own widths.
            if (!grid->isVisible() || !grid->model() || grid->objectName().endsWith("_fixedcols"))
                continue;
            const QAbstractItemModel* model = grid->model();
            const QFontMetrics fm = grid->fontMetrics();
            const int rows = model->rowCount();
            for (int c = 0; c < model->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                std::vector<QString> texts{model->headerData(c, Qt::Horizontal).toString()};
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

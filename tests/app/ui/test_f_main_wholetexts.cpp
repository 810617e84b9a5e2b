// No caption, label, button, box or cell text of the fix/kill, plans and prediction pages, nor
// of their dialogs, is cut in the running window: at the smallest screen the program allows
// and at a full-HD one every control and column is at least as wide as the text it shows.
#include "f_advbase.h"
#include "f_fxd.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_set.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_zhgl.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The width a control needs to show its whole text; 0 for a control without one.
int neededwidth(const QWidget* w, QString& text)
{
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
            return 0;
        text = l->text();
        int widest = 0;
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest + 2 * (l->margin() + l->frameWidth());
    }
    if (const auto* b = qobject_cast<const QCheckBox*>(w)) {
        text = b->text();
        return text.isEmpty() ? 0 : b->sizeHint().width();
    }
    if (const auto* b = qobject_cast<const QRadioButton*>(w)) {
        text = b->text();
        return text.isEmpty() ? 0 : b->sizeHint().width();
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        text = b->text();
        text.remove('&');
        if (text.isEmpty())
            return 0;
        // The label is centred inside the frame.
        return fm.horizontalAdvance(text) + 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        text = g->title();
        return text.isEmpty() ? 0 : fm.horizontalAdvance(text) + 16;
    }
    return 0;
}

std::string nameof(const QWidget* w)
{
    std::string path;
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            path = p->objectName().toStdString() + (path.empty() ? "" : "/" + path);
            if (p->isWindow())
                break;
        }
    return path;
}

// What root shows cut: one line per control, and with grids per grid column, too narrow for
// its text.
std::vector<std::string> cuttexts(QWidget* root, bool grids = true)
{
    std::vector<std::string> cut;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisible())
            continue;
        QString text;
        const int need = neededwidth(w, text);
        if (need > w->width())
            cut.push_back(nameof(w) + " \"" + text.toStdString() + "\" " + std::to_string(w->width()) + " < " +
                          std::to_string(need));
        const auto* grid = grids ? qobject_cast<const QTableView*>(w) : nullptr;
        if (!grid || !grid->model() || grid->model()->rowCount() > 400)
            continue;
        const QAbstractItemModel& m = *grid->model();
        const QFontMetrics fm = grid->fontMetrics();
        for (int c = 0; c < m.columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 2)
                continue;
            for (int r = 0; r < m.rowCount(); ++r) {
                const QString cell = m.index(r, c).data().toString();
                if (cell.isEmpty() || cell.contains('\n'))
                    continue;
                if (fm.horizontalAdvance(cell) + 2 > grid->columnWidth(c)) {
                    cut.push_back(nameof(grid) + " column " + std::to_string(c) + " row " + std::to_string(r) +
                                  " \"" + cell.toStdString() + "\" " + std::to_string(grid->columnWidth(c)) +
                                  " < " + std::to_string(fm.horizontalAdvance(cell) + 2));
                    break;
                }
            }
        }
    }
    return cut;
}

class wholetexts : public tthirtydrawsprogramtest {
public:
    // Every tab of the page's tab widget in turn, with the window at width x height.
    std::vector<std::string> pagecuts(const char* sheet, QTabWidget* tabs, int width, int height, bool grids = true)
    {
        main().resize(width, height);
        std::vector<std::string> cut;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const std::string& c : cuttexts(tabs->widget(i), grids))
                cut.push_back(std::string(sheet) + " " + std::to_string(width) + "x" + std::to_string(height) + ": " + c);
        }
        EXPECT_TRUE(savescreenshot(main(), QString("main_wholetexts_%1_%2x%3").arg(tabs->objectName()).arg(width).arg(height)));
        return cut;
    }
};

TEST_F(wholetexts, TheSchemePlanAndPredictionPagesShowEveryTextWhole)
{
    std::vector<std::string> cut;
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        // The back-test grids keep the widths their samples give (the shape grid's draw column
        // is 1 pixel wide under its repeated caption); their own tests measure them.
        showpage("ts_tdsh");
        for (const std::string& c : pagecuts("定胆杀号", main().f_tdsh->pc_tdsh, w, h, false))
            cut.push_back(c);
        showpage("ts_zhgl");
        for (const std::string& c : pagecuts("追号攻略", main().f_zhgl->pc_zhgl, w, h))
            cut.push_back(c);
        showpage("ts_predict");
        for (const std::string& c : pagecuts("预测集锦", main().f_predict->pc_predict, w, h))
            cut.push_back(c);
    }
    for (const std::string& c : cut)
        ADD_FAILURE() << c;
}

TEST_F(wholetexts, TheirDialogsShowEveryTextWhole)
{
    showpage("ts_tdsh");
    showpage("ts_zhgl");
    showpage("ts_predict");
    const std::set<QString> names = {"f_bh",       "f_bh_search_set", "f_collectgs", "f_dyz",
                                     "f_dztj_set", "f_edit",      "f_fazh",
                                     "f_fazh_set", "f_jgcl",          "f_jhfatj",    "f_mlszh_set",
                                     "f_predict_scfa", "f_resultjq",  "f_scfa",      "f_sh_pltj",
                                     "f_tdsh_dctj", "f_tdsh_tj",      "f_zbcollect", "f_zhgl_searchgs",
                                     "f_zhgl_ssjh_editor", "f_zhgl_ssjh_gs_library"};
    std::set<QString> seen;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || !names.count(d->objectName()) || seen.count(d->objectName()))
            continue;
        seen.insert(d->objectName());
        // Shown without its own start-up handlers, as the layout gives it.
        d->setAttribute(Qt::WA_DontShowOnScreen);
        d->QWidget::setVisible(true);
        QApplication::processEvents();
        for (const std::string& c : cuttexts(d))
            ADD_FAILURE() << c;
        d->QWidget::setVisible(false);
    }
    EXPECT_FALSE(seen.empty());
}

// Every tab of each tab widget inside root in turn (the window as it stands otherwise).
std::vector<std::string> tabbedcuts(QWidget* root, const std::string& where)
{
    std::vector<std::string> cut;
    for (const std::string& c : cuttexts(root, false))
        cut.push_back(where + ": " + c);
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const std::string& c : cuttexts(tabs->widget(i), false))
                cut.push_back(where + " " + tabs->tabText(i).toStdString() + ": " + c);
        }
    return cut;
}

// The more-charts and analysis pages at both sizes; the settings page as 参数设置 opens it,
// tab by tab; the dialogs of the alarm list, the limit-condition search, the advanced
// conditions, the scheme combination and the chart editor as their layout gives them.
TEST_F(wholetexts, TheSettingsMoreChartsAnalysisPagesAndTheirDialogsShowEveryTextWhole)
{
    std::vector<std::string> cut;
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        main().n_moredb->trigger();
        QApplication::processEvents();
        for (const std::string& c : pagecuts("更多图表", main().f_moredb->pc_moredb, w, h))
            cut.push_back(c);
        showpage("ts_fxd");
        for (const std::string& c : pagecuts("综合分析", main().f_fxd->pc_redfxd, w, h, false))
            cut.push_back(c);
    }
    main().resize(1024, 768);
    bool opened = false;
    whenvisible<Tf_set>(main().f_set, [&](Tf_set& s) {
        opened = true;
        for (const std::string& c : tabbedcuts(&s, "设置"))
            cut.push_back(c);
        EXPECT_TRUE(savescreenshot(s, "wholetexts_f_set"));
        s.b_cancel->click();
    });
    main().n_set->trigger();
    EXPECT_TRUE(opened);

    const std::set<QString> names = {"f_alarm_set", "f_tjfh", "f_searchcond", "f_fazh", "f_fazh_set",
                                     "f_grid_editor", "f_ver_zsd_style_editor", "f_chart_set", "f_inform"};
    std::set<std::string> seen;
    for (QWidget* w : QApplication::allWidgets()) {
        const bool adv = qobject_cast<Tf_advbase*>(w) != nullptr;
        if (!w->isWindow() || (!adv && !names.count(w->objectName())))
            continue;
        const std::string name = adv ? w->windowTitle().toStdString() : w->objectName().toStdString();
        if (!seen.insert(name).second)
            continue;
        w->setAttribute(Qt::WA_DontShowOnScreen);
        w->QWidget::setVisible(true);
        QApplication::processEvents();
        for (const std::string& c : tabbedcuts(w, name))
            cut.push_back(c);
        w->QWidget::setVisible(false);
    }
    EXPECT_GE(seen.size(), 8u);
    for (const std::string& c : cut)
        ADD_FAILURE() << c;
}

} // namespace

#pragma once
// The number-group page's runs as the user starts them from the main window, for the tests
// that judge a hand-over by what its receiver then does.
#include "f_fxd.h"
#include "f_main.h"
#include "f_tdsh.h"
#include "f_ver_zsd.h"
#include "f_zh.h"
#include "u_gridadmin.h"
#include "u_public.h"
#include "u_vergrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// 常规过滤 on the number-group page: the groups it keeps, in the result list's order.
inline std::vector<std::vector<int32_t>> zhfiltered(Tf_main& main, tpublic& pub)
{
    main.n_zh->trigger();
    QApplication::processEvents();
    main.f_zh->b_filter->click();
    QApplication::processEvents();
    std::vector<std::vector<int32_t>> out;
    for (int32_t r = 1; r <= pub.zh_result_count; ++r) {
        const auto& row = pub.zh_result->row(r);
        out.emplace_back(row.begin(), row.begin() + pub.zcount);
    }
    return out;
}

// Every row of a condition list removed with its own delete button (some lists delete the
// current row only).
inline void clearcondlist(QListWidget* list, QPushButton* remove)
{
    for (int left = list->count(); left > 0; --left) {
        list->setCurrentRow(0);
        list->selectAll();
        remove->click();
        QApplication::processEvents();
        if (list->count() == 0)
            break;
    }
    ASSERT_EQ(list->count(), 0);
}

// A fix/kill tab whose scheme 1 holds constant formulas, back-tested from its first issue;
// then its 预测转至过滤.
inline void tdshforecasttozh(Tf_main& main, ttdshtab t, const std::vector<std::string>& formulas)
{
    main.n_tdsh->trigger();
    QApplication::processEvents();
    Tf_tdsh& page = *main.f_tdsh;
    ttdshtabui& u = page.tab(t);
    for (std::size_t i = 0; i < formulas.size(); ++i)
        page.tdsh().fa(t).line(1, static_cast<int32_t>(i + 1)) = formulas[i];
    page.pc_tdsh->setCurrentWidget(u.sheet);
    u.cb_gsgs->setCurrentIndex(static_cast<int>(formulas.size()) - 1);
    u.cb_qsq->setCurrentIndex(0);
    QTest::mouseClick(u.b_start, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(u.b_convtocond->isEnabled());
    QTest::mouseClick(u.b_convtocond, Qt::LeftButton);
    QApplication::processEvents();
}

// 纵向走势 in front on a chart "图A" of the columns, the chart selected in its tree.
inline Tf_ver_zsd& showverchart(Tf_main& main, tpublic& pub, const std::vector<titem_data_info>& columns)
{
    tgrid_item chart;
    chart.str_grid_mm = "图A";
    chart.items = columns;
    pub.grid_admin.classes.classnames = {"常用"};
    pub.grid_admin.setting.grids = {chart};
    main.n_fxd->trigger();
    Tf_ver_zsd& ver = *main.f_fxd->ts_ver_zsd;
    main.f_fxd->pc_redfxd->setCurrentWidget(&ver);
    QApplication::processEvents();
    ver.fill_tv_grid();
    ver.b_tv_grid_gxClick();
    const QList<QTreeWidgetItem*> found = ver.tv_grid->findItems("图A", Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1);
    if (!found.empty())
        ver.tv_grid->setCurrentItem(found[0]);
    QApplication::processEvents();
    return ver;
}
inline Tf_ver_zsd& showverchart(Tf_main& main, tpublic& pub, const titem_data_info& column)
{
    return showverchart(main, pub, std::vector<titem_data_info>{column});
}

// The row of the vertical chart's last painting that holds its picks (-1: none).
inline int32_t verpickrow(const t_s_grid& g)
{
    for (int32_t r = 0; r < g.rowcount; ++r)
        if (g.getcelltext(0, r).find("选号区") != std::string::npos)
            return r;
    return -1;
}

// A click with button in the middle-left of grid cell (col, row) of the vertical chart.
inline void clickverchart(Tf_ver_zsd& ver, int32_t col, int32_t row, Qt::MouseButton button)
{
    const t_s_grid& g = ver.chart().vergrid;
    const trect cell = g.extent(col, row);
    QTest::mouseClick(ver.i_ver_zsd, button, {}, QPoint(g.rect.left + cell.left - g.hscroll + 3, g.rect.top + cell.top + 3));
}

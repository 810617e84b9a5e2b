#pragma once
// The chart tab of the vertical chart fixture with the chart dialogs and scripted links:
// chart "图A" (class 常用) selected, a second class 形态, the system indicators 和值, 一位
// and 跨度.
#include "chartlinks_testing.h"
#include "f_ver_zsd.h"
#include "u_chartforms.h"
#include "vergrid_testing.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

class tchartuilinks final : public tnullchartlinks {
public:
    txhqtogl window;
    int32_t shown = 0, closed = 0;
    std::vector<tvaluepick> valuepicks;
    std::vector<int32_t> tick; // items to tick in the chooser; empty: cancelled
    std::vector<std::string> analysed;

    void showhint(const std::string&) override {}
    bool askforecast(const std::string&, std::string&) override { return false; }
    void notifyviews(int32_t) override {}
    txhqtogl* xhqtogl() override { return &window; }
    void showxhqtogl(int32_t, int32_t) override { ++shown; }
    void closexhqtogl() override { ++closed; }
    bool choosextqz(tvaluepick& pick) override
    {
        valuepicks.push_back(pick);
        pick.checked = tick;
        return !tick.empty();
    }
    void analysezb(const std::string& code, const std::string& name) override { analysed.push_back(code + " " + name); }
};

class chartuitest : public vergridtest {
protected:
    tchartuilinks links;
    std::unique_ptr<QWidget> owner; // parent of the dialogs
    tchartforms forms;
    std::unique_ptr<Tf_ver_zsd> tab;

    void SetUp() override
    {
        vergridtest::SetUp();
        ensureqtapp();
        tzbcollect_node group;
        group.zb_group = "常用指标";
        group.add("z_hz", "和值");
        group.add("z_num1", "一位");
        group.add("z_kd", "跨度");
        pub.zbcollect.sysgroups = {group};
        pub.zbcollect.syscount = 1;
        pub.grid_admin.classes.classnames = {"常用", "形态"};
        titem_data_info jo = vercolumn(gt_trend, "z_hz", 0, 9, 1);
        jo.str_caption = "和值";
        titem_data_info d = vercolumn(gt_distribution, "z_num1", 1, 10);
        d.str_caption = "分布";
        d.str_b = "z_num1\\z_num2\\z_num3\\2";
        pub.grid_admin.setting.grids = {verchart("图A", 0, {jo, d, vercolumn(gt_trend, "z_num1", 0, 9)})};
        owner = std::make_unique<QWidget>();
        forms.create(pub, owner.get());
        forms.uselinks(links);
        tab = std::make_unique<Tf_ver_zsd>(pub, links);
        tab->uselinks(links, forms);
        tab->resize(1100, 700);
        tab->show();
        QApplication::processEvents();
        tab->fill_tv_grid();
        tab->b_tv_grid_gxClick();
        selectnode("图A");
    }
    void TearDown() override
    {
        tab.reset();
        owner.reset();
    }

    void selectnode(const std::string& text)
    {
        const QList<QTreeWidgetItem*> found =
            tab->tv_grid->findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text;
        tab->tv_grid->setCurrentItem(found[0]);
    }
    std::vector<std::string> treetexts() const
    {
        std::vector<std::string> out;
        for (QTreeWidgetItemIterator it(tab->tv_grid); *it; ++it)
            out.push_back((*it)->text(0).toStdString());
        return out;
    }
    // Runs act on the modal dialog that the next command opens.
    static void onmodal(std::function<void(QWidget&)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            act(*w);
        });
    }
    // A point of the image inside cell (sub-column j of chart column i, row r).
    QPoint cellpoint(int32_t i, int32_t j, int32_t r) const
    {
        const t_s_grid& g = tab->chart().vergrid;
        const trect e = g.extent(g.datainfo.items[i].firstcol + j, r);
        return {g.rect.left + e.left - g.hscroll + 3, g.rect.top + e.top + 3};
    }
};

// Coming back to a page shows its active tab as it was left; what came while another page lay
// on top (new draws, another play way, a reloaded indicator set) shows at the return.
#include "f_main.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_zbpx.h"
#include "f_zhgl.h"
#include "u_bus.h"
#include "u_zbcollect.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>

namespace {

class mainwindowreturns : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        thirtydraws();
        startsized();
    }
    // Puts a mark by hand on what the page shows; the predicate tells whether it is still there.
    using tmark = std::function<std::function<bool()>()>;

    // The last cell of a grid, picked by hand: a grid shown afresh forgets it.
    static tmark pickedcell(QTableView* view)
    {
        return [view] {
            const QAbstractItemModel* m = view->model();
            const QModelIndex at = m->index(m->rowCount() - 1, m->columnCount() - 1);
            EXPECT_TRUE(at.isValid());
            view->setCurrentIndex(at);
            return std::function<bool()>([view, at] { return view->currentIndex() == at; });
        };
    }
};

TEST_F(mainwindowreturns, APageShowsItsTabAfreshOnlyAfterAChangeHeldBack)
{
    Tf_main& m = main();
    struct tcase {
        const char* sheet;
        std::function<void()> open; // the page shown, on the tab the mark goes on
        tmark mark;
        int32_t change; // the message that recomputes the tab
    };
    const tcase cases[] = {
        {"ts_zhgl", [] {},
         [&m] {
             m.f_zhgl->m_ssjh->setPlainText("手写");
             return std::function<bool()>([&m] { return m.f_zhgl->m_ssjh->toPlainText() == "手写"; });
         },
         wm_datachanged},
        {"ts_zhgl", [] {},
         [&m] {
             m.f_zhgl->m_ssjh->setPlainText("手写");
             return std::function<bool()>([&m] { return m.f_zhgl->m_ssjh->toPlainText() == "手写"; });
         },
         wm_playwaychanged},
        {"ts_predict", [&m] { m.f_predict->pc_predict->setCurrentWidget(m.f_predict->ts_mldz); },
         pickedcell(m.f_predict->sg_mldz), wm_datachanged},
        {"ts_tdsh", [] {}, pickedcell(m.f_tdsh->tab(ttdshtab::hmsh).sg), wm_datachanged},
        {"ts_tdsh", [] {}, pickedcell(m.f_tdsh->tab(ttdshtab::hmsh).sg), wm_playwaychanged},
        {"ts_zbpx",
         [this, &m] {
             tzbcollect_node group;
             group.zb_group = "常用";
             group.add("z_hz", "和值");
             group.add("z_kd", "跨度");
             pub().zbcollect.sysgroups = {group};
             pub().zbcollect.syscount = 1;
             m.f_zbpx->pg_zbcollect->setCurrentWidget(m.f_zbpx->ts_syszb);
         },
         [&m] {
             QTreeWidget* tree = m.f_zbpx->tv_syszb;
             QTreeWidgetItem* last = nullptr;
             for (QTreeWidgetItemIterator it(tree); *it; ++it)
                 last = *it;
             EXPECT_NE(last, nullptr);
             tree->setCurrentItem(last);
             const QString text = last ? last->text(0) : QString();
             return std::function<bool()>([tree, text] {
                 return tree->currentItem() && tree->currentItem()->text(0) == text;
             });
         },
         wm_zbsetchanged},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.change));
        showpage(c.sheet);
        c.open();
        QApplication::processEvents();
        const std::function<bool()> kept = c.mark();
        showpage("ts_tjq");
        showpage(c.sheet);
        EXPECT_TRUE(kept()) << "a return with nothing changed";
        EXPECT_TRUE(savescreenshot(m, QString("main_return_") + c.sheet));

        showpage("ts_tjq");
        m.broadcast(c.change);
        showpage(c.sheet);
        EXPECT_FALSE(kept()) << "a return after the change";
    }
}

} // namespace

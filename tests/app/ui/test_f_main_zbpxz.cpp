// The analysis window in the main window: its components at start, and a condition made by
// 过滤设置 reaching the number-group page's list with the line the window wrote.
#include "f_filter_zbpxz.h"
#include "f_main.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(mainwindowzbpxz, FilterSettingReachesTheNumberGroupList)
{
    ensureqtapp();
    QApplication::setQuitOnLastWindowClosed(false);
    ttempfolder folder;
    tscriptednotifier notes;
    tprogram program(folder.path(), &notes);
    Tf_main& main = program.mainwindow();
    program.show();
    tpublic& pub = main.pub();
    EXPECT_EQ(pub.zbpxz_zj1.count, 8) << "the start components";
    EXPECT_EQ(pub.zbpxz_zj1.items[8].firstcolumn, 27);

    ASSERT_NE(main.f_zh, nullptr);
    Tf_zbpxz& f = *main.indicatorforms.f_zbpxz;
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
        pub.workdm.record(r).fields[zbpxz_field] = 4;
    pub.tofilter_zb = "z_hz";
    tzbpxzseries series;
    series.minvalue = 0;
    series.maxvalue = 9;
    series.caption = series.zbcaption = "和值";
    f.setseries(series);
    const int before = main.f_zh->lb_selfzb->count();
    Tf_filter_zbpxz& dialog = *main.indicatorforms.f_filter_zbpxz;
    QTimer::singleShot(0, &dialog, [&] { dialog.b_zqgl->click(); });
    f.b_ftc_filter->click();
    ASSERT_EQ(pub.selfzb_count, 1);
    ASSERT_EQ(main.f_zh->lb_selfzb->count(), before + 1);
    EXPECT_TRUE(main.f_zh->lb_selfzb->item(before)->text().startsWith("和值  取值: "));
    EXPECT_EQ(notes.messages.back(), "和值过滤设置成功。可在超强组号的自定义指标列表框中查看。");
}

} // namespace

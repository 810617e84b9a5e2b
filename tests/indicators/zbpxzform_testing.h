#pragma once
// The analysis window's form tests: a fresh state with draws whose series is written in
// field 23, a series to show, a real click on a tab and the screenshots.
#include "f_zbpxz.h"
#include "u_public.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

class zbpxzform : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override
    {
        ensureqtapp();
        pub.zcount = 5;
    }

    // count draws 2009001.. whose first number is value(i) and whose field 23 holds it too.
    void draws(int32_t count, const std::function<int32_t(int32_t)>& value)
    {
        std::vector<std::vector<int32_t>> rows;
        for (int32_t i = 0; i < count; ++i)
            rows.push_back({value(i), 2, 3, 4, 5});
        filldraws(pub.workdm, rows, 2009001);
        for (int32_t r = 1; r <= count; ++r)
            pub.workdm.editrecord(r).fields[zbpxz_field] = value(r - 1);
    }

    static tzbpxzseries range(int32_t min, int32_t max, const std::string& zbcaption)
    {
        tzbpxzseries s;
        s.minvalue = min;
        s.maxvalue = max;
        s.caption = zbcaption + "（过滤助手）";
        s.zbcaption = zbcaption;
        return s;
    }

    static void clicktab(Tf_zbpxz& f, QWidget* tab)
    {
        QTabBar* bar = f.pc_zbpxz->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.pc_zbpxz->indexOf(tab)).center());
        QCoreApplication::processEvents(); // the tab's layout gives its image the final size
    }

    static void screenshot(QWidget& w, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
        EXPECT_TRUE(w.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/" + name + ".png"));
    }

    static bool blank(const QImage& img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }
};

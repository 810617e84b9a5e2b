#include "f_zsddemo.h"
#include "u_cpstyle.h"
#include "u_public.h"
#include "u_selfdraw.h"
#include "u_workdm.h"
#include "u_zsdview.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

#ifndef ZIZ_PROGRAMDIR
#define ZIZ_PROGRAMDIR ""
#endif

class zsddemo : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override
    {
        ensureqtapp();
        loadtilestrips(ZIZ_PROGRAMDIR);
        usekind(pub, {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "", ""});
        pub.curdatainfo().str_playway_site = "123456789a";
        // 120 draws, each a shuffle of 1..10 from a fixed seed.
        std::mt19937 random(2009);
        std::array<int32_t, 10> ranks;
        for (int d = 0; d < 120; ++d) {
            std::iota(ranks.begin(), ranks.end(), 1);
            for (int i = 9; i > 0; --i)
                std::swap(ranks[i], ranks[random() % (i + 1)]);
            adddraw(pub.basedm, 2009001 + d, ranks);
        }
        ASSERT_TRUE(rebuildworkdm(pub));
    }

    void TearDown() override { freetilestrips(); }
};

// The column of draw i (1..100) and the row of number v in the demo's table.
QPoint cellcentre(int i, int v)
{
    return {30 + (i - 1) * 18 + 5, 4 + 18 + (10 - v) * 18 + 10};
}

bool reddish(QRgb c)
{
    return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}

TEST_F(zsddemo, PaintsTheLastHundredDrawsWithTilesAndSavesThePicture)
{
    Tf_zsddemo f(pub);
    f.show();
    ASSERT_EQ(f.zsd.last, zsddemo_draws);
    EXPECT_EQ(f.zsd.points[1].qh, 2009021);

    f.cb_site->setFocus();
    QTest::keyClick(f.cb_site, Qt::Key_Down);
    ASSERT_EQ(f.site, 2);
    for (int32_t i = 1; i <= zsddemo_draws; ++i)
        ASSERT_EQ(f.zsd.points[i].value, pub.workdm.record(20 + i).fields[2]) << i;

    const QImage& picture = f.picture();
    for (int32_t i : {1, 37, 100}) {
        const int32_t drawn = f.zsd.points[i].value;
        const int32_t other = drawn % 10 + 1;
        EXPECT_TRUE(reddish(picture.pixel(cellcentre(i, drawn)))) << i;
        EXPECT_FALSE(reddish(picture.pixel(cellcentre(i, other)))) << i;
    }

    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    const QString file = QString(ZIZ_SCREENSHOT_DIR) + "/trend.png";
    ASSERT_TRUE(picture.save(file));
    EXPECT_EQ(QImage(file).size(), picture.size());
}

} // namespace

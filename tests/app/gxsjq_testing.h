#pragma once
// The state of the draw database tests: the 6+1 kind "双色球" (main 1..33, special 1..16
// labelled 蓝号) with three raw draws, the first with its draw time.
#include "u_cpstyle.h"
#include "u_public.h"
#include "ziz_teststate.h"

inline void usegxsjqstate(tpublic& pub)
{
    tcpstyle cp = defaultcpstyle(0);
    cp.cpname = "双色球";
    usekind(pub, cp);
    setcplabels(pub);
    adddraw(pub.basedm, 2009001, {1, 2, 3, 4, 5, 6, 7}, "2009年01月01日 21:30");
    adddraw(pub.basedm, 2009002, {8, 9, 10, 11, 12, 13, 14});
    adddraw(pub.basedm, 2009003, {20, 21, 22, 23, 24, 25, 16});
}

#include "f_gxsjq.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Types a draw of 111213141516 + 09 under issue into 数据添加 and presses 添加, as a user does.
inline void typeandadddraw(Tf_gxsjq& g, const QString& issue)
{
    g.e_qs->home(false);
    QTest::keyClicks(g.e_qs, issue);
    QTest::keyClicks(g.e_zh, "111213141516");
    QTest::keyClicks(g.e_spec, "09");
    QTest::mouseClick(g.b_add, Qt::LeftButton);
}

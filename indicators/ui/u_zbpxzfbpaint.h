#pragma once
// The images of 数据分布图, 田野走势图, 按期数分段走势 and 单个取值遗漏走势, painted from the
// frames and points u_zbpxzfb and u_zbpxzqd compute.
#include "u_zbpxzfb.h"
#include "u_zbpxzqd.h"

#include <QImage>

class QFont;
class t_s_dm;

// Draws on rows: the frame, the purple lines between groups, each draw's value in a blue
// circle joined to the one before. tyzsd: the frame of 田野走势图, whose y labels are as wide
// as its first row.
QImage paintrowimage(trowimage& img, t_s_dm& dm, QSize size, const QFont& font, bool tyzsd);
// 按期数分段走势: the segments' figures, each with its issues under its position.
QImage paintqd(tqdimage& img, t_s_dm& dm, QSize size, const QFont& font);
// 单个取值遗漏走势: the omissions above, their changes below.
QImage paintdgqzyl(tylimage& img, t_s_dm& dm, QSize size, const QFont& font);

#include "f_dgqzylzs.h"

#include "f_zbpxz.h"
#include "u_dgqzyl.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_fxdparts.h"
#include "u_fxd.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbpxzfbpaint.h"
#include "u_zbpxzpaint.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

Tf_dgqzylzs::Tf_dgqzylzs(tpublic& pub, QWidget* parent) : QWidget(parent), pub_(pub)
{
    setObjectName("ts_dgqzylzs");
    auto* panel = named(new QWidget(this), "p_dgqzylzs");
    i_dgqzylzs = named(new tzbpxzimage(panel), "i_dgqzylzs");
    (new QVBoxLayout(panel))->addWidget(i_dgqzylzs);
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    sb_dgqzylzs_h = zbpxzimagebar(this, "sb_dgqzylzs_h");
    gb_dgqzylzs = named(new QGroupBox(this), "gb_dgqzylzs");
    cb_dgqzylzs = named(new QComboBox(gb_dgqzylzs), "cb_dgqzylzs");
    typedbox(cb_dgqzylzs);
    for (int n = 1; n <= 49; ++n)
        cb_dgqzylzs->addItem(q(inttostr2(n)));
    cb_dgqzylzs->setCurrentText("01");
    Button42 = named(new QPushButton("指标剖析", gb_dgqzylzs), "Button42");
    auto* row = new QHBoxLayout(gb_dgqzylzs);
    row->addWidget(new QLabel("号码", gb_dgqzylzs));
    row->addWidget(cb_dgqzylzs);
    row->addWidget(Button42);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(panel, 1);
    column->addWidget(sb_dgqzylzs_h);
    column->addWidget(gb_dgqzylzs);

    onnumberentered(cb_dgqzylzs, [this] { ts_dgqzylzsShow(); });
    // Every typed text redraws at once; one that is no number gives the conversion message.
    ontypedvalue(cb_dgqzylzs, [this] { ts_dgqzylzsShow(); });
    connect(sb_dgqzylzs_h, &QScrollBar::valueChanged, this, [this](int v) { sb_dgqzylzs_hChange(v); });
    connect(Button42, &QPushButton::clicked, this, [this] { Button42Click(); });
    connect(i_dgqzylzs, &tzbpxzimage::mousemoved, this, [this](int x, int y) { i_hzzsMouseMove(x, y); });
    connect(i_dgqzylzs, &tzbpxzimage::resized, this, [this] {
        if (isVisible())
            paint_dgqzyl();
    });
}

void Tf_dgqzylzs::ts_dgqzylzsShow()
{
    int32_t number = 0;
    if (!wholenumber(cb_dgqzylzs->currentText().toStdString(), number)) {
        pub_.notifier->showmessage(notintmsg(cb_dgqzylzs->currentText().trimmed().toStdString()));
        return;
    }
    calc_dgqzyl(number);
    seriestext_ = cb_dgqzylzs->currentText().toStdString();
    paint_dgqzyl();
    const QSignalBlocker quiet(sb_dgqzylzs_h);
    sb_dgqzylzs_h->setPageStep(10);
    sb_dgqzylzs_h->setRange(1, std::max<int>(1, int(dgqzyl_series.items.size())));
    sb_dgqzylzs_h->setValue(dgqzyl_series.ylfirst);
}

void Tf_dgqzylzs::calc_dgqzyl(int32_t number)
{
    dgqzyl_series = ::calc_dgqzyl(pub_, number);
}

void Tf_dgqzylzs::paint_dgqzyl()
{
    t_s_dm& dm = pub_.workdm;
    const bool forecast = !dm.isempty() && dm.record(dm.recordcount()).fields[0] == qh_predict;
    tylimage img = dgqzylimage(dgqzyl_series, dgqzyl_series.ylfirst, seriestext_, forecast, i_dgqzylzs->width(),
                               i_dgqzylzs->height());
    i_dgqzylzs->setpicture(paintdgqzyl(img, dm, i_dgqzylzs->size(), i_dgqzylzs->font()));
    zbzs_lastx = zbzs_lasty = -1;
    i_dgqzylzs->setcross(-1, -1);
}

void Tf_dgqzylzs::sb_dgqzylzs_hChange(int position)
{
    dgqzyl_series.ylfirst = position;
    paint_dgqzyl();
}

void Tf_dgqzylzs::i_hzzsMouseMove(int x, int y)
{
    // The cross lies over the picture, so moving it leaves the charts untouched.
    zbzs_lastx = x;
    zbzs_lasty = y;
    i_dgqzylzs->setcross(x, y);
}

void Tf_dgqzylzs::Button42Click()
{
    if (zbpxz_)
        dgqzyl_zbpxz(pub_, *zbpxz_, dgqzyl_series, seriestext_);
}

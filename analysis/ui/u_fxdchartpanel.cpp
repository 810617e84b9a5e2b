#include "u_fxdchartpanel.h"

#include "u_formparts.h"
#include "f_zbchoose.h"
#include "f_zbpx.h"
#include "u_fxd.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbzhfx.h"
#include "u_zhadder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

tfxdchartpanel::tfxdchartpanel(const tfxdpanelnames& names, tfxdstate& fxd, std::function<void()> refresh,
                               QWidget* parent)
    : QWidget(parent)
{
    sb = named(new QScrollBar(Qt::Horizontal, this), names.sb);
    sb->setRange(0, 0);
    chart = new tfxdchart(names.chart, sb, this);
    chart->setMinimumSize(300, 200);
    zsd = named(new QCheckBox("走势图", this), names.zsd);
    zsd->setChecked(true);
    bar = named(new QCheckBox("振幅条形图", this), names.bar);
    larger = named(new QPushButton("放大", this), names.larger);
    smaller = named(new QPushButton("缩小", this), names.smaller);
    buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{zsd, bar, larger, smaller})
        buttons->addWidget(w);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chart, 1);
    column->addWidget(sb);
    column->addLayout(buttons);
    for (QCheckBox* c : {zsd, bar})
        connect(c, &QCheckBox::clicked, this, refresh);
    connect(larger, &QPushButton::clicked, chart, &tfxdchart::zoomin);
    connect(smaller, &QPushButton::clicked, chart, &tfxdchart::zoomout);
    connect(chart, &tfxdchart::chartsetrequested, this, &tfxdchartpanel::chartsetrequested);
    connect(chart, &tfxdchart::mousemoved, this, [this, &fxd](int x, int y) {
        draw_chart_cross(*chart, x, y);
        fxd.chart_lastx = x;
        fxd.chart_lasty = y;
    });
}

bool tfxdchartpanel::show(tpublic& pub, const std::string& formula, const QString& title)
{
    chart->showseries(zsd->isChecked(), bar->isChecked());
    const bool ok = chart->refresh(pub, formula);
    if (ok)
        chart->settitle(title);
    return ok;
}

void draw_chart_cross(tfxdchart& chart, int x, int y)
{
    chart.setcross(x, y);
}

void fxd_tozbpx(Tf_zbpx* zbpx, const std::string& formula)
{
    if (zbpx)
        zbpx->analyse(formula, trim(formula), "", "");
}

void fxd_tofilter(tpublic& pub, const std::string& formula)
{
    if (pub.zhadder)
        pub.zhadder->addforselfzb(formula, formula);
}

QPushButton* addpanelbutton(tfxdchartpanel* panel, const char* name, const char* caption)
{
    auto* b = named(new QPushButton(caption, panel), name);
    panel->buttons->addWidget(b);
    return b;
}

QComboBox* listcombo(QWidget* parent, const char* name, std::span<const char* const> items)
{
    auto* c = named(new QComboBox(parent), name);
    for (const char* item : items)
        c->addItem(item);
    return c;
}

bool pickzb(Tf_zbchoose* chooser, QLineEdit* box, bool barecode)
{
    if (!chooser)
        return false;
    const tfxdboxparts parts = fxd_boxparts(box->text().toStdString(), barecode);
    chooser->e_zbname->setText(q(parts.name));
    chooser->e_zbcode->setText(q(parts.code));
    chooser->setWindowTitle("指标选择");
    chooser->showmode = tzbshowmode::all;
    if (chooser->exec() != QDialog::Accepted)
        return false;
    QString code = chooser->e_zbcode->text();
    code.remove(' ');
    box->setText(chooser->e_zbname->text() + " " + code);
    return true;
}

#include "f_chart_set.h"

#include "u_chartsets.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_s_grid.h"
#include "u_text.h"
#include "u_updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

struct tnamedcolor {
    const char* name;
    tcolor color;
};
constexpr tnamedcolor colors[] = {
    {"黑色", rgb(0, 0, 0)},       {"栗色", rgb(128, 0, 0)},     {"绿色", rgb(0, 128, 0)},
    {"橄榄色", rgb(128, 128, 0)}, {"藏青", rgb(0, 0, 128)},     {"紫色", rgb(128, 0, 128)},
    {"蓝绿", rgb(0, 128, 128)},   {"灰色", rgb(128, 128, 128)}, {"银色", rgb(192, 192, 192)},
    {"红色", rgb(255, 0, 0)},     {"黄绿", rgb(0, 255, 0)},     {"黄色", rgb(255, 255, 0)},
    {"蓝色", rgb(0, 0, 255)},     {"紫红", rgb(255, 0, 255)},   {"浅绿", rgb(0, 255, 255)},
    {"白色", rgb(255, 255, 255)},
};

QComboBox* colorbox(QWidget* parent, const char* name)
{
    auto* box = named(new QComboBox(parent), name);
    for (const tnamedcolor& c : colors)
        box->addItem(QString::fromUtf8(c.name), c.color);
    return box;
}

// Selects the colour, adding it as "RGB(r,g,b)" when it is no named one.
void setcolor(QComboBox* box, tcolor color)
{
    int at = box->findData(color);
    if (at < 0) {
        box->addItem(QString("RGB(%1,%2,%3)").arg(getrvalue(color)).arg(getgvalue(color)).arg(getbvalue(color)),
                     color);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

// A byte field: the text as typed, refused by 确定 when it is no number of 0..255.
QWidget* numberbox(QWidget* parent, const char* name, QLineEdit*& edit)
{
    return updownedit(parent, name, "0", 0, 255, edit);
}

} // namespace

Tf_chart_set::Tf_chart_set(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_chart_set");
    setWindowTitle("图表设置");
    cb_show3d = named(new QCheckBox("显示三维", this), "cb_show3d");
    cb_shownet = named(new QCheckBox("显示网格", this), "cb_shownet");
    cb_showmark = named(new QCheckBox("显示标识", this), "cb_showmark");
    cb_showpoint = named(new QCheckBox("显示节点", this), "cb_showpoint");
    cb_showpointborder = named(new QCheckBox("显示节点边框", this), "cb_showpointborder");
    QWidget* point_width_box = numberbox(this, "e_point_width", e_point_width);
    QWidget* point_height_box = numberbox(this, "e_point_height", e_point_height);
    combo_point_style = named(new QComboBox(this), "combo_point_style");
    for (const char* s : chartset_pointstyles)
        combo_point_style->addItem(QString::fromUtf8(s));
    QWidget* pointborder_width_box = numberbox(this, "e_pointborder_width", e_pointborder_width);
    ColorBox_point = colorbox(this, "ColorBox_point");
    colorbox_pointborder = colorbox(this, "colorbox_pointborder");
    QWidget* line_width_box = numberbox(this, "e_line_width", e_line_width);
    ColorBox_line = colorbox(this, "ColorBox_line");
    QWidget* mark_font_size_box = numberbox(this, "e_mark_font_size", e_mark_font_size);
    colorbox_mark_font = colorbox(this, "colorbox_mark_font");

    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    auto* column = new QVBoxLayout(this);
    for (QCheckBox* b : {cb_show3d, cb_shownet, cb_showmark, cb_showpoint, cb_showpointborder})
        column->addWidget(b);
    column->addLayout(labelledrows({{label("节点宽"), point_width_box},
                                    {label("节点高"), point_height_box},
                                    {label("节点样式"), combo_point_style},
                                    {label("节点边框宽度："), pointborder_width_box},
                                    {label("节点颜色"), ColorBox_point},
                                    {label("节点边框颜色"), colorbox_pointborder},
                                    {label("线宽"), line_width_box},
                                    {label("线条颜色"), ColorBox_line},
                                    {label("字体大小"), mark_font_size_box},
                                    {label("字体颜色"), colorbox_mark_font}}));
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_chart_set::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const tcpdatainfo& s = pub_.cpdatainfo;
    cb_show3d->setChecked(s.bln_show3d == 1);
    cb_shownet->setChecked(s.bln_shownet == 1);
    cb_showmark->setChecked(s.bln_showmark == 1);
    cb_showpoint->setChecked(s.bln_showpoint == 1);
    cb_showpointborder->setChecked(s.bln_showpointborder == 1);
    e_point_width->setText(QString::number(s.b_point_width));
    e_point_height->setText(QString::number(s.b_point_height));
    combo_point_style->setCurrentIndex(s.b_point_style < combo_point_style->count() ? s.b_point_style : -1);
    e_pointborder_width->setText(QString::number(s.b_pointborder_width));
    setcolor(ColorBox_point, s.c_point);
    setcolor(colorbox_pointborder, s.c_pointborder);
    e_line_width->setText(QString::number(s.b_line_width));
    setcolor(ColorBox_line, s.c_line);
    e_mark_font_size->setText(QString::number(s.b_mark_font_size));
    setcolor(colorbox_mark_font, s.c_mark_font);
}

void Tf_chart_set::b_okClick()
{
    const std::array<QLineEdit*, 5> fields = {e_point_width, e_point_height, e_pointborder_width, e_line_width,
                                             e_mark_font_size};
    std::array<uint8_t, 5> bytes{};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string text = fields[k]->text().toStdString();
        const std::optional<uint8_t> b = chartsetbyte(text);
        if (!b) {
            pub_.notifier->showmessage(textint(text) ? std::string(chartset_badnumber) : notintmsg(text));
            fields[k]->setFocus();
            return;
        }
        bytes[k] = *b;
    }
    if (combo_point_style->currentIndex() < 0) {
        pub_.notifier->showmessage(chartset_nostyle);
        return;
    }
    tcpdatainfo& s = pub_.cpdatainfo;
    s.bln_show3d = cb_show3d->isChecked();
    s.bln_shownet = cb_shownet->isChecked();
    s.bln_showmark = cb_showmark->isChecked();
    s.bln_showpoint = cb_showpoint->isChecked();
    s.bln_showpointborder = cb_showpointborder->isChecked();
    s.b_point_width = bytes[0];
    s.b_point_height = bytes[1];
    s.b_pointborder_width = bytes[2];
    s.b_line_width = bytes[3];
    s.b_mark_font_size = bytes[4];
    s.b_point_style = static_cast<uint8_t>(combo_point_style->currentIndex());
    s.c_point = ColorBox_point->currentData().toInt();
    s.c_pointborder = colorbox_pointborder->currentData().toInt();
    s.c_line = ColorBox_line->currentData().toInt();
    s.c_mark_font = colorbox_mark_font->currentData().toInt();
    accept();
}

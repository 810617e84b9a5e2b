#include "f_zbzhfx.h"

#include "f_fxd.h"
#include "f_getchoiceextend_plus.h"
#include "f_regularzbzhset.h"
#include "u_clickedit.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_keyclick.h"
#include "u_fxdchartpanel.h"
#include "u_public.h"
#include "u_text.h"

#include <QBrush>
#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* boxdefaults[7] = {"百位 z_num1", "十位 z_num2", "个位 z_num3", "", "", "", ""};
constexpr const char* qsitems[] = {"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"};
constexpr int paramitems = 2000;

std::vector<std::string> listlines(const QListWidget* list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

// The chart's own background tile: pale paper with a faint grid line on two edges.
QImage backgroundtile()
{
    constexpr int size = 32;
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(QColor(250, 250, 242));
    QPainter p(&tile);
    p.setPen(QColor(232, 232, 218));
    p.drawLine(0, size - 1, size - 1, size - 1);
    p.drawLine(size - 1, 0, size - 1, size - 1);
    return tile;
}

void setlines(QListWidget* list, const std::vector<std::string>& lines)
{
    list->clear();
    for (const std::string& l : lines)
        list->addItem(q(l));
}

} // namespace

Tf_zbzhfx::Tf_zbzhfx(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent)
    : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("ts_zbzhfx");
    buildleft();
    panel = new tfxdchartpanel({"chart_zbzhfx", "cb_zbzhfx_zsd", "cb_zbzhfx_bar", "sb_zbzhfx_h", "bb_zbzhfx_larger",
                                "bb_zbzhfx_smaller"},
                               fxd, [this] { refresh_zbzhfx(); }, this);
    panel->chart->chart()->setBackgroundBrush(QBrush(backgroundtile()));
    cb_zbzhfx_qs = listcombo(panel, "cb_zbzhfx_qs", qsitems);
    panel->buttons->addWidget(cb_zbzhfx_qs);
    b_zbzhfx_refresh = addpanelbutton(panel, "b_zbzhfx_refresh", "刷新");
    Button10 = addpanelbutton(panel, "Button10", "指标剖析");
    Button11 = addpanelbutton(panel, "Button11", "过滤设置");
    panel->buttons->addStretch(1);
    connect(cb_zbzhfx_qs, &QComboBox::currentIndexChanged, this, [this] { refresh_zbzhfx(); });
    connect(b_zbzhfx_refresh, &QPushButton::clicked, this, [this] { refresh_zbzhfx(); });
    connect(Button10, &QPushButton::clicked, this, [this] { fxd_tozbpx(forms_.f_zbpx, zbzhfx_formula()); });
    connect(Button11, &QPushButton::clicked, this, [this] { fxd_tofilter(pub_, zbzhfx_formula()); });
    connect(panel, &tfxdchartpanel::chartsetrequested, this, &Tf_zbzhfx::chartsetrequested);
    static_cast<QHBoxLayout*>(layout())->addWidget(panel, 1);
}

void Tf_zbzhfx::buildleft()
{
    auto* left = new QVBoxLayout;
    auto* boxes = named(new QGroupBox("组合指标", this), "gb_zbzhfx_zb");
    auto* boxgrid = new QVBoxLayout(boxes);
    for (int i = 0; i < 7; ++i) {
        const std::string name = "e_zbzhfx_" + std::to_string(i + 1);
        e_zbzhfx[i] = new tclickedit(name.c_str(), boxdefaults[i], boxes);
        boxgrid->addWidget(e_zbzhfx[i]);
        connect(e_zbzhfx[i], &tclickedit::clicked, this, [this, i] { e_zbzhfxClick(i); });
    }
    auto* types = named(new QGroupBox("组合的函数类型", this), "gb_zbzhfx_type");
    auto* typegrid = new QGridLayout(types);
    auto* group = new QButtonGroup(this);
    for (int t = 0; t < zbzhfx_typecount; ++t) {
        radios[t] = named(new QRadioButton(zbzhfx_types[std::size_t(t)].caption, types), zbzhfx_types[std::size_t(t)].radio);
        group->addButton(radios[t]);
        typegrid->addWidget(radios[t], t / 2, t % 2);
        onclickchosen(radios[t], [this, t] { typeClick(t); });
    }
    e_ztj = new tclickedit("e_ztj", "1,2", types);
    typegrid->addWidget(e_ztj, zbzhfx_typecount / 2 + 1, 0, 1, 2);
    connect(e_ztj, &tclickedit::clicked, this, [this] { e_ztjClick(); });
    radios[zt_tz]->setChecked(true);

    gb_zbzhfx_tz = named(new QGroupBox("要分析的特征", this), "gb_zbzhfx_tz");
    lb_zbzhfx = named(new QListWidget(gb_zbzhfx_tz), "lb_zbzhfx");
    for (const char* f : zbzhfx_features)
        lb_zbzhfx->addItem(f);
    (new QVBoxLayout(gb_zbzhfx_tz))->addWidget(lb_zbzhfx);
    onchoose(lb_zbzhfx, [this] { refresh_zbzhfx(); });

    gb_zbzh_param = named(new QGroupBox("参数（取值范围请参照帮助）", this), "gb_zbzh_param");
    auto* paramgrid = new QGridLayout(gb_zbzh_param);
    QStringList items;
    for (int v = 0; v <= paramitems; ++v)
        items << QString::number(v);
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        l_zbzh_param[i] = named(new QLabel("期数", gb_zbzh_param), ("l_zbzh_param" + n).c_str());
        cb_zbzh_param[i] = named(new QComboBox(gb_zbzh_param), ("cb_zbzh_param" + n).c_str());
        typedbox(cb_zbzh_param[i]);
        cb_zbzh_param[i]->addItems(items);
        cb_zbzh_param[i]->setCurrentText("");
        paramgrid->addWidget(l_zbzh_param[i], i, 0);
        paramgrid->addWidget(cb_zbzh_param[i], i, 1);
        ontextchange(cb_zbzh_param[i], [this] { refresh_zbzhfx(); });
    }
    gb_zbzh_param->hide();

    auto* common = named(new QGroupBox("常用指标组合", this), "gb_zbzhfx_style");
    lb_zbzhfx_style = named(new QListWidget(common), "lb_zbzhfx_style");
    b_zbzhfx_set = named(new QPushButton("设置", common), "b_zbzhfx_set");
    auto* commoncolumn = new QVBoxLayout(common);
    commoncolumn->addWidget(lb_zbzhfx_style);
    commoncolumn->addWidget(b_zbzhfx_set);
    onchoose(lb_zbzhfx_style, [this] { lb_zbzhfx_styleClick(); });
    connect(b_zbzhfx_set, &QPushButton::clicked, this, [this] { b_zbzhfx_setClick(); });

    left->addWidget(boxes);
    left->addWidget(types);
    left->addWidget(gb_zbzhfx_tz, 1);
    left->addWidget(gb_zbzh_param);
    left->addWidget(common, 1);
    auto* leftpanel = named(new QWidget(this), "p_zbzhfx_left");
    leftpanel->setLayout(left);
    leftpanel->setFixedWidth(260);
    auto* row = new QHBoxLayout(this);
    row->addWidget(leftpanel);
}

int Tf_zbzhfx::checkedtype() const
{
    for (int t = 0; t < zbzhfx_typecount; ++t)
        if (radios[t]->isChecked())
            return t;
    return zt_tz;
}

std::string Tf_zbzhfx::zbzhfx_formula() const
{
    std::vector<std::string> boxes;
    for (const tclickedit* e : e_zbzhfx)
        boxes.push_back(e->text().toStdString());
    std::array<std::string, 5> params;
    for (int i = 0; i < 5; ++i)
        params[i] = cb_zbzh_param[i]->currentText().toStdString();
    return ::zbzhfx_formula(zbzhfx_codelist(boxes), checkedtype(), std::max(0, lb_zbzhfx->currentRow()), params,
                            e_ztj->text().toStdString());
}

void Tf_zbzhfx::refresh_zbzhfx()
{
    if (lb_zbzhfx->currentRow() < 0) {
        const QSignalBlocker block(lb_zbzhfx);
        lb_zbzhfx->setCurrentRow(0);
    }
    const std::string f = zbzhfx_formula();
    // A formula that does not compile is reported; the title stays.
    (void)panel->show(pub_, f, q(zbzhfx_title(checkedtype(), lb_zbzhfx->currentRow(), f)));
}

void Tf_zbzhfx::typeClick(int type)
{
    const tzbzhfxtype_info& t = zbzhfx_types[std::size_t(type)];
    gb_zbzh_param->setVisible(zbzhfx_showparams(type));
    gb_zbzhfx_tz->setVisible(zbzhfx_showfeatures(type));
    for (int i = 0; i < 5; ++i) {
        const bool used = i < t.params;
        l_zbzh_param[i]->setVisible(used);
        cb_zbzh_param[i]->setVisible(used);
        if (!used)
            continue;
        const QSignalBlocker block(cb_zbzh_param[i]);
        l_zbzh_param[i]->setText(t.labels[std::size_t(i)]);
        cb_zbzh_param[i]->setCurrentText(t.values[std::size_t(i)]);
    }
    refresh_zbzhfx();
}

void Tf_zbzhfx::lb_zbzhfx_styleClick()
{
    const int row = chosenrow(lb_zbzhfx_style);
    if (row < 0)
        return;
    const QListWidgetItem* item = lb_zbzhfx_style->item(row);
    const std::vector<std::string> codes = fxd_linecodes(item->text().toStdString());
    for (std::size_t i = 0; i < e_zbzhfx.size(); ++i)
        e_zbzhfx[i]->setText(i < codes.size() ? q(fxd_boxentry(pub_, codes[i])) : QString());
    refresh_zbzhfx();
}

void Tf_zbzhfx::e_zbzhfxClick(int box)
{
    (void)pickzb(forms_.f_zbchoose, e_zbzhfx[box]); // a cancelled pick leaves the box, shown as it is
    refresh_zbzhfx();
}

void Tf_zbzhfx::e_ztjClick()
{
    Tf_getchoiceextend_plus* picker = forms_.f_getchoiceextend_plus;
    if (!picker)
        return;
    pub_.tofilter_zb.clear(); // the values chosen belong to no indicator
    picker->zbcode.clear();
    picker->e_zbmm->clear();
    picker->setWindowTitle("(取值选择)");
    if (!picker->initchoice(0, 200))
        return;
    picker->cb_selfzbrc->setChecked(false);
    picker->cb_selfzbrc->hide();
    picker->b_filterzs->hide();
    if (picker->exec() == QDialog::Accepted) {
        std::string text;
        for (int32_t v : picker->checkedvalues())
            text += (text.empty() ? "" : ",") + std::to_string(v);
        e_ztj->setText(q(text));
    }
    picker->cb_selfzbrc->show();
    picker->b_filterzs->show();
    if (checkedtype() == zt_zvtj)
        refresh_zbzhfx();
}

void Tf_zbzhfx::b_zbzhfx_setClick()
{
    Tf_regularzbzhset* editor = forms_.f_regularzbzhset;
    if (!editor)
        return;
    // A list whose file was refused is read again first, so that what is written back is
    // never less than the file held.
    if (!listread_)
        loadlist();
    if (!listread_)
        return;
    std::vector<std::string> lines = listlines(lb_zbzhfx_style);
    if (!editor->editlines(lines))
        return;
    setlines(lb_zbzhfx_style, lines);
    save_zbzhfx_list();
}

void Tf_zbzhfx::save_zbzhfx_list()
{
    (void)fxd_savelist(pub_, zbzhfx_stem, listlines(lb_zbzhfx_style)); // reported with the file
}

void Tf_zbzhfx::loadlist()
{
    std::vector<std::string> lines;
    listread_ = fxd_loadlist(pub_, zbzhfx_stem, lines);
    if (!listread_)
        lines.clear(); // not the last kind's lines under this kind's name
    setlines(lb_zbzhfx_style, lines);
    if (!lines.empty())
        lb_zbzhfx_style->setCurrentRow(0);
}

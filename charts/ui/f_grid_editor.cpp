#include "f_grid_editor.h"

#include "f_wz_replace.h"
#include "f_zbcook.h"
#include "u_chartsets.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_keyclick.h"
#include "u_gstext.h"
#include "u_namecheck.h"
#include "u_savefault.h"
#include "u_storedvalue.h"
#include "u_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int coderole = Qt::UserRole;
constexpr char noindicator[] = "请先在左侧列表里选中要添加的指标";
constexpr char subchartfilter[] = "子图配置文件(*.ini)";
constexpr std::array<const char*, 6> kindnames = {"rb_grid_sjd", "rb_grid_zsd", "rb_grid_fbd",
                                                  "rb_grid_lb",  "rb_grid_fzd", "rb_grid_kn"};

} // namespace

Tf_grid_editor::Tf_grid_editor(tpublic& pub, Tf_zbcook& zbcook, Tf_wz_replace& wzreplace, QWidget* parent)
    : QDialog(parent), pub_(pub), zbcook_(zbcook), wzreplace_(wzreplace)
{
    setObjectName("f_grid_editor");
    setWindowTitle("走势图编辑器");
    buildcontrols();
    resize(onscreensize({980, 620}));
}

void Tf_grid_editor::buildcontrols()
{
    const auto button = [this](const char* name, const char* caption, void (Tf_grid_editor::*click)()) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), this), name);
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    e_grid_mm = named(new QLineEdit(this), "e_grid_mm");
    cb_grid_class = named(new QComboBox(this), "cb_grid_class");
    tv_zb = named(new QTreeWidget(this), "tv_zb");
    tv_zb->setHeaderHidden(true);
    connect(tv_zb, &QTreeWidget::itemClicked, this, [this] { tv_zbClick(); });

    e_zb_mm = named(new QLineEdit(this), "e_zb_mm");
    m_zb_note = named(new QPlainTextEdit(this), "m_zb_note");
    m_zb_note->setFixedHeight(60);
    me_zbqzfrom = named(new QLineEdit(this), "me_zbqzfrom");
    me_zbqzto = named(new QLineEdit(this), "me_zbqzto");
    for (QLineEdit* mask : {me_zbqzfrom, me_zbqzto})
        mask->setMaxLength(11); // a sign and ten digits: every stored bound shows whole

    auto* kinds = new QGroupBox("图表类型", this);
    auto* kindrow = new QGridLayout(kinds);
    for (std::size_t k = 0; k < rb_grid.size(); ++k) {
        rb_grid[k] = named(new QRadioButton(QString::fromUtf8(gridtype_captions[k]), kinds), kindnames[k]);
        kindrow->addWidget(rb_grid[k], int(k / 3), int(k % 3));
        onclickchosen(rb_grid[k], [this, k] { editclick(kindclick(uint8_t(k))); });
    }

    cb_tz_style = named(new QCheckBox("特征类型", this), "cb_tz_style");
    combo_tz_style = named(new QComboBox(this), "combo_tz_style");
    for (const char* c : tz_captions)
        combo_tz_style->addItem(QString::fromUtf8(c));
    cb_wz_replace = named(new QCheckBox("用文字替换数值", this), "cb_wz_replace");
    e_wz_replace = named(new QLineEdit(this), "e_wz_replace");
    b_wz_replace = button("b_wz_replace", "编辑", &Tf_grid_editor::b_wz_replaceClick);
    cb_szws = named(new QCheckBox("数值指定位数", this), "cb_szws");
    combo_szws = named(new QComboBox(this), "combo_szws");
    typedbox(combo_szws); // 空列 shows "15"
    for (int d = 0; d <= 9; ++d)
        combo_szws->addItem(QString::number(d));
    cb_showcyli = named(new QCheckBox("显示遗漏柱", this), "cb_showcyli");
    cb_vari_bgcolor = named(new QCheckBox("不同文字使用不同背景色", this), "cb_vari_bgcolor");
    e_fbd_param = named(new QLineEdit(this), "e_fbd_param");
    connect(cb_tz_style, &QCheckBox::clicked, this, [this] { editclick(teditclick::tz); });
    connect(cb_wz_replace, &QCheckBox::clicked, this, [this] { editclick(teditclick::wz); });
    connect(cb_vari_bgcolor, &QCheckBox::clicked, this, [this] { editclick(teditclick::wz); });
    connect(cb_szws, &QCheckBox::clicked, this, [this] { editclick(teditclick::szws); });

    lb_grid = named(new QListWidget(this), "lb_grid");
    onchoose(lb_grid, [this] { lb_gridClick(); });
    b_add = button("b_add", "添加", &Tf_grid_editor::b_addClick);
    b_modify = button("b_modify", "修改确认", &Tf_grid_editor::b_modifyClick);
    b_delete = button("b_delete", "删除", &Tf_grid_editor::b_deleteClick);
    b_clear = button("b_clear", "清空", &Tf_grid_editor::b_clearClick);
    b_up = named(new QPushButton("上移", this), "b_up");
    b_down = named(new QPushButton("下移", this), "b_down");
    connect(b_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(b_down, &QPushButton::clicked, this, [this] { move(1); });
    b_zbjg = button("b_zbjg", "指标加工", &Tf_grid_editor::b_zbjgClick);
    b_nxzb = button("b_nxzb", "另选指标", &Tf_grid_editor::b_nxzbClick);
    b_pl_add = button("b_pl_add", "批量添加", &Tf_grid_editor::b_pl_addClick);
    b_pl_tz = button("b_pl_tz", "批量特征", &Tf_grid_editor::b_pl_tzClick);
    b_refresh_qz = button("b_refresh_qz", "刷新取值", &Tf_grid_editor::b_refresh_qzClick);
    b_savezt = button("b_savezt", "保存子图", &Tf_grid_editor::b_saveztClick);
    b_loadzt = button("b_loadzt", "载入子图", &Tf_grid_editor::b_loadztClick);
    b_ok = button("b_ok", "确定", &Tf_grid_editor::b_okClick);
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The three boxes start clear, their dependants as their cleared rules leave them: from
    // here on each change of a box runs its rule.
    for (const teditclick box : {teditclick::tz, teditclick::wz, teditclick::szws})
        editclick(box);

    // Left the indicators, in the middle the column in hand, right the chart's columns.
    auto* middle = new QVBoxLayout;
    middle->addLayout(labelledrows({{label("图表名称"), e_grid_mm},
                                    {label("图表类别"), cb_grid_class},
                                    {label("子图标题"), e_zb_mm},
                                    {label("取值下限"), me_zbqzfrom},
                                    {label("取值上限"), me_zbqzto}}));
    middle->addWidget(label("说明"));
    middle->addWidget(m_zb_note);
    middle->addWidget(kinds);
    auto* options = new QGridLayout;
    options->addWidget(cb_tz_style, 0, 0);
    options->addWidget(combo_tz_style, 0, 1, 1, 2);
    options->addWidget(cb_wz_replace, 1, 0);
    options->addWidget(e_wz_replace, 1, 1);
    options->addWidget(b_wz_replace, 1, 2);
    options->addWidget(cb_szws, 2, 0);
    options->addWidget(combo_szws, 2, 1, 1, 2);
    options->addWidget(cb_showcyli, 3, 0);
    options->addWidget(cb_vari_bgcolor, 3, 1, 1, 2);
    middle->addLayout(options);
    middle->addWidget(label("分布图或列表指令"));
    middle->addWidget(e_fbd_param);
    auto* tools = new QGridLayout;
    const std::array<QPushButton*, 6> toolbuttons = {b_zbjg, b_nxzb, b_pl_add, b_pl_tz, b_refresh_qz, b_add};
    for (std::size_t k = 0; k < toolbuttons.size(); ++k)
        tools->addWidget(toolbuttons[k], int(k / 3), int(k % 3));
    middle->addLayout(tools);
    middle->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(lb_grid, 1);
    auto* listbuttons = new QGridLayout;
    const std::array<QPushButton*, 8> rightbuttons = {b_modify, b_delete, b_clear, b_up,
                                                      b_down,   b_savezt, b_loadzt, b_ok};
    for (std::size_t k = 0; k < rightbuttons.size(); ++k)
        listbuttons->addWidget(rightbuttons[k], int(k / 4), int(k % 4));
    listbuttons->addWidget(b_cancel, 2, 3);
    right->addLayout(listbuttons);

    auto* row = new QHBoxLayout(this);
    row->addWidget(tv_zb, 2);
    row->addLayout(middle, 3);
    row->addLayout(right, 3);
}

// ---- controls and the rules

QWidget* Tf_grid_editor::control(teditctl c) const
{
    const std::array<QWidget*, ec_count> controls = {cb_tz_style, combo_tz_style, cb_szws,     combo_szws, cb_wz_replace,
                                                     e_wz_replace, cb_vari_bgcolor, e_fbd_param, cb_showcyli, me_zbqzfrom,
                                                     me_zbqzto,    b_zbjg,          b_nxzb,      e_zb_mm};
    return controls[c];
}

teditorstate Tf_grid_editor::readstate() const
{
    teditorstate s;
    for (int c = 0; c < ec_count; ++c) {
        QWidget* w = control(teditctl(c));
        s[c].enabled = w->isEnabled();
        if (auto* box = qobject_cast<QCheckBox*>(w))
            s[c].checked = box->isChecked();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            s[c].text = storedtext(edit).toStdString();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            s[c].text = combo->currentText().toStdString();
    }
    return s;
}

void Tf_grid_editor::writestate(const teditorstate& s)
{
    for (int c = 0; c < ec_count; ++c) {
        QWidget* w = control(teditctl(c));
        w->setEnabled(s[c].enabled);
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(s[c].checked);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            showstored(edit, q(s[c].text));
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
            combo->setCurrentText(q(s[c].text));
    }
    b_wz_replace->setEnabled(e_wz_replace->isEnabled());
}

void Tf_grid_editor::editclick(teditclick click)
{
    teditorstate s = readstate();
    applyeditrule(s, click);
    writestate(s);
}

uint8_t Tf_grid_editor::gridtype() const
{
    for (std::size_t k = 0; k < rb_grid.size(); ++k)
        if (rb_grid[k]->isChecked())
            return uint8_t(k);
    return gt_trend;
}

void Tf_grid_editor::setkind(uint8_t kind)
{
    rb_grid[std::min<std::size_t>(kind, 5)]->setChecked(true);
    editclick(kindclick(kind));
}

void Tf_grid_editor::setbox(QCheckBox* box, bool checked, teditclick click)
{
    // A box set to the state it has is not clicked: its rule runs only on a change.
    if (box->isChecked() == checked)
        return;
    box->setChecked(checked);
    editclick(click);
}

void Tf_grid_editor::tickandclick(QCheckBox* box, teditclick click)
{
    box->setChecked(true);
    editclick(click);
}

tcolumnform Tf_grid_editor::readform() const
{
    tcolumnform f;
    f.title = storedtext(e_zb_mm).toStdString();
    f.note = m_zb_note->toPlainText().toStdString();
    f.gridtype = gridtype();
    f.tz = cb_tz_style->isChecked();
    f.tzindex = combo_tz_style->currentIndex();
    f.szws = cb_szws->isChecked();
    f.szwsdigits = textint(combo_szws->currentText().toStdString()).value_or(0);
    f.showcyli = cb_showcyli->isChecked();
    f.vari_bgcolor = cb_vari_bgcolor->isChecked();
    f.wz = cb_wz_replace->isChecked();
    f.wztext = storedtext(e_wz_replace).toStdString();
    f.instruction = trim(storedtext(e_fbd_param).toStdString());
    return f;
}

// ---- showing and the indicator tree

void Tf_grid_editor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    cb_grid_class->clear();
    for (const std::string& name : pub_.grid_admin.classes.classnames)
        cb_grid_class->addItem(q(name));
    cb_grid_class->setCurrentIndex(cb_grid_class->count() - 1);
    filltree();
    setkind(gt_trend);
    setbox(cb_tz_style, false, teditclick::tz);
    combo_tz_style->setCurrentIndex(0);
    tv_zbClick();
    const tgridsetting& lib = pub_.grid_admin.setting;
    const bool inlib = chartindex >= 0 && chartindex < lib.gridcount();
    if (editmode == 1 && inlib) {
        e_grid_mm->setText(q(lib.grids[chartindex].str_grid_mm));
        cb_grid_class->setCurrentIndex(lib.grids[chartindex].classindex);
    } else {
        cb_grid_class->setCurrentIndex(defaultclass);
        e_grid_mm->setText(grideditor_newchart);
    }
    chartbuf = inlib ? lib.grids[chartindex] : tgrid_item{};
    relist();
}

void Tf_grid_editor::filltree()
{
    tv_zb->clear();
    const tzbcollect& c = pub_.zbcollect;
    const auto addgroups = [this](const std::vector<tzbcollect_node>& groups, int32_t count) {
        for (int32_t g = 0; g < std::min<int32_t>(count, static_cast<int32_t>(groups.size())); ++g) {
            auto* top = new QTreeWidgetItem(tv_zb, {q(groups[g].zb_group)});
            for (int32_t i = 1; i <= groups[g].zb_count; ++i) {
                auto* node = new QTreeWidgetItem(top, {q(groups[g].item(i).zb_name)});
                node->setData(0, coderole, q(groups[g].item(i).zb_code));
            }
        }
    };
    addgroups(c.sysgroups, c.syscount);
    addgroups(c.selfgroups, c.selfcount);
}

bool Tf_grid_editor::selectedindicator() const
{
    return tv_zb->currentItem() != nullptr;
}

void Tf_grid_editor::setmasks(int32_t upper, int32_t lower)
{
    me_zbqzfrom->setText(QString::number(lower));
    me_zbqzto->setText(QString::number(upper));
}

bool Tf_grid_editor::rangeintomasks(const std::string& code)
{
    int32_t upper = 0, lower = 0;
    if (!coderange(pub_, code, upper, lower)) {
        pub_.notifier->showmessage("指标有误");
        return false;
    }
    setmasks(upper, lower);
    return true;
}

void Tf_grid_editor::tv_zbClick()
{
    if (!tv_zb->currentItem()) {
        // The second node in tree order: the first group's first indicator, or the second
        // group when the first has none; a tree of one node has no second.
        QTreeWidgetItem* second = nullptr;
        if (tv_zb->topLevelItemCount() > 0) {
            QTreeWidgetItem* top = tv_zb->topLevelItem(0);
            second = top->childCount() > 0 ? top->child(0) : tv_zb->topLevelItem(1);
        }
        if (!second)
            return;
        tv_zb->setCurrentItem(second);
    }
    const QTreeWidgetItem* node = tv_zb->currentItem();
    if (!node->parent())
        return; // a group
    e_zb_mm->setText(node->text(0));
    const std::string code = node->data(0, coderole).toString().toStdString();
    if (!rangeintomasks(code))
        return;
    setbox(cb_wz_replace, false, teditclick::wz);
    e_wz_replace->clear();
    setbox(cb_szws, false, teditclick::szws);
    zbcode = code;
    m_zb_note->clear();
}

// ---- the column list

void Tf_grid_editor::relist()
{
    lb_grid->clear();
    for (const titem_data_info& item : chartbuf.items)
        lb_grid->addItem(q(gridlistline(item)));
}

int32_t Tf_grid_editor::selectedcolumn() const
{
    return chosenrow(lb_grid);
}

void Tf_grid_editor::b_addClick()
{
    if (!selectedindicator()) {
        pub_.notifier->showmessage(noindicator);
        return;
    }
    const tcolumnform f = readform();
    e_fbd_param->setText(q(f.instruction));
    int32_t upper = 0, lower = 0;
    if (!namefits(*pub_.notifier, f.title, tnamefile::xml, "子图标题") ||
        !checkinstruction(f.instruction, f.gridtype, true, *pub_.notifier) ||
        !readmasks(me_zbqzto->text().toStdString(), me_zbqzfrom->text().toStdString(), upper, lower,
                   *pub_.notifier))
        return;
    const titem_data_info item = makecolumn(f, zbcode, upper, lower);
    if (!addcolumn(chartbuf, item, *pub_.notifier))
        return;
    lb_grid->addItem(q(gridlistline(item)));
    m_zb_note->clear();
}

void Tf_grid_editor::b_modifyClick()
{
    const int32_t n = selectedcolumn();
    if (n < 0) {
        pub_.notifier->showmessage("请先选中右边的要修改的分项");
        return;
    }
    const tcolumnform f = readform();
    e_fbd_param->setText(q(f.instruction));
    int32_t upper = 0, lower = 0;
    // A group column changed to no instruction is taken (range 1..-1): the chart shows it as one
    // empty sub-column.
    if (!namefits(*pub_.notifier, f.title, tnamefile::xml, "子图标题") ||
        !checkinstruction(f.instruction, f.gridtype, false, *pub_.notifier) ||
        !readmasks(me_zbqzto->text().toStdString(), me_zbqzfrom->text().toStdString(), upper, lower,
                   *pub_.notifier))
        return;
    modifycolumn(chartbuf.items[n], f, zbcode, upper, lower);
    lb_grid->item(n)->setText(q(gridlistline(chartbuf.items[n])));
}

void Tf_grid_editor::lb_gridClick()
{
    const int32_t n = selectedcolumn();
    if (n < 0)
        return;
    const titem_data_info& item = chartbuf.items[n];
    const tcolumnform f = columnform(item);
    // In this order: the kind's rule after the title, so that an empty column reads "空列";
    // the masks and the digits after the kind's rule, which sets its own.
    zbcode = item.str_zb;
    // A stored text longer than its edit shows cut and is kept whole by an untouched 修改.
    showstored(e_zb_mm, q(f.title));
    m_zb_note->setPlainText(q(f.note));
    setkind(f.gridtype);
    setbox(cb_tz_style, f.tz, teditclick::tz);
    combo_tz_style->setCurrentIndex(f.tzindex);
    setmasks(item.i_qz_to, item.i_qz_from);
    setbox(cb_szws, f.szws, teditclick::szws);
    combo_szws->setCurrentText(QString::number(f.szws ? f.szwsdigits : 0));
    cb_showcyli->setChecked(f.showcyli);
    setbox(cb_wz_replace, f.wz, teditclick::wz);
    if (f.wz) {
        showstored(e_wz_replace, q(f.wztext));
        setbox(cb_vari_bgcolor, f.vari_bgcolor, teditclick::wz);
    }
    showstored(e_fbd_param, q(f.instruction));
}

void Tf_grid_editor::b_deleteClick()
{
    const int32_t n = selectedcolumn();
    if (n < 0)
        return;
    chartbuf.items.erase(chartbuf.items.begin() + n);
    removeline(lb_grid, n);
    m_zb_note->clear();
}

void Tf_grid_editor::b_clearClick()
{
    chartbuf.items.clear();
    lb_grid->clear();
    m_zb_note->clear();
}

void Tf_grid_editor::move(int dir)
{
    const int32_t n = selectedcolumn();
    const int32_t other = n + dir;
    if (n < 0 || other < 0 || other >= chartbuf.itemcount())
        return;
    std::swap(chartbuf.items[n], chartbuf.items[other]);
    lb_grid->insertItem(other, lb_grid->takeItem(n));
    lb_grid->setCurrentRow(other);
}

// ---- processing and choosing codes

void Tf_grid_editor::b_zbjgClick()
{
    zbcook_.zbcode = zbcode;
    if (zbcook_.exec() != QDialog::Accepted)
        return;
    e_zb_mm->setText(e_zb_mm->text() + zbcook_.cb_style->currentText());
    zbcode = zbcook_.zbcode;
    (void)rangeintomasks(zbcode); // reported; the masks stay
}

void Tf_grid_editor::b_nxzbClick()
{
    std::string code = zbcode, name = e_zb_mm->text().toStdString();
    if (!links || !links->choosenamedindicator(code, name))
        return;
    e_zb_mm->setText(q(name));
    zbcode = delspace(code);
    (void)rangeintomasks(zbcode); // reported; the masks stay
}

void Tf_grid_editor::b_wz_replaceClick()
{
    wzreplace_.setWindowTitle("替换文字编辑");
    wzreplace_.filename = pub_.path(wz_replacefile);
    wzreplace_.Edit1->setText(e_wz_replace->text());
    if (wzreplace_.exec() == QDialog::Accepted)
        e_wz_replace->setText(wzreplace_.Edit1->text());
}

// ---- bulk additions, ranges and sub-chart files

void Tf_grid_editor::b_pl_addClick()
{
    tnotifier& n = *pub_.notifier;
    n.showmessage("要载入的记事本文件，每一行必须是：指标名称+空格+指标代码，例：和尾 z_hw");
    const tcolumnform f = readform();
    e_fbd_param->setText(q(f.instruction));
    if (!checkinstruction(f.instruction, f.gridtype, false, n))
        return;
    const std::string path = n.pickfile(" 打开指标集文件", "记事本文件(*.txt)", false);
    if (path.empty())
        return;
    const std::optional<std::vector<std::string>> lines = readtextlines(path);
    if (!lines) {
        n.showmessage(withcause("无法读取文件“" + path + "”。", readfaultwhy(path)));
        return;
    }
    batchadd(pub_, chartbuf, f, *lines, n);
    relist();
}

void Tf_grid_editor::b_pl_tzClick()
{
    if (!selectedindicator()) {
        pub_.notifier->showmessage("请先在左侧列表里选中要添加特征的指标");
        return;
    }
    setkind(gt_trend);
    tickandclick(cb_tz_style, teditclick::tz);
    int32_t upper = 0, lower = 0;
    if (readmasks(me_zbqzto->text().toStdString(), me_zbqzfrom->text().toStdString(), upper, lower,
                  *pub_.notifier) &&
        batchfeatures(chartbuf, readform(), zbcode, upper, lower, *pub_.notifier))
        relist();
    combo_tz_style->setCurrentIndex(0);
}

void Tf_grid_editor::b_refresh_qzClick()
{
    refreshranges(pub_, chartbuf);
    pub_.notifier->showmessage("已将图表中各个子图所用指标的取值范围进行了刷新。");
}

void Tf_grid_editor::b_saveztClick()
{
    const int32_t n = selectedcolumn();
    if (n < 0) {
        pub_.notifier->showmessage("请先在走势图栏目列表框中选择要保存的子图项目！");
        return;
    }
    const std::string path = picksavefile(*pub_.notifier, "保存子图", subchartfilter, {}, subchartname);
    if (path.empty())
        return;
    if (!savesubchart(path, chartbuf.items[n]))
        pub_.notifier->showmessage(withsavefaultcause("无法写入文件“" + path + "”。", path));
}

void Tf_grid_editor::b_loadztClick()
{
    const std::string name = pub_.notifier->pickfile("载入子图", subchartfilter, false);
    if (name.empty())
        return;
    titem_data_info item;
    if (!loadsubchart(name, item)) {
        pub_.notifier->showmessage(grideditor_readfault);
        return;
    }
    if (addcolumn(chartbuf, item, *pub_.notifier))
        lb_grid->addItem(q(gridlistline(item)));
}

void Tf_grid_editor::b_okClick()
{
    // The caller files the chart under this name, trimmed.
    if (!namefits(*pub_.notifier, trim(e_grid_mm->text().toStdString()), tnamefile::xml, "图表名称"))
        return;
    tgridsetting& lib = pub_.grid_admin.setting;
    if (chartindex >= 0 && chartindex < lib.gridcount())
        lib.grids[chartindex] = chartbuf;
    accept();
}

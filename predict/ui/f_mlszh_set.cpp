#include "f_mlszh_set.h"

#include "f_fzsr.h"
#include "f_selfsh_set.h"
#include "f_zbchoose.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_gstext.h"
#include "u_indicatorforms.h"
#include "u_namecheck.h"
#include "u_predict.h"
#include "u_public.h"
#include "u_text.h"
#include "u_textrange.h"
#include "u_tjgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

Tf_mlszh_set::Tf_mlszh_set(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : QDialog(parent), pub_(pub), forms_(forms)
{
    setObjectName("f_mlszh_set");
    setWindowTitle("魔力定杀方案设置");
    randgs = [this] { return makerandgsplain(pub_); };
    const auto button = [this](const char* name, const char* caption) {
        return named(new QPushButton(caption, this), name);
    };
    e_fa_name = named(new QLineEdit(this), "e_fa_name");
    lb_mlszh = named(new QListWidget(this), "lb_mlszh");
    lb_mlszh->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* method = new QGroupBox("方式", this);
    rb_mls = named(new QRadioButton("魔力算法", method), "rb_mls");
    cb_mlszh_index = named(new QComboBox(method), "cb_mlszh_index");
    for (const char* name : magic_names)
        cb_mlszh_index->addItem(name);
    rb_gss = named(new QRadioButton("公式算法", method), "rb_gss");
    rb_gss->setChecked(true);
    gb_gss = named(new QGroupBox(method), "gb_gss");
    e_gs_code = named(new QLineEdit(gb_gss), "e_gs_code");
    e_gs_caption = named(new QLineEdit(gb_gss), "e_gs_caption");
    Button3 = named(new QPushButton("辅助输入", gb_gss), "Button3");
    auto* gss = new QGridLayout(gb_gss);
    gss->addWidget(new QLabel("公式代码", gb_gss), 0, 0);
    gss->addWidget(e_gs_code, 0, 1);
    gss->addWidget(Button3, 0, 2);
    gss->addWidget(new QLabel("公式名称", gb_gss), 1, 0);
    gss->addWidget(e_gs_caption, 1, 1);
    auto* methodlayout = new QGridLayout(method);
    methodlayout->addWidget(rb_mls, 0, 0);
    methodlayout->addWidget(cb_mlszh_index, 0, 1);
    methodlayout->addWidget(rb_gss, 1, 0);
    methodlayout->addWidget(gb_gss, 1, 1);

    auto* kinds = new QGroupBox("类别", this);
    rb_bdws = named(new QRadioButton("杀全码（即不定位杀）", kinds), "rb_bdws");
    rb_zbsz = named(new QRadioButton("指标杀值", kinds), "rb_zbsz");
    rb_dd = named(new QRadioButton("定全码（即定胆）", kinds), "rb_dd");
    rb_zbdz = named(new QRadioButton("指标定值", kinds), "rb_zbdz");
    rb_bdws->setChecked(true);
    auto* kindlayout = new QGridLayout(kinds);
    kindlayout->addWidget(rb_bdws, 0, 0);
    kindlayout->addWidget(rb_zbsz, 0, 1);
    kindlayout->addWidget(rb_dd, 1, 0);
    kindlayout->addWidget(rb_zbdz, 1, 1);

    cb_show_ws = named(new QCheckBox("指定显示位数", this), "cb_show_ws");
    combo_show_ws = named(new QComboBox(this), "combo_show_ws");
    for (int i = 1; i <= 9; ++i)
        combo_show_ws->addItem(QString::number(i));
    combo_show_ws->setEnabled(false);
    combo_justify = named(new QComboBox(this), "combo_justify");
    combo_justify->addItems({"相等", "包含"});
    combo_justify->hide();

    b_add = button("b_add", "添加");
    b_modify = button("b_modify", "修改");
    b_delete = button("b_delete", "删除");
    b_up = button("b_up", "上移");
    b_down = button("b_down", "下移");
    b_copy = button("b_copy", "复制");
    b_clear = button("b_clear", "清空");
    b_ok = button("b_ok", "确定");
    b_cancel = button("b_cancel", "取消");

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("方案名称", this));
    name->addWidget(e_fa_name, 1);
    auto* ws = new QHBoxLayout;
    ws->addWidget(cb_show_ws);
    ws->addWidget(combo_show_ws);
    ws->addStretch(1);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {b_add, b_modify, b_delete, b_up, b_down, b_copy, b_clear})
        commands->addWidget(b);
    commands->addStretch(1);
    commands->addWidget(b_ok);
    commands->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(lb_mlszh, 1);
    layout->addWidget(method);
    layout->addWidget(kinds);
    layout->addLayout(ws);
    layout->addLayout(commands);
    resize(760, 520);

    onclickchosen(rb_mls, [this] { gb_gss->hide(); });
    onclickchosen(rb_gss, [this] { gb_gss->show(); });
    connect(cb_show_ws, &QCheckBox::toggled, combo_show_ws, &QComboBox::setEnabled);
    connect(Button3, &QPushButton::clicked, this, [this] {
        forms_.f_fzsr->e_fzsr->clear();
        if (forms_.f_fzsr->exec() == QDialog::Accepted)
            e_gs_code->setText(forms_.f_fzsr->e_fzsr->text());
    });
    connect(b_add, &QPushButton::clicked, this, &Tf_mlszh_set::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_mlszh_set::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_mlszh_set::b_deleteClick);
    connect(b_up, &QPushButton::clicked, this, &Tf_mlszh_set::b_upClick);
    connect(b_down, &QPushButton::clicked, this, &Tf_mlszh_set::b_downClick);
    connect(b_copy, &QPushButton::clicked, this, &Tf_mlszh_set::b_copyClick);
    connect(b_clear, &QPushButton::clicked, this, [this] {
        data.clear();
        refill();
    });
    onchoose(lb_mlszh, [this] { lb_mlszhClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] {
        const std::string name = e_fa_name->text().toStdString();
        if (!namefits(*pub_.notifier, name, tnamefile::xml, "方案名称"))
            return;
        data.fa.name = name;
        accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool Tf_mlszh_set::editnew()
{
    e_fa_name->clear();
    e_gs_code->clear();
    data.fa = tmlszh_fa{};
    refill();
    return exec() == QDialog::Accepted;
}

bool Tf_mlszh_set::edit(const tmlszh_fa& fa)
{
    e_fa_name->setText(q(fa.name));
    data.fa = fa;
    refill();
    return exec() == QDialog::Accepted;
}

void Tf_mlszh_set::refill(int selected)
{
    const QSignalBlocker block(lb_mlszh);
    lb_mlszh->clear();
    for (const std::string& line : data.lines())
        lb_mlszh->addItem(q(line));
    if (selected >= 0 && selected < lb_mlszh->count()) {
        lb_mlszh->setCurrentRow(selected);
        lb_mlszh->setFocus();
    }
}

uint8_t Tf_mlszh_set::kind() const
{
    return rb_zbsz->isChecked() ? mlszh_zbsz : rb_dd->isChecked() ? mlszh_dqm : rb_zbdz->isChecked() ? mlszh_zbdz : mlszh_shqm;
}

std::vector<int32_t> Tf_mlszh_set::selected() const
{
    const std::vector<int> rows = selectedrows(lb_mlszh);
    return {rows.begin(), rows.end()};
}

std::optional<std::pair<int32_t, int32_t>> Tf_mlszh_set::zbrange(const std::string& code, bool cancancel)
{
    int32_t max = 0, min = 0;
    if (!getgstextmaxmin(pub_, code, 1, pub_.workdm.recordcount(), max, min)) {
        pub_.notifier->showmessage(mlszh_badzb);
        return std::nullopt;
    }
    Tf_selfsh_set& range = *forms_.f_selfsh_set;
    range.setWindowTitle("取值范围");
    range.cb_qzfrom->setCurrentText(QString::number(min));
    range.cb_qzto->setCurrentText(QString::number(max));
    range.b_cancel->setEnabled(cancancel);
    const bool ok = range.exec() == QDialog::Accepted;
    range.b_cancel->setEnabled(true);
    if (!ok) {
        if (cancancel)
            return std::nullopt;
        return std::make_pair(min, max); // left without 确定: the indicator's own range
    }
    // The lower bound's text, then the upper one's, as whole numbers. A range upside down is
    // refused: the item's formula is taken modulo to - from + 1, which is then zero or below
    // (a division by zero, or values outside the range), and the range holds no value to kill.
    const ttextrange typed =
        textrange(range.cb_qzfrom->currentText().toStdString(), range.cb_qzto->currentText().toStdString());
    if (!typed.why.empty()) {
        pub_.notifier->showmessage(typed.why);
        return std::nullopt;
    }
    return std::make_pair(typed.from, typed.to);
}

bool Tf_mlszh_set::checkformula(const std::string& code, int32_t from, int32_t to)
{
    int32_t min = 0, max = 0;
    std::string message;
    if (!formularange(pub_, code, min, max, message)) {
        pub_.notifier->showmessage(message);
        return false;
    }
    if (min != from || max != to)
        pub_.notifier->showmessage(mlszh_rangediffers);
    return true;
}

// The fields the radio buttons and boxes give, as 添加 and 修改 store them.
void Tf_mlszh_set::fillitem(tmlszh_fa_data& item) const
{
    item.kind = kind();
    item.justify = static_cast<uint8_t>(std::max(combo_justify->currentIndex(), 0));
    item.showws = cb_show_ws->isChecked();
    if (item.showws)
        item.wscount = static_cast<uint8_t>(combo_show_ws->currentIndex() + 1);
}

void Tf_mlszh_set::b_addClick()
{
    tmlszh_fa_data item;
    item.kind = kind();
    if (item.numberkind()) {
        item.caption = "全码";
        item.qzfrom = pub_.zmin;
        item.qzto = pub_.zmax;
    } else {
        Tf_zbchoose& choose = *forms_.f_zbchoose;
        choose.e_zbcode->clear();
        choose.e_zbname->clear();
        choose.showmode = tzbshowmode::mainonly;
        const QString title = choose.windowTitle(); // the chooser is shared: its caption goes back
        if (pub_.fcount > 0)
            choose.setWindowTitle(q("指标选择(请选择只与" + pub_.curcp().zh_label + "相关的指标)"));
        const bool chosen = choose.exec() == QDialog::Accepted;
        choose.setWindowTitle(title);
        if (!chosen)
            return;
        item.zb = delspace(choose.e_zbcode->text().toStdString());
        item.caption = trim(choose.e_zbname->text().toStdString());
        if (!namefits(*pub_.notifier, item.caption, tnamefile::xml, "指标名称"))
            return;
        const auto range = zbrange(item.zb, true);
        if (!range)
            return;
        std::tie(item.qzfrom, item.qzto) = *range;
    }
    item.method = rb_mls->isChecked() ? 0 : 1;
    item.algorithm = std::max(cb_mlszh_index->currentIndex(), 0);
    if (item.method == 1) {
        pub_.notifier->showmessage(mlszh_randnotice);
        item.gs = mlszhrandgs(randgs(), item.qzfrom, item.qzto);
        if (!checkformula(item.gs, item.qzfrom, item.qzto))
            return;
    }
    fillitem(item);
    if (!data.additem(item, *pub_.notifier))
        return;
    e_gs_code->clear();
    e_gs_caption->clear();
    refill();
}

void Tf_mlszh_set::b_modifyClick()
{
    const std::vector<int32_t> lines = selected();
    if (lines.size() != 1) {
        pub_.notifier->showmessage(mlszh_selectone);
        return;
    }
    if (rb_gss->isChecked() &&
        !namefits(*pub_.notifier, trim(e_gs_caption->text().toStdString()), tnamefile::xml, "公式名称"))
        return;
    tmlszh_fa_data item = data.fa.items[static_cast<std::size_t>(lines[0])];
    item.kind = kind();
    int32_t from = pub_.zmin, to = pub_.zmax;
    if (!item.numberkind()) {
        const auto range = zbrange(item.zb, false);
        if (!range)
            return;
        std::tie(from, to) = *range;
    }
    if (rb_mls->isChecked()) {
        item.algorithm = std::max(cb_mlszh_index->currentIndex(), 0);
        item.method = 0;
    } else {
        e_gs_code->setText(q(trim(e_gs_code->text().toStdString())));
        e_gs_caption->setText(q(trim(e_gs_caption->text().toStdString())));
        if (e_gs_code->text().isEmpty()) {
            pub_.notifier->showmessage(mlszh_randempty);
            e_gs_code->setText(q(mlszhrandgs(randgs(), from, to)));
        }
        const std::string code = e_gs_code->text().toStdString();
        if (!checkformula(code, from, to))
            return;
        item.method = 1;
        item.gs = code;
        item.gs_caption = e_gs_caption->text().toStdString();
    }
    item.qzfrom = from;
    item.qzto = to;
    fillitem(item);
    data.fa.items[static_cast<std::size_t>(lines[0])] = item;
    e_gs_code->clear();
    e_gs_caption->clear();
    refill();
}

void Tf_mlszh_set::b_deleteClick()
{
    const std::vector<int32_t> lines = selected();
    data.deleteitems(lines);
    refill();
    if (!lines.empty())
        unselectat(lb_mlszh, lines.front());
}

void Tf_mlszh_set::b_upClick()
{
    const std::vector<int32_t> lines = selected();
    if (lines.empty())
        return;
    const int32_t moved = data.moveup(lines[0]);
    if (moved >= 0)
        refill(moved);
}

void Tf_mlszh_set::b_downClick()
{
    const std::vector<int32_t> lines = selected();
    if (lines.empty())
        return;
    const int32_t moved = data.movedown(lines[0]);
    if (moved >= 0)
        refill(moved);
}

void Tf_mlszh_set::b_copyClick()
{
    if (data.copyitem(selected(), *pub_.notifier))
        lb_mlszh->addItem(q(data.lines().back()));
}

void Tf_mlszh_set::lb_mlszhClick()
{
    // The line under the caret, which with several selected is the one clicked last.
    const int line = lb_mlszh->currentRow();
    if (selected().empty() || line < 0 || line >= data.fa.count)
        return;
    const tmlszh_fa_data& item = data.fa.items[static_cast<std::size_t>(line)];
    std::array<QRadioButton*, 4>{rb_bdws, rb_zbsz, rb_dd, rb_zbdz}[std::min<std::size_t>(item.kind, 3)]->setChecked(true);
    if (item.method == 1) {
        rb_gss->setChecked(true);
        gb_gss->show();
        e_gs_caption->setText(q(item.gs_caption));
        e_gs_code->setText(q(item.gs));
    } else {
        rb_mls->setChecked(true);
        gb_gss->hide();
        cb_mlszh_index->setCurrentIndex(std::clamp(item.algorithm, 0, 3));
    }
    cb_show_ws->setChecked(item.showws != 0);
    combo_show_ws->setCurrentIndex(std::clamp<int>(item.wscount, 1, 9) - 1);
    combo_show_ws->setEnabled(cb_show_ws->isChecked());
}

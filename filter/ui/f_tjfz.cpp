#include "f_tjfz.h"

#include "f_advbase.h"
#include "f_getchoiceextend_plus.h"
#include "f_hint.h"
#include "f_zbchoose.h"
#include "f_zbpxz.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_gstext.h"
#include "u_namecheck.h"
#include "u_indicatorforms.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zh.h"
#include "u_zhgroupfiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int32_t widerange = 2000;
constexpr char fzfilter[] = "条件分组格式文件(*.fz)|*.fz";
constexpr char hinttext[] =
    "（1）加入条件分组内的所有指标条件都服从本级容错。（2）按住shift或ctr键的同时，可用鼠标在条件列表中选择多项条件，"
    "从而可进行此多项选择上的相关操作。比如，点击高级菜单中的＂所选条件容错助手＂查看所选条件的错误个数的历史走势。"
    "（3）这里的“保留”与“滤除”是针对整个条件分组而言。（4）如果在组内不容错，可设置成0<=本级容错<=0即可。";

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(caption, parent), name);
}

} // namespace

Tf_tjfz::Tf_tjfz(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : QDialog(parent), data(pub), pub_(pub), forms_(forms)
{
    setWindowTitle("条件分组");
    e_fzcaption = named(new QLineEdit(this), "e_fzcaption");
    lb_tjfz = named(new QListWidget(this), "lb_tjfz");
    lb_tjfz->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_tjfz->setToolTip("按住shift或ctr键的同时，可用鼠标在条件列表中选择多项条件");
    nochoiceonfocus(lb_tjfz); // its commands act on the lines chosen
    l_count = named(new QLabel("总条件数：0", this), "l_count");
    rb_retain = named(new QRadioButton("保留", this), "rb_retain");
    rb_exclude = named(new QRadioButton("滤除", this), "rb_exclude");
    rb_retain->setChecked(true);
    cb_rc = named(new QCheckBox("是否参与总容错", this), "cb_rc");
    b_add = button(this, "b_add", "添加条件");
    b_modify = button(this, "b_modify", "修改条件");
    b_delete = button(this, "b_delete", "删除条件");
    b_clear = button(this, "b_clear", "全部清除");
    b_historyrorw = button(this, "b_historyrorw", "历史对错");
    b_save = button(this, "b_save", "保存");
    b_load = button(this, "b_load", "载入");
    Button1 = button(this, "Button1", "提示");
    b_ok = button(this, "b_ok", "确定");
    b_cancel = button(this, "b_cancel", "取消");
    b_advance = button(this, "b_advance", "高级");
    pm1 = named(new QMenu(this), "pm1");
    QAction* n_zbpx = pm1->addAction("过滤助手");
    QAction* n_selectrczs = pm1->addAction("所选条件容错助手");
    QAction* n_allrczs = pm1->addAction("全部条件容错助手");
    n_zbpx->setObjectName("n_zbpx");
    n_selectrczs->setObjectName("n_selectrczs");
    n_allrczs->setObjectName("n_allrczs");

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("条件分组命名", this));
    name->addWidget(e_fzcaption, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(rcedit(this, e_rcfrom, "e_rcfrom"));
    range->addWidget(new QLabel("<=本级容错<=", this));
    range->addWidget(rcedit(this, e_rcto, "e_rcto"));
    range->addStretch();
    range->addWidget(rb_retain);
    range->addWidget(rb_exclude);
    range->addWidget(cb_rc);
    auto* edits = new QVBoxLayout;
    for (QPushButton* b : {b_add, b_modify, b_delete, b_clear, b_historyrorw, b_advance})
        edits->addWidget(b);
    edits->addStretch();
    auto* middle = new QHBoxLayout;
    auto* listcol = new QVBoxLayout;
    listcol->addWidget(lb_tjfz, 1);
    listcol->addWidget(l_count);
    middle->addLayout(listcol, 1);
    middle->addLayout(edits);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {b_save, b_load, Button1})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(b_ok);
    bottom->addWidget(b_cancel);
    auto* col = new QVBoxLayout(this);
    col->addLayout(name);
    col->addLayout(middle, 1);
    col->addLayout(range);
    col->addLayout(bottom);
    resize(560, 420);

    connect(b_add, &QPushButton::clicked, this, &Tf_tjfz::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_tjfz::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_tjfz::b_deleteClick);
    connect(b_clear, &QPushButton::clicked, this, [this] {
        pull();
        data.clear();
        push();
    });
    connect(b_historyrorw, &QPushButton::clicked, this, [this] {
        pull();
        analyse(data.groupformula(), data.historycaption(), data.historycaption(), true);
    });
    connect(b_save, &QPushButton::clicked, this, &Tf_tjfz::b_saveClick);
    connect(b_load, &QPushButton::clicked, this, &Tf_tjfz::b_loadClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_tjfz::Button1Click);
    connect(b_ok, &QPushButton::clicked, this, &Tf_tjfz::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    popuponpress(b_advance, pm1);
    connect(n_zbpx, &QAction::triggered, this, [this] {
        const int32_t line = oneselected("请先在右边列表中选中一个条件，再对这个条件所用指标进行剖析.");
        if (line < 0)
            return;
        const tselfzbnode& row = data.row(line);
        analyse(row.code, row.name + "(过滤助手)", row.name, false);
    });
    const auto tolerance = [this](bool all) {
        const std::vector<int32_t> lines = all ? data.alllines() : selected();
        const std::string caption = data.countcaption(lines);
        analyse(data.countformula(lines), caption, caption, false);
    };
    connect(n_selectrczs, &QAction::triggered, this, [tolerance] { tolerance(false); });
    connect(n_allrczs, &QAction::triggered, this, [tolerance] { tolerance(true); });
}

void Tf_tjfz::pull()
{
    data.e_fzcaption = e_fzcaption->text().toStdString();
    data.e_rcfrom = e_rcfrom->text().toStdString();
    data.e_rcto = e_rcto->text().toStdString();
    data.rb_retain = rb_retain->isChecked();
    data.cb_rc = cb_rc->isChecked();
}

void Tf_tjfz::push()
{
    e_fzcaption->setText(q(data.e_fzcaption));
    e_rcfrom->setText(q(data.e_rcfrom));
    e_rcto->setText(q(data.e_rcto));
    (data.rb_retain ? rb_retain : rb_exclude)->setChecked(true);
    cb_rc->setChecked(data.cb_rc);
    lb_tjfz->clear();
    for (const std::string& line : data.lb_tjfz)
        lb_tjfz->addItem(q(line));
    l_count->setText(q(data.l_count()));
}

void Tf_tjfz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    push();
    e_fzcaption->setFocus();
}

std::vector<int32_t> Tf_tjfz::selected() const
{
    return selectedrows(lb_tjfz);
}

int32_t Tf_tjfz::oneselected(const char* message) const
{
    const std::vector<int32_t> lines = selected();
    if (lines.size() == 1)
        return lines.front();
    pub_.notifier->showmessage(message);
    return -1;
}

void Tf_tjfz::b_addClick()
{
    if (data.count() >= selfzb_rows) {
        pub_.notifier->showmessage(condtablefull(selfzb_rows));
        return;
    }
    Tf_zbchoose& c = *forms_.f_zbchoose;
    c.e_zbcode->clear();
    c.e_zbname->clear();
    c.showmode = tzbshowmode::mainonly;
    if (pub_.fcount > 0) // and so it stays, as 添加 of the page leaves it
        c.setWindowTitle(q("指标选择(请选择只与" + pub_.curcp().zh_label + "相关的指标)"));
    if (c.exec() != QDialog::Accepted)
        return;
    const std::string code = delspace(c.e_zbcode->text().toStdString());
    const std::string name = trim(c.e_zbname->text().toStdString());
    pub_.workdm.last();
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    p.zbcode = code;
    p.e_zbmm->setText(q(name));
    p.setWindowTitle(q(name + "(取值选择)"));
    int32_t min = 0, max = 0;
    if (!zbvaluerange(pub_, code, min, max) || !p.initchoice(min, max))
        return;
    p.cb_selfzbrc->setChecked(false);
    p.cb_selfzbrc->hide();
    const bool ok = p.exec() == QDialog::Accepted;
    p.cb_selfzbrc->show();
    if (!ok)
        return;
    pull();
    (void)data.addrow(name, code, p.checkedvalues()); // a full editor is refused with its message
    push();
}

void Tf_tjfz::b_modifyClick()
{
    const int32_t line = oneselected("请先在右边的条件列表框中选择一项要修改的条件");
    if (line < 0)
        return;
    const tselfzbnode row = data.row(line);
    Tf_getchoiceextend_plus& p = *forms_.f_getchoiceextend_plus;
    p.zbcode = row.code;
    p.e_zbmm->setText(q(row.name));
    p.setWindowTitle(q(row.name + "(取值选择)"));
    int32_t min = 0, max = 0;
    if (!zbvaluerange(pub_, row.code, min, max))
        return;
    if (!row.values.empty() && (row.values.front() < min || row.values.back() > max)) {
        min = 0;
        max = widerange;
    }
    if (forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
    if (!p.initchoice(min, max))
        return;
    for (const int32_t v : row.values)
        p.checkvalue(v);
    p.cb_selfzbrc->hide();
    const bool ok = p.exec() == QDialog::Accepted;
    p.cb_selfzbrc->show();
    if (!ok)
        return;
    pull();
    data.modifyrow(line, p.e_zbmm->text().toStdString(), p.checkedvalues());
    push();
    lb_tjfz->setCurrentRow(line);
}

void Tf_tjfz::b_deleteClick()
{
    const int32_t line = oneselected("请先在右边条件列表框中选择一项要删除的条件");
    if (line < 0)
        return;
    pull();
    data.deleterow(line);
    push();
    unselectat(lb_tjfz, line);
}

void Tf_tjfz::b_okClick()
{
    pull();
    if (!namefits(*pub_.notifier, data.e_fzcaption, tnamefile::condgroup, "条件分组命名"))
        return;
    if (data.lb_tjfz.empty())
        reject();
    else
        accept();
}

void Tf_tjfz::b_saveClick()
{
    const std::string file =
        picksavewithext(*pub_.notifier, "保存条件分组", fzfilter, folder ? *folder : pub_.exepath, ".fz");
    if (file.empty())
        return;
    if (folder)
        rememberfolder(*folder, file);
    pull();
    (void)data.savefz(file); // reported
}

void Tf_tjfz::b_loadClick()
{
    const std::string file =
        pub_.notifier->pickfilein(" 打开条件分组存储文件", fzfilter, pub_.path("save"), false);
    if (file.empty())
        return;
    if (folder)
        rememberfolder(*folder, file);
    pull();
    if (data.loadfz(file) != tpartload::none)
        push();
}

void Tf_tjfz::Button1Click()
{
    Tf_hint* h = forms_.f_hint;
    if (!h)
        return;
    h->m_hint->clear();
    h->m_hint->setPlainText(hinttext);
    h->exec();
}

void Tf_tjfz::analyse(const std::string& formula, const std::string& caption, const std::string& name, bool historic)
{
    Tf_zbpxz* view = forms_.f_zbpxz;
    if (!view)
        return;
    if (historic && view->isVisible())
        view->hide();
    // An error of the series is reported before the window shows.
    (void)filterzs_formula(pub_, formula, caption, name, *view, !historic);
}

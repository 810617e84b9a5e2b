#include "f_zhgl_ssjh_editor.h"

#include "f_zbchoose.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_storedvalue.h"
#include "u_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int sourcerole = Qt::UserRole; // the item a line came from, -1 for a new line
constexpr char listfilter[] = "文件(*.txt)";

} // namespace

Tf_zhgl_ssjh_editor::Tf_zhgl_ssjh_editor(tpublic& pub, Tf_zbchoose* zbchoose, QWidget* parent)
    : QDialog(parent), pub_(pub), zbchoose_(zbchoose)
{
    setObjectName("f_zhgl_ssjh_editor");
    setWindowTitle("编辑计划项目");
    lb_jhxm = named(new QListWidget(this), "lb_jhxm");
    lb_jhxm->addItem("不定位胆码|不定位胆码");
    lb_jhxm->item(0)->setData(sourcerole, -1);
    e_jhmm = named(new QLineEdit("不定位胆码", this), "e_jhmm");
    combo_jhlx = named(new QComboBox(this), "combo_jhlx");
    for (const char* t : jhxm_types)
        combo_jhlx->addItem(t);
    gb_zb = named(new QGroupBox(this), "gb_zb");
    e_zb_caption = named(new QLineEdit(gb_zb), "e_zb_caption");
    e_zb_code = named(new QLineEdit(gb_zb), "e_zb_code");
    b_sel = named(new QPushButton("选择指标", gb_zb), "b_sel");
    auto* zb = labelledrows({{new QLabel("指标名称", gb_zb), e_zb_caption}, {new QLabel("指标代码", gb_zb), e_zb_code}});
    zb->addWidget(b_sel, 2, 1);
    gb_zb->setLayout(zb);
    gb_zb->hide();

    const auto button = [this](const char* text, const char* name) { return named(new QPushButton(text, this), name); };
    b_add = button("添加", "b_add");
    b_modify = button("修改", "b_modify");
    b_delete = button("删除", "b_delete");
    b_clear = button("清空", "b_clear");
    b_up = button("上移", "b_up");
    b_down = button("下移", "b_down");
    b_savelist = button("保存列表", "b_savelist");
    b_loadlist = button("载入列表", "b_loadlist");

    auto* left = new QVBoxLayout;
    left->addLayout(labelledrows({{new QLabel("计划命名", this), e_jhmm}, {new QLabel("计划类型", this), combo_jhlx}}));
    left->addWidget(gb_zb);
    auto* buttons = new QGridLayout;
    QPushButton* const order[] = {b_add, b_modify, b_delete, b_clear, b_up, b_down, b_savelist, b_loadlist};
    for (int k = 0; k < 8; ++k)
        buttons->addWidget(order[k], k / 2, k % 2);
    left->addLayout(buttons);
    auto* note = new QLabel("注：对项目的移动或删除可能会影响到其他项目的原有公式。", this);
    note->setWordWrap(true);
    left->addWidget(note);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(q("计划项目列表（最多容纳" + std::to_string(zhgl_maxitems) + "个项目）"), this));
    right->addWidget(lb_jhxm, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    resize(560, 420);

    connect(combo_jhlx, &QComboBox::currentIndexChanged, this, &Tf_zhgl_ssjh_editor::combo_jhlxChange);
    onchoose(lb_jhxm, [this] { lb_jhxmClick(); });
    connect(b_sel, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_selClick);
    connect(b_add, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, [this] {
        if (const int row = chosenrow(lb_jhxm); row >= 0)
            removeline(lb_jhxm, row);
    });
    connect(b_clear, &QPushButton::clicked, lb_jhxm, &QListWidget::clear);
    connect(b_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(b_down, &QPushButton::clicked, this, [this] { move(1); });
    connect(b_savelist, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_savelistClick);
    connect(b_loadlist, &QPushButton::clicked, this, &Tf_zhgl_ssjh_editor::b_loadlistClick);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zhgl_ssjh_editor::setitems(const tzhgl_ssjh_item& set)
{
    lb_jhxm->clear();
    for (int32_t n = 0; n < set.itemcount(); ++n) {
        lb_jhxm->addItem(q(jhxmline(set.items[static_cast<std::size_t>(n)])));
        lb_jhxm->item(n)->setData(sourcerole, n);
    }
}

std::vector<tjhxmentry> Tf_zhgl_ssjh_editor::entries() const
{
    std::vector<tjhxmentry> lines;
    for (int k = 0; k < lb_jhxm->count(); ++k)
        lines.push_back({lb_jhxm->item(k)->text().toStdString(), lb_jhxm->item(k)->data(sourcerole).toInt()});
    return lines;
}

void Tf_zhgl_ssjh_editor::combo_jhlxChange()
{
    const bool indicator = combo_jhlx->currentText() == jhxm_indicator;
    gb_zb->setVisible(indicator);
    if (indicator)
        e_jhmm->clear();
    else
        e_jhmm->setText(combo_jhlx->currentText());
}

void Tf_zhgl_ssjh_editor::lb_jhxmClick()
{
    const int row = chosenrow(lb_jhxm);
    if (row < 0)
        return;
    const QListWidgetItem* item = lb_jhxm->item(row);
    const tjhxmfields f = splitjhxmline(item->text().toStdString());
    e_jhmm->setText(q(f.name));
    {
        // A type the engine knows but the list does not offer is shown as it stands, so
        // that 修改 keeps it; the name stays as the line has it.
        const QSignalBlocker block(combo_jhlx);
        showstored(combo_jhlx, q(f.type));
    }
    if (f.type == jhxm_indicator) {
        e_zb_caption->setText(q(f.caption));
        e_zb_code->setText(q(f.code));
    }
    gb_zb->setVisible(combo_jhlx->currentText() == jhxm_indicator);
}

void Tf_zhgl_ssjh_editor::b_selClick()
{
    if (!zbchoose_)
        return;
    zbchoose_->e_zbcode->clear();
    zbchoose_->e_zbname->clear();
    zbchoose_->setWindowTitle("指标选择");
    zbchoose_->showmode = tzbshowmode::all;
    if (zbchoose_->exec() != QDialog::Accepted)
        return;
    e_zb_caption->setText(zbchoose_->e_zbname->text().trimmed());
    e_zb_code->setText(zbchoose_->e_zbcode->text().trimmed());
    e_jhmm->setText(e_zb_caption->text());
}

std::optional<std::string> Tf_zhgl_ssjh_editor::controlsline()
{
    e_jhmm->setText(e_jhmm->text().trimmed());
    return buildjhxmline(e_jhmm->text().toStdString(), combo_jhlx->currentText().toStdString(),
                         e_zb_caption->text().toStdString(), e_zb_code->text().toStdString(), *pub_.notifier);
}

void Tf_zhgl_ssjh_editor::b_addClick()
{
    const auto line = controlsline();
    if (!line)
        return;
    if (lb_jhxm->count() >= zhgl_maxitems) {
        pub_.notifier->showmessage(jhxm_full);
        return;
    }
    additem(*line, -1);
}

void Tf_zhgl_ssjh_editor::additem(const std::string& line, int32_t source)
{
    lb_jhxm->addItem(q(line));
    lb_jhxm->item(lb_jhxm->count() - 1)->setData(sourcerole, source);
}

void Tf_zhgl_ssjh_editor::b_modifyClick()
{
    e_jhmm->setText(e_jhmm->text().trimmed());
    const int row = chosenrow(lb_jhxm);
    if (row < 0) {
        pub_.notifier->showmessage("请先在右边列表中选择要修改的计划项目。");
        return;
    }
    if (const auto line = controlsline())
        lb_jhxm->item(row)->setText(q(*line)); // the line keeps the item it came from
}

void Tf_zhgl_ssjh_editor::move(int by)
{
    const int row = chosenrow(lb_jhxm);
    if (row < 0 || row + by < 0 || row + by >= lb_jhxm->count())
        return;
    QListWidgetItem* item = lb_jhxm->takeItem(row);
    lb_jhxm->insertItem(row + by, item);
    lb_jhxm->setCurrentRow(row + by);
}

void Tf_zhgl_ssjh_editor::b_savelistClick()
{
    const std::string name = pub_.notifier->pickfile("保存计划项目列表", listfilter, true);
    if (name.empty())
        return;
    std::vector<std::string> lines;
    for (const tjhxmentry& e : entries())
        lines.push_back(e.line);
    if (!savetextlines(name, lines))
        pub_.notifier->showmessage(savefaultmessage(name, "“" + name + "”"));
}

void Tf_zhgl_ssjh_editor::b_loadlistClick()
{
    const std::string name = pub_.notifier->pickfile(" 打开计划项目列表文件", listfilter, false);
    if (name.empty())
        return;
    const auto lines = readtextlines(name);
    if (!lines) {
        pub_.notifier->showmessage(withcause("无法读取文件" + name, readfaultwhy(name)));
        return;
    }
    if (const std::string fault = jhxmlistfault(name, *lines); !fault.empty()) {
        pub_.notifier->showmessage(fault);
        return;
    }
    lb_jhxm->clear();
    for (std::size_t k = 0; k < std::min<std::size_t>(lines->size(), zhgl_maxitems); ++k)
        additem((*lines)[k], -1);
    if (lines->size() > static_cast<std::size_t>(zhgl_maxitems))
        pub_.notifier->showmessage(jhxm_full);
}

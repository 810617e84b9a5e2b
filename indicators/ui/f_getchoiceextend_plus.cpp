#include "f_getchoiceextend_plus.h"

#include "u_checklist.h"
#include "u_choicelist.h"
#include "u_choicetools.h"
#include "u_dialogparts.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_savefault.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char textfilter[] = "文本文件(*.txt)";
}

Tf_getchoiceextend_plus::Tf_getchoiceextend_plus(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_getchoiceextend_plus");
    setWindowTitle("取值选择");
    gb_result = named(new QGroupBox("取值结果", this), "gb_result");
    CheckListBox1 = named(new tchecklist(gb_result), "CheckListBox1");
    CheckListBox1->setMinimumSize(330, 260);
    auto* resultlayout = new QVBoxLayout(gb_result);
    resultlayout->addWidget(CheckListBox1);

    e_zbmm = named(new QLineEdit(this), "e_zbmm");
    setbackground(e_zbmm, moneygreen);
    QPalette p = e_zbmm->palette();
    p.setColor(QPalette::Base, moneygreen);
    e_zbmm->setPalette(p);
    cb_selfzbrc = named(new QCheckBox("是否容错", this), "cb_selfzbrc");
    b_reset = named(new QPushButton("重置", this), "b_reset");
    b_allsel = named(new QPushButton("全选", this), "b_allsel");
    b_allnotsel = named(new QPushButton("全不选", this), "b_allnotsel");
    b_reverse = named(new QPushButton("反选", this), "b_reverse");
    b_filterzs = named(new QPushButton("过滤助手", this), "b_filterzs");
    b_extend_field = named(new QPushButton("扩展可选范围", this), "b_extend_field");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    b_filterzs->hide();
    tools = new tchoicetoolbox(tchoicetoolset{}, this);

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("条件名称：", this));
    name->addWidget(e_zbmm, 1);
    name->addWidget(cb_selfzbrc);
    auto* left = new QVBoxLayout;
    left->addWidget(gb_result, 1);
    left->addLayout(name);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(buttoncolumn({b_reset, b_allsel, b_allnotsel, b_reverse, b_filterzs, b_extend_field, b_ok, b_cancel}));
    // The tools under the list: beside it the dialog would be wider than the narrowest screen.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(tools);

    connect(b_reset, &QPushButton::clicked, this, &Tf_getchoiceextend_plus::b_resetClick);
    connect(b_allsel, &QPushButton::clicked, this, [this] { CheckListBox1->checkall(true); });
    connect(b_allnotsel, &QPushButton::clicked, this, [this] { CheckListBox1->checkall(false); });
    connect(b_reverse, &QPushButton::clicked, this, [this] { CheckListBox1->invert(); });
    connect(b_filterzs, &QPushButton::clicked, this, &Tf_getchoiceextend_plus::b_filterzsClick);
    connect(b_extend_field, &QPushButton::clicked, this, &Tf_getchoiceextend_plus::b_extend_fieldClick);
    // The name becomes a condition's field in the combination file.
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (namefits(*pub_.notifier, e_zbmm->text().toStdString(), tnamefile::textfield, "条件名称"))
            accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tools->b_tjxz, &QPushButton::clicked, this, &Tf_getchoiceextend_plus::b_tjxzClick);
    connect(tools->b_textsr_load, &QPushButton::clicked, this, &Tf_getchoiceextend_plus::b_textsr_loadClick);
    connect(tools->b_textsr_save, &QPushButton::clicked, this, &Tf_getchoiceextend_plus::b_textsr_saveClick);

    (void)initchoice(0, 2000); // a range the list holds
}

bool Tf_getchoiceextend_plus::initchoice(int32_t min, int32_t max)
{
    tchoicelist list;
    try {
        list = buildchoicelist(e_zbmm->text().toStdString(), min, max, pub_.zcount);
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
        return false;
    }
    minvalue = min;
    maxvalue = max;
    CheckListBox1->setpointsize(list.fontsize);
    CheckListBox1->setcolumns(list.columns);
    CheckListBox1->setitems(list.items);
    tools->setrange(min, max);
    return true;
}

std::vector<int32_t> Tf_getchoiceextend_plus::checkedvalues() const
{
    std::vector<int32_t> values;
    for (int row : CheckListBox1->checkedrows())
        values.push_back(minvalue + row);
    return values;
}

void Tf_getchoiceextend_plus::checkvalue(int32_t v, bool checked)
{
    if (v >= minvalue && v <= maxvalue)
        CheckListBox1->setchecked(v - minvalue, checked);
}

void Tf_getchoiceextend_plus::setzbpxz(tzbpxzview* view)
{
    zbpxz_ = view;
    b_filterzs->setVisible(view != nullptr);
}

void Tf_getchoiceextend_plus::showEvent(QShowEvent* event)
{
    tools->reset();
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_getchoiceextend_plus::b_resetClick()
{
    CheckListBox1->checkall(false);
    cb_selfzbrc->setChecked(false);
    tools->reset();
}

void Tf_getchoiceextend_plus::b_tjxzClick()
{
    const auto checked = choosebytools(pub_, zbcode, tools->tools(), tools->e_textsr->text().toStdString(), minvalue,
                                       maxvalue);
    if (checked)
        CheckListBox1->setcheckedrows(*checked);
}

void Tf_getchoiceextend_plus::b_filterzsClick()
{
    if (!zbpxz_)
        return;
    const std::string name = e_zbmm->text().toStdString();
    // An error of the series is reported before the window shows.
    (void)filterzs_formula(pub_, zbcode, name + "(过滤助手)", name, *zbpxz_);
}

void Tf_getchoiceextend_plus::b_extend_fieldClick()
{
    (void)initchoice(0, 2000); // a range the list holds
}

void Tf_getchoiceextend_plus::b_textsr_loadClick()
{
    const std::string file = pub_.notifier->pickfile(" 打开取值文本", textfilter, false);
    if (file.empty())
        return;
    treadfault fault = treadfault::none;
    const std::vector<std::string> lines = readtextlines(file, file_maxbytes, fault);
    if (fault != treadfault::none) {
        pub_.notifier->showmessage(withcause(std::string(efileerror().what()) + "：无法读取文件" + file,
                                             readfaultwhy(file, fault)));
        return;
    }
    // The box would cut a longer text silently, and the numbers at its end with it.
    std::string error;
    const auto text = textsrfromlines(lines, static_cast<std::size_t>(tools->e_textsr->maxLength()), error);
    if (!text) {
        pub_.notifier->showmessage(error);
        return;
    }
    tools->e_textsr->setText(q(*text));
}

void Tf_getchoiceextend_plus::b_textsr_saveClick()
{
    const std::string file = picksavewithext(*pub_.notifier, "保存取值文本", textfilter, {}, ".txt");
    if (file.empty())
        return;
    if (!savetextlines(file, {tools->e_textsr->text().toStdString()}))
        pub_.notifier->showmessage(withsavefaultcause(std::string(efileerror().what()) + "：无法写入文件" + file, file));
}

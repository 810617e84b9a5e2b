#include "f_bh_search_set.h"

#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_notifier.h"
#include "u_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* numbercombo(QWidget* parent, const char* name, int from, int to, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    typedbox(c);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    return c;
}

int32_t whole(const QComboBox* c)
{
    const auto v = textint(c->currentText().toStdString());
    if (!v)
        raisenotint(c->currentText().toStdString());
    return *v;
}

} // namespace

Tf_bh_search_set::Tf_bh_search_set(tnotifier& notifier, QWidget* parent) : QDialog(parent), notifier_(notifier)
{
    setObjectName("f_bh_search_set");
    setWindowTitle("变换搜索条件设置");
    combo_cs = numbercombo(this, "combo_cs", 1, 20, "5");
    combo_param_from = numbercombo(this, "combo_param_from", 1, 800, "1");
    combo_param = numbercombo(this, "combo_param", 1, 800, "20");
    combo_qsfrom = named(new QComboBox(this), "combo_qsfrom");
    combo_qsto = named(new QComboBox(this), "combo_qsto");
    issues_ = new tissuemodel(this);
    useissuemodel(combo_qsfrom, issues_);
    useissuemodel(combo_qsto, issues_);
    cb_repeat = named(new QCheckBox("重复", this), "cb_repeat");
    cb_repeat->setChecked(true);
    cb_zx = named(new QCheckBox("左斜", this), "cb_zx");
    cb_yx = named(new QCheckBox("右斜", this), "cb_yx");
    Button1 = named(new QPushButton("确定", this), "Button1");
    Button2 = named(new QPushButton("取消", this), "Button2");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("次数极限", this), 0, 0);
    grid->addWidget(combo_cs, 0, 1);
    auto* params = new QHBoxLayout;
    params->addWidget(combo_param_from);
    params->addWidget(new QLabel("<=可用变换参数<=", this));
    params->addWidget(combo_param);
    grid->addLayout(params, 1, 0, 1, 2);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel("要预测的范围从", this));
    range->addWidget(combo_qsfrom);
    range->addWidget(new QLabel("期至", this));
    range->addWidget(combo_qsto);
    range->addWidget(new QLabel("期", this));
    grid->addLayout(range, 2, 0, 1, 2);
    auto* features = new QHBoxLayout;
    features->addWidget(new QLabel("分析特性", this));
    features->addWidget(cb_repeat);
    features->addWidget(cb_zx);
    features->addWidget(cb_yx);
    grid->addLayout(features, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_bh_search_set::fillissues(const std::vector<int32_t>& issues)
{
    issues_->setissues(issues, bhsearch_undrawn);
    int32_t from = 0, to = 0;
    bhsearchdefaults(static_cast<int32_t>(issues.size()), from, to);
    combo_qsfrom->setCurrentIndex(from);
    combo_qsto->setCurrentIndex(to);
}

tbhsearchset Tf_bh_search_set::conditions() const
{
    tbhsearchset set;
    set.limit = whole(combo_cs);
    set.pmin = whole(combo_param_from);
    set.pmax = whole(combo_param);
    set.from = combo_qsfrom->currentIndex();
    set.to = combo_qsto->currentIndex();
    set.repeat = cb_repeat->isChecked();
    set.left = !cb_zx->isHidden() && cb_zx->isChecked();
    set.right = !cb_yx->isHidden() && cb_yx->isChecked();
    return set;
}

void Tf_bh_search_set::Button1Click()
{
    if (combo_qsto->currentIndex() < combo_qsfrom->currentIndex()) {
        notifier_.showmessage(bhsearch_orderwrong);
        return;
    }
    accept();
}

#include "f_adv_dwpp.h"

#include "f_getchoiceextend_plus.h"
#include "f_zbpxz.h"
#include "u_checklist.h"
#include "u_formparts.h"
#include "u_indicatorforms.h"
#include "u_public.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr std::array<const char*, 3> positionnames = {"百位", "十位", "个位"};
constexpr std::array<const char*, 3> positioncodes = {"z_num1", "z_num2", "z_num3"};
constexpr std::array<const char*, 3> positionmissing = {"百位号码不能为空!", "十位号码不能为空!", "个位号码不能为空!"};

} // namespace

Tf_adv_dwpp::Tf_adv_dwpp(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : Tf_advbase(pub, forms, tadvkind::dwpp, parent)
{
    auto* digits = new QGroupBox("选择匹配号码", this);
    auto* grid = new QGridLayout(digits);
    constexpr std::array<const char*, 3> editnames = {"e_bai", "e_shi", "e_ge"};
    constexpr std::array<const char*, 3> buttonnames = {"b_bai", "b_shi", "b_ge"};
    std::array<QLineEdit*, 3> edits{};
    for (int i = 0; i < 3; ++i) {
        edits[std::size_t(i)] = named(new QLineEdit(digits), editnames[std::size_t(i)]);
        b_xh[std::size_t(i)] = named(new QPushButton("选号", digits), buttonnames[std::size_t(i)]);
        grid->addWidget(new QLabel(positionnames[std::size_t(i)], digits), i, 0);
        grid->addWidget(edits[std::size_t(i)], i, 1);
        grid->addWidget(b_xh[std::size_t(i)], i, 2);
        connect(b_xh[std::size_t(i)], &QPushButton::clicked, this, [this, i] { choose(i); });
    }
    e_bai = edits[0];
    e_shi = edits[1];
    e_ge = edits[2];
    // 全选, 全清 and 反选 act on the three boxes.
    const std::array<std::pair<const char*, const char*>, 3> acts = {
        {{"b_allsel", "全选"}, {"b_allclear", "全清"}, {"b_reverse", "反选"}}};
    auto* row = new QHBoxLayout;
    for (std::size_t k = 0; k < acts.size(); ++k) {
        auto* b = named(new QPushButton(acts[k].second, digits), acts[k].first);
        connect(b, &QPushButton::clicked, this, [this, k] {
            for (QLineEdit* e : boxes())
                e->setText(k == 0 ? "0123456789" : k == 1 ? "" : q(dwppreverse(e->text().toStdString())));
        });
        row->addWidget(b);
    }
    grid->addLayout(row, 3, 0, 1, 3);
    editor->addWidget(digits);
    editor->addWidget(new QLabel("［匹配个数］", this));
    clb_gs = countlist(3);
    editor->addWidget(clb_gs);
    editor->addWidget(new QLabel("［过滤操作］", this));
    addretain();
    b_dr = named(new QPushButton("导入文件", this), "b_dr");
    editor->addWidget(b_dr);
    connect(b_dr, &QPushButton::clicked, this, &Tf_adv_dwpp::b_drClick);
    fixsize();
}

std::string Tf_adv_dwpp::box(int i) const
{
    return boxes()[std::size_t(i)]->text().toStdString();
}

std::optional<tadvrow> Tf_adv_dwpp::buildrow(bool replace)
{
    for (int i = 0; i < 3; ++i)
        if (box(i).empty()) {
            pub_.notifier->showmessage(positionmissing[std::size_t(i)]);
            return std::nullopt;
        }
    const std::vector<int32_t> counts = clb_gs->checkedvalues(0);
    if (counts.empty()) {
        pub_.notifier->showmessage(replace ? "替换条件前须选择好匹配个数!" : "添加条件前须选择好匹配个数!");
        return std::nullopt;
    }
    return dwpprow(retain(), box(0), box(1), box(2), counts);
}

void Tf_adv_dwpp::loadrow(const std::string& row)
{
    const tadvedit e = parseadvrow(tadvkind::dwpp, row);
    setretain(e.retain);
    for (std::size_t i = 0; i < 3; ++i)
        boxes()[i]->setText(q(e.boxes[i]));
    tickcounts(clb_gs, e.counts);
}

void Tf_adv_dwpp::clearedit()
{
    for (QLineEdit* e : boxes())
        e->clear();
    clb_gs->checkall(false);
    e_bai->setFocus();
}

std::optional<Tf_advbase::tanalysis> Tf_adv_dwpp::analysis()
{
    if (!needselection())
        return std::nullopt;
    const std::string caption = dwppcaption(box(0), box(1), box(2));
    return tanalysis{dwppformula(box(0), box(1), box(2)), caption, caption};
}

void Tf_adv_dwpp::choose(int position)
{
    Tf_getchoiceextend_plus* p = forms_.f_getchoiceextend_plus;
    if (!p)
        return;
    pub_.workdm.last();
    const std::string name = positionnames[std::size_t(position)];
    p->zbcode = positioncodes[std::size_t(position)];
    p->e_zbmm->setText(q(name));
    p->setWindowTitle(q(name + "(取值选择)"));
    if (forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
    if (!p->initchoice(0, 9))
        return;
    p->cb_selfzbrc->hide();
    const std::string digits = box(position);
    for (int32_t d = 0; d <= 9; ++d)
        if (digits.find(char('0' + d)) != std::string::npos)
            p->checkvalue(d);
    const bool ok = p->exec() == QDialog::Accepted;
    p->cb_selfzbrc->show();
    if (!ok)
        return;
    std::string text;
    for (const int32_t v : p->checkedvalues())
        text += std::to_string(v);
    boxes()[std::size_t(position)]->setText(q(text));
}

void Tf_adv_dwpp::b_drClick()
{
    if (const auto lines = importlines(clb_gs))
        addrows(dwppimport(*lines, retain(), clb_gs->checkedvalues(0)));
}

#include "f_adv_2mgl.h"

#include "u_checklist.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr std::array<const char*, 4> styles = {"百、十位二码", "十、个位二码", "百、个位二码", "组选二码"};

} // namespace

Tf_adv_2mgl::Tf_adv_2mgl(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : Tf_advbase(pub, forms, tadvkind::twom, parent)
{
    combo_style = named(new QComboBox(this), "combo_style");
    for (const char* s : styles)
        combo_style->addItem(s);
    clb_hm = named(new tchecklist(this), "clb_hm");
    clb_hm->setcolumns(5);
    combo_pp = named(new QComboBox(this), "combo_pp");
    combo_pp->addItem("*");
    for (int d = 0; d <= 9; ++d)
        combo_pp->addItem(QString::number(d));
    combo_ws_sel = named(new QComboBox(this), "combo_ws_sel");
    for (const char* r : twomtailrules)
        combo_ws_sel->addItem(r);
    editor->addWidget(new QLabel("1、二码类型", this));
    editor->addWidget(combo_style);
    editor->addWidget(checkbox("2、选择二码", clb_hm, {"b_hm_all", "b_hm_clear", "b_hm_reverse"}), 1);
    auto* pick = new QHBoxLayout;
    pick->addWidget(new QLabel("匹配选择", this));
    pick->addWidget(combo_pp);
    pick->addWidget(new QLabel("尾数", this));
    pick->addWidget(combo_ws_sel);
    editor->addLayout(pick);
    editor->addWidget(new QLabel("3、命中个数", this));
    clb_gs = countlist(1);
    editor->addWidget(clb_gs);
    fillstyle();
    connect(combo_style, &QComboBox::currentIndexChanged, this, &Tf_adv_2mgl::fillstyle);
    connect(combo_pp, &QComboBox::activated, this, &Tf_adv_2mgl::combo_ppChange);
    connect(combo_ws_sel, &QComboBox::activated, this, &Tf_adv_2mgl::combo_ws_selChange);
    fixsize();
}

void Tf_adv_2mgl::fillstyle()
{
    const int32_t style = std::max(combo_style->currentIndex(), 0);
    {
        const QSignalBlocker quiet(combo_pp); // back to "*" without acting
        combo_pp->setCurrentIndex(0);
    }
    clb_hm->setitems(twompairs(style));
    const std::vector<int32_t> counts = twomcounts(style);
    clb_gs->setcounts(counts.back());
}

void Tf_adv_2mgl::combo_ppChange()
{
    const std::string choice = combo_pp->currentText().toStdString();
    for (int i = 0; i < clb_hm->count(); ++i)
        if (!choice.empty() && twommatch(clb_hm->item(i)->text().toStdString(), choice[0]))
            clb_hm->setchecked(i, true);
}

void Tf_adv_2mgl::combo_ws_selChange()
{
    const std::string rule = combo_ws_sel->currentText().toStdString();
    if (rule == twomtailrules[0])
        return;
    for (int i = 0; i < clb_hm->count(); ++i) {
        const std::string pair = clb_hm->item(i)->text().toStdString();
        clb_hm->setchecked(i, twomtail(rule, pair[1] - '0'));
    }
}

std::vector<std::string> Tf_adv_2mgl::pairs() const
{
    std::vector<std::string> out;
    for (const int r : clb_hm->checkedrows())
        out.push_back(clb_hm->item(r)->text().toStdString());
    return out;
}

std::optional<tadvrow> Tf_adv_2mgl::buildrow(bool replace)
{
    const std::string verb = replace ? "替换条件" : "添加条件";
    if (pairs().empty()) {
        pub_.notifier->showmessage(verb + "前须选择二码!");
        return std::nullopt;
    }
    const std::vector<int32_t> counts = clb_gs->checkedvalues(0);
    if (counts.empty()) {
        pub_.notifier->showmessage(verb + "前须选择命中个数!");
        return std::nullopt;
    }
    return twomrow(combo_style->currentIndex(), pairs(), counts);
}

void Tf_adv_2mgl::loadrow(const std::string& row)
{
    const tadvedit e = parseadvrow(tadvkind::twom, row);
    {
        const QSignalBlocker quiet(combo_style); // filled once, below
        combo_style->setCurrentIndex(e.style);
    }
    fillstyle();
    for (int i = 0; i < clb_hm->count(); ++i)
        clb_hm->setchecked(i, e.values.find(clb_hm->item(i)->text().toStdString()) != std::string::npos);
    tickcounts(clb_gs, e.counts);
}

void Tf_adv_2mgl::clearedit()
{
    clb_hm->checkall(false);
    clb_gs->checkall(false);
}

std::optional<Tf_advbase::tanalysis> Tf_adv_2mgl::analysis()
{
    if (!needselection())
        return std::nullopt;
    const int32_t style = combo_style->currentIndex();
    const std::string caption = twomcaption(style, pairs());
    return tanalysis{twomformula(style, pairs()), caption, caption};
}

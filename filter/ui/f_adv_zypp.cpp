#include "f_adv_zypp.h"

#include "u_checklist.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_adv_zypp::Tf_adv_zypp(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : Tf_advbase(pub, forms, tadvkind::zypp, parent)
{
    clb_hm = named(new tchecklist(this), "clb_hm");
    clb_hm->setcounts(9);
    clb_hm->setcolumns(5);
    editor->addWidget(checkbox("选择组选复式", clb_hm, {"b_allsel", "b_allclear", "b_reverse"}), 1);
    auto* mode = new QGroupBox("重复号码匹配计数方式：", this);
    rb_lj = named(new QRadioButton("累加", mode), "rb_lj");
    rb_notlj = named(new QRadioButton("不累加", mode), "rb_notlj");
    rb_lj->setChecked(true);
    auto* row = new QHBoxLayout(mode);
    row->addWidget(rb_lj);
    row->addWidget(rb_notlj);
    editor->addWidget(mode);
    editor->addWidget(new QLabel("［匹配个数］", this));
    clb_gs = countlist(3);
    editor->addWidget(clb_gs);
    editor->addWidget(new QLabel("［过滤操作］", this));
    addretain();
    b_dr = named(new QPushButton("导入文件", this), "b_dr");
    editor->addWidget(b_dr);
    connect(b_dr, &QPushButton::clicked, this, [this] {
        if (const auto lines = importlines(clb_gs))
            addrows(zyppimport(*lines, retain(), rb_notlj->isChecked(), clb_gs->checkedvalues(0)));
    });
    fixsize();
}

std::vector<int32_t> Tf_adv_zypp::digits() const
{
    return clb_hm->checkedvalues(0);
}

std::optional<tadvrow> Tf_adv_zypp::buildrow(bool replace)
{
    const char* verb = replace ? "替换" : "添加";
    if (digits().empty()) {
        pub_.notifier->showmessage(std::string(verb) + "条件前须选择好组选复式号码!");
        return std::nullopt;
    }
    const std::vector<int32_t> counts = clb_gs->checkedvalues(0);
    if (counts.empty()) {
        pub_.notifier->showmessage(std::string(verb) + "条件前须选择好匹配个数!");
        return std::nullopt;
    }
    return zypprow(retain(), rb_notlj->isChecked(), digits(), counts);
}

void Tf_adv_zypp::loadrow(const std::string& row)
{
    const tadvedit e = parseadvrow(tadvkind::zypp, row);
    setretain(e.retain);
    (e.notlj ? rb_notlj : rb_lj)->setChecked(true);
    for (int d = 0; d <= 9; ++d)
        clb_hm->setchecked(d, e.values.find(char('0' + d)) != std::string::npos);
    tickcounts(clb_gs, e.counts);
}

void Tf_adv_zypp::clearedit()
{
    clb_hm->checkall(false);
    clb_gs->checkall(false);
}

std::optional<Tf_advbase::tanalysis> Tf_adv_zypp::analysis()
{
    if (!needselection())
        return std::nullopt;
    const std::string caption = zyppcaption(rb_notlj->isChecked(), digits());
    return tanalysis{zyppformula(rb_notlj->isChecked(), digits()), caption, caption};
}

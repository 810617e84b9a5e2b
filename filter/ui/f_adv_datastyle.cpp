#include "f_adv_datastyle.h"

#include "u_checklist.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

Tf_adv_datastyle::Tf_adv_datastyle(tpublic& pub, const tindicatorforms& forms, QWidget* parent)
    : Tf_advbase(pub, forms, tadvkind::datastyle, parent)
{
    combo_style = named(new QComboBox(this), "combo_style");
    for (const tdatastyle& s : datastyles())
        combo_style->addItem(s.name);
    clb_hm = named(new tchecklist(this), "clb_hm");
    clb_hm->setcolumns(2);
    editor->addWidget(new QLabel("1、选择类型", this));
    editor->addWidget(combo_style);
    editor->addWidget(checkbox("2、选择取值", clb_hm, {"b_allsel", "b_allclear", "b_reverse"}), 1);
    editor->addWidget(new QLabel("3、过滤操作", this));
    addretain();
    fillvalues();
    connect(combo_style, &QComboBox::currentIndexChanged, this, &Tf_adv_datastyle::fillvalues);
    fixsize();
}

void Tf_adv_datastyle::fillvalues()
{
    std::vector<std::string> names;
    for (const char* v : datastyles().at(static_cast<std::size_t>(std::max(combo_style->currentIndex(), 0))).values)
        names.emplace_back(v);
    clb_hm->setitems(names);
}

std::optional<tadvrow> Tf_adv_datastyle::buildrow(bool replace)
{
    std::vector<int32_t> positions;
    for (const int r : clb_hm->checkedrows())
        positions.push_back(r + 1);
    if (positions.empty()) {
        pub_.notifier->showmessage(replace ? "替换条件前请先选择好取值!" : "添加条件前请先选择好取值!");
        return std::nullopt;
    }
    return datastylerow(retain(), combo_style->currentIndex(), positions);
}

void Tf_adv_datastyle::loadrow(const std::string& row)
{
    const tadvedit e = parseadvrow(tadvkind::datastyle, row);
    setretain(e.retain);
    if (e.style >= 0) {
        {
            const QSignalBlocker quiet(combo_style); // filled once, below
            combo_style->setCurrentIndex(e.style);
        }
        fillvalues();
    }
    for (int i = 0; i < clb_hm->count(); ++i)
        clb_hm->setchecked(i, e.values.find(clb_hm->item(i)->text().toStdString()) != std::string::npos);
}

void Tf_adv_datastyle::clearedit()
{
    fillvalues();
}

std::optional<Tf_advbase::tanalysis> Tf_adv_datastyle::analysis()
{
    const int32_t style = combo_style->currentIndex();
    return tanalysis{datastyleformula(style), datastylecaption(style), datastyles().at(std::size_t(style)).name};
}

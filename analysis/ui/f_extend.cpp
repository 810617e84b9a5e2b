#include "f_extend.h"

#include "f_fxd.h"
#include "u_keyclick.h"
#include "u_formparts.h"
#include "u_fxdchartpanel.h"
#include "u_updown.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Tf_extend::Tf_extend(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent)
    : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("ts_extend");
    auto* box = named(new QGroupBox(this), "gb_extend");
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(this);
    int updown = 0;
    for (int k = 0; k < extend1_count; ++k) {
        const textend1kind& kind = extend1_kinds[std::size_t(k)];
        radios[k] = named(new QRadioButton(kind.caption, box), kind.radio);
        group->addButton(radios[k]);
        grid->addWidget(radios[k], k, 0);
        auto* row = new QHBoxLayout;
        if (kind.mode) {
            modes[k] = listcombo(box, kind.mode, extend_modes);
            row->addWidget(modes[k]);
            connect(modes[k], &QComboBox::currentIndexChanged, this, [this] { refresh_extend1(); });
        }
        for (int i = 0; i < kind.boxcount; ++i) {
            const textendbox& b = kind.boxes[std::size_t(i)];
            if (*b.before)
                row->addWidget(new QLabel(b.before, box));
            const std::string name = "UpDown" + std::to_string(++updown);
            row->addWidget(updownedit(box, b.name, name.c_str(), b.text, b.lowest, 100, boxes[k][i], arrows[k][i]));
            boxes[k][i]->setFixedWidth(42);
            connect(arrows[k][i], &tupdown::changed, this, [this] { refresh_extend1(); });
        }
        if (*kind.after)
            row->addWidget(new QLabel(kind.after, box));
        row->addStretch(1);
        grid->addLayout(row, k, 1);
        onclickchosen(radios[k], [this] { refresh_extend1(); });
    }
    radios[extend1_default]->setChecked(true);

    panel = new tfxdchartpanel({"Chart_extend", "cb_extend_zsd", "cb_extend_bar", "sb_extend_h", "bb_extend_larger",
                                "bb_extend_smaller"},
                               fxd, [this] { refresh_extend1(); }, this);
    b_extend_zbpx = addpanelbutton(panel, "b_extend_zbpx", "指标剖析");
    b_extend_tofilter = addpanelbutton(panel, "b_extend_tofilter", "转至过滤");
    panel->buttons->addStretch(1);
    connect(b_extend_zbpx, &QPushButton::clicked, this, [this] { fxd_tozbpx(forms_.f_zbpx, extend1_formula()); });
    connect(b_extend_tofilter, &QPushButton::clicked, this, [this] { fxd_tofilter(pub_, extend1_formula()); });
    connect(panel, &tfxdchartpanel::chartsetrequested, this, &Tf_extend::chartsetrequested);

    auto* row = new QHBoxLayout(this);
    row->addWidget(box);
    row->addWidget(panel, 1);
}

std::string Tf_extend::extend1_formula() const
{
    for (int k = 0; k < extend1_count; ++k) {
        if (!radios[k]->isChecked())
            continue;
        std::vector<std::string> texts;
        for (const QLineEdit* b : boxes[k])
            if (b)
                texts.push_back(b->text().toStdString());
        return ::extend1_formula(k, modes[k] ? modes[k]->currentText().toStdString() : "", texts);
    }
    return {};
}

void Tf_extend::refresh_extend1()
{
    const std::string f = extend1_formula();
    (void)panel->show(pub_, f, q("扩展指标：" + f + "的走势图")); // a formula that does not compile is reported; the title stays
}

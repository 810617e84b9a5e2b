#include "f_zhlhgl.h"

#include "u_flowlayout.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_keyclick.h"
#include "u_indicatorforms.h"
#include "u_public.h"
#include "u_speccondfile.h"
#include "u_zh.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The name stems of the rows' controls, in row order.
constexpr const char* stems[lh_rowcount] = {"jo",   "zh",    "dxq",     "c3ys",    "c4ys",    "c5ys",  "zf",
                                            "yl",   "twojz", "threejz", "fourjz",  "fivejz",  "tenjz"};
constexpr int rcnum_top = 15;

std::string nm(const char* prefix, int32_t row, const char* suffix = "")
{
    return std::string(prefix) + "blue" + stems[row] + suffix;
}

template <class W>
W* namedas(W* w, const std::string& name)
{
    w->setObjectName(q(name));
    return w;
}

QComboBox* rangecombo(QWidget* parent, const char* name, const char* text)
{
    auto* c = named(new QComboBox(parent), name);
    typedbox(c);
    for (int i = 0; i <= rcnum_top; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text);
    return c;
}

} // namespace

Tf_zhlhgl::Tf_zhlhgl(tzhpage& page, const tindicatorforms& forms, QWidget* parent)
    : QWidget(parent), logic(page), page_(page), forms_(forms)
{
    setObjectName("ts_lhgl");
    pc_lhgl = named(new QTabWidget(this), "pc_lhgl");
    pc_lhgl->addTab(buildrows(), "常规条件");
    auto* self = new QWidget(pc_lhgl);
    lb_lhgl_selfzb = named(new QListWidget(self), "lb_lhgl_selfzb");
    nochoiceonfocus(lb_lhgl_selfzb); // 修改 and 删除 act on a chosen line only
    b_lhgl_selfzb_add = named(new QPushButton("添加", self), "b_lhgl_selfzb_add");
    b_lhgl_selfzb_delete = named(new QPushButton("删除", self), "b_lhgl_selfzb_delete");
    b_lhgl_selfzb_modify = named(new QPushButton("修改", self), "b_lhgl_selfzb_modify");
    auto* selfbuttons = new QHBoxLayout;
    for (QPushButton* b : {b_lhgl_selfzb_add, b_lhgl_selfzb_delete, b_lhgl_selfzb_modify})
        selfbuttons->addWidget(b);
    selfbuttons->addStretch();
    auto* selfcol = new QVBoxLayout(self);
    selfcol->addWidget(lb_lhgl_selfzb, 1);
    selfcol->addLayout(selfbuttons);
    pc_lhgl->addTab(self, "自定义指标");

    lb_bluefilter = named(new QListWidget(this), "lb_bluefilter");
    lb_bluefilter->setContextMenuPolicy(Qt::CustomContextMenu);
    lb_bluefilter->setFixedWidth(120);
    nochoiceonfocus(lb_bluefilter); // its commands act on a chosen line only
    l_lhgl_tzresult = named(new QLabel(this), "l_lhgl_tzresult");
    pm_lhgl_result = named(new QMenu(this), "pm_lhgl_result");
    auto* right = new QVBoxLayout;
    right->addWidget(lb_bluefilter, 1);
    right->addWidget(l_lhgl_tzresult);
    auto* top = new QHBoxLayout;
    top->addWidget(pc_lhgl, 1);
    top->addLayout(right);

    b_lhgl_reset = named(new QPushButton("重置", this), "b_lhgl_reset");
    b_bluefilter = named(new QPushButton("开始过滤", this), "b_bluefilter");
    cb_spec_add = named(new QComboBox(this), "cb_spec_add");
    typedbox(cb_spec_add);
    b_spec_add = named(new QPushButton("添加", this), "b_spec_add");
    b_spec_delete = named(new QPushButton("删除", this), "b_spec_delete");
    b_lhgl_savecond = named(new QPushButton("保存条件", this), "b_lhgl_savecond");
    b_lhgl_loadcond = named(new QPushButton("载入条件", this), "b_lhgl_loadcond");
    auto* bottom = new tflowlayout;
    for (QWidget* w : std::initializer_list<QWidget*>{b_lhgl_reset, b_bluefilter, cb_spec_add, b_spec_add, b_spec_delete,
                                                       b_lhgl_savecond, b_lhgl_loadcond})
        bottom->addWidget(w);
    auto* col = new QVBoxLayout(this);
    col->addLayout(top, 1);
    col->addLayout(bottom);

    bind();
    logic.resetlhgl();
    showstate();
}

QWidget* Tf_zhlhgl::buildrows()
{
    auto* box = new QWidget(pc_lhgl);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("容错", box), 0, 4);
    for (int32_t i = 0; i < lh_rowcount; ++i) {
        const tlhrowinfo& info = lh_rows[static_cast<std::size_t>(i)];
        tspecrowui& ui = rowui[static_cast<std::size_t>(i)];
        const int line = i + 1;
        ui.tick = namedas(new QCheckBox(info.caption, box), nm("cb_", i));
        ui.rc = namedas(new QCheckBox(box), nm("cb_", i, "rc"));
        grid->addWidget(ui.tick, line, 0);
        if (i < lh_firstlist) {
            auto* combo = namedas(new QComboBox(box), nm("combo_", i));
            combo->addItems({info.items[0], info.items[1]});
            ui.setting = combo;
            grid->addWidget(combo, line, 1, 1, 3);
        } else if (i < lh_firstaverage) {
            auto* edit = namedas(new QLineEdit(box), nm("e_", i));
            edit->setReadOnly(true);
            ui.setting = edit;
            ui.pick = namedas(new QPushButton("...", box), nm("b_", i));
            ui.pick->setFixedWidth(30);
            grid->addWidget(edit, line, 1, 1, 2);
            grid->addWidget(ui.pick, line, 3);
        } else {
            const char* prefix = i >= lh_fivejz ? "me_" : "e_";
            ui.setting = namedas(new QLineEdit(box), nm(prefix, i, "from"));
            ui.to = namedas(new QLineEdit(box), nm(prefix, i, "to"));
            grid->addWidget(ui.setting, line, 1);
            grid->addWidget(new QLabel(q(std::string("<=") + info.caption + "<="), box), line, 2);
            grid->addWidget(ui.to, line, 3);
        }
        grid->addWidget(ui.rc, line, 4);
    }
    cb_bluercnum = named(new QCheckBox(box), "cb_bluercnum");
    combo_bluercnum_from = rangecombo(box, "combo_bluercnum_from", "0");
    combo_bluercnum_to = rangecombo(box, "combo_bluercnum_to", "3");
    const int last = lh_rowcount + 1;
    grid->addWidget(cb_bluercnum, last, 0);
    grid->addWidget(combo_bluercnum_from, last, 1);
    grid->addWidget(new QLabel("<=总容错<=", box), last, 2);
    grid->addWidget(combo_bluercnum_to, last, 3);
    grid->setRowStretch(last + 1, 1);
    grid->setColumnStretch(5, 1); // the rows keep their natural width
    return box;
}

void Tf_zhlhgl::bind()
{
    for (int32_t i = 0; i < lh_rowcount; ++i) {
        tspecrowui& ui = rowui[static_cast<std::size_t>(i)];
        tspecrow& row = logic.rows[static_cast<std::size_t>(i)];
        connect(ui.tick, &QCheckBox::toggled, this, [this, i](bool on) {
            if (filling_)
                return;
            logic.tick(i, on);
            showrows();
        });
        connect(ui.rc, &QCheckBox::toggled, this, [this, &row](bool on) {
            if (!filling_)
                row.rc = on;
        });
        if (auto* combo = qobject_cast<QComboBox*>(ui.setting))
            connect(combo, &QComboBox::currentIndexChanged, this, [this, &row](int index) {
                if (!filling_)
                    row.combo = std::max(index, 0);
            });
        if (ui.pick)
            connect(ui.pick, &QPushButton::clicked, this, [this, i] { pickvalues(i); });
        if (ui.to) {
            connect(static_cast<QLineEdit*>(ui.setting), &QLineEdit::textChanged, this, [this, &row](const QString& t) {
                if (!filling_)
                    row.from = t.toStdString();
            });
            connect(ui.to, &QLineEdit::textChanged, this, [this, &row](const QString& t) {
                if (!filling_)
                    row.to = t.toStdString();
            });
        }
    }
    connect(cb_bluercnum, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        logic.rc.on = on;
        showrows();
    });
    connect(combo_bluercnum_from, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!filling_)
            logic.rc.from = t.toStdString();
    });
    connect(combo_bluercnum_to, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!filling_)
            logic.rc.to = t.toStdString();
    });
    connect(b_lhgl_selfzb_add, &QPushButton::clicked, this, [this] { specselfzbadd(forms_, page_, true, lb_lhgl_selfzb); });
    connect(b_lhgl_selfzb_delete, &QPushButton::clicked, this, [this] { specselfzbdelete(page_, true, lb_lhgl_selfzb); });
    connect(b_lhgl_selfzb_modify, &QPushButton::clicked, this,
            [this] { specselfzbmodify(forms_, page_, true, lb_lhgl_selfzb); });
    connect(b_bluefilter, &QPushButton::clicked, this, &Tf_zhlhgl::b_bluefilterClick);
    connect(b_lhgl_reset, &QPushButton::clicked, this, [this] {
        logic.b_lhgl_resetclick();
        showstate();
    });
    connect(b_spec_add, &QPushButton::clicked, this, [this] {
        (void)logic.addspec(cb_spec_add->currentText().toStdString()); // refused with its message
        showstate();
    });
    connect(b_spec_delete, &QPushButton::clicked, this, [this] {
        const int row = chosenrow(lb_bluefilter);
        if (logic.deletespec(row)) {
            showstate();
            unselectat(lb_bluefilter, row);
        } // else refused with its message
    });
    connect(b_lhgl_savecond, &QPushButton::clicked, this, &Tf_zhlhgl::b_lhgl_savecondClick);
    connect(b_lhgl_loadcond, &QPushButton::clicked, this, &Tf_zhlhgl::b_lhgl_loadcondClick);
    pm_lhgl_result->addAction("加到预测区", this, [this] {
        closezbpxz(forms_);
        (void)logic.addpredict(chosenrow(lb_bluefilter)); // refused with its message
    })->setObjectName("n_lhgl_1");
    pm_lhgl_result->addAction("清除预测区", this, [this] {
        closezbpxz(forms_);
        logic.clearpredict();
    })->setObjectName("n_lhgl_2");
    connect(lb_bluefilter, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_lhgl_result->popup(lb_bluefilter->viewport()->mapToGlobal(at)); });
}

void Tf_zhlhgl::showstate()
{
    showrows();
    filling_ = true;
    lb_bluefilter->clear();
    for (const std::string& line : logic.lb_bluefilter)
        lb_bluefilter->addItem(q(line));
    l_lhgl_tzresult->setText(q(logic.l_lhgl_tzresult));
    showspeclines(page_, true, lb_lhgl_selfzb);
    filling_ = false;
}

void Tf_zhlhgl::showrows()
{
    filling_ = true;
    for (int32_t i = 0; i < lh_rowcount; ++i) {
        const tspecrowui& ui = rowui[static_cast<std::size_t>(i)];
        const tspecrow& row = logic.rows[static_cast<std::size_t>(i)];
        ui.tick->setChecked(row.ticked);
        ui.rc->setChecked(row.rc);
        ui.rc->setEnabled(row.ticked);
        ui.setting->setEnabled(row.ticked);
        if (auto* combo = qobject_cast<QComboBox*>(ui.setting))
            combo->setCurrentIndex(row.combo);
        else if (!ui.to)
            static_cast<QLineEdit*>(ui.setting)->setText(q(logic.listtext(i)));
        if (ui.pick) {
            ui.pick->setEnabled(row.ticked);
            ui.setting->setEnabled(true);
        }
        if (ui.to) {
            static_cast<QLineEdit*>(ui.setting)->setText(q(row.from));
            ui.to->setText(q(row.to));
            ui.to->setEnabled(row.ticked);
        }
    }
    cb_bluercnum->setChecked(logic.rc.on);
    combo_bluercnum_from->setCurrentText(q(logic.rc.from));
    combo_bluercnum_to->setCurrentText(q(logic.rc.to));
    combo_bluercnum_from->setEnabled(logic.rc.on);
    combo_bluercnum_to->setEnabled(logic.rc.on);
    filling_ = false;
}

void Tf_zhlhgl::formshow()
{
    cb_spec_add->clear();
    for (int32_t n = 1; n <= logic.pub.fmax; ++n)
        cb_spec_add->addItem(QString::number(n));
    cb_spec_add->setCurrentIndex(0);
}

void Tf_zhlhgl::playwaychanged()
{
    logic.resetlhgl();
    showstate();
}

void Tf_zhlhgl::pickvalues(int32_t row)
{
    const tlhrowinfo& info = lh_rows[static_cast<std::size_t>(row)];
    std::vector<int32_t> values = logic.rows[static_cast<std::size_t>(row)].values;
    if (pickspecvalues(forms_, page_, info.formula, info.name, values, nullptr))
        logic.rows[static_cast<std::size_t>(row)].values = std::move(values);
    showrows();
}

void Tf_zhlhgl::b_bluefilterClick()
{
    logic.run();
    showstate();
}

void Tf_zhlhgl::b_lhgl_savecondClick()
{
    const std::string& label = logic.pub.curcp().spec_label;
    // The dialog asks about the file the writer names.
    const std::string path = picksavewithext(*logic.pub.notifier, "保存" + label + "过滤条件",
                                             label + "过滤条件格式文件(*.lzh)|*.lzh", logic.pub.path("save/"), ".lzh");
    if (!path.empty())
        (void)savelzhfile(logic, path); // reported
}

void Tf_zhlhgl::b_lhgl_loadcondClick()
{
    const std::string& label = logic.pub.curcp().spec_label;
    const std::string path = logic.pub.notifier->pickfilein("打开" + label + "过滤条件存储文件",
                                                            label + "过滤条件格式文件(*.lzh)|*.lzh", logic.pub.path("save/"), false);
    if (!path.empty() && loadlzhfile(logic, path) != tpartload::none)
        showstate();
}

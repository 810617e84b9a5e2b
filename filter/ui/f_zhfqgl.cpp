#include "f_zhfqgl.h"

#include "f_getchoiceextend.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_indicatorforms.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_speccondfile.h"
#include "u_tablemodel.h"
#include "u_workdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr const char* stems[fq_rows.size()] = {"num1", "num2", "aver", "hz", "cz"};
constexpr int rcnum_top = 15;

template <class W>
W* namedas(W* w, const std::string& name)
{
    w->setObjectName(q(name));
    return w;
}

} // namespace

Tf_zhfqgl::Tf_zhfqgl(tzhpage& page, const tindicatorforms& forms, Tf_xgzh& xgzh, QWidget* parent)
    : QWidget(parent), logic(page), page_(page), forms_(forms), xgzh_(xgzh)
{
    setObjectName("ts_fqgl");
    b_fqkxhm = named(new QPushButton("副区可选号码  ", this), "b_fqkxhm");
    b_fqdm = named(new QPushButton("副区胆码", this), "b_fqdm");
    m_fqkxhm = named(new QPlainTextEdit(this), "m_fqkxhm");
    m_fqdm = named(new QPlainTextEdit(this), "m_fqdm");
    for (QPlainTextEdit* m : {m_fqkxhm, m_fqdm}) {
        m->setReadOnly(true);
        m->setFixedHeight(44);
        m->viewport()->installEventFilter(this);
    }
    auto* numbers = new QGridLayout;
    numbers->addWidget(b_fqkxhm, 0, 0);
    numbers->addWidget(m_fqkxhm, 0, 1);
    numbers->addWidget(b_fqdm, 1, 0);
    numbers->addWidget(m_fqdm, 1, 1);

    pc_fqgl = named(new QTabWidget(this), "pc_fqgl");
    pc_fqgl->addTab(buildrows(), "常规条件");
    auto* self = new QWidget(pc_fqgl);
    lb_fqgl_selfzb = named(new QListWidget(self), "lb_fqgl_selfzb");
    nochoiceonfocus(lb_fqgl_selfzb); // 修改 and 删除 act on a chosen line only
    b_fqgl_selfzb_add = named(new QPushButton("添加", self), "b_fqgl_selfzb_add");
    b_fqgl_selfzb_delete = named(new QPushButton("删除", self), "b_fqgl_selfzb_delete");
    b_fqgl_selfzb_modify = named(new QPushButton("修改", self), "b_fqgl_selfzb_modify");
    auto* selfbuttons = new QHBoxLayout;
    for (QPushButton* b : {b_fqgl_selfzb_add, b_fqgl_selfzb_delete, b_fqgl_selfzb_modify})
        selfbuttons->addWidget(b);
    selfbuttons->addStretch();
    auto* selfcol = new QVBoxLayout(self);
    selfcol->addWidget(lb_fqgl_selfzb, 1);
    selfcol->addLayout(selfbuttons);
    pc_fqgl->addTab(self, "自定义指标");

    sg_fqresult = ticketgrid(this, "sg_fqresult", fqresultmodel, [this] { return logic.gridrows() - 1; }, [] { return 3; },
                             [this](int col, int row) { return logic.cell(col, row); });
    l_fqgl_tzresult = named(new QLabel(this), "l_fqgl_tzresult");
    pm_fqgl_result = named(new QMenu(this), "pm_fqgl_result");
    auto* right = new QVBoxLayout;
    right->addWidget(sg_fqresult, 1);
    right->addWidget(l_fqgl_tzresult);

    b_fqgl_reset = named(new QPushButton("重置", this), "b_fqgl_reset");
    b_fqgl_start = named(new QPushButton("开始过滤", this), "b_fqgl_start");
    b_savefq = named(new QPushButton("保存条件", this), "b_savefq");
    Button4 = named(new QPushButton("载入条件", this), "Button4");
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {b_fqgl_reset, b_fqgl_start, b_savefq, Button4})
        bottom->addWidget(b);
    bottom->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(numbers);
    left->addWidget(pc_fqgl, 1);
    left->addLayout(bottom);
    auto* row = new QHBoxLayout(this);
    row->addLayout(left, 3);
    row->addLayout(right, 2);

    bind();
    logic.resetfqgl();
    logic.showfqresult();
    showstate();
}

QWidget* Tf_zhfqgl::buildrows()
{
    auto* box = new QWidget(pc_fqgl);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("容错", box), 0, 3);
    for (std::size_t i = 0; i < fq_rows.size(); ++i) {
        tspecrowui& ui = rowui[i];
        const std::string stem = stems[i];
        const int line = static_cast<int>(i) + 1;
        ui.tick = namedas(new QCheckBox(fq_rows[i].caption, box), "cb_f_" + stem);
        auto* edit = namedas(new QLineEdit(box), "e_f_" + stem);
        edit->setReadOnly(true);
        ui.setting = edit;
        ui.pick = namedas(new QPushButton("...", box), "b_f_" + stem);
        ui.pick->setFixedWidth(30);
        ui.rc = namedas(new QCheckBox(box), "cb_f_" + stem + "rc");
        grid->addWidget(ui.tick, line, 0);
        grid->addWidget(edit, line, 1);
        grid->addWidget(ui.pick, line, 2);
        grid->addWidget(ui.rc, line, 3);
    }
    cb_fqgl_rcnum = named(new QCheckBox(box), "cb_fqgl_rcnum");
    const auto range = [box](const char* name, const char* text) {
        auto* c = named(new QComboBox(box), name);
        typedbox(c);
        for (int i = 0; i <= rcnum_top; ++i)
            c->addItem(QString::number(i));
        c->setCurrentText(text);
        return c;
    };
    combo_fqgl_rcnum_from = range("combo_fqgl_rcnum_from", "0");
    combo_fqgl_rcnum_to = range("combo_fqgl_rcnum_to", "3");
    const int last = static_cast<int>(fq_rows.size()) + 1;
    auto* rc = new QHBoxLayout;
    rc->addWidget(cb_fqgl_rcnum);
    rc->addWidget(combo_fqgl_rcnum_from);
    rc->addWidget(new QLabel("<=总容错<=", box));
    rc->addWidget(combo_fqgl_rcnum_to);
    rc->addStretch();
    grid->addLayout(rc, last, 0, 1, 4);
    grid->setRowStretch(last + 1, 1);
    return box;
}

void Tf_zhfqgl::bind()
{
    for (std::size_t i = 0; i < fq_rows.size(); ++i) {
        tspecrow& row = logic.rows[i];
        connect(rowui[i].tick, &QCheckBox::toggled, this, [this, &row](bool on) {
            if (filling_)
                return;
            row.ticked = on;
            showrows();
        });
        connect(rowui[i].rc, &QCheckBox::toggled, this, [this, &row](bool on) {
            if (!filling_)
                row.rc = on;
        });
        connect(rowui[i].pick, &QPushButton::clicked, this, [this, i, &row] {
            std::vector<int32_t> values = row.values;
            if (pickspecvalues(forms_, page_, fq_rows[i].formula, fq_rows[i].caption, values, nullptr))
                logic.setvalues(i, std::move(values));
            showrows();
        });
    }
    connect(cb_fqgl_rcnum, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        logic.rc.on = on;
        showrows();
    });
    connect(combo_fqgl_rcnum_from, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!filling_)
            logic.rc.from = t.toStdString();
    });
    connect(combo_fqgl_rcnum_to, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!filling_)
            logic.rc.to = t.toStdString();
    });
    connect(b_fqkxhm, &QPushButton::clicked, this, &Tf_zhfqgl::b_fqkxhmClick);
    connect(b_fqdm, &QPushButton::clicked, this, &Tf_zhfqgl::b_fqdmClick);
    connect(b_fqgl_selfzb_add, &QPushButton::clicked, this, [this] { specselfzbadd(forms_, page_, false, lb_fqgl_selfzb); });
    connect(b_fqgl_selfzb_delete, &QPushButton::clicked, this, [this] { specselfzbdelete(page_, false, lb_fqgl_selfzb); });
    connect(b_fqgl_selfzb_modify, &QPushButton::clicked, this,
            [this] { specselfzbmodify(forms_, page_, false, lb_fqgl_selfzb); });
    connect(b_fqgl_start, &QPushButton::clicked, this, &Tf_zhfqgl::b_fqgl_startClick);
    connect(b_fqgl_reset, &QPushButton::clicked, this, [this] {
        logic.resetfqgl();
        showstate();
    });
    const auto filedialog = [this](bool save) {
        const std::string& label = logic.pub.curcp().spec_label;
        const std::string filter = label + "过滤条件格式文件(*.fzh)|*.fzh";
        // A save dialog asks about the file the writer names.
        const std::string path =
            save ? picksavewithext(*logic.pub.notifier, "保存" + label + "过滤条件", filter, logic.pub.path("save/"), ".fzh")
                 : logic.pub.notifier->pickfilein("打开" + label + "过滤条件存储文件", filter, logic.pub.path("save/"), false);
        if (path.empty())
            return;
        if (save)
            (void)savefzhfile(logic, path); // reported
        else if (loadfzhfile(logic, path) != tpartload::none) {
            showstate();
            // The loaded selectable numbers take the input focus, caret at their start.
            m_fqkxhm->moveCursor(QTextCursor::Start);
            m_fqkxhm->setFocus();
        }
    };
    connect(b_savefq, &QPushButton::clicked, this, [filedialog] { filedialog(true); });
    connect(Button4, &QPushButton::clicked, this, [filedialog] { filedialog(false); });

    const auto item = [this](const char* caption, const char* name, std::function<void()> act) {
        pm_fqgl_result->addAction(caption, this, [this, act] {
            act();
            showresult();
        })->setObjectName(name);
    };
    item("加到预测区", "n_fqgl_addycq", [this] {
        closezbpxz(forms_);
        (void)logic.addpredict(ticketrow(sg_fqresult)); // refused with its message
    });
    item("清除预测区", "n_lhgl_2", [this] {
        closezbpxz(forms_);
        removeforecastrow(logic.pub);
    });
    item("保存组号", "n_fqgl_savezh", [this] { (void)logic.n_savezh(); });
    item("载入组号", "n_fqgl_loadzh", [this] { (void)logic.n_loadzh(); });
    item("添加组号", "n_fqgl_addzh", [this] { entergroup(true); });
    // Shows the list itself: nothing stays chosen, the next row current.
    pm_fqgl_result->addAction("删除组号", this, [this] {
        removechosenrow(sg_fqresult, [this](int row) { return logic.deletezh(row + 1); }, [this] { showresult(); });
    })->setObjectName("n_fqgl_deletzh");
    item("修改组号", "n_fqgl_modifyzh", [this] { entergroup(false); });
    connect(sg_fqresult, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_fqgl_result->popup(sg_fqresult->viewport()->mapToGlobal(at)); });
}

void Tf_zhfqgl::entergroup(bool add)
{
    const int32_t r = ticketrow(sg_fqresult);
    if (!add && !logic.canmodify(r))
        return;
    std::string zh, spec = add ? std::string() : logic.rowtext(r);
    if (!entertickets(xgzh_, add ? "" : "修改副区组号", logic.pub.zcount, 2, zh, spec, false))
        return;
    if (add)
        (void)logic.addzh(spec); // refused with its message
    else
        (void)logic.modifyzh(r, spec); // refused with its message
}

bool Tf_zhfqgl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == m_fqkxhm->viewport() || watched == m_fqdm->viewport())) {
        (watched == m_fqdm->viewport() ? b_fqdm : b_fqkxhm)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_zhfqgl::choosenumbers(bool dm)
{
    tpublic& pub = logic.pub;
    Tf_getchoiceextend& d = *forms_.f_getchoiceextend;
    bool chosen = false;
    {
        const tcursorguard cursor(pub.workdm);
        pub.workdm.last();
        if (!d.layoutchoicelabels(pub.fmin, pub.fmax, 0))
            return;
        closezbpxz(forms_);
        d.presetmode = dm ? -1 : -2;
        const tnumflags& flags = dm ? logic.fdm : logic.fsel;
        d.presetflags.fill(0);
        for (int32_t n = 1; n <= std::min<int32_t>(pub.fmax, zh_maxnum); ++n)
            d.presetflags[static_cast<std::size_t>(n)] = flags[static_cast<std::size_t>(n)] != 0;
        chosen = d.exec() == QDialog::Accepted;
        if (chosen) {
            std::vector<bool> highlighted(static_cast<std::size_t>(zh_maxnum + 1));
            for (int32_t n = std::max(pub.fmin, 0); n <= std::min<int32_t>(pub.fmax, zh_maxnum); ++n)
                highlighted[static_cast<std::size_t>(n)] = d.isselected(n);
            (void)logic.setnumflags(dm, highlighted); // refused with its message
        }
    }
    // 副区可选号码 puts the cursor back only after OK: cancelled, it stays on the last draw.
    if (!chosen && !dm)
        pub.workdm.last();
    // The memos only: the result grid and the lists keep what is chosen in them.
    filling_ = true;
    m_fqkxhm->setPlainText(q(logic.m_fqkxhm));
    m_fqdm->setPlainText(q(logic.m_fqdm));
    filling_ = false;
}

void Tf_zhfqgl::b_fqgl_startClick()
{
    if (logic.run()) {
        // The caption of the number-group page this tab lies on.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (w->objectName() == "f_zh")
                w->setWindowTitle(q(logic.caption));
    }
    showstate();
}

void Tf_zhfqgl::showresult()
{
    fqresultmodel->reload();
    l_fqgl_tzresult->setText(q(logic.l_fqgl_tzresult));
}

void Tf_zhfqgl::showstate()
{
    filling_ = true;
    m_fqkxhm->setPlainText(q(logic.m_fqkxhm));
    m_fqdm->setPlainText(q(logic.m_fqdm));
    showspeclines(page_, false, lb_fqgl_selfzb);
    filling_ = false;
    showrows();
    showresult();
}

void Tf_zhfqgl::showrows()
{
    filling_ = true;
    for (std::size_t i = 0; i < fq_rows.size(); ++i) {
        const tspecrow& row = logic.rows[i];
        rowui[i].tick->setChecked(row.ticked);
        rowui[i].rc->setChecked(row.rc);
        rowui[i].rc->setEnabled(row.ticked);
        rowui[i].pick->setEnabled(row.ticked);
        static_cast<QLineEdit*>(rowui[i].setting)->setText(q(logic.edits[i]));
    }
    cb_fqgl_rcnum->setChecked(logic.rc.on);
    combo_fqgl_rcnum_from->setCurrentText(q(logic.rc.from));
    combo_fqgl_rcnum_to->setCurrentText(q(logic.rc.to));
    combo_fqgl_rcnum_from->setEnabled(logic.rc.on);
    combo_fqgl_rcnum_to->setEnabled(logic.rc.on);
    filling_ = false;
}

void Tf_zhfqgl::playwaychanged()
{
    logic.resetfqgl();
    showstate();
}

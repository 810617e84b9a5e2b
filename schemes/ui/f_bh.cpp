#include "f_bh.h"

#include "f_bh_search_set.h"
#include "f_dyz.h"
#include "u_bh.h"
#include "u_bhgridview.h"
#include "u_bhsearch.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_jgcl.h"
#include "u_public.h"
#include "u_text.h"
#include "u_updown.h"
#include "u_workdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int accord_items = 800, accord_max = 1000;
constexpr char caption_after_search[] = "数据变换";

QComboBox* numbers(QWidget* parent, const char* name, int from, int to)
{
    auto* c = named(new QComboBox(parent), name);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    return c;
}

} // namespace

Tf_bh::Tf_bh(tpublic& pub, std::function<const tfaarray*()> fixschemes, QWidget* parent)
    : QDialog(parent), pub_(pub), fixschemes_(std::move(fixschemes))
{
    setObjectName("f_bh");
    setWindowTitle("数据变换及荐杀");
    sg_bhdb = new tbhgridview(pub, this);
    cb_bhstyle = named(new QComboBox(this), "cb_bhstyle");
    cb_bhstyle->addItem("原始数据");
    for (int i = 1; i <= bh_count; ++i)
        cb_bhstyle->addItem("变换" + QString::number(i));
    cb_bh_accord = numbers(this, "cb_bh_accord", 1, accord_items);
    typedbox(cb_bh_accord);
    // The arrows step the number the box shows at the press; a text that is no number stays
    // for the transform to refuse.
    UpDown1 = named(new tupdown(cb_bh_accord->lineEdit(), this), "UpDown1");
    UpDown1->setrange(1, accord_max);
    cb_fq = numbers(this, "cb_fq", 2, fq_maxzones);
    cb_fq->setCurrentText("3");
    b_dyz = named(new QPushButton("对应值", this), "b_dyz");
    b_dc = named(new QPushButton("导出", this), "b_dc");
    b_zntj = named(new QPushButton("变换荐杀", this), "b_zntj");
    b_wjjs = named(new QPushButton("胆变荐杀", this), "b_wjjs");
    Button1 = named(new QPushButton("复原", this), "Button1");
    b_ok = named(new QPushButton("关闭", this), "b_ok");
    f_dyz = new Tf_dyz(pub, this);
    f_bh_search_set = new Tf_bh_search_set(*pub.notifier, this);

    auto* panel = new QHBoxLayout;
    panel->addWidget(new QLabel("变换方式", this));
    panel->addWidget(cb_bhstyle);
    panel->addWidget(new QLabel("变换参数", this));
    panel->addWidget(cb_bh_accord);
    panel->addWidget(UpDown1);
    panel->addWidget(new QLabel("分区", this));
    panel->addWidget(cb_fq);
    for (QPushButton* b : {b_dyz, b_dc, b_zntj, b_wjjs, Button1, b_ok})
        panel->addWidget(b);
    panel->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(sg_bhdb, 1);
    layout->addLayout(panel);

    connect(cb_bhstyle, &QComboBox::currentIndexChanged, this, [this] { cb_bhstyleChange(); });
    connect(cb_bh_accord, &QComboBox::currentIndexChanged, this, [this] { cb_bhstyleChange(); });
    // Every typed text transforms at once; one that is no whole number gives the conversion
    // message.
    ontypedvalue(cb_bh_accord, [this] { cb_bhstyleChange(); });
    connect(cb_bh_accord->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!cb_bh_accord->lineEdit()->isModified())
            return;
        cb_bh_accord->lineEdit()->setModified(false);
        cb_bhstyleChange();
    });
    connect(UpDown1, &tupdown::pressed, this, [this] { cb_bhstyleChange(); });
    connect(cb_fq, &QComboBox::currentIndexChanged, this, [this] { sg_bhdb->setzones(cb_fq->currentText().toInt()); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        const QSignalBlocker quiet(cb_bhstyle);
        cb_bhstyle->setCurrentIndex(0);
        cb_bhstyleChange();
    });
    connect(b_dyz, &QPushButton::clicked, this, [this] { b_dyzClick(); });
    connect(b_dc, &QPushButton::clicked, this, [this] { bhexport(pub_); });
    connect(b_zntj, &QPushButton::clicked, this, [this] { b_zntjClick(); });
    connect(b_wjjs, &QPushButton::clicked, this, [this] { b_wjjsClick(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in the parameter box takes the value and runs nothing else.
}

// The parameter box loses the focus while the window is destroyed: its end of editing must
// not reach a window that is no longer whole.
Tf_bh::~Tf_bh()
{
    cb_bh_accord->lineEdit()->disconnect(this);
}

void Tf_bh::open(QWidget* panel)
{
    resetjgcl(pub_);
    if (panel)
        setGeometry(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
    exec();
}

void Tf_bh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sg_bhdb->clearpicks();
    sg_bhdb->setzones(cb_fq->currentText().toInt());
    {
        const QSignalBlocker quiet(cb_bhstyle);
        cb_bhstyle->setCurrentIndex(pub_.bhno);
    }
    cb_bhstyleChange();
}

void Tf_bh::cb_bhstyleChange()
{
    const std::string accord = cb_bh_accord->currentText().toStdString();
    const auto p = textint(accord);
    if (!p) {
        pub_.notifier->showmessage(notintmsg(accord));
        return;
    }
    this->accord = *p;
    try {
        // A formula that does not compile leaves no transform in force, which the grid shows.
        (void)bhtransformchange(pub_, cb_bhstyle->currentIndex(), *p, sg_bhdb->xhq);
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
    }
    showtransform();
}

// The grid, with the transform selector on the transform actually in force.
void Tf_bh::showtransform()
{
    {
        const QSignalBlocker quiet(cb_bhstyle);
        cb_bhstyle->setCurrentIndex(pub_.bhno);
    }
    sg_bhdb->showgrid();
}

void Tf_bh::b_dyzClick()
{
    if (cb_bhstyle->currentIndex() == 0) {
        pub_.notifier->showmessage(dyz_original);
        return;
    }
    f_dyz->fill();
    f_dyz->exec();
}

void Tf_bh::b_zntjClick()
{
    search(tbhsearchkind::zntj);
}

void Tf_bh::b_wjjsClick()
{
    search(tbhsearchkind::wjjs);
}

void Tf_bh::search(tbhsearchkind kind)
{
    const bool wjjs = kind == tbhsearchkind::wjjs;
    if (wjjs)
        removeforecastrow(pub_);
    f_bh_search_set->cb_zx->setHidden(wjjs);
    f_bh_search_set->cb_yx->setHidden(wjjs);
    std::vector<int32_t> issues;
    for (int32_t r = 1; r <= pub_.workdm.recordcount(); ++r)
        if (pub_.workdm.record(r).fields[0] != qh_predict)
            issues.push_back(pub_.workdm.record(r).fields[0]);
    f_bh_search_set->fillissues(issues);
    bool started = false;
    if (f_bh_search_set->exec() == QDialog::Accepted) {
        // The dialog's texts are converted before the search touches the working set.
        std::optional<tbhsearchset> set;
        try {
            set = f_bh_search_set->conditions();
        } catch (const ezizerror& e) {
            pub_.notifier->showmessage(e.what());
        }
        if (set) {
            // A run that ends before its report says why; its end steps ran either way.
            (void)bhsearch(pub_, kind, *set, wjjs ? fixschemes_() : nullptr);
            started = true;
        }
    }
    if (!started)
        bhsearchend(pub_);
    showtransform();
    setWindowTitle(caption_after_search);
    f_bh_search_set->cb_zx->setHidden(false);
    f_bh_search_set->cb_yx->setHidden(false);
}

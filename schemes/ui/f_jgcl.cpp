#include "f_jgcl.h"

#include "u_bhgridview.h"
#include "u_formparts.h"
#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QComboBox* numbers(QWidget* parent, const char* name, int from, int to, int current, bool editable = false)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentIndex(current - from);
    return c;
}

} // namespace

Tf_jgcl::Tf_jgcl(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_jgcl");
    setWindowTitle("隔期处理");
    sg_bhdb = new tbhgridview(pub, this);
    rb_nojg = named(new QRadioButton("无间隔", this), "rb_nojg");
    rb_jgqs = named(new QRadioButton("间隔期数", this), "rb_jgqs");
    rb_qwh = named(new QRadioButton("期尾号", this), "rb_qwh");
    rb_nojg->setChecked(true);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {rb_nojg, rb_jgqs, rb_qwh})
        group->addButton(b);
    // The interval values may also be typed; every change, a keystroke too, applies at once.
    gb_jgqs = numbers(this, "gb_jgqs", 0, jgcl_maxqs, 1, true);
    gb_jgqs_wy = numbers(this, "gb_jgqs_wy", 0, jgcl_maxqs, 0, true);
    gb_qwh = numbers(this, "gb_qwh", 0, 9, jgcl_defaultqwh, true);
    cb_fq = numbers(this, "cb_fq", 2, fq_maxzones, 3);
    b_ok = named(new QPushButton("关闭", this), "b_ok");

    auto* panel = new QHBoxLayout;
    panel->addWidget(rb_nojg);
    panel->addWidget(rb_jgqs);
    panel->addWidget(gb_jgqs);
    panel->addWidget(new QLabel("位移", this));
    panel->addWidget(gb_jgqs_wy);
    panel->addWidget(rb_qwh);
    panel->addWidget(gb_qwh);
    panel->addWidget(new QLabel("分区", this));
    panel->addWidget(cb_fq);
    panel->addWidget(b_ok);
    panel->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(sg_bhdb, 1);
    layout->addLayout(panel);
    enablechoices();

    for (QRadioButton* b : {rb_nojg, rb_jgqs, rb_qwh})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                changed();
        });
    for (QComboBox* c : {gb_jgqs, gb_jgqs_wy, gb_qwh})
        ontextchange(c, [this] { changed(); });
    // Enter in a value box takes the value and leaves the window open.
    connect(cb_fq, &QComboBox::currentIndexChanged, this, [this] { showgrid(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Tf_jgcl::preset(const tjgclchoice& choice)
{
    const QSignalBlocker a(rb_nojg), b(rb_jgqs), c(rb_qwh), d(gb_jgqs), e(gb_jgqs_wy), f(gb_qwh);
    if (choice.style == 1) {
        gb_jgqs->setCurrentText(QString::number(choice.qs));
        gb_jgqs_wy->setCurrentText(QString::number(choice.offset));
        rb_jgqs->setChecked(true);
    } else if (choice.style == 2) {
        gb_qwh->setCurrentText(QString::number(choice.qwh));
        rb_qwh->setChecked(true);
    } else {
        rb_nojg->setChecked(true);
    }
    enablechoices();
}

void Tf_jgcl::open(QWidget* panel)
{
    preset(jgclpreset(pub_));
    if (panel)
        setGeometry(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
    exec();
}

void Tf_jgcl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sg_bhdb->clearpicks();
    (void)savejgcl(); // reported
    showgrid();
}

void Tf_jgcl::enablechoices()
{
    gb_jgqs->setEnabled(rb_jgqs->isChecked());
    gb_jgqs_wy->setEnabled(rb_jgqs->isChecked());
    gb_qwh->setEnabled(rb_qwh->isChecked());
}

void Tf_jgcl::changed()
{
    enablechoices();
    if (savejgcl())
        showgrid();
}

bool Tf_jgcl::savejgcl()
{
    // Only the values the chosen style uses are read; a text that is no number ends the change.
    auto read = [this](const QComboBox* box, int32_t& v) {
        const std::string text = box->currentText().toStdString();
        const auto n = textint(text);
        if (!n) {
            pub_.notifier->showmessage(notintmsg(text));
            return false;
        }
        v = *n;
        return true;
    };
    tjgclchoice c;
    c.style = rb_jgqs->isChecked() ? 1 : rb_qwh->isChecked() ? 2 : 0;
    if (c.style == 1 && !(read(gb_jgqs, c.qs) && read(gb_jgqs_wy, c.offset)))
        return false;
    if (c.style == 2 && !read(gb_qwh, c.qwh))
        return false;
    ::savejgcl(pub_, c);
    return true;
}

void Tf_jgcl::showgrid()
{
    sg_bhdb->setzones(cb_fq->currentText().toInt());
    sg_bhdb->showgrid();
}

// The two statistics tabs of the analysis window: 出现次数统计图 and 分项统计.
#include "f_zbpxz.h"

#include "u_keyclick.h"
#include "u_drawentry.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_storedvalue.h"
#include "u_zbpxzcharts.h"
#include "u_text.h"

#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QStringList nearitems = {"5",  "10", "15", "20",  "25",  "30",  "40",  "50",  "60",
                               "70", "80", "90", "100", "150", "200", "250", "300", "所有"};

QComboBox* countcombo(QWidget* parent, const char* name)
{
    QComboBox* cb = zbpxzlistcombo(parent, name, nearitems, nearitems.indexOf("100"));
    // Any text may be typed: the change converts it.
    typedbox(cb);
    return cb;
}

QScrollBar* countbar(QWidget* parent, const char* name)
{
    auto* sb = named(new QScrollBar(Qt::Horizontal, parent), name);
    sb->setRange(1, 1);
    sb->setPageStep(10);
    sb->setMinimumWidth(150);
    return sb;
}

QRadioButton* radio(QWidget* parent, const char* name, const char* caption, QButtonGroup* group)
{
    auto* rb = named(new QRadioButton(caption, parent), name);
    group->addButton(rb);
    return rb;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets)
        r->addWidget(w);
    r->addStretch(1);
    return r;
}

// The pie left, the bar chart with its scroll bar right.
QHBoxLayout* chartrow(tzbpxzcharts* charts)
{
    auto* barcolumn = new QVBoxLayout;
    barcolumn->addWidget(charts->bar, 1);
    barcolumn->addWidget(charts->sb_bar);
    auto* r = new QHBoxLayout;
    r->addWidget(charts->pie, 1);
    r->addLayout(barcolumn, 1);
    return r;
}

std::vector<tchartpoint> chartpoints(const std::vector<ttjitem>& items)
{
    std::vector<tchartpoint> points;
    for (const ttjitem& it : items)
        points.push_back({std::to_string(it.value), it.count});
    return points;
}

// The count a combo's text stands for, for its scroll bar; a text that is none leaves it.
// A position that moves runs the bar's handler, which writes the count back into the combo
// ("所有" becomes the number of draws).
void setbarposition(QScrollBar* sb, const QComboBox* cb)
{
    if (const std::optional<int32_t> n = zbpxzcount(cb->currentText().toStdString(), sb->maximum()))
        sb->setValue(*n);
}

} // namespace

void Tf_zbpxz::createtjt()
{
    QWidget* t = ts_tjt;
    auto* g_range = new QButtonGroup(t);
    rb_tjt_nearqs = radio(t, "rb_tjt_nearqs", "近", g_range);
    rb_tjt_nearqs->setChecked(true);
    combo_tjt_nearqs = countcombo(t, "combo_tjt_nearqs");
    sb_tjt = countbar(t, "sb_tjt");
    rb_tjt_self = radio(t, "rb_tjt_self", "自定义", g_range);
    me_from = zbpxzissuecombo(t, "me_from", issues_);
    me_to = zbpxzissuecombo(t, "me_to", issues_);
    me_from->setEnabled(false);
    me_to->setEnabled(false);
    l_tjt = named(new QLabel(t), "l_tjt");
    auto* g_show = new QButtonGroup(t);
    rb_appcs_xscs = radio(t, "rb_appcs_xscs", "显示次数", g_show);
    rb_appcs_xscs->setChecked(true);
    rb_appcs_xsbfb = radio(t, "rb_appcs_xsbfb", "显示百分比例", g_show);
    auto* g_order = new QButtonGroup(t);
    rb_appcs_regular = radio(t, "rb_appcs_regular", "常规", g_order);
    rb_appcs_regular->setChecked(true);
    rb_appcs_jx = radio(t, "rb_appcs_jx", "降序", g_order);
    rb_appcs_sx = radio(t, "rb_appcs_sx", "升序", g_order);
    cb_appcs_3d = named(new QCheckBox("三维图", t), "cb_appcs_3d");
    cb_appcs_3d->setChecked(true);
    cb_appcs_showall = named(new QCheckBox("柱形图整页显示", t), "cb_appcs_showall");
    appcs = new tzbpxzcharts(t, "出现次数饼形图", "出现次数条形图");
    appcs->pie->setObjectName("chart_appcs_pie");
    appcs->bar->setObjectName("chart_appcs_bar");
    appcs->sb_bar->setObjectName("sb_appcs_bar");

    auto* layout = new QVBoxLayout(t);
    layout->addLayout(row({rb_tjt_nearqs, combo_tjt_nearqs, new QLabel("期统计", t), sb_tjt, rb_tjt_self, me_from,
                           new QLabel("<=统计区域<=", t), me_to, l_tjt}));
    layout->addLayout(row({rb_appcs_xscs, rb_appcs_xsbfb, rb_appcs_regular, rb_appcs_jx, rb_appcs_sx, cb_appcs_3d,
                           cb_appcs_showall}));
    layout->addLayout(chartrow(appcs), 1);

    auto refresh = [this] {
        if (!filling_ && calctjt())
            showtjt();
    };
    connect(sb_tjt, &QScrollBar::valueChanged, this, [this, refresh](int position) {
        const QSignalBlocker quiet(combo_tjt_nearqs);
        setshowntext(combo_tjt_nearqs, QString::number(position));
        refresh();
    });
    // A text that is no count stops the refresh with its message, typed or not.
    ontextchange(combo_tjt_nearqs, [this, refresh] {
        setbarposition(sb_tjt, combo_tjt_nearqs);
        refresh();
    });
    onclickchosen(rb_tjt_self, [this, refresh] {
        me_from->setEnabled(true);
        me_to->setEnabled(true);
        combo_tjt_nearqs->setEnabled(false);
        sb_tjt->setEnabled(false);
        if (setqslabel(l_tjt, true, me_from, me_to))
            refresh();
    });
    onclickchosen(rb_tjt_nearqs, [this, refresh] {
        l_tjt->clear();
        me_from->setEnabled(false);
        me_to->setEnabled(false);
        combo_tjt_nearqs->setEnabled(true);
        sb_tjt->setEnabled(true);
        refresh();
    });
    for (QComboBox* cb : {me_from, me_to})
        ontextchange(cb, [this, refresh] {
            if (!filling_ && setqslabel(l_tjt, true, me_from, me_to))
                refresh();
        });
    for (QRadioButton* rb : {rb_appcs_regular, rb_appcs_jx, rb_appcs_sx})
        onclickchosen(rb, refresh);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rb_appcs_xscs, rb_appcs_xsbfb, cb_appcs_3d,
                                                                       cb_appcs_showall})
        connect(b, &QAbstractButton::clicked, this, [this] { showtjt(); });
}

void Tf_zbpxz::createfxtj()
{
    QWidget* t = ts_fxtj;
    auto* box = named(new QGroupBox("分项选择", t), "GroupBox_fxxz");
    auto* g_kind = new QButtonGroup(t);
    rb_jo = radio(box, "rb_jo", "奇偶", g_kind);
    rb_jo->setChecked(true);
    rb_zh = radio(box, "rb_zh", "质合", g_kind);
    rb_fq = radio(box, "rb_fq", "分区", g_kind);
    rb_ys = radio(box, "rb_ys", "除", g_kind);
    QStringList divisors;
    for (int i = 2; i <= 35; ++i)
        divisors << QString::number(i);
    combo_fq = zbpxzlistcombo(box, "combo_fq", divisors, 0);
    combo_ys = zbpxzlistcombo(box, "combo_ys", divisors, 1);
    // Any count or divisor may be typed: the refresh converts it and refuses what the
    // tables cannot hold.
    for (QComboBox* cb : {combo_fq, combo_ys}) {
        typedbox(cb);
    }
    b_fxtj_fqfw = named(new QPushButton("分区及范围  ", box), "b_fxtj_fqfw");
    auto* boxrow = row({rb_jo, rb_zh, rb_fq, combo_fq, rb_ys, combo_ys, new QLabel("余数", box), b_fxtj_fqfw});
    box->setLayout(boxrow);

    auto* g_range = new QButtonGroup(t);
    rb_fxtj_nearqs = radio(t, "rb_fxtj_nearqs", "近", g_range);
    rb_fxtj_nearqs->setChecked(true);
    combo_fxtj_nearqs = countcombo(t, "combo_fxtj_nearqs");
    sb_fxtj = countbar(t, "sb_fxtj");
    rb_fxtj_self = radio(t, "rb_fxtj_self", "自定义", g_range);
    cb_fxtj_from = zbpxzissuecombo(t, "cb_fxtj_from", issues_);
    cb_fxtj_to = zbpxzissuecombo(t, "cb_fxtj_to", issues_);
    cb_fxtj_from->setEnabled(false);
    cb_fxtj_to->setEnabled(false);
    l_fxtj = named(new QLabel(t), "l_fxtj");
    auto* g_show = new QButtonGroup(t);
    rb_fxtj_xscs = radio(t, "rb_fxtj_xscs", "显示次数", g_show);
    rb_fxtj_xscs->setChecked(true);
    rb_fxtj_xsbfb = radio(t, "rb_fxtj_xsbfb", "显示百分比例", g_show);
    cb_fxtj_3d = named(new QCheckBox("三维图", t), "cb_fxtj_3d");
    cb_fxtj_3d->setChecked(true);
    fxtj = new tzbpxzcharts(t, "分项统计饼形图", "分项统计条形图");
    fxtj->pie->setObjectName("Chart_fxtj_pie");
    fxtj->bar->setObjectName("chart_fxtj_bar");
    fxtj->sb_bar->setObjectName("sb_fxtj_bar");

    auto* layout = new QVBoxLayout(t);
    layout->addWidget(box);
    layout->addLayout(row({rb_fxtj_nearqs, combo_fxtj_nearqs, new QLabel("期统计", t), sb_fxtj, rb_fxtj_self,
                           cb_fxtj_from, new QLabel("<=统计区域<=", t), cb_fxtj_to, l_fxtj}));
    layout->addLayout(row({rb_fxtj_xscs, rb_fxtj_xsbfb, cb_fxtj_3d}));
    layout->addLayout(chartrow(fxtj), 1);

    auto refresh = [this] {
        if (!filling_)
            showfxtj();
    };
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rb_jo, rb_zh, rb_fq, rb_ys, rb_fxtj_xscs,
                                                                       rb_fxtj_xsbfb, cb_fxtj_3d})
        connect(b, &QAbstractButton::clicked, this, refresh);
    connect(b_fxtj_fqfw, &QPushButton::clicked, this, [this] {
        runfqfw();
        showfxtj();
    });
    // Typed, picked or set: the box refreshes only while its classification is chosen.
    ontextchange(combo_fq, [this, refresh] {
        if (rb_fq->isChecked())
            refresh();
    });
    ontextchange(combo_ys, [this, refresh] {
        if (rb_ys->isChecked())
            refresh();
    });
    connect(sb_fxtj, &QScrollBar::valueChanged, this, [this, refresh](int position) {
        const QSignalBlocker quiet(combo_fxtj_nearqs);
        setshowntext(combo_fxtj_nearqs, QString::number(position));
        refresh();
    });
    ontextchange(combo_fxtj_nearqs, [this, refresh] {
        setbarposition(sb_fxtj, combo_fxtj_nearqs);
        refresh();
    });
    onclickchosen(rb_fxtj_self, [this, refresh] {
        cb_fxtj_from->setEnabled(true);
        cb_fxtj_to->setEnabled(true);
        combo_fxtj_nearqs->setEnabled(false);
        sb_fxtj->setEnabled(false);
        if (setqslabel(l_fxtj, false, cb_fxtj_from, cb_fxtj_to))
            refresh();
    });
    onclickchosen(rb_fxtj_nearqs, [this, refresh] {
        l_fxtj->clear();
        cb_fxtj_from->setEnabled(false);
        cb_fxtj_to->setEnabled(false);
        combo_fxtj_nearqs->setEnabled(true);
        sb_fxtj->setEnabled(true);
        refresh();
    });
    for (QComboBox* cb : {cb_fxtj_from, cb_fxtj_to})
        ontextchange(cb, [this, refresh] {
            if (!filling_ && setqslabel(l_fxtj, false, cb_fxtj_from, cb_fxtj_to))
                refresh();
        });
}

std::optional<tzbpxzstretch> Tf_zbpxz::stretch(bool self, bool tofirst, const QComboBox* nearqs,
                                               const QComboBox* from, const QComboBox* to) const
{
    // A text that is no whole number stops the command with its message, as each is read.
    tzbpxzstretch st;
    st.self = self;
    if (self) {
        const QComboBox* first = tofirst ? to : from;
        const QComboBox* second = tofirst ? from : to;
        const std::optional<int32_t> a = typedint(first);
        const std::optional<int32_t> b = a ? typedint(second) : std::nullopt;
        if (!a || !b)
            return std::nullopt;
        const int32_t f = tofirst ? *b : *a, t = tofirst ? *a : *b;
        st.fromissue = f;
        st.toissue = t;
    } else {
        const std::string text = nearqs->currentText().toStdString();
        const std::optional<int32_t> n = zbpxzcount(text, pub_.workdm.recordcount());
        if (!n) {
            pub_.notifier->showmessage(notintmsg(text));
            return std::nullopt;
        }
        st.nearqs = *n;
    }
    return st;
}

bool Tf_zbpxz::setqslabel(QLabel* label, bool tofirst, const QComboBox* from, const QComboBox* to) const
{
    const std::optional<tzbpxzstretch> st = stretch(true, tofirst, nullptr, from, to);
    if (!st)
        return false;
    label->setText("共" + QString::number(zbpxzrange(pub_.workdm, *st, tofirst).qs) + "期");
    return true;
}

bool Tf_zbpxz::calctjt()
{
    const std::optional<tzbpxzstretch> st =
        stretch(rb_tjt_self->isChecked(), true, combo_tjt_nearqs, me_from, me_to);
    if (!st)
        return false;
    const ttjorder order = rb_appcs_jx->isChecked()   ? ttjorder::descending
                           : rb_appcs_sx->isChecked() ? ttjorder::ascending
                                                      : ttjorder::regular;
    tjlist = ::calctjt(pub_.workdm, zbfield, minvalue, maxvalue, *st, order);
    if (tjlist.toowide)
        pub_.notifier->showmessage("取值范围太宽，不能统计");
    return true;
}

void Tf_zbpxz::showtjt()
{
    appcs->setdepth(cb_appcs_3d->isChecked());
    appcs->fill(chartpoints(tjlist.items), minvalue, rb_appcs_xsbfb->isChecked(), cb_appcs_showall->isChecked());
}

void Tf_zbpxz::ts_tjtShow()
{
    if (!calctjt())
        return;
    // A position past the new maximum is pulled back, and the bar's handler shows it.
    sb_tjt->setMaximum(std::max(pub_.workdm.recordcount(), 1));
    setbarposition(sb_tjt, combo_tjt_nearqs);
    showtjt();
}

void Tf_zbpxz::showfxtj()
{
    // The partitions and the divisor are read first, both whatever the classification; then
    // the stretch, from its first issue on.
    const std::optional<int32_t> partitions = typedint(combo_fq);
    const std::optional<int32_t> divisor = partitions ? typedint(combo_ys) : std::nullopt;
    if (!divisor)
        return;
    const std::optional<tzbpxzstretch> st =
        stretch(rb_fxtj_self->isChecked(), false, combo_fxtj_nearqs, cb_fxtj_from, cb_fxtj_to);
    if (!st)
        return;
    const tfxkind kind = rb_zh->isChecked() ? tfxkind::zh
                         : rb_fq->isChecked() ? tfxkind::fq
                         : rb_ys->isChecked() ? tfxkind::ys
                                              : tfxkind::jo;
    const int32_t p = kind == tfxkind::fq ? *partitions : *divisor;
    if (const std::string fault = fxcountfault(kind, p); !fault.empty()) {
        pub_.notifier->showmessage(fault);
        return;
    }
    const tfxresult result = ::showfxtj(pub_.workdm, zbfield, minvalue, maxvalue, *st, kind, p);
    std::vector<tchartpoint> points;
    for (const tfxclass& c : result.classes)
        points.push_back({c.label, c.count});
    fxtj->setdepth(cb_fxtj_3d->isChecked());
    fxtj->fill(points, kind == tfxkind::fq ? 1 : 0, rb_fxtj_xsbfb->isChecked(), false);
}

void Tf_zbpxz::ts_fxtjShow()
{
    // A position past the new maximum is pulled back, and the bar's handler shows it.
    sb_fxtj->setMaximum(std::max(pub_.workdm.recordcount(), 1));
    setbarposition(sb_fxtj, combo_fxtj_nearqs);
    showfxtj();
}

// 信号图 of the analysis window: the chart of the chosen transform, the O/X table under it,
// and the conversion of the transform into a condition (过滤设置) or an indicator (指标代码).
#include "f_zbpxz.h"

#include "f_chart_set.h"
#include "f_filter_zbpxz.h"
#include "f_zbcode.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_text.h"
#include "u_ftcchart.h"
#include "u_public.h"
#include "u_tablemodel.h"
#include "u_zbpx.h"
#include "u_zbpxzgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr const char* ftchelp =
    "升降图：如果本期数据的值小于或等于上期数据的值则标示为Ｏ，代表降，否则为\n"
    "Ｘ，代表升。\n"
    "奇偶图：奇数为Ｏ，偶数为Ｘ。\n"
    "质合图：质数为Ｏ，合数为Ｘ。\n"
    "大小图：大数为Ｏ，小数为Ｘ。";

QRadioButton* radio(QWidget* parent, const char* name, const char* caption)
{
    return named(new QRadioButton(caption, parent), name);
}

QStringList numbers(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

QHBoxLayout* rowof(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    return row;
}

} // namespace

void Tf_zbpxz::createftc()
{
    QWidget* t = ts_ftc;
    auto* kinds = new QGroupBox("K线图类型", t);
    rb_ftc_cgd = radio(kinds, "rb_ftc_cgd", "常规图");
    rb_ftc_zfd = radio(kinds, "rb_ftc_zfd", "振幅图");
    rb_ftc_yld = radio(kinds, "rb_ftc_yld", "遗漏图");
    rb_ftc_ylzfd = radio(kinds, "rb_ftc_ylzfd", "遗漏振幅图");
    rb_ftc_wsd = radio(kinds, "rb_ftc_wsd", "尾数图");
    rb_ftc_ysd = radio(kinds, "rb_ftc_ysd", "除");
    cb_ftc_ysd = zbpxzlistcombo(kinds, "cb_ftc_ysd", numbers(2, 20), 0);
    cb_ftc_ysd->setEnabled(false);
    auto* kindrow = rowof({rb_ftc_cgd, rb_ftc_zfd, rb_ftc_yld, rb_ftc_ylzfd, rb_ftc_wsd, rb_ftc_ysd, cb_ftc_ysd,
                           new QLabel("余数", kinds)});
    kindrow->addStretch(1);
    kinds->setLayout(kindrow);

    auto* rules = new QGroupBox("信号图类型", t);
    rb_ftc_sjd = radio(rules, "rb_ftc_sjd", "升降图");
    rb_ftc_jod = radio(rules, "rb_ftc_jod", "奇偶图");
    rb_ftc_zhd = radio(rules, "rb_ftc_zhd", "质合图");
    rb_ftc_dxd = radio(rules, "rb_ftc_dxd", "大小图");
    // Editable: a threshold the range sets may lie outside the items.
    cb_ftc_dxd = zbpxzlistcombo(rules, "cb_ftc_dxd", numbers(1, 1000), 0);
    typedbox(cb_ftc_dxd);
    cb_ftc_dxd->setEnabled(false);
    auto* rulerow = rowof({rb_ftc_sjd, rb_ftc_jod, rb_ftc_zhd, rb_ftc_dxd, new QLabel("（大数>＝", rules), cb_ftc_dxd,
                           new QLabel("）", rules)});
    rulerow->addStretch(1);
    rules->setLayout(rulerow);

    cb_ftc_showstyle = zbpxzlistcombo(t, "cb_ftc_showstyle", {"符号表示", "文字表示"}, 0);
    cb_ftc_limit_y = named(new QCheckBox("限制y轴最大值", t), "cb_ftc_limit_y");
    cb_ftc_y_max = zbpxzlistcombo(t, "cb_ftc_y_max",
                                  {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",  "90",  "100", "120", "150",
                                   "200", "250", "300", "350", "400", "500", "600", "700", "800", "900", "1000"},
                                  4);
    cb_ftc_y_max->setEnabled(false);
    bb_ftc_larger = named(new QPushButton("放大", t), "bb_ftc_larger");
    bb_ftc_smaller = named(new QPushButton("缩小", t), "bb_ftc_smaller");
    b_ftc_filter = named(new QPushButton("过滤设置", t), "b_ftc_filter");
    b_zbcode = named(new QPushButton("指标代码", t), "b_zbcode");
    Memo2 = named(new QPlainTextEdit(ftchelp, t), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(Memo2->fontMetrics().lineSpacing() * 6 + 8);

    Chart_ftc = named(new tftcchart(t), "Chart_ftc");
    Chart_ftc->setContextMenuPolicy(Qt::ActionsContextMenu);
    n_ftc_chartset = new QAction("图表设置", Chart_ftc);
    n_ftc_chartset->setObjectName("n_ftc_chartset");
    Chart_ftc->addAction(n_ftc_chartset);
    connect(n_ftc_chartset, &QAction::triggered, this, [this] { n_ftc_chartsetClick(); });
    sb_ftc_h = named(new QScrollBar(Qt::Horizontal, t), "sb_ftc_h");
    sb_ftc_h->setRange(0, 0);
    sb_ftc_h->setPageStep(10);

    ftcmodel = new ttablemodel(this);
    ftcmodel->rows = [] { return ftc_rows + 1; };
    ftcmodel->cols = [this] { return ftcgrid.columns(); };
    ftcmodel->text = [this](int r, int c) -> std::string {
        if (r == 0)
            return ftcgrid.issues[std::size_t(c)] ? ftcissuetext(ftcgrid.issues[std::size_t(c)]) : std::string();
        return std::string(ftcsymboltext(ftcrule(), cb_ftc_showstyle->currentIndex() == 1,
                                         ftcgrid.cells[std::size_t(c)][std::size_t(r - 1)]));
    };
    auto* paint = new tcelldelegate(this);
    paint->paintcell = [this](QPainter& p, const QRect& rect, const QModelIndex& index, const QTableView&) {
        const bool fixed = index.row() == 0 || index.column() == 0;
        fillcell(p, rect, fixed ? QColor(148, 226, 197) : QColor(Qt::white));
        const QString text = index.data().toString();
        if (index.row() == 0) {
            celltext(p, rect, text, Qt::black);
            return;
        }
        const uint8_t symbol =
            index.column() > 0 ? ftcgrid.cells[std::size_t(index.column())][std::size_t(index.row() - 1)] : uint8_t(ftc_none);
        celltext(p, rect, text, ftcred(symbol) ? QColor(Qt::red) : QColor(Qt::blue), true);
    };
    sg_ftc_signal = zbpxzgrid(t, "sg_ftc_signal", ftcmodel, paint, 24, 1, 1);
    sg_ftc_signal->setFixedHeight(24 * (ftc_rows + 1) + 2 * sg_ftc_signal->frameWidth() +
                                  sg_ftc_signal->horizontalScrollBar()->sizeHint().height());

    auto* settings = rowof({new QLabel("表示方式", t), cb_ftc_showstyle, cb_ftc_limit_y, cb_ftc_y_max, bb_ftc_larger,
                            bb_ftc_smaller, b_ftc_filter, b_zbcode});
    settings->addStretch(1);
    auto* top = new QHBoxLayout;
    auto* groups = new QVBoxLayout;
    groups->addWidget(kinds);
    groups->addWidget(rules);
    groups->addLayout(settings);
    top->addLayout(groups, 2);
    top->addWidget(Memo2, 1);
    auto* layout = new QVBoxLayout(t);
    layout->addLayout(top);
    layout->addWidget(Chart_ftc, 1);
    layout->addWidget(sb_ftc_h);
    layout->addWidget(sg_ftc_signal);

    // A radio button's handler runs when it becomes checked, by a click or by initview.
    const auto onkind = [this](QRadioButton* rb, bool ysd) {
        connect(rb, &QRadioButton::toggled, this, [this, ysd](bool on) {
            if (!on)
                return;
            cb_ftc_ysd->setEnabled(ysd);
            setthreshold(ftcthreshold(ftckind(), minvalue, maxvalue, cb_ftc_ysd->currentText().toInt()));
            // initview checks 常规图 while another tab may be active
            if (!filling_ && (ftckind() != tftckind::cgd || pc_zbpxz->currentWidget() == ts_ftc))
                ftcrefresh();
        });
    };
    for (QRadioButton* rb : {rb_ftc_cgd, rb_ftc_zfd, rb_ftc_yld, rb_ftc_ylzfd, rb_ftc_wsd})
        onkind(rb, false);
    onkind(rb_ftc_ysd, true);
    connect(cb_ftc_ysd, &QComboBox::currentIndexChanged, this, [this] {
        setthreshold(ftcthreshold(tftckind::ysd, minvalue, maxvalue, cb_ftc_ysd->currentText().toInt()));
        if (!filling_)
            ftcrefresh();
    });
    for (QRadioButton* rb : {rb_ftc_sjd, rb_ftc_jod, rb_ftc_zhd, rb_ftc_dxd})
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (!on)
                return;
            cb_ftc_dxd->setEnabled(rb == rb_ftc_dxd);
            if (!filling_ && (rb != rb_ftc_sjd || pc_zbpxz->currentWidget() == ts_ftc))
                ftcsignal();
        });
    const auto table = [this] {
        if (!filling_)
            ftcsignal();
    };
    ontextchange(cb_ftc_dxd, table);
    connect(cb_ftc_showstyle, &QComboBox::currentIndexChanged, this, table);
    connect(cb_ftc_limit_y, &QCheckBox::clicked, this, [this] {
        cb_ftc_y_max->setEnabled(cb_ftc_limit_y->isChecked());
        ftcrefresh();
    });
    connect(cb_ftc_y_max, &QComboBox::currentIndexChanged, this, [this] { ftcrefresh(); });
    connect(sb_ftc_h, &QScrollBar::valueChanged, this, &Tf_zbpxz::ftcscroll);
    connect(bb_ftc_larger, &QPushButton::clicked, this, [this] { ftczoom(5); });
    connect(bb_ftc_smaller, &QPushButton::clicked, this, [this] { ftczoom(-5); });
    connect(b_ftc_filter, &QPushButton::clicked, this, &Tf_zbpxz::b_ftc_filterClick);
    connect(b_zbcode, &QPushButton::clicked, this, &Tf_zbpxz::b_zbcodeClick);
}

tftckind Tf_zbpxz::ftckind() const
{
    const std::pair<QRadioButton*, tftckind> order[] = {
        {rb_ftc_cgd, tftckind::cgd},   {rb_ftc_zfd, tftckind::zfd}, {rb_ftc_yld, tftckind::yld},
        {rb_ftc_ylzfd, tftckind::ylzfd}, {rb_ftc_wsd, tftckind::wsd}, {rb_ftc_ysd, tftckind::ysd},
    };
    for (const auto& [rb, kind] : order)
        if (rb->isChecked())
            return kind;
    return tftckind::cgd;
}

tftcrule Tf_zbpxz::ftcrule() const
{
    if (rb_ftc_jod->isChecked())
        return tftcrule::jod;
    if (rb_ftc_zhd->isChecked())
        return tftcrule::zhd;
    if (rb_ftc_dxd->isChecked())
        return tftcrule::dxd;
    return tftcrule::sjd;
}

void Tf_zbpxz::setthreshold(int32_t t)
{
    const QSignalBlocker quiet(cb_ftc_dxd);
    cb_ftc_dxd->setCurrentText(QString::number(t));
}

void Tf_zbpxz::ts_ftcShow()
{
    setthreshold(ftcthreshold(tftckind::cgd, minvalue, maxvalue, 0));
    ftcrefresh();
}

void Tf_zbpxz::ftcrefresh()
{
    ftcchart();
    ftcsignal();
}

void Tf_zbpxz::ftcchart()
{
    t_s_dm& dm = pub_.workdm;
    try {
        ftcpoints = ftcvalues(dm, zbfield, ftckind(), cb_ftc_ysd->currentText().toInt());
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
        return;
    }
    ftcwrite(dm, ftcpoints);
    ftcissues = dm.issues();
    Chart_ftc->setpoints(ftcpoints, ftcissues);
    Chart_ftc->settitle(windowTitle() + q(ftckindword(ftckind(), cb_ftc_ysd->currentText().toStdString())) +
                        "的走势图");
    ftcpage = ftcpaging(int32_t(ftcpoints.size()), ftcperpage);
    {
        const QSignalBlocker quiet(sb_ftc_h);
        sb_ftc_h->setRange(ftcpage.minimum, ftcpage.maximum);
        sb_ftc_h->setValue(ftcpage.position);
    }
    ftcshowpage();
}

void Tf_zbpxz::ftcshowpage()
{
    const auto [first, last] = ftcvisible(ftcpage, int32_t(ftcpoints.size()));
    const double axismax = ftcpage.fixed ? ftcpage.axismax : std::max(ftcpage.axismax, 1.0);
    std::optional<int32_t> ymax;
    if (cb_ftc_limit_y->isChecked())
        ymax = cb_ftc_y_max->currentText().toInt();
    Chart_ftc->showpage(first, last, ftcpage.axismin, axismax, ymax);
}

void Tf_zbpxz::ftcscroll(int position)
{
    ftcpage = ::ftcscroll(ftcpage, position, ftcperpage);
    ftcshowpage();
}

void Tf_zbpxz::ftczoom(int32_t step)
{
    const std::optional<tftczoom> z = ::ftczoom(ftcpage, step);
    if (!z)
        return;
    ftcpage = z->page;
    ftcperpage = z->perpage;
    {
        const QSignalBlocker quiet(sb_ftc_h);
        sb_ftc_h->setValue(ftcpage.position);
    }
    ftcshowpage();
}

void Tf_zbpxz::ftcsignal()
{
    const t_s_dm& dm = pub_.workdm;
    std::vector<int32_t> t(std::size_t(std::max(dm.recordcount(), 0)));
    for (std::size_t r = 0; r < t.size(); ++r)
        t[r] = dm.record(int32_t(r + 1)).fields[ftc_field];
    if (ftcissues.size() != t.size())
        ftcissues = dm.issues();
    // The big/small rule reads its threshold; a text that is no integer leaves the table as it was.
    int32_t threshold = 0;
    if (rb_ftc_dxd->isChecked()) {
        const std::string text = cb_ftc_dxd->currentText().toStdString();
        const std::optional<int32_t> n = textint(text);
        if (!n) {
            pub_.notifier->showmessage(notintmsg(trim(text)));
            return;
        }
        threshold = *n;
    }
    ftcgrid = ::ftcsignal(t, ftcissues, ftcrule(), threshold);
    ftcmodel->reload();
    const int width = sg_ftc_signal->fontMetrics().horizontalAdvance(" 101122001 ");
    sg_ftc_signal->horizontalHeader()->setDefaultSectionSize(width);
    const QModelIndex last = ftcmodel->index(1, ftcgrid.columns() - 1);
    sg_ftc_signal->setCurrentIndex(last);
    sg_ftc_signal->scrollTo(last);
}

void Tf_zbpxz::b_ftc_filterClick()
{
    Tf_filter_zbpxz* f = dialogs_.filter;
    if (!f)
        return;
    if (pub_.tofilter_zb.empty()) {
        pub_.notifier->showmessage("该指标不能转至过滤");
        return;
    }
    std::optional<tftcfilter> prep;
    try {
        prep = ftcfilterprep(pub_, ftcfiltercode());
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
        return;
    }
    if (!prep)
        return;
    f->me_qzfwfrom->setText(QString::number(prep->minvalue));
    f->me_qzfwto->setText(QString::number(prep->maxvalue));
    f->fqcount = prep->fqcount;
    if (f->exec() != QDialog::Accepted)
        return;
    tftcoptions o;
    o.updown = f->cb_updown->isChecked();
    o.up = f->rb_up->isChecked();
    o.jo = f->cb_jo->isChecked();
    o.odd = f->rb_js->isChecked();
    o.zh = f->cb_zh->isChecked();
    o.prime = f->rb_zs->isChecked();
    o.tolerance = f->cb_rc->isChecked();
    (void)ftcaddcondition(pub_, *shell_, f->fqcount, prep->code, f->me_qzfwfrom->text().toStdString(), // reported
                    f->me_qzfwto->text().toStdString(), o);
}

tftccode Tf_zbpxz::ftcfiltercode() const
{
    return ftccode(ftckind(), pub_.tofilter_zb, cb_ftc_ysd->currentText().toStdString(), zbcaption);
}

void Tf_zbpxz::b_zbcodeClick()
{
    Tf_zbcode* f = dialogs_.zbcode;
    if (!f)
        return;
    if (pub_.tofilter_zb.empty()) {
        pub_.notifier->showmessage("该指标不能转至过滤");
        return;
    }
    const tftccode code = ftcfiltercode();
    f->e_zb_name->setText(q(code.name));
    f->e_zb_code->setText(q(code.code));
    const int keep = f->cb_fz->currentIndex();
    f->cb_fz->clear();
    for (const std::string& name : zbpxgroupnames(pub_.zbcollect))
        f->cb_fz->addItem(q(name));
    f->cb_fz->setCurrentIndex(keep >= 0 && keep < f->cb_fz->count() ? keep : 0);
    if (f->exec() != QDialog::Accepted)
        return;
    (void)ftcsavecode(pub_, *shell_, f->cb_fz->currentIndex(), f->e_zb_code->text().toStdString(), // reported
                f->e_zb_name->text().toStdString());
}

void Tf_zbpxz::applychartset(const tchartlook& look)
{
    Chart_ftc->applylook(look);
}

void Tf_zbpxz::n_ftc_chartsetClick()
{
    if (chartset_ && chartset_->exec() == QDialog::Accepted)
        shell_->applychartset();
}

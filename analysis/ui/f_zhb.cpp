#include "f_zhb.h"

#include "f_fxd.h"
#include "f_getchoiceextend_plus.h"
#include "f_zbchoose.h"
#include "f_zhfsz_set.h"
#include "u_choicetools.h"
#include "u_files.h"
#include "u_flowlayout.h"
#include "u_formparts.h"
#include "u_gridwidth.h"
#include "u_fixedgrid.h"
#include "u_fxdseries.h"
#include "u_gstext.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_selfcond.h"
#include "u_text.h"
#include "u_toptextcells.h"
#include "u_zbpxz.h"
#include "u_zbzhfx.h"
#include "u_zhadder.h"
#include "u_zhbmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* undrawn = "未开奖期";
constexpr const char* killheadings[] = {"期数", "开奖号", "", "", "杀值", "是否正确", "杀值位置"};

QComboBox* rangecombo(QWidget* parent, const char* name, int from, int to, int step, int current)
{
    auto* c = named(new QComboBox(parent), name);
    for (int i = from; i <= to; i += step)
        c->addItem(QString::number(i));
    c->setCurrentText(QString::number(current));
    return c;
}

QLineEdit* zbbox(QWidget* parent, const char* name)
{
    auto* e = named(new QLineEdit("和尾    z_hw ", parent), name);
    e->setReadOnly(true);
    e->setMinimumWidth(220);
    return e;
}

std::string boxname(QLineEdit* box)
{
    const std::string text = trim(box->text().toStdString());
    return text.substr(0, text.find(' '));
}

constexpr int killfixedcols = 3;

void setcell(QStandardItemModel* grid, int row, int column, const std::string& text)
{
    auto* item = new QStandardItem(q(text));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grid->setItem(row, column, item);
}

} // namespace

Tf_zhb::Tf_zhb(tpublic& pub, const tfxdforms& forms, QWidget* parent) : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("ts_zhb");
    pc_zhb = named(new QTabWidget(this), "pc_zhb");
    pc_zhb->addTab(buildtable(), "转换表");
    pc_zhb->addTab(buildkill(), "转换法杀值");
    f_zhfsz_set = new Tf_zhfsz_set(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pc_zhb);
    setanalysis(false);
}

QWidget* Tf_zhb::buildtable()
{
    auto* page = named(new QWidget, "ts_zhb1");
    cb_zhb1_zb = zbbox(page, "cb_zhb1_zb");
    b_zhb_select = named(new QPushButton("选择指标", page), "b_zhb_select");
    b_zhb1_refresh = named(new QPushButton("开始转换", page), "b_zhb1_refresh");
    cb_zhb1_dc = named(new QComboBox(page), "cb_zhb1_dc");
    for (int32_t n = 0; n <= zhb_levels; ++n)
        cb_zhb1_dc->addItem(q(zhb_columnname(n)));
    cb_zhb1_dc->setCurrentIndex(1);
    b_zhb1_dc = named(new QPushButton("导出指定列", page), "b_zhb1_dc");
    b_zhb1_zbpx = named(new QPushButton("指标剖析", page), "b_zhb1_zbpx");
    combo_zhb_dyz_qs = named(new QComboBox(page), "combo_zhb_dyz_qs");
    dyzissues_ = new tissuemodel(this);
    dyzissues_->settwodigits(true);
    useissuemodel(combo_zhb_dyz_qs, dyzissues_);
    b_zhb1_js = named(new QPushButton("计算对应值", page), "b_zhb1_js");
    b_zhb1_filter = named(new QPushButton("过滤条件", page), "b_zhb1_filter");
    m_zhb_dyz = named(new QPlainTextEdit(page), "m_zhb_dyz");
    m_zhb_dyz->setMaximumHeight(60);
    sg_zhb1 = named(new QTableView(page), "sg_zhb1");
    model_ = new tzhbmodel(this);
    sg_zhb1->setModel(model_);
    sg_zhb1->setItemDelegate(new ttoptextcells(sg_zhb1));
    sg_zhb1->horizontalHeader()->hide();
    sg_zhb1->verticalHeader()->hide();
    sg_zhb1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics fm(sg_zhb1->font());
    sg_zhb1->horizontalHeader()->setDefaultSectionSize(fm.horizontalAdvance(" 转换100 "));
    sg_zhb1->setColumnWidth(1, fm.horizontalAdvance("  00 01 02 03 04 05 06 07  "));
    sg_zhb1->verticalHeader()->setDefaultSectionSize(fm.height() + 8);

    auto* top = new tflowlayout;
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel("被转换指标：", page), cb_zhb1_zb, b_zhb_select,
                                                       b_zhb1_refresh, new QLabel("要分析的列：", page), cb_zhb1_dc,
                                                       b_zhb1_dc, b_zhb1_zbpx, combo_zhb_dyz_qs, b_zhb1_js, b_zhb1_filter})
        top->addWidget(w);
    auto* column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addWidget(m_zhb_dyz);
    column->addWidget(sg_zhb1, 1);

    connect(b_zhb_select, &QPushButton::clicked, this, [this] { b_zhb_selectClick(); });
    connect(b_zhb1_refresh, &QPushButton::clicked, this, [this] { b_zhb1_refreshClick(); });
    connect(b_zhb1_dc, &QPushButton::clicked, this, [this] { b_zhb1_dcClick(); });
    connect(b_zhb1_zbpx, &QPushButton::clicked, this, [this] { b_zhb1_zbpxClick(); });
    connect(b_zhb1_js, &QPushButton::clicked, this, [this] { b_zhb1_jsClick(); });
    connect(b_zhb1_filter, &QPushButton::clicked, this, [this] { b_zhb1_filterClick(); });
    connect(sg_zhb1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { sg_zhb1DblClick(i.column()); });
    return page;
}

QWidget* Tf_zhb::buildkill()
{
    auto* page = named(new QWidget, "ts_zhbsz");
    cb_zhb1sh_zb = zbbox(page, "cb_zhb1sh_zb");
    Button2 = named(new QPushButton("选择指标", page), "Button2");
    cb_zhb1sh_param1 = rangecombo(page, "cb_zhb1sh_param1", 1, zhb_levels, 1, 1);
    cb_zhb1sh_param2 = rangecombo(page, "cb_zhb1sh_param2", 1, zhb_levels, 1, 100);
    cb_zhs_qs = rangecombo(page, "cb_zhs_qs", 1, 1000, 1, 50);
    cb_zhb1sh_shwidth = rangecombo(page, "cb_zhb1sh_shwidth", 500, 1200, 100, 500);
    b_zhbsz_start = named(new QPushButton("开始计算", page), "b_zhbsz_start");
    Button7 = named(new QPushButton("过滤条件", page), "Button7");
    pb_zhb1sh = named(new QProgressBar(page), "pb_zhb1sh");
    sg_shaccozhb1 = named(new tfixedtableview(page), "sg_shaccozhb1");
    shacco = new QStandardItemModel(sg_shaccozhb1);
    sg_shaccozhb1->setModel(shacco);
    sg_shaccozhb1->setItemDelegate(new ttoptextcells(sg_shaccozhb1));
    sg_shaccozhb1->horizontalHeader()->hide();
    sg_shaccozhb1->verticalHeader()->hide();
    sg_shaccozhb1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* top = new tflowlayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel("要杀值指标：", page), cb_zhb1sh_zb, Button2, cb_zhb1sh_param1, new QLabel("<=转换表使用范围<=", page),
             cb_zhb1sh_param2, new QLabel("显示期数", page), cb_zhs_qs, new QLabel("杀值列的宽度：", page),
             cb_zhb1sh_shwidth, b_zhbsz_start, Button7})
        top->addWidget(w);
    auto* column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addWidget(pb_zhb1sh);
    column->addWidget(sg_shaccozhb1, 1);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(b_zhbsz_start, &QPushButton::clicked, this, [this] { makezhbsz(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(cb_zhb1sh_shwidth, &QComboBox::activated, this, [this] { cb_zhb1sh_shwidthChange(); });
    return page;
}

void Tf_zhb::setanalysis(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cb_zhb1_dc, b_zhb1_dc, b_zhb1_zbpx, combo_zhb_dyz_qs, b_zhb1_js,
                                                       b_zhb1_filter, m_zhb_dyz})
        w->setEnabled(enabled);
}

void Tf_zhb::ts_zhbShow()
{
    pc_zhb->setCurrentIndex(0);
    if (combo_zhb_dyz_qs->count() == 0)
        fillissues();
}

void Tf_zhb::fillissues()
{
    cb_zhs_qs->setCurrentText("50");
    dyzissues_->setissues(pub_.workdm.issues(), undrawn);
    combo_zhb_dyz_qs->setCurrentIndex(combo_zhb_dyz_qs->count() - 1);
}

void Tf_zhb::datachanged()
{
    if (pc_zhb->currentIndex() == 0)
        b_zhb1_refreshClick();
    else if (isVisible())
        makezhbsz();
    else
        killspending_ = true; // its modal settings dialog waits until the page is in front
}

void Tf_zhb::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!std::exchange(killspending_, false))
        return;
    // After the show, so that the dialog opens over the page.
    QTimer::singleShot(0, this, [this] {
        if (pc_zhb->currentIndex() != 1)
            return;
        if (isVisible())
            makezhbsz();
        else
            killspending_ = true;
    });
}

// ---- the indicator

bool Tf_zhb::zbvalues(QLineEdit* box, std::vector<int32_t>& values)
{
    tfxdseries series;
    if (!calcfxdseries(pub_, fxd_boxcode(box->text().toStdString()), series))
        return false;
    if (const std::optional<std::string> why = zhb_rangeerror(series.values)) {
        pub_.notifier->showmessage(*why);
        return false;
    }
    values = std::move(series.values);
    zhbissues = std::move(series.labels);
    return true;
}

Tf_zhb::tchoice Tf_zhb::choosezb(QLineEdit* box)
{
    Tf_zbchoose* chooser = forms_.f_zbchoose;
    if (!chooser)
        return tchoice::cancelled;
    chooser->e_zbname->clear();
    chooser->e_zbcode->clear();
    chooser->setWindowTitle("指标选择");
    chooser->showmode = tzbshowmode::all;
    if (chooser->exec() != QDialog::Accepted)
        return tchoice::cancelled;
    const std::string code = delspace(chooser->e_zbcode->text().toStdString());
    tfxdseries series;
    if (!calcfxdseries(pub_, code, series))
        return tchoice::refused;
    if (const std::optional<std::string> why = zhb_rangeerror(series.values)) {
        pub_.notifier->showmessage(*why);
        return tchoice::refused;
    }
    box->setText(q(delspace(chooser->e_zbname->text().toStdString()) + "      ") + chooser->e_zbcode->text());
    return tchoice::accepted;
}

void Tf_zhb::b_zhb_selectClick()
{
    if (choosezb(cb_zhb1_zb) != tchoice::refused)
        b_zhb1_refreshClick();
}

void Tf_zhb::Button2Click()
{
    choosezb(cb_zhb1sh_zb);
}

// ---- the table

void Tf_zhb::b_zhb1_refreshClick()
{
    setanalysis(true);
    makezhb();
}

void Tf_zhb::makezhb()
{
    const twaitnotice wait(*pub_.notifier, "正在转换计算中，请稍候...");
    std::vector<int32_t> values;
    if (!zbvalues(cb_zhb1_zb, values))
        return;
    zhbtable = zhb_table(values);
    std::vector<std::string> numbers;
    const t_s_dm& dm = pub_.workdm;
    for (int32_t r = 1; r <= dm.recordcount(); ++r)
        numbers.push_back(zhb_numbertext(dm.record(r), pub_.zcount, pub_.fcount));
    model_->settable(boxname(cb_zhb1_zb), zhbissues, std::move(numbers), &zhbtable);
    const QFontMetrics fm(sg_zhb1->font());
    sg_zhb1->setColumnWidth(1, fm.horizontalAdvance("  00 01 02 03 04 05 06 07  "));
    for (int c : {0, 1, 2})
        growtotexts(sg_zhb1, c);
    if (!zhbtable.empty())
        sg_zhb1->setCurrentIndex(model_->index(model_->rowCount() - 1, 3));
}

void Tf_zhb::b_zhb1_dcClick()
{
    if (zhbtable.empty())
        return;
    const std::string path = picksavewithext(*pub_.notifier, "导出转换结果", "转换结果(*.txt)|*.txt", pub_.path(""), ".txt");
    if (path.empty())
        return;
    if (!savetextlines(path, zhb_exportlines(zhbtable, zhbissues, cb_zhb1_dc->currentIndex(), model_->zbname())))
        pub_.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
}

void Tf_zhb::b_zhb1_zbpxClick()
{
    if (zhbtable.empty() || !zbpxz_)
        return;
    t_s_dm& dm = pub_.workdm;
    int32_t first = 0;
    for (int32_t r = 1; r <= dm.recordcount() && first == 0; ++r)
        if (inttostr2(dm.record(r).fields[0]) == zhbissues.front() ||
            (dm.record(r).fields[0] == qh_predict && zhbissues.front() == fxd_predictlabel))
            first = r;
    if (first == 0)
        return;
    const int32_t n = cb_zhb1_dc->currentIndex();
    // Grid row i goes to the i-th draw from the table's first issue on; the draws before
    // that issue keep their values, and the range is that of the values handed over.
    int32_t lo = 0, hi = 0;
    for (std::size_t i = 0; i < zhbtable.size() && first + int32_t(i) <= dm.recordcount(); ++i) {
        const int32_t v = zhbtable[i][std::size_t(n)];
        lo = i == 0 ? v : std::min(lo, v);
        hi = i == 0 ? v : std::max(hi, v);
    }
    if (lo == hi)
        hi = lo + pub_.zcount - 1;
    const int field = zbpxz_->viewfield();
    tzbpxzopen open;
    open.caption = cb_zhb1_dc->currentText().toStdString();
    open.cleargs = true;
    open.range = std::pair{lo, hi};
    (void)openzbpxz(pub_, *zbpxz_, open, [&] { // an error of the series is reported before the window shows
        if (dm.recno() < first)
            return dm.record(dm.recno()).fields[field];
        const auto i = std::size_t(dm.recno() - first);
        return i < zhbtable.size() ? zhbtable[i][std::size_t(n)] : 0;
    });
}

void Tf_zhb::sg_zhb1DblClick(int column)
{
    if (column < 3)
        return;
    cb_zhb1_dc->setCurrentIndex(column - 2);
    b_zhb1_zbpxClick();
}

void Tf_zhb::b_zhb1_jsClick()
{
    if (zhbtable.empty())
        return;
    const twaitnotice wait(*pub_.notifier, "正在计算中，请稍候...");
    const int32_t n = cb_zhb1_dc->currentIndex();
    const int32_t count = combo_zhb_dyz_qs->currentIndex();
    m_zhb_dyz->clear();
    m_zhb_dyz->setPlainText(q(zhb_dyzheading(n, boxname(cb_zhb1_zb), combo_zhb_dyz_qs->currentText().toStdString()) +
                              "\n" + zhb_dyztext(zhbtable, n, count)));
    m_zhb_dyz->moveCursor(QTextCursor::Start);
    m_zhb_dyz->setFocus();
}

bool Tf_zhb::askmain(const char* verb, const char* where)
{
    if (pub_.fcount == 0)
        return true;
    const tcpstyle& cp = pub_.curcp();
    const std::string text = std::string("选择\"是\"则") + verb + cp.zh_label + where + "，选择\"否\"则" + verb +
                             cp.spec_label + where;
    return pub_.notifier->ask(text, "选择", taskbuttons::yesno) == tanswer::yes;
}

void Tf_zhb::handvalues(const tselfzbnode& row, const std::string& picked)
{
    const std::string line = zhb_selfzbline(row);
    const std::string head = "已将<" + picked + ">的过滤条件转换成<" + row.name + ">本身的过滤条件，并导出到超强组号";
    if (askmain("导至", "过滤")) {
        const bool added = pub_.zhadder ? pub_.zhadder->appendselfzb(row, line)
                                        : appendcondrow(pub_.selfzb_list, pub_.selfzb_count, row, *pub_.notifier);
        if (added)
            pub_.notifier->showmessage(head + "的自定义指标条件列表中。如果点击超强组号中的过滤按钮即可得到组号结果。");
        return;
    }
    const bool blue = pub_.fcount == 1;
    if (!appendcondrow(blue ? pub_.lhselfzb_list : pub_.fqselfzb_list, blue ? pub_.lhselfzb_count : pub_.fqselfzb_count,
                       row, *pub_.notifier))
        return;
    if (pub_.zhadder)
        pub_.zhadder->addselfzbline(true, line);
    pub_.notifier->showmessage(head + pub_.curcp().spec_label +
                               "过滤的自定义指标条件中。如果点击超强组号中的过滤按钮即可得到组号结果。");
}

void Tf_zhb::b_zhb1_filterClick()
{
    Tf_getchoiceextend_plus* picker = forms_.f_getchoiceextend_plus;
    if (zhbtable.empty() || !picker)
        return;
    const int32_t n = cb_zhb1_dc->currentIndex();
    const std::string name = boxname(cb_zhb1_zb);
    const std::string picked = name + "的" + cb_zhb1_dc->currentText().toStdString();
    pub_.tofilter_zb.clear(); // the values chosen belong to a column, not to an indicator
    picker->zbcode = "z_num1";
    picker->e_zbmm->setText(q(picked));
    picker->setWindowTitle(q(picked + "(取值选择)"));
    const auto [lo, hi] = zhb_columnrange(zhbtable, n);
    const std::initializer_list<QWidget*> off = {picker->tools->cb_change, picker->b_filterzs, picker->tools->cb_sj};
    for (QWidget* w : off)
        if (w)
            w->setEnabled(false);
    if (picker->initchoice(lo, hi)) {
        picker->cb_selfzbrc->setChecked(false);
        if (picker->exec() == QDialog::Accepted) {
            tselfzbnode row;
            row.name = name;
            row.code = fxd_boxcode(cb_zhb1_zb->text().toStdString());
            row.tolerance = picker->cb_selfzbrc->isChecked();
            {
                const twaitnotice wait(*pub_.notifier, "正在转换中，请稍候...");
                row.values = zhb_tovalues(zhbtable, n, combo_zhb_dyz_qs->currentIndex(), picker->checkedvalues());
            }
            handvalues(row, picked);
        }
    }
    for (QWidget* w : off)
        if (w)
            w->setEnabled(true);
}

// ---- kill values

void Tf_zhb::makezhbsz()
{
    if (f_zhfsz_set->exec() != QDialog::Accepted)
        return;
    const tzhbcriteria criteria{f_zhfsz_set->cb_repeat->isChecked(), f_zhfsz_set->combo_repeat_cs->currentText().toInt(),
                                f_zhfsz_set->cb_dj->isChecked(), f_zhfsz_set->combo_dj_cs->currentText().toInt()};
    std::vector<int32_t> values;
    std::vector<std::string> keep = zhbissues;
    const bool ok = zbvalues(cb_zhb1sh_zb, values);
    zhbissues = std::move(keep); // the table sub-tab's grid keeps its own issues
    if (!ok)
        return;
    const std::vector<tzhbrow> table = zhb_table(values);
    const int32_t count = static_cast<int32_t>(table.size());
    const int32_t shown = std::min(cb_zhs_qs->currentText().toInt(), count);
    const tzhbkills kills =
        zhb_kills(table, cb_zhb1sh_param1->currentText().toInt(), cb_zhb1sh_param2->currentText().toInt(), shown, criteria);

    QStandardItemModel* g = shacco;
    QTableView* view = sg_shaccozhb1;
    g->clear();
    g->setRowCount(shown + 3);
    g->setColumnCount(7);
    const std::string name = boxname(cb_zhb1sh_zb);
    for (int c = 0; c < 7; ++c)
        setcell(g, 0, c, c == 2 ? (pub_.fcount > 0 ? pub_.curcp().spec_label : "") : c == 3 ? name : killheadings[c]);
    const QFontMetrics fm(view->font());
    view->setColumnWidth(1, fm.horizontalAdvance(" 00 01 02 03 04 05 06 07"));
    view->setColumnWidth(2, pub_.fcount > 0 ? fm.horizontalAdvance(" 01 02 ") : 0);
    view->setColumnWidth(4, cb_zhb1sh_shwidth->currentText().toInt());
    view->setColumnWidth(6, cb_zhb1sh_shwidth->currentText().toInt());
    pb_zhb1sh->setRange(0, std::max(shown, 1));
    const t_s_dm& dm = pub_.workdm;
    for (int32_t k = 1; k <= shown; ++k) {
        const tdraw_rec& d = dm.record(count - shown + k);
        setcell(g, k, 0, inttostr2(d.fields[0]));
        setcell(g, k, 1, zhb_killnumbers(d, 1, pub_.zcount));
        setcell(g, k, 2, zhb_killnumbers(d, pub_.zcount + 1, pub_.fcount));
        setcell(g, k, 3, std::to_string(values[std::size_t(count - shown + k - 1)]));
        const tzhbkillrow& row = kills.rows[std::size_t(k - 1)];
        setcell(g, k + 1, 4, row.kills);
        setcell(g, k + 1, 5, row.correct ? "正确" : "");
        setcell(g, k + 1, 6, row.positions);
        pb_zhb1sh->setValue(k);
    }
    setcell(g, shown + 1, 0, "预测期");
    setcell(g, shown + 2, 0, "正确率");
    setcell(g, shown + 2, 5, kills.accuracy);
    for (int r = 1; r < g->rowCount(); ++r) {
        const bool correct = g->item(r, 5) && g->item(r, 5)->text().contains("正确");
        for (int c = 0; c < 7; ++c) {
            if (!g->item(r, c))
                setcell(g, r, c, "");
            QStandardItem* item = g->item(r, c);
            item->setBackground(correct ? QColor(139, 248, 145) : QColor(Qt::white)); // the whole row, issue included
            item->setForeground(c == 0 ? QColor(Qt::blue) : c == 1 ? QColor(Qt::red) : c == 2 ? QColor(223, 95, 245) : QColor(Qt::black));
        }
    }
    for (int c = 0; c < 7; ++c)
        g->item(0, c)->setBackground(QColor(255, 203, 179));
    // The kill columns keep the chosen width; column 2 stays shut without special numbers.
    for (int c : {0, 1, 2, 3, 5})
        if (c != 2 || pub_.fcount > 0)
            growtotexts(view, c);
    sg_shaccozhb1->freeze(1, killfixedcols);
    sg_shaccozhb1->setCurrentIndex(g->index(g->rowCount() - 1, killfixedcols));
}

void Tf_zhb::Button7Click()
{
    const std::string code = fxd_boxcode(cb_zhb1sh_zb->text().toStdString()), name = boxname(cb_zhb1sh_zb);
    if (!pub_.zhadder)
        return;
    if (askmain("设置", "过滤条件"))
        pub_.zhadder->addforselfzb(code, name);
    else
        pub_.zhadder->addforfqselfzb(code, name);
}

void Tf_zhb::cb_zhb1sh_shwidthChange()
{
    if (shacco->columnCount() > 4)
        sg_shaccozhb1->setColumnWidth(4, cb_zhb1sh_shwidth->currentText().toInt());
}

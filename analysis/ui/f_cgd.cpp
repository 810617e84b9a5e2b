#include "f_cgd.h"

#include "u_errors.h"
#include "u_formparts.h"
#include "u_fixedgrid.h"
#include "u_public.h"
#include "u_tablemodel.h"
#include "u_toptextcells.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr tcolor issuebg = rgb(172, 253, 186), issuetext = rgb(0, 0, 255);
constexpr tcolor maintext = rgb(255, 0, 0), spectext = rgb(223, 95, 245);
constexpr tcolor white = rgb(255, 255, 255), black = rgb(0, 0, 0);

constexpr const char* sheetnames[] = {"ts_sjb1", "ts_sjb2", "ts_sjb3"};
constexpr const char* sheetcaptions[] = {"数据表1", "数据表2", "数据表3"};
constexpr const char* gridnames[] = {"sg_cgsjb", "sg_cgsjb2", "sg_cgsjb3"};

// The column widths that differ from the default, as sample texts by column offset after
// the number columns (tables 1 and 2) or from column 1 (table 3).
struct twidth {
    int table;
    int from, to; // offsets
    const char* sample;
};
constexpr twidth widths[] = {
    {0, 6, 12, "01 02 03 04 05 06 07"},  {0, 13, 13, "01,11 | 02,22 | 03,33 | 04 44"},
    {0, 14, 14, "01,02,03,04,05,06,07"}, {0, 22, 22, "01,02,03,04,05,06,07"},
    {0, 15, 17, "最大邻位间距"},          {0, 19, 19, "最大邻位间距"},
    {0, 21, 21, "最大邻位间距"},          {1, 4, 4, " 0 0 0 0 0 0 0 0 0 0 0 "},
    {2, 1, 1, "红码冷温热比"},            {2, 2, 4, "红码本期开奖冷号"},
};

// The last draws whose values a column's width is fitted to.
constexpr int cgd_widthrows = 200;

} // namespace

Tf_cgd::Tf_cgd(tpublic& pub, QWidget* parent) : QWidget(parent), pub_(pub)
{
    setObjectName("ts_cgd");
    pc_sjb = named(new QTabWidget(this), "pc_sjb");
    for (int i = 0; i < 3; ++i) {
        auto* sheet = named(new QWidget(pc_sjb), sheetnames[i]);
        grids_[i] = named(new tfixedtableview(sheet), gridnames[i]);
        grids_[i]->verticalHeader()->hide();
        grids_[i]->horizontalHeader()->setDefaultSectionSize(64);
        salmonheader(grids_[i]->horizontalHeader());
        auto* model = new ttablemodel(grids_[i]);
        const tcgsjb& t = tables_[std::size_t(i)];
        model->rows = [&t] { return t.rowcount(); };
        model->cols = [&t] { return t.columns(); };
        model->header = [&t](int col) { return t.headers[std::size_t(col)]; };
        model->text = [&t](int row, int col) { return t.cell(row, col); };
        const bool coloured = i < 2;
        model->background = [](int, int col) { return col == 0 ? issuebg : white; };
        model->foreground = [&t, coloured](int, int col) {
            if (col == 0)
                return issuetext;
            if (coloured && col <= t.maincols)
                return maintext;
            if (coloured && col <= t.maincols + t.speccols)
                return spectext;
            return black;
        };
        models_[i] = model;
        grids_[i]->setModel(model);
        grids_[i]->setItemDelegate(new ttoptextcells(grids_[i]));
        (new QVBoxLayout(sheet))->addWidget(grids_[i]);
        pc_sjb->addTab(sheet, sheetcaptions[i]);
    }
    sg_cgsjb = grids_[0];
    sg_cgsjb2 = grids_[1];
    sg_cgsjb3 = grids_[2];
    auto* foot = new QGroupBox(this);
    Button1 = named(new QPushButton("刷新", foot), "Button1");
    auto* row = new QHBoxLayout(foot);
    row->addWidget(new QLabel("注：数据表3中的冷温热计算，重复号不累加", foot));
    row->addStretch();
    row->addWidget(Button1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pc_sjb, 1);
    column->addWidget(foot);
    connect(pc_sjb, &QTabWidget::currentChanged, this, [this](int i) {
        if (shown_)
            fill(i, false);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void Tf_cgd::showactive()
{
    fill(pc_sjb->currentIndex(), false);
}

void Tf_cgd::Button1Click()
{
    fill(pc_sjb->currentIndex(), true);
}

void Tf_cgd::fill(int i, bool recompute)
{
    if (i < 0 || i > 2)
        return;
    shown_ = true;
    try {
        (fill_cgsjb(pub_, i + 1, tables_[std::size_t(i)], recompute) ? computed_ : kept_) += 1;
    } catch (const ezizerror& e) { // the table is as it was
        pub_.notifier->showmessage(e.what());
        return;
    }
    models_[i]->reload();
    setwidths(i);
    tfixedtableview* grid = grids_[i];
    const tcgsjb& table = tables_[std::size_t(i)];
    grid->freeze(0, table.fixedcols); // the header row is the view's own
    if (table.rowcount() > 0 && table.columns() > table.fixedcols) {
        const QModelIndex at = models_[i]->index(table.rowcount() - 1, table.fixedcols);
        grid->setCurrentIndex(at);
        grid->scrollTo(at);
    }
    grid->setFocus();
}

void Tf_cgd::setwidths(int i)
{
    QTableView* grid = grids_[i];
    const tcgsjb& t = tables_[std::size_t(i)];
    const int h = i == 2 ? 0 : t.maincols + t.speccols;
    const QFontMetrics fm = grid->fontMetrics();
    const int standard = grid->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < t.columns(); ++c)
        grid->setColumnWidth(c, standard);
    for (const twidth& w : widths)
        if (w.table == i)
            for (int off = w.from; off <= w.to; ++off)
                grid->setColumnWidth(h + off, fm.horizontalAdvance(w.sample));
    if (i == 2) // the next lists: every number once, and the three captions
        grid->setColumnWidth(5, fm.horizontalAdvance("01,") * std::max(pub_.zmax, 1) +
                                    fm.horizontalAdvance("冷号： 温号： 热号：   "));
    // Where the program's font is wider than the platform's, a column grows just enough to
    // show its heading and the values of the last draws (where the table opens; a column's
    // values share one form, so these stand for the rest).
    const int rows = t.rowcount();
    for (int c = 0; c < t.columns(); ++c) {
        int need = fm.horizontalAdvance(q(t.headers[std::size_t(c)]));
        for (int r = std::max(0, rows - cgd_widthrows); r < rows; ++r)
            need = std::max(need, fm.horizontalAdvance(q(t.cell(r, c))));
        if (need > grid->columnWidth(c))
            grid->setColumnWidth(c, need);
    }
}

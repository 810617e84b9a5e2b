// 特性图表 of the analysis window: per draw the class of each component the value falls
// into, the flags of the 选号区 row, and the two dialogs of the tab (组件, 分区及范围).
#include "f_zbpxz.h"

#include "f_fqfw.h"
#include "f_zj1.h"
#include "u_flowlayout.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_tablemodel.h"
#include "u_text.h"
#include "u_zbpxzgrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr QColor componentcolour(int k)
{
    return k % 2 == 1 ? QColor(255, 219, 247) : QColor(231, 239, 255);
}

} // namespace

void Tf_zbpxz::createtxd()
{
    QWidget* t = ts_txd;
    cb_txd_startfrom = zbpxzissuecombo(t, "cb_txd_startfrom", issues_);
    cb_txd_to = zbpxzissuecombo(t, "cb_txd_to", issues_);
    QStringList widths;
    for (int w = 10; w <= 40; ++w)
        widths << QString::number(w);
    cb_txd_cell_width = zbpxzlistcombo(t, "cb_txd_cell_width", widths, 10);
    typedbox(cb_txd_cell_width); // any width may be typed: the table converts it
    b_txd = named(new QPushButton("刷新", t), "b_txd");
    b_txd_set = named(new QPushButton("组件设置  ", t), "b_txd_set");
    b_txd_fqfw = named(new QPushButton("分区及范围  ", t), "b_txd_fqfw");

    txdmodel = new ttablemodel(this);
    txdmodel->rows = [this] { return txd.rows() + 3; };
    // The grid shows the components of its last build, whatever the list has become since.
    txdmodel->cols = [this] { return 2 + txdclasscolumns(txd.list); };
    txdmodel->text = [this](int r, int c) -> std::string {
        const tzbpxz_zj1& list = txd.list;
        const int32_t last = txd.rows() + 2;
        if (c < 2) {
            if (r == 0)
                return c == 0 ? "期号" : "指标值";
            if (r == last)
                return c == 0 ? "选号区" : "";
            if (r == 1)
                return {};
            const tdraw_rec& d = pub_.workdm.record(txd.first + r - 2);
            return c == 0 ? ftcissuetext(d.fields[0]) : std::to_string(d.fields[std::size_t(zbfield)]);
        }
        const int32_t k = txdcomponentof(list, c - 1);
        if (r == 0 || k == 0)
            return {};
        const int32_t j = c - 1 - list.items[k].firstcolumn;
        const std::vector<std::string> labels = zj1labels(list.items[k].caption);
        if (j >= int32_t(labels.size()))
            return {};
        if (r == 1 || r == last || txd.classof(r - 2, k - 1) == j)
            return labels[std::size_t(j)];
        return {};
    };
    auto* paint = new tcelldelegate(this);
    paint->paintcell = [this](QPainter& p, const QRect& rect, const QModelIndex& index, const QTableView& view) {
        const tzbpxz_zj1& list = txd.list;
        const int r = index.row(), c = index.column();
        const int32_t k = c >= 2 ? txdcomponentof(list, c - 1) : 0;
        const QString text = index.data().toString();
        if (r == 0) {
            QRect block = rect;
            QString caption = text;
            if (k > 0) { // the caption across the component's block
                const tzj_list_items& item = list.items[k];
                block = view.visualRect(txdmodel->index(0, item.firstcolumn + 1))
                            .united(view.visualRect(txdmodel->index(0, item.firstcolumn + item.columncount)));
                caption = q(item.caption);
            }
            fillcell(p, block, QColor(255, 169, 128));
            celltext(p, block, caption, Qt::black);
            return;
        }
        if (r == 1) {
            fillcell(p, rect, QColor(255, 203, 179));
            celltext(p, rect, text, Qt::black);
            return;
        }
        fillcell(p, rect, Qt::white);
        if (c < 2) {
            celltext(p, rect, text, c == 0 ? QColor(Qt::blue) : QColor(223, 95, 245));
            return;
        }
        fillcell(p, rect, componentcolour(k));
        const bool selrow = r == txd.rows() + 2;
        const bool flagged = std::size_t(c - 1) < txdflags.size() && txdflags[std::size_t(c - 1)] != 0;
        if (text.isEmpty() || (selrow && !flagged))
            return;
        tilecell(p, rect, tilestyle, k % 9, text, QColor(252, 254, 216));
    };
    sg_txd = zbpxzgrid(t, "sg_txd", txdmodel, paint, 22, 2, 2);
    sg_txd->viewport()->installEventFilter(this);

    auto* settings = new tflowlayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cb_txd_startfrom, new QLabel("<=分析区域<=", t), cb_txd_to,
                                                      new QLabel("单元格宽度", t), cb_txd_cell_width, b_txd, b_txd_set,
                                                      b_txd_fqfw})
        settings->addWidget(w);
    auto* layout = new QVBoxLayout(t);
    layout->addLayout(settings);
    layout->addWidget(sg_txd, 1);

    // Typed, picked or set: every change of the range or the width converts them; the table
    // takes the draws from the first issue at or after a typed start.
    for (QComboBox* cb : {cb_txd_startfrom, cb_txd_to, cb_txd_cell_width})
        ontextchange(cb, [this] {
            if (!filling_)
                txdtable();
        });
    connect(b_txd, &QPushButton::clicked, this, &Tf_zbpxz::txdtable);
    connect(b_txd_set, &QPushButton::clicked, this, &Tf_zbpxz::b_txd_setClick);
    connect(b_txd_fqfw, &QPushButton::clicked, this, [this] {
        runfqfw();
        txdtable();
    });
}

void Tf_zbpxz::txdtable()
{
    const t_s_dm& dm = pub_.workdm;
    // The last issue, the width, then the first issue; a text refused leaves the table as it was.
    const std::optional<ttablereads> st = tablereads(cb_txd_startfrom, cb_txd_to, cb_txd_cell_width);
    if (!st)
        return;
    const auto [first, last] = ylfbdrecords(dm, st->fromissue, st->toissue);
    txd = ::txdtable(dm, zbfield, pub_.zbpxz_zj1, minvalue, maxvalue, first, last);
    txdmodel->reload();
    QHeaderView* h = sg_txd->horizontalHeader();
    h->setDefaultSectionSize(st->cellwidth);
    h->resizeSection(0, 64);
    h->resizeSection(1, 64);
    const QModelIndex lastcell = txdmodel->index(txdmodel->rowCount() - 1, 3);
    sg_txd->setCurrentIndex(lastcell);
    sg_txd->scrollTo(lastcell);
}

void Tf_zbpxz::b_txd_setClick()
{
    if (dialogs_.zj1)
        dialogs_.zj1->exec();
    txdtable();
}

void Tf_zbpxz::runfqfw()
{
    Tf_fqfw* f = dialogs_.fqfw;
    if (!f)
        return;
    f->me_zbqzfrom->setText(QString::number(minvalue));
    f->me_zbqzto->setText(QString::number(maxvalue));
    f->exec();
    minvalue = f->qzfrom;
    maxvalue = f->qzto;
}

void Tf_zbpxz::sg_txdMouseDown(int row, int col, Qt::MouseButton button, QPoint global)
{
    if (row != txd.rows() + 2) {
        if (button == Qt::RightButton)
            pm1->popup(global + QPoint(5, 0));
        return;
    }
    // On the 选号区 row only the class columns answer the mouse.
    if (col < 2 || col >= txdmodel->columnCount())
        return;
    if (button == Qt::RightButton)
        txdflags.fill(0);
    else if (button == Qt::LeftButton && col - 1 < int(txdflags.size()))
        txdflags[std::size_t(col - 1)] ^= 1;
    sg_txd->viewport()->update();
}

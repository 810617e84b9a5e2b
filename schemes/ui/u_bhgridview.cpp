#include "u_bhgridview.h"

#include "u_formparts.h"
#include "u_public.h"
#include "u_selfdraw.h"
#include "u_text.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QColor headerfill(255, 203, 179);
const QColor pinkzone(255, 219, 247);
const QColor bluezone(231, 239, 255);
const QColor issuetext(Qt::blue);
const QColor drawtext(0, 128, 0);
const QColor presenttext(252, 254, 216);
const QColor absenttext(53, 96, 142);
constexpr int numbertile = 2; // the tile strip of the number tiles

} // namespace

class tbhgridmodel : public QAbstractTableModel {
public:
    explicit tbhgridmodel(const tbhtable& t, QObject* parent) : QAbstractTableModel(parent), t_(t) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : t_.rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : t_.cols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return q(t_.cell(index.column(), index.row()));
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const tbhtable& t_;
};

class tbhgriddelegate : public QStyledItemDelegate {
public:
    explicit tbhgriddelegate(tbhgridview& view) : QStyledItemDelegate(&view), view_(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const tbhtable& t = view_.table_;
        const int col = index.column(), row = index.row();
        const QRect r = option.rect;
        QString text = index.data(Qt::DisplayRole).toString();
        painter->save();
        painter->setClipRect(r);
        QColor pen = Qt::black;
        if (row == 0) {
            painter->fillRect(r, headerfill);
        } else if (t.numbercol(col)) {
            const int32_t number = t.number(col);
            const auto& cp = view_.pub_;
            painter->fillRect(r, bhpinkzone(view_.zones_, cp.zmin, cp.zmax, number) ? pinkzone : bluezone);
            const bool pickrow = row == t.pickrow();
            const bool tiled = pickrow ? view_.xhq.picked(number) : !text.isEmpty();
            if (tiled)
                drawtile(*painter, r, numbertile, 0);
            if (pickrow && tiled)
                text = q(inttostr2(number));
            pen = pickrow ? QColor(Qt::white) : tiled ? presenttext : absenttext;
        } else {
            painter->fillRect(r, Qt::white);
            pen = col == 0 ? issuetext : drawtext;
        }
        const QFontMetrics fm(option.font);
        painter->setFont(option.font);
        painter->setPen(pen);
        painter->drawText(QPoint(r.left() + (r.width() - fm.horizontalAdvance(text)) / 2, r.top() + 4 + fm.ascent()), text);
        painter->restore();
    }

private:
    tbhgridview& view_;
};

tbhgridview::tbhgridview(tpublic& pub, QWidget* parent) : QTableView(parent), pub_(pub)
{
    setObjectName("sg_bhdb");
    model_ = new tbhgridmodel(table_, this);
    setModel(model_);
    setItemDelegate(new tbhgriddelegate(*this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    pm2 = named(new QMenu(this), "pm2");
    n_clearxh = named(pm2->addAction("清除选号区"), "n_clearxh");
    n_xhtoyc = named(pm2->addAction("将选号导入到预测区"), "n_xhtoyc");
    n_clearyc = named(pm2->addAction("清除预测区"), "n_clearyc");
    connect(n_clearxh, &QAction::triggered, this, [this] {
        xhq.clear();
        viewport()->update();
    });
    connect(n_xhtoyc, &QAction::triggered, this, [this] {
        if (picks_to_forecast(pub_, xhq))
            showgrid();
    });
    connect(n_clearyc, &QAction::triggered, this, [this] {
        clear_forecast(pub_);
        showgrid();
    });
}

void tbhgridview::showgrid()
{
    const tcursorguard cursor(pub_.workdm);
    table_ = bhtable(pub_);
    model_->reset();
    layoutcolumns();
    setCurrentIndex(model_->index(table_.pickrow(), std::min(1, table_.cols - 1)));
}

void tbhgridview::clearpicks()
{
    xhq.reset(pub_.zmin, pub_.zmax);
    viewport()->update();
}

void tbhgridview::setzones(int32_t k)
{
    zones_ = k;
    viewport()->update();
}

void tbhgridview::layoutcolumns()
{
    if (table_.cols < 2)
        return;
    const QFontMetrics fm(font());
    const int last = fm.horizontalAdvance("01 02 03 04 05 06 07 08") + 20;
    setColumnWidth(table_.cols - 1, last);
    const int first = columnWidth(0) > 0 ? columnWidth(0) : 80;
    const int each = table_.n > 0 ? (viewport()->width() - first - last) / table_.n - 1 : 0;
    for (int c = 1; c <= table_.n; ++c)
        setColumnWidth(c, std::max(each, 18));
}

void tbhgridview::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutcolumns();
}

void tbhgridview::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.row() != table_.pickrow() || !table_.numbercol(index.column()))
        return;
    if (event->button() == Qt::LeftButton) {
        xhq.toggle(table_.number(index.column()));
        viewport()->update(visualRect(index));
    } else if (event->button() == Qt::RightButton) {
        pm2->popup(viewport()->mapToGlobal(event->position().toPoint() + QPoint(5, 0)));
    }
}

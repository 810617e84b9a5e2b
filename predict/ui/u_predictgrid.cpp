#include "u_predictgrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr uint32_t white = 0xffffff, black = 0x000000, blue = 0x0000ff, red = 0xff0000;
constexpr uint32_t headback = 0xfbb7a6;
constexpr std::array<uint32_t, 3> footerbacks = {0xfbb7a6, 0xc5fcf1, 0x9da5ff};
constexpr std::array<uint32_t, 3> itembacks = {0xf5fead, 0xc6f9c6, 0xd0d0ff};
constexpr uint32_t issuetext = 0xcc66db;
constexpr uint32_t drawnback = 0xf24e3c;
constexpr int textdown = 4;

QColor rgb(uint32_t c)
{
    return QColor((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
}

constexpr int32_t stepof(tpredicttab tab)
{
    return tab == tpredicttab::mlszh ? 3 : tab == tpredicttab::dz ? 5 : 4;
}

// A group or value cell of the break groups holds a digit the row's draw holds.
bool holdsdrawn(const std::string& cell, const std::string& draw)
{
    for (const char ch : cell)
        if (ch != ' ' && draw.find(ch) != std::string::npos)
            return true;
    return false;
}

} // namespace

tpredictcolour predictcolour(tpredicttab tab, const tfxgrid& g, int32_t col, int32_t row)
{
    if (row == 0)
        return {headback, black};
    if (row >= g.rowcount - 3)
        return {footerbacks[static_cast<std::size_t>(row - (g.rowcount - 3))], black};
    if (col < 3)
        return {white, std::array<uint32_t, 3>{blue, issuetext, red}[static_cast<std::size_t>(col)]};
    const int32_t k = (col - 3) % stepof(tab);
    const int32_t scheme = (col - 3) / stepof(tab);
    if (k == 0)
        return {white, black};
    const std::string& text = g.cell(col, row);
    switch (tab) {
    case tpredicttab::mlszh:
        return {itembacks[static_cast<std::size_t>(scheme % 3)],
                k == 1 ? blue : text.find("正确") != std::string::npos ? red : black};
    case tpredicttab::dz:
        if (k == 1)
            return {white, blue};
        return {holdsdrawn(text, g.cell(2, row)) ? drawnback : white, black};
    default:
        return {itembacks[static_cast<std::size_t>(scheme % 2)], k == 1 ? blue : black};
    }
}

bool predictgroupcell(tpredicttab tab, const tfxgrid& g, int32_t col, int32_t row)
{
    return tab == tpredicttab::mldz && col >= 3 && (col - 3) % 4 == 2 && row > 0 && row < g.rowcount - 3;
}

void tpredictmodel::setgrid(tfxgrid grid)
{
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int tpredictmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.rowcount;
}

int tpredictmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.colcount;
}

QVariant tpredictmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int32_t col = index.column(), row = index.row();
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(grid_.cell(col, row));
    case Qt::BackgroundRole: return rgb(predictcolour(tab_, grid_, col, row).back);
    case Qt::ForegroundRole: return rgb(predictcolour(tab_, grid_, col, row).text);
    default: return {};
    }
}

void tpredictdelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const tfxgrid& g = model_->grid();
    const int32_t col = index.column(), row = index.row();
    const tpredictcolour c = predictcolour(model_->tab(), g, col, row);
    painter->save();
    painter->fillRect(option.rect, rgb(c.back));
    const QRect text = option.rect.adjusted(0, textdown, 0, 0);
    const QString cell = QString::fromStdString(g.cell(col, row));
    if (predictgroupcell(model_->tab(), g, col, row)) {
        // Each two-character number on its own, red when the row's draw holds it.
        const QString draw = QString::fromStdString(g.cell(2, row));
        const QString trimmed = cell.trimmed();
        const int step = option.fontMetrics.horizontalAdvance("01 ");
        for (int j = 0; 3 * j < trimmed.size(); ++j) {
            const QString number = trimmed.mid(3 * j, 2);
            painter->setPen(draw.contains(number) ? Qt::red : Qt::black);
            painter->drawText(text.adjusted(step * (j + 1), 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, number);
        }
    } else {
        painter->setPen(rgb(c.text));
        painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop, cell);
    }
    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::DotLine);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QTableView* predictview(tpredictmodel* model, QWidget* parent, const char* name)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setItemDelegate(new tpredictdelegate(model, view));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setMinimumSectionSize(1); // the 2-pixel dividers
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    return view;
}

namespace {

// The width a column's texts take as painted: a group cell's numbers at their steps, any other
// text centred, plus a pixel each side.
int textwidth(const tpredictmodel& model, const QFontMetrics& fm, int32_t col)
{
    const tfxgrid& g = model.grid();
    int widest = 0;
    for (int32_t row = 0; row < g.rowcount; ++row) {
        const QString cell = QString::fromStdString(g.cell(col, row));
        if (predictgroupcell(model.tab(), g, col, row)) {
            const QString trimmed = cell.trimmed();
            const int count = static_cast<int>((trimmed.size() + 2) / 3);
            if (count > 0)
                widest = std::max(widest, fm.horizontalAdvance("01 ") * count + fm.horizontalAdvance(trimmed.right(2)));
        } else {
            widest = std::max(widest, fm.horizontalAdvance(cell));
        }
    }
    return widest > 0 ? widest + 2 : 0;
}

} // namespace

void showpredictgrid(QTableView* view, tpredictmodel* model, tfxgrid grid)
{
    model->setgrid(std::move(grid));
    const tfxgrid& g = model->grid();
    const QFontMetrics fm(view->font());
    for (int c = 0; c < g.colcount && c < static_cast<int>(g.widths.size()); ++c) {
        const tcolwidth& w = g.widths[static_cast<std::size_t>(c)];
        if (w.sample.empty() && w.extra > 0)
            view->setColumnWidth(c, w.extra); // a divider
        else {
            const int given = w.sample.empty() ? view->horizontalHeader()->defaultSectionSize()
                                                : fm.horizontalAdvance(QString::fromStdString(w.sample)) + w.extra;
            // The samples were chosen for a narrower font: a column grows just enough to show
            // its widest text whole.
            view->setColumnWidth(c, std::max(given, textwidth(*model, fm, c)));
        }
    }
    if (g.rowcount > 0 && g.selcol < g.colcount && g.selrow < g.rowcount) {
        const QModelIndex at = model->index(g.selrow, g.selcol);
        view->setCurrentIndex(at);
        view->scrollTo(at);
    }
}

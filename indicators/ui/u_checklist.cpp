#include "u_checklist.h"

#include <QFontMetrics>
#include <QResizeEvent>

tchecklist::tchecklist(QWidget* parent) : QListWidget(parent)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void tchecklist::setcolumns(int columns)
{
    columns_ = std::max(columns, 1);
    updategrid();
}

void tchecklist::setpointsize(int size)
{
    QFont f = font();
    f.setPointSize(size);
    setFont(f);
    updategrid();
}

void tchecklist::setpixelsize(int size)
{
    QFont f = font();
    f.setPixelSize(size);
    setFont(f);
    updategrid();
}

void tchecklist::setitems(const std::vector<std::string>& texts)
{
    setUpdatesEnabled(false);
    clear();
    for (const std::string& t : texts)
        additem(QString::fromStdString(t));
    setUpdatesEnabled(true);
}

void tchecklist::additem(const QString& text)
{
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

bool tchecklist::ischecked(int row) const
{
    const QListWidgetItem* i = item(row);
    return i && i->checkState() == Qt::Checked;
}

void tchecklist::setchecked(int row, bool checked)
{
    if (QListWidgetItem* i = item(row))
        i->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void tchecklist::checkall(bool checked)
{
    for (int r = 0; r < count(); ++r)
        setchecked(r, checked);
}

void tchecklist::invert()
{
    for (int r = 0; r < count(); ++r)
        setchecked(r, !ischecked(r));
}

void tchecklist::setcheckedrows(const std::vector<bool>& checked)
{
    for (int r = 0; r < count(); ++r)
        setchecked(r, std::size_t(r) < checked.size() && checked[std::size_t(r)]);
}

std::vector<int> tchecklist::checkedrows() const
{
    std::vector<int> rows;
    for (int r = 0; r < count(); ++r)
        if (ischecked(r))
            rows.push_back(r);
    return rows;
}

std::vector<int32_t> tchecklist::checkedvalues(int32_t first) const
{
    std::vector<int32_t> values;
    for (int row : checkedrows())
        values.push_back(first + row);
    return values;
}

void tchecklist::setcounts(int32_t last)
{
    std::vector<std::string> counts;
    for (int32_t c = 0; c <= last; ++c)
        counts.push_back(std::to_string(c));
    setitems(counts);
}

void tchecklist::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    updategrid();
}

void tchecklist::updategrid()
{
    const int width = std::max(viewport()->width() / columns_, 20);
    setGridSize(QSize(width, QFontMetrics(font()).height() + 6));
}

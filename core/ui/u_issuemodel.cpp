#include "u_issuemodel.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>

void tissuemodel::setissues(std::vector<int32_t> issues, QString lastitem)
{
    beginResetModel();
    issues_ = std::move(issues);
    lastitem_ = std::move(lastitem);
    endResetModel();
}

int tissuemodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(issues_.size()) + (lastitem_.isEmpty() ? 0 : 1);
}

QVariant tissuemodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = std::size_t(index.row());
    if (row == issues_.size())
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(lastitem_) : QVariant();
    const int32_t issue = issues_[row];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return twodigits_ && issue >= 0 && issue < 10 ? QString("0%1").arg(issue) : QString::number(issue);
    if (role == Qt::UserRole)
        return issue;
    return {};
}

void ttextlistmodel::reset()
{
    beginResetModel();
    endResetModel();
}

int ttextlistmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(texts_.size());
}

QVariant ttextlistmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QString::fromStdString(texts_[std::size_t(index.row())]);
}

void useissuemodel(QComboBox* combo, QAbstractItemModel* issues)
{
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setInsertPolicy(QComboBox::NoInsert); // typed text picks an issue, it adds none
    if (combo->minimumContentsLength() == 0)
        combo->setMinimumContentsLength(10);
    if (auto* view = qobject_cast<QListView*>(combo->view()))
        view->setUniformItemSizes(true);
    combo->setModel(issues);
}

void setissueindex(QComboBox* combo, int index)
{
    QCompleter* completer = combo->lineEdit() ? combo->completer() : nullptr;
    if (!completer) {
        combo->setCurrentIndex(index);
        return;
    }
    // The edit deletes a completer it owns when it lets it go: it is lent to the combo meanwhile.
    QObject* owner = completer->parent();
    completer->setParent(combo);
    combo->lineEdit()->setCompleter(nullptr);
    combo->setCurrentIndex(index);
    combo->setCompleter(completer);
    completer->setParent(owner);
}

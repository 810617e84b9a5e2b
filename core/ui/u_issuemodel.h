#pragma once
// The working draws' issue numbers as one list model, shared by every issue combo of a
// window: filled once, however many combos show it, with no item per row.
#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;

class tissuemodel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The issues, then lastitem as one more row when it is not empty.
    void setissues(std::vector<int32_t> issues, QString lastitem = {});
    const std::vector<int32_t>& issues() const { return issues_; }
    // Issues 0..9 as two digits ("05"), as the range boxes of the charts write them.
    void settwodigits(bool on) { twodigits_ = on; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The issue as text; Qt::UserRole gives the issue as a number.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<int32_t> issues_;
    QString lastitem_;
    bool twodigits_ = false;
};

// A list of texts kept elsewhere, read in place: its combos list what the list holds now;
// reset tells them that it changed.
class ttextlistmodel : public QAbstractListModel {
    Q_OBJECT
public:
    ttextlistmodel(const std::vector<std::string>& texts, QObject* parent)
        : QAbstractListModel(parent), texts_(texts)
    {
    }
    void reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<std::string>& texts_;
};

// Makes combo show issues: its width comes from its minimum contents length rather than
// from measuring every row, its list lays out rows of one height, and typed text adds no row.
void useissuemodel(QComboBox* combo, QAbstractItemModel* issues);

// Makes index the combo's current issue as the code's own choice. An editable combo's completer
// would match the new text against every row (a draw each): completion is for what is typed.
void setissueindex(QComboBox* combo, int index);

#include "u_storedvalue.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <QVariant>

namespace {

// Marks the item showstored adds; the boxes' own items carry no data under this role.
constexpr int storedrole = Qt::UserRole + 0x5d0;
// The whole text behind an edit that shows it cut.
constexpr char wholeproperty[] = "ziz_storedwhole";

void removestored(QComboBox* box)
{
    for (int k = box->count() - 1; k >= 0; --k)
        if (isstoreditem(box, k))
            box->removeItem(k);
}

} // namespace

bool isstoreditem(const QComboBox* box, int index)
{
    return box->itemData(index, storedrole).toBool();
}

void showstored(QComboBox* box, const QString& text)
{
    const int current = box->currentIndex();
    const bool hadstored = current >= 0 && isstoreditem(box, current);
    {
        const QSignalBlocker block(box);
        removestored(box);
        if (hadstored)
            box->setCurrentIndex(-1); // the shown item went with the stored one
    }
    if (const int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); at >= 0) {
        box->setCurrentIndex(at);
        return;
    }
    const QSignalBlocker block(box);
    box->addItem(text);
    box->setItemData(box->count() - 1, true, storedrole);
    box->setCurrentIndex(box->count() - 1);
}

void showstored(QLineEdit* edit, const QString& text)
{
    edit->setProperty(wholeproperty, text.size() > edit->maxLength() ? QVariant(text) : QVariant());
    edit->setText(text);
}

QString storedtext(const QLineEdit* edit)
{
    const QVariant whole = edit->property(wholeproperty);
    if (whole.isValid() && !edit->isModified()) {
        const QString text = whole.toString();
        if (edit->text() == text.left(edit->maxLength()))
            return text;
    }
    return edit->text();
}

void setshowntext(QComboBox* box, const QString& text)
{
    if (box->currentText() != text)
        box->setCurrentText(text);
}

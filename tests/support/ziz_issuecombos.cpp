#include "ziz_issuecombos.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListView>
#include <QMetaObject>

#include <cstring>

tissuecombos issuecombos(const QWidget& widget)
{
    tissuecombos r;
    for (const QComboBox* c : widget.findChildren<QComboBox*>()) {
        if (!c->model() || std::strcmp(c->model()->metaObject()->className(), "tissuemodel") != 0)
            continue;
        ++r.found;
        const auto* list = qobject_cast<const QListView*>(c->view());
        const bool sized = c->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon &&
                           c->minimumContentsLength() > 0;
        if (!sized || !list || !list->uniformItemSizes())
            r.measured << c->objectName();
    }
    return r;
}

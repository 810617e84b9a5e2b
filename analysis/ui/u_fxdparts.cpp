#include "u_fxdparts.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_zbchoose.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

void fillfxdzbtree(QTreeWidget* tree, const tpublic& pub)
{
    fillzbtree(tree, zbchoosetree(pub.zbcollect, tzbshowmode::all), false);
}

bool selectfirstzb(QTreeWidget* tree)
{
    if (tree->currentItem())
        return true;
    QTreeWidgetItemIterator it(tree);
    if (!*it)
        return false;
    if (*++it)
        tree->setCurrentItem(*it);
    return true;
}

bool selectedzb(const QTreeWidget* tree, std::string& code, std::string& caption)
{
    const QTreeWidgetItem* item = tree->currentItem();
    if (!item || !item->data(0, zbcoderole).isValid())
        return false;
    code = item->data(0, zbcoderole).toString().toStdString();
    caption = item->text(0).toStdString();
    return true;
}

namespace {

// The box hands Enter on to its edit a second time; the edit's modified flag lets the
// confirmation count once.
void ontextconfirmed(QComboBox* box, const std::function<void()>& confirmed)
{
    QLineEdit* edit = box->lineEdit();
    QObject::connect(edit, &QLineEdit::editingFinished, box, [edit, confirmed] {
        if (!edit->isModified())
            return;
        edit->setModified(false);
        confirmed();
    });
}

} // namespace

void onnumberentered(QComboBox* box, std::function<void()> entered)
{
    QObject::connect(box, &QComboBox::activated, box, [entered] { entered(); });
    ontextconfirmed(box, entered);
}

void onlinechosen(QComboBox* box, std::function<void()> chosen)
{
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [chosen] { chosen(); });
    // Every typed line applies at once; one that does not compile says so there.
    ontypedvalue(box, chosen);
}

QAction* checkitem(QMenu* menu, QActionGroup* group, const char* name, const char* caption, bool checked)
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(checked);
    if (group)
        group->addAction(a);
    return a;
}

#include "f_ver_zsd_style_editor.h"

#include "u_formparts.h"
#include "u_grideditor.h"
#include "u_namecheck.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* fixeditem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

Tf_ver_zsd_style_editor::Tf_ver_zsd_style_editor(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_ver_zsd_style_editor");
    setWindowTitle("走势图分类编辑");
    sg_grid_class = named(new QTableWidget(classgrid_rows, 2, this), "sg_grid_class");
    sg_grid_class->horizontalHeader()->hide();
    sg_grid_class->verticalHeader()->hide();
    sg_grid_class->setColumnWidth(1, 120);
    sg_grid_class->setItem(0, 0, fixeditem("序号"));
    sg_grid_class->setItem(0, 1, fixeditem("类型名称"));
    for (int r = 1; r < classgrid_rows; ++r)
        sg_grid_class->setItem(r, 0, fixeditem(QString::number(r - 1)));
    auto* column = new QVBoxLayout(this);
    column->addWidget(sg_grid_class);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(onscreensize({260, 480}));
}

void Tf_ver_zsd_style_editor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const std::vector<std::string>& names = pub_.grid_admin.classes.classnames;
    for (int r = 1; r < classgrid_rows; ++r)
        sg_grid_class->setItem(r, 1, new QTableWidgetItem(r - 1 < int(names.size()) ? q(names[r - 1]) : QString()));
}

void Tf_ver_zsd_style_editor::b_okClick()
{
    std::vector<std::string> rows;
    for (int r = 0; r < classgrid_rows; ++r) {
        const QTableWidgetItem* item = sg_grid_class->item(r, 1);
        rows.push_back(item ? item->text().toStdString() : std::string());
    }
    const std::vector<std::string> names = readclassnames(rows);
    for (const std::string& name : names)
        if (!namefits(*pub_.notifier, name, tnamefile::xml, "类型名称"))
            return;
    if (setclassnames(pub_, names))
        accept();
}

#include "u_formparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

QGridLayout* labelledrows(std::initializer_list<std::pair<QWidget*, QWidget*>> rows)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, control] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(control, row++, 1);
    }
    return grid;
}

QHBoxLayout* okcancelrow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, const char* cancelname)
{
    ok = named(new QPushButton("确定", parent), "b_ok");
    cancel = named(new QPushButton("取消", parent), cancelname);
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

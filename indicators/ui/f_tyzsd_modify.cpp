#include "f_tyzsd_modify.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_zones.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_tyzsd_modify::Tf_tyzsd_modify(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_tyzsd_modify");
    setWindowTitle("田野走势图修改");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* grid = new QGridLayout;
    for (int r = ty_maxrows; r >= 1; --r) {
        std::string number;
        getcnnum(uint8_t(r), number);
        const std::string name = "e_tyd_" + std::to_string(r);
        QLineEdit* e = named(new QLineEdit(this), name.c_str());
        e->setMinimumWidth(360);
        e_tyd[std::size_t(r - 1)] = e;
        const int line = ty_maxrows - r;
        grid->addWidget(new QLabel(q("第" + number + "行："), this), line, 0);
        grid->addWidget(e, line, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    b_ok->setText("确认修改");
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_tyzsd_modify::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}

#include "f_coldhotset.h"

#include "u_dialogparts.h"
#include "u_formparts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_coldhotset::Tf_coldhotset(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_coldhotset");
    setWindowTitle("冷热号设置");
    e_qsfield = named(new QLineEdit("10", this), "e_qsfield");
    e_cold = named(new QLineEdit("0", this), "e_cold");
    e_hot = named(new QLineEdit("3", this), "e_hot");
    auto* grid = new QGridLayout;
    const struct {
        const char* before;
        QLineEdit* edit;
        const char* after;
    } rows[] = {
        {"设定期数范围 :   最近", e_qsfield, "期以内"},
        {"冷号的定义:   在规定期数内出现次数", e_cold, "次以下"},
        {"热号的定义:   在规定期数内出现次数", e_hot, "次以上"},
    };
    int row = 0;
    for (const auto& r : rows) {
        r.edit->setFixedWidth(60);
        grid->addWidget(new QLabel(r.before, this), row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(new QLabel(r.after, this), row++, 2);
    }
    grid->addWidget(new QLabel("温号介于冷号与热号之间", this), row, 0, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_coldhotset::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}

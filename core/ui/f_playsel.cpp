#include "f_playsel.h"

#include "u_formparts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QRadioButton* button(const tplayselbutton& b, QWidget* parent)
{
    auto* rb = new QRadioButton(QString::fromUtf8(b.caption), parent);
    rb->setObjectName(b.name);
    return rb;
}

} // namespace

Tf_playsel::Tf_playsel(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_playsel");
    setWindowTitle("玩法选择");

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(GroupBox1);
    int cell = 0;
    for (std::size_t i = 0; i < playsel_types.size(); ++i, ++cell) {
        typebuttons[i] = button(playsel_types[i], GroupBox1);
        grid->addWidget(typebuttons[i], cell % 5, cell / 5);
    }
    for (std::size_t i = 0; i < playsel_others.size(); ++i, ++cell) {
        otherbuttons[i] = button(playsel_others[i], GroupBox1);
        grid->addWidget(otherbuttons[i], cell % 5, cell / 5);
    }

    QHBoxLayout* buttons = okcancelrow(this, b_ok, b_cancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(GroupBox1);
    all->addLayout(buttons);

    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_playsel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && playtype < typebuttons.size())
        typebuttons[playtype]->setChecked(true);
}

void Tf_playsel::b_okClick()
{
    for (std::size_t i = 0; i < typebuttons.size(); ++i)
        if (typebuttons[i]->isChecked())
            playtype = static_cast<uint8_t>(i);
    accept();
}

#include "f_xhq_to_gl.h"

#include "u_formparts.h"
#include "u_public.h"
#include "u_vergrid.h"
#include "u_zhselcond.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

Tf_xhq_to_gl::Tf_xhq_to_gl(tpublic& pub, txhqtogl& state, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), pub_(pub), state_(state)
{
    setObjectName("f_xhq_to_gl");
    setWindowTitle("提示");
    setFixedSize(184, 99);
    setAutoFillBackground(true);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    e_zb = named(new QLineEdit(this), "e_zb");
    e_zb->setReadOnly(true);
    e_qz = named(new QLineEdit(this), "e_qz");
    cb_lc = named(new QCheckBox("滤除", this), "cb_lc");
    cb_rc = named(new QCheckBox("容错", this), "cb_rc");
    b_add = named(new QPushButton("+", this), "b_add");
    QFont large = b_add->font();
    large.setPointSize(14);
    large.setBold(true);
    b_add->setFont(large);
    b_add->setFixedWidth(28);
    Button1 = named(new QPushButton("转过滤  ", this), "Button1");
    Button1->setToolTip("点击此按钮将快速形成过滤条件，并转至超强组号的自定义指标列表中");
    Button2 = named(new QPushButton("取消", this), "Button2");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    grid->addWidget(e_zb, 0, 0, 1, 3);
    grid->addWidget(e_qz, 1, 0, 1, 2);
    grid->addWidget(b_add, 1, 2);
    grid->addWidget(cb_lc, 2, 0);
    grid->addWidget(cb_rc, 2, 1);
    grid->addWidget(Button1, 3, 0, 1, 2);
    grid->addWidget(Button2, 3, 2);
    connect(e_qz, &QLineEdit::textChanged, this, [this](const QString& text) { state_.e_qz = text.toStdString(); });
    connect(b_add, &QPushButton::clicked, this, &Tf_xhq_to_gl::b_addClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_xhq_to_gl::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void Tf_xhq_to_gl::popup(const QPoint& global)
{
    e_zb->setText(q(state_.e_zb));
    e_qz->setText(q(state_.e_qz));
    move(global);
    show();
}

void Tf_xhq_to_gl::b_addClick()
{
    e_qz->setText(q(state_.e_qz + std::to_string(state_.pickvalue) + " "));
}

void Tf_xhq_to_gl::Button1Click()
{
    if (xhqtogl(pub_, state_.zbcode, state_.zbcaption, state_.e_qz, cb_lc->isChecked(), cb_rc->isChecked()))
        close();
}

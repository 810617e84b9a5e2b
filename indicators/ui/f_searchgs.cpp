#include "f_searchgs.h"

#include "f_zbchoose.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Tf_searchgs::Tf_searchgs(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub), search_(pub)
{
    setObjectName("f_searchgs");
    setWindowTitle("公式搜索");
    e_zb = named(new QLineEdit(this), "e_zb");
    b_zb = named(new QPushButton("选择指标", this), "b_zb");
    b_zb->hide();
    b_start = named(new QPushButton("开始", this), "b_start");
    b_stop = named(new QPushButton("停止", this), "b_stop");
    b_stop->setEnabled(false);
    m_result = named(new QPlainTextEdit(this), "m_result");
    m_result->setReadOnly(true);
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(10);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("指标代码", this));
    top->addWidget(e_zb, 1);
    for (QPushButton* b : {b_zb, b_start, b_stop})
        top->addWidget(b);
    auto* col = new QVBoxLayout(this);
    col->addLayout(top);
    col->addWidget(m_result, 1);
    resize(420, 360);
    connect(b_zb, &QPushButton::clicked, this, &Tf_searchgs::b_zbClick);
    connect(b_start, &QPushButton::clicked, this, &Tf_searchgs::b_startClick);
    connect(b_stop, &QPushButton::clicked, this, &Tf_searchgs::b_stopClick);
    connect(Timer1, &QTimer::timeout, this, &Tf_searchgs::Timer1Timer);
    connect(this, &QDialog::finished, this, &Tf_searchgs::b_stopClick);
}

void Tf_searchgs::setzbchoose(Tf_zbchoose* chooser)
{
    zbchoose_ = chooser;
    b_zb->setVisible(chooser != nullptr);
}

void Tf_searchgs::b_zbClick()
{
    if (!zbchoose_)
        return;
    zbchoose_->e_zbcode->setText(e_zb->text());
    zbchoose_->e_zbname->clear();
    zbchoose_->setWindowTitle("指标选择");
    zbchoose_->showmode = tzbshowmode::all; // the chooser is shared: another opener may have narrowed it
    if (zbchoose_->exec() == QDialog::Accepted)
        e_zb->setText(zbchoose_->e_zbcode->text().remove(' '));
}

void Tf_searchgs::setrunning(bool on)
{
    on ? Timer1->start() : Timer1->stop();
    b_start->setEnabled(!on);
    b_stop->setEnabled(on);
}

void Tf_searchgs::b_startClick()
{
    m_result->clear();
    setrunning(search_.start(e_zb->text().toStdString()));
}

void Tf_searchgs::b_stopClick()
{
    search_.stop();
    setrunning(false);
}

void Tf_searchgs::Timer1Timer()
{
    std::string line;
    if (!search_.step(line)) {
        setrunning(false);
        return;
    }
    m_result->appendPlainText(q(line));
    if (!search_.running())
        setrunning(false);
}

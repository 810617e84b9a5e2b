#include "f_zbchoose.h"

#include "f_fzsr.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Tf_zbchoose::Tf_zbchoose(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_zbchoose");
    setWindowTitle("指标选择");
    e_zbcode = named(new QLineEdit(this), "e_zbcode");
    e_zbname = named(new QLineEdit(this), "e_zbname");
    b_fzsr = named(new QPushButton("辅助输入", this), "b_fzsr");
    b_fzsr->hide();
    tv_zbzs = named(new QTreeWidget(this), "tv_zbzs");
    tv_zbzs->setHeaderHidden(true);
    tv_zbzs->setMinimumSize(320, 360);
    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel("指标代码", this), 0, 0);
    edits->addWidget(e_zbcode, 0, 1);
    edits->addWidget(b_fzsr, 0, 2);
    edits->addWidget(new QLabel("指标名称", this), 1, 0);
    edits->addWidget(e_zbname, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addWidget(tv_zbzs, 1);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));

    connect(tv_zbzs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item || item->data(0, zbcoderole).isNull())
            return;
        e_zbcode->setText(item->data(0, zbcoderole).toString());
        e_zbname->setText(item->text(0));
    });
    connect(b_ok, &QPushButton::clicked, this, &Tf_zbchoose::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_fzsr, &QPushButton::clicked, this, &Tf_zbchoose::b_fzsrClick);
}

void Tf_zbchoose::setfzsr(Tf_fzsr* fzsr)
{
    fzsr_ = fzsr;
    b_fzsr->setVisible(fzsr != nullptr);
}

void Tf_zbchoose::b_fzsrClick()
{
    if (!fzsr_)
        return;
    fzsr_->e_fzsr->clear();
    if (fzsr_->exec() != QDialog::Accepted)
        return;
    e_zbcode->setText(fzsr_->e_fzsr->text());
    e_zbname->setText(fzsr_->e_fzsr->text());
}

void Tf_zbchoose::showEvent(QShowEvent* event)
{
    buildtree();
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_zbchoose::buildtree()
{
    fillzbtree(tv_zbzs, zbchoosetree(pub_.zbcollect, showmode), false);
}

void Tf_zbchoose::b_okClick()
{
    std::string code = e_zbcode->text().toStdString();
    std::string name = e_zbname->text().toStdString();
    const bool chosen = zbchooseaccept(code, name);
    e_zbcode->setText(q(code));
    if (!chosen) {
        pub_.notifier->showmessage("你尚未选择指标!");
        return;
    }
    if (check && !check(name))
        return;
    e_zbname->setText(q(name));
    accept();
}

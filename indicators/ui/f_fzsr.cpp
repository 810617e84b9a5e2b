#include "f_fzsr.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_gstext.h"
#include "u_public.h"
#include "u_zbpx.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Tf_fzsr::Tf_fzsr(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_fzsr");
    setWindowTitle("辅助输入");
    e_fzsr = named(new QLineEdit(this), "e_fzsr");
    tv_zbzs = named(new QTreeWidget(this), "tv_zbzs");
    tv_zbzs->setHeaderHidden(true);
    lb_computor = named(new QListWidget(this), "lb_computor");
    // The tokens are padded to one width: a fixed-pitch font keeps the descriptions aligned.
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    lb_computor->setFont(fixed);
    for (const tzbpxoperator& op : zbpx_operators)
        lb_computor->addItem(q(zbpxoperatorline(op)));

    auto* lists = new QHBoxLayout;
    lists->addWidget(tv_zbzs, 1);
    lists->addWidget(lb_computor, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(e_fzsr);
    layout->addWidget(new QLabel("单击下面列表可自动将指标或运算符代码填入上面的文本框", this));
    layout->addLayout(lists, 1);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    resize(onscreensize(QSize(760, 480)));

    connect(tv_zbzs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !item->data(0, zbcoderole).isNull())
            append(item->data(0, zbcoderole).toString());
    });
    // As on a click, every line the arrows move to is appended.
    onchoose(lb_computor, [this] {
        append(q(zbpxoperatortoken(lb_computor->currentItem()->text().toStdString())));
    });
    connect(b_ok, &QPushButton::clicked, this, &Tf_fzsr::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_fzsr::showEvent(QShowEvent* event)
{
    fillzbtree(tv_zbzs, zbpxsystree(pub_.zbcollect), false);
    e_fzsr->clear();
    QDialog::showEvent(event);
    centreonscreen(this);
    e_fzsr->setFocus();
}

void Tf_fzsr::append(const QString& text)
{
    e_fzsr->setText(e_fzsr->text() + text);
    e_fzsr->end(false);
    e_fzsr->setFocus();
}

void Tf_fzsr::b_okClick()
{
    e_fzsr->setText(q(cleanformula(e_fzsr->text().toStdString())));
    accept();
}

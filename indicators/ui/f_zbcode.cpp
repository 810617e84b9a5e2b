#include "f_zbcode.h"

#include "u_formparts.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbpx.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_zbcode::Tf_zbcode(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_zbcode");
    setWindowTitle("指标操作");
    e_zb_code = named(new QLineEdit(this), "e_zb_code");
    e_zb_name = named(new QLineEdit(this), "e_zb_name");
    cb_fz = named(new QComboBox(this), "cb_fz");
    b_save = named(new QPushButton("保存指标", this), "b_save");
    b_copy = named(new QPushButton("复制代码", this), "b_copy");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel("指标代码：", this), 0, 0);
    rows->addWidget(e_zb_code, 0, 1);
    rows->addWidget(new QLabel("指标名称：", this), 1, 0);
    rows->addWidget(e_zb_name, 1, 1);
    rows->addWidget(new QLabel("保存到分组：", this), 2, 0);
    rows->addWidget(cb_fz, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_save, b_copy, b_cancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    resize(460, height());

    connect(b_save, &QPushButton::clicked, this, &Tf_zbcode::b_saveClick);
    connect(b_copy, &QPushButton::clicked, this, &Tf_zbcode::b_copyClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zbcode::b_saveClick()
{
    // The caller stores the code and name trimmed; one the collection file cannot hold is
    // refused while it can still be corrected.
    const std::string code = trim(e_zb_code->text().toStdString());
    const std::string name = trim(e_zb_name->text().toStdString());
    if (zbpxentryfits(*pub_.notifier, code, name))
        accept();
}

void Tf_zbcode::b_copyClick()
{
    QApplication::clipboard()->setText(q(trim(e_zb_code->text().toStdString())));
    pub_.notifier->showmessage("已复制到剪贴板。");
    reject();
}

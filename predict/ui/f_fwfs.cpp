#include "f_fwfs.h"

#include "u_formparts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

Tf_fwfs::Tf_fwfs(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_fwfs");
    setWindowTitle("分位不定位复式条件");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit3 = named(new QLineEdit(this), "Edit3");
    rb_retain = named(new QRadioButton("保留", this), "rb_retain");
    rb_delete = named(new QRadioButton("滤除", this), "rb_delete");
    rb_delete->setChecked(true);
    cb_rc = named(new QCheckBox("容错", this), "cb_rc");
    auto* choice = new QHBoxLayout;
    choice->addWidget(rb_retain);
    choice->addWidget(rb_delete);
    choice->addWidget(cb_rc);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labelledrows({{new QLabel("断组一", this), Edit1},
                                    {new QLabel("断组二", this), Edit2},
                                    {new QLabel("断组三", this), Edit3}}));
    layout->addLayout(choice);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool Tf_fwfs::edit(const std::vector<std::string>& groups)
{
    const std::array<QLineEdit*, 3> edits = {Edit1, Edit2, Edit3};
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(i < groups.size() ? q(groups[i]) : QString());
    return exec() == QDialog::Accepted;
}

std::vector<std::string> Tf_fwfs::groups() const
{
    return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString()};
}

bool Tf_fwfs::removes() const
{
    return rb_delete->isChecked();
}

bool Tf_fwfs::tolerance() const
{
    return cb_rc->isChecked();
}

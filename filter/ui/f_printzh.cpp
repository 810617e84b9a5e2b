#include "f_printzh.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_typedbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* separatorbox(QWidget* parent, const char* name, const char* text)
{
    auto* box = named(new QComboBox(parent), name);
    typedbox(box);
    box->addItems({"无", "空格", ",", "+", "-", ":"});
    box->setCurrentText(text);
    return box;
}

} // namespace

Tf_printzh::Tf_printzh(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_printzh");
    setWindowTitle("输出组号");
    cb_redandred = separatorbox(this, "cb_redandred", "空格");
    cb_redandblue = separatorbox(this, "cb_redandblue", ":");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inrow(this, {new QLabel("号码之间以", this), cb_redandred, new QLabel("隔开", this)}));
    layout->addWidget(inrow(this, {new QLabel("主区与副区之间以", this), cb_redandblue, new QLabel("隔开", this)}));
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

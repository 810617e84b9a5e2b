#include "f_resultjq.h"

#include "u_formparts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* resultmemo(QWidget* parent, const char* name)
{
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setReadOnly(true);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setStyleSheet("QPlainTextEdit { background: rgb(192, 220, 192); }"); // clMoneyGreen
    return m;
}

} // namespace

Tf_resultjq::Tf_resultjq(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_resultjq");
    m_resultjq_1 = resultmemo(this, "m_resultjq_1");
    m_resultjq_2 = resultmemo(this, "m_resultjq_2");
    Button1 = named(new QPushButton("返回", this), "Button1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("按号码序（括号内的数字是运算中出现的次数）：", this));
    layout->addWidget(m_resultjq_1);
    layout->addWidget(new QLabel("按次数序：", this));
    layout->addWidget(m_resultjq_2);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(560, 360);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tf_resultjq::settexts(const std::string& caption, const std::string& bynumber, const std::string& bycount)
{
    setWindowTitle(q(caption));
    m_resultjq_1->setPlainText(q(bynumber));
    m_resultjq_2->setPlainText(q(bycount));
}

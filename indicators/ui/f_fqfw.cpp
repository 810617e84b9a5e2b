#include "f_fqfw.h"

#include "u_keyclick.h"
#include "u_dialogparts.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbpxztxd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr int32_t fqfw_maxzones = 1000;

QLineEdit* rangeedit(QWidget* parent, const char* name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]{0,10}"), e));
    e->setMaximumWidth(80);
    return e;
}

} // namespace

Tf_fqfw::Tf_fqfw(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_fqfw");
    setWindowTitle("取值范围及分区");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    me_zbqzfrom = rangeedit(this, "me_zbqzfrom");
    me_zbqzto = rangeedit(this, "me_zbqzto");
    b_apply = named(new QPushButton("应用", this), "b_apply");
    rb_regu_fq = named(new QRadioButton("显示常用分区", this), "rb_regu_fq");
    rb_zd_fq = named(new QRadioButton("显示指定分区", this), "rb_zd_fq");
    rb_regu_fq->setChecked(true);
    cb_zd_fq = named(new QComboBox(this), "cb_zd_fq");
    typedbox(cb_zd_fq);
    for (int n = 2; n <= fqfw_maxzones; ++n)
        cb_zd_fq->addItem(QString::number(n));
    cb_zd_fq->setCurrentText("20");
    b_close = named(new QPushButton("关闭", this), "b_close");

    auto* range = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{me_zbqzfrom, new QLabel("<=指标取值范围<=", this), me_zbqzto,
                                                      b_apply})
        range->addWidget(w);
    range->addStretch(1);
    auto* zones = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rb_regu_fq, rb_zd_fq, cb_zd_fq})
        zones->addWidget(w);
    zones->addStretch(1);
    zones->addWidget(b_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(range);
    layout->addLayout(zones);
    resize(620, 420);

    connect(b_apply, &QPushButton::clicked, this, &Tf_fqfw::apply);
    for (QRadioButton* rb : {rb_regu_fq, rb_zd_fq})
        onclickchosen(rb, [this] { apply(); });
    onpick(cb_zd_fq, [this] { apply(); });
    connect(b_close, &QPushButton::clicked, this, &QDialog::accept);
}

void Tf_fqfw::showEvent(QShowEvent* event)
{
    rb_regu_fq->setChecked(true);
    apply();
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_fqfw::apply()
{
    Memo1->clear();
    const std::optional<int32_t> from = textint(me_zbqzfrom->text().toStdString());
    const std::optional<int32_t> to = textint(me_zbqzto->text().toStdString());
    if (!from || !to) {
        pub_.notifier->showmessage(notintmsg((from ? me_zbqzto : me_zbqzfrom)->text().trimmed().toStdString()));
        return;
    }
    // The range is taken before the zone count is read: a count refused below keeps it.
    qzfrom = *from;
    qzto = *to;
    const std::optional<int32_t> n = textint(cb_zd_fq->currentText().toStdString());
    const bool zd = rb_zd_fq->isChecked();
    if (zd && !n) {
        pub_.notifier->showmessage(notintmsg(cb_zd_fq->currentText().trimmed().toStdString()));
        return;
    }
    if (zd && (*n < 1 || *n > fqfw_maxzones)) {
        pub_.notifier->showmessage("指定分区必须是1到" + std::to_string(fqfw_maxzones) + "之间的整数");
        return;
    }
    QStringList lines;
    for (int32_t k = zd ? *n : 2; k <= (zd ? *n : 15); ++k)
        for (const std::string& line : fqfwblock(k, qzfrom, qzto))
            lines << q(line);
    Memo1->setPlainText(lines.join('\n'));
    Memo1->setFocus();
    Memo1->moveCursor(QTextCursor::Start);
}

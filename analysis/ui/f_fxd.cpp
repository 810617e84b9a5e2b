#include "f_fxd.h"

#include "f_ver_zsd.h"
#include "u_formparts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t msg_datachanged = 1034;
constexpr int32_t msg_zbsetchanged = 1036;

} // namespace

Tf_fxd::Tf_fxd(tpublic& pub, std::function<void(int32_t)> notifyviews, QWidget* parent)
    : QWidget(parent), pub_(pub), notifyviews_(std::move(notifyviews))
{
    setObjectName("f_fxd");
    setWindowTitle("走势分析");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pc_redfxd = named(new QTabWidget(this), "pc_redfxd");
    ts_ver_zsd = new Tf_ver_zsd(pub_, *this, pc_redfxd);
    pc_redfxd->addTab(ts_ver_zsd, "纵向走势");
    column->addWidget(pc_redfxd);
    connect(pc_redfxd, &QTabWidget::currentChanged, this, [this] { pagechanged(); });

    f_hint = named(new QDialog(this), "f_hint");
    f_hint->setWindowTitle("提示");
    f_hint->resize(360, 220);
    m_hint = named(new QPlainTextEdit(f_hint), "m_hint");
    m_hint->setReadOnly(true);
    auto* hintok = named(new QPushButton("确定", f_hint), "b_ok");
    connect(hintok, &QPushButton::clicked, f_hint, &QDialog::accept);
    auto* hintcolumn = new QVBoxLayout(f_hint);
    hintcolumn->addWidget(m_hint);
    hintcolumn->addWidget(hintok, 0, Qt::AlignRight);

    f_addpredict = named(new QDialog(this), "f_addpredict");
    f_addpredict->setWindowTitle("添加预测区数据");
    e_predict = named(new QLineEdit(f_addpredict), "e_predict");
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    auto* predictcolumn = new QVBoxLayout(f_addpredict);
    predictcolumn->addWidget(new QLabel("预测号码:", f_addpredict));
    predictcolumn->addWidget(e_predict);
    predictcolumn->addLayout(okcancelrow(f_addpredict, ok, cancel));
    connect(ok, &QPushButton::clicked, f_addpredict, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, f_addpredict, &QDialog::reject);
}

void Tf_fxd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void Tf_fxd::FormShow()
{
    ts_ver_zsd->fill_tv_grid();
    pagechanged();
}

void Tf_fxd::pagechanged()
{
    if (pc_redfxd->currentWidget() == ts_ver_zsd)
        ts_ver_zsd->ts_ver_zsdShow();
}

void Tf_fxd::onmessage(int32_t message)
{
    if (message == msg_datachanged)
        ts_ver_zsd->ondatachanged();
    else if (message == msg_zbsetchanged)
        ts_ver_zsd->fill_tv_grid();
}

void Tf_fxd::showhint(const std::string& note)
{
    m_hint->clear();
    m_hint->setPlainText(q(note));
    f_hint->exec();
}

QString Tf_fxd::editmask(const std::string& mask)
{
    // "!" (blanks kept at the left) and ";1" (literals kept) have no counterpart here; an
    // optional digit "9" is "0" in this edit's masks.
    QString m = q(mask.substr(0, mask.find(';')));
    if (m.startsWith('!'))
        m.remove(0, 1);
    m.replace('9', '0');
    return m + ";_";
}

bool Tf_fxd::askforecast(const std::string& mask, std::string& text)
{
    e_predict->clear();
    e_predict->setInputMask(editmask(mask));
    if (f_addpredict->exec() != QDialog::Accepted)
        return false;
    text = e_predict->text().toStdString();
    return true;
}

void Tf_fxd::notifyviews(int32_t message)
{
    if (notifyviews_)
        notifyviews_(message);
}

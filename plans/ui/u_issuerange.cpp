#include "u_issuerange.h"

#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_public.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

tissuerange::tissuerange(QWidget* parent) : QObject(parent)
{
    cb_from = named(new QComboBox(parent), "cb_from");
    cb_to = named(new QComboBox(parent), "cb_to");
    l_qs = named(new QLabel(parent), "l_qs");
    issues_ = new tissuemodel(this);
    useissuemodel(cb_from, issues_);
    useissuemodel(cb_to, issues_);
    connect(cb_from, &QComboBox::currentIndexChanged, this, &tissuerange::showcount);
    connect(cb_to, &QComboBox::currentIndexChanged, this, &tissuerange::showcount);
}

void tissuerange::fill(const tpublic& pub, int32_t from, int32_t to)
{
    const QSignalBlocker f_(cb_from), t_(cb_to); // counted once, below
    issues_->setissues(pub.workdm.issues());
    const int count = issues_->rowCount();
    const int f = cb_from->findText(QString::number(from)), t = cb_to->findText(QString::number(to));
    if (f >= 0 && t >= 0) {
        cb_from->setCurrentIndex(f);
        cb_to->setCurrentIndex(t);
    } else {
        cb_to->setCurrentIndex(count - 1);
        cb_from->setCurrentIndex(std::max(0, count - 5));
    }
    showcount();
}

int32_t tissuerange::from() const
{
    return cb_from->currentText().toInt();
}

int32_t tissuerange::to() const
{
    return cb_to->currentText().toInt();
}

int32_t tissuerange::count() const
{
    return cb_to->currentIndex() - cb_from->currentIndex() + 1;
}

void tissuerange::showcount()
{
    l_qs->setText(q("（共" + std::to_string(count()) + "期）"));
}

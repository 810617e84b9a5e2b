#include "f_gxsjq.h"

#include "f_addsj.h"
#include "f_xgzh.h"
#include "u_formparts.h"
#include "u_gxsjq.h"
#include "u_keyclick.h"
#include "u_netinfofetch.h"
#include "u_toptextcells.h"
#include "u_updown.h"
#include "u_workdm.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor headerback(255, 203, 179);
const QColor firstcolback(251, 232, 210);
const QColor cellback(206, 255, 255);

// The arrows of the two counts; the counts themselves may hold any integer.
constexpr int countlo = 1, counthi = 30000;

} // namespace

// The raw draws as the grid shows them; reads basedm directly, so large tables cost no
// widget per cell.
class tgxsjqmodel : public QAbstractTableModel {
public:
    explicit tgxsjqmodel(tpublic& pub, QObject* parent) : QAbstractTableModel(parent), pub_(pub) {}

    void reload()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : pub_.basedm.recordcount();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : gxsjqcolumncount(pub_);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int col = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return q(gxsjqcell(pub_, index.row() + 1, col));
        case Qt::BackgroundRole:
            return col == 0 ? firstcolback : cellback;
        case Qt::ForegroundRole:
            return col == 0 ? QColor(Qt::blue) : QColor(Qt::black);
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return q(gxsjqheader(pub_, section));
        return {};
    }

private:
    tpublic& pub_;
};


Tf_gxsjq::Tf_gxsjq(tpublic& pub, Tf_addsj& addsj, Tf_xgzh& xgzh, QWidget* parent)
    : QDialog(parent), pub_(pub), addsj_(addsj), xgzh_(xgzh)
{
    setObjectName("f_gxsjq");
    setWindowTitle(gxsjq_caption);

    model_ = new tgxsjqmodel(pub, this);
    sg_sjk = named(new QTableView(this), "sg_sjk");
    sg_sjk->setModel(model_);
    sg_sjk->setItemDelegate(new ttoptextcells(sg_sjk));
    sg_sjk->verticalHeader()->hide();
    // One height for every row: a history of a million draws costs no size per row, and only
    // the rows in view ask the model for their cells.
    sg_sjk->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_sjk->verticalHeader()->setDefaultSectionSize(22);
    sg_sjk->setSelectionMode(QAbstractItemView::SingleSelection);
    nochoiceonfocus(sg_sjk); // 修改 and 删除 act on the draw chosen
    sg_sjk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_sjk->horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background-color: %1; color: black; border: 1px solid #d0a090; }")
            .arg(headerback.name()));

    gb_set = named(new QGroupBox("更新设置", this), "gb_set");
    cb_gxsjq_limit = named(new QCheckBox("当超过", gb_set), "cb_gxsjq_limit");
    QWidget* overqs = updownedit(gb_set, "e_over_qs", "ud_over_qs", "5000", countlo, counthi, e_over_qs, ud_over_qs);
    QWidget* retainqs =
        updownedit(gb_set, "e_retain_qs", "ud_retain_qs", "500", countlo, counthi, e_retain_qs, ud_retain_qs);
    cb_gxsjq_overjq = named(new QCheckBox("与原有数据发生交集时，用下载数据进行覆盖", gb_set), "cb_gxsjq_overjq");
    auto* limitrow = new QHBoxLayout;
    limitrow->addWidget(cb_gxsjq_limit);
    limitrow->addWidget(overqs);
    limitrow->addWidget(new QLabel("期，只保留", gb_set));
    limitrow->addWidget(retainqs);
    limitrow->addWidget(new QLabel("期", gb_set));
    limitrow->addStretch();
    auto* setlayout = new QVBoxLayout(gb_set);
    setlayout->addLayout(limitrow);
    setlayout->addWidget(cb_gxsjq_overjq);

    gb_add = named(new QGroupBox("数据添加", this), "gb_add");
    gb_add->installEventFilter(this);
    e_qs = named(new QLineEdit(gb_add), "e_qs");
    e_qs->setInputMask("0000000;_");
    l_zh = named(new QLabel(gb_add), "l_zh");
    e_zh = named(new QLineEdit(gb_add), "e_zh");
    l_spec = named(new QLabel(gb_add), "l_spec");
    e_spec = named(new QLineEdit(gb_add), "e_spec");
    dt_date = named(new QDateEdit(gb_add), "dt_date");
    dt_date->setDisplayFormat("yyyy-MM-dd");
    dt_time = named(new QTimeEdit(gb_add), "dt_time");
    dt_time->setDisplayFormat("HH:mm");
    b_add = named(new QPushButton("添加", gb_add), "b_add");
    b_picadd = named(new QPushButton("图形化添加", gb_add), "b_picadd");
    b_picadd->hide();
    auto* addgrid = new QGridLayout(gb_add);
    addgrid->addWidget(new QLabel("期数", gb_add), 0, 0);
    addgrid->addWidget(l_zh, 0, 1);
    addgrid->addWidget(l_spec, 0, 2);
    addgrid->addWidget(new QLabel("开奖日期", gb_add), 0, 3, 1, 2);
    addgrid->addWidget(e_qs, 1, 0);
    addgrid->addWidget(e_zh, 1, 1);
    addgrid->addWidget(e_spec, 1, 2);
    addgrid->addWidget(dt_date, 1, 3);
    addgrid->addWidget(dt_time, 1, 4);
    addgrid->addWidget(b_add, 1, 5);
    addgrid->addWidget(b_picadd, 1, 6);

    QWidget* timeout = updownedit(this, "e_timeout", "ud_timeout", "15", 1, 300, e_timeout, ud_timeout);
    b_modify = named(new QPushButton("修改", this), "b_modify");
    b_delete = named(new QPushButton("删除", this), "b_delete");
    Button4 = named(new QPushButton("清空", this), "Button4");
    b_import = named(new QPushButton("覆盖导入", this), "b_import");
    b_import->setEnabled(false); // no import format yet: new draws come through 添加 and 图形化添加
    b_server1 = named(new QPushButton("在线更新", this), "b_server1");
    b_return = named(new QPushButton("返回", this), "b_return");
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {b_modify, b_delete, Button4, b_import})
        commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(new QLabel("超时", this));
    commands->addWidget(timeout);
    commands->addWidget(new QLabel("秒", this));
    commands->addWidget(b_server1);
    commands->addWidget(b_return);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sg_sjk, 1);
    layout->addWidget(gb_add);
    layout->addWidget(gb_set);
    layout->addLayout(commands);
    resize(onscreensize(QSize(900, 600)));
    // Tab walks the window top to bottom, as laid out, not in the order the controls were made.
    QWidget* const taborder[] = {sg_sjk,    e_qs,        e_zh,            e_spec,   dt_date,  dt_time, b_add,
                                 b_picadd,  cb_gxsjq_limit, e_over_qs,    e_retain_qs, cb_gxsjq_overjq,
                                 b_modify,  b_delete,    Button4,         b_import, e_timeout, b_server1, b_return};
    for (std::size_t i = 1; i < std::size(taborder); ++i)
        setTabOrder(taborder[i - 1], taborder[i]);

    connect(b_server1, &QPushButton::clicked, this, &Tf_gxsjq::b_server1Click);
    connect(b_modify, &QPushButton::clicked, this, &Tf_gxsjq::b_modifyClick);
    connect(Button4, &QPushButton::clicked, this, &Tf_gxsjq::Button4Click);
    connect(b_picadd, &QPushButton::clicked, this, &Tf_gxsjq::b_picaddClick);
    connect(b_add, &QPushButton::clicked, this, &Tf_gxsjq::b_addClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_gxsjq::b_deleteClick);
    connect(cb_gxsjq_limit, &QCheckBox::clicked, this, &Tf_gxsjq::cb_gxsjq_limitClick);
    connect(cb_gxsjq_overjq, &QCheckBox::clicked, this, &Tf_gxsjq::cb_gxsjq_overjqClick);
    connect(b_return, &QPushButton::clicked, this, &Tf_gxsjq::b_returnClick);
}

void Tf_gxsjq::showEvent(QShowEvent* event)
{
    const tgxsjqset& set = pub_.curdatainfo().gxsjq;
    cb_gxsjq_limit->setChecked(set.b_gxsjq_limit == 1);
    // As text, whatever the counts are, so that the click below stores them back unchanged.
    e_over_qs->setText(QString::number(set.i_gxsjq_over_qs));
    e_retain_qs->setText(QString::number(set.i_gxsjq_retain_qs));
    cb_gxsjq_limitClick();
    cb_gxsjq_overjq->setChecked(set.b_gxsjq_overjq == 1);

    const int m = pub_.cp_zcount, s = pub_.cp_fcount;
    e_zh->setInputMask(m > 0 ? numbersmask(m, gxsjqdigits(pub_, false)) : QString());
    e_spec->setInputMask(s > 0 ? numbersmask(s, gxsjqdigits(pub_, true)) : QString());
    l_zh->setText(q(pub_.curcp().zh_label));
    l_spec->setText(q(pub_.curcp().spec_label));
    l_spec->setVisible(s >= 1);
    e_spec->setVisible(s >= 1);
    refreshgrid();
    QDialog::showEvent(event);
}

void Tf_gxsjq::refreshgrid()
{
    pub_.basedm.last();
    e_qs->setText(q(gxsjqnextissue(pub_)));
    dt_date->setDate(QDate::currentDate());
    dt_time->setTime(QTime::currentTime());
    model_->reload();
    setcolumnwidths();
    const int rows = model_->rowCount({});
    if (rows > 0) {
        sg_sjk->setCurrentIndex(model_->index(rows - 1, 1));
        sg_sjk->scrollToBottom();
    }
}

void Tf_gxsjq::setcolumnwidths()
{
    const QFontMetrics fm(sg_sjk->font());
    const QHeaderView* header = sg_sjk->horizontalHeader();
    const int cols = model_->columnCount({});
    for (int c = 0; c < cols; ++c) {
        const char* sample = c == cols - 1 ? gxsjq_datewidthtext : c == 1 ? gxsjq_issuewidthtext : gxsjq_numwidthtext;
        // A title wider than the sample (a long special label with its index, "第10位")
        // widens its column just enough to show it whole.
        sg_sjk->setColumnWidth(c, std::max(fm.horizontalAdvance(q(sample)), header->sectionSizeHint(c)));
    }
}

int32_t Tf_gxsjq::selectedrecno() const
{
    return chosenrow(sg_sjk) + 1;
}

void Tf_gxsjq::b_server1Click()
{
    refreshgrid();
    const int32_t timeoutms = gxsjqtimeoutms(pub_, e_timeout->text().toStdString());
    if (timeoutms == 0)
        return;
    // The window keeps answering while the text comes; a second click starts it afresh.
    delete fetch_;
    fetch_ = fetchnetinfo(pub_, timeoutms, this, [this](bool) { fetch_ = nullptr; });
}

void Tf_gxsjq::b_modifyClick()
{
    const int32_t recno = selectedrecno();
    if (!gxsjqhasrow(pub_, recno, gxsjq_nomodifyrowmsg))
        return;
    const tgxsjqtexts texts = gxsjqdrawtexts(pub_, recno);
    const int s = pub_.cp_fcount;
    xgzh_.setnumbers(pub_.cp_zcount, s, q(pub_.curcp().zh_label), q(pub_.curcp().spec_label));
    xgzh_.e_qs->setText(q(texts.qs));
    xgzh_.e_zh->setText(q(texts.zh));
    xgzh_.e_spec->setText(q(texts.spec));
    xgzh_.setWindowTitle("修改开奖号");
    xgzh_.l_qs->setVisible(true);
    xgzh_.e_qs->setVisible(true);
    xgzh_.l_spec->setVisible(s >= 1);
    xgzh_.e_spec->setVisible(s >= 1);
    if (xgzh_.exec() != QDialog::Accepted)
        return;
    if (gxsjqmodify(pub_, recno, xgzh_.e_qs->text().toStdString(), xgzh_.e_zh->text().toStdString(),
                    xgzh_.e_spec->text().toStdString()) == 0)
        return;
    xgzh_.e_qs->clear();
    xgzh_.e_zh->clear();
    xgzh_.e_spec->clear();
    refreshgrid();
}

void Tf_gxsjq::Button4Click()
{
    if (gxsjqclear(pub_))
        refreshgrid();
}

void Tf_gxsjq::b_picaddClick()
{
    addsj_.overwrite = false;
    addsj_.e_qs->clear();
    addsj_.setWindowTitle("添加开奖数据");
    addsj_.exec();
    refreshgrid();
}

void Tf_gxsjq::b_addClick()
{
    const QString timetext = dt_date->date().toString("yyyy年MM月dd日") + " " + dt_time->time().toString("hh:mm");
    if (gxsjqadd(pub_, e_qs->text().toStdString(), e_zh->text().toStdString(), e_spec->text().toStdString(),
                 timetext.toStdString()) == 0)
        return;
    e_zh->clear();
    e_spec->clear();
    refreshgrid();
}

void Tf_gxsjq::b_deleteClick()
{
    if (gxsjqdelete(pub_, selectedrecno()))
        refreshgrid();
}

void Tf_gxsjq::cb_gxsjq_limitClick()
{
    const bool on = cb_gxsjq_limit->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{e_over_qs, ud_over_qs, e_retain_qs, ud_retain_qs})
        w->setEnabled(on);
    // A count that is no integer is reported; the stored counts stay.
    (void)gxsjqsetlimit(pub_, on, e_over_qs->text().toStdString(), e_retain_qs->text().toStdString());
}

void Tf_gxsjq::cb_gxsjq_overjqClick()
{
    gxsjqsetoverjq(pub_, cb_gxsjq_overjq->isChecked());
}

void Tf_gxsjq::b_returnClick()
{
    accept();
}

bool Tf_gxsjq::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gb_add && event->type() == QEvent::MouseButtonDblClick)
        b_picadd->show();
    return QDialog::eventFilter(watched, event);
}

void Tf_gxsjq::done(int result)
{
    delete fetch_; // abandoned: the window that asked for it is gone
    fetch_ = nullptr;
    (void)rebuildworkdm(pub_); // reported; the dialog closes all the same
    QDialog::done(result);
}

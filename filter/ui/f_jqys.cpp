#include "f_jqys.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_notifier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QAbstractListModel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The result lines as rows of Memo1.
class tjqyslines final : public QAbstractListModel {
public:
    tjqyslines(const std::vector<std::string>& lines, QObject* parent) : QAbstractListModel(parent), lines_(lines) {}
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return q(lines_[static_cast<std::size_t>(index.row())]);
    }

private:
    const std::vector<std::string>& lines_;
};

Tf_jqys::Tf_jqys(tnotifier& notifier, std::string& folder, QWidget* parent)
    : QDialog(parent), notifier_(notifier), folder_(&folder)
{
    setObjectName("f_jqys");
    setWindowTitle("交集运算");
    ListBox1 = named(new QListWidget(this), "ListBox1");
    b_add = named(new QPushButton("添加", this), "b_add");
    b_modify = named(new QPushButton("修改", this), "b_modify");
    b_delete = named(new QPushButton("删除", this), "b_delete");
    b_clear = named(new QPushButton("清空", this), "b_clear");
    b_up = named(new QPushButton("上移", this), "b_up");
    b_down = named(new QPushButton("下移", this), "b_down");
    auto* way = named(new QGroupBox("运算方式", this), "gb_way");
    rb_jq = named(new QRadioButton("交集", way), "rb_jq");
    rb_pq = named(new QRadioButton("并集", way), "rb_pq");
    rb_cq = named(new QRadioButton("差集（从上往下减）", way), "rb_cq");
    rb_ja = named(new QRadioButton("加集", way), "rb_ja");
    rb_jq->setChecked(true);
    auto* ways = new QHBoxLayout(way);
    for (QRadioButton* rb : {rb_jq, rb_pq, rb_cq, rb_ja})
        ways->addWidget(rb);
    b_start = named(new QPushButton("开始运算", this), "b_start");
    lines_ = new tjqyslines(result_, this);
    Memo1 = named(new QListView(this), "Memo1");
    Memo1->setModel(lines_);
    Memo1->setUniformItemSizes(true);
    Memo1->setSelectionMode(QAbstractItemView::NoSelection);
    l_result_count = named(new QLabel("注数：", this), "l_result_count");
    b_ok = named(new QPushButton("结果转至投注   ", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");

    auto* files = new QHBoxLayout;
    files->addWidget(ListBox1, 1);
    files->addLayout(buttoncolumn({b_add, b_modify, b_delete, b_clear, b_up, b_down}));
    auto* start = new QHBoxLayout;
    start->addWidget(way, 1);
    start->addWidget(b_start);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(l_result_count);
    bottom->addStretch();
    bottom->addWidget(b_ok);
    bottom->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("需要运算的文件（文件格式请与超强组号中保存组号的格式一样）", this));
    layout->addLayout(files, 1);
    layout->addLayout(start);
    layout->addWidget(new QLabel("运算后的结果", this));
    layout->addWidget(Memo1, 2);
    layout->addLayout(bottom);
    resize(onscreensize(QSize(560, 520)));

    connect(b_add, &QPushButton::clicked, this, &Tf_jqys::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_jqys::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_jqys::b_deleteClick);
    connect(b_clear, &QPushButton::clicked, ListBox1, &QListWidget::clear);
    nochoiceonfocus(ListBox1); // the commands act on a chosen entry only
    connect(b_up, &QPushButton::clicked, this, &Tf_jqys::b_upClick);
    connect(b_down, &QPushButton::clicked, this, &Tf_jqys::b_downClick);
    connect(b_start, &QPushButton::clicked, this, &Tf_jqys::b_startClick);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

tsetop Tf_jqys::operation() const
{
    if (rb_pq->isChecked())
        return tsetop::pq;
    if (rb_cq->isChecked())
        return tsetop::cq;
    if (rb_ja->isChecked())
        return tsetop::ja;
    return tsetop::jq;
}

std::string Tf_jqys::pick()
{
    const std::string path = notifier_.pickfilein(" 打开", "组号结果文件(*.txt)|*.txt", *folder_, false);
    rememberfolder(*folder_, path);
    return path;
}

void Tf_jqys::b_addClick()
{
    if (const std::string path = pick(); !path.empty())
        ListBox1->addItem(q(path));
}

void Tf_jqys::b_modifyClick()
{
    const int row = chosenrow(ListBox1);
    if (row < 0)
        return;
    if (const std::string path = pick(); !path.empty())
        ListBox1->item(row)->setText(q(path));
}

void Tf_jqys::b_deleteClick()
{
    if (const int row = chosenrow(ListBox1); row >= 0)
        removeline(ListBox1, row);
}

void Tf_jqys::move(int step)
{
    const int row = chosenrow(ListBox1);
    const int to = row + step;
    if (row < 0 || to < 0 || to >= ListBox1->count())
        return;
    ListBox1->insertItem(to, ListBox1->takeItem(row));
    ListBox1->setCurrentRow(to);
}

void Tf_jqys::b_upClick()
{
    move(-1);
}

void Tf_jqys::b_downClick()
{
    move(1);
}

void Tf_jqys::b_startClick()
{
    std::vector<std::string> files;
    for (int i = 0; i < ListBox1->count(); ++i)
        files.push_back(ListBox1->item(i)->text().toStdString());
    if (!groupfilesetop(files, operation(), result_, notifier_))
        return;
    lines_->reload();
    Memo1->scrollToTop();
    l_result_count->setText("注数：" + QString::number(result_.size()));
}

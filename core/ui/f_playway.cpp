#include "f_playway.h"

#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_namecheck.h"
#include "u_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

Tf_playway::Tf_playway(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_playway");
    setWindowTitle("玩法设置(双击列表可进行快速选择)");

    ListBox1 = named(new QListWidget(this), "ListBox1");
    l_name = named(new QLabel("玩法名称", this), "l_name");
    e_name = named(new QLineEdit(this), "e_name");
    l_site = named(new QLabel("数据位置", this), "l_site");
    e_site = named(new QLineEdit(this), "e_site");
    b_add = named(new QPushButton("添加", this), "b_add");
    b_modify = named(new QPushButton("修改", this), "b_modify");
    b_delete = named(new QPushButton("删除", this), "b_delete");
    b_up = named(new QPushButton("上移", this), "b_up");
    b_down = named(new QPushButton("下移", this), "b_down");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");

    auto* side = new QVBoxLayout;
    side->addWidget(l_name);
    side->addWidget(e_name);
    side->addWidget(l_site);
    side->addWidget(e_site);
    for (QPushButton* b : {b_add, b_modify, b_delete, b_up, b_down})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(b_ok);
    side->addWidget(b_cancel);
    auto* all = new QGridLayout(this);
    all->addWidget(ListBox1, 0, 0);
    all->addLayout(side, 0, 1);

    onchoose(ListBox1, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] {
        ListBox1Click();
        b_okClick();
    });
    connect(b_add, &QPushButton::clicked, this, [this] {
        edit([this](tnotifier& n) {
            if (!listnamefits(n))
                return false;
            list_.add(e_name->text().toStdString(), e_site->text().toStdString());
            return true;
        });
    });
    connect(b_modify, &QPushButton::clicked, this, [this] {
        edit([this](tnotifier& n) {
            return listnamefits(n) && list_.modify(e_name->text().toStdString(), e_site->text().toStdString(), n);
        });
    });
    connect(b_delete, &QPushButton::clicked, this, [this] {
        const int row = chosenrow(ListBox1);
        if (edit([this](tnotifier& n) { return list_.remove(n); }))
            unselectat(ListBox1, row);
    });
    connect(b_up, &QPushButton::clicked, this, [this] { edit([this](tnotifier& n) { return list_.moveup(n); }); });
    connect(b_down, &QPushButton::clicked, this, [this] { edit([this](tnotifier& n) { return list_.movedown(n); }); });
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate: the list file, created with its default line when missing.
    (void)list_.load(pub_); // reported; the list shows what it holds
    showlist();
}

void Tf_playway::preset(const std::string& site)
{
    (void)list_.load(pub_); // reported; the list shows what it holds
    showlist();
    const int i = list_.find(site);
    if (i >= 0) {
        {
            const QSignalBlocker quiet(ListBox1);
            ListBox1->setCurrentRow(i);
        }
        ListBox1Click();
    } else {
        e_site->setText(q(site));
    }
}

void Tf_playway::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ListBox1->setFocus();
}

void Tf_playway::showlist()
{
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (const std::string& line : list_.lines)
        ListBox1->addItem(q(line));
    if (list_.itemindex >= 0)
        ListBox1->setCurrentRow(list_.itemindex);
}

template <class F>
bool Tf_playway::edit(F&& command)
{
    list_.itemindex = chosenrow(ListBox1);
    if (!command(*pub_.notifier))
        return false;
    showlist();
    return true;
}

void Tf_playway::ListBox1Click()
{
    list_.itemindex = ListBox1->currentRow();
    std::string name, site;
    list_.selected(name, site);
    e_name->setText(q(name));
    e_site->setText(q(site));
}

// The list file keeps name and positions on one line, the name ending at the first blank.
bool Tf_playway::listnamefits(tnotifier& notifier) const
{
    return namefits(notifier, trim(e_name->text().toStdString()), tnamefile::namedline, "玩法名称");
}

void Tf_playway::b_okClick()
{
    // The name goes to the settings file as typed.
    if (namefits(*pub_.notifier, e_name->text().toStdString(), tnamefile::ini, "玩法名称") &&
        playwaysiteok(e_site->text().toStdString(), *pub_.notifier))
        accept();
}

void Tf_playway::closesave() const
{
    if (list_.refused())
        (void)list_.save(pub_); // says the loss, writes nothing
}

void Tf_playway::done(int result)
{
    // FormClose: the list goes back to its file however the dialog ends.
    (void)list_.save(pub_); // reported; the dialog closes all the same
    QDialog::done(result);
}

#include "f_wz_replace.h"

#include "u_chartsets.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_notifier.h"
#include "u_savefault.h"
#include "u_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

Tf_wz_replace::Tf_wz_replace(tnotifier& notifier, QWidget* parent) : QDialog(parent), notifier_(notifier)
{
    setObjectName("f_wz_replace");
    setWindowTitle("替换文字编辑");
    ListBox1 = named(new QListWidget(this), "ListBox1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    const auto button = [this](const char* name, const char* caption) {
        return named(new QPushButton(QString::fromUtf8(caption), this), name);
    };
    Button1 = button("Button1", "添加");
    Button2 = button("Button2", "删除");
    Button3 = button("Button3", "清空");
    Button4 = button("Button4", "确定");
    Button5 = button("Button5", "取消");
    auto* column = new QVBoxLayout(this);
    column->addWidget(ListBox1);
    column->addWidget(new QLabel("编辑规则：每个要替换的字符或字符串之间以符号 \\ 进行间隔", this));
    column->addWidget(Edit1);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5})
        row->addWidget(b);
    column->addLayout(row);
    resize(onscreensize({460, 360}));

    onchoose(ListBox1, [this] { Edit1->setText(ListBox1->currentItem()->text()); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { ListBox1->addItem(q(trim(Edit1->text().toStdString()))); });
    // Leaves none selected, so a second click removes nothing.
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (const int row = chosenrow(ListBox1); row >= 0)
            removeline(ListBox1, row);
    });
    connect(Button3, &QPushButton::clicked, ListBox1, &QListWidget::clear);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_wz_replace::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const std::optional<std::vector<std::string>> rules = loadwzrules(filename, notifier_);
    unreadable_ = !rules && !filemissing(filename);
    if (!rules)
        return; // a missing or unreadable file keeps what the list holds
    ListBox1->clear();
    for (const std::string& r : *rules)
        ListBox1->addItem(q(r));
}

void Tf_wz_replace::Button4Click()
{
    if (unreadable_) {
        notifier_.showmessage(withcause("文件“" + filename + "”未能读入", readfaultwhy(filename)) + "不能覆盖。");
        return;
    }
    std::vector<std::string> rules;
    for (int i = 0; i < ListBox1->count(); ++i)
        rules.push_back(ListBox1->item(i)->text().toStdString());
    if (!savewzrules(filename, rules)) {
        notifier_.showmessage(withsavefaultcause("无法写入文件“" + filename + "”。", filename));
        return;
    }
    accept();
}

#include "f_zq_lczh.h"

#include "f_hint.h"
#include "u_dialogparts.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zhgroupfiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_zq_lczh::Tf_zq_lczh(tpublic& pub, std::string& folder, Tf_hint* hint, QWidget* parent)
    : QDialog(parent), pub_(pub), folder_(&folder), hint_(hint)
{
    setObjectName("f_zq_lczh");
    setWindowTitle("滤除组号");
    m_delete = named(new QPlainTextEdit(this), "m_delete");
    m_delete->setLineWrapMode(QPlainTextEdit::NoWrap);
    b_load = named(new QPushButton("载入", this), "b_load");
    b_save = named(new QPushButton("保存", this), "b_save");
    b_clear = named(new QPushButton("清空", this), "b_clear");
    b_hint = named(new QPushButton("提示", this), "b_hint");
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {b_load, b_save, b_clear, b_hint})
        row->addWidget(b);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("要滤除的组号列表：", this));
    layout->addWidget(m_delete, 1);
    layout->addLayout(row);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    resize(onscreensize(QSize(380, 420)));

    connect(b_load, &QPushButton::clicked, this, &Tf_zq_lczh::b_loadClick);
    connect(b_save, &QPushButton::clicked, this, &Tf_zq_lczh::b_saveClick);
    connect(b_clear, &QPushButton::clicked, m_delete, &QPlainTextEdit::clear);
    connect(b_hint, &QPushButton::clicked, this, &Tf_zq_lczh::b_hintClick);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<std::string> Tf_zq_lczh::lines() const
{
    return memolines(m_delete);
}

std::vector<std::string> Tf_zq_lczh::getlczhlist() const
{
    return ::getlczhlist(lines(), pub_.zcount);
}

void Tf_zq_lczh::b_loadClick()
{
    const std::string path = pub_.notifier->pickfilein(" 打开要滤除的组号存储文件", "组号文件(*.txt)|*.txt", *folder_, false);
    if (path.empty())
        return;
    rememberfolder(*folder_, path);
    const std::optional<std::vector<std::string>> read = readtextlines(path);
    if (!read) {
        pub_.notifier->showmessage(withcause("文件" + path + "无法读取！", readfaultwhy(path)));
        return;
    }
    if (const std::string why = textboxfileerror(path, *read); !why.empty()) {
        pub_.notifier->showmessage(why);
        return;
    }
    std::vector<std::string> trimmed;
    for (const std::string& line : *read)
        trimmed.push_back(trim(line));
    setmemolines(m_delete, trimmed);
}

void Tf_zq_lczh::b_saveClick()
{
    const std::string path = picksavewithext(*pub_.notifier, "保存要滤除的组号", "要滤除的组号文件(*.txt)|*.txt", *folder_, ".txt");
    if (path.empty())
        return;
    rememberfolder(*folder_, path);
    std::vector<std::string> trimmed;
    for (const std::string& line : lines())
        trimmed.push_back(trim(line));
    if (!savetextlines(path, trimmed))
        pub_.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
}

void Tf_zq_lczh::b_hintClick()
{
    if (!hint_)
        return;
    std::vector<int32_t> numbers;
    for (int32_t n = 1; n <= pub_.zcount; ++n)
        numbers.push_back(n);
    hint_->setWindowTitle("滤除组号输入提示");
    hint_->m_hint->setPlainText(q("号码组格式如：" + numberstext(numbers, " ") + "，当输完一条组号，可按回车键换行输入下一条组号。"));
    hint_->exec();
    hint_->setWindowTitle("提示");
}

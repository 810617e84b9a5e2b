#include "f_chset_jsb.h"

#include "f_text.h"
#include "u_chsetjsb.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zhgroupfiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char jsbfilter[] = "记事本格式(*.txt)|*.txt| 本软件专用格式(*.chs)|*.chs";

QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* hint = nullptr)
{
    auto* b = named(new QPushButton(QString::fromUtf8(caption), parent), name);
    if (hint)
        b->setToolTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

Tf_chset_jsb::Tf_chset_jsb(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_chset_jsb");
    setWindowTitle("出号设置(记事版)");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    m_chset = named(new QPlainTextEdit(this), "m_chset");
    m_chset->setLineWrapMode(QPlainTextEdit::NoWrap);
    b_ok = button(this, "b_ok", "写回", "将左边列表的内容替换超强组号中的出号设置列表中的内容");
    b_cancel = button(this, "b_cancel", "取消");
    Button1 = button(this, "Button1", "保存记事本  ");
    Button2 = button(this, "Button2", "载入记事本  ");
    Button3 = button(this, "Button3", "前后倒置", "将号码与出现个数前后换位");
    Button4 = button(this, "Button4", "全部不容错  ");
    Button5 = button(this, "Button5", "全部容错");
    Button6 = button(this, "Button6", "统一出号个数");
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {b_ok, b_cancel, Button1, Button2, Button3, Button4, Button5, Button6})
        side->addWidget(b);
    side->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_chset, 1);
    row->addLayout(side);
    resize(520, 420);

    f_text = new Tf_text(this);
    f_text->setWindowTitle("统一设置出号个数");
    f_text->l_text->setText("出号个数");

    connect(b_ok, &QPushButton::clicked, this, &Tf_chset_jsb::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &Tf_chset_jsb::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_chset_jsb::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tf_chset_jsb::Button3Click);
    connect(Button4, &QPushButton::clicked, this, [this] { tolerance(false); });
    connect(Button5, &QPushButton::clicked, this, [this] { tolerance(true); });
    connect(Button6, &QPushButton::clicked, this, &Tf_chset_jsb::Button6Click);
}

std::vector<std::string> Tf_chset_jsb::lines() const
{
    std::vector<std::string> out;
    const QString text = m_chset->toPlainText();
    if (text.isEmpty())
        return out;
    for (const QString& line : text.split('\n'))
        out.push_back(line.toStdString());
    return out;
}

void Tf_chset_jsb::setlines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << q(line);
    m_chset->setPlainText(text.join('\n'));
}

void Tf_chset_jsb::showrows()
{
    setlines(jsblines(pub_));
    show();
    raise();
}

void Tf_chset_jsb::b_okClick()
{
    setlines(jsbnonblank(lines()));
    std::vector<tselfcond_item> rows;
    int32_t count = 0;
    std::string error;
    if (!jsbrows(lines(), rows, count, error)) {
        pub_.notifier->showmessage(error);
        return;
    }
    jsbwriteback(pub_, std::move(rows), count);
    if (written)
        written();
    accept();
}

std::string Tf_chset_jsb::pick(const char* title, bool forsave)
{
    const std::string file = pub_.notifier->pickfilein(title, jsbfilter, folder ? *folder : pub_.exepath, forsave);
    if (!file.empty() && folder)
        rememberfolder(*folder, file);
    return file;
}

void Tf_chset_jsb::Button1Click()
{
    setlines(jsbnonblank(lines()));
    // The name takes the extension of the filter chosen, unless it holds it already; the
    // dialog asks about replacing the file so named.
    const auto withfilterext = [](const std::string& name, int32_t filter) {
        return withext(name, filter == 1 ? ".chs" : ".txt");
    };
    const tfilechoice chosen =
        pub_.notifier->choosefile({"保存出号设置", jsbfilter, folder ? *folder : pub_.exepath, {}, true,
                                   withfilterext});
    if (chosen.path.empty())
        return;
    if (folder)
        rememberfolder(*folder, chosen.path);
    const std::string file = withfilterext(chosen.path, chosen.filter);
    if (!savetextlines(file, lines()))
        pub_.notifier->showmessage(withsavefaultcause("文件" + file + "无法写入！", file));
}

void Tf_chset_jsb::Button2Click()
{
    const std::string file = pick("载入出号设置", false);
    if (file.empty())
        return;
    const auto read = readlinesortell(*pub_.notifier, file, file, "文件" + file + "无法读取！");
    if (!read)
        return;
    if (const std::string why = textboxfileerror(file, *read); !why.empty()) {
        pub_.notifier->showmessage(why);
        return;
    }
    setlines(*read);
}

void Tf_chset_jsb::Button3Click()
{
    std::vector<std::string> text = lines();
    std::string error;
    const bool ok = jsbswap(text, error);
    setlines(text);
    if (!ok)
        pub_.notifier->showmessage(error);
}

void Tf_chset_jsb::tolerance(bool on)
{
    std::vector<std::string> text = lines();
    jsbtolerance(text, on);
    setlines(text);
}

void Tf_chset_jsb::Button6Click()
{
    setlines(jsbnonblank(lines())); // before the dialog: a cancel keeps them gone as well
    f_text->e_text->clear();
    if (f_text->exec() != QDialog::Accepted)
        return;
    std::vector<std::string> text = lines();
    jsbunify(text, trim(f_text->e_text->text().toStdString()));
    setlines(text);
}

#include "f_advbase.h"

#include "f_zbpxz.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_indicatorforms.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_updown.h"
#include "u_zhgroupfiles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr char fsf_filter[] = "过滤设置文件(*.fsf)|*.fsf";

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(caption, parent), name);
}

} // namespace

QWidget* rcedit(QWidget* parent, QLineEdit*& edit, const char* name)
{
    // The edit keeps the text as typed; the arrows step the number it shows at the press,
    // also after the dialog filled it.
    QWidget* box = updownedit(parent, name, "0", 0, 100, edit);
    edit->setFixedWidth(36);
    return box;
}

Tf_advbase::Tf_advbase(tpublic& pub, const tindicatorforms& forms, tadvkind kind, QWidget* parent)
    : QDialog(parent), pub_(pub), forms_(forms)
{
    setWindowTitle(advkindnames[static_cast<std::size_t>(kind)]);
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, "高级条件设置");

    auto* editbox = new QWidget(page);
    editor = new QVBoxLayout(editbox);
    editor->setContentsMargins(0, 0, 0, 0);

    b_add = button(page, "b_add", "添加=>");
    b_replace = button(page, "b_replace", "替换>=");
    b_delete = button(page, "b_delete", "删除<=");
    b_clear = button(page, "b_clear", "全删<<");
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_add, b_replace, b_delete, b_clear})
        buttons->addWidget(b);
    buttons->addStretch();

    ListBox1 = named(new QListWidget(page), "ListBox1");
    ListBox1->setMinimumWidth(220);
    l_total = named(new QLabel("0/0", page), "l_total");
    b_advance = button(page, "b_advance", "高级");
    pm1 = named(new QMenu(this), "pm1");
    QAction* N1 = pm1->addAction("过滤助手");
    N1->setObjectName("N1");
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel("当前序号/总数：", page));
    status->addWidget(l_total);
    status->addStretch();
    status->addWidget(b_advance);
    auto* right = new QVBoxLayout;
    right->addWidget(ListBox1, 1);
    right->addLayout(status);

    auto* row = new QHBoxLayout(page);
    row->addWidget(editbox, 1);
    row->addLayout(buttons);
    row->addLayout(right, 1);

    cb_rc = named(new QCheckBox(this), "cb_rc");
    b_save = button(this, "b_save", "保存");
    b_load = button(this, "b_load", "调出");
    b_ok = button(this, "b_ok", "确定");
    b_cancel = button(this, "b_cancel", "关闭");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cb_rc);
    bottom->addWidget(rcedit(this, e_rc_from, "e_rc_from"));
    bottom->addWidget(new QLabel("<=本级容错<=", this));
    bottom->addWidget(rcedit(this, e_rc_to, "e_rc_to"));
    bottom->addStretch();
    for (QPushButton* b : {b_save, b_load, b_ok, b_cancel})
        bottom->addWidget(b);
    auto* col = new QVBoxLayout(this);
    col->addWidget(tabs, 1);
    col->addLayout(bottom);
    resize(760, 580);

    connect(b_add, &QPushButton::clicked, this, &Tf_advbase::b_addClick);
    connect(b_replace, &QPushButton::clicked, this, &Tf_advbase::b_replaceClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_advbase::b_deleteClick);
    connect(b_clear, &QPushButton::clicked, this, [this] {
        list.clear();
        showlist();
    });
    onchoose(ListBox1, [this] { selectrow(chosenrow(ListBox1)); });
    popuponpress(b_advance, pm1);
    connect(N1, &QAction::triggered, this, &Tf_advbase::N1Click);
    connect(b_save, &QPushButton::clicked, this, &Tf_advbase::b_saveClick);
    connect(b_load, &QPushButton::clicked, this, &Tf_advbase::b_loadClick);
    connect(b_ok, &QPushButton::clicked, this, [this] {
        readrc();
        cond_text = list.cond_text();
        cond_gs = list.cond_gs();
        accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_advbase::addretain()
{
    auto* box = new QGroupBox("符合条件的投注", this);
    rb_retain = named(new QRadioButton("保留", box), "rb_retain");
    rb_delete = named(new QRadioButton("滤除", box), "rb_delete");
    rb_retain->setChecked(true);
    auto* row = new QHBoxLayout(box);
    row->addWidget(rb_retain);
    row->addWidget(rb_delete);
    editor->addWidget(box);
}

void Tf_advbase::fixsize()
{
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

bool Tf_advbase::retain() const
{
    return !rb_delete || !rb_delete->isChecked();
}

void Tf_advbase::setretain(bool on)
{
    if (rb_retain)
        (on ? rb_retain : rb_delete)->setChecked(true);
}

void Tf_advbase::done(int result)
{
    list.close();
    QDialog::done(result);
}

void Tf_advbase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    readrc();
    const std::string label = list.l_total;
    list.show(cond_text, cond_gs);
    list.l_total = label;
    cb_rc->setChecked(list.cb_rc);
    e_rc_from->setText(q(list.e_rc_from));
    e_rc_to->setText(q(list.e_rc_to));
    showlist();
    clearedit();
}

void Tf_advbase::readrc()
{
    list.cb_rc = cb_rc->isChecked();
    list.e_rc_from = e_rc_from->text().toStdString();
    list.e_rc_to = e_rc_to->text().toStdString();
}

void Tf_advbase::showlist()
{
    ListBox1->clear();
    for (const std::string& r : list.rows)
        ListBox1->addItem(q(r));
    ListBox1->setCurrentRow(list.itemindex);
    l_total->setText(q(list.l_total));
}

void Tf_advbase::takechoice()
{
    // A Ctrl+click or Ctrl+Space takes the highlight away: the row is no longer chosen.
    if (list.itemindex >= 0 && chosenrow(ListBox1) < 0) {
        list.select(-1);
        l_total->setText(q(list.l_total));
    }
}

bool Tf_advbase::needselection()
{
    takechoice();
    if (list.itemindex >= 0)
        return true;
    pub_.notifier->showmessage("请先在右边列表中选择要分析的条件。");
    return false;
}

void Tf_advbase::addrows(const std::vector<tadvrow>& rows)
{
    for (const tadvrow& r : rows)
        list.add(r);
    showlist();
}

void Tf_advbase::b_addClick()
{
    if (const std::optional<tadvrow> r = buildrow(false)) {
        list.add(*r);
        showlist();
    }
}

void Tf_advbase::b_replaceClick()
{
    takechoice();
    if (list.itemindex < 0 || list.rows.empty()) {
        pub_.notifier->showmessage("请先在右边列表中选择要替换的条件。");
        return;
    }
    if (const std::optional<tadvrow> r = buildrow(true)) {
        (void)list.replace(*r); // a row is selected: checked above
        showlist();
    }
}

void Tf_advbase::b_deleteClick()
{
    takechoice();
    if (list.itemindex < 0 || list.rows.empty())
        return;
    const int32_t now = list.remove();
    showlist();
    if (now >= 0)
        loadrow(list.rows[static_cast<std::size_t>(now)]);
}

void Tf_advbase::selectrow(int row)
{
    list.select(row);
    l_total->setText(q(list.l_total));
    if (list.itemindex >= 0)
        loadrow(list.rows[static_cast<std::size_t>(list.itemindex)]);
}

std::string Tf_advbase::pick(const char* caption, const char* filter, const std::string& name, bool forsave)
{
    tfilerequest r{caption, filter, folder ? *folder : pub_.exepath, name, forsave, {}};
    if (forsave)
        r.written = [](const std::string& chosen, int32_t) { return withext(chosen, ".fsf"); };
    const tfilechoice c = pub_.notifier->choosefile(r);
    if (!c.path.empty() && folder)
        rememberfolder(*folder, c.path);
    return c.path;
}

void Tf_advbase::b_saveClick()
{
    // The dialog's caption is the name proposed.
    const std::string file = withext(pick("保存文件", fsf_filter, windowTitle().toStdString(), true), ".fsf");
    if (file.empty())
        return;
    readrc();
    (void)list.savefsf(file, *pub_.notifier); // reported
}

void Tf_advbase::b_loadClick()
{
    const std::string file = pick("打开文件", fsf_filter, {}, false);
    if (file.empty())
        return;
    const std::string label = list.l_total;
    // What the controls show goes in first: a file that ends before its flag lines keeps it.
    list.cb_rc = cb_rc->isChecked();
    list.e_rc_from = e_rc_from->text().toStdString();
    list.e_rc_to = e_rc_to->text().toStdString();
    if (list.loadfsf(file, *pub_.notifier) == tpartload::none)
        return;
    list.l_total = label;
    cb_rc->setChecked(list.cb_rc);
    e_rc_from->setText(q(list.e_rc_from));
    e_rc_to->setText(q(list.e_rc_to));
    showlist();
}

void Tf_advbase::N1Click()
{
    const std::optional<tanalysis> a = analysis();
    if (!a || !forms_.f_zbpxz)
        return;
    forms_.f_zbpxz->closeview();
    // An error of the series is reported before the window shows.
    (void)filterzs_formula(pub_, a->formula, a->caption, a->name, *forms_.f_zbpxz, false);
}

QWidget* Tf_advbase::checkbox(const char* title, tchecklist* list, std::array<const char*, 3> buttons)
{
    auto* box = new QGroupBox(title, this);
    list->setParent(box);
    auto* row = new QHBoxLayout;
    constexpr std::array<const char*, 3> captions = {"全选", "全清", "反选"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = button(box, buttons[i], captions[i]);
        connect(b, &QPushButton::clicked, list, [list, i] {
            if (i == 2)
                list->invert();
            else
                list->checkall(i == 0);
        });
        row->addWidget(b);
    }
    auto* col = new QVBoxLayout(box);
    col->addWidget(list, 1);
    col->addLayout(row);
    return box;
}

tchecklist* Tf_advbase::countlist(int32_t last)
{
    auto* counts = named(new tchecklist(this), "clb_gs");
    counts->setcounts(last);
    counts->setcolumns(4); // the counts side by side
    counts->setFixedHeight(50);
    return counts;
}

void Tf_advbase::tickcounts(tchecklist* list, const std::vector<int32_t>& counts)
{
    list->checkall(false);
    for (const int32_t c : counts)
        if (c >= 0 && c < list->count())
            list->setchecked(c, true);
}

std::optional<std::vector<std::string>> Tf_advbase::importlines(const tchecklist* counts)
{
    if (counts->checkedrows().empty()) {
        pub_.notifier->showmessage("导入文件前请先选择好匹配个数!");
        return std::nullopt;
    }
    const std::string file = pick("打开文件", "投注结果文件(*.txt)|*.txt", {}, false);
    if (file.empty())
        return std::nullopt;
    std::optional<std::vector<std::string>> lines = readtextlines(file);
    if (!lines)
        pub_.notifier->showmessage(withcause("无法打开文件：" + file, readfaultwhy(file)));
    return lines;
}

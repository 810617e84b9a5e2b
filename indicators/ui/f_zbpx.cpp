#include "f_zbpx.h"

#include "f_addselfzb.h"
#include "f_fzsr.h"
#include "f_memo.h"
#include "f_zbpxz.h"
#include "u_catalogue.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_selfzbshell.h"
#include "u_zbpx.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The main window's message numbers this page hears.
constexpr int32_t msg_zbsetchanged = 1036;
constexpr int32_t msg_selfzbchanged = 1037;

std::string text(const QLineEdit* e)
{
    return e->text().toStdString();
}

QLineEdit* rangebox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setInputMask("000");
    box->setFixedWidth(48);
    return box;
}

QStringList qlines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << q(line);
    return out;
}

} // namespace

Tf_zbpx::Tf_zbpx(tpublic& pub, const tzbpxdialogs& dialogs, tselfzbshell& shell, QWidget* parent)
    : QWidget(parent), pub_(pub), dialogs_(dialogs), shell_(shell)
{
    setObjectName("f_zbpx");
    setWindowTitle("指标管理");
    pg_zbcollect = named(new QTabWidget(this), "pg_zbcollect");
    ts_selfzb = buildselfzb();
    ts_syszb = buildsyszb();
    ts_zbjs = buildzbjs();
    pg_zbcollect->addTab(ts_selfzb, "编辑自定义指标");
    pg_zbcollect->addTab(ts_syszb, "系统指标");
    pg_zbcollect->addTab(ts_zbjs, "指标检索");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildsource());
    layout->addWidget(pg_zbcollect, 1);
    connect(pg_zbcollect, &QTabWidget::currentChanged, this, [this] { tabshown(); });
}

QWidget* Tf_zbpx::buildsource()
{
    auto* box = new QWidget(this);
    rb_yyzb = named(new QRadioButton("选择已有指标", box), "rb_yyzb");
    rb_selfzb = named(new QRadioButton("手工编辑指标", box), "rb_selfzb");
    rb_yyzb->setChecked(true);
    e_yyzb = named(new QLineEdit("z_num1", box), "e_yyzb");
    e_yyzb->setReadOnly(true);
    e_selfzb = named(new QLineEdit(box), "e_selfzb");
    e_selfzb->setEnabled(false);
    b_fzsr = named(new QPushButton(" 辅助输入", box), "b_fzsr");
    b_fzsr->setEnabled(false);
    e_zbmm = named(new QLineEdit("红号一", box), "e_zbmm");
    me_zbqzfrom = rangebox(box, "me_zbqzfrom");
    me_zbqzto = rangebox(box, "me_zbqzto");
    b_ok = named(new QPushButton("开始剖析    ", box), "b_ok");

    auto* grid = new QGridLayout(box);
    grid->addWidget(rb_yyzb, 0, 0);
    grid->addWidget(e_yyzb, 0, 1);
    grid->addWidget(rb_selfzb, 1, 0);
    grid->addWidget(e_selfzb, 1, 1);
    grid->addWidget(b_fzsr, 1, 2);
    grid->addWidget(new QLabel("指标命名：", box), 2, 0);
    grid->addWidget(e_zbmm, 2, 1);
    grid->addWidget(inrow(box, {me_zbqzfrom, new QLabel("<=指标取值范围<=", box), me_zbqzto}), 3, 1);
    grid->addWidget(b_ok, 3, 2);
    grid->setColumnStretch(1, 1);

    auto* source = new QButtonGroup(box);
    source->addButton(rb_yyzb);
    source->addButton(rb_selfzb);
    connect(source, &QButtonGroup::buttonClicked, this, [this] { sourcechanged(); });
    connect(b_fzsr, &QPushButton::clicked, this, &Tf_zbpx::b_fzsrClick);
    connect(b_ok, &QPushButton::clicked, this, &Tf_zbpx::b_okClick);
    return box;
}

QWidget* Tf_zbpx::buildselfzb()
{
    auto* tab = named(new QWidget(this), "ts_selfzb");
    cb_fz = named(new QComboBox(tab), "cb_fz");
    cb_fz->setMinimumWidth(200);
    b_editfz = named(new QPushButton("编辑分组", tab), "b_editfz");
    lb_save = named(new QListWidget(tab), "lb_save");
    lb_save->viewport()->installEventFilter(this);
    onkeychoice(lb_save, [this] { listclick(); });
    b_simplemodify = named(new QPushButton("简易编辑", tab), "b_simplemodify");
    b_dcselfzb = named(new QPushButton("导出", tab), "b_dcselfzb");
    b_drselfzb = named(new QPushButton("导入", tab), "b_drselfzb");
    b_add = named(new QPushButton("添加", tab), "b_add");
    b_modify = named(new QPushButton("修改", tab), "b_modify");
    b_delete = named(new QPushButton("删除", tab), "b_delete");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("自定义指标分组：", tab));
    top->addWidget(cb_fz);
    top->addWidget(b_editfz);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_simplemodify, b_dcselfzb, b_drselfzb, b_add, b_modify, b_delete})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(lb_save, 1);
    layout->addLayout(buttons);

    connect(cb_fz, &QComboBox::currentIndexChanged, this, [this] { groupchanged(); });
    connect(b_editfz, &QPushButton::clicked, this, &Tf_zbpx::b_editfzClick);
    connect(b_simplemodify, &QPushButton::clicked, this, &Tf_zbpx::b_simplemodifyClick);
    connect(b_dcselfzb, &QPushButton::clicked, this, &Tf_zbpx::b_dcselfzbClick);
    connect(b_drselfzb, &QPushButton::clicked, this, &Tf_zbpx::b_drselfzbClick);
    connect(b_add, &QPushButton::clicked, this, &Tf_zbpx::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_zbpx::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_zbpx::b_deleteClick);
    return tab;
}

QWidget* Tf_zbpx::buildsyszb()
{
    auto* tab = named(new QWidget(this), "ts_syszb");
    tv_syszb = named(new QTreeWidget(tab), "tv_syszb");
    tv_syszb->setHeaderHidden(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(tv_syszb);
    connect(tv_syszb, &QTreeWidget::currentItemChanged, this, [this] { treechanged(); });
    return tab;
}

QWidget* Tf_zbpx::buildzbjs()
{
    auto* tab = named(new QWidget(this), "ts_zbjs");
    rb_js_zbcode = named(new QRadioButton("按指标代码检索", tab), "rb_js_zbcode");
    rb_js_zbcaption = named(new QRadioButton("按指标名称检索", tab), "rb_js_zbcaption");
    rb_js_zbcode->setChecked(true);
    e_js_zbcode = named(new QLineEdit(tab), "e_js_zbcode");
    e_js_zbcaption = named(new QLineEdit(tab), "e_js_zbcaption");
    b_js = named(new QPushButton("开始检索", tab), "b_js");
    m_js_result = named(new QPlainTextEdit(tab), "m_js_result");
    m_js_result->setReadOnly(true);
    auto* grid = new QGridLayout;
    grid->addWidget(rb_js_zbcode, 0, 0);
    grid->addWidget(e_js_zbcode, 0, 1);
    grid->addWidget(rb_js_zbcaption, 1, 0);
    grid->addWidget(e_js_zbcaption, 1, 1);
    grid->addWidget(b_js, 1, 2);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(grid);
    layout->addWidget(m_js_result, 1);
    connect(b_js, &QPushButton::clicked, this, &Tf_zbpx::b_jsClick);
    return tab;
}

void Tf_zbpx::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (returnshow_.showing())
        tabshown(); // what changed while the page was hidden shows now
}

void Tf_zbpx::onmessage(int32_t message)
{
    const bool showntab = (message == msg_selfzbchanged && pg_zbcollect->currentWidget() == ts_selfzb) ||
                          (message == msg_zbsetchanged && pg_zbcollect->currentWidget() == ts_syszb);
    if (!showntab)
        return;
    if (isVisible())
        tabshown();
    else
        returnshow_.hold();
}

void Tf_zbpx::tabshown()
{
    if (pg_zbcollect->currentWidget() == ts_selfzb)
        showselfzb();
    else if (pg_zbcollect->currentWidget() == ts_syszb)
        showsyszb();
}

// ---- 开始剖析 and the source of the indicator

void Tf_zbpx::b_okClick()
{
    tzbpxsource src;
    src.yyzb = rb_yyzb->isChecked();
    src.yyzbtext = text(e_yyzb);
    src.selfzb = text(e_selfzb);
    src.zbmm = text(e_zbmm);
    // As shown: a blank left inside the mask stays and is refused, not closed up.
    src.from = me_zbqzfrom->displayText().toStdString();
    src.to = me_zbqzto->displayText().toStdString();
    (void)zbpxstart(pub_, dialogs_.zbpxz, src); // a formula or range that fails is reported; the draws stay
}

void Tf_zbpx::analyse(const std::string& code, const std::string& name, const std::string& from,
                      const std::string& to)
{
    e_yyzb->setText(q(code));
    e_zbmm->setText(q(name));
    me_zbqzfrom->setText(q(from));
    me_zbqzto->setText(q(to));
    rb_yyzb->setChecked(true);
    sourcechanged();
    b_okClick();
}

void Tf_zbpx::sourcechanged()
{
    const bool yyzb = rb_yyzb->isChecked();
    if (yyzb) {
        (void)getsyszbinfo(pub_, text(e_yyzb)); // a key outside the catalogue gets an empty caption and 0..0
    } else {
        e_zbmm->setText("自定义指标");
        me_zbqzfrom->clear();
        me_zbqzto->clear();
    }
    e_yyzb->setEnabled(yyzb);
    e_selfzb->setEnabled(!yyzb);
    b_fzsr->setEnabled(!yyzb);
}

void Tf_zbpx::b_fzsrClick()
{
    dialogs_.fzsr.e_fzsr->clear();
    if (dialogs_.fzsr.exec() == QDialog::Accepted)
        e_selfzb->setText(dialogs_.fzsr.e_fzsr->text());
}

// ---- 编辑自定义指标

int32_t Tf_zbpx::group() const
{
    return cb_fz->currentIndex();
}

int32_t Tf_zbpx::selectedline() const
{
    const QList<QListWidgetItem*> items = lb_save->selectedItems();
    return items.isEmpty() ? -1 : lb_save->row(items.first());
}

void Tf_zbpx::selectline(int32_t line)
{
    if (line >= 0 && line < lb_save->count()) {
        lb_save->setCurrentRow(line);
    } else {
        lb_save->clearSelection();
        lb_save->setCurrentRow(-1);
    }
}

void Tf_zbpx::showselfzb()
{
    const int32_t keep = zbpxkeepgroup(pub_.zbcollect, group());
    {
        const QSignalBlocker quiet(cb_fz);
        cb_fz->clear();
        cb_fz->addItems(qlines(zbpxgroupnames(pub_.zbcollect)));
        cb_fz->setCurrentIndex(keep);
    }
    groupchanged();
}

void Tf_zbpx::groupchanged()
{
    lb_save->clear();
    const int32_t g = group();
    if (g < 0 || g >= static_cast<int32_t>(zbpxgroupnames(pub_.zbcollect).size()))
        return;
    lb_save->addItems(qlines(zbpxlines(pub_.zbcollect.selfgroups[std::size_t(g)])));
    selectline(0);
}

bool Tf_zbpx::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere on the list, on a line or beside the lines, takes what is selected.
    // The press has selected the line already.
    if (watched == lb_save->viewport() && event->type() == QEvent::MouseButtonRelease)
        listclick();
    return QWidget::eventFilter(watched, event);
}

void Tf_zbpx::listclick()
{
    rb_yyzb->setChecked(true);
    sourcechanged();
    const int32_t line = selectedline();
    if (line < 0) {
        pub_.notifier->showmessage("请在列表框中单击你要输入的内容");
        return;
    }
    const tzbpxentry e = zbpxsplit(lb_save->item(line)->text().toStdString(), true);
    e_yyzb->setText(q(e.code));
    e_zbmm->setText(q(e.name));
    me_zbqzfrom->clear();
    me_zbqzto->clear();
}

void Tf_zbpx::b_addClick()
{
    const int32_t g = group();
    if (!zbpxcanadd(pub_, g))
        return;
    Tf_addselfzb& dlg = dialogs_.addselfzb;
    dlg.Edit1->clear();
    dlg.Edit2->clear();
    dlg.setWindowTitle("添加自定义指标");
    if (dlg.exec() != QDialog::Accepted)
        return;
    selectline(zbpxadd(pub_, shell_, g, text(dlg.Edit1), text(dlg.Edit2)));
}

void Tf_zbpx::b_modifyClick()
{
    const int32_t g = group(), line = selectedline();
    if (!zbpxcanmodify(pub_, g, line))
        return;
    const tzbcollect_node_data_type& e = pub_.zbcollect.selfgroups[std::size_t(g)].item(line + 1);
    Tf_addselfzb& dlg = dialogs_.addselfzb;
    dlg.Edit1->setText(q(e.zb_code));
    dlg.Edit2->setText(q(e.zb_name));
    dlg.setWindowTitle("修改自定义指标");
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (zbpxmodify(pub_, shell_, g, line, text(dlg.Edit1), text(dlg.Edit2)))
        selectline(line);
}

void Tf_zbpx::b_deleteClick()
{
    const int32_t g = group(), line = selectedline();
    if (zbpxcandelete(pub_, g, line))
        selectline(zbpxdelete(pub_, shell_, g, line));
}

void Tf_zbpx::b_simplemodifyClick()
{
    const int32_t g = group();
    if (!zbpxhasgroup(pub_, g))
        return;
    dialogs_.memo.setlines(zbpxlines(pub_.zbcollect.selfgroups[std::size_t(g)]));
    while (dialogs_.memo.exec() == QDialog::Accepted) {
        const std::vector<std::string> edited = dialogs_.memo.lines();
        if (zbpxsimpleedit(pub_, shell_, g, edited))
            break;
        dialogs_.memo.setlines(edited); // refused: the text comes back to be corrected
    }
}

void Tf_zbpx::b_editfzClick()
{
    dialogs_.memo.setlines(zbpxgroupnames(pub_.zbcollect));
    while (dialogs_.memo.exec() == QDialog::Accepted) {
        const std::vector<std::string> edited = dialogs_.memo.lines();
        if (zbpxeditgroups(pub_, shell_, edited))
            break;
        dialogs_.memo.setlines(edited); // refused: the text comes back to be corrected
    }
}

void Tf_zbpx::b_dcselfzbClick()
{
    (void)zbpxexport(pub_, group()); // reported
}

void Tf_zbpx::b_drselfzbClick()
{
    (void)zbpximport(pub_, shell_, group()); // reported; the group stays
}

// ---- 系统指标

void Tf_zbpx::showsyszb()
{
    {
        const QSignalBlocker quiet(tv_syszb);
        fillzbtree(tv_syszb, zbpxsystree(pub_.zbcollect), true);
    }
    // The second node in tree order: the first entry of the first group.
    QTreeWidgetItemIterator it(tv_syszb);
    if (*it && *++it)
        tv_syszb->setCurrentItem(*it);
}

void Tf_zbpx::treechanged()
{
    const QTreeWidgetItem* item = tv_syszb->currentItem();
    if (!item || item->data(0, zbcoderole).isNull())
        return;
    const QString code = item->data(0, zbcoderole).toString();
    const QString label = item->text(0);
    const qsizetype blank = label.indexOf(' ');
    e_yyzb->setText(code);
    e_zbmm->setText(blank < 0 ? code : label.left(blank));
}

// ---- 指标检索

void Tf_zbpx::b_jsClick()
{
    const bool bycode = rb_js_zbcode->isChecked();
    const std::vector<std::string> lines =
        zbpxlookup(pub_.zbcollect, bycode, text(bycode ? e_js_zbcode : e_js_zbcaption));
    m_js_result->setPlainText(qlines(lines).join('\n'));
    m_js_result->moveCursor(QTextCursor::Start);
}

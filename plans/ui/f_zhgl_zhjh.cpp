// The plans page's second part: the comprehensive-plan tab, the two draw lists and their
// panel switches, the formula search launcher, and the hand-overs of the forecast (to the
// number-group page, to groups, to chat windows).
#include "f_zhgl.h"

#include "f_jhfatj.h"
#include "f_memo.h"
#include "f_zhgl_searchgs.h"
#include "u_drawentry.h"
#include "u_drawgrid.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_numberedit.h"
#include "u_public.h"
#include "u_text.h"
#include "u_xdochat.h"
#include "u_zhglcells.h"
#include "u_zhglcond.h"
#include "u_zhgljh.h"
#include "u_zhglresult.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

int32_t editint(const QLineEdit* e)
{
    return textint(e->text().toStdString()).value_or(0);
}

std::string memotext(const QPlainTextEdit* m)
{
    return m->toPlainText().replace('\n', "\r\n").toStdString();
}

} // namespace

tdrawgrid* Tf_zhgl::drawgrid(QWidget* parent, const char* name)
{
    const bool search = std::string_view(name) == "sg_ssjh_kjh";
    auto* g = named(new tdrawgrid(pub_, search ? ssjhdrawtext : zhjhdrawtext, parent), name);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setItemDelegate(new tgridcells(false, g));
    g->setColumnWidth(0, g->fontMetrics().horizontalAdvance(search ? " 0526001 " : " 20110526001 "));
    sizedrawgrid(g);
    return g;
}

// The numbers column fits the kind's draws: a lotto row of eleven numbers, or seven digits.
void Tf_zhgl::sizedrawgrid(tdrawgrid* g)
{
    const bool lotto = pub_.curcp().ltorsz == 1;
    const QFontMetrics fm = (sg_ssjh_kjh ? sg_ssjh_kjh : g)->fontMetrics();
    g->setColumnWidth(1, fm.horizontalAdvance(lotto ? "  01 02 03 04 05 06 07 08 09 10 11  " : " 1234567 "));
    g->setFixedWidth(g->columnWidth(0) + g->columnWidth(1) + 24);
}

QPushButton* Tf_zhgl::panelswitch(QWidget* parent, const char* name, QWidget* target)
{
    auto* p = named(new QPushButton(">>", parent), name);
    p->setFixedWidth(18);
    p->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(p, &QPushButton::clicked, this, [p, target] {
        const bool hide = p->text() != "<<";
        p->setText(hide ? "<<" : ">>");
        target->setVisible(!hide);
    });
    return p;
}

QWidget* Tf_zhgl::buildzhjh()
{
    auto* sheet = named(new QWidget(pc_zhgl), "ts_zhjh");
    lb_zhjh_group = named(new QListWidget(sheet), "lb_zhjh_group");
    lb_zhjh_group->setFixedWidth(150);
    lb_zhjh_group->setItemDelegate(new troundeditems(lb_zhjh_group));
    m_zhjh = named(new QPlainTextEdit(sheet), "m_zhjh");
    m_zhjh->setReadOnly(true);
    m_zhjh->setLineWrapMode(QPlainTextEdit::NoWrap);
    b_zhjh_set = named(new QPushButton("综合计划设置   ", sheet), "b_zhjh_set");
    b_zhjh_set->setEnabled(false); // the main window links it to the settings page
    b_zhjh_qf = named(new QPushButton("群发当前计划   ", sheet), "b_zhjh_qf");
    b_fahz = named(new QPushButton("方案汇总", sheet), "b_fahz");
    sg_zhjh_kjh = drawgrid(sheet, "sg_zhjh_kjh");
    p_zhjh_ifshow = panelswitch(sheet, "p_zhjh_ifshow", sg_zhjh_kjh);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_zhjh_set, b_zhjh_qf, b_fahz})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addLayout(buttons);
    middle->addWidget(m_zhjh, 1);
    auto* columns = new QHBoxLayout(sheet);
    columns->addWidget(lb_zhjh_group);
    columns->addLayout(middle, 1);
    columns->addWidget(p_zhjh_ifshow);
    columns->addWidget(sg_zhjh_kjh);

    onchoose(lb_zhjh_group, [this] { showzhjh(); });
    connect(b_zhjh_qf, &QPushButton::clicked, this, &Tf_zhgl::deliverjh);
    connect(b_fahz, &QPushButton::clicked, this, [this] {
        f_jhfatj->prepare();
        f_jhfatj->show();
    });
    return sheet;
}

void Tf_zhgl::builddialogs()
{
    chat = std::make_unique<txdochat>(this);
    f_memo = new Tf_memo(this);
    f_zhgl_searchgs = new Tf_zhgl_searchgs(zhgl_, f_memo, this);
    f_jhfatj = new Tf_jhfatj(this);
}

void Tf_zhgl::connectssjh2()
{
    lb_ssjh_item_style->setItemDelegate(new troundeditems(lb_ssjh_item_style));
    connect(b_deliver, &QPushButton::clicked, this, &Tf_zhgl::deliverjh);
    connect(b_cond, &QPushButton::clicked, this, &Tf_zhgl::b_condClick);
    connect(b_yctozh, &QPushButton::clicked, this, &Tf_zhgl::b_yctozhClick);
    connect(b_ssjh_search, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_searchClick);
}

void Tf_zhgl::fillzhjhgroups()
{
    const QSignalBlocker block(lb_zhjh_group);
    lb_zhjh_group->clear();
    for (const tzhgl_zhjh_item& g : pub_.cpdatainfo.zhjh)
        lb_zhjh_group->addItem(q(g.name));
    lb_zhjh_group->setCurrentRow(0);
}

void Tf_zhgl::ts_zhjhShow()
{
    fillzhjhdrawlist();
    showzhjh();
}

void Tf_zhgl::showzhjh()
{
    setplanfontsize(m_zhjh, pub_.cpdatainfo.i_zhjh_font_size);
    QStringList lines;
    for (const std::string& l : zhjhlines(zhgl_, lb_zhjh_group->currentRow()))
        lines << q(l);
    m_zhjh->setPlainText(lines.join('\n'));
}

void Tf_zhgl::filldrawlist()
{
    sizedrawgrid(sg_ssjh_kjh);
    sg_ssjh_kjh->filldraws();
}

void Tf_zhgl::fillzhjhdrawlist()
{
    sizedrawgrid(sg_zhjh_kjh);
    sg_zhjh_kjh->filldraws();
}

void Tf_zhgl::deliverjh()
{
    const bool search = pc_zhgl->currentWidget() == ts_ssjh;
    if (search)
        m_ssjh->selectAll();
    ::deliverjh(pub_, *chat,
                delivertext(pub_, search, memotext(m_ssjh), memotext(zhresult->m_zh_result), memotext(m_zhjh)));
}

// With no item selected the first is taken.
namespace {

int32_t itemortfirst(QListWidget* list, int32_t i)
{
    if (i >= 0 || list->count() == 0)
        return i;
    list->setCurrentRow(0);
    return 0;
}

} // namespace

void Tf_zhgl::b_condClick()
{
    const int32_t i = itemortfirst(lb_ssjh_item_style, currentitem());
    if (i < 0)
        return;
    // A count that is no number adds no condition.
    if (const std::optional<int32_t> h = editnumber(e_ssjh_hmgs, *pub_.notifier))
        (void)zhgl_condclick(zhgl_, i, *h, combo_ssjh_style->currentIndex()); // a message said why
}

void Tf_zhgl::b_yctozhClick()
{
    const int32_t i = currentitem();
    if (!zhresult->list.yctozh(zhgl_, i, e_ssjh_hmgs->text().toStdString(), combo_ssjh_style->currentIndex(),
                               cb_ssjh_getzh->isChecked()))
        return;
    zhresult->showgrouplist();
    // The shown list goes through the menu's own 直转组, wait notice and all.
    if (zhgl_.item(i).item_type == "组选大底")
        zhresult->item("n_dtoz")->trigger();
}

void Tf_zhgl::b_ssjh_searchClick()
{
    const int32_t i = itemortfirst(lb_ssjh_item_style, currentitem());
    if (i < 0)
        return;
    tzhgl_ssjh_item_data& it = zhgl_.item(i);
    f_zhgl_searchgs->item = i;
    f_zhgl_searchgs->searchgs_plantype = it.item_type;
    f_zhgl_searchgs->fixqsq = e_ssjh_fix_qsq->text().toStdString();
    f_zhgl_searchgs->styletext = combo_ssjh_style->currentText().toStdString();
    const t_s_dm& dm = pub_.workdm;
    int32_t count = editint(e_ssjh_qs);
    if (rb_ssjh_onlytoday->isChecked()) {
        // The rows of the last draw's day, by the first ten characters of the draw time.
        const auto dayof = [&dm](int32_t k) {
            return std::string(dm.record(k).timetext, std::min<std::size_t>(dm.record(k).timelen, 10));
        };
        int32_t r = dm.recordcount();
        while (r > 1 && dayof(r - 1) == dayof(dm.recordcount()))
            --r;
        count = dm.recordcount() - r + 1;
    } else if (cb_ssjh_fix_qsq->isChecked()) {
        const int32_t r = findissue(dm, editint(e_ssjh_fix_qsq));
        if (r > 0)
            count = dm.recordcount() - r + 1;
        else {
            if (dm.recordcount() > 0)
                e_ssjh_fix_qsq->setText(QString::number(dm.record(1).fields[0]));
            count = dm.recordcount();
        }
    }
    f_zhgl_searchgs->m_state->setPlainText(q(ssjhtitle(pub_, it)) + "  运算期数：" + QString::number(count) + "期\n搜索进度：");
    if (f_zhgl_searchgs->exec() != QDialog::Accepted || f_zhgl_searchgs->searchgs_result.empty())
        return;
    e_ssjh_gs->setText(q(f_zhgl_searchgs->searchgs_result));
    b_ssjh_apply->click();
}

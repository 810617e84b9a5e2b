#include "u_zhglresult.h"

#include "f_jqys.h"
#include "f_zh_gs.h"
#include "f_zq_lczh.h"
#include "u_formparts.h"
#include "u_groupforms.h"
#include "u_public.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

struct tmenuitem {
    const char* caption;
    const char* name;
    void (tzhglresult::*handler)();
};

} // namespace

tzhglresult::tzhglresult(tpublic& pub, QFrame* panel, const tgroupforms& groups) : QObject(panel), list(pub)
{
    setObjectName("zhglresult");
    list.folder = pub.exepath;
    m_zh_result = named(new QPlainTextEdit(panel), "m_zh_result");
    m_zh_result->setLineWrapMode(QPlainTextEdit::NoWrap);
    l_zh_count = named(new QLabel("计划组号：0注", panel), "l_zh_count");
    BitBtn1 = named(new QPushButton("计划组号结果处理", panel), "BitBtn1");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(l_zh_count);
    layout->addWidget(m_zh_result, 1);
    layout->addWidget(BitBtn1);

    f_zh_gs = groups.f_zh_gs;
    f_zq_lczh = groups.f_zq_lczh;
    f_jqys = groups.f_jqys;

    pm_result = named(new QMenu(panel), "pm_result");
    const std::array<tmenuitem, 11> items = {{
        {"直转组", "n_dtoz", &tzhglresult::n_dtozClick},
        {"组转直", "n_ztod", &tzhglresult::n_ztodClick},
        {"按类型分开显示", "n_ssjh_seperate", nullptr},
        {"复制组号", "n_copyzh", &tzhglresult::n_copyzhClick},
        {"保存组号", "n_savezh", &tzhglresult::n_savezhClick},
        {"载入组号", "n_loadzh", &tzhglresult::n_loadzhClick},
        {"打印组号", "n_printzh", &tzhglresult::n_printzhClick},
        {"组号格式", "n_zh_gs", &tzhglresult::n_zh_gsClick},
        {"滤除组号", "n_zq_lczh", &tzhglresult::n_zq_lczhClick},
        {"清空组号", "n_zq_clearzh", &tzhglresult::n_zq_clearzhClick},
        {"交集运算", "n_jqys", &tzhglresult::n_jqysClick},
    }};
    for (const tmenuitem& m : items) {
        QAction* action = named(pm_result->addAction(m.caption), m.name);
        if (m.handler)
            connect(action, &QAction::triggered, this, [this, h = m.handler] { (this->*h)(); });
    }
    // No action: the entry follows the play way only.
    n_ssjh_seperate = item("n_ssjh_seperate");
    connect(BitBtn1, &QPushButton::pressed, this, [this] {
        pm_result->popup(BitBtn1->mapToGlobal(QPoint(0, BitBtn1->height())));
        BitBtn1->setDown(false);
    });
}

QAction* tzhglresult::item(const char* name) const
{
    return pm_result->findChild<QAction*>(name);
}

void tzhglresult::showgrouplist()
{
    QStringList lines;
    for (const std::string& l : list.lines())
        lines << q(l);
    m_zh_result->setPlainText(lines.join('\n'));
    m_zh_result->moveCursor(QTextCursor::Start);
    l_zh_count->setText(q(list.countlabel()));
}

std::vector<std::string> tzhglresult::memolines() const
{
    std::vector<std::string> lines;
    for (const QString& l : m_zh_result->toPlainText().split('\n'))
        lines.push_back(l.toStdString());
    return lines;
}

void tzhglresult::readgrouplist()
{
    list.groups = list.readgrouplist(memolines());
}

void tzhglresult::n_dtozClick()
{
    const twaitnotice wait(*list.pub.notifier, "正在转换中，请稍候...");
    readgrouplist();
    list.n_dtoz();
    showgrouplist();
}

void tzhglresult::n_ztodClick()
{
    const twaitnotice wait(*list.pub.notifier, "正在转换中，请稍候...");
    readgrouplist();
    if (list.n_ztod())
        showgrouplist();
}

void tzhglresult::n_copyzhClick()
{
    QApplication::clipboard()->setText(m_zh_result->toPlainText().replace('\n', "\r\n"));
}

void tzhglresult::n_savezhClick()
{
    (void)list.n_savezh(memolines()); // reported
}

void tzhglresult::n_loadzhClick()
{
    if (list.n_loadzh())
        showgrouplist();
}

void tzhglresult::n_printzhClick()
{
    list.n_printzh(memolines());
}

void tzhglresult::n_zh_gsClick()
{
    f_zh_gs->Edit1->setText(QString::number(list.pub.cpdatainfo.i_zhgl_zh_count_per_row));
    if (f_zh_gs->exec() == QDialog::Accepted)
        (void)list.n_zh_gs(f_zh_gs->Edit1->text().toStdString()); // refused with its message
}

void tzhglresult::n_zq_lczhClick()
{
    f_zq_lczh->usefolder(list.folder);
    if (f_zq_lczh->exec() != QDialog::Accepted)
        return;
    readgrouplist();
    list.n_zq_lczh(f_zq_lczh->lines());
    showgrouplist();
}

void tzhglresult::n_zq_clearzhClick()
{
    m_zh_result->clear();
    list.n_zq_clearzh();
}

void tzhglresult::n_jqysClick()
{
    f_jqys->usefolder(list.folder);
    if (f_jqys->exec() != QDialog::Accepted)
        return;
    (void)list.n_jqys(f_jqys->resultlines()); // reported
    showgrouplist();
}

// The number-group window's side of the hand-overs of other pages: the special zone's memos
// and the blue-number result list, the rows appended with the caller's line, and the tab
// brought forward afterwards.
#include "f_zh.h"

#include "u_formparts.h"
#include "u_zh.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

void showlines(QListWidget* list, const std::vector<std::string>& lines)
{
    list->clear();
    for (const std::string& line : lines)
        list->addItem(q(line));
}

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setReadOnly(true);
    m->setMaximumHeight(60);
    return m;
}

} // namespace

void Tf_zh::buildhandover()
{
    auto* fq = qobject_cast<QBoxLayout*>(ts_fqgl->layout());
    m_fqkxhm = memo(ts_fqgl, "m_fqkxhm");
    m_fqdm = memo(ts_fqgl, "m_fqdm");
    fq->insertWidget(0, new QLabel("副区可选号码", ts_fqgl));
    fq->insertWidget(1, m_fqkxhm);
    fq->insertWidget(2, new QLabel("副区胆码", ts_fqgl));
    fq->insertWidget(3, m_fqdm);
    lb_bluefilter = named(new QListWidget(ts_lhgl), "lb_bluefilter");
    lb_bluefilter->setMaximumWidth(120);
    auto* lh = qobject_cast<QBoxLayout*>(ts_lhgl->layout());
    lh->setDirection(QBoxLayout::LeftToRight);
    lh->insertWidget(0, lb_bluefilter);
}

bool Tf_zh::appendselfcond(const tselfcond_item& row, const std::string& line)
{
    if (!handselfcond(page, row, line))
        return false;
    showlists();
    return true;
}

bool Tf_zh::appendselfcond_ws(const tselfcond_item& row, const std::string& line)
{
    if (!handselfcond_ws(page, row, line))
        return false;
    showlists();
    return true;
}

bool Tf_zh::appendselfzb(const tselfzbnode& row, const std::string& line)
{
    if (!handselfzb(page, row, line))
        return false;
    showlists();
    return true;
}

bool Tf_zh::appendfqselfzb(const tselfzbnode& row, const std::string& line)
{
    if (!handfqselfzb(page, row, line))
        return false;
    showlists();
    return true;
}

void Tf_zh::setfqnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text)
{
    handfqnumbers(page, dm, flagged, text);
    (dm ? m_fqdm : m_fqkxhm)->setPlainText(q(text));
}

void Tf_zh::setbluefilter(const std::vector<int32_t>& numbers)
{
    handbluefilter(page, numbers);
    showlines(lb_bluefilter, page.fq.lb_bluefilter);
}

bool Tf_zh::replaceresult(const std::vector<std::vector<uint8_t>>& groups)
{
    if (!handresult(page, groups))
        return false;
    showresult();
    return true;
}

void Tf_zh::showplace(tzhplace place)
{
    switch (place) {
    case tzhplace::selfcond:
        p_hmzh->setCurrentWidget(ts_zqgl);
        PageControl2->setCurrentWidget(ts_zh_selfcond);
        break;
    case tzhplace::selfzb: // the condition tab alone; the outer page stays where the user left it
        PageControl2->setCurrentWidget(ts_zh_selfzb);
        break;
    case tzhplace::selfcond_ws:
        p_hmzh->setCurrentWidget(ts_zqgl);
        PageControl2->setCurrentWidget(ts_zh_selfcond_ws);
        break;
    case tzhplace::bluefilter: p_hmzh->setCurrentWidget(ts_lhgl); break;
    case tzhplace::fqgl: p_hmzh->setCurrentWidget(ts_fqgl); break;
    }
}

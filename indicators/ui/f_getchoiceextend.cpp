#include "f_getchoiceextend.h"

#include "u_choicetools.h"
#include "u_dialogparts.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int tilesize = 25;
}

Tf_getchoiceextend::Tf_getchoiceextend(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_getchoiceextend");
    setWindowTitle("取值选择");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setbackground(this, moneygreen);
    for (int i = 0; i < choicelabelcount; ++i) {
        QLabel* l = new QLabel(q(inttostr2(i)), this);
        l->setObjectName(QString("tile%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(tilesize, tilesize);
        setbackground(l, normalcolour);
        l->installEventFilter(this);
        l->hide();
        valuelabels[std::size_t(i)] = l;
    }
    tchoicetoolset set;
    set.lastdivisor = 5;
    set.picker = false;
    set.twojz = true;
    set.changedigits = 2;
    set.applycaption = " 按条件选择  ";
    GroupBox1 = new tchoicetoolbox(set, this);
    gb_oper = named(new QGroupBox(this), "gb_oper");
    b_reset = named(new QPushButton("重置", gb_oper), "b_reset");
    b_allsel = named(new QPushButton("全选", gb_oper), "b_allsel");
    b_allnotsel = named(new QPushButton("全不选", gb_oper), "b_allnotsel");
    b_reverse = named(new QPushButton("反选", gb_oper), "b_reverse");
    b_ok = named(new QPushButton("确定", gb_oper), "b_ok");
    b_cancel = named(new QPushButton("取消", gb_oper), "b_cancel");
    b_filterzs = named(new QPushButton("过滤助手", gb_oper), "b_filterzs");
    b_filterzs->hide();
    auto* buttons = new QHBoxLayout(gb_oper);
    for (QPushButton* b : {b_reset, b_allsel, b_allnotsel, b_reverse, b_ok, b_cancel, b_filterzs})
        buttons->addWidget(b);
    GroupBox1->adjustSize();
    gb_oper->adjustSize();

    connect(b_reset, &QPushButton::clicked, this, &Tf_getchoiceextend::b_resetClick);
    connect(b_allsel, &QPushButton::clicked, this, [this] { forrange([this](int32_t n) { setselected(n, true); }); });
    connect(b_allnotsel, &QPushButton::clicked, this, [this] { forrange([this](int32_t n) { setselected(n, false); }); });
    connect(b_reverse, &QPushButton::clicked, this,
            [this] { forrange([this](int32_t n) { setselected(n, !isselected(n)); }); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(GroupBox1->b_tjxz, &QPushButton::clicked, this, &Tf_getchoiceextend::b_tjxzClick);
    (void)layoutchoicelabels(1, 33, 0); // a range the tiles hold
}

bool Tf_getchoiceextend::layoutchoicelabels(int32_t first, int32_t last, int32_t value)
{
    tchoicelayout layout;
    layout.groupbox1_height = GroupBox1->height();
    layout.gb_oper_height = gb_oper->height();
    // The tiles where they stand: a reversed range hangs the groups under tile last as it is.
    for (int i = 0; i < choicelabelcount; ++i) {
        const QLabel* l = valuelabels[std::size_t(i)];
        layout.labels[std::size_t(i)] = {!l->isHidden(), l->x(), l->y()};
    }
    try {
        if (first < 0 || last >= choicelabelcount)
            throw erangeerror();
        ::layoutchoicelabels(layout, static_cast<uint8_t>(first), static_cast<uint8_t>(last), value);
    } catch (const erangeerror&) {
        pub_.notifier->showmessage("号码范围" + std::to_string(first) + "-" + std::to_string(last) + "超出了可选的00-" +
                                   std::to_string(choicelabelcount - 1));
        return false;
    }
    minvalue = layout.minvalue;
    maxvalue = layout.maxvalue;
    curvalue = layout.curvalue;
    for (int i = 0; i < choicelabelcount; ++i) {
        const tchoicelabel& l = layout.labels[std::size_t(i)];
        valuelabels[std::size_t(i)]->move(l.left, l.top);
        valuelabels[std::size_t(i)]->setVisible(l.visible);
    }
    GroupBox1->move(choicelabelmargin, layout.groupbox1_top);
    GroupBox1->setVisible(layout.groupbox1_visible);
    gb_oper->move(choicelabelmargin, layout.gb_oper_top);
    const int tileswidth = choicelabelsperrow * choicelabelpitch + choicelabelmargin;
    const int width = std::max({tileswidth, GroupBox1->width(), gb_oper->width()}) + 2 * choicelabelmargin;
    setFixedSize(width, layout.clientheight);
    return true;
}

bool Tf_getchoiceextend::isselected(int32_t n) const
{
    return n >= 0 && n < choicelabelcount &&
           valuelabels[std::size_t(n)]->palette().color(QPalette::Window) == selectedcolour;
}

void Tf_getchoiceextend::setselected(int32_t n, bool selected)
{
    if (n >= 0 && n < choicelabelcount)
        setbackground(valuelabels[std::size_t(n)], selected ? selectedcolour : normalcolour);
}

template <class F>
void Tf_getchoiceextend::forrange(F f)
{
    for (int32_t n = minvalue; n <= maxvalue; ++n)
        f(n);
}

void Tf_getchoiceextend::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
    b_resetClick();
    if (presetmode == -1 || presetmode == -2)
        for (int32_t n = 1; n <= std::min<int32_t>(pub_.zmax, choicelabelcount - 1); ++n)
            if (presetflags[std::size_t(n)])
                setselected(n, true);
}

void Tf_getchoiceextend::b_resetClick()
{
    forrange([this](int32_t n) { setselected(n, false); });
    GroupBox1->reset();
}

void Tf_getchoiceextend::b_tjxzClick()
{
    const tchoiceselection sel = selectchoices(GroupBox1->tools(), minvalue, maxvalue, curvalue);
    if (!sel.message.empty())
        pub_.notifier->showmessage(sel.message);
    forrange([&](int32_t n) { setselected(n, sel.checked[std::size_t(n - minvalue)]); });
}

bool Tf_getchoiceextend::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto it = std::ranges::find(valuelabels, watched);
        if (it != valuelabels.end()) {
            const auto n = static_cast<int32_t>(it - valuelabels.begin());
            setselected(n, !isselected(n));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The images of the analysis window that plot figures rather than draws: 按期数分段走势
// (one figure per segment of draws) and 单个取值遗漏走势 (the omissions of one value).
#include "f_zbpxz.h"

#include "u_errors.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbpxzfbpaint.h"
#include "u_zbpxzpaint.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

bool lastisforecast(const t_s_dm& dm)
{
    return !dm.isempty() && dm.record(dm.recordcount()).fields[0] == qh_predict;
}

// The image in a panel of its own, the settings row over it and its scroll bar under it.
QWidget* imagepanel(QWidget* tab, const char* name, tzbpxzimage*& image, const char* imagename)
{
    auto* panel = named(new QWidget(tab), name);
    image = named(new tzbpxzimage(panel), imagename);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    return panel;
}

// A scroll bar set without telling its handler.
void setbar(QScrollBar* sb, int maximum, int position)
{
    const QSignalBlocker quiet(sb);
    sb->setRange(1, std::max(maximum, 1));
    sb->setPageStep(10);
    sb->setValue(position);
}

} // namespace

void Tf_zbpxz::createqd()
{
    QWidget* t = ts_sjzfdzs;
    QStringList lengths, adjusts, figures;
    for (int32_t l : qdlengths)
        lengths << QString::number(l);
    for (int32_t a = qd_maxadjust; a >= -qd_maxadjust; --a)
        adjusts << QString::number(a);
    for (std::string_view f : qdfigures)
        figures << q(std::string(f));
    cb_qdcd = zbpxzlistcombo(t, "cb_qdcd", lengths, int(lengths.indexOf("5")));
    cb_wztj = zbpxzlistcombo(t, "cb_wztj", adjusts, int(adjusts.indexOf("1")));
    // Any length or adjustment may be typed, also beyond the items: the newest segment may
    // hold any count.
    for (QComboBox* cb : {cb_qdcd, cb_wztj}) {
        typedbox(cb);
    }
    cb_xslr = zbpxzlistcombo(t, "cb_xslr", figures, 0);
    p_sjzfdzs = imagepanel(t, "p_sjzfdzs", i_sjzfdzs, "i_sjzfdzs");
    sb_sjzfdzs_h = zbpxzimagebar(t, "sb_sjzfdzs_h");
    zbpxzimagetab(t,
              {new QLabel("区段长度：", t), cb_qdcd, new QLabel("位置调节：", t), cb_wztj, new QLabel("显示内容：", t),
               cb_xslr},
              p_sjzfdzs, sb_sjzfdzs_h);

    connect(cb_xslr, &QComboBox::currentIndexChanged, this, &Tf_zbpxz::qdchanged);
    // Typed, picked or set; a text that is no whole number says so at the change.
    for (QComboBox* cb : {cb_qdcd, cb_wztj})
        ontextchange(cb, [this] { qdchanged(); });
    connect(sb_sjzfdzs_h, &QScrollBar::valueChanged, this, [this](int position) {
        qdfirst = qdcount() - position + 1;
        drawqd();
    });
    wireimage(i_sjzfdzs, t, &Tf_zbpxz::drawqd);
}

void Tf_zbpxz::createdgqzyl()
{
    QWidget* t = ts_dgqzylzs;
    cb_dgqzylzs = named(new QComboBox(t), "cb_dgqzylzs");
    cb_dgqzylzs->setMinimumContentsLength(6);
    // Any value may be followed, also one outside the series' range.
    typedbox(cb_dgqzylzs);
    p_dgqzylzs = imagepanel(t, "p_dgqzylzs", i_dgqzylzs, "i_dgqzylzs");
    sb_dgqzylzzs_h = zbpxzimagebar(t, "sb_dgqzylzzs_h");
    zbpxzimagetab(t, {new QLabel("取值选择", t), cb_dgqzylzs}, p_dgqzylzs, sb_dgqzylzzs_h);

    // Typed or picked; a text that is no whole number says so at the change.
    ontextchange(cb_dgqzylzs, [this] {
        if (!filling_)
            ts_dgqzylzsShow();
    });
    connect(sb_dgqzylzzs_h, &QScrollBar::valueChanged, this, [this](int position) {
        ylfirst = position;
        drawdgqzyl();
    });
    wireimage(i_dgqzylzs, t, &Tf_zbpxz::drawdgqzyl);
}

// A typed text is converted as the command reads it; one that is no whole number stops the
// command with its message, the segments and the picture as they were.
std::optional<int32_t> Tf_zbpxz::typedint(const QComboBox* cb) const
{
    const std::string text = cb->currentText().toStdString();
    const std::optional<int32_t> n = textint(text);
    if (!n)
        pub_.notifier->showmessage(notintmsg(text));
    return n;
}

std::optional<int32_t> Tf_zbpxz::typedint(const QComboBox* cb, std::string (*fault)(int32_t)) const
{
    const std::optional<int32_t> n = typedint(cb);
    if (!n)
        return std::nullopt;
    if (const std::string why = fault(*n); !why.empty()) {
        pub_.notifier->showmessage(why);
        return std::nullopt;
    }
    return n;
}

bool Tf_zbpxz::calcqd()
{
    // The length, then the adjustment; a length the segments cannot take is refused after both.
    const std::optional<int32_t> length = typedint(cb_qdcd);
    const std::optional<int32_t> adjust = length ? typedint(cb_wztj) : std::nullopt;
    if (!adjust)
        return false;
    if (const std::string fault = qdlengthfault(*length); !fault.empty()) {
        pub_.notifier->showmessage(fault);
        return false;
    }
    const auto figure = tqdfigure(std::clamp(cb_xslr->currentIndex(), 0, int(qdfigures.size()) - 1));
    qdlist = ::calcqd(pub_.workdm, zbfield, *length, *adjust, figure);
    return true;
}

void Tf_zbpxz::drawqd()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty())
        return;
    tqdimage img = qdimage(qdlist, qdfirst, lastisforecast(dm), i_sjzfdzs->width(), i_sjzfdzs->height());
    i_sjzfdzs->setpicture(paintqd(img, dm, i_sjzfdzs->size(), i_sjzfdzs->font()));
    resetcross();
}

void Tf_zbpxz::ts_sjzfdzsShow()
{
    if (!calcqd())
        return;
    qdfirst = std::min(qd_positions, qdcount());
    drawqd();
    setbar(sb_sjzfdzs_h, qdcount(), qdcount() - qdfirst + 1);
}

// Any of the three settings: the segments anew, the scrolled place kept as far as the new
// segments reach.
void Tf_zbpxz::qdchanged()
{
    if (!calcqd())
        return;
    const int32_t position = qdclamp(qdcount() - qdfirst + 1, qdcount());
    qdfirst = qdcount() - position + 1;
    setbar(sb_sjzfdzs_h, qdcount(), position);
    drawqd();
}

bool Tf_zbpxz::calcyllist()
{
    const std::optional<int32_t> v = typedint(cb_dgqzylzs);
    if (!v)
        return false;
    yllist = ::calcyllist(pub_.workdm, zbfield, *v);
    ylvaluetext = cb_dgqzylzs->currentText().toStdString();
    if (yllist.items.size() > yl_maxentries) {
        yllist = {};
        pub_.notifier->showmessage("该取值的遗漏记录超过" + std::to_string(yl_maxentries) + "条，无法显示其遗漏走势");
    }
    ylfirst = yllist.ylfirst;
    return true;
}

void Tf_zbpxz::drawdgqzyl()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty() || ylvaluetext.empty()) {
        i_dgqzylzs->setpicture({});
        resetcross();
        return;
    }
    tylimage img = dgqzylimage(yllist, ylfirst, ylvaluetext, lastisforecast(dm),
                               i_dgqzylzs->width(), i_dgqzylzs->height());
    i_dgqzylzs->setpicture(paintdgqzyl(img, dm, i_dgqzylzs->size(), i_dgqzylzs->font()));
    resetcross();
}

void Tf_zbpxz::ts_dgqzylzsShow()
{
    // A box left empty (a series without values) says so as any text that is no number.
    if (!calcyllist())
        return;
    drawdgqzyl();
    setbar(sb_dgqzylzzs_h, ylcount(), ylfirst);
}

#include "u_s_zsdpaint.h"

#include "u_bundledfont.h"
#include "u_s_gridpaint.h"
#include "utaaline.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace {

constexpr char widelabel[] = "2008001"; // a full draw number, the widest label a step must hold

void setpen(QPainter& p, tcolor colour, int width)
{
    p.setPen(QPen(toqcolor(colour), width));
}

// Text with its top-left corner at (x, y), as the chart places every text.
void textout(QPainter& p, int x, int y, const QString& text, tcolor colour)
{
    setpen(p, colour, 1);
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

int textwidth(const QPainter& p, const QString& text)
{
    return p.fontMetrics().horizontalAdvance(text);
}

// The application's font in the bundled family, so pictures do not depend on the desktop.
QFont chartfont()
{
    QFont font = QGuiApplication::font();
    font.setFamily(bundledfontfamily());
    return font;
}

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

void painttitle(QPainter& p, const t_s_zsd& z)
{
    if (z.title.empty())
        return;
    const QString title = qtext(z.title);
    const trect& r = z.plotrect;
    const int h = p.fontMetrics().height();
    const int y = z.labelpos == 1 ? r.top - h - 5 : r.top - 2 * h - 10;
    textout(p, r.left + (r.width() - textwidth(p, title)) / 2, y, title, z.textcolor);
}

void paintgrid(QPainter& p, const t_s_zsd& z)
{
    const trect& r = z.plotrect;
    setpen(p, z.gridcolor, 1);
    for (int32_t k = 1; k < z.drawtickcount; ++k)
        p.drawLine(z.drawx(k), r.top, z.drawx(k), r.bottom);
    for (int32_t v : z.gridvalues())
        p.drawLine(r.left, z.valuey(v), r.right, z.valuey(v));
}

void paintdrawaxis(QPainter& p, const t_s_zsd& z)
{
    const trect& r = z.plotrect;
    for (int32_t k = 1; k < z.drawtickcount; ++k)
        p.drawLine(z.drawx(k), r.bottom - 5, z.drawx(k), r.bottom);
    const int h = p.fontMetrics().height();
    const bool cut = z.cutdrawlabels(textwidth(p, widelabel));
    for (int32_t k = 1; k < z.drawlabelcount; ++k) {
        const int32_t x = z.drawx(k * z.drawlabelstep);
        setpen(p, z.axiscolor, 2);
        p.drawLine(x, r.bottom - 10, x, r.bottom);
        const int64_t point = int64_t(z.first) + int64_t(k) * z.drawlabelstep;
        if (point > z.last || point >= int64_t(z.points.size()) || (z.labelpos != 1 && z.labelpos != 2))
            continue;
        const QString label = qtext(z.drawlabel(static_cast<int32_t>(point), cut));
        const int y = z.labelpos == 1 ? r.bottom + 5 : r.top - h - 5;
        textout(p, x - textwidth(p, label) / 2, y, label, z.drawfontcolor);
    }
}

void paintvalueaxis(QPainter& p, const t_s_zsd& z)
{
    const trect& r = z.plotrect;
    const int h = p.fontMetrics().height();
    for (int32_t v : z.gridvalues()) {
        const int32_t y = z.valuey(v);
        setpen(p, z.axiscolor, 2);
        p.drawLine(r.left, y, r.left + 5, y);
        if (!z.islabelvalue(v))
            continue;
        p.drawLine(r.left, y, r.left + 10, y);
        const QString text = qtext(z.valuetext(v));
        textout(p, r.left - textwidth(p, text) - 5, y - h / 2, text, z.valuefontcolor);
    }
}

void paintaxes(QPainter& p, const t_s_zsd& z)
{
    const trect& r = z.plotrect;
    setpen(p, z.axiscolor, 2);
    p.drawLine(r.left, r.bottom, r.right, r.bottom);
    p.drawLine(r.left, r.bottom, r.left, r.top);
    paintdrawaxis(p, z);
    paintvalueaxis(p, z);
}

void paintframe(QPainter& p, const t_s_zsd& z)
{
    const trect& r = z.plotrect;
    setpen(p, z.axiscolor, 2);
    p.drawLine(r.left, r.top, r.right, r.top);
    p.drawLine(r.right, r.top, r.right, r.bottom);
    p.drawLine(r.right, r.bottom, r.left, r.bottom);
    p.drawLine(r.left, r.bottom, r.left, r.top);
}

// The points shown that the array holds: a first or last past the array paints what
// there is rather than reading beyond it.
int32_t shownfrom(const t_s_zsd& z)
{
    return std::max(z.first, 1);
}

int32_t shownto(const t_s_zsd& z)
{
    return static_cast<int32_t>(std::min<int64_t>(z.lastshown(), int64_t(z.points.size()) - 1));
}

void paintseries(QImage& bitmap, const t_s_zsd& z)
{
    const QRgb colour = toqcolor(z.linecolor).rgb();
    for (int32_t i = shownfrom(z); i < shownto(z); ++i) {
        const QPoint a = z.topixel(i, z.value(i));
        const QPoint b = z.topixel(i + 1, z.value(i + 1));
        aaline(colour, bitmap, a.x(), a.y(), b.x(), b.y());
    }
}

void paintmarker(QPainter& p, const t_s_zsd& z, QPoint at)
{
    const int s = z.markersize;
    const QRect box(at.x() - s, at.y() - s, 2 * s, 2 * s);
    const QColor colour = toqcolor(z.markercolor);
    const bool hollow = z.markerstyle == 3 || z.markerstyle == 4;
    setpen(p, z.markercolor, hollow ? 2 : 1);
    p.setBrush(hollow ? QColor(Qt::white) : colour);
    if (z.markerstyle == 1 || z.markerstyle == 3)
        p.drawEllipse(box);
    else if (z.markerstyle == 2 || z.markerstyle == 4)
        p.drawRect(box);
}

void paintpoints(QPainter& p, const t_s_zsd& z)
{
    const int h = p.fontMetrics().height();
    for (int32_t i = shownfrom(z); i <= shownto(z); ++i) {
        const QPoint at = z.topixel(i, z.value(i));
        paintmarker(p, z, at);
        if (!z.showtext)
            continue;
        const QString text = qtext(z.valuetext(z.value(i)));
        textout(p, at.x() - textwidth(p, text) / 2, at.y() - z.markersize - h - 2, text, z.textcolor);
    }
}

void paintforecastbox(QPainter& p, const t_s_zsd& z)
{
    if (!z.forecastshown())
        return;
    const int32_t x = z.drawx(z.last - z.first);
    const int32_t hw = static_cast<int32_t>(z.xscale / 2);
    p.setPen(QPen(Qt::red, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(x - hw, z.plotrect.top, 2 * hw, z.plotrect.height()));
}

} // namespace

void t_s_zsdpaint::paint(const t_s_zsd& z, QImage& canvas)
{
    if (!z.enabled)
        return;
    const trect& cr = z.chartrect;
    if (cr.width() <= 0 || cr.height() <= 0)
        return;
    if (bitmap_.size() != QSize(cr.width(), cr.height()))
        bitmap_ = QImage(cr.width(), cr.height(), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    const QFont font = chartfont();
    {
        QPainter p(&bitmap_);
        p.setFont(font);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, canvas, cr.left, cr.top, cr.width(), cr.height());
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painttitle(p, z);
        if (z.showgrid)
            paintgrid(p, z);
        if (z.showaxes)
            paintaxes(p, z);
        paintframe(p, z);
    }
    // The anti-aliased line reads and writes the bitmap's pixels itself.
    paintseries(bitmap_, z);
    {
        QPainter p(&bitmap_);
        p.setFont(font);
        paintpoints(p, z);
        paintforecastbox(p, z);
    }
    QPainter out(&canvas);
    out.setCompositionMode(QPainter::CompositionMode_Source);
    out.drawImage(cr.left, cr.top, bitmap_);
}

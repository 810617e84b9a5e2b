#include "u_s_gridpaint.h"

#include "u_bundledfont.h"
#include "u_selfdraw.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace {

constexpr Qt::PenStyle penstyles[] = {
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
};

// Slack around a cell for pens wider than one pixel when deciding whether it shows.
constexpr int penslack = 32;

QPen toqpen(const t_s_pen& pen)
{
    const auto style = static_cast<size_t>(pen.style);
    QPen p(toqcolor(pen.color), std::max(pen.width, 0), style < std::size(penstyles) ? penstyles[style] : Qt::SolidLine);
    // Like the system's line drawing, a line leaves out its last pixel.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// The x spans of the bitmap that reach the screen: the fixed columns and the scrolled rest.
struct tshown {
    int fixedend;     // 0 .. fixedend
    int scrollfrom;   // scrollfrom .. scrollend
    int scrollend;

    bool meets(int from, int to) const
    {
        return (from < fixedend && to > 0) || (from < scrollend && to > scrollfrom);
    }
    int extent() const { return std::min(grid_bitmapwidth, std::max(fixedend, scrollend)); }
};

class tcellpainter {
public:
    tcellpainter(const t_s_grid& grid, QPainter& p, const tshown& shown)
        : grid_(grid), p_(p), shown_(shown), family_(bundledfontfamily())
    {
    }

    // Each pass column by column, within a column row by row, as overlaps rely on it.
    template <class F>
    void pass(F f)
    {
        for (int c = 0; c < grid_.paintcols(); ++c)
            for (int r = 0; r < grid_.paintrows(); ++r)
                (this->*f)(grid_.cell(c, r), grid_.extent(c, r));
    }

    void background(const t_s_cell& cell, const trect& e)
    {
        if (!cell.visible || !shows(e))
            return;
        if (e.width() > 0 && e.height() > 0)
            p_.fillRect(e.left, e.top, e.width(), e.height(), toqcolor(cell.color));
        if (!cell.showborder)
            return;
        border(cell.leftpen, e.left, e.top, e.left, e.bottom);
        border(cell.rightpen, e.right, e.top, e.right, e.bottom);
        border(cell.toppen, e.left, e.top, e.right, e.top);
        border(cell.bottompen, e.left, e.bottom, e.right, e.bottom);
    }

    void line(const t_s_cell& cell, const trect& e)
    {
        if (!cell.hasline || !grid_.hascell(cell.lineto))
            return;
        const t_s_cell& to = grid_.cell(cell.lineto);
        usepen({cell.linecolor, cell.linewidth, tpenstyle::solid});
        p_.drawLine(e.left + e.width() / 2, e.top + e.height() / 2, to.left + to.width / 2, to.top + to.height / 2);
    }

    void content(const t_s_cell& cell, const trect& e)
    {
        if (!cell.visible)
            return;
        if (shows(e))
            picture(cell, e);
        if (!cell.text.empty())
            text(cell, e);
    }

private:
    bool shows(const trect& e) const { return shown_.meets(e.left - penslack, e.right + penslack); }

    // Thin solid borders (nearly all of them) are filled as one-pixel strips: the same
    // pixels as the line, last one left out, without setting a pen per cell.
    void border(const t_s_pen& pen, int x1, int y1, int x2, int y2)
    {
        if (pen.style == tpenstyle::clear)
            return;
        if (pen.style != tpenstyle::solid || pen.width > 1) {
            usepen(pen);
            p_.drawLine(x1, y1, x2, y2);
            return;
        }
        const QColor colour = toqcolor(pen.color);
        if (x1 == x2 && y1 != y2)
            p_.fillRect(x1, std::min(y1, y2 + 1), 1, std::abs(y2 - y1), colour);
        else if (y1 == y2 && x1 != x2)
            p_.fillRect(std::min(x1, x2 + 1), y1, std::abs(x2 - x1), 1, colour);
    }

    void picture(const t_s_cell& cell, const trect& e)
    {
        const int w = e.width(), h = e.height();
        if (cell.pickind == pktile) {
            drawtile(p_, QRect(e.left, e.top, w, h), cell.tilestrip(), cell.tileindex);
            return;
        }
        if (cell.pickind != pkellipse && cell.pickind != pkrectangle)
            return;
        usepen(cell.shapepen);
        p_.setBrush(toqcolor(cell.shapecolor));
        // The corners are (left, top) and (left + 2*(w div 2), top + 2*(h div 2)), the
        // second one outside the figure.
        const QRect box(e.left, e.top, 2 * (w / 2) - 1, 2 * (h / 2) - 1);
        if (cell.pickind == pkellipse)
            p_.drawEllipse(box);
        else
            p_.drawRect(box);
        p_.setBrush(Qt::NoBrush);
    }

    void text(const t_s_cell& cell, const trect& e)
    {
        usefont(cell.font);
        const tshaped& t = shaped(cell);
        const int y = e.top + e.height() / 2 - metrics_.height() / 2;
        if (cell.alignleft) {
            if (!shows(e))
                return;
            textpen(cell.font.color);
            p_.setClipRect(QRect(e.left, e.top, e.width(), e.height()));
            p_.drawStaticText(e.left + 2, y, t.text);
            p_.setClipping(false);
            return;
        }
        const int x = e.left + e.width() / 2 - t.width / 2;
        if (!shown_.meets(x - 2, x + t.width + 2))
            return;
        textpen(cell.font.color);
        p_.drawStaticText(x, y, t.text);
    }

    // A trend table repeats a few short texts thousands of times: each is laid out once
    // per paint and font.
    struct tshaped {
        QStaticText text;
        int width = 0;
    };
    const tshaped& shaped(const t_s_cell& cell)
    {
        key_.assign(cell.text);
        key_ += char(0);
        key_ += char(cell.font.style);
        key_ += std::to_string(cell.font.size);
        auto [it, added] = shaped_.try_emplace(key_);
        if (added) {
            const QString s = QString::fromUtf8(cell.text.data(), qsizetype(cell.text.size()));
            it->second.text.setText(s);
            it->second.text.setTextFormat(Qt::PlainText);
            it->second.text.prepare(QTransform(), p_.font());
            it->second.width = metrics_.horizontalAdvance(s);
        }
        return it->second;
    }

    // A line's pen, set only when it differs from the last one.
    void usepen(const t_s_pen& pen)
    {
        if (haspen_ && pen.color == pen_.color && pen.width == pen_.width && pen.style == pen_.style)
            return;
        p_.setPen(toqpen(pen));
        pen_ = pen;
        haspen_ = true;
    }

    void textpen(tcolor color)
    {
        p_.setPen(toqcolor(color));
        haspen_ = false;
    }

    // Setting a font is slow; neighbouring cells mostly share one.
    void usefont(const t_s_font& f)
    {
        if (hasfont_ && f.size == size_ && f.style == style_)
            return;
        QFont font(family_);
        font.setPointSize(std::max(f.size, 1));
        font.setBold(f.style & fsbold);
        font.setItalic(f.style & fsitalic);
        font.setUnderline(f.style & fsunderline);
        font.setStrikeOut(f.style & fsstrikeout);
        p_.setFont(font);
        metrics_ = QFontMetrics(font, p_.device());
        hasfont_ = true;
        size_ = f.size;
        style_ = f.style;
    }

    const t_s_grid& grid_;
    QPainter& p_;
    const tshown& shown_;
    const QString family_;
    QFontMetrics metrics_{QFont()};
    bool hasfont_ = false;
    int32_t size_ = 0;
    uint8_t style_ = 0;
    t_s_pen pen_;
    bool haspen_ = false;
    std::string key_;
    std::unordered_map<std::string, tshaped> shaped_;
};

// Copies src of the bitmap to dest; what lies outside the bitmap comes out white.
void blit(QPainter& canvas, const QPoint& dest, const QImage& bitmap, const QRect& src)
{
    if (src.isEmpty())
        return;
    const QRect inside = src & bitmap.rect();
    if (inside != src)
        canvas.fillRect(QRect(dest, src.size()), Qt::white);
    if (!inside.isEmpty())
        canvas.drawImage(dest + (inside.topLeft() - src.topLeft()), bitmap, inside);
}

} // namespace

QColor toqcolor(tcolor c)
{
    return QColor(getrvalue(c), getgvalue(c), getbvalue(c));
}

void t_s_gridpainter::ensurebitmap(int width, int height)
{
    if (bitmap_.width() >= width && bitmap_.height() >= height)
        return;
    bitmap_ = QImage(std::max(width, bitmap_.width()), std::max(height, bitmap_.height()), QImage::Format_RGB32);
}

void t_s_gridpainter::paint(t_s_grid& grid, QPainter& canvas)
{
    grid.layout();
    const trect& rect = grid.rect;
    const int W = rect.width(), H = rect.height();
    if (W <= 0 || H <= 0)
        return;
    const int fw = grid.fixedwidth();
    // The scrolled part starts one pixel left of the first scrollable column.
    const tshown shown{std::min(fw, W), fw + grid.hscroll - 1, W + grid.hscroll - 1};
    const int width = std::max(shown.extent(), 1);
    ensurebitmap(width, H);
    {
        QPainter p(&bitmap_);
        p.fillRect(0, 0, width, H, Qt::white);
        tcellpainter cells(grid, p, shown);
        cells.pass(&tcellpainter::background);
        cells.pass(&tcellpainter::line);
        cells.pass(&tcellpainter::content);
    }
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    const int fixedw = std::min(fw, W);
    blit(canvas, QPoint(rect.left, rect.top), bitmap_, QRect(0, 0, fixedw, H));
    if (W > fw)
        blit(canvas, QPoint(rect.left + fw, rect.top), bitmap_, QRect(shown.scrollfrom, 0, W - fw, H));
    canvas.restore();
}

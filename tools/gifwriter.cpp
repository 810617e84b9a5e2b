#include "gifwriter.h"

namespace {

constexpr int mincodesize = 8;
constexpr int clearcode = 1 << mincodesize;
constexpr int endcode = clearcode + 1;
constexpr int codewidth = mincodesize + 1;
// Literal codes between two clear codes: the decoder's table then never reaches 512
// entries, so the code width stays 9 bits.
constexpr int codesperclear = 250;

void put16(QByteArray& out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

int nearest(QRgb pixel, const QList<QColor>& palette)
{
    int best = 0;
    long bestdist = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long dr = qRed(pixel) - palette[i].red(), dg = qGreen(pixel) - palette[i].green(),
                   db = qBlue(pixel) - palette[i].blue();
        const long dist = dr * dr + dg * dg + db * db;
        if (bestdist < 0 || dist < bestdist) {
            best = i;
            bestdist = dist;
        }
    }
    return best;
}

// LSB-first packing of fixed-width codes.
class tbitwriter {
public:
    void put(int code)
    {
        acc_ |= uint32_t(code) << bits_;
        bits_ += codewidth;
        while (bits_ >= 8) {
            bytes.append(char(acc_ & 0xff));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    void flush()
    {
        if (bits_ > 0)
            bytes.append(char(acc_ & 0xff));
        acc_ = 0;
        bits_ = 0;
    }
    QByteArray bytes;

private:
    uint32_t acc_ = 0;
    int bits_ = 0;
};

QByteArray framedata(const QImage& frame, const QList<QColor>& palette)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    tbitwriter w;
    int sinceclear = codesperclear;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            if (sinceclear == codesperclear) {
                w.put(clearcode);
                sinceclear = 0;
            }
            w.put(nearest(rgb.pixel(x, y), palette));
            ++sinceclear;
        }
    w.put(endcode);
    w.flush();
    QByteArray out;
    out.append(char(mincodesize));
    for (qsizetype at = 0; at < w.bytes.size(); at += 255) {
        const QByteArray block = w.bytes.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

} // namespace

QByteArray encodegif(const QList<QImage>& frames, const QList<QColor>& palette, int delay)
{
    if (frames.isEmpty())
        return {};
    const int width = frames.first().width(), height = frames.first().height();
    QByteArray out("GIF89a");
    put16(out, width);
    put16(out, height);
    out.append(char(0xf7)); // a global table of 256 colours
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QColor c = i < palette.size() ? palette[i] : QColor(Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop forever
    for (const QImage& frame : frames) {
        out.append("\x21\xf9\x04\x00", 4);
        put16(out, delay);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));
        put16(out, 0);
        put16(out, 0);
        put16(out, width);
        put16(out, height);
        out.append(char(0));
        out.append(framedata(frame, palette));
    }
    out.append(char(0x3b));
    return out;
}

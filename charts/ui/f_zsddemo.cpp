#include "f_zsddemo.h"

#include "u_public.h"
#include "u_selfdraw.h"
#include "u_zsdview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One table column per draw; the chart's points sit under the column centres.
constexpr int cell = 18;
constexpr int labelwidth = 30;
constexpr int tabletop = 4;
constexpr int headerheight = 18;
constexpr int chartgap = 8;
constexpr int chartheight = 240;
constexpr int plotmargin = 30;
constexpr int rightmargin = 20;

constexpr QRgb gridline = qRgb(210, 210, 210);
constexpr QRgb omissiontext = qRgb(150, 150, 150);

int valuerows(const tpublic& pub)
{
    return std::max(1, pub.zmax - pub.zmin + 1);
}

int tableheight(const tpublic& pub)
{
    return headerheight + valuerows(pub) * cell;
}

QSize picturesize(const tpublic& pub)
{
    return {labelwidth + zsddemo_draws * cell + rightmargin, tabletop + tableheight(pub) + chartgap + chartheight};
}

QString twodigits(int n)
{
    return QString::number(n).rightJustified(2, '0');
}

void centredtext(QPainter& p, const QRect& r, const QString& text)
{
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

Tf_zsddemo::Tf_zsddemo(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_zsddemo");
    setWindowTitle("号码走势");

    cb_site = new QComboBox(this);
    cb_site->setObjectName("cb_site");
    for (int32_t i = 1; i <= std::max(1, pub.zcount); ++i)
        cb_site->addItem(QString("第%1位").arg(i));
    zsdview = new tzsdview;
    zsdview->setObjectName("zsdview");
    sb_view = new QScrollArea(this);
    sb_view->setObjectName("sb_view");
    sb_view->setWidget(zsdview);
    b_close = new QPushButton("关闭", this);
    b_close->setObjectName("b_close");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("位置", this));
    top->addWidget(cb_site);
    top->addStretch();
    top->addWidget(b_close);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(sb_view);
    resize(900, 560);

    zsdview->setbackground([this](QImage& canvas) { painttable(canvas); });
    zsdview->setcharts({&zsd});
    connect(cb_site, &QComboBox::currentIndexChanged, this, [this](int index) { showsite(index + 1); });
    connect(b_close, &QPushButton::clicked, this, &QDialog::reject);
    showsite(1);
}

const QImage& Tf_zsddemo::picture() const
{
    return zsdview->canvas();
}

void Tf_zsddemo::showsite(int32_t newsite)
{
    site = newsite;
    const int32_t count = pub_.workdm.recordcount();
    loadzsdpoints(zsd, pub_.workdm, site, std::max(1, count - zsddemo_draws + 1), count);
    zsd.first = 1;
    zsd.window = zsddemo_draws;
    zsd.title = QString("第%1位走势").arg(site).toStdString();
    zsd.minvalue = pub_.zmin - 1;
    zsd.maxvalue = std::max(pub_.zmax, zsd.minvalue + 1);

    const QSize size = picturesize(pub_);
    const int charttop = tabletop + tableheight(pub_) + chartgap;
    zsd.chartrect = {0, charttop, size.width(), charttop + chartheight};
    const int left = labelwidth + cell / 2;
    zsd.plotrect = {left, plotmargin, left + (zsddemo_draws - 1) * cell, chartheight - plotmargin};
    zsd.calcscale();

    zsdview->setFixedSize(size);
    zsdview->redraw();
}

void Tf_zsddemo::painttable(QImage& canvas) const
{
    const int rows = valuerows(pub_);
    const int32_t topvalue = pub_.zmin + rows - 1; // the top row; values fall downward
    const auto omissions = valueomissions(zsd, 1, zsd.last, pub_.zmin, topvalue);
    QPainter p(&canvas);
    QFont small = p.font();
    small.setPointSize(7);
    p.setFont(small);

    const int gridtop = tabletop + headerheight;
    p.setPen(QColor::fromRgb(gridline));
    for (int c = 0; c <= zsddemo_draws; ++c)
        p.drawLine(labelwidth + c * cell, tabletop, labelwidth + c * cell, gridtop + rows * cell);
    for (int r = 0; r <= rows; ++r)
        p.drawLine(labelwidth, gridtop + r * cell, labelwidth + zsddemo_draws * cell, gridtop + r * cell);

    p.setPen(Qt::black);
    for (int r = 0; r < rows; ++r)
        centredtext(p, QRect(0, gridtop + r * cell, labelwidth, cell), twodigits(topvalue - r));

    for (int32_t i = 1; i <= zsd.last; ++i) {
        const int x = labelwidth + (i - 1) * cell;
        const int32_t qh = zsd.point(i).qh;
        p.setPen(Qt::black);
        centredtext(p, QRect(x, tabletop, cell, headerheight), qh == qh_predict ? "预" : twodigits(qh % 100));
        for (int r = 0; r < rows; ++r) {
            const int32_t v = topvalue - r;
            const int32_t omission = omissions[i - 1][v - pub_.zmin];
            const int y = gridtop + r * cell;
            if (omission == 0) {
                p.save();
                drawball(p, false, false, v, 0, Qt::white, x + 1, y + 1, cell - 1);
                p.restore();
                continue;
            }
            p.setPen(QColor::fromRgb(omissiontext));
            centredtext(p, QRect(x, y, cell, cell), QString::number(omission));
        }
    }
}

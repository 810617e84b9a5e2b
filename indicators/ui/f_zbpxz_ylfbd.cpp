// 遗漏分布图表 of the analysis window: one row per draw of the chosen stretch, one column per
// value, the hit tiles and omission counters, six foot rows of statistics and the chosen
// value in the 选号区 row.
#include "f_zbpxz.h"

#include "u_flowlayout.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_tablemodel.h"
#include "u_zbpxzgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QStringList qitems(const std::vector<std::string>& items)
{
    QStringList out;
    for (const std::string& s : items)
        out << q(s);
    return out;
}

QStringList range(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

constexpr QColor zonecolour(int32_t zone)
{
    return zone % 2 == 1 ? QColor(255, 219, 247) : QColor(231, 239, 255);
}

} // namespace

void Tf_zbpxz::createylfbd()
{
    QWidget* t = ts_ylfbd;
    cb_ylfbd_startfrom = zbpxzissuecombo(t, "cb_ylfbd_startfrom", issues_);
    cb_ylfbd_to = zbpxzissuecombo(t, "cb_ylfbd_to", issues_);
    cb_specshow = zbpxzlistcombo(t, "cb_specshow", qitems(ylfbdshowitems()), 0);
    cb_fq = zbpxzlistcombo(t, "cb_fq", range(2, 15), 0);
    cb_sortaccofq = zbpxzlistcombo(t, "cb_sortaccofq", qitems(ylfbdsortitems()), 0);
    cb_ylfbd_cell_width = zbpxzlistcombo(t, "cb_ylfbd_cell_width", range(10, 40), 10);
    // Any zone count or width may be typed: the table converts them as it is built.
    typedbox(cb_fq);
    typedbox(cb_ylfbd_cell_width);
    cb_showzx = named(new QCheckBox("显示折线图", t), "cb_showzx");
    b_ylfbd = named(new QPushButton("刷新", t), "b_ylfbd");

    ylfbdmodel = new ttablemodel(this);
    ylfbdmodel->rows = [this] { return ylfbd.toowide ? 0 : 1 + ylfbd.rows() + ylfbd_footrows; };
    ylfbdmodel->cols = [this] { return ylfbd.toowide ? 0 : 3 + ylfbd.columns(); };
    ylfbdmodel->text = [this](int r, int c) -> std::string {
        static constexpr const char* heads[] = {"期号", "开奖号", "指标值"};
        const int32_t rows = ylfbd.rows();
        if (r == 0)
            return c < 3 ? heads[c] : std::to_string(ylfbd.order[std::size_t(c - 3)]);
        if (r > rows) {
            const int foot = r - rows - 1;
            if (c == 0)
                return std::string(ylfbd_foot[foot]);
            return c < 3 ? std::string() : ylfbdfoottext(ylfbd, valuestats, ylfbdmin, foot, c - 3);
        }
        const int32_t rec = ylfbd.first + r - 1;
        const tdraw_rec& d = pub_.workdm.record(rec);
        switch (c) {
        case 0: return ftcissuetext(d.fields[0]);
        case 1: return ylfbddrawtext(pub_.workdm, rec, pub_.zcount, pub_.fcount, pub_.curcp().ltorsz == 1);
        case 2: return std::to_string(d.fields[std::size_t(zbfield)]);
        default:
            return ylfbd.hit[std::size_t(r - 1)] == c - 3 ? std::to_string(ylfbd.order[std::size_t(c - 3)])
                                                          : std::to_string(ylfbd.counter(r - 1, c - 3));
        }
    };
    auto* paint = new tcelldelegate(this);
    paint->paintcell = [this](QPainter& p, const QRect& rect, const QModelIndex& index, const QTableView& view) {
        const int r = index.row(), c = index.column();
        const QString text = index.data().toString();
        const int32_t rows = ylfbd.rows();
        if (pub_.ylfbd_owner != 1) { // another grid owns the colours: plain texts
            fillcell(p, rect, Qt::white);
            celltext(p, rect, text, Qt::black);
            return;
        }
        if (r == 0) {
            fillcell(p, rect, QColor(255, 203, 179));
            celltext(p, rect, text, Qt::black);
            return;
        }
        if (r > rows + 1) { // the statistics rows
            fillcell(p, rect, r % 2 == 0 ? QColor(236, 176, 240) : QColor(176, 240, 182));
            celltext(p, rect, text, Qt::black);
            return;
        }
        if (c < 3) {
            static const QColor colours[] = {Qt::blue, Qt::red, QColor(223, 95, 245)};
            fillcell(p, rect, Qt::white);
            celltext(p, rect, text, colours[c]);
            return;
        }
        const int32_t u = ylfbd.order[std::size_t(c - 3)];
        if (r == rows + 1) { // 选号区
            fillcell(p, rect, Qt::white);
            if (u == ylfbd_selvalue)
                tilecell(p, rect, tilestyle, 0, text, Qt::white);
            return;
        }
        fillcell(p, rect, zonecolour(ylfbd.zone[std::size_t(c - 3)]));
        const int32_t hit = ylfbd.hit[std::size_t(r - 1)];
        // The class filter hides the cell's content, not the line through the hits.
        const bool shown = ylfbdshown(cb_specshow->currentIndex(), u);
        if (shown && hit == c - 3)
            tilecell(p, rect, tilestyle, 0, text, QColor(252, 254, 216));
        else if (shown)
            celltext(p, rect, text, QColor(53, 96, 142));
        if (!cb_showzx->isChecked() || hit < 0)
            return;
        // The line through the hit cells, drawn by every cell of the row.
        const QPoint centre = view.visualRect(ylfbdmodel->index(r, hit + 3)).center();
        p.setPen(QPen(Qt::black, 1));
        for (int other : {r - 1, r + 1}) {
            if (other < 1 || other > rows || ylfbd.hit[std::size_t(other - 1)] < 0)
                continue;
            p.drawLine(view.visualRect(ylfbdmodel->index(other, ylfbd.hit[std::size_t(other - 1)] + 3)).center(), centre);
        }
    };
    sg_ylfbd = zbpxzgrid(t, "sg_ylfbd", ylfbdmodel, paint, 22, 1, 3);
    sg_ylfbd->viewport()->installEventFilter(this);

    auto* settings = new tflowlayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cb_ylfbd_startfrom, new QLabel("<=分析区域<=", t), cb_ylfbd_to, new QLabel("按类型显示", t), cb_specshow,
             new QLabel("常规顺序分区", t), cb_fq, new QLabel("按类型排序", t), cb_sortaccofq,
             new QLabel("单元格宽度", t), cb_ylfbd_cell_width, cb_showzx, b_ylfbd})
        settings->addWidget(w);
    auto* layout = new QVBoxLayout(t);
    layout->addLayout(settings);
    layout->addWidget(sg_ylfbd, 1);

    for (QComboBox* cb : {cb_specshow, cb_sortaccofq})
        connect(cb, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                ylfbdrefresh();
        });
    // Typed, picked or set: every change of the range converts both issues, and the table the
    // width and the zone count.
    for (QComboBox* cb : {cb_ylfbd_startfrom, cb_ylfbd_to, cb_fq, cb_ylfbd_cell_width})
        ontextchange(cb, [this] {
            if (!filling_)
                ylfbdrefresh();
        });
    connect(cb_showzx, &QCheckBox::clicked, this, &Tf_zbpxz::ylfbdrefresh);
    connect(b_ylfbd, &QPushButton::clicked, this, &Tf_zbpxz::ylfbdtable);
}

void Tf_zbpxz::ylfbdrefresh()
{
    // The statistics take the first issue, then the last.
    const std::optional<tzbpxzstretch> st = stretch(true, false, nullptr, cb_ylfbd_startfrom, cb_ylfbd_to);
    if (!st)
        return;
    ylfbdstats(st->fromissue, st->toissue);
    ylfbdtable();
}

std::optional<Tf_zbpxz::ttablereads> Tf_zbpxz::tablereads(const QComboBox* from, const QComboBox* to,
                                                          const QComboBox* width) const
{
    ttablereads r;
    const std::optional<int32_t> t = typedint(to);
    if (!t)
        return std::nullopt;
    const std::optional<int32_t> w = typedint(width, cellwidthfault);
    if (!w)
        return std::nullopt;
    const std::optional<int32_t> f = typedint(from);
    if (!f)
        return std::nullopt;
    r.toissue = *t;
    r.cellwidth = *w;
    r.fromissue = *f;
    return r;
}

void Tf_zbpxz::ylfbdstats(int32_t fromissue, int32_t toissue)
{
    const t_s_dm& dm = pub_.workdm;
    const auto [first, last] = ylfbdrecords(dm, fromissue, toissue);
    pub_.notifier->showwait("正在统计中，请稍候...");
    valuestats = calcvaluestats(dm, zbfield, minvalue, maxvalue, first, last);
    ylfbdmin = minvalue;
    pub_.notifier->showwait("");
}

void Tf_zbpxz::ylfbdtable()
{
    pub_.ylfbd_owner = 1;
    const t_s_dm& dm = pub_.workdm;
    if (int64_t{maxvalue} - minvalue + 1 > ylfbd_maxvalues) {
        ylfbd = tylfbdtable{};
        ylfbd.toowide = true;
        ylfbdmodel->reload();
        pub_.notifier->showmessage("该指标取值范围太宽,不宜用图表显示，请选择取值范围小于200的指标");
        return;
    }
    // The last issue, the width, the first issue the fill starts from, then the zones the
    // painting takes: a text refused leaves the table as it was.
    const std::optional<ttablereads> st = tablereads(cb_ylfbd_startfrom, cb_ylfbd_to, cb_ylfbd_cell_width);
    if (!st)
        return;
    const std::optional<int32_t> fq = typedint(cb_fq, ylfbdzonesfault);
    if (!fq)
        return;
    const auto [first, last] = ylfbdtablerecords(dm, st->fromissue, st->toissue);
    ylfbd = ::ylfbdtable(dm, zbfield, minvalue, maxvalue, first, last, uint8_t(cb_sortaccofq->currentIndex()), *fq);
    ylfbdmodel->reload();
    QHeaderView* h = sg_ylfbd->horizontalHeader();
    h->setDefaultSectionSize(st->cellwidth);
    h->resizeSection(0, 64);
    h->resizeSection(1, sg_ylfbd->fontMetrics().horizontalAdvance("01 02 03 04 05 06 07 |08"));
    h->resizeSection(2, 64);
    const QModelIndex last_ = ylfbdmodel->index(ylfbdmodel->rowCount() - 1, 3);
    sg_ylfbd->setCurrentIndex(last_);
    sg_ylfbd->scrollTo(last_);
}

void Tf_zbpxz::sg_ylfbdMouseDown(int row, int col, Qt::MouseButton button, QPoint global)
{
    const int32_t selrow = 1 + ylfbd.rows();
    if (row != selrow) {
        if (button == Qt::RightButton)
            pm1->popup(global + QPoint(5, 0));
        return;
    }
    // On the 选号区 row only the value columns answer the mouse.
    if (col < 3 || col >= 3 + ylfbd.columns())
        return;
    if (button == Qt::RightButton)
        ylfbd_selvalue = -1;
    else if (button == Qt::LeftButton) {
        const int32_t u = ylfbd.order[std::size_t(col - 3)];
        if (u == ylfbd_selvalue)
            ylfbd_selvalue = -1;
        else if (ylfbd_selvalue == -1)
            ylfbd_selvalue = u;
    }
    sg_ylfbd->viewport()->update();
}

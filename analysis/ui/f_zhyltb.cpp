#include "f_zhyltb.h"

#include "u_fixedgrid.h"
#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_s_gridpaint.h"
#include "u_selfdraw.h"
#include "u_text.h"
#include "u_vergrid.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr tcolor footodd = rgb(176, 240, 182), footeven = rgb(236, 176, 240);
constexpr tcolor bandodd = rgb(255, 219, 247), bandeven = rgb(231, 239, 255);
constexpr tcolor issueblue = rgb(0, 0, 255), drawgreen = rgb(0, 128, 0);
constexpr tcolor tiletext = rgb(252, 254, 216), omissiontext = rgb(53, 96, 142);
constexpr int footrows = 6;

} // namespace

// The table as cells: draw rows, then 选号区 and the five statistics rows; the header
// row holds the numbers of the order.
class tzhyltbmodel final : public QAbstractTableModel {
public:
    tzhyltbmodel(const tpublic& pub, const tzhyltb& table, QObject* parent)
        : QAbstractTableModel(parent), pub_(pub), t_(table)
    {
    }

    void reload()
    {
        beginResetModel();
        issues_.assign(std::size_t(t_.rows), {});
        draws_.assign(std::size_t(t_.rows), {});
        for (int32_t r = 1; r <= t_.rows; ++r) {
            issues_[r - 1] = q(zhyltb_issuetext(pub_.workdm.record(t_.records[r]).fields[0]));
            draws_[r - 1] = q(zhyltb_drawtext(pub_, t_.records[r]));
        }
        endResetModel();
    }
    void pickchanged(int col) { emit dataChanged(index(t_.rows, col), index(t_.rows, col)); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || t_.n == 0 ? 0 : t_.rows + footrows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || t_.n == 0 ? 0 : t_.n + 2;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (section == 0)
            return QString("期号");
        return section <= t_.n ? q(inttostr2(t_.order[section])) : QString();
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? text(i.row(), i.column()) : QVariant();
    }

    // The text of a cell (the painting may draw a tile in place of it).
    QString text(int row, int col) const
    {
        const int foot = row - t_.rows;
        if (col == 0)
            return foot < 0 ? issues_[row] : QString::fromUtf8(zhyltb_footrows[foot]);
        if (col == t_.n + 1)
            return foot < 0 ? draws_[row] : QString();
        if (foot < 0) {
            const int32_t v = t_.cell(row + 1, col);
            return v == 0 ? q(inttostr2(t_.order[col])) : QString::number(v);
        }
        const tzhyltb_stat& s = t_.stats[col];
        const int32_t values[] = {0, s.cs, s.maxyl, s.sumyl, s.lastyl, t_.current[col]};
        return foot == 0 ? QString() : QString::number(values[foot]);
    }

    const tzhyltb& table() const { return t_; }

private:
    const tpublic& pub_;
    const tzhyltb& t_;
    std::vector<QString> issues_, draws_;
};

namespace {

// The cell painting: bands by zone or group, the display filter, tiles for drawn and
// picked numbers. Plain drawing while another omission grid was filled last.
class tzhyltbdelegate final : public QStyledItemDelegate {
public:
    tzhyltbdelegate(const tpublic& pub, const tfxdstate& fxd, const Tf_zhyltb& form, QObject* parent)
        : QStyledItemDelegate(parent), pub_(pub), fxd_(fxd), form_(form)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (pub_.ylfbd_owner != 0) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        const auto& model = static_cast<const tzhyltbmodel&>(*index.model());
        const tzhyltb& t = model.table();
        const QRect r = option.rect;
        const int row = index.row(), col = index.column();
        const QString text = model.text(row, col);
        p->save();
        p->setFont(option.font);
        if (row > t.rows) {
            // Statistics rows, coloured by the row's index in the whole grid (header row 0).
            p->fillRect(r, toqcolor((row + 1) % 2 != 0 ? footodd : footeven));
            write(*p, r, text, clblack);
        } else if (col == 0 || col == t.n + 1) {
            p->fillRect(r, Qt::white);
            write(*p, r, text, col == 0 ? issueblue : drawgreen);
        } else if (row == t.rows) {
            p->fillRect(r, Qt::white);
            const int32_t v = t.order[col];
            if (v >= 1 && v <= xhq_maxnum && fxd_.xhq_flags[v])
                tile(*p, r, v == form_.freshpick() ? QString::number(v) : q(inttostr2(v)), clwhite);
        } else
            numbercell(*p, r, t, row, col, text);
        p->restore();
    }

private:
    void numbercell(QPainter& p, const QRect& r, const tzhyltb& t, int row, int col, const QString& text) const
    {
        p.fillRect(r, toqcolor(t.band[col] % 2 != 0 ? bandodd : bandeven));
        if (!zhyltb_admits(form_.specshowitem(), t.order[col]))
            return;
        if (t.cell(row + 1, col) == 0)
            tile(p, r, text, tiletext);
        else
            write(p, r, text, omissiontext);
    }

    void tile(QPainter& p, const QRect& r, const QString& text, tcolor color) const
    {
        const uint8_t mode = fxd_.hm_showstyle;
        drawtile(p, r, mode <= 1 ? 2 : 1, 0);
        if (mode == 0 || mode == 2)
            write(p, r, text, color);
    }

    static void write(QPainter& p, const QRect& r, const QString& text, tcolor color)
    {
        p.setPen(toqcolor(color));
        const int w = p.fontMetrics().horizontalAdvance(text);
        p.drawText(r.left() + (r.width() - w) / 2, r.top() + 4 + p.fontMetrics().ascent(), text);
    }

    const tpublic& pub_;
    const tfxdstate& fxd_;
    const Tf_zhyltb& form_;
};

QComboBox* listbox(QWidget* parent, const char* name, bool editable)
{
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(editable);
    return box;
}

} // namespace

Tf_zhyltb::Tf_zhyltb(tpublic& pub, tfxdstate& fxd, QWidget* parent) : QWidget(parent), pub_(pub), fxd_(fxd)
{
    setObjectName("ts_zhyltb");
    sg_zhyltb = named(new tfixedtableview(this), "sg_zhyltb");
    model_ = new tzhyltbmodel(pub_, table_, this);
    sg_zhyltb->setModel(model_);
    sg_zhyltb->setItemDelegate(new tzhyltbdelegate(pub_, fxd_, *this, this));
    sg_zhyltb->verticalHeader()->hide();
    sg_zhyltb->verticalHeader()->setDefaultSectionSize(22);
    salmonheader(sg_zhyltb->horizontalHeader());
    sg_zhyltb->horizontalHeader()->setMinimumSectionSize(8);
    sg_zhyltb->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    sg_zhyltb->setscrollpastend(true); // 向下滚动 goes on until the last row is on top
    // A scroll paints the table anew: a fresh pick is written with two digits from then on.
    for (QScrollBar* bar : {sg_zhyltb->verticalScrollBar(), sg_zhyltb->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { freshpick_ = 0; });
    sg_zhyltb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_zhyltb->viewport()->installEventFilter(this);
    sg_zhyltb->freeze(0, 1); // the issue column stays; the header row is the view's own
    sg_zhyltb->horizontalHeader()->viewport()->installEventFilter(this); // the header row takes the view menu too

    auto* gb_zhyltb = named(new QWidget(this), "gb_zhyltb");
    cb_zhyltb_startfrom = listbox(gb_zhyltb, "cb_zhyltb_startfrom", true);
    cb_zhyltb_to = listbox(gb_zhyltb, "cb_zhyltb_to", true);
    issues_ = new tissuemodel(this);
    issues_->settwodigits(true);
    useissuemodel(cb_zhyltb_startfrom, issues_);
    useissuemodel(cb_zhyltb_to, issues_);
    cb_specshow = listbox(gb_zhyltb, "cb_specshow", true);
    cb_specshow->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : zhyltb_specshow)
        cb_specshow->addItem(item);
    cb_fq = listbox(gb_zhyltb, "cb_fq", true);
    cb_fq->setInsertPolicy(QComboBox::NoInsert);
    for (int k = zhyltb_fqfirst; k <= zhyltb_fqlast; ++k)
        cb_fq->addItem(QString::number(k));
    cb_fq->setCurrentText(QString::number(fq_));
    cb_sortaccofq = listbox(gb_zhyltb, "cb_sortaccofq", false);
    for (int i = 0; i < zhyltb_sortcount; ++i)
        cb_sortaccofq->addItem(q(zhyltb_sortcaption(i)));
    b_zhyltb = named(new QPushButton("刷新", gb_zhyltb), "b_zhyltb");

    auto* controls = new QHBoxLayout(gb_zhyltb);
    controls->addWidget(cb_zhyltb_startfrom);
    controls->addWidget(new QLabel("<=分析区域<=", gb_zhyltb));
    controls->addWidget(cb_zhyltb_to);
    for (auto [caption, box] : {std::pair<const char*, QComboBox*>{"按类型显示", cb_specshow},
                                {"常规顺序分区", cb_fq},
                                {"按类型排序", cb_sortaccofq}}) {
        controls->addSpacing(12);
        controls->addWidget(new QLabel(caption, gb_zhyltb));
        controls->addWidget(box);
    }
    controls->addStretch(1);
    controls->addWidget(b_zhyltb);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(sg_zhyltb, 1);
    // The boxes may be cut on a narrow screen rather than widen the main window.
    gb_zhyltb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(gb_zhyltb);

    const auto fill = [this] {
        if (!filling_)
            fill_zhyltb();
    };
    for (QComboBox* box : {cb_zhyltb_startfrom, cb_zhyltb_to}) {
        // A listed issue chosen or typed comes as activated; any other typed text on Enter.
        box->setInsertPolicy(QComboBox::NoInsert);
        connect(box, &QComboBox::activated, this, fill);
        // The box may pass one Enter on twice: a typed text is taken once.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, box, fill] {
            if (typed_ && box->findText(box->currentText()) < 0) {
                typed_ = false;
                fill();
            }
        });
    }
    // A typed issue fills the table at once while the two issues make a range, and a text
    // that is no whole number gives the conversion message there; an issue the draws lack
    // or a reversed range waits for Enter, which refuses it.
    for (QComboBox* box : {cb_zhyltb_startfrom, cb_zhyltb_to})
        ontypedvalue(
            box,
            [this] {
                const std::string from = cb_zhyltb_startfrom->currentText().toStdString();
                const std::string to = cb_zhyltb_to->currentText().toStdString();
                int32_t f = 0, t = 0;
                return !wholenumber(from, f) || !wholenumber(to, t) ||
                       fxd_rangeerror(pub_, from, to, f, t, tfxdorder::tofirst).empty();
            },
            [this, fill] {
                typed_ = false;
                fill();
            });
    // A typed text filters too: one that names no item admits no number.
    ontextchange(cb_specshow, fill);
    connect(cb_sortaccofq, &QComboBox::currentIndexChanged, this, fill);
    // A zone count refills as it is typed, picked or entered; a typed text that is no count
    // waits for Enter or the box's leaving, which refuse it: the bands always follow the
    // count the box shows.
    connect(cb_fq, &QComboBox::activated, this, [this] { cb_fqcommit(); });
    connect(cb_fq->lineEdit(), &QLineEdit::editingFinished, this, [this] { cb_fqcommit(); });
    ontypedvalue(
        cb_fq,
        [this] {
            std::string message;
            return zhyltb_fqcount(cb_fq->currentText().toStdString(), message).has_value();
        },
        [this] { cb_fqcommit(); });
    connect(b_zhyltb, &QPushButton::clicked, this, [this] { b_zhyltbClick(); });
}

void Tf_zhyltb::ts_zhyltbShow()
{
    {
        filling_ = true;
        issues_->setissues(pub_.workdm.issues());
        const int count = issues_->rowCount();
        cb_zhyltb_startfrom->setCurrentIndex(count > 0 ? verdefaultfrom(count) : -1);
        cb_zhyltb_to->setCurrentIndex(count - 1);
        filling_ = false;
    }
    fill_zhyltb();
}

bool Tf_zhyltb::takefq()
{
    const std::string text = cb_fq->currentText().toStdString();
    std::string message;
    const std::optional<int32_t> n = zhyltb_fqcount(text, message);
    if (!n) {
        // The box shows the count the table is banded by again; the edit runs nothing.
        cb_fq->setEditText(QString::number(fq_));
        pub_.notifier->showmessage(message);
        return false;
    }
    fq_ = *n;
    return true;
}

void Tf_zhyltb::cb_fqcommit()
{
    const int32_t was = fq_;
    // The box may pass one Enter on twice: an unchanged count refills nothing.
    if (takefq() && fq_ != was && !filling_)
        fill_zhyltb();
}

void Tf_zhyltb::b_zhyltbClick()
{
    // A refused count is said once and ends the refresh: the table stays as it was.
    if (takefq())
        fill_zhyltb();
}

void Tf_zhyltb::fill_zhyltb()
{
    specshow_ = zhyltb_specshowitem(cb_specshow->currentText().toStdString());
    tzhyltb_set set;
    // The "to" issue is converted first, so a message about two bad issues names it.
    if (!fxd_range(pub_, cb_zhyltb_startfrom->currentText().toStdString(), cb_zhyltb_to->currentText().toStdString(),
                   set.from, set.to, tfxdorder::tofirst))
        return;
    set.sortmode = cb_sortaccofq->currentIndex();
    set.fq = fq_;
    ::fill_zhyltb(pub_, set, table_);
    freshpick_ = 0;
    model_->reload();
    setcolumnwidths();
    if (table_.n > 0) {
        const QModelIndex foot = model_->index(model_->rowCount() - 1, 1);
        sg_zhyltb->setCurrentIndex(foot);
        sg_zhyltb->scrollTo(foot, QAbstractItemView::PositionAtBottom);
        if (isVisible())
            sg_zhyltb->setFocus();
    }
}

void Tf_zhyltb::setcolumnwidths()
{
    if (table_.n == 0)
        return;
    const QFontMetrics m(sg_zhyltb->font());
    const int first = 70;
    const int last = m.horizontalAdvance("01 02 03 04 05 06 07 08") + 20;
    const int client = sg_zhyltb->viewport()->width();
    // A grid too narrow for its columns still shows each one, a pixel wide.
    const int each = std::max((client - first - last) / table_.n - 1, 1);
    sg_zhyltb->setColumnWidth(0, first);
    for (int c = 1; c <= table_.n; ++c)
        sg_zhyltb->setColumnWidth(c, each);
    sg_zhyltb->setColumnWidth(table_.n + 1, last);
}

int Tf_zhyltb::pickrow() const
{
    return table_.rows;
}

void Tf_zhyltb::refreshpicks()
{
    freshpick_ = 0;
    for (int c = 1; c <= table_.n; ++c)
        model_->pickchanged(c);
}

void Tf_zhyltb::dropforecastissue()
{
    std::vector<int32_t> issues = issues_->issues();
    if (issues.empty() || issues.back() != qh_predict)
        return; // a list that never listed the forecast row keeps its last draw
    issues.pop_back();
    const int count = int(issues.size());
    const int from = std::min(cb_zhyltb_startfrom->currentIndex(), count - 1);
    filling_ = true;
    issues_->setissues(std::move(issues));
    cb_zhyltb_startfrom->setCurrentIndex(from);
    cb_zhyltb_to->setCurrentIndex(count - 1);
    filling_ = false;
}

bool Tf_zhyltb::eventFilter(QObject* watched, QEvent* event)
{
    // The number columns share the grid's client width as it is once the rows are laid out
    // (a vertical scroll bar appears after the fill).
    if (watched == sg_zhyltb->viewport() && event->type() == QEvent::Resize)
        setcolumnwidths();
    if (watched == sg_zhyltb->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        sg_zhyltbMouseDown(e->button(), e->position().toPoint());
    } else if (watched == sg_zhyltb->horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton)
            emit popup(false, sg_zhyltb->horizontalHeader()->viewport()->mapToGlobal(e->position().toPoint()) + QPoint(5, 0));
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_zhyltb::sg_zhyltbMouseDown(Qt::MouseButton button, QPoint pos)
{
    const QModelIndex at = sg_zhyltb->indexAt(pos);
    const QPoint screen = sg_zhyltb->viewport()->mapToGlobal(pos) + QPoint(5, 0);
    if (!at.isValid() || at.row() != pickrow()) {
        if (button == Qt::RightButton)
            emit popup(false, screen);
        return;
    }
    const int c = at.column();
    if (c < 1 || c > table_.n)
        return;
    if (button == Qt::RightButton) {
        emit popup(true, screen);
        return;
    }
    const int32_t v = table_.order[c];
    if (v < 1 || v > xhq_maxnum) {
        if (button == Qt::LeftButton)
            pub_.notifier->showmessage("该号码不能选入选号区");
        return;
    }
    // Another button keeps the flag; every button but the right one repaints the cell at once.
    if (button == Qt::LeftButton)
        fxd_.xhq_flags[v] = fxd_.xhq_flags[v] == 0 ? 1 : 0;
    freshpick_ = fxd_.xhq_flags[v] != 0 ? v : 0;
    model_->pickchanged(c);
}

#include "f_fazh.h"

#include "f_fazh_set.h"
#include "u_dialogparts.h"
#include "u_errors.h"
#include "u_fixedgrid.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "u_xlsx.h"
#include "u_zhadder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor headercolour(251, 183, 166);
constexpr int defaultwidth = 150;
constexpr char predicttext[] = "预测期";

// Paints a grid of 方案综合: the header row coloured, the lists token by token with the drawn
// values in red, the other cells centred.
class ttokendelegate : public QStyledItemDelegate {
public:
    ttokendelegate(const Tf_fazh::tpage& page, bool combination, QObject* parent)
        : QStyledItemDelegate(parent), page_(page), combination_(combination)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const int row = index.row(), col = index.column();
        const QString text = index.data().toString();
        painter->save();
        painter->fillRect(r, row == 0 ? headercolour : Qt::white);
        const bool tokens = row > 0 && (combination_ ? col >= 3 : col == 1);
        if (tokens) {
            const int d = page_.result.d;
            const int step = option.fontMetrics.horizontalAdvance(QString("0123").left(d + 1));
            const auto& red = page_.result.red;
            const std::vector<int32_t> none;
            const auto& drawn = static_cast<std::size_t>(row) < red.size() ? red[static_cast<std::size_t>(row)] : none;
            for (int i = 0; i * (d + 1) < text.size(); ++i) {
                const QString token = text.mid(i * (d + 1), d);
                const auto v = textint(token.toStdString());
                const bool hit = v && std::find(drawn.begin(), drawn.end(), *v) != drawn.end();
                painter->setPen(hit ? Qt::red : Qt::black);
                painter->drawText(QRect(r.left() + 2 + i * step, r.top() + 4, step, r.height() - 4),
                                  Qt::AlignLeft | Qt::AlignTop, token);
            }
        } else {
            const bool blue = row > 0 && col == (combination_ ? 2 : 0);
            painter->setPen(blue ? Qt::blue : Qt::black);
            painter->drawText(r.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
        }
        painter->restore();
    }

private:
    const Tf_fazh::tpage& page_;
    bool combination_;
};

} // namespace

// A page's grid for its view: the cells of the page's result, given as they are painted, so
// that a combination over the whole history makes nothing per cell. A selected data cell can
// be edited (to select and copy a list); the edit stays in the result, as in a string grid.
class tfazhmodel final : public QAbstractTableModel {
public:
    tfazhmodel(Tf_fazh::tpage& page, QObject* parent) : QAbstractTableModel(parent), page_(page) {}

    void show(tfazhgrid result)
    {
        beginResetModel();
        page_.result = std::move(result);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid().rowcount; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid().colcount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::fromStdString(grid().cell(index.column(), index.row()));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags base = QAbstractTableModel::flags(index);
        return index.row() > 0 && index.column() > 0 ? base | Qt::ItemIsEditable : base;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        page_.result.g.cell(index.column(), index.row()) = value.toString().toStdString();
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

private:
    const tfxgrid& grid() const { return page_.result.g; }
    Tf_fazh::tpage& page_;
};

namespace {

QComboBox* combo(QWidget* parent, const std::string& name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromStdString(name));
    return c;
}

QPushButton* button(QWidget* parent, const std::string& name, const char* caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromStdString(name));
    return b;
}

void fillcounts(QComboBox* c, int32_t to)
{
    const QString text = c->currentText();
    c->clear();
    for (int32_t i = 1; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(text.toInt() > to ? QString::number(to) : text);
}

void widthitems(QComboBox* c)
{
    c->addItem("默认");
    for (int w = 50; w <= 1000; w += 50)
        c->addItem(QString::number(w));
}

} // namespace

Tf_fazh::Tf_fazh(tpublic& pub, ttdsh& tdsh, QWidget* parent) : QDialog(parent), pub_(pub), tdsh_(tdsh)
{
    setObjectName("f_fazh");
    setWindowTitle("方案综合");
    PageControl1 = named(new QTabWidget(this), "PageControl1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 10, 10);
    layout->addWidget(PageControl1);
    f_fazh_set = new Tf_fazh_set(this);
    buildpage(0, "fabj");
    buildpage(1, "fazh");
    pages[0].excel->setObjectName("Button1");
    pages[1].excel->setObjectName("Button2");
    ycqissues_ = new tissuemodel(this);
    qsqissues_ = new tissuemodel(this);
    useissuemodel(cb_fabj_ycq, ycqissues_);
    useissuemodel(cb_fazh_qsq, qsqissues_);
    connect(cb_fabj_ycq, &QComboBox::activated, this, &Tf_fazh::cb_fabj_ycqChange);
    connect(cb_fazh_qsq, &QComboBox::activated, this, &Tf_fazh::dofazh);
    connect(cb_fazh_width, &QComboBox::activated, this, &Tf_fazh::applywidths);
    connect(cb_fazh_lastwidth, &QComboBox::activated, this, &Tf_fazh::applywidths);
    connect(pages[0].excel, &QPushButton::clicked, this, &Tf_fazh::Button1Click);
    connect(pages[1].excel, &QPushButton::clicked, this, &Tf_fazh::Button2Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) { evaluate(page); });
    // Enter in a count box takes the count: no command of the window is the default one.
    resize(1000, 600);
}

void Tf_fazh::buildpage(int index, const char* key)
{
    tpage& p = pages[static_cast<std::size_t>(index)];
    const std::string k = key;
    const bool fabj = index == 0;
    p.sheet = new QWidget;
    p.sheet->setObjectName(QString::fromStdString("ts_" + k));
    PageControl1->addTab(p.sheet, fabj ? "方案比较" : "方案组合");
    p.style = combo(p.sheet, "cb_" + k + "_style");
    p.gsgs = combo(p.sheet, "cb_" + k + "_gsgs");
    typedbox(p.gsgs);
    fillcounts(p.gsgs, 60);
    p.gsgs->setCurrentText("5");
    p.lbxs = combo(p.sheet, "cb_" + k + "_lbxs");
    p.lbxs->addItems({"常规显示", "按频率从低到高", "按频率从高到低"});
    p.refresh = button(p.sheet, "b_" + k + "_refresh", "更新");
    p.l_zbm = new QLabel("指标名称：", p.sheet);
    p.l_zbm->setObjectName(QString::fromStdString("l_" + k + "_zbm"));
    p.e_zbm = new QLineEdit(p.sheet);
    p.e_zbm->setObjectName(QString::fromStdString("e_" + k + "_zbm"));
    p.fazhset = button(p.sheet, "b_" + k + "_fazhset", fabj ? "方案组合设置  " : "方案组合设置");
    p.filtercond = button(p.sheet, "b_" + k + "_filtercond", "过滤条件");
    p.selfzb_filter = button(p.sheet, "b_" + k + "_selfzb_filter", fabj ? "自定义指标过滤    " : "自定义指标过滤");
    p.excel = button(p.sheet, "excel", "导出数据至excel");
    p.sg = new tfixedtableview(p.sheet);
    p.sg->setObjectName(QString::fromStdString("sg_" + k));
    p.model = new tfazhmodel(p, p.sg);
    p.sg->setModel(p.model);
    p.sg->freeze(1, 1);
    p.sg->horizontalHeader()->hide();
    p.sg->verticalHeader()->hide();
    p.sg->setItemDelegate(new ttokendelegate(p, !fabj, p.sg));
    // A selected data cell can be edited so that a list can be selected and copied.
    p.sg->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked);

    auto* box = new QWidget(p.sheet);
    auto* grid = new QGridLayout(box);
    auto add = [&](int row, std::initializer_list<QWidget*> ws) { grid->addWidget(inrow(box, ws), row, 0); };
    if (fabj) {
        cb_fabj_ycq = named(new QComboBox(box), "cb_fabj_ycq");
        e_fabj_ycq = named(new QLineEdit("尚未开奖", box), "e_fabj_ycq");
        e_fabj_ycq->setReadOnly(true);
        e_fabj_ycq->setStyleSheet("color: red");
        l_fabj_zbz = named(new QLabel("当前指标值：", box), "l_fabj_zbz");
        e_fabj_zbz = named(new QLineEdit(box), "e_fabj_zbz");
        e_fabj_zbz->setReadOnly(true);
        add(0, {new QLabel("分析期号：", box), cb_fabj_ycq, new QLabel("开奖号：", box), e_fabj_ycq,
                new QLabel("方案类型：", box), p.style, new QLabel("使用公式个数：", box), p.gsgs,
                new QLabel("列表显示：", box), p.lbxs, p.refresh});
        add(1, {p.l_zbm, p.e_zbm, l_fabj_zbz, e_fabj_zbz, p.fazhset, p.filtercond, p.selfzb_filter, p.excel});
    } else {
        cb_fazh_qsq = named(new QComboBox(box), "cb_fazh_qsq");
        cb_fazh_width = named(new QComboBox(box), "cb_fazh_width");
        cb_fazh_lastwidth = named(new QComboBox(box), "cb_fazh_lastwidth");
        widthitems(cb_fazh_width);
        widthitems(cb_fazh_lastwidth);
        add(0, {new QLabel("方案类型：", box), p.style, new QLabel("使用公式个数：", box), p.gsgs,
                new QLabel("列表显示：", box), p.lbxs, p.refresh, p.l_zbm, p.e_zbm});
        add(1, {new QLabel("起始期：", box), cb_fazh_qsq, p.fazhset, new QLabel("列宽：", box), cb_fazh_width,
                new QLabel("组合格的列宽：", box), cb_fazh_lastwidth, p.filtercond, p.selfzb_filter, p.excel});
    }
    auto* column = new QVBoxLayout(p.sheet);
    column->addWidget(p.sg, 1);
    column->addWidget(box, 0, Qt::AlignHCenter);
    for (QWidget* w : {static_cast<QWidget*>(p.l_zbm), static_cast<QWidget*>(p.e_zbm)})
        w->hide();
    if (fabj) {
        l_fabj_zbz->hide();
        e_fabj_zbz->hide();
    }

    connect(p.refresh, &QPushButton::clicked, this, [this, index] { evaluate(index); });
    connect(p.style, &QComboBox::activated, this, [this, index] { stylechange(index); });
    connect(p.gsgs, &QComboBox::activated, this, [this, index] { countchange(index); });
    // A typed whole number counts at once; any other text waits for Enter.
    ontypedvalue(
        p.gsgs, [gsgs = p.gsgs] { return textint(gsgs->currentText().toStdString()).has_value(); },
        [this, index] { countchange(index); });
    connect(p.gsgs->lineEdit(), &QLineEdit::returnPressed, this, [this, index] {
        QLineEdit* typed = pages[static_cast<std::size_t>(index)].gsgs->lineEdit();
        if (!typed->isModified())
            return;
        typed->setModified(false);
        countchange(index);
    });
    connect(p.lbxs, &QComboBox::activated, this, [this, index] { orderchange(index); });
    connect(p.fazhset, &QPushButton::clicked, this, [this, index] { fazhsetclick(index); });
    connect(p.filtercond, &QPushButton::clicked, this, [this] {
        if (pub_.zhadder)
            pub_.zhadder->addforselfcond();
    });
    connect(p.selfzb_filter, &QPushButton::clicked, this, [this, index] { selfzbfilter(index); });
}

void Tf_fazh::fillstyles()
{
    const std::vector<std::string> items = ::fillstyles(pub_);
    for (tpage& p : pages) {
        p.style->clear();
        for (const std::string& s : items)
            p.style->addItem(QString::fromStdString(s));
        p.style->setCurrentIndex(0);
    }
}

void Tf_fazh::settab(const QString& count, int order, int32_t style, const std::string& zbcode)
{
    for (tpage& p : pages) {
        p.style->setCurrentIndex(std::min(style, p.style->count() - 1));
        fillcounts(p.gsgs, tdsh_.fa(fazhstyle(style).tab).capacity());
        p.gsgs->setCurrentText(count);
        p.lbxs->setCurrentIndex(order);
        const bool custom = style == fazh_selfsh;
        if (custom)
            p.e_zbm->setText(QString::fromStdString(zbcode));
        p.l_zbm->setVisible(custom);
        p.e_zbm->setVisible(custom);
    }
    l_fabj_zbz->setVisible(style == fazh_selfsh);
    e_fabj_zbz->setVisible(style == fazh_selfsh);
}

std::optional<tfazhparams> Tf_fazh::params(int page) const
{
    const tpage& p = pages[static_cast<std::size_t>(page)];
    const std::string count = p.gsgs->currentText().toStdString();
    const std::optional<int32_t> n = textint(count);
    if (!n) {
        pub_.notifier->showmessage(notintmsg(count));
        return std::nullopt;
    }
    tfazhparams r;
    r.style = std::max(p.style->currentIndex(), 0);
    r.n = std::max(*n, 0);
    r.mode = std::max(p.lbxs->currentIndex(), 0);
    r.selected = fazh_selected;
    r.zbcode = p.e_zbm->text().toStdString();
    return r;
}

void Tf_fazh::showgrid(tpage& p, tfazhgrid result)
{
    p.model->show(std::move(result));
    const tfxgrid& g = p.result.g;
    tfixedtableview* sg = p.sg;
    const QFontMetrics fm = sg->fontMetrics();
    for (int32_t c = 0; c < g.colcount; ++c) {
        const tcolwidth& w = g.widths[static_cast<std::size_t>(c)];
        if (!w.sample.empty())
            sg->setColumnWidth(c, fm.horizontalAdvance(QString::fromStdString(w.sample)) + w.extra);
    }
    if (g.rowcount > 0 && g.colcount > 1) {
        sg->selectionModel()->setCurrentIndex(p.model->index(g.selrow, g.selcol), QItemSelectionModel::NoUpdate);
        sg->setFocus();
    }
}

void Tf_fazh::evaluate(int page)
{
    page == 0 ? dofabj() : dofazh();
}

void Tf_fazh::dofabj()
{
    const QString ycq = cb_fabj_ycq->currentText();
    const int32_t qh = ycq == predicttext || ycq.isEmpty() ? qh_predict : ycq.toInt();
    tpage& p = pages[0];
    const std::optional<tfazhparams> r = params(0); // nothing is evaluated without a count
    if (!r)
        return;
    showgrid(p, ::dofabj(tdsh_, *r, qh));
    if (r->style == fazh_selfsh)
        e_fabj_zbz->setText(QString::fromStdString(p.result.zbvalue));
    if (!p.result.g.message.empty())
        pub_.notifier->showmessage(p.result.g.message);
}

void Tf_fazh::dofazh()
{
    tpage& p = pages[1];
    const std::optional<tfazhparams> r = params(1);
    if (!r)
        return;
    tfazhgrid result;
    try {
        twaitnotice wait(*pub_.notifier, fazh_wait);
        result = ::dofazh(tdsh_, *r, cb_fazh_qsq->currentText().toInt());
    } catch (const equit&) {
        return; // the session ends: the grid keeps what it showed, the close follows
    }
    showgrid(p, std::move(result));
    applywidths();
    if (!p.result.g.message.empty())
        pub_.notifier->showmessage(p.result.g.message);
}

void Tf_fazh::applywidths()
{
    tfixedtableview* sg = pages[1].sg;
    const int last = pages[1].model->columnCount() - 1;
    const int width = cb_fazh_width->currentIndex() > 0 ? cb_fazh_width->currentText().toInt() : defaultwidth;
    for (int c = 3; c < last; ++c)
        sg->setColumnWidth(c, width);
    if (last >= 3 && cb_fazh_lastwidth->currentIndex() > 0)
        sg->setColumnWidth(last, cb_fazh_lastwidth->currentText().toInt());
    else if (last >= 3)
        sg->setColumnWidth(last, sg->fontMetrics().horizontalAdvance(QString(" 00  ").repeated(std::max(pub_.zmax, 1))));
}

void Tf_fazh::stylechange(int page)
{
    tpage& p = pages[static_cast<std::size_t>(page)];
    int32_t style = std::max(p.style->currentIndex(), 0);
    if (style == fazh_selfsh && p.e_zbm->text().trimmed().isEmpty()) {
        pub_.notifier->showmessage(fazh_noselfsh);
        p.style->setCurrentIndex(0);
        style = 0;
    }
    fillcounts(p.gsgs, tdsh_.fa(fazhstyle(style).tab).capacity());
    const bool custom = style == fazh_selfsh;
    p.l_zbm->setVisible(custom);
    p.e_zbm->setVisible(custom);
    if (page == 0) {
        l_fabj_zbz->setVisible(custom);
        e_fabj_zbz->setVisible(custom);
    }
    evaluate(page);
}

void Tf_fazh::countchange(int page)
{
    tpage& p = pages[static_cast<std::size_t>(page)];
    const int32_t capacity = tdsh_.fa(fazhstyle(std::max(p.style->currentIndex(), 0)).tab).capacity();
    // A typed count above the type's capacity is lowered to it.
    if (p.gsgs->currentText().trimmed().toInt() > capacity)
        p.gsgs->setCurrentText(QString::number(capacity));
    pages[static_cast<std::size_t>(1 - page)].gsgs->setCurrentText(p.gsgs->currentText());
    evaluate(page);
}

void Tf_fazh::orderchange(int page)
{
    pages[static_cast<std::size_t>(1 - page)].lbxs->setCurrentIndex(pages[static_cast<std::size_t>(page)].lbxs->currentIndex());
    evaluate(page);
}

void Tf_fazh::fazhsetclick(int page)
{
    f_fazh_set->exec();
    fazh_selected = f_fazh_set->selected();
    evaluate(page);
}

void Tf_fazh::selfzbfilter(int page)
{
    const tpage& p = pages[static_cast<std::size_t>(page)];
    if (p.style->currentText() != "自定义杀") {
        pub_.notifier->showmessage("请先在方案类型中选择自定义杀");
        return;
    }
    const std::string code = p.e_zbm->text().toStdString();
    if (pub_.zhadder)
        pub_.zhadder->addforselfzb(code, code);
}

void Tf_fazh::cb_fabj_ycqChange()
{
    const QString ycq = cb_fabj_ycq->currentText();
    std::string text = "尚未开奖";
    t_s_dm& dm = pub_.workdm;
    for (int32_t r = 1; ycq != predicttext && r <= dm.recordcount(); ++r)
        if (dm.record(r).fields[0] == ycq.toInt()) {
            dm.setrecno(r);
            text.clear();
            for (int32_t f = 1; f <= pub_.zcount; ++f)
                text += inttostr2(dm.record(r).fields[f]) + " ";
            if (pub_.fcount > 0) {
                text += "-";
                for (int32_t f = pub_.zcount + 1; f <= pub_.zcount + pub_.fcount; ++f)
                    text += inttostr2(dm.record(r).fields[f]) + " ";
            }
        }
    e_fabj_ycq->setText(QString::fromStdString(text));
    dofabj();
}

void Tf_fazh::Button1Click()
{
    const tfazhgrid& r = pages[0].result;
    const std::string style = pages[0].style->currentText().toStdString();
    const std::string ycq = cb_fabj_ycq->currentText().toStdString();
    (void)showworkbook(pub_, rowsof(fazhsheetrows(r), [&](int32_t row) { return fabjrow(r, style, ycq, row); }),
                       "方案比较"); // reported
}

void Tf_fazh::Button2Click()
{
    const tanswer a = pub_.notifier->ask(fazh_exportquestion, "选择", taskbuttons::yesno);
    const tfazhgrid& r = pages[1].result;
    const bool all = a == tanswer::yes;
    (void)showworkbook(pub_, rowsof(fazhsheetrows(r), [&r, all](int32_t row) { return fazhrow(r, all, row); }),
                       "方案组合"); // reported
}

void Tf_fazh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    std::vector<int32_t> issues = pub_.workdm.issues();
    qsqissues_->setissues(issues);
    ycqissues_->setissues(std::move(issues), predicttext);
    cb_fabj_ycq->setCurrentIndex(cb_fabj_ycq->count() - 1);
    e_fabj_ycq->setText("尚未开奖");
    const int at = cb_fazh_qsq->findText(QString::fromStdString(fazh_qsq));
    if (at >= 0)
        cb_fazh_qsq->setCurrentIndex(at);
    evaluate(PageControl1->currentIndex());
}

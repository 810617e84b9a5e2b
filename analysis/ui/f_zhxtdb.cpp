#include "f_zhxtdb.h"

#include "f_fxd.h"
#include "f_zbzhxt.h"
#include "u_keyclick.h"
#include "u_clickedit.h"
#include "u_fixedgrid.h"
#include "u_fxdparts.h"
#include "u_formparts.h"
#include "u_gridwidth.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_zbpxz.h"
#include "u_fxdchartpanel.h"
#include "u_public.h"
#include "u_s_dm.h"
#include "u_tablemodel.h"
#include "u_text.h"
#include "u_zbzhfx.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr const char* edittexts[3] = {"z_num1", "z_num2", "z_num3"};
constexpr int issuesshown = 100;

// Every cell text from its horizontal centre, 4 pixels below the top; the header row on
// its own colour, the shape names one symbol at a time in the symbol's colour.
class txtdelegate : public QStyledItemDelegate {
public:
    txtdelegate(const Tf_zhxtdb& tab, QObject* parent) : QStyledItemDelegate(parent), tab_(tab) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const int row = index.row(), col = index.column();
        p->fillRect(r, row == 0 ? QColor(255, 203, 179) : QColor(Qt::white));
        const QString text = index.data().toString();
        const QFontMetrics fm(option.font);
        const int top = r.top() + 4 + fm.ascent();
        const int fixed = tab_.three() ? 5 : 4;
        if (row == 0 || col < fixed) {
            p->setPen(row == 0 ? Qt::black : col == 0 ? QColor(0, 0, 255) : col == 1 ? QColor(255, 0, 0) : Qt::black);
            p->drawText(r.left() + (r.width() - fm.horizontalAdvance(text)) / 2, top, text);
            return;
        }
        const std::string name = text.toStdString();
        const std::vector<std::string> symbols = xt_symbols(name);
        const std::vector<int32_t> classes = xt_symbolclasses(name);
        const int step = fm.horizontalAdvance("邻");
        int x = r.left() + (r.width() - fm.horizontalAdvance(text)) / 2;
        for (std::size_t i = 0; i < symbols.size(); ++i, x += step) {
            p->setPen(xt_symbolcolour(classes[i]));
            p->drawText(x, top, q(symbols[i]));
        }
    }

private:
    const Tf_zhxtdb& tab_;
};

} // namespace

QColor xt_symbolcolour(int32_t cls)
{
    static const QColor colours[3] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    return colours[cls >= 0 && cls < 3 ? cls : 0];
}

Tf_zhxtdb::Tf_zhxtdb(tpublic& pub, const tfxdforms& forms, Tf_zbzhxt& trend, QWidget* parent)
    : QWidget(parent), pub_(pub), forms_(forms), trend_(trend)
{
    setObjectName("ts_zhxtdb");
    sg_zhxtdb = named(new tfixedtableview(this), "sg_zhxtdb");
    zhxtdbmodel = new ttablemodel(this);
    zhxtdbmodel->rows = [this] { return int(table_.rowcount()); };
    zhxtdbmodel->cols = [this] { return table_.fixed > 0 ? int(table_.columncount()) : 0; };
    zhxtdbmodel->text = [this](int row, int col) { return table_.cell(row, col); };
    sg_zhxtdb->setModel(zhxtdbmodel);
    sg_zhxtdb->horizontalHeader()->hide();
    sg_zhxtdb->verticalHeader()->hide();
    // One height for every row: a million rows cost nothing until they are painted.
    sg_zhxtdb->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_zhxtdb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_zhxtdb->setItemDelegate(new txtdelegate(*this, sg_zhxtdb));
    sg_zhxtdb->setContextMenuPolicy(Qt::CustomContextMenu);
    pm_zhxtdb = named(new QMenu(this), "pm_zhxtdb");
    n_xtdb_filter = pm_zhxtdb->addAction("过滤设置");
    n_xtdb_filter->setObjectName("n_xtdb_filter");
    connect(sg_zhxtdb, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        sg_zhxtdbRightPress(at);
        pm_zhxtdb->popup(sg_zhxtdb->viewport()->mapToGlobal(at));
    });
    connect(n_xtdb_filter, &QAction::triggered, this, [this] { n_xtdb_filterClick(); });

    auto* options = named(new QGroupBox(this), "gb_zhxtdb");
    auto* grid = new QGridLayout(options);
    rb_zhxtdb_2zb = named(new QRadioButton("两个指标组合", options), "rb_zhxtdb_2zb");
    rb_zhxtdb_3zb = named(new QRadioButton("三个指标组合", options), "rb_zhxtdb_3zb");
    rb_zhxtdb_3zb->setChecked(true);
    grid->addWidget(rb_zhxtdb_2zb, 0, 0);
    grid->addWidget(rb_zhxtdb_3zb, 0, 1);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "e_zhxtdb_zb" + std::to_string(i + 1);
        e_zhxtdb_zb[i] = new tclickedit(name.c_str(), edittexts[i], options);
        grid->addWidget(e_zhxtdb_zb[i], 0, 2 + i);
        connect(e_zhxtdb_zb[i], &tclickedit::clicked, this, [this, i] { pickindicator(i); });
    }
    cb_zhxtdb_style = named(new QComboBox(options), "cb_zhxtdb_style");
    typedbox(cb_zhxtdb_style);
    b_zhxtdb_set = named(new QPushButton("设置", options), "b_zhxtdb_set");
    cb_zhxtdb_startfrom = named(new QComboBox(options), "cb_zhxtdb_startfrom");
    cb_zhxtdb_to = named(new QComboBox(options), "cb_zhxtdb_to");
    issues_ = new tissuemodel(this);
    issues_->settwodigits(true);
    useissuemodel(cb_zhxtdb_startfrom, issues_);
    useissuemodel(cb_zhxtdb_to, issues_);
    b_zhxtdb_refresh = named(new QPushButton("更新", options), "b_zhxtdb_refresh");
    grid->addWidget(new QLabel("常用指标组合", options), 1, 0);
    grid->addWidget(cb_zhxtdb_style, 1, 1, 1, 2);
    grid->addWidget(b_zhxtdb_set, 1, 3);
    grid->addWidget(cb_zhxtdb_startfrom, 2, 0);
    grid->addWidget(new QLabel("<=分析区域<=", options), 2, 1);
    grid->addWidget(cb_zhxtdb_to, 2, 2);
    grid->addWidget(b_zhxtdb_refresh, 2, 3);
    l_zhxtdb_hint = named(new QLabel("如需转至过滤，请在要过滤的形态所在列上右击鼠标弹出菜单，进入过滤设置", this),
                          "l_zhxtdb_hint");
    auto* column = new QVBoxLayout(this);
    column->addWidget(sg_zhxtdb, 1);
    column->addWidget(options, 0, Qt::AlignHCenter);
    column->addWidget(l_zhxtdb_hint, 0, Qt::AlignHCenter);

    for (QRadioButton* rb : {rb_zhxtdb_2zb, rb_zhxtdb_3zb})
        onclickchosen(rb, [this] {
            modechanged();
            fillzhxtdb();
        });
    connect(b_zhxtdb_refresh, &QPushButton::clicked, this, [this] { fillzhxtdb(); });
    for (QComboBox* c : {cb_zhxtdb_startfrom, cb_zhxtdb_to})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { fillzhxtdb(); });
    onlinechosen(cb_zhxtdb_style, [this] { cb_zhxtdb_styleChange(); });
    connect(b_zhxtdb_set, &QPushButton::clicked, &trend_, [this] { trend_.b_zbzhxt_setClick(); });
}

bool Tf_zhxtdb::three() const
{
    return rb_zhxtdb_3zb->isChecked();
}

void Tf_zhxtdb::modechanged()
{
    e_zhxtdb_zb[2]->setEnabled(three());
}

void Tf_zhxtdb::setmode(bool t)
{
    (t ? rb_zhxtdb_3zb : rb_zhxtdb_2zb)->setChecked(true);
    modechanged();
}

void Tf_zhxtdb::fillissues()
{
    const QSignalBlocker b1(cb_zhxtdb_startfrom), b2(cb_zhxtdb_to);
    issues_->setissues(pub_.workdm.issues());
    const int count = issues_->rowCount();
    cb_zhxtdb_startfrom->setCurrentIndex(count > issuesshown ? count - issuesshown : 0);
    cb_zhxtdb_to->setCurrentIndex(count - 1);
}

void Tf_zhxtdb::ts_zhxtdbShow()
{
    fillissues();
    cb_zhxtdb_styleChange();
}

void Tf_zhxtdb::cb_zhxtdb_styleChange()
{
    applylistline(pub_, cb_zhxtdb_style->currentText(), e_zhxtdb_zb);
    b_zhxtdb_refresh->click();
}

void Tf_zhxtdb::pickindicator(int box)
{
    (void)pickzb(forms_.f_zbchoose, e_zhxtdb_zb[box], false); // a bare code opens as a name
    fillzhxtdb();
}

void Tf_zhxtdb::fillzhxtdb()
{
    std::vector<std::string> codes;
    for (const tclickedit* e : e_zhxtdb_zb)
        codes.push_back(fxd_boxcode(e->text().toStdString()));
    // A formula that fails is reported; the table shows its header and the rows of the
    // range, empty. A run the session's end stopped shows the header alone: the program is
    // closing.
    (void)::fillzhxtdb(pub_, codes, three(), cb_zhxtdb_startfrom->currentText().toStdString(),
                       cb_zhxtdb_to->currentText().toStdString(), table_);
    showtable();
}

void Tf_zhxtdb::showtable()
{
    sg_zhxtdb->setUpdatesEnabled(false);
    zhxtdbmodel->reload();
    const int columns = zhxtdbmodel->columnCount();
    const int rows = zhxtdbmodel->rowCount();
    sg_zhxtdb->freeze(1, table_.fixed); // the header row and the issue, draw and indicator columns
    const QFontMetrics fm(sg_zhxtdb->font());
    if (columns > 1) {
        sg_zhxtdb->setColumnWidth(1, fm.horizontalAdvance(" 01 02 03 04 05 06 07 | 08 "));
        for (int c : {2, 3, table_.fixed - 1})
            sg_zhxtdb->setColumnWidth(c, fm.horizontalAdvance(" 指标一 "));
        for (int c = table_.fixed; c < table_.fixed + 7; ++c)
            sg_zhxtdb->setColumnWidth(c, fm.horizontalAdvance(" 尾数大中小 "));
        for (int c = 0; c < columns; ++c)
            growtotexts(sg_zhxtdb, c);
    }
    sg_zhxtdb->setUpdatesEnabled(true);
    if (rows > 1) {
        sg_zhxtdb->setCurrentIndex(zhxtdbmodel->index(rows - 1, table_.fixed));
        sg_zhxtdb->scrollToBottom();
    }
}

void Tf_zhxtdb::sg_zhxtdbRightPress(const QPoint& at)
{
    xtdb_col = sg_zhxtdb->columnAt(at.x());
    xtdb_row = sg_zhxtdb->rowAt(at.y());
}

void Tf_zhxtdb::n_xtdb_filterClick()
{
    xt_filterprepare(forms_);
    const int32_t kind = zhxtdb_columnkind(xtdb_col, three());
    if (kind < 0)
        return;
    xt_filterset(pub_, forms_, kind, three(), zbzhxt_formula(trend_.codes(), three(), kind));
}

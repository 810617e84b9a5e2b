#include "f_zhgl_searchgs.h"

#include "u_quitflag.h"

#include "f_memo.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_zhglcells.h"
#include "u_zhglsearch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr const char* headers[] = {"公式",     "准确率",   "计划数",   "错误数",   "剩余期数",
                                   "最大连错", "当前连错", "最大连对", "当前连对", "本期结果"};
constexpr char caption[] = "智能搜索公式";

QLineEdit* edit(QWidget* parent, const char* name, const char* text)
{
    auto* e = named(new QLineEdit(text, parent), name);
    e->setFixedWidth(50);
    return e;
}

std::string text(const QLineEdit* e)
{
    return e->text().trimmed().toStdString();
}

} // namespace

Tf_zhgl_searchgs::Tf_zhgl_searchgs(tzhgl& page, Tf_memo* memo, QWidget* parent)
    : QDialog(parent), page_(page), memo_(memo)
{
    setObjectName("f_zhgl_searchgs");
    setWindowTitle(caption);
    e_gs_count = edit(this, "e_gs_count", "1");
    e_zql_from = edit(this, "e_zql_from", "90");
    e_zql_to = edit(this, "e_zql_to", "100");
    cb_maxwrong = named(new QCheckBox("计划的最大连错<=", this), "cb_maxwrong");
    e_maxwrong = edit(this, "e_maxwrong", "1");
    cb_curwrong = named(new QCheckBox("计划的当前连错", this), "cb_curwrong");
    e_curwrong_from = edit(this, "e_curwrong_from", "0");
    e_curwrong_to = edit(this, "e_curwrong_to", "1");
    cb_curright = named(new QCheckBox("计划的当前连对", this), "cb_curright");
    e_curright_from = edit(this, "e_curright_from", "0");
    e_curright_to = edit(this, "e_curright_to", "1");
    cb_left = named(new QCheckBox("计划的剩余期数", this), "cb_left");
    e_left_from = edit(this, "e_left_from", "0");
    e_left_to = edit(this, "e_left_to", "1");
    m_state = named(new QPlainTextEdit(this), "m_state");
    m_state->setReadOnly(true);
    m_state->setMaximumHeight(60);
    sg_result = named(new QTableWidget(0, 10, this), "sg_result");
    for (int c = 0; c < 10; ++c)
        sg_result->setHorizontalHeaderItem(c, new QTableWidgetItem(headers[c]));
    sg_result->setColumnWidth(0, 260);
    sg_result->setColumnWidth(9, sg_result->fontMetrics().horizontalAdvance("    012345-67890-67890   "));
    sg_result->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_result->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_result->setItemDelegate(new tgridcells(true, sg_result));
    sg_result->horizontalHeader()->setStyleSheet(gridheadstyle);
    b_ok = named(new QPushButton("开始生成", this), "b_ok");
    b_stop = named(new QPushButton("停止生成", this), "b_stop");
    b_stop->setEnabled(false);
    b_apply = named(new QPushButton("应用", this), "b_apply");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    b_tj = named(new QPushButton("统计结果", this), "b_tj");
    b_saveall = named(new QPushButton("保存上面所有公式到公式库       ", this), "b_saveall");

    auto* bounds = new QGridLayout;
    const auto line = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        return h;
    };
    bounds->addLayout(line({new QLabel("公式数量", this), e_gs_count, e_zql_from, new QLabel("% <=计划的正确率<=", this),
                            e_zql_to, new QLabel("%", this)}),
                      0, 0);
    bounds->addLayout(line({cb_maxwrong, e_maxwrong}), 1, 0);
    bounds->addLayout(line({cb_curwrong, e_curwrong_from, new QLabel("个 <=连错<=", this), e_curwrong_to}), 2, 0);
    bounds->addLayout(line({cb_curright, e_curright_from, new QLabel("个 <=连对<=", this), e_curright_to}), 3, 0);
    bounds->addLayout(line({cb_left, e_left_from, new QLabel("个 <=期数<=", this), e_left_to}), 4, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bounds);
    layout->addWidget(new QLabel("搜索状态", this));
    layout->addWidget(m_state);
    layout->addWidget(new QLabel("搜索结果（双击列表中某条公式即可应用；单击某列的表头，则按当前列的值进行排序）", this));
    layout->addWidget(sg_result, 1);
    layout->addLayout(line({b_ok, b_stop, b_apply, b_cancel, b_tj, b_saveall}));
    resize(900, 560);

    connect(b_ok, &QPushButton::clicked, this, &Tf_zhgl_searchgs::search);
    connect(b_stop, &QPushButton::clicked, this, [this] { run_.stop(); });
    connect(b_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_tj, &QPushButton::clicked, this, &Tf_zhgl_searchgs::b_tjClick);
    connect(b_saveall, &QPushButton::clicked, this, &Tf_zhgl_searchgs::b_saveallClick);
    connect(sg_result->horizontalHeader(), &QHeaderView::sectionClicked, this, &Tf_zhgl_searchgs::sortgrid);
    sg_result->horizontalHeader()->viewport()->installEventFilter(this);
    connect(sg_result, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        searchgs_result = sg_result->item(row, 0)->text().toStdString();
        accept();
    });
}

bool Tf_zhgl_searchgs::eventFilter(QObject* watched, QEvent* event)
{
    QHeaderView* header = sg_result->horizontalHeader();
    if (watched == header->viewport() && event->type() == QEvent::MouseButtonPress && header->sectionsClickable()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::MiddleButton) {
            const int column = header->logicalIndexAt(press->position().toPoint());
            if (column >= 0)
                sortgrid(column);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_zhgl_searchgs::setsearching(bool on)
{
    for (QPushButton* b : {b_ok, b_apply, b_cancel, b_tj, b_saveall})
        b->setEnabled(!on);
    b_stop->setEnabled(on);
    // Header clicks sort only between searches.
    sg_result->horizontalHeader()->setSectionsClickable(!on);
    setWindowTitle(on ? QString(caption) + " 正在搜索中，请稍候..." : QString(caption));
}

void Tf_zhgl_searchgs::addrow(const std::array<std::string, 10>& cells)
{
    const int row = sg_result->rowCount();
    sg_result->insertRow(row);
    for (int c = 0; c < 10; ++c)
        sg_result->setItem(row, c, new QTableWidgetItem(q(cells[static_cast<std::size_t>(c)])));
}

void Tf_zhgl_searchgs::search()
{
    tsearchbounds bounds;
    const std::string why = readsearchbounds(
        {text(e_gs_count), text(e_zql_from), text(e_zql_to), text(e_maxwrong), text(e_curwrong_from),
         text(e_curwrong_to), text(e_curright_from), text(e_curright_to), text(e_left_from), text(e_left_to)},
        {cb_maxwrong->isChecked(), cb_curwrong->isChecked(), cb_curright->isChecked(), cb_left->isChecked()}, bounds);
    if (!why.empty()) {
        page_.pub.notifier->showmessage(why);
        return;
    }
    tzhglsearch run(page_, item, bounds);
    if (!run.ready()) {
        page_.pub.notifier->showmessage(zhgl_msg_badzb);
        return;
    }
    sg_result->setRowCount(0);
    setsearching(true);
    run_.start();
    const QString progress = "搜索进度：%1 / %2";
    try {
        while (!run.done() && run_.next()) {
            if (const auto row = run.step()) {
                addrow(row->cells());
                QStringList lines = m_state->toPlainText().split('\n');
                lines.back() = progress.arg(run.rows.size()).arg(bounds.count);
                m_state->setPlainText(lines.join('\n'));
            }
        }
    } catch (const equit&) {
        // The session ends in the middle of a formula's run: the search stops as on 停止.
    }
    // 应用 hands back a formula that was found, never a rejected one.
    searchgs_result = run.last;
    setsearching(false);
}

std::vector<std::array<std::string, 10>> Tf_zhgl_searchgs::gridrows() const
{
    std::vector<std::array<std::string, 10>> rows;
    for (int r = 0; r < sg_result->rowCount(); ++r) {
        std::array<std::string, 10> cells;
        for (int c = 0; c < 10; ++c)
            cells[static_cast<std::size_t>(c)] = sg_result->item(r, c)->text().toStdString();
        rows.push_back(cells);
    }
    return rows;
}

void Tf_zhgl_searchgs::setgridrows(const std::vector<std::array<std::string, 10>>& rows)
{
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 10; ++c)
            sg_result->item(r, c)->setText(q(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}

void Tf_zhgl_searchgs::sortgrid(int column)
{
    std::vector<std::array<std::string, 10>> rows = gridrows();
    sortsearchrows(rows, column, searchgs_sortcol);
    setgridrows(rows);
}

void Tf_zhgl_searchgs::b_tjClick()
{
    std::vector<std::string> results;
    for (const auto& r : gridrows())
        results.push_back(r[9]);
    if (!memo_)
        return;
    const QString old = memo_->windowTitle();
    memo_->l_hint->hide();
    memo_->setWindowTitle("统计结果");
    memo_->setlines(searchstatlines(results));
    memo_->exec();
    memo_->l_hint->show();
    memo_->setWindowTitle(old);
}

void Tf_zhgl_searchgs::b_saveallClick()
{
    (void)savesearchrows(page_, item, fixqsq, styletext, gridrows()); // reported
}

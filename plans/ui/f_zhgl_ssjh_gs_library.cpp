#include "f_zhgl_ssjh_gs_library.h"

#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_zbcollect.h"
#include "u_zhgl_ssjh_gs_library.h"
#include "u_zhglcells.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int libcolumns = 9; // the ninth, not shown, holds the statistics text
// Column widths by sample texts (the spacer column is 2 pixels).
constexpr const char* widthsamples[] = {"  期号  ", nullptr, "", "  不定位杀号   ", "  定胆方式  ", "  重庆时时彩  "};
const QColor headcolour(255, 203, 179);

} // namespace

Tf_zhgl_ssjh_gs_library::Tf_zhgl_ssjh_gs_library(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_zhgl_ssjh_gs_library");
    setWindowTitle("计划公式收集库");
    combo_jhmm = named(new QComboBox(this), "combo_jhmm");
    sg_library = named(new QTableWidget(this), "sg_library");
    sg_library->setColumnCount(libcolumns);
    sg_library->setHorizontalHeaderLabels({"序号", "公式", "", "计划类型", "计划方式", "彩种", "号码个数", "计划周期", "历史统计信息"});
    sg_library->setColumnHidden(libcolumns - 1, true);
    sg_library->verticalHeader()->hide();
    sg_library->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_library->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_library->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_library->setItemDelegate(new tgridcells(true, sg_library)); // the formula search's cell look
    flatheader(sg_library->horizontalHeader(), headcolour);
    const QFontMetrics fm(sg_library->font());
    for (int c = 0; c < 6; ++c) {
        const char* sample = widthsamples[c];
        sg_library->setColumnWidth(c, c == 2 ? 2 : fm.horizontalAdvance(sample ? QString(sample) : QString(60, ' ')));
    }
    e_gs = named(new QLineEdit(this), "e_gs");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(60);
    b_load = named(new QPushButton("载入公式", this), "b_load");
    b_exit = named(new QPushButton("退出", this), "b_exit");
    b_clearall = named(new QPushButton("清空当前类型所有公式", this), "b_clearall");
    b_delete = named(new QPushButton("删除选中公式", this), "b_delete");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("计划项目", this));
    top->addWidget(combo_jhmm, 1);
    top->addWidget(b_clearall);
    top->addWidget(b_delete);
    auto* gs = new QHBoxLayout;
    gs->addWidget(new QLabel("公式", this));
    gs->addWidget(e_gs, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("注：载入公式时不会将号码个数、计划周期等参数载入。", this), 1);
    bottom->addWidget(b_load);
    bottom->addWidget(b_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sg_library, 1);
    layout->addWidget(new QLabel("历史统计信息：", this));
    layout->addWidget(Memo1);
    layout->addLayout(gs);
    layout->addLayout(bottom);
    resize(820, 480);

    connect(combo_jhmm, &QComboBox::currentIndexChanged, this, &Tf_zhgl_ssjh_gs_library::filter);
    onchoose(sg_library, [this](int row, int) { sg_libraryClick(row); });
    connect(b_clearall, &QPushButton::clicked, this, &Tf_zhgl_ssjh_gs_library::b_clearallClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_zhgl_ssjh_gs_library::b_deleteClick);
    connect(b_load, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_exit, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zhgl_ssjh_gs_library::setitems(const QStringList& names, int current)
{
    {
        const QSignalBlocker block(combo_jhmm);
        combo_jhmm->clear();
        combo_jhmm->addItems(names);
        combo_jhmm->setCurrentIndex(current);
    }
    filter();
    Memo1->clear();
}

void Tf_zhgl_ssjh_gs_library::filter()
{
    sg_library->setRowCount(0);
    const std::vector<tzhgl_ssjh_gs_library>& lib = pub_.ssjh_gs_library;
    const std::vector<std::size_t> rows = libraryentries(lib, combo_jhmm->currentText().toStdString());
    sg_library->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const tzhgl_ssjh_gs_library& e = lib[rows[static_cast<std::size_t>(r)]];
        const QString cells[libcolumns] = {QString::number(r + 1), q(e.lib_gs), "", q(e.lib_item), q(e.lib_style),
                                           q(e.lib_cpname), QString::number(e.lib_hmgs), QString::number(e.lib_zq),
                                           q(e.lib_info)};
        for (int c = 0; c < libcolumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            sg_library->setItem(r, c, item);
        }
    }
    // The formula follows the row shown current, so that 载入公式 hands back what is shown.
    if (!rows.empty()) {
        sg_library->setCurrentCell(static_cast<int>(rows.size()) - 1, 1);
        sg_libraryClick(static_cast<int>(rows.size()) - 1);
    }
}

void Tf_zhgl_ssjh_gs_library::sg_libraryClick(int row)
{
    if (row < 0 || row >= sg_library->rowCount())
        return;
    e_gs->setText(sg_library->item(row, 1)->text());
    Memo1->setPlainText(sg_library->item(row, libcolumns - 1)->text());
}

void Tf_zhgl_ssjh_gs_library::b_clearallClick()
{
    if (pub_.notifier->ask("是否清空当前类型所有公式?", "选择", taskbuttons::yesnodefaultno) != tanswer::yes)
        return;
    clearlibraryitem(pub_.ssjh_gs_library, combo_jhmm->currentText().toStdString());
    filter();
}

void Tf_zhgl_ssjh_gs_library::b_deleteClick()
{
    const int row = chosenrow(sg_library);
    if (row < 0)
        return;
    // A row it lacks removes nothing.
    (void)removelibraryentry(pub_.ssjh_gs_library, combo_jhmm->currentText().toStdString(), row + 1);
    filter();
}

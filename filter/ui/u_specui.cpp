#include "u_specui.h"

#include "f_getchoiceextend_plus.h"
#include "f_zbchoose.h"
#include "f_zbpxz.h"
#include "u_btree_node.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_gstext.h"
#include "u_indicatorforms.h"
#include "u_public.h"
#include "u_speczb.h"
#include "u_text.h"
#include "u_zh.h"

#include "f_xgzh.h"
#include "u_tablemodel.h"
#include "u_zhresultmodel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QLineEdit>
#include <QListWidget>

#include <optional>

void closezbpxz(const tindicatorforms& forms)
{
    if (forms.f_zbpxz)
        forms.f_zbpxz->closeview();
}

bool pickspecvalues(const tindicatorforms& forms, tzhpage& page, const std::string& code, const std::string& name,
                    std::vector<int32_t>& values, bool* tolerance, bool stayonlast)
{
    tpublic& pub = page.pub;
    std::optional<tcursorguard> cursor;
    if (!stayonlast)
        cursor.emplace(pub.workdm);
    pub.workdm.last();
    Tf_getchoiceextend_plus& p = *forms.f_getchoiceextend_plus;
    p.zbcode = code;
    p.e_zbmm->setText(q(name));
    int32_t min = 0, max = 0;
    if (!page.zbvaluerange(code, min, max))
        return false;
    closezbpxz(forms);
    tspeczb::widenrange(values, min, max);
    if (!p.initchoice(min, max))
        return false;
    for (const int32_t v : values)
        p.checkvalue(v);
    if (tolerance)
        p.cb_selfzbrc->setChecked(*tolerance);
    if (p.exec() != QDialog::Accepted)
        return false;
    values = p.checkedvalues();
    if (tolerance)
        *tolerance = p.cb_selfzbrc->isChecked();
    return true;
}

void showspeclines(tzhpage& page, bool blue, QListWidget* list)
{
    list->clear();
    for (const std::string& line : tspeczb(page, blue).lines)
        list->addItem(q(line));
}

void specselfzbadd(const tindicatorforms& forms, tzhpage& page, bool blue, QListWidget* list)
{
    tspeczb table(page, blue);
    if (!page.hasroom(blue ? tzhpage::tcondtable::lhselfzb : tzhpage::tcondtable::fqselfzb))
        return;
    Tf_zbchoose& c = *forms.f_zbchoose;
    c.e_zbcode->clear();
    c.e_zbname->clear();
    c.setWindowTitle(q("指标选择(请选择只与" + page.pub.curcp().spec_label + "相关的指标)"));
    c.showmode = tzbshowmode::speconly;
    if (c.exec() != QDialog::Accepted) {
        c.setWindowTitle("指标选择");
        return;
    }
    const std::string code = delspace(c.e_zbcode->text().toStdString());
    const std::string name = trim(c.e_zbname->text().toStdString());
    forms.f_getchoiceextend_plus->setWindowTitle(q(name + "(取值选择)"));
    page.pub.workdm.last();
    if (!page.pub.mycompiler.compile(code)) {
        page.pub.notifier->showmessage(zh_badzbtext); // the chooser keeps its long caption
        return;
    }
    c.setWindowTitle("指标选择");
    std::vector<int32_t> values;
    bool tolerance = false;
    if (!pickspecvalues(forms, page, code, name, values, &tolerance))
        return;
    (void)table.add(name, code, tolerance, std::move(values)); // a full table is refused with its message
    showspeclines(page, blue, list);
}

void specselfzbmodify(const tindicatorforms& forms, tzhpage& page, bool blue, QListWidget* list)
{
    tspeczb table(page, blue);
    const int32_t line = chosenrow(list);
    if (!table.canmodify(line))
        return;
    const tselfzbnode row = table.list[static_cast<std::size_t>(line + 1)];
    forms.f_getchoiceextend_plus->setWindowTitle(q(row.name + "(取值选择)"));
    std::vector<int32_t> values = row.values;
    bool tolerance = row.tolerance != 0;
    if (!pickspecvalues(forms, page, row.code, row.name, values, &tolerance, false))
        return;
    // Refused with its message.
    (void)table.modify(line, forms.f_getchoiceextend_plus->e_zbmm->text().toStdString(), tolerance, std::move(values));
    showspeclines(page, blue, list);
    list->setCurrentRow(line);
}

void specselfzbdelete(tzhpage& page, bool blue, QListWidget* list)
{
    tspeczb table(page, blue);
    const int32_t line = chosenrow(list);
    if (table.remove(line)) {
        showspeclines(page, blue, list);
        unselectat(list, line);
    }
}

QTableView* ticketgrid(QWidget* parent, const char* name, ttablemodel*& model, std::function<int()> rows,
                       std::function<int()> cols, std::function<std::string(int col, int row)> cell)
{
    auto* grid = named(new QTableView(parent), name);
    model = new ttablemodel(grid);
    model->rows = std::move(rows);
    model->cols = std::move(cols);
    model->text = [cell](int row, int col) { return cell(col, row + 1); };
    model->header = [cell](int col) { return cell(col, 0); };
    model->background = [](int, int col) { return col == 0 ? rgb(251, 232, 210) : rgb(206, 255, 255); };
    model->foreground = [](int, int col) { return col == 0 ? rgb(0, 0, 255) : rgb(0, 0, 0); };
    grid->setModel(model);
    grid->setItemDelegate(new tzhresultdelegate(grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setStyleSheet(zhresult_headerstyle);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->setToolTip("按右键弹出组号操作菜单");
    nochoiceonfocus(grid);
    return grid;
}

int32_t ticketrow(const QTableView* grid)
{
    return chosenrow(grid) + 1;
}

bool entertickets(Tf_xgzh& d, const std::string& caption, int zcount, int fcount, std::string& zhtext,
                  std::string& spectext, bool mainzone, bool keeptext)
{
    d.l_qs->hide();
    d.e_qs->hide();
    d.l_zh->setVisible(mainzone);
    d.e_zh->setVisible(mainzone);
    d.l_spec->show();
    d.e_spec->show();
    if (mainzone)
        d.e_zh->setInputMask(numbersmask(std::max(zcount, 1)));
    if (fcount > 0)
        d.e_spec->setInputMask(numbersmask(fcount));
    if (!keeptext || !zhtext.empty())
        d.e_zh->setText(q(zhtext));
    if (!keeptext || !spectext.empty())
        d.e_spec->setText(q(spectext));
    if (!caption.empty())
        d.setWindowTitle(q(caption));
    const bool ok = d.exec() == QDialog::Accepted;
    zhtext = d.e_zh->text().toStdString();
    spectext = d.e_spec->text().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{d.l_qs, d.e_qs, d.l_zh, d.e_zh})
        w->show();
    if (!keeptext)
        for (QLineEdit* e : {d.e_qs, d.e_zh, d.e_spec})
            e->clear();
    return ok;
}

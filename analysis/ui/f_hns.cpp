#include "f_hns.h"

#include "f_fxd.h"
#include "f_hns_save.h"
#include "f_jzset.h"
#include "f_zbpx.h"
#include "u_keyclick.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_hnsimage.h"
#include "u_jzfile.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_selfdraw.h"
#include "u_text.h"
#include "u_updown.h"
#include "u_zbpxz.h"
#include "u_zhadder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int perpageitems[] = {2,  4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26,
                                27, 28, 30, 32, 33, 34, 35, 36, 38, 40, 42, 44, 45, 46, 48, 49, 50};
constexpr const char* rownames[hns_boxes] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一"};
constexpr const char* sizenames[4] = {"rb_66", "rb_57", "rb_75", "rb_49"};
constexpr const char* kindnames[2][3] = {{"rb_khgs", "rb_kngs", "rb_khkngs"}, {"rb_hzhxt", "rb_nzhxt", "rb_hnzhxt"}};
constexpr const char* kindcaptions[2][3] = {{"空行个数", "空列个数", "空行+空列个数"},
                                            {"行组合形态", "列组合形态", "行列组合形态"}};
constexpr const char* jzfilter = "矩阵文件(*.jz)|*.jz";
constexpr const char* customorder = "自定义行列式";
constexpr const char* filternote =
    "这两种过滤在超强组号中进行。每次过滤只用一种行列式类型（尺寸可以不同），所以请始终使用同一种排列顺序；"
    "所用的排列顺序是最后一次点击“转至过滤设置”时屏幕上的那一种。";

QComboBox* numbercombo(QWidget* parent, const char* name, int from, int to, int current)
{
    auto* c = named(new QComboBox(parent), name);
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText(QString::number(current));
    return c;
}

std::vector<bool> ticked(const std::array<QCheckBox*, hns_boxes>& boxes)
{
    std::vector<bool> out(hns_boxes + 1);
    for (int i = 0; i < hns_boxes; ++i)
        out[std::size_t(i + 1)] = boxes[std::size_t(i)]->isChecked();
    return out;
}

} // namespace

Tf_hns::Tf_hns(tpublic& pub, const tfxdforms& forms, QWidget* parent) : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("ts_hns");
    pc_hns = named(new QTabWidget(this), "pc_hns");
    pc_hns->addTab(buildoper(), "行列式操作");
    pc_hns->addTab(buildfilter1(), "行列式出号个数过滤设置");
    pc_hns->addTab(buildformulatab(0), "空行空列过滤设置");
    pc_hns->addTab(buildformulatab(1), "行列形态过滤设置");
    pc_hns->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    i_hns = named(new thnsimage(this), "i_hns");
    i_hns->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pc_hns);
    column->addWidget(i_hns, 1);
    connect(pc_hns, &QTabWidget::currentChanged, this, [this] { filtershown(); });
    // The page fits the picture: a new size draws it again.
    connect(i_hns, &thnsimage::resized, this, [this] { if (isVisible()) drawhns(); });
    connect(i_hns, &thnsimage::pressed, this, [this](int x, int y, Qt::MouseButton b) { i_hnsMouseDown(x, y, b); });

    // The static order list, made with its default names when missing.
    std::vector<std::string> names = hns_sortnames(pub_.path("save"), *pub_.notifier);
    if (names.empty()) // unreadable and not writable: the conventional order still works
        names = {"常规行列式"};
    QStringList items;
    for (const std::string& name : names)
        items << q(name);
    cb_sort->addItems(items);
    cb_sort->setCurrentIndex(0);
    hns_conventional(hns.hnssx, false);
}

QWidget* Tf_hns::buildoper()
{
    auto* page = named(new QWidget, "ts_hns_oper");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);

    e_hnsqs = named(new QLineEdit(page), "e_hnsqs");
    e_hnsqs->setFixedWidth(90);
    Button3 = named(new QPushButton("跳转", page), "Button3");
    Button4 = named(new QPushButton("上一页", page), "Button4");
    Button5 = named(new QPushButton("下一页", page), "Button5");
    Button13 = named(new QPushButton("上一条", page), "Button13");
    Button14 = named(new QPushButton("下一条", page), "Button14");
    cb_hns_showqs = named(new QComboBox(page), "cb_hns_showqs");
    for (int n : perpageitems)
        cb_hns_showqs->addItem(QString::number(n));
    cb_hns_showqs->setCurrentText("36");
    cb_hns_x_count = numbercombo(page, "cb_hns_x_count", 1, 20, 12);
    auto* move = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel("转到", page), e_hnsqs, new QLabel("期", page), Button3,
                                                       Button4, Button5, Button13, Button14, new QLabel("每页个数", page),
                                                       cb_hns_showqs, new QLabel("每排个数", page), cb_hns_x_count})
        move->addWidget(w);
    move->addStretch();
    grid->addLayout(move, 0, 0, 1, 2);

    auto* sizes = new QHBoxLayout;
    auto* sizegroup = new QButtonGroup(page); // the size and the mode radios share the sheet
    for (std::size_t i = 0; i < rb_size.size(); ++i) {
        rb_size[i] = named(new QRadioButton(hns_sizes[i].caption, page), sizenames[i]);
        sizes->addWidget(rb_size[i]);
        sizegroup->addButton(rb_size[i]);
    }
    rb_size[0]->setChecked(true);
    rb_selfsize = named(new QRadioButton("自定义", page), "rb_selfsize");
    sizegroup->addButton(rb_selfsize);
    cb_selfsize_col = numbercombo(page, "cb_selfsize_col", 1, 33, 3);
    cb_selfsize_row = numbercombo(page, "cb_selfsize_row", 1, 33, 4);
    cb_hns_wh = named(new QCheckBox("尾号", page), "cb_hns_wh");
    for (QWidget* w : std::initializer_list<QWidget*>{rb_selfsize, cb_selfsize_col, new QLabel("列 X", page),
                                                       cb_selfsize_row, new QLabel("行", page), cb_hns_wh})
        sizes->addWidget(w);
    sizes->addStretch();
    grid->addLayout(sizes, 1, 0, 1, 2);
    for (QRadioButton* size : rb_size)
        onchosen(size, [this] { sizechosen(); });
    onchosen(rb_selfsize, [this] { sizechosen(); });
    connect(cb_selfsize_col, &QComboBox::activated, this, [this] { selfsizechanged(); });
    connect(cb_selfsize_row, &QComboBox::activated, this, [this] { selfsizechanged(); });
    connect(cb_hns_wh, &QCheckBox::clicked, this, [this] { cb_hns_whClick(); });

    rb_hns_static = named(new QRadioButton("静态类型", page), "rb_hns_static");
    rb_hns_static->setChecked(true);
    cb_sort = named(new QComboBox(page), "cb_sort");
    typedbox(cb_sort); // shows 自定义行列式 without it being an item
    cb_sort->setMinimumWidth(130);
    rb_hns_dynamic = named(new QRadioButton("动态类型", page), "rb_hns_dynamic");
    auto* modegroup = new QButtonGroup(page);
    modegroup->addButton(rb_hns_static);
    modegroup->addButton(rb_hns_dynamic);
    combo_hns_dynamic = named(new QComboBox(page), "combo_hns_dynamic");
    combo_hns_dynamic->addItems({"按遗漏值排序", "按出现次数排序"});
    // No item is chosen at first; the box says 按遗漏排序 and sorts by omission meanwhile.
    combo_hns_dynamic->setPlaceholderText("按遗漏排序");
    combo_hns_dynamic->setCurrentIndex(-1);
    QWidget* periods = updownedit(page, "e_hns_dynamic_qs", "Up_hns_dynamic_qs", QString::number(periods_), 1, 1000,
                                  e_hns_dynamic_qs, Up_hns_dynamic_qs);
    combo_hns_sort_sx = named(new QComboBox(page), "combo_hns_sort_sx");
    combo_hns_sort_sx->addItems({"升序", "降序"});
    combo_hns_sort_sx->setCurrentIndex(1);
    auto* order = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rb_hns_static, cb_sort, rb_hns_dynamic, combo_hns_dynamic,
                                                       periods, new QLabel("期", page), combo_hns_sort_sx})
        order->addWidget(w);
    order->addStretch();
    grid->addLayout(order, 2, 0, 1, 2);
    connect(cb_sort, &QComboBox::activated, this, [this] { cb_sortChange(); });
    // A typed name acts as soon as it names an order of the list.
    ontypedvalue(cb_sort, [this] { return cb_sort->findText(cb_sort->currentText()) >= 0; }, [this] { cb_sortChange(); });
    onchosen(rb_hns_static, [this] { modechosen(); });
    onchosen(rb_hns_dynamic, [this] { modechosen(); });
    connect(combo_hns_dynamic, &QComboBox::activated, this, [this] { if (rb_hns_dynamic->isChecked()) modechosen(); });
    connect(combo_hns_sort_sx, &QComboBox::activated, this, [this] { if (rb_hns_dynamic->isChecked()) modechosen(); });
    connect(e_hns_dynamic_qs, &QLineEdit::textChanged, this, [this] { if (rb_hns_dynamic->isChecked()) modechosen(); });

    b_genrandsx = named(new QPushButton("随机顺序", page), "b_genrandsx");
    b_saverandsx = named(new QPushButton("保存行列式", page), "b_saverandsx");
    b_loadrandsx = named(new QPushButton("载入行列式", page), "b_loadrandsx");
    b_modrandsx = named(new QPushButton("设置行列式", page), "b_modrandsx");
    e_hns_qm = named(new QLineEdit("常规行列式", page), "e_hns_qm");
    e_hns_c = named(new QLineEdit("3", page), "e_hns_c");
    e_hns_r = named(new QLineEdit("4", page), "e_hns_r");
    for (QLineEdit* e : {e_hns_qm, e_hns_c, e_hns_r})
        e->setReadOnly(true);
    e_hns_c->setFixedWidth(40);
    e_hns_r->setFixedWidth(40);
    auto* files = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{b_genrandsx, b_saverandsx, b_loadrandsx, b_modrandsx, e_hns_qm,
                                                       e_hns_c, new QLabel("列", page), e_hns_r, new QLabel("行", page)})
        files->addWidget(w);
    files->addStretch();
    grid->addLayout(files, 3, 0, 1, 2);

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(cb_hns_showqs, &QComboBox::activated, this, [this] { drawhns(); });
    connect(cb_hns_x_count, &QComboBox::activated, this, [this] { drawhns(); });
    connect(b_genrandsx, &QPushButton::clicked, this, [this] { b_genrandsxClick(); });
    connect(b_saverandsx, &QPushButton::clicked, this, [this] { b_saverandsxClick(); });
    connect(b_loadrandsx, &QPushButton::clicked, this, [this] { b_loadrandsxClick(); });
    connect(b_modrandsx, &QPushButton::clicked, this, [this] { b_modrandsxClick(); });
    e_hns_dynamic_qs->setEnabled(false);
    Up_hns_dynamic_qs->setEnabled(false);
    return page;
}

QWidget* Tf_hns::buildfilter1()
{
    auto* page = named(new QWidget, "ts_hns_filter1");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    auto* rows = new QHBoxLayout;
    auto* cols = new QHBoxLayout;
    rows->addWidget(new QLabel("行：", page));
    cols->addWidget(new QLabel("列：", page));
    for (int i = 0; i < hns_boxes; ++i) {
        cb_r[std::size_t(i)] = named(new QCheckBox(rownames[i], page), ("cb_r" + std::to_string(i + 1)).c_str());
        cb_c[std::size_t(i)] = named(new QCheckBox(QString::number(i + 1), page), ("cb_c" + std::to_string(i + 1)).c_str());
        rows->addWidget(cb_r[std::size_t(i)]);
        cols->addWidget(cb_c[std::size_t(i)]);
    }
    rows->addStretch();
    cols->addStretch();
    grid->addLayout(rows, 0, 0, 1, 2);
    grid->addLayout(cols, 1, 0, 1, 2);
    e_chgs = named(new QLineEdit(page), "e_chgs");
    cb_hns_rc = named(new QCheckBox("容错", page), "cb_hns_rc");
    cb_onlyone = named(new QCheckBox("相同尾数仅计算一次", page), "cb_onlyone");
    cb_onlyone->setChecked(true);
    cb_onlyone->setVisible(false);
    b_dcfilter = named(new QPushButton("导至过滤", page), "b_dcfilter");
    b_reset = named(new QPushButton("重置", page), "b_reset");
    b_hns_glzs = named(new QPushButton("过滤助手", page), "b_hns_glzs");
    auto* line = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel("出号个数：", page), e_chgs,
                                                       new QLabel("(比如：填入1 2 4，则代表出1个或2个或4个)", page),
                                                       cb_hns_rc, cb_onlyone, b_dcfilter, b_reset, b_hns_glzs})
        line->addWidget(w);
    line->addStretch();
    grid->addLayout(line, 2, 0, 1, 2);
    connect(b_dcfilter, &QPushButton::clicked, this, [this] { b_dcfilterClick(); });
    connect(b_reset, &QPushButton::clicked, this, [this] { b_resetClick(); });
    connect(b_hns_glzs, &QPushButton::clicked, this, [this] { b_hns_glzsClick(); });
    return page;
}

QWidget* Tf_hns::buildformulatab(int index)
{
    const std::string sub = index == 0 ? "filter2" : "filter3";
    auto* page = named(new QWidget, ("ts_hns_" + sub).c_str());
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    auto* kinds = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        rb_kind[std::size_t(index)][std::size_t(k)] = named(new QRadioButton(kindcaptions[index][k], page), kindnames[index][k]);
        kinds->addWidget(rb_kind[std::size_t(index)][std::size_t(k)]);
    }
    rb_kind[std::size_t(index)][0]->setChecked(true);
    auto* size = new QGroupBox("列X行", page);
    e_filter_n[std::size_t(index)] = named(new QLineEdit(size), ("e_hns_" + sub + "_n").c_str());
    e_filter_h[std::size_t(index)] = named(new QLineEdit(size), ("e_hns_" + sub + "_h").c_str());
    auto* sizerow = new QHBoxLayout(size);
    sizerow->addWidget(new QLabel("列：", size));
    sizerow->addWidget(e_filter_n[std::size_t(index)]);
    sizerow->addWidget(new QLabel("行：", size));
    sizerow->addWidget(e_filter_h[std::size_t(index)]);
    for (QLineEdit* e : {e_filter_n[std::size_t(index)], e_filter_h[std::size_t(index)]})
        e->setEnabled(false);
    kinds->addWidget(size);
    b_filter_history[std::size_t(index)] =
        named(new QPushButton("过滤助手", page), index == 0 ? "b_hns_filter2_history" : "b_hns_filter3_glzs");
    b_filter_tofilter[std::size_t(index)] =
        named(new QPushButton("转至过滤设置", page), index == 0 ? "b_hns_filter2_dc" : "b_hns_filter3_tofilter");
    kinds->addWidget(b_filter_history[std::size_t(index)]);
    kinds->addWidget(b_filter_tofilter[std::size_t(index)]);
    if (index == 0) {
        e_hns_filter2 = named(new QLineEdit(page), "e_hns_filter2");
        e_hns_filter2->setPlaceholderText("(比如：填入1 2 4，则代表出1个或2个或4个，不能大于9)");
        cb_hns_filter2_rc = named(new QCheckBox("容错", page), "cb_hns_filter2_rc");
        b_hns_filter2_reset = named(new QPushButton("重置", page), "b_hns_filter2_reset");
        kinds->addWidget(new QLabel("输入个数", page));
        kinds->addWidget(e_hns_filter2);
        kinds->addWidget(cb_hns_filter2_rc);
        kinds->addWidget(b_hns_filter2_reset);
        connect(b_hns_filter2_reset, &QPushButton::clicked, this, [this] { b_hns_filter2_resetClick(); });
    }
    kinds->addStretch();
    grid->addLayout(kinds, 0, 0);
    auto* memo = new QPlainTextEdit(filternote, page);
    memo->setReadOnly(true);
    memo->setMaximumHeight(50);
    grid->addWidget(memo, 1, 0);
    connect(b_filter_history[std::size_t(index)], &QPushButton::clicked, this, [this, index] { formulahistory(index == 1); });
    connect(b_filter_tofilter[std::size_t(index)], &QPushButton::clicked, this, [this, index] { formulatofilter(index == 1); });
    return page;
}

void Tf_hns::setdialogs(Tf_jzset* jzset, Tf_hns_save* save)
{
    jzset_ = jzset;
    hnssave_ = save;
}

Tf_jzset* Tf_hns::jzset()
{
    if (!jzset_)
        jzset_ = new Tf_jzset(this);
    return jzset_;
}

Tf_hns_save* Tf_hns::hnssave()
{
    if (!hnssave_)
        hnssave_ = new Tf_hns_save(this);
    return hnssave_;
}

thnsorder Tf_hns::order() const
{
    thnsorder o;
    o.dynamic = rb_hns_dynamic->isChecked();
    o.bycount = combo_hns_dynamic->currentIndex() == 1;
    o.desc = combo_hns_sort_sx->currentText() != "升序";
    o.periods = periods_;
    o.tails = cb_hns_wh->isChecked();
    o.kindchosen = combo_hns_dynamic->currentIndex() >= 0;
    return o;
}

// ---- the order and its operations

void Tf_hns::makehnssx(bool next)
{
    const thnsorder o = order();
    if (o.dynamic)
        hns_dynamic(pub_, hns.hnssx, o, next ? pub_.workdm.recordcount() + 1 : pub_.workdm.recno());
}

int32_t Tf_hns::gethnsnum(int32_t position, bool next)
{
    makehnssx(next);
    return position >= 1 && position <= hns_cells ? hns.hnssx[std::size_t(position - 1)] : hns_empty;
}

void Tf_hns::drawhns()
{
    const QSize size = i_hns->size();
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(QColor(165, 97, 201));
    thnsinfo& info = hns.hnsinfo;
    const int32_t perpage = cb_hns_showqs->currentText().toInt(), perline = cb_hns_x_count->currentText().toInt();
    const thnsgeometry g = hns_geometry(image.width(), image.height(), info.cols, info.rows, perpage, perline);
    info.jzwidth = g.jzwidth;
    info.jzheight = g.jzheight;
    info.cell = g.cell;
    const thnsorder o = order();
    const t_s_dm& dm = pub_.workdm;
    QPainter p(&image);
    QFont font = p.font();
    const int labelwidth = QFontMetrics(font).horizontalAdvance("2007001期");
    const std::vector<int32_t> records = hns_pagerecords(dm.recno(), dm.recordcount(), perpage);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int32_t k = static_cast<int32_t>(i) + 1, rec = records[i];
        info.left = g.left(k);
        info.top = g.top(k);
        if (rec == 0)
            hns.hnsxhqrect = {info.left, info.top, info.left + g.jzwidth, info.top + g.jzheight};
        const thnsflags flags = rec ? hns_drawflags(dm.record(rec), pub_.zcount, o.tails) : hns_pickflags(hns.hnsxhq);
        if (o.dynamic) // one order table: the dynamic mode leaves the last order computed
            hns_dynamic(pub_, hns.hnssx, o, rec ? rec : dm.recordcount() + 1);
        const thnsmatrix m = hns_matrix(hns.hnssx, info.cols, info.rows, flags);
        for (std::size_t c = 0; c < m.cells.size(); ++c) {
            const int x = info.left + int(c % std::size_t(info.cols)) * g.cell;
            const int y = info.top + int(c / std::size_t(info.cols)) * g.cell;
            const bool lit = m.cells[c] == thnscell::lit;
            p.setPen(Qt::red);
            drawball(p, o.tails, lit, m.numbers[c], m.cells[c] == thnscell::shaded ? 0 : 4, lit ? Qt::white : Qt::black,
                     x, y, g.cell);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        p.setFont(font);
        const std::string label = hns_label(rec, rec ? dm.record(rec).fields[0] : 0);
        p.drawText(info.left + (g.jzwidth - labelwidth) / 2, info.top + g.jzheight + 10 + QFontMetrics(font).ascent(),
                   q(label));
    }
    p.end();
    i_hns->setpicture(image);
}

// ---- paging

void Tf_hns::ts_hnsShow()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.recordcount() > 0)
        dm.setrecno(hns_showstart(dm.recordcount(), cb_hns_showqs->currentText().toInt()));
    cb_sortChange();
}

void Tf_hns::Button3Click()
{
    const std::string text = e_hnsqs->text().toStdString();
    if (text.empty())
        return;
    // The typed issue is the one searched: a text that is no number ends the jump there.
    const std::optional<int32_t> issue = textint(text);
    if (!issue) {
        pub_.notifier->showmessage(notintmsg(text));
        return;
    }
    t_s_dm& dm = pub_.workdm;
    const int32_t recno = dm.recno();
    dm.setkey();
    dm.setfield(0, *issue);
    if (!dm.gotokey())
        dm.setrecno(recno);
    drawhns();
}

void Tf_hns::Button4Click()
{
    pub_.workdm.setrecno(hns_prevpage(pub_.workdm.recno(), cb_hns_showqs->currentText().toInt()));
    drawhns();
}

void Tf_hns::Button5Click()
{
    t_s_dm& dm = pub_.workdm;
    dm.setrecno(hns_nextpage(dm.recno(), cb_hns_showqs->currentText().toInt(), dm.recordcount()));
    drawhns();
}

void Tf_hns::Button13Click()
{
    pub_.workdm.setrecno(std::max(pub_.workdm.recno() - 1, 1));
    drawhns();
}

void Tf_hns::Button14Click()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.recno() < dm.recordcount())
        dm.setrecno(dm.recno() + 1);
    drawhns();
}

// ---- size and order

void Tf_hns::sizeofradios(int32_t& cols, int32_t& rows) const
{
    for (std::size_t i = 0; i < rb_size.size(); ++i)
        if (rb_size[i]->isChecked()) {
            cols = hns_sizes[i].cols;
            rows = hns_sizes[i].rows;
            return;
        }
    cols = hns.selfcols;
    rows = hns.selfrows;
}

void Tf_hns::setsize(int32_t cols, int32_t rows)
{
    hns.hnsinfo.cols = cols;
    hns.hnsinfo.rows = rows;
    e_hns_c->setText(QString::number(cols));
    e_hns_r->setText(QString::number(rows));
}

void Tf_hns::cb_sortChange()
{
    const QString text = cb_sort->currentText();
    const bool tails = cb_hns_wh->isChecked();
    if (text == "常规行列式") {
        hns_conventional(hns.hnssx, tails);
        e_hns_qm->setText(text);
        int32_t cols = 3, rows = 4;
        sizeofradios(cols, rows);
        setsize(cols, rows);
    } else if (text != customorder) {
        const int slot = cb_sort->itemText(cb_sort->currentIndex()) == text ? cb_sort->currentIndex() : cb_sort->findText(text);
        const std::string path = hns_slotpath(pub_.path("save"), slot);
        if (slot < 1 || filemissing(path))
            return;
        const std::optional<thnsjz> jz = hns_readjz(path);
        if (!jz) {
            pub_.notifier->showmessage(hns_badjz(path));
            return;
        }
        e_hns_qm->setText(q(jz->name));
        hns.selfcols = jz->cols;
        hns.selfrows = jz->rows;
        setsize(jz->cols, jz->rows);
        std::copy(jz->numbers.begin(), jz->numbers.end(), hns.hnssx.begin());
    }
    drawhns();
}

void Tf_hns::sizechosen()
{
    if (rb_selfsize->isChecked()) {
        hns.selfcols = cb_selfsize_col->currentText().toInt();
        hns.selfrows = cb_selfsize_row->currentText().toInt();
    }
    cb_sort->setCurrentIndex(0);
    cb_sortChange();
}

void Tf_hns::selfsizechanged()
{
    if (!rb_selfsize->isChecked())
        return;
    int32_t cols = cb_selfsize_col->currentText().toInt();
    const int32_t rows = cb_selfsize_row->currentText().toInt();
    if (!hns_sizecheck(cols, rows)) {
        pub_.notifier->showmessage("行乘列不能大于99");
        cb_selfsize_col->setCurrentText(QString::number(cols));
    }
    sizechosen();
}

void Tf_hns::cb_hns_whClick()
{
    const bool tails = cb_hns_wh->isChecked();
    if (tails) {
        cb_selfsize_col->setCurrentText("2");
        cb_selfsize_row->setCurrentText("5");
    }
    cb_onlyone->setVisible(tails);
    QRadioButton* size = tails ? rb_selfsize : rb_size[0];
    if (size->isChecked())
        sizechosen(); // applied again with the new combos or tails
    else
        size->setChecked(true); // applied by the choice it makes
}

void Tf_hns::modechosen()
{
    const bool dynamic = rb_hns_dynamic->isChecked();
    // The period box belongs to the dynamic mode: going static leaves it as it stands.
    const bool bycount = combo_hns_dynamic->currentIndex() == 1;
    if (dynamic) {
        e_hns_dynamic_qs->setEnabled(bycount);
        Up_hns_dynamic_qs->setEnabled(bycount);
    }
    b_genrandsx->setEnabled(!dynamic);
    if (dynamic && bycount) {
        // The count order takes the periods as typed; a text that is no number draws nothing.
        const std::string text = e_hns_dynamic_qs->text().toStdString();
        const std::optional<int32_t> n = textint(text);
        if (!n) {
            pub_.notifier->showmessage(notintmsg(text));
            return;
        }
        periods_ = *n;
    }
    cb_sortChange();
}

void Tf_hns::tocustom(const std::string& name)
{
    cb_sort->setEditText(customorder);
    e_hns_qm->setText(q(name));
}

void Tf_hns::b_genrandsxClick()
{
    tocustom("随机行列式");
    hns_random(hns.hnssx, hns.hnsinfo.cols * hns.hnsinfo.rows, cb_hns_wh->isChecked(), pub_.randomgen);
    cb_sortChange();
}

bool Tf_hns::writeorder(const std::string& path, const std::vector<std::string>& lines)
{
    if (savetextlines(path, lines))
        return true;
    pub_.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}

// The file a save dialog's choice names: a slot, or a name picked by the user.
std::string Tf_hns::chosenpath(int32_t slotindex, bool asfile, bool& cancelled)
{
    cancelled = false;
    if (!asfile)
        return hns_slotpath(pub_.path("save"), slotindex + 1);
    const std::string name = picksavewithext(*pub_.notifier, "保存矩阵文件", jzfilter, pub_.path(""), ".jz");
    cancelled = name.empty();
    return name;
}

void Tf_hns::b_saverandsxClick()
{
    // The name is the first line of the matrix file.
    if (!namefits(*pub_.notifier, e_hns_qm->text().toStdString(), tnamefile::textfield, "行列式名称"))
        return;
    Tf_hns_save* save = hnssave();
    if (save->exec() != QDialog::Accepted || save->rb_3->isChecked())
        return;
    bool cancelled = false;
    const std::string path = chosenpath(save->cb_sort->currentIndex(), save->rb_2->isChecked(), cancelled);
    if (cancelled)
        return;
    std::vector<std::string> lines = hns_jzlines(e_hns_qm->text().toStdString(), hns.hnsinfo.cols, hns.hnsinfo.rows,
                                                 hns.hnssx, false);
    lines[1] = e_hns_c->text().toStdString();
    lines[2] = e_hns_r->text().toStdString();
    (void)writeorder(path, lines); // reported
}

void Tf_hns::b_loadrandsxClick()
{
    const std::string path = pub_.notifier->pickfilein("载入矩阵文件", jzfilter, pub_.path(""), false);
    if (path.empty())
        return;
    const std::optional<thnsjz> jz = hns_readjz(path);
    if (!jz) {
        pub_.notifier->showmessage(hns_badjz(path));
        return;
    }
    tocustom(jz->name);
    setsize(jz->cols, jz->rows);
    std::copy(jz->numbers.begin(), jz->numbers.end(), hns.hnssx.begin());
    cb_sortChange();
}

void Tf_hns::b_modrandsxClick()
{
    Tf_jzset* matrix = jzset();
    tjzboxes empty;
    empty.name.clear();
    empty.cols = empty.rows = 6;
    empty.boxes.fill("空");
    matrix->setboxes(empty);
    if (matrix->exec() != QDialog::Accepted)
        return;
    const tjzboxes ed = matrix->boxes();
    thnssx sx = hns.hnssx;
    for (int32_t r = 0; r < ed.rows; ++r)
        for (int32_t c = 0; c < ed.cols && r * ed.cols + c < hns_cells; ++c) {
            const std::optional<std::string> box = jzboxtext(ed.boxes[std::size_t(c * jz_maxside + r)]);
            sx[std::size_t(r * ed.cols + c)] = box ? textint(*box).value_or(hns_empty) : hns_empty;
        }
    Tf_hns_save* save = hnssave();
    for (int n = 1; n <= 10 && n < cb_sort->count(); ++n)
        save->cb_sort->setItemText(n - 1, cb_sort->itemText(n));
    if (save->exec() == QDialog::Accepted && !save->rb_3->isChecked()) {
        bool cancelled = false;
        const int32_t slot = save->cb_sort->currentIndex();
        const std::string path = chosenpath(slot, save->rb_2->isChecked(), cancelled);
        if (cancelled)
            return;
        if (save->rb_1->isChecked()) {
            save->cb_sort->setItemText(slot, q(ed.name));
            if (slot + 1 < cb_sort->count())
                cb_sort->setItemText(slot + 1, q(ed.name));
            std::vector<std::string> names = {"常规行列式"};
            for (int i = 0; i < save->cb_sort->count(); ++i)
                names.push_back(save->cb_sort->itemText(i).toStdString());
            if (!writeorder(hns_sortpath(pub_.path("save")), names))
                return;
        }
        // A file that could not be written ends the command: the order is not applied.
        if (!writeorder(path, hns_jzlines(ed.name, ed.cols, ed.rows, sx, true)))
            return;
    }
    tocustom(ed.name);
    setsize(ed.cols, ed.rows);
    hns.hnssx = sx;
    cb_sortChange();
}

void Tf_hns::i_hnsMouseDown(int x, int y, Qt::MouseButton button)
{
    if (!hns.hnsxhqrect.contains(x, y))
        return;
    const thnsinfo& info = hns.hnsinfo;
    if (button == Qt::LeftButton && hns.hnsinfo.cell > 0) {
        const int32_t col = (x - hns.hnsxhqrect.left) / info.cell, row = (y - hns.hnsxhqrect.top) / info.cell;
        if (col < info.cols && row < info.rows) {
            const int32_t n = gethnsnum(row * info.cols + col + 1, true);
            if (n >= 0 && n < hns_cells)
                hns.hnsxhq[std::size_t(n)] = hns.hnsxhq[std::size_t(n)] == -1 ? 0 : -1;
        }
    } else if (button == Qt::RightButton)
        std::fill(hns.hnsxhq.begin() + 1, hns.hnsxhq.begin() + 51, 0);
    drawhns();
}

// ---- filters

thnschoice Tf_hns::choice() const
{
    return {hns.hnsinfo.cols, hns.hnsinfo.rows, ticked(cb_r), ticked(cb_c), cb_onlyone->isChecked()};
}

void Tf_hns::b_dcfilterClick()
{
    const thnschoice ch = choice();
    if (!hns_anychosen(ch.cols, ch.rows, ch.chosenrows, ch.chosencols)) {
        pub_.notifier->showmessage("请选择好行号或列号");
        return;
    }
    const std::string counts = e_chgs->text().toStdString();
    if (counts.empty()) {
        pub_.notifier->showmessage("请设置好出号个数。");
        return;
    }
    const thnsorder o = order();
    const thnssx sx = hns_orderfor(pub_, hns.hnssx, o, pub_.workdm.recordcount() + 1);
    const thnsflags set = hns_choiceset(sx, ch.cols, ch.rows, ch.chosenrows, ch.chosencols);
    const thnscond c = hns_selfcond(set, hns_allowedcounts(counts, pub_.zcount), cb_hns_rc->isChecked(),
                                    pub_.curcp().ltorsz == 1, o.tails, ch.distinct);
    bool added = false;
    if (o.tails)
        added = pub_.zhadder ? pub_.zhadder->appendselfcond_ws(c.row, c.line)
                             : appendcondrow(pub_.selfcond_ws_list, pub_.selfcond_ws_count, c.row, *pub_.notifier);
    else
        added = pub_.zhadder ? pub_.zhadder->appendselfcond(c.row, c.line)
                             : appendcondrow(pub_.selfcond_list, pub_.selfcond_count, c.row, *pub_.notifier);
    if (added)
        pub_.notifier->showmessage("行列式过滤设置结果是：" + c.line + "。现已成功导出到超强组号的" +
                                   (o.tails ? "尾号设置中" : "出号设置中"));
}

void Tf_hns::b_resetClick()
{
    for (QCheckBox* b : cb_r)
        b->setChecked(false);
    for (QCheckBox* b : cb_c)
        b->setChecked(false);
    e_chgs->clear();
    cb_hns_rc->setChecked(false);
}

void Tf_hns::b_hns_glzsClick()
{
    const thnschoice ch = choice();
    if (!hns_anychosen(ch.cols, ch.rows, ch.chosenrows, ch.chosencols)) {
        pub_.notifier->showmessage("请选择好行号或列号");
        return;
    }
    if (!zbpxz_)
        return;
    const thnsorder o = order();
    tzbpxzopen open;
    open.caption = hns_historytitle(ch.chosenrows, ch.chosencols, ch.cols, ch.rows, o.tails, ch.distinct);
    open.cleargs = true;
    open.range = std::make_pair(0, pub_.zcount);
    const thnssx sx = hns.hnssx;
    (void)openzbpxz(pub_, *zbpxz_, open, // an error of the series is reported before the window shows
              [&] { return hns_historyvalue(pub_, sx, o, ch, pub_.workdm.recno()); });
}

void Tf_hns::filtershown()
{
    for (std::size_t i = 0; i < 2; ++i) {
        e_filter_n[i]->setText(QString::number(hns.hnsinfo.cols));
        e_filter_h[i]->setText(QString::number(hns.hnsinfo.rows));
    }
}

namespace {

int checkedkind(const std::array<QRadioButton*, 3>& radios)
{
    for (int k = 0; k < 3; ++k)
        if (radios[std::size_t(k)]->isChecked())
            return k;
    return 0;
}

} // namespace

thnsformula Tf_hns::currentformula(bool pattern) const
{
    const std::size_t i = pattern ? 1 : 0;
    thnsorder o = order();
    o.periodtext = e_hns_dynamic_qs->text().toStdString(); // the box's text, as the condition names it
    return hns_formula(pattern, checkedkind(rb_kind[i]), e_filter_n[i]->text().trimmed().toInt(),
                       e_filter_h[i]->text().trimmed().toInt(), hns.hnssx, o);
}

void Tf_hns::formulahistory(bool pattern)
{
    const thnsformula f = currentformula(pattern);
    if (forms_.f_zbpx)
        forms_.f_zbpx->analyse(f.formula, f.caption);
}

void Tf_hns::formulatofilter(bool pattern)
{
    const thnsformula f = currentformula(pattern);
    if (pub_.zhadder)
        pub_.zhadder->addforselfzb(f.formula, f.caption);
}

void Tf_hns::b_hns_filter2_resetClick()
{
    e_hns_filter2->clear();
    cb_hns_filter2_rc->setChecked(false);
}

#include "f_zbps.h"

#include "f_loadsyszb.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_searchcond.h"
#include "u_updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

Tf_zbps::Tf_zbps(tpublic& pub, Tf_loadsyszb& loadsyszb, QWidget* parent)
    : QDialog(parent), ps(pub), pub_(pub), loadsyszb_(loadsyszb)
{
    setObjectName("f_zbps");
    setWindowTitle("指标派生");
    m_searchcond = named(new QPlainTextEdit(this), "m_searchcond");
    m_fitcond = named(new QPlainTextEdit(this), "m_fitcond");
    for (QPlainTextEdit* m : {m_searchcond, m_fitcond}) {
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setMinimumWidth(240);
    }
    pc_zbps = named(new QTabWidget(this), "pc_zbps");
    ts_cgf = buildcgf();
    ts_zhf = buildzhf();
    ts_hmz = buildhmz();
    pc_zbps->addTab(ts_cgf, "常规法");
    pc_zbps->addTab(ts_zhf, "指标组合法");
    pc_zbps->addTab(ts_hmz, "号码组法");

    b_start = named(new QPushButton("开始生成", this), "b_start");
    b_syszb = named(new QPushButton("追加系统指标", this), "b_syszb");
    b_load = named(new QPushButton("追加载入", this), "b_load");
    b_save = named(new QPushButton("保存", this), "b_save");
    b_clearsource = named(new QPushButton("清除", this), "b_clearsource");
    b_clearresult = named(new QPushButton("清除", this), "b_clearresult");
    b_ok = named(new QPushButton("确定追加  ", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("源指标：", this));
    left->addWidget(m_searchcond, 1);
    left->addWidget(inrow(this, {b_syszb, b_load, b_clearsource}));
    auto* middle = new QVBoxLayout;
    middle->addWidget(pc_zbps);
    middle->addWidget(b_start);
    middle->addStretch();
    middle->addWidget(b_ok);
    middle->addWidget(b_cancel);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("新产生指标：", this));
    right->addWidget(m_fitcond, 1);
    right->addWidget(inrow(this, {b_save, b_clearresult}));
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(middle);
    layout->addLayout(right, 1);
    resize(onscreensize(QSize(1000, 520)));

    connect(b_start, &QPushButton::clicked, this, &Tf_zbps::b_startClick);
    connect(b_syszb, &QPushButton::clicked, this, [this] {
        if (loadsyszb_.exec() == QDialog::Accepted)
            appendmemolines(m_searchcond, loadsyszb_.lines());
    });
    connect(b_load, &QPushButton::clicked, this, [this] {
        std::vector<std::string> lines;
        if (appendlistfile(pub_, lines))
            appendmemolines(m_searchcond, lines);
    });
    connect(b_save, &QPushButton::clicked, this, [this] { (void)savelistfile(pub_, memolines(m_fitcond)); });
    connect(b_clearsource, &QPushButton::clicked, m_searchcond, &QPlainTextEdit::clear);
    connect(b_clearresult, &QPushButton::clicked, m_fitcond, &QPlainTextEdit::clear);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    linecounthint(m_searchcond, [this] { return int(memolines(m_searchcond).size()); });
    linecounthint(m_fitcond, [this] { return int(memolines(m_fitcond).size()); });
}

QWidget* Tf_zbps::buildcgf()
{
    auto* tab = named(new QWidget(pc_zbps), "ts_cgf");
    auto* grid = new QGridLayout(tab);
    for (std::size_t i = 0; i < cb_cgf.size(); ++i) {
        cb_cgf[i] = new QCheckBox(q(std::string(zbpsforms[i].caption)), tab);
        cb_cgf[i]->setObjectName(q(std::string(zbpsforms[i].box)));
        cb_cgf[i]->setChecked(ps.cgf[i]);
        grid->addWidget(cb_cgf[i], int(i) / 2, int(i) % 2);
    }
    QWidget* yllimitqs = updownedit(tab, "e_yllimitqs", "ud_yllimitqs", "30", 1, 1000, e_yllimitqs, ud_yllimitqs);
    e_codefront = named(new QLineEdit(tab), "e_codefront");
    e_codeafter = named(new QLineEdit(tab), "e_codeafter");
    const int row = int(cb_cgf.size() + 1) / 2;
    grid->addWidget(new QLabel("限定遗漏期数", tab), row, 0);
    grid->addWidget(yllimitqs, row, 1);
    grid->addWidget(new QLabel("指标前接：", tab), row + 1, 0);
    grid->addWidget(e_codefront, row + 1, 1);
    grid->addWidget(new QLabel("指标后接：", tab), row + 2, 0);
    grid->addWidget(e_codeafter, row + 2, 1);
    return tab;
}

QWidget* Tf_zbps::buildzhf()
{
    auto* tab = named(new QWidget(pc_zbps), "ts_zhf");
    QWidget* zbcount = updownedit(tab, "e_zhf_zbcount", "ud_zhf_zbcount", "3", 1, zbps_maxk, e_zhf_zbcount, ud_zhf_zbcount);
    cb_zhf_ws = named(new QCheckBox("指标取尾数", tab), "cb_zhf_ws");
    rb_zhf_zdtz = named(new QRadioButton("指定特征", tab), "rb_zhf_zdtz");
    rb_zhf_randtz = named(new QRadioButton("特征随机", tab), "rb_zhf_randtz");
    rb_zhf_zdtz->setChecked(true);
    combo_zhf_zdtz = named(new QComboBox(tab), "combo_zhf_zdtz");
    for (std::string_view t : zbpstz)
        combo_zhf_zdtz->addItem(q(std::string(t)));
    connect(rb_zhf_zdtz, &QRadioButton::toggled, combo_zhf_zdtz, &QWidget::setEnabled);
    QWidget* sczs = updownedit(tab, "e_zhf_sczs", "ud_zhf_sczs", "20", 1, zbps_mostlines, e_zhf_sczs, ud_zhf_sczs);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel("组合中指标的个数", tab), 0, 0);
    grid->addWidget(zbcount, 0, 1);
    grid->addWidget(cb_zhf_ws, 1, 0, 1, 2);
    grid->addWidget(rb_zhf_zdtz, 2, 0);
    grid->addWidget(combo_zhf_zdtz, 2, 1);
    grid->addWidget(rb_zhf_randtz, 3, 0, 1, 2);
    grid->addWidget(new QLabel("产生个数", tab), 4, 0);
    grid->addWidget(sczs, 4, 1);
    grid->setRowStretch(5, 1);
    return tab;
}

QWidget* Tf_zbps::buildhmz()
{
    auto* tab = named(new QWidget(pc_zbps), "ts_hmz");
    QWidget* zs = updownedit(tab, "e_zs", "ud_zs", "100", 1, zbps_mostgroups, e_zs, ud_zs);
    QWidget* from = updownedit(tab, "e_hm_from", "ud_hm_from", "2", 0, 100, e_hm_from, ud_hm_from);
    QWidget* to = updownedit(tab, "e_hm_to", "ud_hm_to", "5", 1, 100, e_hm_to, ud_hm_to);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(inrow(tab, {new QLabel("随机产生", tab), zs, new QLabel("条", tab)}));
    layout->addWidget(inrow(tab, {from, new QLabel("<=每条指标包含号码的个数<=", tab), to}));
    layout->addStretch();
    return tab;
}

std::vector<std::string> Tf_zbps::resultlines() const
{
    return memolines(m_fitcond);
}

void Tf_zbps::b_startClick()
{
    ps.sourcelist = memolines(m_searchcond);
    for (std::size_t i = 0; i < cb_cgf.size(); ++i)
        ps.cgf[i] = cb_cgf[i]->isChecked();
    ps.yllimitqs = e_yllimitqs->text().toStdString();
    ps.codefront = e_codefront->text().toStdString();
    ps.codeafter = e_codeafter->text().toStdString();
    ps.zbcount = e_zhf_zbcount->text().toStdString();
    ps.sczs = e_zhf_sczs->text().toStdString();
    ps.zhf_ws = cb_zhf_ws->isChecked();
    ps.randomtz = rb_zhf_randtz->isChecked();
    ps.tz = combo_zhf_zdtz->currentIndex();
    ps.zs = e_zs->text().toStdString();
    ps.hmfrom = e_hm_from->text().toStdString();
    ps.hmto = e_hm_to->text().toStdString();
    ps.resultlist = memolines(m_fitcond);
    QWidget* tab = pc_zbps->currentWidget();
    // A run that is refused says why; the lists show what they hold either way.
    if (tab == ts_cgf)
        (void)ps.cgfgenerate();
    else if (tab == ts_zhf)
        (void)ps.zhfgenerate();
    else
        (void)ps.hmzgenerate();
    setmemolines(m_searchcond, ps.sourcelist);
    setmemolines(m_fitcond, ps.resultlist);
}

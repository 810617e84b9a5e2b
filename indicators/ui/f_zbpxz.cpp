#include "f_zbpxz.h"

#include "u_elidedlabel.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_gstext.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_zbpxzpaint.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The eleven tabs in their order: object name and caption.
struct ttabinfo {
    const char* name;
    const char* caption;
};
constexpr ttabinfo tabs[] = {
    {"ts_ftc", "信号图"},           {"ts_tjt", "出现次数统计图"},       {"ts_fxtj", "分项统计"},
    {"ts_txd", "特性图表"},         {"ts_jzzs", "均值走势图"},          {"ts_ylfbd", "遗漏分布图表"},
    {"ts_mlsjfbd", "数据分布图"},   {"ts_mlsjtyzsd", "田野走势图"},     {"ts_sjzfdzs", "按期数分段走势"},
    {"ts_dgqzylzs", "单个取值遗漏走势"}, {"ts_yszsd", "余数走势图"},
};

} // namespace

// An editable combo of the shared issue list, never adding what is typed.
QComboBox* zbpxzissuecombo(QWidget* parent, const char* name, QAbstractItemModel* model)
{
    auto* cb = named(new QComboBox(parent), name);
    typedbox(cb);
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(10);
    if (auto* view = qobject_cast<QListView*>(cb->view()))
        view->setUniformItemSizes(true);
    cb->setModel(model);
    return cb;
}

// A drop-down list of fixed items.
QComboBox* zbpxzlistcombo(QWidget* parent, const char* name, const QStringList& items, int current)
{
    auto* cb = named(new QComboBox(parent), name);
    cb->addItems(items);
    cb->setCurrentIndex(current);
    return cb;
}

QStringList zbpxzshowqs()
{
    return {"显示36期", "显示45期", "显示54期", "显示60期", "显示66期"};
}

QScrollBar* zbpxzimagebar(QWidget* parent, const char* name)
{
    auto* sb = named(new QScrollBar(Qt::Horizontal, parent), name);
    sb->setRange(1, 1);
    sb->setPageStep(10);
    return sb;
}

int Tf_zbpxz::choice(QComboBox* cb)
{
    static constexpr const char* kept = "zbpxzchoice";
    const int item = cb->findText(cb->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (item >= 0)
        cb->setProperty(kept, item);
    const QVariant last = cb->property(kept);
    return last.isValid() ? last.toInt() : std::max(cb->currentIndex(), 0);
}

bool Tf_zbpxz::chosen(QComboBox* cb) const
{
    if (cb->findText(cb->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return true;
    pub_.notifier->showmessage(notitemmsg(cb->currentText().toStdString()));
    return false;
}

void Tf_zbpxz::choicebox(QComboBox* cb, void (Tf_zbpxz::*act)())
{
    typedbox(cb);
    ontextchange(cb, [this, cb, act] {
        if (chosen(cb))
            (this->*act)();
    });
}

int32_t Tf_zbpxz::showncount(QComboBox* cb)
{
    return getshowqs(cb->itemText(choice(cb)).toStdString());
}

Tf_zbpxz::Tf_zbpxz(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_zbpxz");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    issues_ = new tissuemodel(this);

    pc_zbpxz = named(new QTabWidget(this), "pc_zbpxz");
    std::array<QWidget*, std::size(tabs)> sheets{};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        sheets[i] = named(new QWidget(pc_zbpxz), tabs[i].name);
        pc_zbpxz->addTab(sheets[i], tabs[i].caption);
    }
    ts_ftc = sheets[0];
    ts_tjt = sheets[1];
    ts_fxtj = sheets[2];
    ts_txd = sheets[3];
    ts_jzzs = sheets[4];
    ts_ylfbd = sheets[5];
    ts_mlsjfbd = sheets[6];
    ts_mlsjtyzsd = sheets[7];
    ts_sjzfdzs = sheets[8];
    ts_dgqzylzs = sheets[9];
    ts_yszsd = sheets[10];

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    statuspanel = new telidedlabel(StatusBar1);
    StatusBar1->addWidget(statuspanel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pc_zbpxz, 1);
    layout->addWidget(StatusBar1);

    createftc();
    createtjt();
    createfxtj();
    createtxd();
    createjzzs();
    createylfbd();
    createsjfbd();
    createtyzsd();
    createqd();
    createdgqzyl();
    createyszsd();
    createscroll();

    // FormCreate
    pc_zbpxz->setCurrentWidget(ts_ftc);
    connect(pc_zbpxz, &QTabWidget::currentChanged, this, [this] {
        pc_zbpxzChange();
        showactivetab();
    });
    resize(991, 576 + StatusBar1->sizeHint().height());
    // Enter in a box takes its text: no command of the window is the default one.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        setGeometry(0, 0, r.width(), r.height() - 80);
    }
}

void Tf_zbpxz::setseries(const tzbpxzseries& series)
{
    minvalue = series.minvalue;
    maxvalue = series.maxvalue;
    zbcaption = series.zbcaption;
    setWindowTitle(q(series.caption));
    if (!series.status.empty())
        statuspanel->setText(q(series.status));
    b_ftc_filter->setEnabled(series.canfilter);
    initview();
}

void Tf_zbpxz::showseries(const tzbpxzseries& series)
{
    setseries(series);
    exec();
    b_ftc_filter->setEnabled(true);
}

void Tf_zbpxz::closeview()
{
    if (isVisible())
        reject();
}

void Tf_zbpxz::hostin(QWidget* panel)
{
    zbfield = zbpxz_fxdfield;
    setParent(panel, Qt::Widget);
    auto* layout = panel->layout() ? panel->layout() : new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

void Tf_zbpxz::initview()
{
    filling_ = true;
    rb_ftc_cgd->setChecked(true);
    rb_ftc_sjd->setChecked(true);
    txdflags.fill(0);
    ylfbd_selvalue = -1;

    // The texts, also over a text typed before: the boxes are editable.
    combo_fq->setCurrentIndex(0);
    combo_fq->setEditText("2");
    combo_ys->setCurrentIndex(1);
    combo_ys->setEditText("3");
    const t_s_dm& dm = pub_.workdm;
    issues_->setissues(dm.issues());
    const int start = zbpxzstartindex(dm.recordcount());
    for (QComboBox* cb : {cb_ylfbd_startfrom, cb_txd_startfrom, me_from, cb_fxtj_from})
        setissueindex(cb, start);
    for (QComboBox* cb : {cb_ylfbd_to, cb_fxtj_to, cb_txd_to, me_to})
        setissueindex(cb, dm.recordcount() - 1);
    cb_dgqzylzs->clear();
    for (int32_t v : zbpxzvaluelist(minvalue, maxvalue))
        cb_dgqzylzs->addItem(QString::number(v));
    cb_dgqzylzs->setCurrentIndex(0);
    // The followed value's list and chart were the former series': none stands for the new one.
    yllist = {};
    ylvaluetext.clear();
    i_dgqzylzs->setpicture({});
    filling_ = false;
    showactivetab();
}

// The stand-alone window has a single border the user cannot drag; the copy in the analysis
// page follows its panel.
void Tf_zbpxz::showEvent(QShowEvent* event)
{
    if (isWindow())
        setFixedSize(size());
    QDialog::showEvent(event);
}

void Tf_zbpxz::pc_zbpxzChange()
{
    statuspanel->setText(q(zbcaption) + "的" + pc_zbpxz->tabText(pc_zbpxz->currentIndex()));
}

void Tf_zbpxz::showactivetab()
{
    QWidget* tab = pc_zbpxz->currentWidget();
    if (tab == ts_ftc)
        ts_ftcShow();
    else if (tab == ts_ylfbd)
        ylfbdrefresh();
    else if (tab == ts_txd)
        txdtable();
    else if (tab == ts_tjt)
        ts_tjtShow();
    else if (tab == ts_fxtj)
        ts_fxtjShow();
    else if (tab == ts_jzzs)
        showimagetab(sb_zhzs_h, &Tf_zbpxz::drawjzzs);
    else if (tab == ts_yszsd)
        showimagetab(sb_yszsd_h, &Tf_zbpxz::drawyszsd);
    else if (tab == ts_mlsjfbd)
        showimagetab(sb_mlsjfbd_h, &Tf_zbpxz::b_fbd_gxClick);
    else if (tab == ts_mlsjtyzsd)
        showimagetab(sb_mlsjtyzsd_h, &Tf_zbpxz::ts_mlsjtyzsdShow);
    else if (tab == ts_sjzfdzs)
        ts_sjzfdzsShow();
    else if (tab == ts_dgqzylzs)
        ts_dgqzylzsShow();
}

void Tf_zbpxz::i_zhzsMouseMove(tzbpxzimage* image, int x, int y)
{
    if (crossimage_ && crossimage_ != image)
        crossimage_->setcross(-1, -1);
    image->setcross(x, y);
    crossimage_ = image;
    mousex = x;
    mousey = y;
}

void Tf_zbpxz::resetcross()
{
    if (crossimage_)
        crossimage_->setcross(-1, -1);
    mousex = mousey = -1;
}

#include "f_fbd.h"

#include "f_coldhotset.h"
#include "u_keyclick.h"
#include "u_bundledfont.h"
#include "u_formparts.h"
#include "u_errors.h"
#include "u_gridview.h"

#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

Tf_fbd::Tf_fbd(tpublic& pub, tfxdstate& fxd, Tf_coldhotset* coldhotset, QWidget* parent)
    : QWidget(parent), pub_(pub), fxd_(fxd), coldhotset_(coldhotset)
{
    setObjectName("ts_fbd");
    p_fbd = named(new tgridview(fbd_.grid_fbd, this), "p_fbd");
    p_fbd->setownrows(true);
    p_fbd->setownhscroll(true);
    p_fbd->canvas()->setObjectName("i_fbd");
    sb_fbd_v = p_fbd->vscrollbar();
    sb_fbd_v->setObjectName("sb_fbd_v");
    sb_fbd_h = p_fbd->hscrollbar();
    sb_fbd_h->setObjectName("sb_fbd_h");
    l_fbd_range = named(new QLabel("该彩种号码超出分布图的显示范围", this), "l_fbd_range");
    l_fbd_range->setAlignment(Qt::AlignCenter);
    place_ = new QStackedWidget(this);
    place_->addWidget(p_fbd);
    place_->addWidget(l_fbd_range);

    gb_fbd = named(new QWidget(this), "gb_fbd");
    rb_fbd_gl = named(new QRadioButton("关联分布", gb_fbd), "rb_fbd_gl");
    rb_fbd_gl->setChecked(true);
    rb_fbd_lwr = named(new QRadioButton("冷温热分布", gb_fbd), "rb_fbd_lwr");
    cb_fbd = named(new QComboBox(gb_fbd), "cb_fbd");
    for (const char* item : fbd_items)
        cb_fbd->addItem(item);
    b_fbd_lwr = named(new QPushButton("冷热设置   ", gb_fbd), "b_fbd_lwr");
    b_fbd_lwr->setEnabled(false);
    b_fbd_refresh = named(new QPushButton("更新", gb_fbd), "b_fbd_refresh");
    auto* controls = new QHBoxLayout(gb_fbd);
    for (QWidget* w : std::initializer_list<QWidget*>{rb_fbd_gl, rb_fbd_lwr, cb_fbd, b_fbd_lwr, b_fbd_refresh})
        controls->addWidget(w);
    controls->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(place_, 1);
    // The boxes may be cut on a narrow screen rather than widen the main window.
    gb_fbd->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(gb_fbd);

    for (QRadioButton* chart : {rb_fbd_gl, rb_fbd_lwr})
        onchosen(chart, [this] { chartchanged(); });
    connect(cb_fbd, &QComboBox::currentIndexChanged, this, [this](int item) {
        fbd_.markitem = item;
        refresh_fbd();
    });
    connect(b_fbd_refresh, &QPushButton::clicked, this, [this] { b_fbd_refreshClick(); });
    connect(b_fbd_lwr, &QPushButton::clicked, this, [this] { b_fbd_lwrClick(); });
    connect(p_fbd, &tgridview::rowscrolled, this, [this](int position) { sb_fbd_vChange(position); });
    connect(p_fbd, &tgridview::resized, this, [this] {
        if (isVisible()) {
            refresh_fbd();
            sethrange(); // the layout may size the image after the show handler ran
        }
    });
    connect(p_fbd, &tgridview::cellpressed, this,
            [this](int col, int row, Qt::MouseButton button) { i_fbdMouseDown(col, row, button); });
    connect(sb_fbd_h, &QScrollBar::valueChanged, this, [this] { refresh_fbd(); });
}

void Tf_fbd::chartchanged()
{
    fbd_.lwr = rb_fbd_lwr->isChecked();
    b_fbd_lwr->setEnabled(fbd_.lwr);
    cb_fbd->setEnabled(!fbd_.lwr);
    refresh_fbd();
}

void Tf_fbd::refresh_fbd()
{
    const bool fits = fbd_fits(pub_);
    place_->setCurrentWidget(fits ? static_cast<QWidget*>(p_fbd) : l_fbd_range);
    if (!fits)
        return;
    QWidget* canvas = p_fbd->canvas();
    const QFontMetrics metrics(QFont(bundledfontfamily(), fbd_.grid_fbd.cell(1, 2).font.size));
    try {
        ::refresh_fbd(pub_, fbd_, fxd_.hm_showstyle, canvas->width(), canvas->height(),
                      [&metrics](const std::string& text) { return metrics.horizontalAdvance(q(text)); });
    } catch (const ezizerror& e) {
        // Cold/warm/hot settings read from a file may hold a window the counts refuse.
        pub_.notifier->showmessage(e.what());
    }
    p_fbd->refresh();
}

void Tf_fbd::ts_fbdShow()
{
    refresh_fbd();
    const t_s_grid& g = fbd_.grid_fbd;
    {
        const QSignalBlocker block(sb_fbd_v);
        sb_fbd_v->setPageStep(10);
        sb_fbd_v->setRange(1, std::max(pub_.workdm.recordcount(), 1));
        sb_fbd_v->setValue(g.toprow);
    }
    // The bar's change handler sets hscroll and repaints when the position moves.
    sethrange();
    sb_fbd_h->setSingleStep(10);
    sb_fbd_h->setPageStep(50);
    sb_fbd_h->setValue(1);
    if (fbd_.grid_fbd.hscroll != sb_fbd_h->value()) {
        fbd_.grid_fbd.hscroll = sb_fbd_h->value();
        refresh_fbd();
    }
    if (isVisible())
        sb_fbd_h->setFocus();
}

void Tf_fbd::sethrange()
{
    const int width = p_fbd->canvas()->width(), total = fbd_.grid_fbd.totalwidth;
    sb_fbd_h->setRange(1, total > width ? total - width + 30 : 1);
}

void Tf_fbd::sb_fbd_vChange(int position)
{
    pub_.workdm.setrecno(position);
    fbd_.grid_fbd.toprow = pub_.workdm.recno();
    refresh_fbd();
}

void Tf_fbd::i_fbdMouseDown(int col, int row, Qt::MouseButton button)
{
    if (col < 0 || row < 0)
        return;
    t_s_grid& g = fbd_.grid_fbd;
    const QPoint at = QCursor::pos() + QPoint(5, 0);
    if (row != fbd_.pickrow) {
        if (button == Qt::LeftButton && row >= g.fixedrows) {
            g.selrow = row - g.fixedrows + g.toprow;
            refresh_fbd();
        } else if (button == Qt::RightButton)
            emit popup(false, at);
        return;
    }
    if (button == Qt::RightButton)
        emit popup(true, at);
    else if (fbd_togglepick(pub_, fbd_, col))
        refresh_fbd();
}

void Tf_fbd::clearpicks()
{
    fbd_clearpicks(pub_, fbd_);
    refresh_fbd();
}

void Tf_fbd::b_fbd_lwrClick()
{
    if (!coldhotset_)
        return;
    coldhotset_->e_qsfield->setText(QString::number(pub_.lwr_qs));
    coldhotset_->e_cold->setText(QString::number(pub_.lwr_coldcs));
    coldhotset_->e_hot->setText(QString::number(pub_.lwr_hotcs));
    if (coldhotset_->exec() != QDialog::Accepted)
        return;
    if (!fbd_lwrset(pub_, coldhotset_->e_qsfield->text().toStdString(), coldhotset_->e_cold->text().toStdString(),
                    coldhotset_->e_hot->text().toStdString()))
        return;
    // A failed write ends the command: the new values stay in force, the chart as it was.
    if (!fbd_savelwrkey(pub_))
        return;
    refresh_fbd();
}

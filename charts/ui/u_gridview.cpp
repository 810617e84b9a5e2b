#include "u_gridview.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

// The surface the grid paints on; it hands every event to its view.
class tgridcanvas final : public QWidget {
public:
    explicit tgridcanvas(tgridview& view)
        : QWidget(&view), view_(view)
    {
        setObjectName("canvas");
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        view_.paintcanvas(p);
    }
    void resizeEvent(QResizeEvent*) override { view_.canvasresized(); }
    void mousePressEvent(QMouseEvent* e) override
    {
        const tcellref c = view_.hit(e->position().toPoint());
        emit view_.cellpressed(c.col, c.row, e->button());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const tcellref c = view_.hit(e->position().toPoint());
        emit view_.celldoubleclicked(c.col, c.row);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const tcellref c = view_.hit(e->position().toPoint());
        emit view_.cellhovered(c.col, c.row);
    }
    void wheelEvent(QWheelEvent* e) override
    {
        if (view_.ownrows()) {
            e->ignore();
            return;
        }
        QScrollBar* bar = view_.vscrollbar();
        const int notches = e->angleDelta().y() / 120;
        bar->setValue(bar->value() - notches * QApplication::wheelScrollLines());
        e->accept();
    }

private:
    tgridview& view_;
};

tgridview::tgridview(t_s_grid& grid, QWidget* parent)
    : QWidget(parent), grid_(grid), canvas_(new tgridcanvas(*this)), hbar_(new QScrollBar(Qt::Horizontal, this)),
      vbar_(new QScrollBar(Qt::Vertical, this))
{
    hbar_->setObjectName("hscrollbar");
    vbar_->setObjectName("vscrollbar");
    hbar_->setSingleStep(20);
    auto* grid_layout = new QGridLayout(this);
    grid_layout->setContentsMargins(0, 0, 0, 0);
    grid_layout->setSpacing(0);
    grid_layout->addWidget(canvas_, 0, 0);
    grid_layout->addWidget(vbar_, 0, 1);
    grid_layout->addWidget(hbar_, 1, 0);
    connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
        grid_.hscroll = v;
        canvas_->update();
    });
    connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (grid_.toprow == v)
            return;
        grid_.toprow = v;
        emit rowscrolled(v);
    });
}

void tgridview::refresh()
{
    grid_.layout();
    if (!ownhscroll_) {
        const int scrolledwidth = canvas_->width() - grid_.fixedwidth();
        hbar_->setRange(0, std::max(0, grid_.totalwidth - grid_.fixedwidth() - scrolledwidth));
        hbar_->setPageStep(std::max(1, scrolledwidth));
    }
    if (!ownrows_) {
        vbar_->setRange(0, std::max(0, grid_.datarows - grid_.visrows));
        vbar_->setPageStep(std::max(1, grid_.visrows));
        const QSignalBlocker block(vbar_);
        vbar_->setValue(grid_.toprow);
    }
    canvas_->update();
}

void tgridview::canvasresized()
{
    grid_.setrect({0, 0, canvas_->width(), canvas_->height()});
    emit resized();
    refresh();
}

void tgridview::paintcanvas(QPainter& p)
{
    // An owner may leave a margin round the grid's rectangle.
    const QRect inside(grid_.rect.left, grid_.rect.top, grid_.rect.width(), grid_.rect.height());
    if (inside != canvas_->rect())
        p.fillRect(canvas_->rect(), Qt::white);
    painter_.paint(grid_, p);
}

tcellref tgridview::hit(const QPoint& pos) const
{
    return grid_.cellatpoint({pos.x(), pos.y()});
}

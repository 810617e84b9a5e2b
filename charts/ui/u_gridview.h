#pragma once
// A self-drawn grid in a form: a canvas that paints the grid, a horizontal scroll bar that
// moves the scrollable columns by itself, and a vertical one that sets toprow and leaves
// the rows to the owner (the grid never moves data between rows).
#include "u_s_gridpaint.h"

#include <QWidget>

class QScrollBar;

class tgridview : public QWidget {
    Q_OBJECT
public:
    // The grid belongs to the owner and outlives the view.
    explicit tgridview(t_s_grid& grid, QWidget* parent = nullptr);

    t_s_grid& grid() { return grid_; }
    QWidget* canvas() const { return canvas_; }
    QScrollBar* hscrollbar() const { return hbar_; }
    QScrollBar* vscrollbar() const { return vbar_; }

    // After the owner filled the cells (and datarows): scroll ranges and a repaint.
    void refresh();
    // The owner sets the vertical scroll bar's range itself (toprow in its own units) and
    // scrolls on the wheel itself: the canvas then passes wheel events on to its parents.
    void setownrows(bool on) { ownrows_ = on; }
    [[nodiscard]] bool ownrows() const { return ownrows_; }
    // The owner sets the horizontal scroll bar's range and steps itself; the bar still
    // sets hscroll to its position.
    void setownhscroll(bool on) { ownhscroll_ = on; }

signals:
    // Screen cells as cellatpoint gives them; the owner's data row is
    // toprow + row - fixedrows.
    void cellpressed(int col, int row, Qt::MouseButton button);
    void celldoubleclicked(int col, int row);
    void cellhovered(int col, int row);
    // toprow changed: the owner refills the scrollable rows and calls refresh.
    void rowscrolled(int toprow);
    // The rectangle changed and with it visrows: the owner refills and calls refresh.
    void resized();

private:
    friend class tgridcanvas;
    void canvasresized();
    void paintcanvas(QPainter& p);
    tcellref hit(const QPoint& pos) const;

    t_s_grid& grid_;
    t_s_gridpainter painter_;
    QWidget* canvas_;
    QScrollBar* hbar_;
    QScrollBar* vbar_;
    bool ownrows_ = false;
    bool ownhscroll_ = false;
};

#pragma once
// The 遗漏图表 tab: the number omission table over a range of working draws, with its pick
// row (选号区) and statistics rows, painted in bands and tiles by a delegate; the boxes that
// choose the range, the order, the zones and the display filter.
#include "u_fixedgrid.h"
#include "u_fxd.h"
#include "u_zhyltb.h"

#include <QWidget>

class QComboBox;
class tissuemodel;
class QPushButton;
class QTableView;
class tzhyltbmodel;

class Tf_zhyltb : public QWidget {
    Q_OBJECT
public:
    Tf_zhyltb(tpublic& pub, tfxdstate& fxd, QWidget* parent = nullptr);

    void ts_zhyltbShow();  // range boxes refilled, then filled
    void fill_zhyltb();    // the range checked; a bad range leaves the table as it was
    // 刷新: the count the box shows taken as cb_fqcommit takes it, then the fill; a refused
    // count ends it.
    void b_zhyltbClick();
    // 常规顺序分区 committed (picked, entered or left): a zone count from 1 to zhyltb_fqmax
    // refills the table; any other text is refused and the table keeps its count.
    void cb_fqcommit();
    // The pick row repainted from the pick flags, without a fill.
    void refreshpicks();
    // The forecast row was removed: the "to" list loses its last item, the forecast issue,
    // and ends at the last real draw.
    void dropforecastissue();

    const tzhyltb& table() const { return table_; }
    int specshowitem() const { return specshow_; } // 按类型显示 at the last fill, -1 none
    int pickrow() const; // model row of 选号区
    // The number a click has just picked: its cell is painted without a leading zero until
    // the table itself paints it again (a fill, a scroll); 0 none.
    int32_t freshpick() const { return freshpick_; }

    tfixedtableview* sg_zhyltb;
    QComboBox* cb_zhyltb_startfrom;
    QComboBox* cb_zhyltb_to;
    QComboBox* cb_specshow;
    QComboBox* cb_fq;
    QComboBox* cb_sortaccofq;
    QPushButton* b_zhyltb;

signals:
    // A right click: on the pick row (pm2) or elsewhere (pm1), at a screen point.
    void popup(bool pickrow, QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sg_zhyltbMouseDown(Qt::MouseButton button, QPoint pos);
    void setcolumnwidths();
    // The box's count checked: true when it is the table's now; refused, the message and the
    // box shows the table's count again.
    [[nodiscard]] bool takefq();

    tpublic& pub_;
    tfxdstate& fxd_;
    tzhyltb table_;
    tzhyltbmodel* model_;
    bool filling_ = false;
    int specshow_ = 0;
    int32_t freshpick_ = 0;
    int32_t fq_ = 3; // the zone count last accepted from 常规顺序分区
    tissuemodel* issues_; // the issues of both range boxes
    bool typed_ = false; // an issue box edited since the last Enter
};

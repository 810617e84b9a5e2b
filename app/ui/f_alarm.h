#pragma once
// The alarm pop-up: slides up at the bottom right without taking the focus, lists the
// alarms of one history slot, pages through the ring and turns the checked alarms into a
// condition group of the number-group page.
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class Tf_zh;
class tnotifier;
struct talarms;

class tf_alarm : public QWidget {
    Q_OBJECT
public:
    tf_alarm(talarms& alarms, tnotifier& notifier, QWidget* parent = nullptr);

    // The number-group page, once it exists (b_cond needs it).
    std::function<Tf_zh*()> zhpage;

    QLabel* title;
    QToolButton* SpeedButton1;
    QListWidget* clb_alarm;
    QPushButton* b_top;
    QPushButton* b_prior;
    QPushButton* b_next;
    QPushButton* b_bottom;
    QPushButton* b_cond;
    QTimer* Timer1;
    QMenu* pm;
    QAction* n_all;

    static constexpr int alarm_fullheight = 185;
    int alarm_slidestep = 3;

    // Collapsed and closed before an evaluation.
    void collapse();
    // After an evaluation: the newest slot when something fired, else an empty list.
    void showevaluation();
    void initData();
    void Timer1Timer();
    [[nodiscard]] bool sliding() const;

    void b_topClick();
    void b_priorClick();
    void b_nextClick();
    void b_bottomClick();
    void n_allClick();
    void b_condClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showslot(uint8_t slot);
    QRect workarea() const;

    talarms& alarms_;
    tnotifier& notifier_;
    QPoint dragfrom_;
    bool dragging_ = false;
};

// The main window's settings commands: 参数设置 with what its 确定 changes outside the
// settings record (the update timer, the tray icon), the plans page's commands that open it
// on a tab, and 频率统计器.
#include "f_main.h"

#include "f_alarmlist.h"
#include "f_hmtj.h"
#include "f_set.h"
#include "f_zhgl.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

void Tf_main::createsetpage()
{
    f_set = new Tf_set(pub_, *indicatorforms.f_coldhotset, this);
    f_alarmlist = new Tf_alarmlist(pub_, alarms, indicatorforms, alarmlisthost(), f_set->ts_alarm);
    f_set->embedalarmlist(
        f_alarmlist,
        [this] {
            keptalarms_ = alarms.alarm_list;
            f_alarmlist->fill();
        },
        [this] {
            alarms.alarm_list = keptalarms_;
            f_alarmlist->fill();
        });
}

void Tf_main::linksetcommands()
{
    const std::pair<QAction*, QWidget*> commands[] = {{f_zhgl->N3, f_set->ts_jhqfsz}, {f_zhgl->N4, f_set->ts_jhcssz}};
    for (const auto& [action, tab] : commands) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, tab = tab] {
            f_set->pc_set->setCurrentWidget(tab);
            n_setClick();
        });
    }
    // 综合计划设置 on the plans page opens its tab; the page lists the groups taken.
    f_zhgl->b_zhjh_set->setEnabled(true);
    connect(f_zhgl->b_zhjh_set, &QPushButton::clicked, this, [this] {
        f_set->pc_set->setCurrentWidget(f_set->ts_zhjhsz);
        n_setClick();
    });
}

void Tf_main::createhmtj()
{
    f_hmtj = new Tf_hmtj(pub_);
    // A window of the desktop has no owner: it goes with the main window.
    connect(this, &QObject::destroyed, f_hmtj, [w = f_hmtj] { delete w; });
}

void Tf_main::n_setClick()
{
    playsound("sound/mousedown.wav");
    std::vector<std::string> planitems;
    for (int i = 0; f_zhgl && i < f_zhgl->lb_ssjh_item_style->count(); ++i)
        planitems.push_back(f_zhgl->lb_ssjh_item_style->item(i)->text().toStdString());
    if (!f_set->run(planitems))
        return;
    const tsettaken& taken = f_set->taken();
    if (taken.groups && f_zhgl)
        f_zhgl->fillzhjhgroups();
    // The update check runs at the interval taken, or not at all; one not taken leaves it be.
    if (taken.update) {
        timer_dirup->stop();
        if (pub_.cpdatainfo.b_allow != 0) {
            timer_dirup->setInterval(pub_.cpdatainfo.i_interval);
            timer_dirup->start();
        }
    }
    if (!taken.why.empty()) {
        pub_.notifier->showmessage(taken.why);
        return;
    }
    // Minimizing goes to the tray while b_min_tray is set (changeEvent); without it the icon goes.
    if (pub_.cpdatainfo.b_min_tray == 0 && trayicon)
        trayicon->hide();
}

void Tf_main::n_pltjqClick()
{
    playsound("sound/mousedown.wav");
    f_hmtj->show();
    f_hmtj->raise();
    f_hmtj->activateWindow();
}

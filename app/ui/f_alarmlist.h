#pragma once
// The alarm list of the settings page's tab 警报设置: the captions of alarm_list and the
// ten commands that add, change, combine, delete, save, load and evaluate alarms. Every
// command works on alarm_list directly; the settings page keeps a copy for 取消.
#include <QWidget>

#include <functional>
#include <string>

class QListWidget;
class QPushButton;
class Tf_alarm_set;
class Tf_edit;
class Tf_tjfh;
struct talarms;
struct tindicatorforms;
struct tpublic;

// What the list asks of the main window.
struct talarmlisthost {
    std::function<void()> refresh; // evaluate now and arm the alarm timer
    std::function<void()> history; // the pop-up on the newest slot
    std::function<void(const std::string&)> loadset, saveset;
};

class Tf_alarmlist : public QWidget {
    Q_OBJECT
public:
    Tf_alarmlist(tpublic& pub, talarms& alarms, const tindicatorforms& forms, talarmlisthost host,
                 QWidget* parent = nullptr);

    // The lines again from alarm_list, those that could not be evaluated marked.
    void fill();

    QListWidget* lb_alarm_set;
    QPushButton* b_alarm_add;
    QPushButton* b_alarm_refresh;
    QPushButton* b_alarm_history;
    QPushButton* b_alarm_delete;
    QPushButton* b_alarm_modify;
    QPushButton* b_alarm_clear;
    QPushButton* b_alarm_tjfh;
    QPushButton* b_alarm_save;
    QPushButton* b_alarm_load;
    QPushButton* b_alarm_name;
    Tf_alarm_set* f_alarm_set;
    Tf_tjfh* f_tjfh;
    Tf_edit* f_edit;

    void b_alarm_addClick();
    void b_alarm_refreshClick();
    void b_alarm_historyClick();
    void b_alarm_deleteClick();
    void b_alarm_modifyClick();
    void b_alarm_clearClick();
    void b_alarm_tjfhClick();
    void b_alarm_saveClick();
    void b_alarm_loadClick();
    void b_alarm_nameClick();

private:
    std::string extension() const;

    tpublic& pub_;
    talarms& alarms_;
    talarmlisthost host_;
};

// The main window's alarms: their files at start-up, shape changes, packed configurations
// and shutdown; the evaluation after every data change and the delayed pop-up.
#include "f_alarm.h"
#include "f_main.h"
#include "f_zh.h"
#include "u_inifile.h"
#include "u_main.h"
#include "u_notice.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_vergridlib.h"
#include "u_zbcollect.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace {

constexpr char alarmlistkept[] = "警报条件未改变。";

} // namespace

void Tf_main::createalarms()
{
    f_alarm = new tf_alarm(alarms, *pub_.notifier, this);
    f_alarm->zhpage = [this] { return f_zh; };
    connect(Timer_alarm, &QTimer::timeout, this, &Tf_main::Timer_alarmTimer);
    loadalarmset();
    loadalarmcalc();
}

void Tf_main::loadalarmset(const std::string& path)
{
    if (path.empty())
        alarmshapepath_ = alarmsetpath(pub_);
    const std::string file = path.empty() ? alarmshapepath_ : path;
    // A file the user chose of which nothing can be read leaves the list as it is: only the
    // play way's own file stands for its shape, and an unreadable one of those is no list.
    if (!path.empty() && filemissing(path)) {
        pub_.notifier->showmessage(readfaultmessage(treadfault::missing, path, path, inifile_maxbytes, true) +
                                   alarmlistkept);
        return;
    }
    std::string fault;
    bool read = true;
    talarmlist list = ::loadalarmset(file, &fault, &read);
    if (!path.empty() && !read) {
        alarms.setkept.insert(file);
        pub_.notifier->showmessage(fault + alarmlistkept);
        return;
    }
    alarms.alarm_list = std::move(list);
    if (path.empty()) {
        alarmsettled_ = alarms.alarm_list;
        alarmsheld_ = false;
    }
    if (fault.empty()) {
        alarms.setkept.erase(file);
        loadedwhole(file); // the list is the file: its save writes what came from it
    } else {
        alarms.setkept.insert(file);
        pub_.notifier->showmessage(fault);
        // What the user adds from here on cannot be written there, and is said to be lost.
        if (path.empty())
            refusedsaves().settle(file, alarmsetbytes(alarms.alarm_list));
    }
    alarms.broken.clear();
}

tsaved Tf_main::savealarmset(const std::string& path)
{
    // The list goes to the shape it was loaded for, even before a shape change is told.
    const std::string file = path.empty() ? alarmshapepath_ : path;
    if (alarms.setkept.count(file) != 0) {
        refusedsaves().skipped(*pub_.notifier, file, alarmsetbytes(alarms.alarm_list), "警报条件");
        return tsaved::nothing;
    }
    if (!::savealarmset(file, alarms.alarm_list)) {
        pub_.notifier->showmessage(savefaultmessage(file, "“" + file + "”"));
        return tsaved::failed;
    }
    if (path.empty()) {
        alarmsettled_ = alarms.alarm_list;
        alarmsheld_ = false;
    }
    return tsaved::written;
}

std::vector<treloadsave> Tf_main::rereadsaves()
{
    std::vector<treloadsave> saves = pagestatesaves(pub_);
    const treloadsave library = vergridsave(pub_, librarysettled_);
    saves.push_back({library.settled, [this, library] {
                         const tsaved saved = library.save();
                         if (saved == tsaved::written)
                             libraryheld_ = false;
                         return saved;
                     }});
    saves.push_back({[this] { return alarms.alarm_list == alarmsettled_; }, [this] { return savealarmset(); }});
    return saves;
}

void Tf_main::followshape()
{
    // Every list changed since it was settled goes under its own name first, as at a play-way
    // change; one whose save failed keeps its place in memory and its name.
    // rereadsaves: the plans, the schemes, the chart library, the alarms.
    const std::vector<treloadsave> saves = rereadsaves();
    const std::array<bool*, 4> held = {&pub_.zhgl_ssjh_held, &pub_.mlszh_fa_held, &libraryheld_, &alarmsheld_};
    bool kept = false;
    for (std::size_t i = 0; i < saves.size() && i < held.size(); ++i) {
        if (saves[i].settled())
            continue;
        if (saves[i].save() == tsaved::failed)
            *held[i] = kept = true;
    }
    if (kept)
        pub_.notifier->showmessage(std::string(shape_notfollowed) + reload_keptmsg);
    if (!libraryheld_ && pub_.grid_admin_file != vergridfile(pub_))
        loadvergrid(pub_);
    loadsyszbcollect(pub_);
    // The pages read their plans and schemes anew (not a held one), the alarms follow.
    broadcast(wm_playwaychanged);
}

void Tf_main::followalarmshape()
{
    if (alarmsheld_ || alarmsetpath(pub_) == alarmshapepath_)
        return;
    // The change that brought the new shape saved the list before (and stopped when it could
    // not); a change made since, by whatever path, still goes to its own shape first.
    if (alarms.alarm_list != alarmsettled_)
        (void)savealarmset();
    loadalarmset();
}

void Tf_main::newalarmcalc()
{
    const std::string file = alarmcalcpath(pub_);
    if (!::newalarmcalc(file))
        pub_.notifier->showmessage(savefaultmessage(file, "“" + file + "”"));
}

void Tf_main::loadalarmcalc()
{
    if (const std::string why = ::loadalarmcalc(alarmcalcpath(pub_), alarms); !why.empty())
        pub_.notifier->showmessage(why);
}

void Tf_main::savealarmcalc()
{
    const std::string path = alarmcalcpath(pub_);
    if (alarms.calcbroken)
        shownotice(*pub_.notifier, keptfilenotice("警报历史文件“" + path + "”"));
    else if (std::string why; !::savealarmcalc(path, alarms, &why) && !why.empty())
        pub_.notifier->showmessage(why);
}

void Tf_main::calcalarms()
{
    f_alarm->collapse();
    ::calcalarms(pub_, alarms);
    f_alarm->showevaluation();
}

void Tf_main::armalarmtimer()
{
    Timer_alarm->setInterval(std::max(0, pub_.cpdatainfo.i_alarm_delay)); // a hand-edited negative delay
    Timer_alarm->start();
}

void Tf_main::Timer_alarmTimer()
{
    Timer_alarm->stop();
    if (pub_.cpdatainfo.b_alarm_active != 1 || !alarms.pending)
        return;
    f_alarm->initData();
    f_alarm->show();
    activateWindow();
    playsound("sound/reminder.wav");
}

talarmlisthost Tf_main::alarmlisthost()
{
    talarmlisthost host;
    host.refresh = [this] {
        calcalarms();
        armalarmtimer();
    };
    host.history = [this] {
        // Slid in when it is not showing, so that it is seen at all.
        if (!f_alarm->isVisible()) {
            f_alarm->initData();
            f_alarm->show();
        }
        f_alarm->b_bottomClick();
    };
    host.loadset = [this](const std::string& path) { loadalarmset(path); };
    host.saveset = [this](const std::string& path) { savealarmset(path); };
    return host;
}

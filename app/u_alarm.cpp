#include "u_alarm.h"
#include "u_workdm.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_public.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_xmlfile.h"

#include <algorithm>

namespace {

constexpr char calc_root[] = "alarm_calc";

// Puts the working set's cursor back however the evaluation ends.
class tcursorkeeper {
public:
    explicit tcursorkeeper(t_s_dm& dm) : dm_(dm), recno_(dm.recno()) {}
    ~tcursorkeeper()
    {
        if (recno_ >= 1 && recno_ <= dm_.recordcount())
            dm_.setrecno(recno_);
    }
    tcursorkeeper(const tcursorkeeper&) = delete;
    tcursorkeeper& operator=(const tcursorkeeper&) = delete;

private:
    t_s_dm& dm_;
    int32_t recno_;
};

// Whether the alarm fires; false for one that cannot be evaluated (broken set).
bool fires(tpublic& pub, const talarminfodata& alarm, bool& broken)
{
    broken = false;
    try {
        const tnodeptr root = pub.mycompiler.compile(alarm.str_zb);
        if (!root) {
            broken = true;
            return false;
        }
        pub.workdm.last();
        return root->evaluate() == 1;
    } catch (const std::exception&) {
        broken = true;
        return false;
    }
}

void writealarm(QDomElement& e, const talarminfodata& d)
{
    writexmlattr(e, "str_caption", d.str_caption);
    writexmlattr(e, "str_zb", d.str_zb);
    writexmlattr(e, "str_param", d.str_param);
    writexmlbool(e, "bln_addition", d.bln_addition);
}

talarminfodata readalarm(const QDomElement& e)
{
    talarminfodata d;
    d.str_caption = readxmlattr(e, "str_caption");
    d.str_zb = readxmlattr(e, "str_zb");
    d.str_param = readxmlattr(e, "str_param");
    try {
        d.bln_addition = readxmlbool(e, "bln_addition", false);
    } catch (const ezizerror&) {
        d.bln_addition = false; // a hand-edited flag that is no Boolean
    }
    return d;
}

void writehistory(QDomDocument& doc, QDomElement& root, const talarm_calc& c)
{
    for (int32_t i = 0; i < alarm_slots; ++i) {
        QDomElement slot = doc.createElement(QString("history%1").arg(i));
        writexmlattr(slot, "str_qs", c.str_qs[std::size_t(i)]);
        const talarmlist& list = c.history[std::size_t(i)];
        for (std::size_t j = 0; j < list.size(); ++j) {
            // Each alarm in the namespace of its position, as earlier files have them.
            QDomElement data = doc.createElementNS(QString::number(j), "data");
            writealarm(data, list[j]);
            slot.appendChild(data);
        }
        root.appendChild(slot);
    }
}

} // namespace

std::vector<std::string> splitfields(const std::string& text, char sep)
{
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == sep)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string alarmsetpath(const tpublic& pub)
{
    const tshape shape = stateshape(pub);
    return pub.path("save/alarm_set_p" + std::to_string(shape.zcount) + std::to_string(shape.fcount) + ".ini");
}

std::string alarmcalcpath(const tpublic& pub)
{
    return pub.path("save/alarm_calc.xml");
}

talarmlist loadalarmset(const std::string& path, std::string* fault, bool* read)
{
    const tinifile ini(path);
    const int32_t n = ini.readinteger("basic", "i_count", -1);
    talarmlist list;
    if (fault)
        fault->clear();
    if (read)
        *read = !ini.unreadable();
    if (n < 0 || n > alarm_maxcount) {
        // Nothing of it could be read: it stays as it is.
        const std::string shown = "警报设置文件" + path;
        if (fault && ini.unreadable())
            *fault = inireadfault(ini, path) + "本次不会改写该文件。";
        else if (fault && !ini.blank())
            *fault = shown + "中的警报个数i_count无效。警报未读入，本次不会改写该文件。";
        return list;
    }
    // An alarm whose section is missing reads as an empty one, as every key of it defaults.
    // Compound formulas grow long: each text is read whole (the file's own size cap bounds it).
    list.resize(std::size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const std::string s = "data" + std::to_string(i);
        talarminfodata& d = list[std::size_t(i)];
        for (auto [key, text] : {std::pair{"str_caption", &d.str_caption}, std::pair{"str_zb", &d.str_zb},
                                 std::pair{"str_param", &d.str_param}})
            *text = ini.readstring(s, key, "", inifile_maxbytes);
        d.bln_addition = ini.readinteger(s, "bln_addition", 0) == 1;
    }
    return list;
}

namespace {

void writealarms(tinifile& ini, const talarmlist& list)
{
    ini.writeinteger("basic", "i_count", int32_t(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string s = "data" + std::to_string(i);
        ini.writestring(s, "str_caption", list[i].str_caption);
        ini.writestring(s, "str_zb", list[i].str_zb);
        ini.writestring(s, "str_param", list[i].str_param);
        ini.writeinteger(s, "bln_addition", list[i].bln_addition ? 1 : 0);
    }
}

} // namespace

bool savealarmset(const std::string& path, const talarmlist& list)
{
    const tsaveread merging; // the keys of other sections stay: the file is read first
    tinifile ini(path);
    writealarms(ini, list);
    return ini.updatefile(tsavewhen::changed);
}

std::string alarmsetbytes(const talarmlist& list)
{
    tinifile ini{std::string()}; // no file: the list alone
    writealarms(ini, list);
    return ini.text();
}

// The alarm history: its slots of at most alarm_maxcount alarms each.
constexpr txmllimits calclimits{txmllimits{}.maxbytes, 8, alarm_maxcount, 1 + alarm_slots * (1 + alarm_maxcount)};

bool newalarmcalc(const std::string& path)
{
    QDomDocument doc = newxmldocument(calc_root);
    QDomElement root = doc.documentElement();
    writexmlattr(root, "b_cur", 0);
    writehistory(doc, root, talarm_calc{});
    return savexmlfile(path, doc);
}

std::string loadalarmcalc(const std::string& path, talarms& a)
{
    if (filemissing(path))
        (void)newalarmcalc(path); // one it cannot make is reported by the read below
    QDomDocument doc;
    std::string error;
    if (!readxmlfile(path, doc, error, calclimits)) {
        if (a.calcbroken)
            return {}; // told once
        a.calcbroken = true;
        return "警报历史文件" + path + "无法读取：" + error + "。将不会改写它。" + refusedfileliftsentence(path);
    }
    a.calcbroken = false;
    loadedwhole(path); // its save writes the history whole, over a file read whole here
    const std::vector<QDomElement> slotnodes = xmlchildren(doc.documentElement());
    if (slotnodes.empty())
        return {};
    talarm_calc& c = a.alarm_calc;
    const int32_t cur = std::atoi(readxmlattr(doc.documentElement(), "b_cur", "0").c_str());
    c.b_cur = static_cast<uint8_t>(cur >= 0 && cur < alarm_slots ? cur : 0);
    for (std::size_t i = 0; i < std::size_t(alarm_slots); ++i) {
        c.history[i].clear();
        c.str_qs[i].clear();
        if (i >= slotnodes.size())
            continue; // a missing slot is empty
        c.str_qs[i] = readxmlattr(slotnodes[i], "str_qs");
        for (const QDomElement& e : xmlchildren(slotnodes[i]))
            c.history[i].push_back(readalarm(e));
    }
    return {};
}

bool savealarmcalc(const std::string& path, const talarms& a, std::string* fault)
{
    if (fault)
        fault->clear();
    if (a.calcbroken)
        return false; // said when it was read
    // A missing file is written as a new one would be, in one save.
    const tsaveread merging; // its root's other attributes stay: the file is read first
    QDomDocument doc = newxmldocument(calc_root);
    if (std::string error; !filemissing(path) && !readxmlfile(path, doc, error, calclimits)) {
        if (fault)
            *fault = "警报历史文件" + path + "无法读取，将不会改写它：" + error + "。" + refusedfileliftsentence(path);
        return false;
    }
    QDomElement root = doc.documentElement();
    writexmlattr(root, "b_cur", int32_t(a.alarm_calc.b_cur));
    while (!root.firstChild().isNull())
        root.removeChild(root.firstChild());
    writehistory(doc, root, a.alarm_calc);
    if (savexmlfile(path, doc))
        return true;
    if (fault)
        *fault = savefaultmessage(path, "“" + path + "”");
    return false;
}

std::string alarmlabel(const tpublic& pub)
{
    const t_s_dm& dm = pub.workdm;
    if (dm.recordcount() == 0)
        return {};
    const int32_t qh = dm.record(dm.recordcount()).fields[0];
    return qh == qh_predict ? "预测期" : std::to_string(qh) + "期";
}

std::string alarmtitle(const std::string& label)
{
    return "警报信息（截至" + label + "）";
}

void calcalarms(tpublic& pub, talarms& a)
{
    a.broken.clear();
    talarmlist fired;
    if (pub.workdm.recordcount() > 0) {
        const tcursorkeeper keep(pub.workdm);
        for (std::size_t i = 0; i < a.alarm_list.size(); ++i) {
            bool broken = false;
            if (fires(pub, a.alarm_list[i], broken))
                fired.push_back(a.alarm_list[i]);
            if (broken)
                a.broken.push_back(int32_t(i));
        }
    }
    if (fired.empty()) {
        a.pending = false;
        return;
    }
    talarm_calc& c = a.alarm_calc;
    c.b_cur = static_cast<uint8_t>((c.b_cur + 1) % alarm_slots);
    c.history[c.b_cur] = std::move(fired);
    c.str_qs[c.b_cur] = alarmlabel(pub);
    a.shownslot = c.b_cur;
    a.pending = true;
}

uint8_t alarmtop(const talarm_calc& c)
{
    return static_cast<uint8_t>((c.b_cur + 1) % alarm_slots);
}

uint8_t alarmprior(uint8_t shown)
{
    return static_cast<uint8_t>(shown == 0 ? alarm_slots - 1 : shown - 1);
}

uint8_t alarmnext(const talarm_calc& c, uint8_t shown)
{
    return shown == c.b_cur ? shown : static_cast<uint8_t>((shown + 1) % alarm_slots);
}

std::string brokenalarmsmessage(const talarms& a)
{
    if (a.broken.empty())
        return {};
    std::string names;
    for (int32_t i : a.broken)
        if (i >= 0 && i < int32_t(a.alarm_list.size()))
            names += (names.empty() ? "" : "、") + a.alarm_list[std::size_t(i)].str_caption;
    return "以下警报条件无法计算（无权限使用该指标，或指标有误）：" + names;
}

std::string compoundprefix(const talarmlist& list, const std::vector<int32_t>& rows)
{
    std::string d = "条件复合：";
    for (std::size_t k = 0; k < rows.size(); ++k)
        d += (k ? "、" : "") + list[std::size_t(rows[k])].str_caption;
    return d + "的";
}

talarminfodata compoundalarm(const talarmlist& list, const std::vector<int32_t>& rows, int32_t rel,
                             const std::string& name)
{
    struct trelation {
        const char* op;
        const char* word;
    };
    static constexpr trelation relations[] = {{"&", "与"}, {"#", "或"}, {"^", "异或"}};
    const trelation& r = relations[std::clamp(rel, 0, 2)];
    talarminfodata d;
    for (std::size_t k = 0; k < rows.size(); ++k)
        d.str_zb += (k ? r.op : "") + ("(" + list[std::size_t(rows[k])].str_zb + ")");
    const std::string trimmed = trim(name);
    d.str_caption = trimmed.empty() ? compoundprefix(list, rows) + r.word + "关系复合" : trimmed;
    return d;
}

int32_t deletealarms(talarmlist& list, const std::vector<int32_t>& rows, int32_t focused)
{
    if (focused < 0)
        return focused;
    talarmlist kept;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::find(rows.begin(), rows.end(), int32_t(i)) == rows.end())
            kept.push_back(list[i]);
    list = std::move(kept);
    return int32_t(list.size()) > focused ? focused : -1;
}

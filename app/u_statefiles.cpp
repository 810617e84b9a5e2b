#include "u_statefiles.h"
#include "u_workdm.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_mlszhset.h"
#include "u_partload.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_xmlfile.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString indexed(const char* stem, int32_t i)
{
    return QString(stem) + QString::number(i);
}

void clearchildren(QDomElement& e)
{
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
}

// The file's document; empty when it was read, otherwise why not, naming the file as shown.
// Something that is no file is named as what it is.
std::string readstatefile(const std::string& path, const std::string& shown, const txmllimits& limits,
                          QDomDocument& doc)
{
    if (const std::string what = irregularfile(path); !what.empty())
        return "文件“" + shown + "”" + what + "，不是普通文件，无法读取";
    std::string error;
    if (readxmlfile(path, doc, error, limits))
        return {};
    return "文件“" + shown + "”无法读取：" + error;
}

// The file's document, created first by make when missing; false, reported, when it cannot
// be made or read. A file that cannot be read is left as it is.
bool openstatefile(tpublic& pub, const std::string& path, const std::function<bool()>& make, const txmllimits& limits,
                   QDomDocument& doc)
{
    if (filemissing(path) && !make())
        return false;
    const std::string why = readstatefile(path, path, limits, doc);
    if (why.empty())
        return true;
    // What is no file is kept as any refused read is, so that the refusal names what lifts it.
    if (const std::string what = irregularfile(path); !what.empty())
        addrefusedfile(path, treadfault::notregular, what, limits.maxbytes);
    pub.notifier->showmessage(why + "，也不会改写它。" + refusedfileliftsentence(path));
    return false;
}

bool writestatefile(tpublic& pub, const std::string& path, const QDomDocument& doc)
{
    if (savexmlfile(path, doc))
        return true;
    pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}

tsaved savedif(bool ok)
{
    return ok ? tsaved::written : tsaved::failed;
}

// A node read up to a fault: what was read before it is taken, and the file is not written
// over until it reads whole again.
void reportpartial(tpublic& pub, const std::string& path, const ezizerror& e)
{
    pub.notifier->showmessage(partialreadmsg(path, "", e.what()) + "该文件重新完整载入之前不会改写它。");
}

// Where data came from: the node it was loaded from (its key), or, marked so, that node's
// load that failed and was reported then. A save writes only into the node its data came
// from, also when the kind or play way changed since (a page behind another reloads only
// when it comes to the front), so it never puts one kind's data into another's node. A save
// of data never loaded (a start that ended before the pages loaded) or whose load was refused
// writes nothing. It says nothing when there is nothing of the user's to lose, or when the
// data is as the refused load left it (the load said why); what the user made since is not
// kept, and that it says.
std::string refusedfrom(const std::string& key)
{
    return "refused|" + key;
}

bool isrefused(const std::string& from)
{
    return from.starts_with("refused|");
}

// The key of a refused load; empty for any other.
std::string refusedkey(const std::string& from)
{
    return isrefused(from) ? from.substr(refusedfrom({}).size()) : std::string();
}

// Names and captions come from one-line edits; a formula the program writes stays far below
// a million characters. A longer value is damage, and would be copied into every plan line,
// list row and memo that shows it.
constexpr std::size_t statefile_maxname = zhgl_maxnamechars;
constexpr std::size_t statefile_maxformula = std::size_t{1} << 20;
// Any value, checked before the document is built: even twenty formulas stay below it.
constexpr std::size_t statefile_maxvaluebytes = std::size_t{32} << 20;

std::string readxmltext(const QDomElement& e, const char* name, std::size_t maxchars)
{
    std::string value = readxmlattr(e, name);
    if (const std::size_t chars = textchars(value); chars > maxchars)
        throw erangeerror("元素“" + xmlelementpath(e) + "”的属性" + name + "有" + std::to_string(chars) + "个字符，多于" +
                          std::to_string(maxchars) + "个");
    return value;
}

// Children by position, at most limit of them.
std::vector<QDomElement> limitedchildren(const QDomElement& e, std::size_t limit, const char* what)
{
    std::vector<QDomElement> children = xmlchildren(e);
    if (children.size() > limit)
        throw erangeerror("元素“" + xmlelementpath(e) + "”有" + std::to_string(children.size()) + what + "，多于" +
                          std::to_string(limit) + what);
    return children;
}

// ---- prediction schemes

std::string schemekey(const std::string& path, int32_t cpindex)
{
    return path + "|cp" + std::to_string(cpindex);
}

// The file and kind of a scheme key; none for no key or a refused one.
std::optional<std::pair<std::string, int32_t>> schemenode(const std::string& from)
{
    const std::size_t at = from.rfind("|cp");
    if (from.empty() || isrefused(from) || at == std::string::npos)
        return std::nullopt;
    const std::optional<int32_t> cp = textint(from.substr(at + 3));
    if (!cp)
        return std::nullopt;
    return std::make_pair(from.substr(0, at), *cp);
}

QDomElement mlsnode(const QDomElement& cpstyle, int32_t cpindex)
{
    return xmlnode(xmlnode(cpstyle, indexed("cp", cpindex)), "mls");
}

tmlszh_fa_data readschemeitem(const QDomElement& e)
{
    tmlszh_fa_data item;
    item.zb = readxmltext(e, "str_zb", statefile_maxformula);
    item.caption = readxmltext(e, "str_caption", statefile_maxname);
    item.gs = readxmltext(e, "str_gs", statefile_maxformula);
    item.gs_caption = readxmltext(e, "str_gs_caption", statefile_maxname);
    takexmlattr(e, "str_num_param", [&item](const std::string& text) { setmlszhnumparam(item, text); });
    return item;
}

// The schemes of a node into list, in order. A fault raises, and list then holds what was
// read before it: the schemes before the faulty one, and that one with the items read before
// its faulty item (a scheme whose own name or item count is faulty is not taken).
void readschemes(const QDomElement& mls, std::vector<tmlszh_fa>& list)
{
    // Schemes by name, their items by position. The names are looked up once: a search per
    // scheme would make a long list cost its square.
    const std::vector<QDomElement> children = xmlchildren(mls);
    QHash<QString, QDomElement> byname;
    byname.reserve(static_cast<qsizetype>(children.size()));
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        byname.insert(it->tagName(), *it); // the first of a name wins, as a lookup by name finds it
    list.clear();
    list.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QDomElement fa = byname.value(indexed("mlszh_fa", static_cast<int32_t>(i)));
        const std::vector<QDomElement> items = limitedchildren(fa, mlszh_maxitems, "项");
        std::string name = readxmltext(fa, "str_fa_name", statefile_maxname);
        tmlszh_fa& scheme = list.emplace_back();
        scheme.name = std::move(name);
        for (std::size_t k = 0; k < items.size(); ++k) {
            scheme.items[k] = readschemeitem(items[k]);
            scheme.count = static_cast<int32_t>(k + 1);
        }
    }
}

void writeschemes(QDomElement mls, const std::vector<tmlszh_fa>& list)
{
    QDomDocument doc = mls.ownerDocument();
    clearchildren(mls);
    for (std::size_t i = 0; i < list.size(); ++i) {
        QDomElement fa = doc.createElement(indexed("mlszh_fa", static_cast<int32_t>(i)));
        writexmlattr(fa, "str_fa_name", list[i].name);
        for (int32_t k = 0; k < std::clamp(list[i].count, 0, mlszh_maxitems); ++k) {
            const tmlszh_fa_data& item = list[i].items[static_cast<std::size_t>(k)];
            QDomElement data = doc.createElement(indexed("data", k));
            writexmlattr(data, "str_zb", item.zb);
            writexmlattr(data, "str_caption", item.caption);
            writexmlattr(data, "str_gs", item.gs);
            writexmlattr(data, "str_gs_caption", item.gs_caption);
            writexmlattr(data, "str_num_param", mlszhnumparam(item));
            fa.appendChild(data);
        }
        mls.appendChild(fa);
    }
}

// The list as savemlszhfa writes it into its node.
std::string schemebytes(const std::vector<tmlszh_fa>& list)
{
    QDomDocument doc = newxmldocument("mls");
    writeschemes(doc.documentElement(), list);
    return xmlbytes(doc);
}

uint8_t asbyte(int32_t v, const char* field)
{
    if (v < 0 || v > 255)
        throw erangeerror(std::string(field) + std::to_string(v) + "超出0..255");
    return static_cast<uint8_t>(v);
}

// ---- plans

std::string ssjhkey(const tpublic& pub)
{
    return "cp" + std::to_string(pub.cur_cpindex) + "/p" + std::to_string(stateshape(pub).zcount);
}

// The kind and position count of a plan key; none for no key or a refused one.
std::optional<std::pair<int32_t, int32_t>> ssjhnodeof(const std::string& from)
{
    const std::size_t p = from.find("/p");
    if (!from.starts_with("cp") || p == std::string::npos)
        return std::nullopt;
    const std::optional<int32_t> cp = textint(from.substr(2, p - 2)), z = textint(from.substr(p + 2));
    if (!cp || !z)
        return std::nullopt;
    return std::make_pair(*cp, *z);
}

QDomElement ssjhnode(const QDomElement& cpstyle, int32_t cpindex, int32_t zcount)
{
    return xmlnode(xmlnode(xmlnode(cpstyle, indexed("cp", cpindex)), "ssjh"), indexed("p", zcount));
}

struct tssjhflag {
    const char* attr;
    tzhgl_setbyte at;
};
constexpr std::array<tssjhflag, 3> ssjh_flags = {{
    {"bln_ssjh_sort", ssjh_sort},
    {"bln_ssjh_nolong", ssjh_nolong},
    {"bln_ssjh_getzh", ssjh_getzh},
}};

void readssjhitem(const QDomElement& e, tzhgl_ssjh_item_data& item)
{
    item.mm = readxmltext(e, "str_ssjh_mm", statefile_maxname);
    item.item_type = readxmltext(e, "str_ssjh_item_type", zhgl_maxtypechars);
    item.style = readxmlbyte(e, "b_ssjh_style", 0);
    item.fa = readxmlbyte(e, "b_ssjh_fa", 0);
    // The page indexes the formulas with it.
    if (item.fa >= zhgl_schemes)
        throw erangeerror("元素“" + xmlelementpath(e) + "”的属性b_ssjh_fa：" + std::to_string(item.fa) + "超出0..19");
    item.fix_qsq = readxmlbyte(e, "b_ssjh_fix_qsq", 1);
    item.qs = readxmlint(e, "i_ssjh_qs", 20);
    item.hmgs = readxmlint(e, "i_ssjh_hmgs", 3);
    item.zq = readxmlint(e, "i_ssjh_zq", 5);
    item.fix_qsq_issue = readxmlint(e, "i_ssjh_fix_qsq", 1);
    // Split at '\\' only: a formula keeps its blanks and quotes.
    const std::vector<std::string> gs =
        splitat(readxmltext(e, "a_str_ssjh_gs", zhgl_schemes * (statefile_maxformula + 1)), '\\');
    if (gs.size() > static_cast<std::size_t>(zhgl_schemes))
        throw erangeerror("元素“" + xmlelementpath(e) + "”的属性a_str_ssjh_gs有" + std::to_string(gs.size()) +
                          "个公式，多于20个");
    std::copy(gs.begin(), gs.end(), item.gs.begin()); // formulas the text lacks stay
}

void writessjhitem(QDomElement& e, const tzhgl_ssjh_item_data& item)
{
    writexmlattr(e, "str_ssjh_mm", item.mm);
    writexmlattr(e, "str_ssjh_item_type", item.item_type);
    writexmlattr(e, "b_ssjh_style", int32_t{item.style});
    writexmlattr(e, "b_ssjh_fa", int32_t{item.fa});
    writexmlattr(e, "i_ssjh_qs", item.qs);
    writexmlattr(e, "b_ssjh_fix_qsq", int32_t{item.fix_qsq});
    writexmlattr(e, "i_ssjh_fix_qsq", item.fix_qsq_issue);
    writexmlattr(e, "i_ssjh_hmgs", item.hmgs);
    writexmlattr(e, "i_ssjh_zq", item.zq);
    std::string gs;
    for (std::size_t j = 0; j < item.gs.size(); ++j)
        gs += (j ? "\\" : "") + item.gs[j];
    writexmlattr(e, "a_str_ssjh_gs", gs);
}

// The set of the "p" element into set, as a load takes it; raises what the element's
// faults raise, and set then holds what was read before the fault: the flags before a faulty
// one, and the items before the faulty one.
void readssjhset(const QDomElement& p, tzhgl_ssjh_item& set)
{
    std::size_t read = 0; // items read whole
    // The rest become free slots, also the faulty one and those after it, which would
    // otherwise still hold the plans of the set read before; their other fields stay.
    const auto freerest = [&set, &read] {
        for (std::size_t i = read; i < set.items.size(); ++i)
            set.items[i].mm.clear();
    };
    try {
        for (const tssjhflag& f : ssjh_flags)
            set.set[f.at] = readxmlbool(p, f.attr, true) ? 1 : 0;
        const std::vector<QDomElement> items = limitedchildren(p, zhgl_maxitems, "个计划");
        for (; read < items.size(); ++read)
            readssjhitem(items[read], set.items[read]);
    } catch (const ezizerror&) {
        freerest();
        throw;
    }
    freerest();
}

// The set into the "p" element, replacing what it held.
void writessjhset(QDomElement p, const tzhgl_ssjh_item& set)
{
    clearchildren(p);
    for (const tssjhflag& f : ssjh_flags)
        writexmlbool(p, f.attr, set.set[f.at] != 0);
    const int32_t n = set.itemcount();
    for (int32_t i = 0; i < n; ++i) {
        QDomElement e = p.ownerDocument().createElement(indexed("zhgl_ssjh_items", i));
        writessjhitem(e, set.items[static_cast<std::size_t>(i)]);
        p.appendChild(e);
    }
}

// The set as savessjh writes it into its node.
std::string ssjhbytes(const tzhgl_ssjh_item& set)
{
    QDomDocument doc = newxmldocument("p");
    writessjhset(doc.documentElement(), set);
    return xmlbytes(doc);
}

// A kind as the user knows it.
std::string kindname(const tpublic& pub, int32_t cpindex)
{
    const auto at = static_cast<std::size_t>(cpindex);
    if (at < pub.cpstylelist.size() && !pub.cpstylelist[at].cpname.empty())
        return "彩种“" + pub.cpstylelist[at].cpname + "”（cp" + std::to_string(cpindex) + "）";
    return "彩种cp" + std::to_string(cpindex);
}

} // namespace

// ---- prediction schemes

std::string mlszhnumparam(const tmlszh_fa_data& item)
{
    return writenumparam({item.kind, item.method, item.qzfrom, item.qzto, item.algorithm, item.enabled != 0,
                          item.showws != 0, item.justify, item.wscount});
}

void setmlszhnumparam(tmlszh_fa_data& item, const std::string& text)
{
    const tnumparam p = readnumparam(text);
    item.kind = asbyte(p[0], "类别");
    item.method = asbyte(p[1], "方式");
    item.qzfrom = p[2];
    item.qzto = p[3];
    item.algorithm = p[4];
    item.enabled = asbyte(p[5], "可用") != 0;
    item.showws = asbyte(p[6], "指定显示位数") != 0;
    item.justify = asbyte(p[7], "判断方式");
    item.wscount = asbyte(p[8], "显示位数");
}

// The prediction-scheme file: 21 kinds of at most mlszh_maxschemes full schemes each.
constexpr txmllimits predictlimits{txmllimits{}.maxbytes, 8, std::max(mlszh_maxschemes, mlszh_maxitems),
                                   3 + zhgl_cpcount * (2 + mlszh_maxschemes * (1 + mlszh_maxitems)),
                                   txmllimits{}.maxattributes, statefile_maxvaluebytes};

bool newpredictxml(tpublic& pub, const std::string& path)
{
    QDomDocument doc = newxmldocument("predict");
    QDomElement root = doc.documentElement();
    root.appendChild(doc.createElement("regular_set"));
    QDomElement cpstyle = root.appendChild(doc.createElement("cpstyle")).toElement();
    for (int32_t c = 0; c < zhgl_cpcount; ++c)
        cpstyle.appendChild(doc.createElement(indexed("cp", c))).appendChild(doc.createElement("mls"));
    return writestatefile(pub, path, doc);
}

bool loadmlszhfa(tpublic& pub, const std::string& path)
{
    pub.mlszh_fa_held = false; // what memory holds is read over, whatever the outcome
    QDomDocument doc;
    if (!openstatefile(pub, path, [&] { return newpredictxml(pub, path); }, predictlimits, doc)) {
        pub.mlszh_fa_from = refusedfrom(schemekey(path, pub.cur_cpindex));
        pub.mlszh_fa_refused = pub.mlszh_fa_list;
        refusedsaves().settle(path, schemebytes(pub.mlszh_fa_list));
        return false;
    }
    const QDomElement cpstyle = xmlnode(doc.documentElement(), "cpstyle");
    if (!cpstyle.hasChildNodes()) {
        // No kinds at all: the list stays, and is what the next save writes here (there is
        // nothing in the file it could write over).
        pub.mlszh_fa_from = schemekey(path, pub.cur_cpindex);
        pub.mlszh_fa_refused = pub.mlszh_fa_list;
        loadedwhole(path);
        return true;
    }
    std::vector<tmlszh_fa> list;
    try {
        readschemes(mlsnode(cpstyle, pub.cur_cpindex), list);
    } catch (const ezizerror& e) {
        // What was read before the fault is the list; the file is kept until it reads whole.
        reportpartial(pub, path, e);
        pub.mlszh_fa_list = std::move(list);
        pub.mlszh_fa_from = refusedfrom(schemekey(path, pub.cur_cpindex));
        pub.mlszh_fa_refused = pub.mlszh_fa_list;
        refusedsaves().settle(path, schemebytes(pub.mlszh_fa_list));
        return false;
    }
    pub.mlszh_fa_list = std::move(list);
    pub.mlszh_fa_from = schemekey(path, pub.cur_cpindex);
    pub.mlszh_fa_refused = pub.mlszh_fa_list;
    loadedwhole(path); // the save replaces only this node, in the file as it then reads
    return true;
}

bool mlszhsettled(const tpublic& pub)
{
    return schemebytes(pub.mlszh_fa_list) == schemebytes(pub.mlszh_fa_refused);
}

tsaved savemlszhfa(tpublic& pub)
{
    const auto from = schemenode(pub.mlszh_fa_from);
    if (!from) {
        // Nothing loaded, or a refused load that said so: only what was made since is news.
        if (const auto refused = schemenode(refusedkey(pub.mlszh_fa_from)))
            refusedsaves().skipped(*pub.notifier, refused->first, schemebytes(pub.mlszh_fa_list), "魔力定杀方案");
        return tsaved::nothing;
    }
    const auto& [path, cpindex] = *from;
    QDomDocument doc;
    const tsaveread merging; // only this node is replaced: the file is read first
    if (!openstatefile(pub, path, [&] { return newpredictxml(pub, path); }, predictlimits, doc))
        return tsaved::failed;
    writeschemes(mlsnode(xmlnode(doc.documentElement(), "cpstyle"), cpindex), pub.mlszh_fa_list);
    const tsaved saved = savedif(writestatefile(pub, path, doc));
    if (saved == tsaved::written) {
        pub.mlszh_fa_refused = pub.mlszh_fa_list;
        pub.mlszh_fa_held = false;
    }
    return saved;
}

bool clonemlszhfa(tpublic& pub, const std::string& path)
{
    QDomDocument doc;
    const tsaveread merging; // every kind's node is replaced, the rest stays: the file is read first
    if (!openstatefile(pub, path, [&] { return newpredictxml(pub, path); }, predictlimits, doc))
        return false;
    const QDomElement cpstyle = xmlnode(doc.documentElement(), "cpstyle");
    const auto kinds = static_cast<int32_t>(xmlchildren(cpstyle).size());
    for (int32_t c = 0; c < kinds; ++c)
        writeschemes(mlsnode(cpstyle, c), pub.mlszh_fa_list);
    if (!writestatefile(pub, path, doc))
        return false;
    if (pub.cur_cpindex < kinds) {
        pub.mlszh_fa_from = schemekey(path, pub.cur_cpindex);
        pub.mlszh_fa_refused = pub.mlszh_fa_list;
    }
    return true;
}

// ---- plans

std::string zhglxmlfile(const tpublic& pub)
{
    return pub.path("save/zhgl_xml_file.xml");
}

// The plan file as newzhglxml makes it, with room for as much again of what a reader skips.
constexpr txmllimits zhgllimits{txmllimits{}.maxbytes, 8, zhgl_maxitems,
                                2 * (3 + zhgl_cpcount * (2 + zhgl_maxzcount * (1 + zhgl_maxitems))),
                                txmllimits{}.maxattributes, statefile_maxvaluebytes};

bool newzhglxml(tpublic& pub)
{
    QDomDocument doc = newxmldocument("zhgl");
    QDomElement root = doc.documentElement();
    root.appendChild(doc.createElement("regular_set"));
    QDomElement cpstyle = root.appendChild(doc.createElement("cpstyle")).toElement();
    for (int32_t c = 0; c < zhgl_cpcount; ++c) {
        QDomNode ssjh = cpstyle.appendChild(doc.createElement(indexed("cp", c))).appendChild(doc.createElement("ssjh"));
        for (int32_t z = 1; z <= zhgl_maxzcount; ++z) {
            QDomNode p = ssjh.appendChild(doc.createElement(indexed("p", z)));
            for (int32_t i = 0; i < zhgl_maxitems; ++i)
                p.appendChild(doc.createElement(indexed("zhgl_ssjh_items", i)));
        }
    }
    return writestatefile(pub, zhglxmlfile(pub), doc);
}

bool loadssjh(tpublic& pub)
{
    pub.zhgl_ssjh_held = false; // what memory holds is read over, whatever the outcome
    const std::string path = zhglxmlfile(pub);
    QDomDocument doc;
    if (!openstatefile(pub, path, [&] { return newzhglxml(pub); }, zhgllimits, doc)) {
        pub.zhgl_ssjh_from = refusedfrom(ssjhkey(pub));
        pub.zhgl_ssjh_refused = pub.zhgl_ssjh;
        refusedsaves().settle(path, ssjhbytes(pub.zhgl_ssjh));
        return false;
    }
    const QDomElement cpstyle = xmlnode(doc.documentElement(), "cpstyle");
    if (!cpstyle.hasChildNodes()) {
        // No kinds at all: the set stays, and is what the next save writes here (there is
        // nothing in the file it could write over).
        pub.zhgl_ssjh_from = ssjhkey(pub);
        pub.zhgl_ssjh_refused = pub.zhgl_ssjh;
        loadedwhole(path);
        return true;
    }
    tzhgl_ssjh_item set = pub.zhgl_ssjh;
    try {
        readssjhset(ssjhnode(cpstyle, pub.cur_cpindex, stateshape(pub).zcount), set);
    } catch (const ezizerror& e) {
        // What was read before the fault is the set; the file is kept until it reads whole.
        reportpartial(pub, path, e);
        pub.zhgl_ssjh = std::move(set);
        pub.zhgl_ssjh_from = refusedfrom(ssjhkey(pub));
        pub.zhgl_ssjh_refused = pub.zhgl_ssjh;
        refusedsaves().settle(path, ssjhbytes(pub.zhgl_ssjh));
        return false;
    }
    pub.zhgl_ssjh = std::move(set);
    pub.zhgl_ssjh_from = ssjhkey(pub);
    pub.zhgl_ssjh_refused = pub.zhgl_ssjh;
    loadedwhole(path); // the save replaces only this node, in the file as it then reads
    return true;
}

bool ssjhsettled(const tpublic& pub)
{
    return ssjhbytes(pub.zhgl_ssjh) == ssjhbytes(pub.zhgl_ssjh_refused);
}

tsaved savessjh(tpublic& pub)
{
    const auto from = ssjhnodeof(pub.zhgl_ssjh_from);
    const std::string path = zhglxmlfile(pub);
    if (!from) {
        // Nothing loaded, or a refused load that said so: only what was made since is news.
        if (isrefused(pub.zhgl_ssjh_from))
            refusedsaves().skipped(*pub.notifier, path, ssjhbytes(pub.zhgl_ssjh), "计划");
        return tsaved::nothing;
    }
    // A formula holding the separator would come back as two: the file keeps what it holds.
    if (const auto fault = ssjhsetfault(pub.zhgl_ssjh)) {
        pub.notifier->showmessage(*fault + "“" + path + "”没有保存。");
        return tsaved::failed;
    }
    QDomDocument doc;
    const tsaveread merging; // only this node is replaced: the file is read first
    if (!openstatefile(pub, path, [&] { return newzhglxml(pub); }, zhgllimits, doc))
        return tsaved::failed;
    writessjhset(ssjhnode(xmlnode(doc.documentElement(), "cpstyle"), from->first, from->second), pub.zhgl_ssjh);
    const tsaved saved = savedif(writestatefile(pub, path, doc));
    if (saved == tsaved::written) {
        pub.zhgl_ssjh_refused = pub.zhgl_ssjh;
        pub.zhgl_ssjh_held = false;
    }
    return saved;
}

void settlerefusedlists(tpublic& pub)
{
    if (!pub.zhgl_ssjh_held)
        pub.zhgl_ssjh_refused = pub.zhgl_ssjh;
    if (!pub.mlszh_fa_held)
        pub.mlszh_fa_refused = pub.mlszh_fa_list;
    if (isrefused(pub.zhgl_ssjh_from))
        refusedsaves().settle(zhglxmlfile(pub), ssjhbytes(pub.zhgl_ssjh));
    if (const auto refused = schemenode(refusedkey(pub.mlszh_fa_from)))
        refusedsaves().settle(refused->first, schemebytes(pub.mlszh_fa_list));
}

// ---- both, judged whole

namespace {

// Each node's fault, as its own load would report it, past a file the loads could read.
template <typename Judge>
tstatefilejudgement judgestatefile(const std::string& path, const std::string& shown, const txmllimits& limits,
                                   Judge judge)
{
    tstatefilejudgement j;
    QDomDocument doc;
    j.unread = readstatefile(path, shown, limits, doc);
    if (!j.unread.empty()) {
        j.unread += "。";
        return j;
    }
    // A file without kinds keeps what memory holds at every load: no node to refuse.
    const QDomElement cpstyle = xmlnode(doc.documentElement(), "cpstyle");
    if (cpstyle.hasChildNodes())
        judge(cpstyle, j.refused);
    return j;
}

} // namespace

tstatefilejudgement judgezhglxml(const tpublic& pub, const std::string& path, const std::string& shown)
{
    return judgestatefile(path, shown, zhgllimits, [&](const QDomElement& cpstyle, std::vector<std::string>& refused) {
        tzhgl_ssjh_item set; // the faults do not depend on what a load starts from
        for (int32_t c = 0; c < zhgl_cpcount; ++c)
            for (int32_t z = 1; z <= zhgl_maxzcount; ++z)
                try {
                    readssjhset(ssjhnode(cpstyle, c, z), set);
                } catch (const ezizerror& e) {
                    refused.push_back("文件" + shown + "中" + kindname(pub, c) + "位数" + std::to_string(z) + "的计划：" +
                                      e.what());
                }
    });
}

tstatefilejudgement judgepredictxml(const tpublic& pub, const std::string& path, const std::string& shown)
{
    return judgestatefile(path, shown, predictlimits, [&](const QDomElement& cpstyle, std::vector<std::string>& refused) {
        for (int32_t c = 0; c < zhgl_cpcount; ++c)
            try {
                std::vector<tmlszh_fa> list;
                readschemes(mlsnode(cpstyle, c), list);
            } catch (const ezizerror& e) {
                refused.push_back("文件" + shown + "中" + kindname(pub, c) + "的魔力定杀方案：" + e.what());
            }
    });
}

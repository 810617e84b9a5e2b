#include "u_vergridlib.h"
#include "u_workdm.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_partload.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_xmlfile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

constexpr char rootname[] = "ver_grid";

// One class of a file with its charts, as read.
struct tfileclass {
    std::string name;
    std::vector<tgrid_item> charts;
};

titem_data_info readitem(const QDomElement& e)
{
    titem_data_info item;
    item.str_caption = readxmlattr(e, "str_caption");
    item.str_zb = readxmlattr(e, "str_zb");
    item.str_note = readxmlattr(e, "str_note");
    item.str_a = readxmlattr(e, "str_a");
    item.str_b = readxmlattr(e, "str_b");
    item.str_c = readxmlattr(e, "str_c");
    takexmlattr(e, "str_num_param", [&item](const std::string& text) { setgridnumparam(item, text); });
    return item;
}

// A chart whose own attributes read is appended to charts, with its columns as far as they
// read; a fault raises, and a chart past the library's columns keeps the first of them.
void readchart(const QDomElement& e, std::vector<tgrid_item>& charts)
{
    tgrid_item chart;
    chart.str_grid_mm = readxmlattr(e, "str_grid_mm");
    chart.bln_tjq = readxmlbool(e, "bln_tjq", true) ? 1 : 0;
    std::vector<titem_data_info>& items = charts.emplace_back(std::move(chart)).items;
    const std::vector<QDomElement> columns = xmlchildren(e);
    for (std::size_t k = 0; k < std::min<std::size_t>(columns.size(), grid_maxitems); ++k)
        items.push_back(readitem(columns[k]));
    if (columns.size() > grid_maxitems)
        throw erangeerror("图表“" + charts.back().str_grid_mm + "”有" + std::to_string(columns.size()) + "列，多于" +
                          std::to_string(grid_maxitems) + "列");
}

// Every class of the document into classes, in order. A fault raises, and classes then holds
// what was read before it: the classes before the faulty one, that one with the charts read
// before its faulty chart, and that chart with the columns read before its faulty column (a
// chart whose own attributes are faulty is not taken).
void readclasses(const QDomDocument& doc, std::vector<tfileclass>& classes)
{
    for (const QDomElement& c : xmlchildren(doc.documentElement())) {
        classes.push_back({readxmlattr(c, "str_grid_class_mm"), {}});
        for (const QDomElement& g : xmlchildren(c))
            readchart(g, classes.back().charts);
    }
}

std::string loadfailure(const std::string& path, const std::string& why)
{
    return "图表文件“" + path + "”无法载入：" + why + "。图表库未改变。";
}

// Something other than a file at a library path (a folder, a pipe, a link that leads nowhere)
// is neither read, nor created, nor written over; the message says so rather than "missing".
bool refusednonfile(const tpublic& pub, const std::string& path)
{
    if (const tfileprobe probe = probefile(path); probe.state == tfilestate::cannottell) {
        pub.notifier->showmessage(loadfailure(path, probe.cause + "，不会读取或改写它"));
        return true;
    }
    if (filemissing(path) || fileexists(path))
        return false;
    pub.notifier->showmessage(loadfailure(path, "这不是一个普通文件（文件夹、管道或无效的链接），不会读取或改写它"));
    return true;
}

// A library file: classes, their charts, the charts' columns, each within the library's room.
constexpr txmllimits libfilelimits{txmllimits{}.maxbytes, 8, std::max({grid_maxclasses, grid_maxcharts, grid_maxitems}),
                                   1 + grid_maxclasses + grid_maxcharts * (1 + grid_maxitems)};

// The classes of a library file as far as they read; false, reported, when the file is no
// readable XML. why names the fault the reading stopped at, "" when it read the file whole.
bool readlibfile(tpublic& pub, const std::string& path, std::vector<tfileclass>& classes, std::string& why)
{
    QDomDocument doc;
    std::string error;
    if (!readxmlfile(path, doc, error, libfilelimits)) {
        pub.notifier->showmessage(loadfailure(path, error));
        return false;
    }
    try {
        readclasses(doc, classes);
    } catch (const ezizerror& e) {
        why = e.what();
    }
    return true;
}

// The classes read into lib, in order, each chart under its class; with reuse a class whose
// name lib has already (letter case counting) takes the charts. Within the library's limits:
// the message of the first class or chart past them, which stays out with all after it; ""
// when all went in.
std::string addclasses(tgrid_admin& lib, std::vector<tfileclass>& classes, bool reuse)
{
    std::vector<std::string>& names = lib.classes.classnames;
    for (tfileclass& fc : classes) {
        auto at = reuse ? std::find(names.begin(), names.end(), fc.name) : names.end();
        if (at == names.end()) {
            if (lib.classes.classcount() >= grid_maxclasses)
                return "分类多于" + std::to_string(grid_maxclasses) + "个";
            at = names.insert(names.end(), fc.name);
        }
        const auto classindex = static_cast<int32_t>(at - names.begin());
        for (tgrid_item& chart : fc.charts) {
            if (lib.setting.gridcount() >= grid_maxcharts)
                return "图表多于" + std::to_string(grid_maxcharts) + "个";
            chart.classindex = classindex;
            lib.setting.grids.push_back(std::move(chart));
        }
    }
    return {};
}

// A library file read into lib: whole, or up to its first fault, said with what was kept.
tpartload readintolibrary(tpublic& pub, const std::string& path, tgrid_admin& lib, bool reuse,
                          std::vector<tfileclass>& classes)
{
    std::string why;
    if (!readlibfile(pub, path, classes, why))
        return tpartload::none;
    // A class or chart past the limits lies before any fault the reading stopped at.
    if (const std::string over = addclasses(lib, classes, reuse); !over.empty())
        why = over;
    if (why.empty())
        return tpartload::whole;
    pub.notifier->showmessage(partialreadmsg(path, "", why));
    return tpartload::partial;
}

void writechart(QDomDocument& doc, QDomElement& parent, const tgrid_item& chart, int32_t k)
{
    QDomElement g = doc.createElement(QString("grid%1").arg(k));
    writexmlattr(g, "str_grid_mm", chart.str_grid_mm);
    writexmlbool(g, "bln_tjq", chart.bln_tjq != 0);
    for (int32_t i = 0; i < chart.itemcount(); ++i) {
        const titem_data_info& item = chart.items[i];
        QDomElement e = doc.createElement(QString("grid_item%1").arg(i));
        writexmlattr(e, "str_caption", item.str_caption);
        writexmlattr(e, "str_zb", item.str_zb);
        writexmlattr(e, "str_note", item.str_note);
        writexmlattr(e, "str_a", item.str_a);
        writexmlattr(e, "str_b", item.str_b);
        writexmlattr(e, "str_c", item.str_c);
        writexmlattr(e, "str_num_param", gridnumparam(item));
        g.appendChild(e);
    }
    parent.appendChild(g);
}

// Class c of the library as element "grid_class<at>".
void writeclass(QDomDocument& doc, const tgrid_admin& lib, int32_t c, int32_t at)
{
    QDomElement e = doc.createElement(QString("grid_class%1").arg(at));
    writexmlattr(e, "str_grid_class_mm", lib.classes.classnames[c]);
    int32_t k = 0;
    for (const tgrid_item& chart : lib.setting.grids)
        if (chart.classindex == c)
            writechart(doc, e, chart, k++);
    doc.documentElement().appendChild(e);
}

// The document a save into a file the user chose starts from: the file's own with its root
// emptied, or a new one when there is no file yet. A file that is there but is no readable XML
// is the user's, not ours to replace: false, reported, nothing written.
bool targetdocument(const tpublic& pub, const std::string& path, QDomDocument& doc)
{
    if (filemissing(path)) {
        doc = newxmldocument(rootname);
        return true;
    }
    std::string error;
    const tsaveread merging; // its declaration and root stay: the file is read first
    if (!readxmlfile(path, doc, error)) {
        pub.notifier->showmessage("图表文件“" + path + "”无法读取：" + error + "。未保存，该文件未改变。");
        return false;
    }
    QDomElement root = doc.documentElement();
    while (!root.firstChild().isNull())
        root.removeChild(root.firstChild());
    return true;
}

bool savereported(const tpublic& pub, const std::string& path, const QDomDocument& doc)
{
    if (savexmlfile(path, doc))
        return true;
    pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}

bool validchart(const tpublic& pub, int32_t index)
{
    return index >= 0 && index < pub.grid_admin.setting.gridcount();
}

bool validclass(const tpublic& pub, int32_t index)
{
    return index >= 0 && index < pub.grid_admin.classes.classcount();
}

} // namespace

std::string vergridfile(const tpublic& pub)
{
    const tshape shape = stateshape(pub);
    return "save/vergrid_p" + std::to_string(shape.zcount) + std::to_string(shape.fcount) + ".vg";
}

std::string gridnumparam(const titem_data_info& item)
{
    return writenumparam({item.bln_drawlinkline != 0, item.bln_showylz != 0, item.tzstyle, item.gridtype,
                          item.i_qz_from, item.i_qz_to, item.b_szws, item.bln_showcyli != 0,
                          item.bln_vari_bgcolor != 0});
}

void setgridnumparam(titem_data_info& item, const std::string& text)
{
    const tnumparam p = readnumparam(text);
    if (p[6] < 0 || p[6] > 255)
        throw erangeerror("数值位数" + std::to_string(p[6]) + "超出0..255");
    item.bln_drawlinkline = p[0] != 0;
    item.bln_showylz = p[1] != 0;
    // Byte fields keep their low byte, as a byte does.
    item.tzstyle = static_cast<uint8_t>(p[2]);
    item.gridtype = static_cast<uint8_t>(p[3]);
    item.i_qz_from = p[4];
    item.i_qz_to = p[5];
    item.b_szws = static_cast<uint8_t>(p[6]);
    item.bln_showcyli = p[7] != 0;
    item.bln_vari_bgcolor = p[8] != 0;
}

bool newvergridxml(const std::string& path)
{
    return savexmlfile(path, newxmldocument(rootname));
}

tpartload loadgridlib(tpublic& pub, const std::string& path, bool createmissing)
{
    if (refusednonfile(pub, path))
        return tpartload::none;
    if (filemissing(path)) {
        if (!createmissing) {
            pub.notifier->showmessage("图表文件“" + path + "”不存在。图表库未改变。");
            return tpartload::none;
        }
        if (!newvergridxml(path)) {
            pub.notifier->showmessage(withsavefaultcause("无法创建图表文件“" + path + "”。", path));
            return tpartload::none;
        }
    }
    std::vector<tfileclass> classes;
    tgrid_admin lib;
    const tpartload loaded = readintolibrary(pub, path, lib, false, classes);
    if (loaded != tpartload::none)
        pub.grid_admin = std::move(lib);
    return loaded;
}

namespace {

// Every class of the library under the document's root, then the document into path.
void writelibrary(const tgrid_admin& lib, QDomDocument& doc)
{
    for (int32_t c = 0; c < lib.classes.classcount(); ++c)
        writeclass(doc, lib, c, c);
}

bool savelibraryin(const tpublic& pub, const std::string& path, QDomDocument doc)
{
    writelibrary(pub.grid_admin, doc);
    return savereported(pub, path, doc);
}

// The library as savevergrid writes it.
std::string vergridbytes(const tpublic& pub)
{
    QDomDocument doc = newxmldocument(rootname);
    writelibrary(pub.grid_admin, doc);
    return xmlbytes(doc);
}

} // namespace

bool savegridlib(const tpublic& pub, const std::string& path)
{
    QDomDocument doc;
    return targetdocument(pub, path, doc) && savelibraryin(pub, path, doc);
}

tpartload importgridclass(tpublic& pub, const std::string& path)
{
    if (refusednonfile(pub, path))
        return tpartload::none;
    if (filemissing(path)) {
        pub.notifier->showmessage("图表文件“" + path + "”不存在。图表库未改变。");
        return tpartload::none;
    }
    std::vector<tfileclass> classes;
    tgrid_admin lib = pub.grid_admin;
    const tpartload loaded = readintolibrary(pub, path, lib, true, classes);
    if (loaded == tpartload::none)
        return loaded;
    pub.grid_admin = std::move(lib);
    if (loaded == tpartload::whole)
        pub.notifier->showmessage("已加载《" + (classes.empty() ? std::string() : classes.back().name) +
                                  "》分类图表到图表系统");
    return loaded;
}

bool savegridclass(const tpublic& pub, const std::string& path, int32_t classindex)
{
    if (!validclass(pub, classindex))
        return false;
    QDomDocument doc;
    if (!targetdocument(pub, path, doc))
        return false;
    writeclass(doc, pub.grid_admin, classindex, 0);
    return savereported(pub, path, doc);
}

void loadvergrid(tpublic& pub)
{
    pub.grid_admin_file = vergridfile(pub);
    const tpartload loaded = loadgridlib(pub, pub.path(pub.grid_admin_file), true);
    // What a faulty file gave is kept, and the file is not saved over it unasked.
    pub.grid_admin_loadfailed = loaded != tpartload::whole;
    if (pub.grid_admin_loadfailed) {
        if (loaded == tpartload::none)
            pub.grid_admin = tgrid_admin{};
        refusedsaves().settle(pub.path(pub.grid_admin_file), vergridbytes(pub));
    } else {
        loadedwhole(pub.path(pub.grid_admin_file)); // the library is the file: the save writes it whole
    }
}

tsaved savevergrid(tpublic& pub, bool force)
{
    if (pub.grid_admin_file.empty())
        pub.grid_admin_file = vergridfile(pub);
    if (pub.grid_admin_loadfailed && !force) {
        (void)refusedsaves().skipped(*pub.notifier, pub.path(pub.grid_admin_file), vergridbytes(pub), "图表");
        return tsaved::nothing;
    }
    // The play way's own file is written whole: whether it may be is decided above, by its load.
    if (!savelibraryin(pub, pub.path(pub.grid_admin_file), newxmldocument(rootname)))
        return tsaved::failed;
    pub.grid_admin_loadfailed = false;
    return tsaved::written;
}

std::string vergridtext(const tgrid_admin& lib)
{
    QDomDocument doc = newxmldocument(rootname);
    writelibrary(lib, doc);
    // The file's own bytes: Qt's text of a document declaring GB2312, an encoding it cannot
    // write, complains on the standard error at every call.
    return xmlbytes(doc);
}

bool addgrid(tpublic& pub, const tgrid_item& chart)
{
    if (pub.grid_admin.setting.gridcount() >= grid_maxcharts)
        return false;
    pub.grid_admin.setting.grids.push_back(chart);
    return true;
}

bool deletegrid(tpublic& pub, int32_t index)
{
    if (!validchart(pub, index))
        return false;
    auto& grids = pub.grid_admin.setting.grids;
    grids.erase(grids.begin() + index);
    return true;
}

bool swapgrids(tpublic& pub, int32_t a, int32_t b)
{
    if (!validchart(pub, a) || !validchart(pub, b))
        return false;
    std::swap(pub.grid_admin.setting.grids[a], pub.grid_admin.setting.grids[b]);
    return true;
}

bool deletegridclass(tpublic& pub, int32_t classindex)
{
    if (!validclass(pub, classindex))
        return false;
    auto& grids = pub.grid_admin.setting.grids;
    std::erase_if(grids, [classindex](const tgrid_item& g) { return g.classindex == classindex; });
    for (tgrid_item& g : grids)
        if (g.classindex > classindex)
            --g.classindex;
    auto& names = pub.grid_admin.classes.classnames;
    names.erase(names.begin() + classindex);
    return true;
}

bool swapgridclasses(tpublic& pub, int32_t a, int32_t b)
{
    if (!validclass(pub, a) || !validclass(pub, b))
        return false;
    for (tgrid_item& g : pub.grid_admin.setting.grids) {
        if (g.classindex == a)
            g.classindex = b;
        else if (g.classindex == b)
            g.classindex = a;
    }
    std::swap(pub.grid_admin.classes.classnames[a], pub.grid_admin.classes.classnames[b]);
    return true;
}


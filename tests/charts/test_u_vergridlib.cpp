#include "vergrid_testing.h"

#include "u_files.h"
#include "u_vergridlib.h"
#include "u_xmlfile.h"

#include <QtGlobal>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace {

using strings = std::vector<std::string>;

// "常用" [P, R] and "形态" [Q], filed in the order P, Q, R.
void threecharts(tpublic& pub)
{
    pub.grid_admin = {};
    pub.grid_admin.classes.classnames = {"常用", "形态"};
    titem_data_info d = vercolumn(gt_distribution, "z_num1", 1, 33);
    d.bln_showylz = 1;
    d.b_szws = 2;
    d.str_b = "z_num1\\z_num2\\1";
    d.str_note = "第一行\r\n第二行\r\n";
    pub.grid_admin.setting.grids = {verchart("P", 0, {d}), verchart("Q", 1), verchart("R", 0)};
    pub.grid_admin.setting.grids[2].bln_tjq = 0;
}

strings chartnames(const tgrid_admin& lib)
{
    strings names;
    for (const tgrid_item& g : lib.setting.grids)
        names.push_back(g.str_grid_mm + "@" + std::to_string(g.classindex));
    return names;
}

// Element names of the file under its root, two levels deep.
strings tree(const std::string& path)
{
    QDomDocument doc;
    std::string error;
    EXPECT_TRUE(readxmlfile(path, doc, error)) << error;
    strings out;
    for (const QDomElement& c : xmlchildren(doc.documentElement())) {
        std::string line = c.tagName().toStdString() + " " + readxmlattr(c, "str_grid_class_mm") + ":";
        for (const QDomElement& g : xmlchildren(c))
            line += " " + g.tagName().toStdString() + " " + readxmlattr(g, "str_grid_mm");
        out.push_back(line);
    }
    return out;
}

class vergridlibtest : public vergridtest {
protected:
    // A library file of one class "C" whose one chart has one column of this str_num_param.
    void writeparam(const std::string& name, const std::string& param)
    {
        folder.write(name, utf8togbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid>"
                                     "<grid_class0 str_grid_class_mm=\"C\"><grid0 str_grid_mm=\"G\">"
                                     "<grid_item0 str_num_param=\"" + param + "\"/></grid0></grid_class0></ver_grid>"));
    }
    // A library file of n classes, each holding charts charts of columns columns.
    void writesized(const std::string& name, int classes, int charts, int columns)
    {
        std::string xml = "<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid>";
        for (int c = 0; c < classes; ++c) {
            xml += "<grid_class" + std::to_string(c) + " str_grid_class_mm=\"k" + std::to_string(c) + "\">";
            for (int g = 0; g < charts; ++g) {
                xml += "<grid" + std::to_string(g) + ">";
                for (int i = 0; i < columns; ++i)
                    xml += "<grid_item" + std::to_string(i) + "/>";
                xml += "</grid" + std::to_string(g) + ">";
            }
            xml += "</grid_class" + std::to_string(c) + ">";
        }
        folder.write(name, xml + "</ver_grid>");
    }
};

TEST_F(vergridlibtest, ClassesAreWrittenWithTheirChartsAndReadBackInClassOrder)
{
    threecharts(pub);
    ASSERT_TRUE(savegridlib(pub, folder.file("save/a.tbx")));
    EXPECT_EQ(tree(folder.file("save/a.tbx")),
              (strings{"grid_class0 常用: grid0 P grid1 R", "grid_class1 形态: grid0 Q"}));
    const std::string bytes = folder.read("save/a.tbx");
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>", 0), 0u);
    EXPECT_NE(bytes.find(utf8togbk("形态")), std::string::npos);
    EXPECT_NE(bytes.find("str_num_param=\"1\\1\\0\\2\\1\\33\\2\\0\\0\""), std::string::npos) << bytes;

    pub.grid_admin = {};
    ASSERT_EQ(loadgridlib(pub, folder.file("save/a.tbx"), false), tpartload::whole);
    EXPECT_EQ(chartnames(pub.grid_admin), (strings{"P@0", "R@0", "Q@1"}));
    EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"常用", "形态"}));
    const titem_data_info& d = pub.grid_admin.setting.grids[0].items.at(0);
    EXPECT_EQ(d.str_note, "第一行\r\n第二行\r\n");
    EXPECT_EQ(d.str_b, "z_num1\\z_num2\\1");
    EXPECT_EQ(gridnumparam(d), "1\\1\\0\\2\\1\\33\\2\\0\\0");
    EXPECT_EQ(pub.grid_admin.setting.grids[1].bln_tjq, 0);
    EXPECT_EQ(pub.grid_admin.setting.grids[0].bln_tjq, 1);
    EXPECT_TRUE(notes.messages.empty());
}

// The library's comparison text is the file's own bytes, built without asking Qt to encode
// a document declaring GB2312, which it cannot and says so on the standard error.
namespace {
std::vector<std::string> qtwarnings;
void keepwarning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    qtwarnings.push_back(text.toStdString());
}
} // namespace

TEST_F(vergridlibtest, TheComparisonTextIsTheFilesBytesAndSaysNothing)
{
    threecharts(pub);
    qtwarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepwarning);
    const std::string text = vergridtext(pub.grid_admin);
    qInstallMessageHandler(before);
    EXPECT_EQ(qtwarnings, std::vector<std::string>{});
    ASSERT_EQ(savevergrid(pub, true), tsaved::written);
    EXPECT_EQ(text, folder.read(vergridfile(pub)));
    pub.grid_admin.classes.classnames[0] = "改名";
    EXPECT_NE(vergridtext(pub.grid_admin), text);
}

TEST_F(vergridlibtest, NumberParametersMissingPartsAreZeroAndLaterOnesIgnored)
{
    titem_data_info item;
    setgridnumparam(item, "1\\0\\5\\1\\0\\9");
    EXPECT_EQ(gridnumparam(item), "1\\0\\5\\1\\0\\9\\0\\0\\0");
    setgridnumparam(item, "0\\1\\0\\1\\-3\\12\\255\\1\\1\\7\\8");
    EXPECT_EQ(gridnumparam(item), "0\\1\\0\\1\\-3\\12\\255\\1\\1");
    setgridnumparam(item, "");
    EXPECT_EQ(gridnumparam(item), "0\\0\\0\\0\\0\\0\\0\\0\\0");
}

// A faulty value stops the reading there: the library keeps what was read before it (the
// classes before, the charts of its class before its chart, the columns of its chart before
// it), and the one message names the element and the fault. A file that is no readable XML
// changes nothing.
TEST_F(vergridlibtest, AFaultyValueStopsTheReadAndWhatWasReadBeforeStays)
{
    std::string many;
    for (int i = 0; i < 52; ++i)
        many += "0\\";
    const struct {
        std::string param, why;
    } faults[] = {{"1\\x\\0", "'x' 不是有效的整数值"},
                  {"0\\0\\0\\0\\99999999999", "'99999999999' 不是有效的整数值"},
                  {"0\\\\1", "'' 不是有效的整数值"},
                  {"0\\0\\0\\0\\0\\0\\256", "数值位数256超出0..255"},
                  {"0\\0\\0\\0\\0\\0\\-1", "数值位数-1超出0..255"},
                  {many + "0", "参数多于51个"}};
    const std::string good = "<grid_item0 str_num_param=\"1\\1\\0\\1\\0\\9\\0\\0\\0\"/>";
    for (const auto& f : faults) {
        folder.write("save/bad.tbx", utf8togbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid>"
                                               "<grid_class0 str_grid_class_mm=\"C1\"><grid0 str_grid_mm=\"A\">" +
                                               good + good + "</grid0></grid_class0>"
                                               "<grid_class1 str_grid_class_mm=\"C2\"><grid0 str_grid_mm=\"B\">" +
                                               good + "<grid_item1 str_num_param=\"" + f.param + "\"/>" + good +
                                               "</grid0><grid1 str_grid_mm=\"D\"/></grid_class1>"
                                               "<grid_class2 str_grid_class_mm=\"C3\"/></ver_grid>"));
        const std::string said = partialreadmsg(folder.file("save/bad.tbx"), "",
                                                "元素“ver_grid/grid_class1/grid0/grid_item1”的属性str_num_param：" + f.why);
        threecharts(pub);
        notes.messages.clear();
        EXPECT_EQ(loadgridlib(pub, folder.file("save/bad.tbx"), false), tpartload::partial) << f.param;
        EXPECT_EQ(notes.messages, strings{said});
        EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"C1", "C2"}));
        EXPECT_EQ(chartnames(pub.grid_admin), (strings{"A@0", "B@1"}));
        EXPECT_EQ(pub.grid_admin.setting.grids[0].itemcount(), 2);
        ASSERT_EQ(pub.grid_admin.setting.grids[1].itemcount(), 1);
        EXPECT_EQ(gridnumparam(pub.grid_admin.setting.grids[1].items[0]), "1\\1\\0\\1\\0\\9\\0\\0\\0");

        // An import adds what it read, and says the fault in place of the loaded message.
        threecharts(pub);
        notes.messages.clear();
        EXPECT_EQ(importgridclass(pub, folder.file("save/bad.tbx")), tpartload::partial) << f.param;
        EXPECT_EQ(notes.messages, strings{said});
        EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"常用", "形态", "C1", "C2"}));
        EXPECT_EQ(chartnames(pub.grid_admin), (strings{"P@0", "Q@1", "R@0", "A@2", "B@3"}));
    }

    // Past the limits the reading stops at the class, chart or column beyond them; a class
    // past the children an element may have is refused with the file.
    struct tsize {
        int classes, charts, columns;
        tpartload loaded;
        int keptclasses, keptcharts, keptcolumns;
    };
    for (const tsize& s : {tsize{51, 1, 61, tpartload::whole, 51, 51, 61}, tsize{52, 0, 0, tpartload::partial, 51, 0, 0},
                           tsize{1, 502, 0, tpartload::none, 51, 0, 0}, tsize{1, 1, 62, tpartload::partial, 1, 1, 61}}) {
        writesized("save/size.tbx", s.classes, s.charts, s.columns);
        notes.messages.clear();
        EXPECT_EQ(loadgridlib(pub, folder.file("save/size.tbx"), false), s.loaded) << s.classes << " " << s.charts;
        EXPECT_EQ(notes.messages.size(), s.loaded == tpartload::whole ? 0u : 1u);
        EXPECT_EQ(pub.grid_admin.classes.classcount(), s.keptclasses);
        EXPECT_EQ(pub.grid_admin.setting.gridcount(), s.keptcharts);
        if (s.keptcharts > 0)
            EXPECT_EQ(pub.grid_admin.setting.grids.back().itemcount(), s.keptcolumns);
    }
    EXPECT_EQ(notes.messages.at(0), partialreadmsg(folder.file("save/size.tbx"), "", "图表“”有62列，多于61列"));
    folder.write("save/notxml.tbx", "ver_grid");
    EXPECT_EQ(loadgridlib(pub, folder.file("save/notxml.tbx"), false), tpartload::none);
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 1) << "the last load";

    // An import past the limits adds charts up to them.
    writesized("save/size.tbx", 1, 450, 0);
    ASSERT_EQ(importgridclass(pub, folder.file("save/size.tbx")), tpartload::whole);
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 451);
    notes.messages.clear();
    EXPECT_EQ(importgridclass(pub, folder.file("save/size.tbx")), tpartload::partial);
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 501);
    EXPECT_EQ(notes.messages, strings{partialreadmsg(folder.file("save/size.tbx"), "", "图表多于501个")});
}

TEST_F(vergridlibtest, OnlyThePlaySettingFileIsCreatedWhenMissing)
{
    pub.zcount = 5;
    pub.fcount = 2;
    loadvergrid(pub);
    EXPECT_EQ(pub.grid_admin_file, "save/vergrid_p52.vg");
    EXPECT_FALSE(pub.grid_admin_loadfailed);
    EXPECT_EQ(folder.read("save/vergrid_p52.vg"), "<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid/>");

    threecharts(pub);
    notes.messages.clear();
    EXPECT_EQ(loadgridlib(pub, folder.file("save/none.tbx"), false), tpartload::none);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_FALSE(fileexists(folder.file("save/none.tbx")));
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 3);
    EXPECT_EQ(importgridclass(pub, folder.file("save/none.ltb")), tpartload::none);
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 3);
}

TEST_F(vergridlibtest, AFileThatFailedToLoadIsNotSavedOverUnlessForced)
{
    pub.zcount = 3;
    writeparam("save/vergrid_p30.vg", "1\\x");
    const std::string bytes = folder.read("save/vergrid_p30.vg");
    loadvergrid(pub);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("vergrid_p30.vg"), std::string::npos);
    EXPECT_TRUE(pub.grid_admin_loadfailed);
    ASSERT_EQ(pub.grid_admin.setting.gridcount(), 1) << "the chart read before its faulty column";
    EXPECT_EQ(pub.grid_admin.setting.grids[0].itemcount(), 0);
    threecharts(pub);
    EXPECT_NE(savevergrid(pub), tsaved::written);
    EXPECT_EQ(folder.read("save/vergrid_p30.vg"), bytes);
    EXPECT_EQ(savevergrid(pub, true), tsaved::written);
    EXPECT_NE(folder.read("save/vergrid_p30.vg"), bytes);
    EXPECT_FALSE(pub.grid_admin_loadfailed);
}

TEST_F(vergridlibtest, ImportReusesClassesByExactNameAndAppendsCharts)
{
    pub.grid_admin.classes.classnames = {"A", "B"};
    pub.grid_admin.setting.grids = {verchart("X", 0)};
    tpublic other{folder.path()};
    other.grid_admin.classes.classnames = {"a", "B"};
    other.grid_admin.setting.grids = {verchart("S", 0), verchart("T", 1)};
    ASSERT_TRUE(savegridlib(other, folder.file("save/in.ltb")));
    ASSERT_EQ(importgridclass(pub, folder.file("save/in.ltb")), tpartload::whole);
    EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"A", "B", "a"}));
    EXPECT_EQ(chartnames(pub.grid_admin), (strings{"X@0", "S@2", "T@1"}));
    EXPECT_EQ(notes.messages, strings{"已加载《B》分类图表到图表系统"});
}

TEST_F(vergridlibtest, OneClassIsSavedAsTheFilesOnlyClass)
{
    threecharts(pub);
    ASSERT_TRUE(savegridclass(pub, folder.file("save/k.ltb"), 1));
    EXPECT_EQ(tree(folder.file("save/k.ltb")), (strings{"grid_class0 形态: grid0 Q"}));
    EXPECT_FALSE(savegridclass(pub, folder.file("save/k2.ltb"), 2));
}

// A chosen target that is no well-formed XML stops both file saves with the reader's error and
// the file named; the file and the library stay. A well-formed one keeps its root, emptied.
TEST_F(vergridlibtest, SavesIntoAChosenFileReadItFirstAndRefuseOneThatIsNoXml)
{
    struct tcase {
        const char* command;
        std::function<bool(const std::string&)> save;
        strings written;
    };
    const tcase cases[] = {
        {"保存图表系统", [&](const std::string& p) { return savegridlib(pub, p); },
         {"grid_class0 常用: grid0 P grid1 R", "grid_class1 形态: grid0 Q"}},
        {"保存当前分类图表", [&](const std::string& p) { return savegridclass(pub, p, 1); },
         {"grid_class0 形态: grid0 Q"}},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.command);
        threecharts(pub);
        const tgrid_admin before = pub.grid_admin;
        const std::string broken = "<ver_grid><grid_class0 str_grid_class_mm=\"旧\">";
        folder.write("save/broken.tbx", broken);
        notes.messages.clear();
        EXPECT_FALSE(c.save(folder.file("save/broken.tbx")));
        EXPECT_EQ(notes.messages, strings{"图表文件“" + folder.file("save/broken.tbx") +
                                          "”无法读取：XML格式不正确（第1行第46列）。未保存，该文件未改变。"});
        EXPECT_EQ(folder.read("save/broken.tbx"), broken);
        EXPECT_EQ(chartnames(pub.grid_admin), chartnames(before));
        EXPECT_EQ(pub.grid_admin.classes.classnames, before.classes.classnames);

        folder.write("save/other.tbx", "<mine kind=\"x\"><old/>text</mine>");
        notes.messages.clear();
        ASSERT_TRUE(c.save(folder.file("save/other.tbx")));
        EXPECT_EQ(notes.messages, strings{});
        EXPECT_EQ(tree(folder.file("save/other.tbx")), c.written);
        const std::string bytes = folder.read("save/other.tbx");
        EXPECT_NE(bytes.find("<mine kind=\"x\">"), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("old"), std::string::npos) << bytes;
    }
}

TEST_F(vergridlibtest, ClassCommandsKeepChartOrder)
{
    threecharts(pub);
    ASSERT_TRUE(swapgridclasses(pub, 0, 1));
    EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"形态", "常用"}));
    EXPECT_EQ(chartnames(pub.grid_admin), (strings{"P@1", "Q@0", "R@1"}));
    EXPECT_FALSE(swapgridclasses(pub, 1, 2));
    ASSERT_TRUE(swapgridclasses(pub, 1, 0));
    ASSERT_TRUE(deletegridclass(pub, 0));
    EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"形态"}));
    EXPECT_EQ(chartnames(pub.grid_admin), (strings{"Q@0"}));
    EXPECT_FALSE(deletegrid(pub, 1));
    EXPECT_TRUE(deletegrid(pub, 0));
    EXPECT_EQ(pub.grid_admin.setting.gridcount(), 0);
}

TEST(vergridfiles, ExtensionsAreAddedUnlessTheNameHoldsThem)
{
    EXPECT_EQ(withext("lib", ".tbx"), "lib.tbx");
    EXPECT_EQ(withext("x.tbx.bak", ".tbx"), "x.tbx.bak");
    EXPECT_EQ(withext("/tmp/a.ltb", ".ltb"), "/tmp/a.ltb");
}

} // namespace

namespace {

// A folder, a pipe, a link to a folder or a link to nothing where the library file belongs:
// the message names that file and what is wrong with it, the library starts empty and is not
// written at the close, and whatever is there stays as it was.
TEST_F(vergridlibtest, SomethingOtherThanAFileAtTheLibraryPathIsLeftAlone)
{
    namespace fs = std::filesystem;
    pub.zcount = 5;
    pub.fcount = 2;
    const std::string lib = folder.file("save/vergrid_p52.vg");
    const std::vector<std::function<void()>> makers = {
        [&] { fs::create_directory(lib); },
        [&] { ASSERT_EQ(mkfifo(lib.c_str(), 0600), 0); },
        [&] { fs::create_directory(folder.file("save/dir")); fs::create_directory_symlink(folder.file("save/dir"), lib); },
        [&] { fs::create_symlink(folder.file("save/nowhere.vg"), lib); },
    };
    for (std::size_t k = 0; k < makers.size(); ++k) {
        fs::remove_all(lib);
        fs::remove_all(folder.file("save/dir"));
        makers[k]();
        const fs::file_type before = fs::symlink_status(lib).type();
        threecharts(pub);
        notes.messages.clear();
        loadvergrid(pub);
        EXPECT_TRUE(pub.grid_admin_loadfailed) << k;
        EXPECT_EQ(pub.grid_admin.setting.gridcount(), 0) << k;
        ASSERT_EQ(notes.messages.size(), 1u) << k;
        // A dangling link cannot tell whether a library is there and is named so.
        const std::string why = k + 1 == makers.size() ? "是指向不存在位置的符号链接" : "这不是一个普通文件";
        EXPECT_NE(notes.messages[0].find("vergrid_p52.vg”无法载入：" + why), std::string::npos)
            << notes.messages[0];
        EXPECT_NE(savevergrid(pub, false), tsaved::written) << k;
        threecharts(pub);
        EXPECT_EQ(importgridclass(pub, lib), tpartload::none) << k;
        EXPECT_EQ(pub.grid_admin.setting.gridcount(), 3) << k;
        EXPECT_EQ(notes.messages.size(), 2u) << k;
        EXPECT_EQ(fs::symlink_status(lib).type(), before) << k;
        EXPECT_FALSE(fs::exists(folder.file("save/nowhere.vg"))) << k;
    }
}

} // namespace

#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_xmlfile.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(xmlfile, WrittenInGbkUnderTheGb2312DeclarationAndReadBack)
{
    ttempfolder dir;
    QDomDocument doc = newxmldocument("ver_grid");
    QDomElement e = doc.createElement("grid_class0");
    writexmlattr(e, "str_grid_class_mm", "常用\"<&>");
    writexmlattr(e, "str_note", "第一行\r\n第二行\r\n\t缩进");
    writexmlattr(e, "i_n", -12);
    writexmlbool(e, "bln_tjq", false);
    doc.documentElement().appendChild(e);
    ASSERT_TRUE(savexmlfile(dir.file("a.xml"), doc));

    const std::string bytes = dir.read("a.xml");
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid>", 0), 0u) << bytes;
    EXPECT_NE(bytes.find(utf8togbk("常用")), std::string::npos);
    EXPECT_EQ(bytes.find("常用"), std::string::npos) << "no UTF-8 on disk";

    QDomDocument back;
    std::string error;
    ASSERT_TRUE(readxmlfile(dir.file("a.xml"), back, error)) << error;
    const std::vector<QDomElement> classes = xmlchildren(back.documentElement());
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(readxmlattr(classes[0], "str_grid_class_mm"), "常用\"<&>");
    EXPECT_EQ(readxmlattr(classes[0], "str_note"), "第一行\r\n第二行\r\n\t缩进");
    EXPECT_EQ(readxmlattr(classes[0], "i_n"), "-12");
    EXPECT_EQ(readxmlattr(classes[0], "missing", "默认"), "默认");
    EXPECT_FALSE(readxmlbool(classes[0], "bln_tjq", true));
    EXPECT_TRUE(readxmlbool(classes[0], "absent", true));
}

TEST(xmlfile, BooleansInAnyCaseOrAsNumbers)
{
    QDomDocument doc = newxmldocument("r");
    QDomElement e = doc.documentElement();
    for (const auto& [text, value] : {std::pair{"TRUE", true}, {"false", false}, {"0", false}, {"7", true}, {"-3", true}}) {
        e.setAttribute("b", text);
        EXPECT_EQ(readxmlbool(e, "b", !value), value) << text;
    }
    e.setAttribute("b", "yes");
    EXPECT_THROW(readxmlbool(e, "b", true), econverterror);
}

TEST(xmlfile, BrokenOrMissingFilesAreReported)
{
    ttempfolder dir;
    dir.write("bad.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid><a></ver_grid>");
    dir.write("empty.xml", "");
    // An entity that expands past the parser's bound: its message is English.
    std::string entities = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"" + std::string(100, 'x') + "\">";
    for (char name = 'b'; name <= 'h'; ++name) {
        std::string value;
        for (int i = 0; i < 10; ++i)
            value += std::string("&") + char(name - 1) + ";";
        entities += std::string("<!ENTITY ") + name + " \"" + value + "\">";
    }
    dir.write("entities.xml", entities + "]>\n<r>&h;</r>");
    QDomDocument doc;
    std::string error;
    const struct {
        const char* name;
        std::string error;
    } cases[] = {
        {"bad.xml", "XML格式不正确（第1行第"},
        {"empty.xml", "XML格式不正确（第"},
        {"entities.xml", "XML格式不正确（第"},
        {"none.xml", "文件不存在"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(readxmlfile(dir.file(c.name), doc, error)) << c.name;
        EXPECT_TRUE(error.starts_with(c.error)) << c.name << ": " << error;
    }

    // A file behind a folder that may not be searched is not said to be missing. Root passes
    // every permission check: the look is made as another user (the file-system user id).
    dir.write("shut/x.xml", "<r/>");
    ASSERT_EQ(::chmod(dir.file("shut").c_str(), 0), 0);
    const bool asroot = ::geteuid() == 0;
    if (asroot)
        (void)::setfsuid(65534);
    error.clear();
    const bool read = readxmlfile(dir.file("shut/x.xml"), doc, error);
    if (asroot)
        (void)::setfsuid(0);
    ::chmod(dir.file("shut").c_str(), 0755);
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "没有权限");
}

// Damaged and hostile files cost time in proportion to the limits, not to themselves, and the
// message names the line where a limit was passed.
TEST(xmlfile, FilesPastTheirLimitsAreRefusedNamingTheLine)
{
    ttempfolder dir;
    const std::string head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<r>\r\n";
    std::string siblings, deep, many, attributes, fullattributes = "<e";
    for (int i = 0; i < 10000; ++i)
        siblings += "<a/>";
    // Quoted '=', '>' and comments are no attributes.
    for (int i = 0; i < 1000; ++i)
        fullattributes += " a" + std::to_string(i) + "='x=>y'";
    fullattributes += "/><!-- <f " + std::string(2000, '=') + "> -->";
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + std::to_string(i) + "=\"1\"";
    for (int i = 0; i < 100000; ++i)
        deep += "<d>";
    for (int i = 0; i < 100; ++i)
        many += "<b>" + std::string(1000, ' ') + "<c/><c/><c/></b>";
    dir.write("siblings.xml", head + siblings + "</r>");
    dir.write("deep.xml", head + deep);
    dir.write("many.xml", head + many + "</r>");
    dir.write("attributes.xml", head + "<e" + attributes + "/></r>");
    dir.write("fullattributes.xml", head + fullattributes + "</r>");
    dir.write("sparse.xml", "");
    std::filesystem::resize_file(dir.file("sparse.xml"), std::uintmax_t{100} << 20);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.xml"));
    // A value is measured between its quotes, also one that never closes.
    const std::string mib(std::size_t{1} << 20, 'v');
    dir.write("longvalue.xml", head + "<e/>\r\n<e a='" + mib + "v' b=\"1\"/></r>");
    dir.write("openvalue.xml", head + "<e a=\"" + mib + "v");
    dir.write("fitvalue.xml", head + "<e a=\"" + mib + "\" b='" + mib + "'/></r>");
    const txmllimits limits{std::size_t{64} << 20, 16, 100, 300, 1000, std::size_t{1} << 20};
    const struct {
        const char* name;
        std::string error;
    } cases[] = {
        {"siblings.xml", "一个元素的子元素多于100个（第3行）"},
        {"deep.xml", "元素嵌套多于16层（第3行）"},
        {"many.xml", "元素多于300个（第3行）"},
        {"attributes.xml", "一个元素的属性多于1000个（第3行）"},
        {"sparse.xml", "文件大于64MB"},
        {"zero.xml", "不是普通文件"},
        {"longvalue.xml", "一个属性值长于1MB（第4行）"},
        {"openvalue.xml", "一个属性值长于1MB（第3行）"},
    };
    for (const auto& c : cases) {
        QDomDocument doc = newxmldocument("kept");
        std::string error;
        EXPECT_FALSE(readxmlfile(dir.file(c.name), doc, error, limits)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(doc.documentElement().tagName(), "kept");
    }
    QDomDocument doc;
    std::string error;
    EXPECT_TRUE(readxmlfile(dir.file("many.xml"), doc, error, {std::size_t{64} << 20, 16, 100, 401})) << error;
    EXPECT_TRUE(readxmlfile(dir.file("fullattributes.xml"), doc, error, limits)) << error;
    EXPECT_EQ(doc.documentElement().firstChildElement("e").attributes().count(), 1000);
    EXPECT_TRUE(readxmlfile(dir.file("fitvalue.xml"), doc, error, limits)) << error;
}

// The document keeps attributes in no order: the file gets them in name order, so an
// unchanged document gives the same bytes, and those are not written again.
TEST(xmlfile, AttributesInNameOrderAndAnUnchangedFileIsNotRewritten)
{
    ttempfolder dir;
    QDomDocument doc = newxmldocument("r");
    QDomElement e = doc.createElement("e");
    for (const char* name : {"str_zb", "str_caption", "str_gs", "str_gs_caption", "str_num_param", "a", "z"})
        writexmlattr(e, name, std::string(name) + "值");
    doc.documentElement().appendChild(e);
    doc.documentElement().appendChild(doc.createComment(" c "));
    ASSERT_TRUE(savexmlfile(dir.file("a.xml"), doc));
    EXPECT_EQ(gbktoutf8(dir.read("a.xml")),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?><r><e a=\"a值\" str_caption=\"str_caption值\" "
              "str_gs=\"str_gs值\" str_gs_caption=\"str_gs_caption值\" str_num_param=\"str_num_param值\" "
              "str_zb=\"str_zb值\" z=\"z值\"/><!-- c --></r>");

    int writes = 0;
    savefileatomic_beforerename = [&](const std::string&) { return ++writes > 0; };
    QDomDocument back;
    std::string error;
    ASSERT_TRUE(readxmlfile(dir.file("a.xml"), back, error)) << error;
    EXPECT_TRUE(savexmlfile(dir.file("a.xml"), back));
    EXPECT_EQ(writes, 0) << "the same bytes are not written again";
    writexmlattr(e, "a", "变");
    EXPECT_TRUE(savexmlfile(dir.file("a.xml"), doc));
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(writes, 1);
}

} // namespace

namespace {

TEST(xmlfile, TypedReadersGiveTheDefaultOrRefuseWhatIsNoValueOfTheirType)
{
    QDomDocument doc = newxmldocument("r");
    QDomElement e = xmlnode(doc.documentElement(), "p3");
    EXPECT_EQ(xmlnode(doc.documentElement(), "p3"), e) << "found again, not appended twice";
    e.setAttribute("i", "-7");
    e.setAttribute("b", "255");
    e.setAttribute("big", "256");
    e.setAttribute("x", "3x");
    EXPECT_EQ(readxmlint(e, "i", 20), -7);
    EXPECT_EQ(readxmlint(e, "absent", 20), 20);
    EXPECT_EQ(readxmlbyte(e, "b", 1), 255);
    EXPECT_EQ(readxmlbyte(e, "absent", 1), 1);
    EXPECT_THROW(readxmlbyte(e, "big", 0), erangeerror);
    try {
        readxmlint(e, "x", 0);
        FAIL() << "no integer";
    } catch (const econverterror& x) {
        EXPECT_EQ(std::string(x.what()), "元素“r/p3”的属性x：'3x' 不是有效的整数值") << "the place, then the one wording";
    }
}

TEST(xmlfile, AFileCutInTheMiddleIsReportedAndTheDocumentKept)
{
    ttempfolder dir;
    QDomDocument doc = newxmldocument("zhgl");
    QDomElement e = doc.createElement("cp0");
    writexmlattr(e, "str_ssjh_mm", "甲乙丙丁戊己庚辛");
    doc.documentElement().appendChild(e);
    ASSERT_TRUE(savexmlfile(dir.file("a.xml"), doc));
    const std::string whole = dir.read("a.xml");
    dir.write("a.xml", whole.substr(0, whole.size() / 2));
    QDomDocument kept = newxmldocument("kept");
    std::string error;
    EXPECT_FALSE(readxmlfile(dir.file("a.xml"), kept, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(kept.documentElement().tagName(), "kept");
}

} // namespace

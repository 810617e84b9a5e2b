#include "u_codec.h"
#include "u_errors.h"
#include "u_xmlfile.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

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
    QDomDocument doc;
    std::string error;
    for (const char* name : {"bad.xml", "empty.xml", "none.xml"}) {
        error.clear();
        EXPECT_FALSE(readxmlfile(dir.file(name), doc, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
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
        EXPECT_NE(std::string(x.what()).find("r/p3"), std::string::npos) << x.what();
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

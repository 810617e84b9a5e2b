// A save whose result its caller drops: it writes its data where the data came from, and a
// refusal has told the user why, except a save that leaves alone a file its load refused and
// reported then (or one that has nothing loaded to save): that one says nothing more, or once
// that the file is kept, and the file stays as it was.
#include "u_files.h"
#include "u_notice.h"
#include "u_predict.h"
#include "u_public.h"
#include "u_statefiles.h"
#include "u_vergridlib.h"
#include "u_workdm.h"
#include "u_xmlfile.h"
#include "u_zbcollect.h"
#include "ziz_testing.h"

#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class refusals : public ::testing::Test {
public: // the rows of the table use them
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tplaywaylist playways;

    void SetUp() override { reset(); }
    void reset()
    {
        std::filesystem::remove_all(folder.file("save"));
        ASSERT_TRUE(makefolders(folder.file("save")));
        pub.cur_cpindex = 2;
        pub.zcount = 3;
        pub.fcount = 0;
        pub.zhgl_ssjh_from.clear();
        pub.mlszh_fa_from.clear();
        notes.messages.clear();
    }
    // Something that is no file where the program keeps relative: its load refuses it.
    void nofile(const std::string& relative) { std::filesystem::create_directories(folder.file(relative) + "/keep"); }
    std::string relative(const std::string& path) const { return path.substr(folder.path().size()); }
};

TEST_F(refusals, EachRefusingSaveIsSilentOnlyWhereItsLoadSpoke)
{
    struct tcase {
        const char* what;
        std::function<void(refusals&)> before; // what makes the save refuse; may say something
        std::function<bool(refusals&)> save;
        std::string says; // empty: nothing more than before said
    };
    const tcase cases[] = {
        {"plans never loaded: nothing of the user's to save", [](refusals&) {},
         [](refusals& t) { return savessjh(t.pub) == tsaved::written; }, ""},
        {"plans refused at their load",
         [](refusals& t) {
             t.nofile("save/zhgl_xml_file.xml");
             EXPECT_FALSE(loadssjh(t.pub));
         },
         [](refusals& t) { return savessjh(t.pub) == tsaved::written; }, ""},
        {"schemes never loaded", [](refusals&) {}, [](refusals& t) { return savemlszhfa(t.pub) == tsaved::written; }, ""},
        {"schemes refused at their load",
         [](refusals& t) {
             t.nofile(t.relative(predictxmlfile(t.pub)));
             EXPECT_FALSE(loadmlszhfa(t.pub, predictxmlfile(t.pub)));
         },
         [](refusals& t) { return savemlszhfa(t.pub) == tsaved::written; }, ""},
        {"play ways refused at their load",
         [](refusals& t) {
             t.nofile(playway_file);
             EXPECT_FALSE(t.playways.load(t.pub));
         },
         [](refusals& t) { return t.playways.save(t.pub); }, ""},
        {"chart library refused at its load",
         [](refusals& t) {
             t.nofile(vergridfile(t.pub));
             loadvergrid(t.pub);
         },
         [](refusals& t) { return savevergrid(t.pub) == tsaved::written; }, ""},
        {"own indicators refused at their load",
         [](refusals& t) {
             t.nofile("save/selfzbcollect.zbc");
             loadselfzbcollect(t.pub);
         },
         [](refusals& t) { return saveselfzbcollect(t.pub); }, "自定义指标集文件save/selfzbcollect.zbc无法读取，为保护原文件，本次未保存。"},
        {"plan formula library refused at its load",
         [](refusals& t) {
             t.nofile("save/zhgl_ssjh_gs_library.txt");
             loadssjhgslibrary(t.pub);
         },
         [](refusals& t) { return savessjhgslibrary(t.pub); }, "计划公式库文件save/zhgl_ssjh_gs_library.txt无法读取，为保护原文件，本次未保存。"},
    };
    for (const tcase& c : cases) {
        reset();
        c.before(*this);
        const std::vector<std::string> before = notes.messages;
        EXPECT_FALSE(c.save(*this)) << c.what;
        if (c.says.empty()) {
            EXPECT_EQ(notes.messages, before) << c.what;
        } else {
            ASSERT_EQ(notes.messages.size(), before.size() + 1) << c.what;
            EXPECT_EQ(notes.messages.back(), c.says) << c.what;
        }
    }
}

// Plans and schemes of a kind or play way left without a reload (their page was behind
// another) go into the node they came from: never lost, never into another kind's node.
TEST_F(refusals, PlansAndSchemesGoWhereTheyCameFromAfterAChangeWithoutAReload)
{
    ASSERT_TRUE(loadssjh(pub));
    const std::string schemes = predictxmlfile(pub);
    ASSERT_TRUE(loadmlszhfa(pub, schemes));
    pub.zhgl_ssjh.items[0].mm = "计划甲";
    tmlszh_fa fa;
    fa.name = "方案甲";
    pub.mlszh_fa_list = {fa};
    pub.cur_cpindex = 5;
    pub.zcount = 4;
    EXPECT_EQ(savessjh(pub), tsaved::written);
    EXPECT_EQ(savemlszhfa(pub), tsaved::written);
    EXPECT_TRUE(notes.messages.empty());

    const auto node = [this](const std::string& path, const QString& at) {
        QDomDocument doc;
        std::string error;
        EXPECT_TRUE(readxmlfile(path, doc, error)) << error;
        QDomElement e = doc.documentElement();
        for (const QString& name : at.split('/'))
            e = e.firstChildElement(name);
        QString text;
        QTextStream stream(&text);
        e.save(stream, -1);
        return text.toStdString();
    };
    const std::string plans = folder.file("save/zhgl_xml_file.xml");
    EXPECT_NE(node(plans, "cpstyle/cp2/ssjh/p3").find("计划甲"), std::string::npos);
    EXPECT_EQ(node(plans, "cpstyle/cp5/ssjh/p4").find("计划甲"), std::string::npos);
    EXPECT_NE(node(schemes, "cpstyle/cp2/mls").find("方案甲"), std::string::npos);
    EXPECT_EQ(node(schemes, "cpstyle/cp5/mls").find("方案甲"), std::string::npos);
}

} // namespace

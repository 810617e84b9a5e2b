// The prediction-scheme and plan files of the main window.
#include "u_codec.h"
#include "u_files.h"
#include "u_partload.h"
#include "u_statefiles.h"
#include "u_xmlfile.h"
#include "ziz_testing.h"

#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class statefilestest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    std::unique_ptr<tpublic> pub = std::make_unique<tpublic>(folder.path(), &notes);

    QDomDocument document(const std::string& relative)
    {
        QDomDocument doc;
        std::string error;
        EXPECT_TRUE(readxmlfile(folder.file(relative), doc, error)) << error;
        return doc;
    }
    static QString text(const QDomNode& n)
    {
        QString s;
        QTextStream stream(&s);
        n.save(stream, -1);
        return s;
    }
    static QDomElement at(const QDomDocument& doc, const QString& path)
    {
        QDomElement e = doc.documentElement();
        for (const QString& name : path.split('/'))
            e = e.firstChildElement(name);
        return e;
    }
};

// ---- prediction schemes

class predictfiletest : public statefilestest {
protected:
    const std::string relative = "save/predict_xml_file_51.xml";
    std::string path;
    void SetUp() override
    {
        pub->zcount = 5;
        pub->fcount = 1;
        pub->cur_cpindex = 4;
        path = predictxmlfile(*pub);
    }
    static tmlszh_fa scheme(const std::string& name, int32_t count)
    {
        tmlszh_fa fa;
        fa.name = name;
        fa.count = count;
        return fa;
    }
};

TEST_F(predictfiletest, AMissingFileIsCreatedWithEveryKindEmpty)
{
    pub->mlszh_fa_list.push_back(scheme("旧", 0));
    EXPECT_EQ(path, folder.file(relative));
    ASSERT_TRUE(loadmlszhfa(*pub, path));
    EXPECT_TRUE(pub->mlszh_fa_list.empty());
    const QDomDocument doc = document(relative);
    EXPECT_EQ(doc.documentElement().tagName(), "predict");
    EXPECT_FALSE(at(doc, "regular_set").isNull());
    const std::vector<QDomElement> cps = xmlchildren(at(doc, "cpstyle"));
    ASSERT_EQ(cps.size(), 21u);
    for (std::size_t c = 0; c < cps.size(); ++c) {
        EXPECT_EQ(cps[c].tagName(), QString("cp%1").arg(c));
        ASSERT_EQ(xmlchildren(cps[c]).size(), 1u);
        EXPECT_EQ(xmlchildren(cps[c])[0].tagName(), "mls");
        EXPECT_FALSE(xmlchildren(cps[c])[0].hasChildNodes());
    }
}

TEST_F(predictfiletest, SchemesGoIntoTheirKindAndComeBackEqual)
{
    ASSERT_TRUE(loadmlszhfa(*pub, path));
    tmlszh_fa a = scheme("甲", 2);
    tmlszh_fa_data& first = a.items[0];
    first.zb = "z_hw";
    first.caption = "和尾";
    first.gs = "ref(z_hw,1)";
    first.kind = mlszh_zbdz;
    first.method = 1;
    first.qzfrom = 1;
    first.qzto = 10;
    first.algorithm = 0;
    first.enabled = 1;
    first.showws = 1;
    first.justify = 1;
    first.wscount = 2;
    a.items[1].caption = "全码";
    a.items[1].qzto = 9;
    pub->mlszh_fa_list = {a, scheme("乙", 0)};
    ASSERT_EQ(savemlszhfa(*pub), tsaved::written);

    const QDomDocument doc = document(relative);
    const QDomElement mls = at(doc, "cpstyle/cp4/mls");
    const std::vector<QDomElement> fas = xmlchildren(mls);
    ASSERT_EQ(fas.size(), 2u);
    EXPECT_EQ(fas[0].tagName(), "mlszh_fa0");
    EXPECT_EQ(readxmlattr(fas[0], "str_fa_name"), "甲");
    ASSERT_EQ(xmlchildren(fas[0]).size(), 2u);
    EXPECT_EQ(xmlchildren(fas[0])[1].tagName(), "data1");
    EXPECT_EQ(readxmlattr(xmlchildren(fas[0])[0], "str_num_param"), "3\\1\\1\\10\\0\\1\\1\\1\\2");
    EXPECT_EQ(fas[1].tagName(), "mlszh_fa1");
    EXPECT_FALSE(fas[1].hasChildNodes());
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(at(doc, QString("cpstyle/cp%1/mls").arg(c)).hasChildNodes()) << c;

    pub->mlszh_fa_list.clear();
    ASSERT_TRUE(loadmlszhfa(*pub, path));
    ASSERT_EQ(pub->mlszh_fa_list.size(), 2u);
    const tmlszh_fa& back = pub->mlszh_fa_list[0];
    EXPECT_EQ(back.name, "甲");
    ASSERT_EQ(back.count, 2);
    EXPECT_EQ(mlszhnumparam(back.items[0]), "3\\1\\1\\10\\0\\1\\1\\1\\2");
    EXPECT_EQ(back.items[0].zb, "z_hw");
    EXPECT_EQ(back.items[0].caption, "和尾");
    EXPECT_EQ(back.items[0].gs, "ref(z_hw,1)");
    EXPECT_EQ(back.items[1].caption, "全码");
    EXPECT_EQ(pub->mlszh_fa_list[1].name, "乙");
    EXPECT_EQ(pub->mlszh_fa_list[1].count, 0);
    EXPECT_TRUE(notes.messages.empty());
}

// The file format's own example: category 1, method 0, range 0 to 9, algorithm 2, enabled, no
// digit display, judge mode 0, digit count 1.
TEST_F(predictfiletest, TheNumberPartsOfTheFormatsExample)
{
    tmlszh_fa_data item;
    item.kind = mlszh_zbsz;
    item.method = 0;
    item.qzfrom = 0;
    item.qzto = 9;
    item.algorithm = 2;
    item.enabled = 1;
    item.showws = 0;
    item.justify = 0;
    item.wscount = 1;
    EXPECT_EQ(mlszhnumparam(item), "1\\0\\0\\9\\2\\1\\0\\0\\1");
    tmlszh_fa_data back;
    setmlszhnumparam(back, mlszhnumparam(item));
    EXPECT_EQ(mlszhnumparam(back), mlszhnumparam(item));
}

// A short part list loads with zeros; a part that is no number, or a byte field out of range,
// stops the load there: the list is what was read before it (the scheme's first item), said
// once naming the element, and the file is not written over.
TEST_F(predictfiletest, NumberPartsShortOrBroken)
{
    ASSERT_TRUE(loadmlszhfa(*pub, path));
    tmlszh_fa first = scheme("甲", 2);
    first.items[0].caption = "一";
    first.items[1].kind = 3;
    pub->mlszh_fa_list = {first, scheme("乙", 0)};
    ASSERT_EQ(savemlszhfa(*pub), tsaved::written);
    const std::string good = folder.read(relative);
    const std::string saved = "str_num_param=\"" + mlszhnumparam(first.items[1]) + "\"";
    ASSERT_EQ(good.find(saved), good.rfind(saved));
    struct tcase {
        const char* param;
        const char* why; // "" for a part list that loads
    };
    for (const tcase& c : {tcase{"2\\1", ""}, tcase{"", ""}, tcase{"3\\x", "'x' 不是有效的整数值"},
                           tcase{"3\\", "'' 不是有效的整数值"}, tcase{"0\\256", "方式256超出0..255"}}) {
        std::string text = good;
        text.replace(text.find(saved), saved.size(), "str_num_param=\"" + std::string(c.param) + "\"");
        folder.write(relative, text);
        pub->mlszh_fa_list = {scheme("留", 0)};
        notes.messages.clear();
        EXPECT_EQ(loadmlszhfa(*pub, path), *c.why == 0) << c.param;
        if (*c.why == 0) {
            ASSERT_EQ(pub->mlszh_fa_list.size(), 2u);
            const tmlszh_fa_data& item = pub->mlszh_fa_list[0].items[1];
            EXPECT_EQ(mlszhnumparam(item), std::string(c.param).empty() ? "0\\0\\0\\0\\0\\0\\0\\0\\0"
                                                                         : "2\\1\\0\\0\\0\\0\\0\\0\\0");
            EXPECT_TRUE(notes.messages.empty());
        } else {
            EXPECT_EQ(notes.messages,
                      std::vector<std::string>{partialreadmsg(path, "",
                                                              "元素“predict/cpstyle/cp4/mls/mlszh_fa0/data1”的属性"
                                                              "str_num_param：" + std::string(c.why)) +
                                               "该文件重新完整载入之前不会改写它。"});
            ASSERT_EQ(pub->mlszh_fa_list.size(), 1u) << "what was read before the fault";
            EXPECT_EQ(pub->mlszh_fa_list[0].name, "甲");
            ASSERT_EQ(pub->mlszh_fa_list[0].count, 1);
            EXPECT_EQ(pub->mlszh_fa_list[0].items[0].caption, "一");
            // A node that stopped early is not written over, neither as read nor changed.
            EXPECT_EQ(savemlszhfa(*pub), tsaved::nothing);
            pub->mlszh_fa_list[0].name = "改";
            EXPECT_EQ(savemlszhfa(*pub), tsaved::nothing);
            EXPECT_EQ(folder.read(relative), text);
        }
    }
}

TEST_F(predictfiletest, LimitsAndBrokenFilesChangeNothing)
{
    std::string many;
    for (int k = 0; k <= mlszh_maxitems; ++k)
        many += "<data" + std::to_string(k) + "/>";
    folder.write(relative, "<?xml version=\"1.0\" encoding=\"GB2312\"?><predict><cpstyle><cp4><mls><mlszh_fa0>" +
                               many + "</mlszh_fa0></mls></cp4></cpstyle></predict>");
    pub->mlszh_fa_list = {scheme("留", 0)};
    EXPECT_FALSE(loadmlszhfa(*pub, path));
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(pub->mlszh_fa_list[0].name, "留");

    folder.write(relative, "<predict><cpstyle><cp4>");
    notes.messages.clear();
    EXPECT_FALSE(loadmlszhfa(*pub, path));
    EXPECT_NE(savemlszhfa(*pub), tsaved::written);
    EXPECT_FALSE(clonemlszhfa(*pub, path));
    EXPECT_EQ(notes.messages.size(), 2u) << "said by the load and the clone, not by the automatic save";
    EXPECT_EQ(folder.read(relative), "<predict><cpstyle><cp4>");
}

TEST_F(predictfiletest, CloneGivesEveryKindTheSameSchemes)
{
    ASSERT_TRUE(loadmlszhfa(*pub, path));
    pub->mlszh_fa_list = {scheme("甲", 1), scheme("乙", 0)};
    pub->mlszh_fa_list[0].items[0].caption = "全码";
    ASSERT_TRUE(clonemlszhfa(*pub, path));
    const QDomDocument doc = document(relative);
    const QString first = text(at(doc, "cpstyle/cp0/mls"));
    EXPECT_TRUE(first.contains("mlszh_fa1"));
    for (int c = 1; c <= 20; ++c) {
        EXPECT_EQ(text(at(doc, QString("cpstyle/cp%1/mls").arg(c))), first) << c;
    }
}

// The two state files as hostile files shape them: each is refused at load with the file
// and the line, memory keeps what it held, and no save writes over the file.
TEST_F(statefilestest, HostileStateFilesAreRefusedWithTheirLineAndNeverWrittenOver)
{
    pub->zcount = 5;
    pub->fcount = 1;
    pub->cur_cpindex = 0;
    const std::string predict = "save/predict_xml_file_51.xml", plans = "save/zhgl_xml_file.xml";
    const std::string head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";
    const auto repeat = [](const std::string& text, int n) {
        std::string all;
        for (int i = 0; i < n; ++i)
            all += text;
        return all;
    };
    struct tcase {
        std::string relative, bytes, error;
    };
    const tcase cases[] = {
        {predict, head + "<predict><cpstyle><cp0>\n<mls>" + repeat("<mlszh_fa0/>", 10000) + "</mls></cp0></cpstyle></predict>",
         "一个元素的子元素多于100个（第3行）"},
        {predict, head + "<predict>\n" + repeat("<mls>", 100000), "元素嵌套多于8层（第3行）"},
        {plans, head + "<zhgl><cpstyle><cp0><ssjh>\n<p5>" + repeat("<zhgl_ssjh_items0/>", 10000) + "</p5></ssjh></cp0></cpstyle></zhgl>",
         "一个元素的子元素多于150个（第3行）"},
        {plans, head + "<zhgl>\n" + repeat("<a>" + repeat("<b>" + repeat("<c/>", 10) + "</b>", 100) + "</a>", 100) + "</zhgl>",
         "元素多于63510个（第3行）"},
        {plans, "", "文件大于64MB"},
        {plans, head + "<zhgl>\n<cpstyle><cp0 a=\"" + std::string(std::size_t{33} << 20, 'x') + "\"/></cpstyle></zhgl>",
         "一个属性值长于32MB（第3行）"},
    };
    // A file refused at its read (past its size) names what lifts that: a start or 载入用户配置
    // reads it again.
    for (const tcase& c : cases) {
        folder.write(c.relative, c.bytes);
        const std::string lift = c.bytes.empty() ? "重新启动本软件或载入用户配置后会重新读取该文件。" : "";
        if (c.bytes.empty())
            std::filesystem::resize_file(folder.file(c.relative), std::uintmax_t{100} << 20);
        pub->mlszh_fa_list = {tmlszh_fa{}};
        pub->mlszh_fa_list[0].name = "内存";
        pub->zhgl_ssjh.items[0].mm = "内存";
        notes.messages.clear();
        const std::string path = folder.file(c.relative);
        const bool loaded = c.relative == predict ? loadmlszhfa(*pub, path) : loadssjh(*pub);
        EXPECT_FALSE(loaded) << c.error;
        EXPECT_EQ(notes.messages, std::vector<std::string>{"文件“" + path + "”无法读取：" + c.error + "，也不会改写它。" + lift});
        EXPECT_EQ(pub->mlszh_fa_list[0].name, "内存");
        EXPECT_EQ(pub->zhgl_ssjh.items[0].mm, "内存");
        EXPECT_NE(c.relative == predict ? savemlszhfa(*pub) : savessjh(*pub), tsaved::written);
        EXPECT_FALSE(c.relative == predict && clonemlszhfa(*pub, path));
        if (!c.bytes.empty()) {
            EXPECT_TRUE(folder.read(c.relative) == c.bytes) << c.error;
        }
        std::filesystem::remove(path);
    }
}

// Something in place of a state file that is no file (a folder, a pipe, a link to one of
// those or a link loop) is named as what it is, never made or written over.
TEST_F(statefilestest, SomethingThatIsNoFileIsNamedAndLeftAsItIs)
{
    pub->zcount = 5;
    pub->fcount = 1;
    pub->cur_cpindex = 0;
    namespace fs = std::filesystem;
    fs::create_directories(folder.file("save"));
    fs::create_directories(folder.file("elsewhere"));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    struct tcase {
        std::function<void(const std::string&)> make;
        std::string what;
    };
    const tcase cases[] = {
        {[](const std::string& p) { fs::create_directory(p); }, "是文件夹"},
        {[](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "是管道"},
        {[&](const std::string& p) { fs::create_symlink(folder.file("elsewhere"), p); }, "是符号链接，指向文件夹"},
        {[&](const std::string& p) { fs::create_symlink(folder.file("pipe"), p); }, "是符号链接，指向管道"},
        {[](const std::string& p) { fs::create_symlink(p, p); }, "是循环的符号链接"},
    };
    for (const std::string& relative : {std::string("save/predict_xml_file_51.xml"), std::string("save/zhgl_xml_file.xml")}) {
        const bool predict = relative.starts_with("save/predict");
        const std::string path = folder.file(relative);
        for (const tcase& c : cases) {
            c.make(path);
            const fs::file_status before = fs::symlink_status(path);
            notes.messages.clear();
            EXPECT_FALSE(predict ? loadmlszhfa(*pub, path) : loadssjh(*pub)) << c.what;
            EXPECT_FALSE(predict ? clonemlszhfa(*pub, path) : savessjh(*pub) == tsaved::written) << c.what;
            ASSERT_FALSE(notes.messages.empty()) << c.what;
            for (const std::string& m : notes.messages) {
                EXPECT_NE(m.find(path + "”" + c.what), std::string::npos) << m;
                EXPECT_EQ(m.find("保存失败"), std::string::npos) << m;
            }
            EXPECT_EQ(fs::symlink_status(path).type(), before.type()) << c.what;
            EXPECT_TRUE(fs::is_empty(folder.file("elsewhere")));
            fs::remove(path);
        }
    }
}

// ---- plans

class planfiletest : public statefilestest {
protected:
    void SetUp() override
    {
        pub->cur_cpindex = 2;
        pub->zcount = 3;
    }
    static tzhgl_ssjh_item_data item(const std::string& name)
    {
        tzhgl_ssjh_item_data it;
        it.mm = name;
        it.item_type = "杀尾";
        it.style = 1;
        it.fa = 3;
        it.fix_qsq = 0;
        it.qs = 30;
        it.hmgs = 2;
        it.zq = 4;
        it.fix_qsq_issue = 2024001;
        it.gs[0] = "z_hw";
        return it;
    }
};

TEST_F(planfiletest, WithoutAFileTheSkeletonIsWrittenAndTheSetTakesTheDefaults)
{
    pub->zhgl_ssjh.items[0].mm = "旧";
    ASSERT_TRUE(loadssjh(*pub));
    const QDomDocument doc = document("save/zhgl_xml_file.xml");
    EXPECT_EQ(doc.documentElement().tagName(), "zhgl");
    EXPECT_FALSE(at(doc, "regular_set").isNull());
    const std::vector<QDomElement> cps = xmlchildren(at(doc, "cpstyle"));
    ASSERT_EQ(cps.size(), 21u);
    for (const QDomElement& cp : cps) {
        const std::vector<QDomElement> ps = xmlchildren(cp.firstChildElement("ssjh"));
        ASSERT_EQ(ps.size(), 10u);
        EXPECT_EQ(ps[9].tagName(), "p10");
        for (const QDomElement& p : ps) {
            const std::vector<QDomElement> items = xmlchildren(p);
            ASSERT_EQ(items.size(), 150u);
            EXPECT_EQ(items[149].tagName(), "zhgl_ssjh_items149");
            EXPECT_FALSE(items[0].hasAttributes());
        }
    }
    const tzhgl_ssjh_item& set = pub->zhgl_ssjh;
    EXPECT_EQ(set.set[ssjh_sort], 1);
    EXPECT_EQ(set.set[ssjh_nolong], 1);
    EXPECT_EQ(set.set[ssjh_getzh], 1);
    for (const tzhgl_ssjh_item_data& it : set.items) {
        EXPECT_TRUE(it.mm.empty());
        EXPECT_EQ(it.qs, 20);
        EXPECT_EQ(it.hmgs, 3);
        EXPECT_EQ(it.zq, 5);
        EXPECT_EQ(it.fix_qsq, 1);
        EXPECT_EQ(it.fix_qsq_issue, 1);
    }
}

TEST_F(planfiletest, ItemsUpToTheFirstNamelessOneAreSavedAndComeBack)
{
    ASSERT_TRUE(loadssjh(*pub));
    pub->zhgl_ssjh.items[0] = item("甲");
    pub->zhgl_ssjh.items[1] = item("乙");
    pub->zhgl_ssjh.items[1].gs[19] = "z_hz + \"2\""; // blanks and quotes survive
    pub->zhgl_ssjh.items[3] = item("丁");
    pub->zhgl_ssjh.set[ssjh_nolong] = 0;
    ASSERT_EQ(savessjh(*pub), tsaved::written);

    const QDomDocument doc = document("save/zhgl_xml_file.xml");
    const QDomElement p = at(doc, "cpstyle/cp2/ssjh/p3");
    const std::vector<QDomElement> items = xmlchildren(p);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].tagName(), "zhgl_ssjh_items1");
    EXPECT_EQ(readxmlattr(items[0], "a_str_ssjh_gs"), "z_hw" + std::string(19, '\\'));
    EXPECT_EQ(readxmlattr(items[0], "b_ssjh_fa"), "3");
    EXPECT_EQ(readxmlattr(p, "bln_ssjh_nolong"), "False");
    EXPECT_EQ(xmlchildren(at(doc, "cpstyle/cp2/ssjh/p4")).size(), 150u) << "other nodes untouched";

    const tzhgl_ssjh_item_data a = pub->zhgl_ssjh.items[0], b = pub->zhgl_ssjh.items[1];
    pub->zhgl_ssjh = {};
    ASSERT_TRUE(loadssjh(*pub));
    EXPECT_EQ(pub->zhgl_ssjh.items[0], a);
    EXPECT_EQ(pub->zhgl_ssjh.items[1], b);
    EXPECT_EQ(pub->zhgl_ssjh.itemcount(), 2);
    EXPECT_EQ(pub->zhgl_ssjh.set[ssjh_nolong], 0);
    EXPECT_EQ(pub->zhgl_ssjh.set[ssjh_sort], 1);
    int free = 0;
    for (const tzhgl_ssjh_item_data& it : pub->zhgl_ssjh.items)
        free += it.mm.empty();
    EXPECT_EQ(free, 148);
    EXPECT_TRUE(notes.messages.empty());
}

// The formulas are joined by '\\' and split there only: a file in that form whose formulas hold
// blanks or quotes loads them whole, and the save writes it back byte for byte.
TEST_F(planfiletest, FormulasAreSplitAtTheBackslashOnlyAndWrittenBackAsTheyCame)
{
    ASSERT_TRUE(loadssjh(*pub));
    pub->zhgl_ssjh.items[0] = item("甲");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    const std::string written = folder.read("save/zhgl_xml_file.xml");
    const std::string gs = "x + 1\\\"a b\"" + std::string(18, '\\');
    const std::string from = "a_str_ssjh_gs=\"z_hw" + std::string(19, '\\') + "\"";
    const std::string to = "a_str_ssjh_gs=\"x + 1\\&quot;a b&quot;" + std::string(18, '\\') + "\"";
    std::string text = written;
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    folder.write("save/zhgl_xml_file.xml", text);
    pub->zhgl_ssjh = {};
    ASSERT_TRUE(loadssjh(*pub));
    EXPECT_EQ(pub->zhgl_ssjh.items[0].gs[0], "x + 1");
    EXPECT_EQ(pub->zhgl_ssjh.items[0].gs[1], "\"a b\"");
    EXPECT_EQ(pub->zhgl_ssjh.items[0].gs[2], "");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    EXPECT_EQ(folder.read("save/zhgl_xml_file.xml"), text);
    EXPECT_TRUE(notes.messages.empty());
}

// A formula holding the separator cannot be carried by the file: the save names it and
// writes nothing.
TEST_F(planfiletest, AFormulaHoldingTheSeparatorIsNamedAndNothingIsWritten)
{
    ASSERT_TRUE(loadssjh(*pub));
    pub->zhgl_ssjh.items[0] = item("甲");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    const std::string written = folder.read("save/zhgl_xml_file.xml");
    pub->zhgl_ssjh.items[0].gs[4] = "z_hw\\2";
    EXPECT_EQ(savessjh(*pub), tsaved::failed);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("计划“甲”的方案5"), std::string::npos) << notes.messages[0];
    EXPECT_NE(notes.messages[0].find("z_hw\\2"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(folder.read("save/zhgl_xml_file.xml"), written);
}

// A file without any kind keeps the set in memory, and the plans made then are saved.
TEST_F(planfiletest, AFileWithoutKindsKeepsTheSetAndTheNextSaveWritesIt)
{
    folder.write("save/zhgl_xml_file.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?><zhgl><regular_set/><cpstyle/></zhgl>");
    pub->zhgl_ssjh.items[0] = item("甲");
    EXPECT_TRUE(loadssjh(*pub)) << "nothing of the kind to take, which is no fault";
    EXPECT_EQ(pub->zhgl_ssjh.items[0].mm, "甲");
    pub->zhgl_ssjh.items[1] = item("乙");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    EXPECT_EQ(xmlchildren(at(document("save/zhgl_xml_file.xml"), "cpstyle/cp2/ssjh/p3")).size(), 2u);
    pub->zhgl_ssjh = {};
    ASSERT_TRUE(loadssjh(*pub));
    EXPECT_EQ(pub->zhgl_ssjh.items[1].mm, "乙");
    EXPECT_TRUE(notes.messages.empty());
}

// A faulty attribute stops the load there: the plans read before it stay, the faulty one and
// those after it are free slots, the one message names the element, and the file is not
// written over.
TEST_F(planfiletest, AFaultyElementStopsTheLoadKeepingThePlansBeforeItAndIsNotWrittenOver)
{
    ASSERT_TRUE(loadssjh(*pub));
    pub->zhgl_ssjh.items[0] = item("甲");
    pub->zhgl_ssjh.items[1] = item("乙");
    pub->zhgl_ssjh.items[1].qs = 31;
    pub->zhgl_ssjh.items[2] = item("丙");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    const std::string good = folder.read("save/zhgl_xml_file.xml");
    struct tcase {
        std::string from, to, where;
    };
    const std::string twentyone = "z_hw" + std::string(20, '\\');
    const std::string second = "<zhgl_ssjh_items1 ";
    for (const tcase& c : {tcase{"i_ssjh_qs=\"31\"", "i_ssjh_qs=\"3o\"", "i_ssjh_qs：'3o' 不是有效的整数值"},
                           tcase{"i_ssjh_qs=\"31\"", "i_ssjh_qs=\"\"", "i_ssjh_qs：'' 不是有效的整数值"},
                           tcase{"b_ssjh_style=\"1\"", "b_ssjh_style=\"300\"", "b_ssjh_style：300超出0..255"},
                           tcase{"b_ssjh_fa=\"3\"", "b_ssjh_fa=\"20\"", "b_ssjh_fa：20超出0..19"},
                           tcase{"z_hw" + std::string(19, '\\'), twentyone, "a_str_ssjh_gs有21个公式"},
                           tcase{utf8togbk("str_ssjh_mm=\"乙\""),
                                 "str_ssjh_mm=\"" + std::string(zhgl_maxnamechars + 1, 'x') + "\"", "str_ssjh_mm"}}) {
        std::string text = good;
        const std::size_t at = text.find(c.from, text.find(second));
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        folder.write("save/zhgl_xml_file.xml", text);
        pub->zhgl_ssjh.items[0].mm = "内存";
        pub->zhgl_ssjh.items[3].mm = "内存";
        notes.messages.clear();
        EXPECT_FALSE(loadssjh(*pub)) << c.to;
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_EQ(notes.messages[0].rfind("文件" + zhglxmlfile(*pub) + "：元素“zhgl/cpstyle/cp2/ssjh/p3/zhgl_ssjh_items1”的属性" +
                                               c.where, 0), 0u)
            << notes.messages[0];
        EXPECT_NE(notes.messages[0].find("。此前读入的内容已保留。该文件重新完整载入之前不会改写它。"), std::string::npos);
        EXPECT_EQ(pub->zhgl_ssjh.items[0].mm, "甲");
        EXPECT_EQ(pub->zhgl_ssjh.itemcount(), 1) << "the faulty plan and those after it are free slots";
        EXPECT_EQ(pub->zhgl_ssjh.items[3].mm, "");
        EXPECT_EQ(savessjh(*pub), tsaved::nothing);
        EXPECT_EQ(folder.read("save/zhgl_xml_file.xml"), text);
    }
}

// Bytes of a name that are no GBK come back as they were; and a file whose content did not
// change is not written again, whatever order its attributes were read in.
TEST_F(planfiletest, StrayBytesInANameSurviveAndAnUnchangedFileIsNotRewritten)
{
    ASSERT_TRUE(loadssjh(*pub));
    pub->zhgl_ssjh.items[0] = item("甲");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    std::string text = folder.read("save/zhgl_xml_file.xml");
    const std::string name = utf8togbk("str_ssjh_mm=\"甲\"");
    ASSERT_NE(text.find(name), std::string::npos);
    const std::string stray = utf8togbk("str_ssjh_mm=\"甲") + "\x81\x20\xFF\"";
    text.replace(text.find(name), name.size(), stray);
    folder.write("save/zhgl_xml_file.xml", text);

    ASSERT_TRUE(loadssjh(*pub));
    pub->zhgl_ssjh.items[1] = item("乙");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    EXPECT_NE(folder.read("save/zhgl_xml_file.xml").find(stray), std::string::npos) << "kept byte for byte";

    const std::string saved = folder.read("save/zhgl_xml_file.xml");
    int writes = 0;
    savefileatomic_beforerename = [&](const std::string&) { return ++writes > 0; };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(loadssjh(*pub));
        EXPECT_EQ(savessjh(*pub), tsaved::written);
    }
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(folder.read("save/zhgl_xml_file.xml") == saved);
}

TEST_F(planfiletest, AMissingPositionNodeLoadsEmptyAndASaveAddsIt)
{
    folder.write("save/zhgl_xml_file.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?><zhgl><cpstyle><cp0/></cpstyle></zhgl>");
    pub->zhgl_ssjh.items[0].mm = "旧";
    ASSERT_TRUE(loadssjh(*pub));
    EXPECT_EQ(pub->zhgl_ssjh.itemcount(), 0);
    pub->zhgl_ssjh.items[0] = item("甲");
    ASSERT_EQ(savessjh(*pub), tsaved::written);
    EXPECT_EQ(xmlchildren(at(document("save/zhgl_xml_file.xml"), "cpstyle/cp2/ssjh/p3")).size(), 1u);
}

// The check of a packed configuration judges every kind's and position count's node of the
// plan file, and every kind's node of a scheme file, from one reading: each node its own load
// refuses is named, and only a file that cannot be read at all is refused.
TEST_F(planfiletest, EveryNodeOfAPlanOrSchemeFileIsJudgedAsItsLoadJudgesIt)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";
    pub->cpstylelist[5].cpname = "五号";
    const std::string plans = "save/zhgl_xml_file.xml", schemes = "save/predict_xml_file_30.xml";
    struct tcase {
        std::string relative, bytes, unread;
        std::vector<std::string> refused;
    };
    const std::string kind0 = pub->cpstylelist[0].cpname.empty()
                                  ? std::string("彩种cp0")
                                  : "彩种“" + pub->cpstylelist[0].cpname + "”（cp0）";
    const tcase cases[] = {
        {plans,
         head + "<zhgl><cpstyle><cp0><ssjh><p3><zhgl_ssjh_items0 b_ssjh_fa=\"25\"/></p3></ssjh></cp0>"
                "<cp5><ssjh><p10><zhgl_ssjh_items0 i_ssjh_qs=\"3o\"/></p10></ssjh></cp5></cpstyle></zhgl>",
         "",
         {"文件save/zhgl_xml_file.xml中" + kind0 +
              "位数3的计划：元素“zhgl/cpstyle/cp0/ssjh/p3/zhgl_ssjh_items0”的属性b_ssjh_fa：25超出0..19",
          "文件save/zhgl_xml_file.xml中彩种“五号”（cp5）位数10的计划：元素“zhgl/cpstyle/cp5/ssjh/p10/"
          "zhgl_ssjh_items0”的属性i_ssjh_qs："}},
        {schemes,
         head + "<predict><cpstyle><cp5><mls><mlszh_fa0><data0 str_num_param=\"300\"/></mlszh_fa0></mls></cp5>"
                "<cp20><mls><mlszh_fa0><data0 str_num_param=\"1\\x\"/></mlszh_fa0></mls></cp20></cpstyle></predict>",
         "",
         {"文件save/predict_xml_file_30.xml中彩种“五号”（cp5）的魔力定杀方案：元素“predict/cpstyle/cp5/mls/mlszh_fa0/"
          "data0”的属性str_num_param：类别300超出0..255",
          "文件save/predict_xml_file_30.xml中彩种cp20的魔力定杀方案：元素“predict/cpstyle/cp20/mls/mlszh_fa0/data0”"
          "的属性str_num_param："}},
        {plans, head + "<zhgl><cpstyle><cp0>", "文件“save/zhgl_xml_file.xml”无法读取：", {}},
        {plans, head + "<zhgl><regular_set/><cpstyle/></zhgl>", "", {}},
    };
    for (const tcase& c : cases) {
        folder.write(c.relative, c.bytes);
        const tstatefilejudgement j = c.relative == plans
                                          ? judgezhglxml(*pub, folder.file(c.relative), c.relative)
                                          : judgepredictxml(*pub, folder.file(c.relative), c.relative);
        EXPECT_TRUE(j.unread.starts_with(c.unread) && j.unread.empty() == c.unread.empty()) << j.unread;
        ASSERT_EQ(j.refused.size(), c.refused.size()) << c.bytes;
        for (std::size_t i = 0; i < c.refused.size(); ++i)
            EXPECT_TRUE(j.refused[i].starts_with(c.refused[i])) << j.refused[i];
        EXPECT_TRUE(notes.messages.empty());
        EXPECT_EQ(folder.read(c.relative), c.bytes) << "only read";
    }
    ASSERT_TRUE(newzhglxml(*pub));
    EXPECT_EQ(judgezhglxml(*pub, folder.file(plans), plans).refused.size(), 0u) << "a new file";
}

} // namespace

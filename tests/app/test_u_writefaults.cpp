// A file the program could not create or write is named with its cause, after the message's
// own words, whichever page wrote it.
#include "u_cpstyle.h"
#include "u_dztj_yh.h"
#include "u_files.h"
#include "u_hns.h"
#include "u_predict.h"
#include "u_predict_scfa.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_vergridlib.h"
#include "u_workdm.h"
#include "u_zbpxzfb.h"
#include "u_zntj.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class writefaults : public ::testing::Test {
public: // the rows of the table use them
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override { ASSERT_TRUE(makefolders(folder.file("save"))); }
    void TearDown() override { savefileatomic_beforerename = nullptr; }
};

TEST_F(writefaults, EachMessageOfAFailedWriteEndsWithItsCause)
{
    struct tcase {
        const char* what;
        std::function<void(writefaults&)> write;
        std::string says;
    };
    const std::string file = folder.file("save/x.dat");
    const tcase cases[] = {
        {"magic formulas", [](writefaults& t) { (void)setmagicgs(t.pub, {"a", "b", "c", "d"}); },
         "无法写入文件" + pub.path(usinggs_file) + "，原因：磁盘已满。"},
        {"smart-pick schemes", [&file](writefaults& t) { (void)saveuserfa(t.pub, file, {}, 0); },
         "无法写入文件" + file + "，原因：磁盘已满。"},
        {"double-zone conditions", [&file](writefaults& t) { (void)saveconds(t.pub, file, {}); },
         "无法写入文件" + file + "，原因：磁盘已满。"},
        {"kinds table", [](writefaults& t) { (void)savecpstyles(t.pub); },
         "无法写入彩种文件database/cps.typ，彩种设置未保存。原因：磁盘已满。"},
        {"a list made with its defaults", [&file](writefaults& t) {
             std::vector<std::string> lines;
             (void)loadlistfile(t.notes, file, {"a"}, lines);
         }, "无法创建文件" + file + "，原因：磁盘已满。"},
        {"order list", [](writefaults& t) { (void)hns_sortnames(t.folder.file("save"), t.notes); },
         "无法写入文件：save/hnssort.txt，原因：磁盘已满。"},
        {"field-chart rows", [](writefaults& t) { (void)loadtyrows(t.pub, 1); },
         "无法创建文件" + pub.path(tyzsdfile(1)) + "，原因：磁盘已满。"},
        {"chart library", [&file](writefaults& t) { (void)loadgridlib(t.pub, file, true); },
         "无法创建图表文件“" + file + "”。原因：磁盘已满。"},
        {"play ways", [](writefaults& t) {
             tplaywaylist list;
             (void)list.load(t.pub);
         }, "无法创建玩法文件save/cpplaywayset.cps。原因：磁盘已满。"},
    };
    for (const tcase& c : cases) {
        std::filesystem::remove(file);
        notes.messages.clear();
        savefileatomic_beforerename = [](const std::string&) {
            errno = ENOSPC;
            return false;
        };
        c.write(*this);
        savefileatomic_beforerename = nullptr;
        ASSERT_FALSE(notes.messages.empty()) << c.what;
        EXPECT_EQ(notes.messages.back(), c.says) << c.what;
    }
}

// A message that ends a sentence keeps its mark; one that does not gets a comma.
TEST(writefaultcause, TheCauseFollowsTheMessagesOwnWords)
{
    EXPECT_EQ(withcause("文件x无法写入！", "没有权限"), "文件x无法写入！原因：没有权限。");
    EXPECT_EQ(withcause("无法创建玩法文件x。", "磁盘已满"), "无法创建玩法文件x。原因：磁盘已满。");
    EXPECT_EQ(withcause("无法写入文件：x", "磁盘已满"), "无法写入文件：x，原因：磁盘已满。");
}

} // namespace

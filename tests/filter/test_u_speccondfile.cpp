// The .lzh and .fzh condition files: record layout, long codes over several records, the
// lines after a load, and files that are cut short.
#include "spec_testing.h"
#include "u_bluefilter.h"
#include "u_fqfilter.h"
#include "u_speccondfile.h"

#include <cstring>

namespace {

int32_t at32(const std::string& b, std::size_t at)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

class SpecCondFile : public tspectest {
protected:
    std::unique_ptr<tbluefilter> blue;
    std::unique_ptr<tfqfilter> fq;
    void SetUp() override
    {
        speckind(1, 12);
        blue = std::make_unique<tbluefilter>(*page);
        fq = std::make_unique<tfqfilter>(*page);
    }
};

TEST_F(SpecCondFile, BlueRecordsAndTheirLoad)
{
    blue->tick(lh_dxq, true);
    ASSERT_TRUE(savelzhfile(*blue, dir.file("save/a")));
    const std::string b = dir.read("save/a.lzh");
    ASSERT_EQ(b.size(), 129645u);
    const std::size_t r3 = 2 * condrec_size;
    EXPECT_EQ(r3, 17286u);
    EXPECT_EQ(at32(b, r3 + 411), -1);
    EXPECT_EQ(at32(b, r3 + 419), 0);
    EXPECT_EQ(at32(b, 14 * condrec_size + 407), 0); // record 15: K
    EXPECT_EQ(at32(b, 13 * condrec_size + 411), 0);  // 总容错 off
    EXPECT_EQ(at32(b, 13 * condrec_size + 423), 3);  // its upper bound text
    EXPECT_EQ(b.substr(r3 + 403, 4), std::string(4, '\0'));
    EXPECT_EQ(b.substr(0, 411), std::string(411, '\0'));

    // Into a changed tab: only 大小区 on 小数区.
    blue->rows[lh_dxq].combo = 1;
    blue->tick(lh_jo, true);
    blue->tick(lh_twojz, true);
    ASSERT_EQ(tpartload::whole, loadlzhfile(*blue, dir.file("save/a.lzh")));
    for (int32_t i = 0; i < lh_rowcount; ++i)
        EXPECT_EQ(blue->rows[static_cast<std::size_t>(i)].ticked, i == lh_dxq) << i;
    EXPECT_EQ(blue->rows[lh_dxq].combo, 0);
}

TEST_F(SpecCondFile, LongCodesNamesAndAverages)
{
    const std::string c201(201, 'a'), c400(400, 'b');
    ASSERT_TRUE(blue->selfzb().add("单双", "f_num1%2", true, {0}));
    ASSERT_TRUE(blue->selfzb().add("长", c201, false, {1}));
    ASSERT_TRUE(blue->selfzb().add("", c400, false, {2, 3}));
    blue->tick(lh_fivejz, true);
    blue->rows[lh_fivejz].from = "5.5";
    ASSERT_TRUE(savelzhfile(*blue, dir.file("save/b.lzh")));
    const std::string b = dir.read("save/b.lzh");
    ASSERT_EQ(b.size(), static_cast<std::size_t>(19 * condrec_size)); // 1 + 2 + 2 indicator records
    EXPECT_EQ(at32(b, 14 * condrec_size + 407), 5);
    EXPECT_EQ(b[15 * condrec_size + 402], 1); // the 201-character code goes on
    EXPECT_EQ(b[16 * condrec_size + 402], 0);

    blue->b_lhgl_resetclick();
    ASSERT_EQ(tpartload::whole, loadlzhfile(*blue, dir.file("save/b.lzh")));
    ASSERT_EQ(s.lhselfzb_count, 3);
    EXPECT_EQ(s.lhselfzb_list[2].code, c201);
    EXPECT_EQ(s.lhselfzb_list[3].code, c400);
    EXPECT_EQ(page->lb_lhgl_selfzb.front(), "单双  容错  取值：0 ");
    EXPECT_EQ(blue->rows[lh_fivejz].from, "5.5");
    EXPECT_EQ(blue->rows[lh_fivejz].to, "12");

    blue->rows[lh_fivejz].from = "x";
    EXPECT_FALSE(savelzhfile(*blue, dir.file("save/c.lzh")));
    EXPECT_FALSE(fileexists(dir.file("save/c.lzh")));
}

TEST_F(SpecCondFile, ACodeTakesARecordPer200Bytes)
{
    struct tcase {
        std::size_t length;
        int32_t records;
    };
    for (const tcase& c : {tcase{200, 1}, tcase{201, 2}, tcase{400, 2}, tcase{450, 3}}) {
        s.lhselfzb_count = 0;
        ASSERT_TRUE(blue->selfzb().add("n", std::string(c.length, 'z'), false, {1}));
        ASSERT_TRUE(savelzhfile(*blue, dir.file("save/g.lzh")));
        const std::string b = dir.read("save/g.lzh");
        EXPECT_EQ(b.size(), static_cast<std::size_t>((14 + c.records) * condrec_size)) << c.length;
        EXPECT_EQ(at32(b, 14 * condrec_size + 407), c.records) << c.length;
    }
    // A name past 200 bytes is cut there, never inside a character.
    s.lhselfzb_count = 0;
    std::string name;
    for (int i = 0; i < 150; ++i)
        name += "和";
    ASSERT_TRUE(blue->selfzb().add(name, "f_num1", false, {1}));
    ASSERT_TRUE(savelzhfile(*blue, dir.file("save/h.lzh")));
    ASSERT_EQ(tpartload::whole, loadlzhfile(*blue, dir.file("save/h.lzh")));
    EXPECT_EQ(s.lhselfzb_list[1].name.size(), 100u * 3);

    dir.write("save/big.lzh", std::string(static_cast<std::size_t>(5001) * condrec_size, '\0'));
    EXPECT_EQ(loadlzhfile(*blue, dir.file("save/big.lzh")), tpartload::none);
    EXPECT_EQ(s.lhselfzb_count, 1);
}

// A load resets the tab and takes the records in order: one missing or holding what its
// control cannot take ends it with a message naming the record, what was taken before it
// stays, and the file is not written.
TEST_F(SpecCondFile, DamagedFilesKeepWhatWasTakenBeforeTheirFaultyRecord)
{
    blue->tick(lh_jo, true);
    blue->tick(lh_dxq, true);
    ASSERT_TRUE(blue->selfzb().add("和", "z_hz", false, {1}));
    ASSERT_TRUE(savelzhfile(*blue, dir.file("save/d.lzh")));
    const std::string b = dir.read("save/d.lzh");
    struct tcase {
        const char* why;
        std::string bytes;
        bool dxq;         // record 3 taken
        int32_t zbrows;   // indicator rows after the load
        std::string said; // where and why
    };
    std::string farK = b, badcombo = b, badthird = b;
    std::memset(farK.data() + 14 * condrec_size + 407, 9, 1);
    std::memset(badcombo.data() + 419, 7, 1);
    std::memset(badthird.data() + 2 * condrec_size + 419, 7, 1);
    const tcase cases[] = {
        {"cut", b.substr(0, 10 * condrec_size), true, 0, "第11条记录：读取超出文件末尾"},
        {"K", farK, true, 1, "第16条记录：读取超出文件末尾"},
        {"combo", badcombo, false, 0, "第1条记录：记录中的数据有误"},
        {"third", badthird, false, 0, "第3条记录：记录中的数据有误"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.why);
        blue->tick(lh_zh, true);
        dir.write("save/e.lzh", c.bytes);
        notes.messages.clear();
        EXPECT_EQ(loadlzhfile(*blue, dir.file("save/e.lzh")), tpartload::partial);
        EXPECT_EQ(notes.messages,
                  std::vector<std::string>{"文件" + dir.file("save/e.lzh") + c.said + "。此前读入的内容已保留。"});
        EXPECT_FALSE(blue->rows[lh_zh].ticked) << "the load starts from the reset tab";
        EXPECT_EQ(blue->rows[lh_jo].ticked, std::string(c.why) != "combo");
        EXPECT_EQ(blue->rows[lh_dxq].ticked, c.dxq);
        EXPECT_EQ(s.lhselfzb_count, c.zbrows);
        EXPECT_EQ(dir.read("save/e.lzh"), c.bytes);
    }
}

TEST_F(SpecCondFile, SubZoneNumbersAndRows)
{
    s.fcount = 2;
    fq->resetfqgl();
    std::vector<bool> h(50);
    h[2] = h[4] = h[7] = true;
    EXPECT_TRUE(fq->setnumflags(false, h));
    fq->rows[3].ticked = true;
    fq->rows[3].values = {6, 7};
    ASSERT_TRUE(savefzhfile(*fq, dir.file("save/f")));
    EXPECT_EQ(dir.read("save/f.fzh").size(), static_cast<std::size_t>(9 * condrec_size));
    fq->resetfqgl();
    ASSERT_EQ(tpartload::whole, loadfzhfile(*fq, dir.file("save/f.fzh")));
    EXPECT_EQ(fq->m_fqkxhm, "02 04 07 ");
    EXPECT_EQ(fq->rows[3].values, (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(fq->edits[3], "6 7 ");

    // 重置 empties the value lists but leaves the edits' text; a load writes the edits of
    // its ticked rows only.
    fq->setvalues(0, {1, 2});
    fq->resetfqgl();
    EXPECT_TRUE(fq->rows[3].values.empty());
    EXPECT_TRUE(fq->rows[0].values.empty());
    EXPECT_EQ(fq->edits[3], "6 7 ");
    EXPECT_EQ(fq->edits[0], "1 2 ");
    ASSERT_EQ(tpartload::whole, loadfzhfile(*fq, dir.file("save/f.fzh")));
    EXPECT_EQ(fq->edits[0], "1 2 ");
    EXPECT_TRUE(fq->rows[0].values.empty());
}

// A sub-zone file with a faulty third record: the numbers of the first two stay, the message
// names the record, and the file is not written.
TEST_F(SpecCondFile, ASubZoneFileWithAFaultyThirdRecordKeepsTheNumbers)
{
    s.fcount = 2;
    fq->resetfqgl();
    std::vector<bool> h(50);
    h[2] = h[7] = true;
    EXPECT_TRUE(fq->setnumflags(false, h));
    fq->rows[0].ticked = true;
    fq->rows[0].values = {3};
    ASSERT_TRUE(savefzhfile(*fq, dir.file("save/g")));
    std::string bytes = dir.read("save/g.fzh");
    const int32_t bad = cond_maxvalues + 1;
    std::memcpy(bytes.data() + 2 * condrec_size + 8619, &bad, sizeof bad); // record 3's value count
    dir.write("save/g.fzh", bytes);
    fq->resetfqgl();
    notes.messages.clear();
    EXPECT_EQ(loadfzhfile(*fq, dir.file("save/g.fzh")), tpartload::partial);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + dir.file("save/g.fzh") +
                                                        "第3条记录：记录中的数据有误。此前读入的内容已保留。"});
    EXPECT_EQ(fq->m_fqkxhm, "02 07 ");
    EXPECT_FALSE(fq->rows[0].ticked);
    EXPECT_EQ(dir.read("save/g.fzh"), bytes);
}

} // namespace

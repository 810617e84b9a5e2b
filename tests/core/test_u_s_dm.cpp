#include "u_errors.h"
#include "u_files.h"
#include "u_s_dm.h"
#include "ziz_testing.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

namespace {

tdraw_rec rec(int32_t issue, int32_t first = 0)
{
    tdraw_rec r{};
    r.fields[0] = issue;
    r.fields[1] = first;
    return r;
}

std::string bytesof(std::initializer_list<tdraw_rec> recs)
{
    std::string s;
    for (const tdraw_rec& r : recs)
        s.append(reinterpret_cast<const char*>(&r), sizeof r);
    return s;
}

// A table of n records with issues 1..n, in edit state.
t_s_dm table(int n)
{
    t_s_dm dm;
    for (int i = 1; i <= n; ++i) {
        dm.append();
        dm.setfield(0, i);
        dm.setfield(1, 100 + i);
    }
    return dm;
}

} // namespace

TEST(DrawTable, LoadsWholeRecordsAndIgnoresATrailingPiece)
{
    ttempfolder dir;
    dir.write("database/basedata0.rec", bytesof({rec(2009001, 3), rec(2009002, 8), rec(2009003, 1)}) + std::string(100, 'x'));
    t_s_dm dm;
    dm.setfilename(dir.file("database/basedata0.rec"));
    ASSERT_TRUE(dm.loadfromfile());
    EXPECT_EQ(dm.recordcount(), 3);
    EXPECT_EQ(dm.recno(), 3);
    EXPECT_FALSE(dm.eof());
    EXPECT_EQ(dm.field(0), 2009003);
    EXPECT_EQ(dm.state(), tdmstate::browse);
}

TEST(DrawTable, MissingFileIsCreatedEmptyAndUnwritableFolderIsAnError)
{
    ttempfolder dir;
    t_s_dm dm;
    dm.setfilename(dir.file("database/basedata5.rec"));
    ASSERT_TRUE(dm.loadfromfile());
    EXPECT_TRUE(dm.isempty());
    EXPECT_TRUE(dm.eof() && dm.bof());
    EXPECT_TRUE(fileexists(dir.file("database/basedata5.rec")));

    dm.setfilename(dir.file("nofolder/basedata5.rec"));
    EXPECT_THROW(dm.loadfromfile(), efileerror);
}

TEST(DrawTable, CursorMovesAndFlags)
{
    t_s_dm dm = table(10);
    dm.setrecno(8);
    EXPECT_EQ(dm.moveby(5), 2);
    EXPECT_EQ(dm.recno(), 10);
    EXPECT_TRUE(dm.eof());
    dm.setrecno(3);
    EXPECT_EQ(dm.moveby(-10), -2);
    EXPECT_EQ(dm.recno(), 1);
    EXPECT_TRUE(dm.bof());

    dm.last();
    dm.next();
    EXPECT_TRUE(dm.eof());
    EXPECT_EQ(dm.recno(), 10);
    dm.first();
    dm.prior();
    EXPECT_TRUE(dm.bof());
    EXPECT_EQ(dm.recno(), 1);
    dm.setrecno(11); // out of range: nothing changes
    EXPECT_EQ(dm.recno(), 1);

    int walked = 0;
    for (dm.first(); !dm.eof(); dm.next())
        ++walked;
    EXPECT_EQ(walked, 10);
}

TEST(DrawTable, EmptyTableWalksNothingAndMovesNothing)
{
    t_s_dm dm;
    dm.first();
    EXPECT_TRUE(dm.eof());
    dm.setkey();
    dm.setfield(0, 5);
    EXPECT_FALSE(dm.gotokey());
    EXPECT_EQ(dm.moveby(3), 0);
    EXPECT_TRUE(dm.eof());
    EXPECT_EQ(dm.moveby(-3), 1);
    EXPECT_TRUE(dm.bof());
    EXPECT_EQ(dm.recno(), 0);
    EXPECT_THROW(dm.field(0), erangeerror);
}

TEST(DrawTable, SetFieldInBrowseKeyAndEditState)
{
    ttempfolder dir;
    tscriptednotifier note;
    t_s_dm dm = table(5);
    dm.setnotifier(&note);
    dm.setfilename(dir.file("database/x.rec"));
    dm.sortandsave();
    ASSERT_EQ(dm.state(), tdmstate::browse);
    dm.setrecno(2);
    dm.setfield(1, 999);
    EXPECT_EQ(dm.field(1), 102);
    ASSERT_EQ(note.messages.size(), 1u);
    EXPECT_EQ(note.messages[0], "现在不是修改状态，不能修改字段值");

    dm.setkey();
    dm.setfield(0, 4);
    EXPECT_EQ(dm.field(0), 2); // only the key was remembered
    ASSERT_TRUE(dm.gotokey());
    EXPECT_EQ(dm.recno(), 4);
    dm.setfield(1, 7); // still key state: changes the key only
    EXPECT_EQ(dm.field(1), 104);
    dm.edit();
    dm.setfield(1, 7);
    EXPECT_EQ(dm.field(1), 7);

    EXPECT_THROW(dm.setfield(61, 0), erangeerror);
    EXPECT_THROW(dm.field(-1), erangeerror);
}

TEST(DrawTable, GotokeyFindsEveryIssueAndMissesAbsentOnes)
{
    t_s_dm dm = table(1001);
    dm.setkey();
    for (int issue : {1, 2, 500, 1000, 1001}) {
        dm.setfield(0, issue);
        ASSERT_TRUE(dm.gotokey()) << issue;
        EXPECT_EQ(dm.record(dm.recno()).fields[0], issue);
    }
    dm.setrecno(7);
    dm.setfield(0, 5000);
    EXPECT_FALSE(dm.gotokey());
    EXPECT_EQ(dm.recno(), 7);
    dm.edit();
    EXPECT_FALSE(dm.gotokey()); // only in key state
}

TEST(DrawTable, AppendGivesZeroedRecordAndDeleteShiftsWholeRecords)
{
    t_s_dm dm = table(3);
    dm.setrecno(3);
    dm.settimetext("2009-01-03 开奖");
    dm.setrecno(2);
    dm.delete_(false);
    EXPECT_EQ(dm.recordcount(), 2);
    EXPECT_EQ(dm.recno(), 2);
    EXPECT_EQ(dm.field(0), 3);
    EXPECT_EQ(dm.field(1), 103);
    EXPECT_EQ(dm.gettimetext(), "2009-01-03 开奖");

    dm.delete_(false); // the last of several: the new last becomes current
    EXPECT_EQ(dm.recno(), 1);
    dm.delete_(false); // the only record
    EXPECT_TRUE(dm.isempty());
    EXPECT_TRUE(dm.eof() && dm.bof());

    dm.append();
    for (int f = 0; f < dm_fieldcount; ++f)
        EXPECT_EQ(dm.field(f), 0);
    EXPECT_EQ(dm.gettimetext(), "");
    EXPECT_EQ(dm.state(), tdmstate::edit);
}

// The store is read and copied into without a fill first: a record the table never held,
// made by a load, a copy, a grown count or an append (over memory that held 5,000 draws
// before), still reads as a zeroed record, and the loaded and copied records as they were.
TEST(DrawTable, RecordsNeverHeldReadZeroedAfterLoadsAndCopies)
{
    ttempfolder dir;
    dir.write("database/basedata0.rec", bytesof({rec(2009001, 3), rec(2009002, 8), rec(2009003, 1)}));
    const auto zeroed = [](const t_s_dm& dm, int32_t n) {
        const tdraw_rec& r = dm.record(n);
        return std::all_of(r.fields, r.fields + dm_fieldcount, [](int32_t v) { return v == 0; }) && r.timelen == 0;
    };
    const auto expectloaded = [](const t_s_dm& dm) {
        ASSERT_EQ(dm.recordcount(), 3);
        EXPECT_EQ(dm.record(1).fields[0], 2009001);
        EXPECT_EQ(dm.record(2).fields[1], 8);
        EXPECT_EQ(dm.record(3).fields[0], 2009003);
    };
    t_s_dm dm = table(5000);
    for (int32_t n = 1; n <= 5000; ++n)
        std::memset(dm.editrecord(n).timetext, 'x', dm_timetextsize);
    dm.setfilename(dir.file("database/basedata0.rec"));
    ASSERT_TRUE(dm.loadfromfile());
    expectloaded(dm);
    EXPECT_TRUE(zeroed(dm, 0));
    dm.setrecordcount(1500); // past a step of the capacity
    for (int32_t n = 4; n <= 1500; ++n)
        ASSERT_TRUE(zeroed(dm, n)) << n;
    dm.setrecordcount(3);
    dm.append();
    EXPECT_TRUE(zeroed(dm, 4));

    t_s_dm copy = table(5000);
    dm.setrecordcount(3);
    dm.copyto(copy);
    expectloaded(copy);
    copy.setrecordcount(2500);
    for (int32_t n = 4; n <= 2500; ++n)
        ASSERT_TRUE(zeroed(copy, n)) << n;

    t_s_dm fresh;
    fresh.setrecordcount(1200);
    for (int32_t n = 0; n <= 1200; ++n)
        ASSERT_TRUE(zeroed(fresh, n)) << n;
}

TEST(DrawTable, CapacityMovesInStepsOfAThousand)
{
    t_s_dm dm = table(999);
    EXPECT_EQ(dm.capacity(), 1000);
    dm.append();
    EXPECT_EQ(dm.capacity(), 2000);
    dm.delete_(false); // 999 < 2000 - 1000: one step back
    EXPECT_EQ(dm.capacity(), 1000);
    EXPECT_EQ(dm.recordcount(), 999);
}

TEST(DrawTable, TimeTextKeepsFortyBytesWithoutSplittingACharacter)
{
    t_s_dm dm = table(1);
    dm.settimetext(std::string(50, '9'));
    EXPECT_EQ(dm.gettimetext(), std::string(40, '9'));
    dm.settimetext("a" + std::string("开奖开奖开奖开奖开奖开奖开奖开奖开奖开奖开奖"));
    EXPECT_EQ(dm.gettimetext(), "a开奖开奖开奖开奖开奖开奖开奖开奖开奖开"); // 39 bytes: the 20th character would split
    ttimeblock b = dm.gettimeblock();
    t_s_dm other = table(1);
    other.settimeblock(b);
    EXPECT_EQ(other.gettimetext(), dm.gettimetext());
}

TEST(DrawTable, SortAndSaveIsStableByIssueAndRoundTrips)
{
    ttempfolder dir;
    t_s_dm dm;
    dm.setfilename(dir.file("database/basedata0.rec"));
    for (auto [issue, tag] : {std::pair{5, 1}, {3, 2}, {5, 3}, {1, 4}, {3, 5}}) {
        dm.append();
        dm.setfield(0, issue);
        dm.setfield(1, tag);
    }
    dm.setrecno(2);
    dm.sortandsave();
    EXPECT_EQ(dm.state(), tdmstate::browse);
    EXPECT_EQ(dm.recno(), 2);
    t_s_dm back;
    back.setfilename(dm.filename());
    back.loadfromfile();
    ASSERT_EQ(back.recordcount(), 5);
    std::vector<std::pair<int, int>> got;
    for (back.first(); !back.eof(); back.next())
        got.emplace_back(back.field(0), back.field(1));
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 4}, {3, 2}, {3, 5}, {5, 1}, {5, 3}}));
    EXPECT_EQ(dir.read("database/basedata0.rec").size(), 5 * 288u);
}

TEST(DrawTable, FailedSaveLeavesTheOldFileIntact)
{
    ttempfolder dir;
    const std::string before = bytesof({rec(1, 1), rec(2, 2)});
    dir.write("database/basedata0.rec", before);
    t_s_dm dm;
    dm.setfilename(dir.file("database/basedata0.rec"));
    dm.loadfromfile();
    dm.append();
    dm.setfield(0, 3);
    savefileatomic_beforerename = [](const std::string&) { return false; };
    EXPECT_THROW(dm.sortandsave(), efileerror);
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(dir.read("database/basedata0.rec"), before);
    EXPECT_EQ(dm.recordcount(), 3); // memory keeps the new record
}

// A read-only draw file whose draws did not change: saving (every close does) writes
// nothing and fails nothing; a change is still written, and a refused write still fails.
TEST(DrawTable, UnchangedDrawsAreNotWrittenAgain)
{
    ttempfolder dir;
    const std::string path = dir.file("database/basedata0.rec");
    const std::string sorted = bytesof({rec(1, 1), rec(2, 2)});
    dir.write("database/basedata0.rec", sorted);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    t_s_dm dm;
    dm.setfilename(path);
    dm.loadfromfile();
    int writes = 0;
    savefileatomic_beforerename = [&](const std::string&) { return ++writes, false; };
    EXPECT_NO_THROW(dm.sortandsave());
    EXPECT_EQ(writes, 0);
    dm.edit();
    dm.setfield(1, 7);
    EXPECT_THROW(dm.sortandsave(), efileerror);
    EXPECT_EQ(dir.read("database/basedata0.rec"), sorted);

    // Out of order on disk: sorting changes the bytes, so the file is written.
    savefileatomic_beforerename = nullptr;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    dir.write("database/basedata0.rec", bytesof({rec(2, 2), rec(1, 1)}));
    dm.loadfromfile();
    dm.sortandsave();
    EXPECT_EQ(dir.read("database/basedata0.rec"), sorted);
}

TEST(DrawTable, ReadBytesArePreservedAndCopyLeavesSourceCursor)
{
    ttempfolder dir;
    tdraw_rec r = rec(7, 1);
    r.timelen = 2;
    std::memcpy(r.timetext, "abXYZ", 5); // bytes past the length are kept as read
    dir.write("database/b.rec", bytesof({r, rec(8)}));
    t_s_dm dm;
    dm.setfilename(dir.file("database/b.rec"));
    dm.loadfromfile();
    dm.setrecno(1);
    EXPECT_EQ(dm.gettimetext(), "ab");

    t_s_dm copy = table(3);
    dm.copyto(copy);
    EXPECT_EQ(dm.recno(), 1);
    EXPECT_EQ(copy.recordcount(), 2);
    EXPECT_EQ(copy.recno(), 2);
    EXPECT_EQ(copy.state(), tdmstate::edit);
    EXPECT_EQ(std::memcmp(&copy.record(1), &dm.record(1), sizeof(tdraw_rec)), 0);
}

TEST(DrawTable, CursorGuardRestoresAlsoOnError)
{
    t_s_dm dm = table(5);
    dm.setrecno(3);
    try {
        tcursorguard guard(dm);
        dm.first();
        throw erangeerror();
    } catch (const erangeerror&) {
    }
    EXPECT_EQ(dm.recno(), 3);
    dm.last();
    dm.next(); // Eof on the last record
    {
        tcursorguard guard(dm);
        dm.first();
    }
    EXPECT_EQ(dm.recno(), 5);
    EXPECT_TRUE(dm.eof());
}

// The table counts its own changes: every method that changes a record, the count or the
// order adds to it, and no move of the cursor does.
TEST(DrawTable, EveryChangeOfTheRecordsIsCountedAndNoMoveOfTheCursor)
{
    struct tcase {
        const char* what;
        void (*run)(t_s_dm&);
        bool changes;
    };
    const tcase cases[] = {
        {"setfield in edit state", [](t_s_dm& dm) { dm.edit(), dm.setfield(2, 9); }, true},
        {"setfield in key state", [](t_s_dm& dm) { dm.setkey(), dm.setfield(0, 2); }, false},
        {"settimetext", [](t_s_dm& dm) { dm.settimetext("x"); }, true},
        {"settimeblock", [](t_s_dm& dm) { dm.settimeblock(ttimeblock{}); }, true},
        {"editrecord", [](t_s_dm& dm) { dm.editrecord(1).fields[3] = 4; }, true},
        {"append", [](t_s_dm& dm) { dm.append(); }, true},
        {"delete_", [](t_s_dm& dm) { dm.delete_(false); }, true},
        {"setrecordcount", [](t_s_dm& dm) { dm.setrecordcount(1); }, true},
        {"clear", [](t_s_dm& dm) { dm.clear(); }, true},
        {"clearall", [](t_s_dm& dm) { dm.clearall(false); }, true},
        {"copyto it", [](t_s_dm& dm) { table(3).copyto(dm); }, true},
        {"cursor moves", [](t_s_dm& dm) { dm.first(), dm.next(), dm.last(), dm.prior(), dm.moveby(-1), dm.setrecno(3); }, false},
        {"reads", [](t_s_dm& dm) { (void)dm.record(1), (void)dm.field(1), (void)dm.gettimetext(), (void)dm.issues(); }, false},
        {"gotokey", [](t_s_dm& dm) { dm.setkey(), dm.setfield(0, 2), (void)dm.gotokey(); }, false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        t_s_dm dm = table(3);
        const uint64_t before = dm.changes();
        c.run(dm);
        EXPECT_EQ(dm.changes() != before, c.changes);
    }
}

// A table knows, without reading it, whether its file still holds it: not after a change,
// not when its records were read out of order, not when the file on disk is another one or
// was written to since.
TEST(DrawTable, ItKnowsWhetherItsFileStillHoldsIt)
{
    ttempfolder dir;
    const std::string path = dir.file("database/basedata0.rec");
    const std::string sorted = bytesof({rec(1, 1), rec(2, 2), rec(3, 3)});
    dir.write("database/basedata0.rec", sorted);
    t_s_dm dm;
    dm.setfilename(path);
    dm.loadfromfile();
    EXPECT_TRUE(dm.savedondisk());
    dm.setrecno(2);
    dm.edit();
    dm.setfield(1, 2); // the same value: counted all the same
    EXPECT_FALSE(dm.savedondisk());
    dm.sortandsave();
    EXPECT_TRUE(dm.savedondisk());

    dir.write("database/basedata0.rec", bytesof({rec(3, 3), rec(1, 1), rec(2, 2)}));
    // Its time as a write a moment later gives it (the clock of file times is coarse).
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
    EXPECT_FALSE(dm.savedondisk()) << "written to by another program";
    dm.loadfromfile();
    EXPECT_FALSE(dm.savedondisk()) << "read out of issue order";
    dm.sortandsave();
    EXPECT_EQ(dir.read("database/basedata0.rec"), sorted);
    EXPECT_TRUE(dm.savedondisk());

    const std::string other = dir.file("other.rec");
    dir.write("other.rec", sorted);
    std::filesystem::rename(other, path);
    EXPECT_FALSE(dm.savedondisk()) << "another file with the same bytes";
}

// A draw file another program replaced or appended to while the table was in memory is kept
// by the next whole save, under the next free backup name, as a hard link of that very file;
// and the table appends no draw to such a file.
TEST(DrawTable, AFileChangedUnderTheTableIsKeptByTheNextWholeSave)
{
    struct tcase {
        const char* what;
        bool replaced; // else appended to in place
    };
    for (const tcase c : {tcase{"replaced", true}, tcase{"appended to", false}}) {
        SCOPED_TRACE(c.what);
        ttempfolder dir;
        const std::string path = dir.file("database/basedata0.rec");
        dir.write("database/basedata0.rec", bytesof({rec(1, 1), rec(2, 2)}));
        dir.write("database/basedata0.rec.bak", "older");
        t_s_dm dm;
        dm.setfilename(path);
        dm.loadfromfile();
        std::string theirs;
        if (c.replaced) {
            theirs = bytesof({rec(1, 1), rec(7, 7)});
            dir.write("new.rec", theirs);
            std::filesystem::rename(dir.file("new.rec"), path);
        } else {
            theirs = bytesof({rec(1, 1), rec(2, 2), rec(5, 5)});
            std::ofstream(path, std::ios::binary | std::ios::app) << theirs.substr(2 * sizeof(tdraw_rec));
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        dm.append();
        dm.setfield(0, 9);
        EXPECT_EQ(dm.appendlast(), tappend::notasexpected);
        EXPECT_EQ(dir.read("database/basedata0.rec"), theirs);
        tsaveover kept;
        dm.sortandsave(kept);
        EXPECT_EQ(kept.backup, path + ".bak1");
        EXPECT_FALSE(kept.held);
        struct stat backup {};
        ASSERT_EQ(::stat(kept.backup.c_str(), &backup), 0);
        EXPECT_EQ(backup.st_ino, before.st_ino) << "the file itself, not a copy";
        EXPECT_EQ(dir.read("database/basedata0.rec.bak1"), theirs);
        EXPECT_EQ(dir.read("database/basedata0.rec.bak"), "older");
        EXPECT_EQ(dir.read("database/basedata0.rec"), bytesof({rec(1, 1), rec(2, 2), rec(9)}));
        // The program's own file is not kept again.
        dm.append();
        dm.setfield(0, 10);
        EXPECT_EQ(dm.appendlast(), tappend::written);
        dm.setrecno(1);
        dm.edit();
        dm.setfield(1, 5);
        dm.sortandsave(kept);
        EXPECT_EQ(kept.backup, "");
        EXPECT_FALSE(std::filesystem::exists(path + ".bak2"));
    }
}

// The draws added since the file held the table go to its end together, once they all sort
// after its last draw and none of its own changed; otherwise nothing is appended.
TEST(DrawTable, TheDrawsAddedSinceTheFileHeldTheTableAreAppendedTogether)
{
    struct tcase {
        const char* what;
        std::vector<int32_t> added;
        bool editfirst; // a draw the file holds changed as well
        tappend result;
    };
    const tcase cases[] = {
        {"two after the last", {3, 4}, false, tappend::written},
        {"one before the last", {3, 1}, false, tappend::notasexpected},
        {"after the last, and an edit", {3, 4}, true, tappend::notasexpected},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        ttempfolder dir;
        const std::string original = bytesof({rec(1, 1), rec(2, 2)});
        dir.write("database/basedata0.rec", original);
        t_s_dm dm;
        dm.setfilename(dir.file("database/basedata0.rec"));
        dm.loadfromfile();
        for (const int32_t issue : c.added) {
            dm.append();
            dm.setfield(0, issue);
        }
        if (c.editfirst) {
            dm.setrecno(1);
            dm.edit();
            dm.setfield(1, 9);
        }
        EXPECT_EQ(dm.appendlast(), c.result);
        if (c.result == tappend::written) {
            EXPECT_EQ(dir.read("database/basedata0.rec"), bytesof({rec(1, 1), rec(2, 2), rec(3), rec(4)}));
            EXPECT_TRUE(dm.savedondisk());
        } else {
            EXPECT_EQ(dir.read("database/basedata0.rec"), original);
        }
    }
}

#include "u_codec.h"
#include "u_compression.h"
#include "u_files.h"
#include "u_leftovers.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string int32le(int32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return s;
}

std::string zstream(const std::string& data)
{
    uLongf n = compressBound(data.size());
    std::string out(n, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(data.data()), data.size(), 9);
    out.resize(n);
    return out;
}

// A packed file built by hand: each entry is (index line, data).
std::string archive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string index, data;
    for (const auto& [line, bytes] : entries) {
        index += line + "\r\n";
        data += bytes;
    }
    return std::string("\x03zsf\x01", 5) + int32le(static_cast<int32_t>(index.size())) + index + data;
}

class Sst : public ::testing::Test {
protected:
    ttempfolder dir;
    std::string save = dir.file("save");
    std::string packed = dir.file("cfg.sst");
};

TEST_F(Sst, AnEmptyFolderPacksToTheBareHeader)
{
    EXPECT_EQ(compressfolder(save + "/", packed), sst_packed);
    EXPECT_EQ(dir.read("cfg.sst"), std::string("\x03\x7A\x73\x66\x01\x00\x00\x00\x00", 9));
    EXPECT_EQ(uncompressfolder(save, packed), 0);
}

TEST_F(Sst, SubfoldersPackAndUnpackToIdenticalBytes)
{
    std::string big;
    for (int i = 0; i < 100000; ++i)
        big += static_cast<char>(i * 7919 % 251);
    dir.write("save/datainfo.ini", "[normal]\r\nb_min_tray=1\r\n");
    dir.write("save/tdsh/方案.txt", utf8togbk("定胆杀号"));
    dir.write("save/tdsh/big.bin", big);
    dir.write("save/empty.txt", "");
    ASSERT_EQ(compressfolder(save, packed), sst_packed);

    const std::string bytes = dir.read("cfg.sst");
    const std::size_t l = static_cast<unsigned char>(bytes[5]) | static_cast<unsigned char>(bytes[6]) << 8;
    const std::string index = gbktoutf8(bytes.substr(9, l));
    EXPECT_EQ(index.substr(0, index.find('|')), "datainfo.ini");
    EXPECT_NE(index.find("\r\ntdsh\\方案.txt|"), std::string::npos) << index;

    const std::string other = dir.file("other");
    EXPECT_EQ(uncompressfolder(other, packed), 4);
    EXPECT_EQ(snapshot(other), snapshot(save));
    // Packing the copy again gives the same file.
    ASSERT_EQ(compressfolder(other, dir.file("again.sst")), sst_packed);
    EXPECT_EQ(dir.read("again.sst"), bytes);
}

TEST_F(Sst, UnpackingReplacesPackedFilesAndLeavesOthers)
{
    dir.write("save/a.ini", "new");
    ASSERT_EQ(compressfolder(save, packed), sst_packed);
    dir.write("save/a.ini", "old");
    dir.write("save/keep.txt", "mine");
    EXPECT_EQ(uncompressfolder(save, packed), 1);
    EXPECT_EQ(dir.read("save/a.ini"), "new");
    EXPECT_EQ(dir.read("save/keep.txt"), "mine");
}

TEST_F(Sst, AnEntryFromWindowsReplacesTheFileOfAnyCase)
{
    dir.write("save/DataInfo.ini", "old");
    dir.write("cfg.sst", archive({{"datainfo.ini|" + std::to_string(zstream("new").size()), zstream("new")}}));
    EXPECT_EQ(uncompressfolder(save, packed), 1);
    EXPECT_EQ(snapshot(save), (std::map<std::string, std::string>{{"DataInfo.ini", "new"}}));
}

TEST_F(Sst, ReturnCodesOfTheHeader)
{
    struct tcase {
        const char* name;
        std::string bytes;
        int32_t result;
    };
    const tcase cases[] = {
        {"four bytes", std::string("\x03zsf", 4), sst_missing},
        {"first byte not 3", std::string("\x04zsf\x01\0\0\0\0", 9), sst_badtag},
        {"tag not zsf", std::string("\x03zsg\x01\0\0\0\0", 9), sst_badtag},
        {"version 2", std::string("\x03zsf\x02\0\0\0\0", 9), sst_badversion},
        {"wrong tag and version 2", std::string("\x04zsf\x02\0\0\0\0", 9), sst_badversion},
        {"no index length", std::string("\x03zsf\x01\0", 6), sst_damaged},
        {"index longer than the file", std::string("\x03zsf\x01\x10\0\0\0ab", 11), sst_damaged},
        {"negative index length", std::string("\x03zsf\x01\xFF\xFF\xFF\xFF", 9), sst_damaged},
    };
    dir.write("save/a.ini", "mine");
    for (const tcase& c : cases) {
        dir.write("cfg.sst", c.bytes);
        EXPECT_EQ(uncompressfolder(save, packed), c.result) << c.name;
    }
    EXPECT_EQ(uncompressfolder(save, dir.file("none.sst")), sst_missing);
    EXPECT_EQ(snapshot(dir.path()).size(), 4u); // database/, save/, save/a.ini, cfg.sst
    EXPECT_EQ(dir.read("save/a.ini"), "mine");
}

TEST_F(Sst, LinesWithoutDataUnpackNothingButCount)
{
    const std::string z = zstream("x");
    dir.write("cfg.sst", archive({{"nobar", ""}, {"zero.txt|0", ""}, {"bad.txt|abc", ""}, {"x.txt|" + std::to_string(z.size()), z}}));
    EXPECT_EQ(uncompressfolder(save, packed), 4);
    EXPECT_EQ(snapshot(save), (std::map<std::string, std::string>{{"x.txt", "x"}}));
}

TEST_F(Sst, AnUnsafeOrDamagedArchiveWritesNothingAnywhere)
{
    const std::string z = zstream("evil");
    const std::string n = std::to_string(z.size());
    const std::string good = zstream("fine");
    const std::string gn = std::to_string(good.size());
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"dot dot", archive({{"a.ini|" + gn, good}, {"..\\escape.txt|" + n, z}})},
        {"dot dot inside", archive({{"a.ini|" + gn, good}, {"sub\\..\\..\\escape.txt|" + n, z}})},
        {"absolute", archive({{"a.ini|" + gn, good}, {"/tmp/escape.txt|" + n, z}})},
        {"drive letter", archive({{"a.ini|" + gn, good}, {"C:\\escape.txt|" + n, z}})},
        {"empty segment", archive({{"a.ini|" + gn, good}, {"sub\\\\escape.txt|" + n, z}})},
        {"length past the end", archive({{"a.ini|" + gn, good}, {"b.ini|" + std::to_string(z.size() + 1), z}})},
        {"damaged stream", archive({{"a.ini|" + gn, good}, {"b.ini|" + n, z.substr(0, 4) + "\x7F\x7F" + z.substr(6)}})},
        {"cut stream", archive({{"a.ini|" + gn, good}, {"b.ini|5", z.substr(0, 5)}})},
        {"stream and more", archive({{"a.ini|" + gn, good}, {"b.ini|" + std::to_string(z.size() + 2), z + "xx"}})},
        {"file where a folder must go", archive({{"a.ini|" + gn, good}, {"keep.txt\\x|" + n, z}})},
        {"folder where a file must go", archive({{"a.ini|" + gn, good}, {"sub|" + n, z}})},
    };
    dir.write("save/keep.txt", "mine");
    dir.write("save/sub/inner.txt", "inner");
    const auto before = snapshot(dir.path());
    for (const auto& [name, bytes] : cases) {
        dir.write("cfg.sst", bytes);
        EXPECT_EQ(uncompressfolder(save, packed), sst_damaged) << name;
        auto after = snapshot(dir.path());
        after.erase("cfg.sst");
        EXPECT_EQ(after, before) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() + "../escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escape.txt"));
}

TEST_F(Sst, AnEntryInflatingPastTheCapIsRefusedAndNothingIsWritten)
{
    // A few kilobytes that inflate to one byte more than the cap of one file.
    const tsstlimits limits;
    const std::string bomb = zstream(std::string(static_cast<std::size_t>(limits.entry) + 1, '\0'));
    ASSERT_LT(bomb.size(), 200000u);
    dir.write("save/datainfo.ini", "[normal]\r\n");
    dir.write("cfg.sst", archive({{"lwrset.lwr|" + std::to_string(bomb.size()), bomb}}));
    const auto before = snapshot(dir.path());
    EXPECT_EQ(uncompressfolder(save, packed), sst_damaged);
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(Sst, TheCapsOfOneFileAndOfAllFilesHoldToTheByte)
{
    const std::string k = zstream(std::string(1000, 'k'));
    const std::string line = "|" + std::to_string(k.size());
    const std::string three = archive({{"a" + line, k}, {"b" + line, k}, {"c" + line, k}});
    struct tcase {
        int64_t entry, total;
        int32_t files, result;
    };
    for (const tcase& c : {tcase{1000, 3000, 3, 3}, tcase{999, 3000, 3, sst_damaged}, tcase{1000, 2999, 3, sst_damaged},
                           tcase{1000, 3000, 2, sst_damaged}}) {
        fs::remove_all(save);
        dir.write("cfg.sst", three);
        EXPECT_EQ(uncompressfolder(save, packed, {c.entry, c.total, c.files}), c.result) << c.entry << " " << c.total;
        EXPECT_EQ(snapshot(save).size(), c.result > 0 ? 3u : 0u);
    }
}

TEST_F(Sst, AnIndexOfMoreFilesThanTheCapIsRefusedAndNothingIsWritten)
{
    // Empty streams of 8 bytes each: half a megabyte would put ten thousand files into save.
    const std::string empty = zstream("");
    ASSERT_EQ(empty.size(), 8u);
    std::vector<std::pair<std::string, std::string>> entries;
    for (int32_t i = 0; i <= tsstlimits{}.files; ++i)
        entries.emplace_back("f" + std::to_string(i) + "|8", empty);
    dir.write("save/keep.txt", "mine");
    dir.write("cfg.sst", archive(entries));
    const auto before = snapshot(dir.path());
    EXPECT_EQ(uncompressfolder(save, packed), sst_damaged);
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(Sst, ASymbolicLinkCannotLeadAnEntryOutOfTheFolder)
{
    const std::string outside = dir.file("outside");
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, save + "/link");
    const std::string z = zstream("evil");
    dir.write("cfg.sst", archive({{"link\\x.txt|" + std::to_string(z.size()), z}}));
    EXPECT_EQ(uncompressfolder(save, packed), sst_damaged);
    EXPECT_TRUE(fs::is_empty(outside));
    // Packing does not follow it either.
    ASSERT_EQ(compressfolder(save, packed), sst_packed);
    EXPECT_EQ(dir.read("cfg.sst").size(), 9u);
}

TEST_F(Sst, PackingResults)
{
    EXPECT_EQ(compressfolder(dir.file("nosuchfolder"), packed), sst_nofolder);
    EXPECT_FALSE(fileexists(packed));
    EXPECT_EQ(compressfolder(save, dir.file("nosuchfolder/cfg.sst")), sst_notwritten);
}

TEST_F(Sst, FileStreams)
{
    std::string out = "prefix";
    EXPECT_EQ(compressfile(dir.file("none"), out), -1);
    EXPECT_EQ(out, "prefix");
    dir.write("save/a.txt", "hello hello hello");
    const int32_t n = compressfile(dir.file("save/a.txt"), out);
    ASSERT_GT(n, 0);
    EXPECT_EQ(out.size(), 6u + static_cast<std::size_t>(n));
    EXPECT_EQ(decompressfile(dir.file("x/y/a.txt"), std::string_view(out).substr(6)), 17);
    EXPECT_EQ(dir.read("x/y/a.txt"), "hello hello hello");

    dir.write("x/y/b.txt", "kept");
    EXPECT_EQ(decompressfile(dir.file("x/y/b.txt"), ""), -1);
    EXPECT_EQ(decompressfile(dir.file("x/y/b.txt"), "not a stream"), -1);
    EXPECT_EQ(dir.read("x/y/b.txt"), "kept");
    EXPECT_EQ(snapshot(dir.file("x")).size(), 3u); // no temporary file left: y/, a.txt, b.txt
}

// An unpacked file gets the mode every save gives: a new one rw-r--r--, a replaced one the
// mode it had.
TEST_F(Sst, UnpackedFilesGetTheModeOfOtherSaves)
{
    dir.write("save/a.txt", "hello");
    std::string out;
    ASSERT_GT(compressfile(dir.file("save/a.txt"), out), 0);
    const auto mode = [&](const std::string& relative) {
        struct stat st {};
        EXPECT_EQ(::stat(dir.file(relative).c_str(), &st), 0) << relative;
        return st.st_mode & 07777;
    };
    ASSERT_EQ(decompressfile(dir.file("new/a.txt"), out), 5);
    EXPECT_EQ(mode("new/a.txt"), 0644u);
    dir.write("old/a.txt", "before");
    ::chmod(dir.file("old/a.txt").c_str(), 0640);
    ASSERT_EQ(decompressfile(dir.file("old/a.txt"), out), 5);
    EXPECT_EQ(mode("old/a.txt"), 0640u);
    EXPECT_EQ(dir.read("old/a.txt"), "hello");
}

TEST(StrBeforeAfter, SplitAtTheFirstSeparator)
{
    EXPECT_EQ(strbefore("a|b|c", "|"), "a");
    EXPECT_EQ(strafter("a|b|c", "|"), "b|c");
    EXPECT_EQ(strbefore("abc", "|"), "");
    EXPECT_EQ(strafter("abc", "|"), "");
    EXPECT_EQ(strbefore("key==value", "=="), "key");
    EXPECT_EQ(strafter("key==value", "=="), "value");
    EXPECT_EQ(strafter("a|", "|"), "");
}

TEST(DeleteFolder, RemovesTheTreeButNeverFollowsALink)
{
    ttempfolder dir;
    dir.write("keep/precious.txt", "x");
    dir.write("gone/a.txt", "a");
    dir.write("gone/sub/deeper/b.txt", "b");
    fs::create_directory_symlink(dir.file("keep"), dir.file("gone/link"));
    deletefolder(dir.file("gone/"));
    EXPECT_FALSE(fs::exists(dir.file("gone")));
    EXPECT_EQ(dir.read("keep/precious.txt"), "x");
    deletefolder(dir.file("nosuch")); // nothing to do, no error
}

} // namespace

TEST_F(Sst, AFileFailingTheCheckRefusesTheWholeLoadAndChangesNothing)
{
    dir.write("save/a.ini", "mine a");
    dir.write("save/b.xml", "mine b");
    const std::string a = zstream("new a"), b = zstream("<cut");
    dir.write("cfg.sst", archive({{"a.ini|" + std::to_string(a.size()), a}, {"b.xml|" + std::to_string(b.size()), b}}));
    const auto before = snapshot(dir.path());
    std::vector<std::string> checked;
    const tsstcheck check = [&](const std::string& relative, const std::string& file) {
        checked.push_back(relative + "=" + *readfilebytes(file));
        return relative == "b.xml" ? std::string("b.xml is cut") : std::string();
    };
    tsstunpack unpack;
    EXPECT_EQ(uncompressfolder(save, packed, {}, check, &unpack), sst_refused);
    EXPECT_EQ(unpack.refusal, "b.xml is cut");
    EXPECT_EQ(checked, (std::vector<std::string>{"a.ini=new a", "b.xml=<cut"}));
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(Sst, TheReplacedFolderIsKeptWholeBesideTheNewOne)
{
    dir.write("save/a.ini", "mine a");
    dir.write("save/keep/c.txt", "mine c");
    const std::string a = zstream("new a");
    dir.write("cfg.sst", archive({{"a.ini|" + std::to_string(a.size()), a}}));
    const auto before = snapshot(save);
    tsstunpack unpack;
    EXPECT_EQ(uncompressfolder(save, packed, {}, {}, &unpack), 1);
    EXPECT_EQ(unpack.backup, save + ".bak");
    EXPECT_EQ(snapshot(save + ".bak"), before);
    EXPECT_EQ(snapshot(save), (std::map<std::string, std::string>{{"a.ini", "new a"}, {"keep/", ""}, {"keep/c.txt", "mine c"}}));
    // The next load keeps the folder it replaces under the next free name.
    EXPECT_EQ(uncompressfolder(save, packed, {}, {}, &unpack), 1);
    EXPECT_EQ(unpack.backup, save + ".bak1");
    EXPECT_EQ(snapshot(save + ".bak"), before);
    // Nothing of the staging is left beside them.
    EXPECT_EQ(snapshot(dir.path()).count("save.bak1/a.ini"), 1u);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// A pack holds only what a load with the same limits brings back byte for byte: each file
// that would not come back as it is is listed, with why, and left out.
TEST_F(Sst, WhatCouldNotComeBackAsItIsIsListedAndLeftOut)
{
    const tsstlimits limits{.entry = 100};
    const auto cap = [](const std::string& relative) { return relative == "small.ini" ? int64_t{10} : int64_t{1} << 30; };
    struct tcase {
        std::string relative;
        std::optional<tsstunfitkind> kind; // none: packed
        std::string other = {};
    };
    const tcase cases[] = {
        {"good.txt", std::nullopt},
        {"笔记😀.txt", tsstunfitkind::gbk},
        {"한글.zh", tsstunfitkind::gbk},
        {"가나.zh", tsstunfitkind::gbk},
        {"\xFF\xFE.txt", tsstunfitkind::gbk},
        {"a|b.txt", tsstunfitkind::name},
        {"a\\b.txt", tsstunfitkind::name},
        {"a\rb.txt", tsstunfitkind::name},
        {"a\nb.txt", tsstunfitkind::name},
        {"c:d.txt", tsstunfitkind::name},
        {"dir|x/f.txt", tsstunfitkind::name},
        {"big.bin", tsstunfitkind::toolarge},
        {"small.ini", tsstunfitkind::toolarge},
        {"A.txt", std::nullopt},
        {"a.txt", tsstunfitkind::samename, "A.txt"},
        {"Tdsh/x.txt", std::nullopt},
        {"tdsh/y.txt", tsstunfitkind::samename, "Tdsh"},
        {"TDSH2", std::nullopt}, // a file where the other has a folder
        {"tdsh2/z.txt", tsstunfitkind::samename, "TDSH2"},
    };
    for (const tcase& c : cases)
        dir.write("save/" + c.relative, c.relative == "big.bin" ? std::string(101, 'b') : "content of " + c.relative);
    std::map<std::string, tsstunfit> listed;
    for (const tsstunfit& f : unpackablefiles(save, limits, {.cap = cap, .check = {}, .own = {}}))
        listed.emplace(f.relative, f);
    auto kept = snapshot(save);
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.relative);
        const auto it = listed.find(c.relative);
        ASSERT_EQ(it != listed.end(), c.kind.has_value());
        if (!c.kind)
            continue;
        EXPECT_EQ(it->second.kind, *c.kind);
        EXPECT_EQ(it->second.other, c.other);
        EXPECT_EQ(it->second.cap, c.relative == "big.bin" ? 100 : c.relative == "small.ini" ? 10 : 0);
        kept.erase(c.relative);
    }
    EXPECT_EQ(listed.size(), 15u);
    for (const char* emptied : {"tdsh/", "dir|x/", "tdsh2/"})
        kept.erase(emptied);

    dir.write("cfg.sst", "an older pack");
    ASSERT_EQ(compressfolder(save, packed, limits, {.cap = cap, .check = {}, .own = {}}), sst_packed);
    const std::string other = dir.file("other");
    ASSERT_GT(uncompressfolder(other, packed, limits), 0);
    EXPECT_EQ(snapshot(other), kept);
}

// Files that together are more than a load takes are not packed at all, and an older pack
// of that name stays as it was.
TEST_F(Sst, APackALoadWouldRefuseIsNotWritten)
{
    dir.write("save/a.txt", std::string(60, 'a'));
    dir.write("save/b/c.txt", std::string(60, 'c'));
    for (const tsstlimits limits : {tsstlimits{.total = 119}, tsstlimits{.files = 1}, tsstlimits{.packed = 40}}) {
        dir.write("cfg.sst", "an older pack");
        EXPECT_EQ(compressfolder(save, packed, limits), sst_toolarge);
        EXPECT_EQ(dir.read("cfg.sst"), "an older pack");
    }
    for (const tsstlimits limits : {tsstlimits{.total = 120}, tsstlimits{.files = 2}}) {
        ASSERT_EQ(compressfolder(save, packed, limits), sst_packed);
        EXPECT_EQ(uncompressfolder(dir.file("other"), packed, limits), 2);
    }
}

// Of two paths alike but for case the program's own spelling is packed, whichever comes first,
// and a file the load's own check refuses is listed with why and left out.
TEST_F(Sst, TheProgramsSpellingIsKeptAndWhatTheCheckRefusesIsLeftOut)
{
    for (const char* f : {"TDSH/a.txt", "tdsh/a.txt", "Zz.txt", "zz.txt", "bad.ini", "good.ini"})
        dir.write(std::string("save/") + f, f);
    const tsstrules rules{
        .cap = {},
        .check = [](const std::string& relative, const std::string& file) {
            return relative == "bad.ini" && *readfilebytes(file) == "bad.ini" ? std::string("bad.ini is bad。") : std::string();
        },
        .own = [](const std::string& relative) { return relative.starts_with("tdsh/") || relative == "zz.txt"; },
    };
    std::map<std::string, tsstunfit> listed;
    for (const tsstunfit& f : unpackablefiles(save, {}, rules))
        listed.emplace(f.relative, f);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.at("TDSH/a.txt").kind, tsstunfitkind::samename);
    EXPECT_EQ(listed.at("TDSH/a.txt").other, "tdsh");
    EXPECT_EQ(listed.at("Zz.txt").other, "zz.txt");
    EXPECT_EQ(listed.at("bad.ini").kind, tsstunfitkind::refused);
    EXPECT_EQ(listed.at("bad.ini").why, "bad.ini is bad。");

    ASSERT_EQ(compressfolder(save, packed, {}, rules), sst_packed);
    const std::string other = dir.file("other");
    ASSERT_EQ(uncompressfolder(other, packed), 3);
    EXPECT_EQ(snapshot(other), (std::map<std::string, std::string>{
                                   {"good.ini", "good.ini"}, {"tdsh/", ""}, {"tdsh/a.txt", "tdsh/a.txt"}, {"zz.txt", "zz.txt"}}));
}

// Every temporary name beside a file stays within the 255-byte name limit: a file of a name
// of 253 bytes (83 Chinese characters) is saved, unpacked and packed back; names of a common
// beginning keep temporaries of their own.
TEST_F(Sst, AFileOfALongNameIsSavedUnpackedAndPackedBack)
{
    std::string name;
    for (int i = 0; i < 83; ++i)
        name += "汉";
    name += ".txt";
    ASSERT_EQ(name.size(), 253u);
    dir.write("save/x", "");
    EXPECT_TRUE(savefileatomic(dir.file("save/" + name), "saved"));
    EXPECT_EQ(decompressfile(dir.file("save/" + name), zstream("unpacked")), 8);
    ASSERT_EQ(compressfolder(save, packed), sst_packed);
    ASSERT_GT(uncompressfolder(save, packed), 0);
    EXPECT_EQ(dir.read("save/" + name), "unpacked");

    for (const std::string_view marker : {leftover_tempmarker, leftover_stagingmarker}) {
        const std::string a = tempbeside(dir.file(name), marker), b = tempbeside(dir.file(name + "b"), marker);
        const std::string fa = fs::path(a).filename().string(), fb = fs::path(b).filename().string();
        EXPECT_LE(fa.size(), 255u);
        EXPECT_LE(fb.size(), 255u);
        EXPECT_NE(fa, fb);
        EXPECT_TRUE(gbktoutf8(utf8togbk(fa)) == fa) << "no character cut in half";
        EXPECT_TRUE(marker == leftover_tempmarker ? isleftovertempfile(fa) : isleftoverstaging(fa));
        EXPECT_EQ(fs::path(a).parent_path(), fs::path(dir.file(name)).parent_path());
    }
    EXPECT_EQ(fs::path(tempbeside(dir.file("a.ini"), leftover_tempmarker)).filename(), ".a.ini.tmpXXXXXX");
}

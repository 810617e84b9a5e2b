#include "u_codec.h"
#include "u_compression.h"
#include "u_files.h"
#include "u_gstext.h"
#include "u_leftovers.h"
#include "ziz_killedswap.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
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
    EXPECT_EQ(uncompressfolder(save, packed), sst_nothingtoload);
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

// A pack of which no entry would be written has nothing to load: refused before anything is
// made, each reason counted (reserved names, entries under a program file's name, lines
// without data or without "|", an empty index); one entry that is written beside them loads.
TEST_F(Sst, APackWithNothingToWriteIsRefusedWithItsReasonsAndTouchesNothing)
{
    const std::string z = zstream("x");
    const auto entry = [&z](const std::string& path) { return std::pair<std::string, std::string>(path + "|" + std::to_string(z.size()), z); };
    const auto bare = [](const std::string& line) { return std::pair<std::string, std::string>(line, ""); };
    const auto programpath = [](const std::string& relative) {
        return relative == "datainfo.ini" ? tsstprogrampath::file : tsstprogrampath::none;
    };
    struct tcase {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> reserved, leftout;
        std::size_t dataless;
    };
    const tcase cases[] = {
        {"a marker and an entry under a program file", {entry(".save.swap"), entry("datainfo.ini\\x.txt")}, {".save.swap"},
         {"datainfo.ini/x.txt"}, 0},
        {"entries under a program file only", {entry("datainfo.ini\\x.txt"), entry("datainfo.ini\\y\\z.txt")}, {},
         {"datainfo.ini/x.txt", "datainfo.ini/y/z.txt"}, 0},
        {"every entry of length 0", {bare("a.txt|0"), bare("b.txt|0")}, {}, {}, 2},
        {"lines without a bar", {bare("a.txt"), bare("b.txt")}, {}, {}, 2},
        {"an empty index", {}, {}, {}, 0},
    };
    dir.write("save/datainfo.ini", "[normal]\r\n");
    const auto before = snapshot(dir.path());
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("cfg.sst", archive(c.entries));
        tsstunpack unpack;
        EXPECT_EQ(uncompressfolder(save, packed, {}, {}, &unpack, programpath), sst_nothingtoload);
        EXPECT_EQ(unpack.reserved, c.reserved);
        EXPECT_EQ(unpack.leftout, c.leftout);
        EXPECT_EQ(unpack.dataless, c.dataless);
        auto after = snapshot(dir.path());
        after.erase("cfg.sst");
        EXPECT_EQ(after, before);

        std::vector<std::pair<std::string, std::string>> withone = c.entries;
        withone.push_back(entry("user.txt"));
        dir.write("cfg.sst", archive(withone));
        EXPECT_EQ(uncompressfolder(save, packed, {}, {}, nullptr, programpath), static_cast<int32_t>(withone.size()));
        EXPECT_EQ(dir.read("save/user.txt"), "x");
        fs::remove(dir.file("save/user.txt"));
        fs::remove_all(dir.file("save.bak"));
    }
}

TEST_F(Sst, AnUnsafeOrDamagedArchiveWritesNothingAnywhere)
{
    const std::string z = zstream("evil");
    const std::string n = std::to_string(z.size());
    const std::string good = zstream("fine");
    const std::string gn = std::to_string(good.size());
    struct tcase {
        const char* name;
        std::string bytes;
        int32_t result = sst_damaged;
    };
    // A sound index whose entry has no place in the folder is told apart from damage.
    const std::vector<tcase> cases = {
        {"dot dot", archive({{"a.ini|" + gn, good}, {"..\\escape.txt|" + n, z}}), sst_unplaceable},
        {"dot dot inside", archive({{"a.ini|" + gn, good}, {"sub\\..\\..\\escape.txt|" + n, z}}), sst_unplaceable},
        {"absolute", archive({{"a.ini|" + gn, good}, {"/tmp/escape.txt|" + n, z}}), sst_unplaceable},
        {"drive letter", archive({{"a.ini|" + gn, good}, {"C:\\escape.txt|" + n, z}}), sst_unplaceable},
        {"empty segment", archive({{"a.ini|" + gn, good}, {"sub\\\\escape.txt|" + n, z}})},
        {"length past the end", archive({{"a.ini|" + gn, good}, {"b.ini|" + std::to_string(z.size() + 1), z}})},
        {"damaged stream", archive({{"a.ini|" + gn, good}, {"b.ini|" + n, z.substr(0, 4) + "\x7F\x7F" + z.substr(6)}})},
        {"cut stream", archive({{"a.ini|" + gn, good}, {"b.ini|5", z.substr(0, 5)}})},
        {"stream and more", archive({{"a.ini|" + gn, good}, {"b.ini|" + std::to_string(z.size() + 2), z + "xx"}})},
        {"file where a folder must go", archive({{"a.ini|" + gn, good}, {"keep.txt\\x|" + n, z}}), sst_unplaceable},
        {"folder where a file must go", archive({{"a.ini|" + gn, good}, {"sub|" + n, z}}), sst_unplaceable},
        {"damage after a path outside", archive({{"..\\escape.txt|" + n, z}, {"b.ini|" + std::to_string(z.size() + 1), z}})},
    };
    dir.write("save/keep.txt", "mine");
    dir.write("save/sub/inner.txt", "inner");
    const auto before = snapshot(dir.path());
    for (const tcase& c : cases) {
        dir.write("cfg.sst", c.bytes);
        EXPECT_EQ(uncompressfolder(save, packed), c.result) << c.name;
        auto after = snapshot(dir.path());
        after.erase("cfg.sst");
        EXPECT_EQ(after, before) << c.name;
    }
    EXPECT_FALSE(fs::exists(dir.path() + "../escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escape.txt"));
}

// An entry that has no place in the folder is named with why and with what stands in its way,
// as the folder spells it, and nothing is written: a file where the pack has a folder (in the
// folder or earlier in the pack), a folder where it has a file, a link on its path (inside the
// folder or out of it, a link to a file too), a path leading outside.
TEST_F(Sst, AnEntryWithoutAPlaceIsNamedWithWhatStandsInItsWay)
{
    const std::string z = zstream("unchecked");
    const std::string n = "|" + std::to_string(z.size());
    const std::string outside = dir.file("outside");
    fs::create_directories(outside);
    dir.write("save/tdsh/hmsh0.txt", "mine");
    dir.write("save/ZBZHXT_5.TXT", "a program file");
    dir.write("save/sub/inner.txt", "inner");
    fs::create_directory_symlink("tdsh", save + "/alias");
    fs::create_directory_symlink(outside, save + "/Out");
    fs::create_symlink("tdsh/hmsh0.txt", save + "/last.txt");
    struct tcase {
        std::vector<std::string> entries; // the last one has no place
        tsstunplacedkind why;
        std::string blocker;
    };
    const tcase cases[] = {
        {{"zbzhxt_5.txt\\mine.txt"}, tsstunplacedkind::file, "ZBZHXT_5.TXT"},
        {{"sub\\inner.txt\\deeper.txt"}, tsstunplacedkind::file, "sub/inner.txt"},
        {{"SUB"}, tsstunplacedkind::folder, "sub"},
        {{"new.txt", "NEW.TXT\\b.txt"}, tsstunplacedkind::file, "new.txt"},
        {{"d\\e.txt", "D"}, tsstunplacedkind::folder, "d"},
        {{"alias\\hmsh0.txt"}, tsstunplacedkind::link, "alias"},
        {{"out\\x.txt"}, tsstunplacedkind::link, "Out"},
        {{"last.txt"}, tsstunplacedkind::link, "last.txt"},
        {{"..\\escape.txt"}, tsstunplacedkind::outside, ""},
        {{"."}, tsstunplacedkind::nofile, ""},
        {{"tdsh\\."}, tsstunplacedkind::nofile, ""},
        {{"a.ini", "sub\\."}, tsstunplacedkind::nofile, ""},
    };
    const auto before = snapshot(dir.path());
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.entries.back());
        std::vector<std::pair<std::string, std::string>> lines;
        for (const std::string& e : c.entries)
            lines.emplace_back(e + n, z);
        dir.write("cfg.sst", archive(lines));
        tsstunpack unpack;
        EXPECT_EQ(uncompressfolder(save, packed, {}, {}, &unpack), sst_unplaceable);
        std::string entry = c.entries.back();
        std::replace(entry.begin(), entry.end(), '\\', '/');
        EXPECT_EQ(unpack.unplaced, entry);
        EXPECT_EQ(unpack.unplacedkind, c.why);
        EXPECT_EQ(unpack.blocker, c.blocker);
        auto after = snapshot(dir.path());
        after.erase("cfg.sst");
        EXPECT_EQ(after, before);
        EXPECT_TRUE(fs::is_empty(outside));
    }
}

// The check reads what the placement puts in place: entries alike but for case are one file,
// spelled as the folder spells it, the later entry's bytes, whichever spelling comes first.
TEST_F(Sst, EntriesAlikeButForCaseAreCheckedAsTheOneFileTheyBecome)
{
    const std::string sound = zstream("sound"), bad = zstream("<bad");
    const auto line = [](const char* name, const std::string& z) {
        return std::pair<std::string, std::string>(std::string(name) + "|" + std::to_string(z.size()), z);
    };
    std::vector<std::string> checked;
    const tsstcheck check = [&](const std::string& relative, const std::string& file) {
        const std::string bytes = *readfilebytes(file);
        checked.push_back(relative + "=" + bytes);
        return bytes == "<bad" ? relative + " is bad" : std::string();
    };
    struct tcase {
        bool fresh; // no folder before the load
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> checked;
        int32_t result;
        std::map<std::string, std::string> after; // the folder once loaded
    };
    const std::map<std::string, std::string> old = {{"zhgl_xml_file.xml", "old"}};
    const tcase cases[] = {
        {false, {line("zhgl_xml_file.xml", sound), line("ZHGL_XML_FILE.xml", bad)}, {"zhgl_xml_file.xml=<bad"}, sst_refused, old},
        {false, {line("ZHGL_XML_FILE.xml", bad), line("zhgl_xml_file.xml", sound)}, {"zhgl_xml_file.xml=sound"}, 2,
         {{"zhgl_xml_file.xml", "sound"}}},
        {false, {line("ZHGL_XML_FILE.xml", bad)}, {"zhgl_xml_file.xml=<bad"}, sst_refused, old},
        {true, {line("ZHGL_XML_FILE.xml", sound), line("zhgl_xml_file.xml", bad)}, {"ZHGL_XML_FILE.xml=<bad"}, sst_refused, {}},
        {true, {line("Tdsh\\a.txt", sound), line("TDSH\\A.TXT", bad)}, {"Tdsh/a.txt=<bad"}, sst_refused, {}},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.entries.front().first + " " + c.entries.back().first);
        fs::remove_all(save);
        if (!c.fresh)
            dir.write("save/zhgl_xml_file.xml", "old");
        dir.write("cfg.sst", archive(c.entries));
        checked.clear();
        EXPECT_EQ(uncompressfolder(save, packed, {}, check), c.result);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(snapshot(save), c.after);
        fs::remove_all(save + ".bak");
    }
}

TEST_F(Sst, AnEntryInflatingPastTheCapIsRefusedAndNothingIsWritten)
{
    // A few kilobytes that inflate to one byte more than the cap of one file: too large, told
    // apart from a stream that is no sound one, with the cap and the entry.
    const tsstlimits limits;
    const std::string bomb = zstream(std::string(static_cast<std::size_t>(limits.entry) + 1, '\0'));
    ASSERT_LT(bomb.size(), 200000u);
    dir.write("save/datainfo.ini", "[normal]\r\n");
    dir.write("cfg.sst", archive({{"lwrset.lwr|" + std::to_string(bomb.size()), bomb}}));
    const auto before = snapshot(dir.path());
    tsstunpack unpack;
    EXPECT_EQ(uncompressfolder(save, packed, limits, {}, &unpack), sst_inflatestoolarge);
    EXPECT_EQ(unpack.overcap, limits.entry);
    EXPECT_EQ(unpack.overentry, "lwrset.lwr");
    EXPECT_EQ(snapshot(dir.path()), before);
    EXPECT_EQ(decompressfile(dir.file("x.bin"), bomb), decompress_toolarge);
    EXPECT_EQ(decompressfile(dir.file("x.bin"), bomb.substr(0, bomb.size() / 2)), -1);
    EXPECT_FALSE(fs::exists(dir.file("x.bin")));
}

// An entry nested past the most folders a path may pass through is refused before anything
// is inflated, naming how deep it lies; one at the most is taken.
TEST_F(Sst, AnEntryNestedTooDeepIsRefusedNamingItsDepth)
{
    const std::string z = zstream("deep");
    const std::string n = "|" + std::to_string(z.size());
    const auto nested = [](int folders) {
        std::string path;
        for (int i = 0; i < folders; ++i)
            path += "d\\";
        return path + "f.txt";
    };
    const auto before = snapshot(dir.path());
    for (const int folders : {sst_maxdepth + 1, 1000}) {
        dir.write("cfg.sst", archive({{"a.ini" + n, z}, {nested(folders) + n, z}}));
        tsstunpack unpack;
        EXPECT_EQ(uncompressfolder(save, packed, {}, {}, &unpack), sst_unplaceable) << folders;
        EXPECT_EQ(unpack.unplacedkind, tsstunplacedkind::toodeep);
        EXPECT_EQ(unpack.depth, folders);
        auto after = snapshot(dir.path());
        after.erase("cfg.sst");
        EXPECT_EQ(after, before) << folders;
    }
    dir.write("cfg.sst", archive({{nested(sst_maxdepth) + n, z}}));
    EXPECT_EQ(uncompressfolder(save, packed), 1);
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
    for (const tcase& c : {tcase{1000, 3000, 3, 3}, tcase{999, 3000, 3, sst_inflatestoolarge},
                           tcase{1000, 2999, 3, sst_inflatestoolarge}, tcase{1000, 3000, 2, sst_damaged}}) {
        fs::remove_all(save);
        dir.write("cfg.sst", three);
        tsstunpack unpack;
        EXPECT_EQ(uncompressfolder(save, packed, {c.entry, c.total, c.files}, {}, &unpack), c.result)
            << c.entry << " " << c.total;
        EXPECT_EQ(snapshot(save).size(), c.result > 0 ? 3u : 0u);
        if (c.result == sst_inflatestoolarge) { // the first file's cap, or the third's share of all
            EXPECT_EQ(unpack.overcap, c.entry < 1000 ? c.entry : c.total);
            EXPECT_EQ(unpack.overentry, c.entry < 1000 ? "a" : "");
        }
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
    EXPECT_EQ(uncompressfolder(save, packed), sst_unplaceable);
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
    for (const tsstunfit& f : unpackablefiles(save, limits, {.cap = cap, .check = {}, .own = {}, .programpath = {}}))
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
    ASSERT_EQ(compressfolder(save, packed, limits, {.cap = cap, .check = {}, .own = {}, .programpath = {}}), sst_packed);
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
        .programpath = {},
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

// A load killed at any step of its swap (fault injection: the process kills itself after that
// step) leaves the folder to the next start whole, the old or the new, never none: the start
// finishes the swap by its marker (recoverswap) before its cleaning, which removes no staging
// folder while the folder is missing. Where the file system exchanges the two folders in one
// step and where it refuses (the renames one after the other), with and without an old folder.
TEST_F(Sst, ALoadKilledAtAnyStepOfItsSwapLeavesTheOldOrTheNewFolder)
{
    const std::string z = zstream("new a");
    const std::string pack = archive({{"a.ini|" + std::to_string(z.size()), z}});
    const std::map<std::string, std::string> old = {{"a.ini", "old a"}, {"keep.txt", "mine"}};
    const std::map<std::string, std::string> loaded = {{"a.ini", "new a"}, {"keep.txt", "mine"}};
    using k = tsstrecovery::tkind;
    struct tcase {
        bool exchange, existed;
        int step;
        bool isnew;      // the folder holds the loaded configuration
        k recovered;
        bool foldergone; // no folder right after the kill
    };
    const tcase cases[] = {
        {true, true, 1, false, k::none, false},     {true, true, 2, true, k::backupkept, false},
        {true, true, 3, true, k::backupkept, false}, {true, true, 4, true, k::none, false},
        {false, true, 1, false, k::none, false},    {false, true, 2, false, k::frombackup, true},
        {false, true, 3, true, k::backupkept, false}, {false, true, 4, true, k::none, false},
        {true, false, 1, true, k::fromstaging, true}, {true, false, 2, true, k::none, false},
        {true, false, 3, true, k::none, false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.exchange ? "exchange" : "renames") + (c.existed ? ", old folder" : ", none") +
                     ", killed after step " + std::to_string(c.step));
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::remove_all(e.path());
        if (c.existed)
            for (const auto& [name, bytes] : old)
                dir.write("save/" + name, bytes);
        dir.write("cfg.sst", pack);
        ASSERT_TRUE(loadkilledafter(save, packed, c.step, c.exchange));
        EXPECT_EQ(!fs::exists(save), c.foldergone);

        // The cleaning alone keeps every staging folder and backup while the folder is missing.
        const auto killed = snapshot(dir.path());
        if (c.foldergone) {
            EXPECT_EQ(removeswapleftovers(save).removed, 0);
            EXPECT_EQ(snapshot(dir.path()), killed);
        }
        const tsstrecovery recovery = recoverswap(save);
        EXPECT_EQ(recovery.kind, c.recovered);
        removeswapleftovers(save);
        EXPECT_EQ(snapshot(save), c.isnew ? (c.existed ? loaded : std::map<std::string, std::string>{{"a.ini", "new a"}}) : old);
        const bool backedup = c.isnew && c.existed;
        if (backedup) {
            EXPECT_EQ(snapshot(save + ".bak"), old);
        }
        if (c.recovered == k::backupkept || c.recovered == k::frombackup) {
            EXPECT_EQ(recovery.folder, save + ".bak");
        }
        // Nothing else is left: no staging folder, no marker.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            names.insert(e.path().filename().string());
        EXPECT_EQ(names, (backedup ? std::set<std::string>{"cfg.sst", "save", "save.bak"}
                                   : std::set<std::string>{"cfg.sst", "save"}));
        // A start after that finds nothing more to do.
        EXPECT_EQ(recoverswap(save).kind, k::none);
    }
}

// A pack leaves out what a load could not place where the program keeps its own: a file in a
// folder named like a file the program reads (in any case), a file named like its folder.
TEST_F(Sst, WhatThePackWouldPutWhereTheProgramKeepsItsOwnIsListedAndLeftOut)
{
    for (const char* f : {"zbzhxt_5.txt/mine.txt", "ZBZHXT_6.TXT/deeper/mine.txt", "mine/zbzhxt_5.txt", "Tdsh",
                          "tdsh2/x.txt", "datainfo.ini"})
        dir.write(std::string("save/") + f, f);
    const tsstrules rules{.cap = {}, .check = {}, .own = {}, .programpath = [](const std::string& relative) {
        const std::string folded = asciilower(relative);
        if (folded == "datainfo.ini" || folded == "zbzhxt_5.txt" || folded == "zbzhxt_6.txt")
            return tsstprogrampath::file;
        return folded == "tdsh" ? tsstprogrampath::folder : tsstprogrampath::none;
    }};
    std::map<std::string, tsstunfit> listed;
    for (const tsstunfit& f : unpackablefiles(save, {}, rules))
        listed.emplace(f.relative, f);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.at("zbzhxt_5.txt/mine.txt").kind, tsstunfitkind::programfile);
    EXPECT_EQ(listed.at("zbzhxt_5.txt/mine.txt").other, "zbzhxt_5.txt");
    EXPECT_EQ(listed.at("ZBZHXT_6.TXT/deeper/mine.txt").other, "ZBZHXT_6.TXT");
    EXPECT_EQ(listed.at("Tdsh").kind, tsstunfitkind::programfolder);

    ASSERT_EQ(compressfolder(save, packed, {}, rules), sst_packed);
    const std::string other = dir.file("other");
    ASSERT_EQ(uncompressfolder(other, packed), 3);
    EXPECT_EQ(snapshot(other), (std::map<std::string, std::string>{{"datainfo.ini", "datainfo.ini"},
                                                                  {"mine/", ""},
                                                                  {"mine/zbzhxt_5.txt", "mine/zbzhxt_5.txt"},
                                                                  {"tdsh2/", ""},
                                                                  {"tdsh2/x.txt", "tdsh2/x.txt"}}));
}

// The start's cleaning removes a staging folder the load left with its own marker (naming that
// very folder and the save/ in force) even when its copied subfolders its owner may neither
// write nor read (a load's copy of such folders), opening each without following a link; the
// one an unprovable marker in save/ names is kept under a backup name, and that marker goes.
// It runs as a user whom permissions bind (root is not bound: the child becomes nobody).
TEST_F(Sst, TheCleaningRemovesItsStagingFolderOfClosedSubfoldersAndKeepsTheMarkedOne)
{
    ttempfolder outside;
    outside.write("kept/x.txt", "the user's");
    dir.write("save/a.ini", "a");
    dir.write(".save.sstAb12Cd/closed/x.txt", "x");
    dir.write(".save.sstAb12Cd/.save.swap", swapmarkertext("save.bak", ".save.sstAb12Cd", swapmarkeridentity(save)));
    dir.write(".save.sstAb12Cd/readonly/deeper/y.txt", "y");
    fs::create_directory_symlink(outside.file("kept"), dir.file(".save.sstAb12Cd/readonly/link"));
    dir.write(".save.sstMark12/z.txt", "mine");
    dir.write("save/.save.swap", swapmarkertext("save.bak", ".save.sstMark12"));
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(dir.path().c_str(), nobody, nobody), 0);
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            ASSERT_EQ(::lchown(e.path().c_str(), nobody, nobody), 0);
    }
    const std::pair<const char*, mode_t> modes[] = {{"readonly/deeper", 0500}, {"readonly", 0500}, {"closed", 0}};
    for (const auto& [folder, mode] : modes)
        ASSERT_EQ(::chmod(dir.file(std::string(".save.sstAb12Cd/") + folder).c_str(), mode), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(99);
        ::_exit(removeswapleftovers(dir.file("save")).removed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file(".save.sstAb12Cd"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file(".save.sstMark12"))));
    EXPECT_EQ(dir.read("save.bak/z.txt"), "mine");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("save/.save.swap"))));
    EXPECT_EQ(outside.read("kept/x.txt"), "the user's");
    if (::geteuid() == 0) // the folder goes back to its owner's removal
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            (void)::lchown(e.path().c_str(), 0, 0);
}

#include "ziz_testing.h"

#include "u_s_dm.h"

#include "u_files.h"

#include <zlib.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

std::string drawfilebytes(int32_t first, int32_t count, const std::function<int32_t(int32_t i, int32_t k)>& number)
{
    std::string bytes;
    for (int32_t i = 0; i < count; ++i) {
        tdraw_rec r{};
        r.fields[0] = first + i;
        for (int32_t k = 1; k <= 7; ++k)
            r.fields[k] = number ? number(i, k) : (k + i) % 7 + 1;
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

std::string zipentry(const std::string& package, const std::string& entry)
{
    const std::string bytes = readfilebytes(package).value_or("");
    auto u16 = [&bytes](std::size_t at) { return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8; };
    // Walk the local headers; the deflated data are inflated until their stream ends, so the
    // sizes that a streaming writer leaves out of the header are not needed.
    for (std::size_t at = bytes.find("PK\3\4"); at != std::string::npos && at + 30 <= bytes.size();
         at = bytes.find("PK\3\4", at + 4)) {
        const uint32_t namelen = u16(at + 26), extralen = u16(at + 28);
        if (bytes.compare(at + 30, namelen, entry) != 0 || namelen != entry.size())
            continue;
        const std::size_t data = at + 30 + namelen + extralen;
        z_stream z{};
        inflateInit2(&z, -MAX_WBITS);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + data));
        z.avail_in = static_cast<uInt>(bytes.size() - data);
        std::string text;
        char out[4096];
        int rc = Z_OK;
        while (rc == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            rc = inflate(&z, Z_NO_FLUSH);
            text.append(out, sizeof out - z.avail_out);
        }
        inflateEnd(&z);
        return text;
    }
    return {};
}

namespace {

std::string xmltext(std::string_view s)
{
    static const std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool done = false;
        for (const auto& [name, c] : entities)
            if (s.substr(i, name.size()) == name) {
                out += c;
                i += name.size();
                done = true;
                break;
            }
        if (!done)
            out += s[i++];
    }
    return out;
}

// The texts of the <t> elements between from and to, joined.
std::string textsin(const std::string& xml, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t at = xml.find("<t", from); at != std::string::npos && at < to; at = xml.find("<t", at + 2)) {
        if (xml[at + 2] != '>' && xml[at + 2] != ' ')
            continue;
        const std::size_t open = xml.find('>', at);
        if (xml[open - 1] == '/')
            continue;
        const std::size_t close = xml.find("</t>", open);
        out += xmltext(std::string_view(xml).substr(open + 1, close - open - 1));
    }
    return out;
}

std::string attribute(std::string_view tag, std::string_view name)
{
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size();
    return std::string(tag.substr(from, tag.find('"', from) - from));
}

} // namespace

std::vector<std::vector<std::string>> sheetcells(const std::string& package)
{
    std::vector<std::string> shared;
    const std::string sst = zipentry(package, "xl/sharedStrings.xml");
    for (std::size_t at = sst.find("<si>"); at != std::string::npos; at = sst.find("<si>", at + 4))
        shared.push_back(textsin(sst, at, sst.find("</si>", at)));
    const std::string xml = zipentry(package, "xl/worksheets/sheet1.xml");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t at = xml.find("<c "); at != std::string::npos; at = xml.find("<c ", at + 3)) {
        const std::size_t tagend = xml.find('>', at);
        const std::string_view tag = std::string_view(xml).substr(at, tagend - at + 1);
        const std::string ref = attribute(tag, "r");
        std::size_t col = 0, i = 0;
        for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
            col = col * 26 + std::size_t(ref[i] - 'A' + 1);
        const std::size_t row = std::size_t(std::stoul(ref.substr(i)));
        std::string text;
        if (tag.substr(tag.size() - 2) != "/>") {
            const std::size_t end = xml.find("</c>", tagend);
            const std::string type = attribute(tag, "t");
            const std::string_view body = std::string_view(xml).substr(tagend, end - tagend);
            const std::size_t v = body.find("<v>");
            const std::string value =
                v != std::string_view::npos ? xmltext(body.substr(v + 3, body.find("</v>", v) - v - 3)) : std::string();
            if (type == "inlineStr")
                text = textsin(xml, tagend, end);
            else if (type == "s")
                text = shared.at(std::size_t(std::stoul(value)));
            else
                text = value;
        }
        if (rows.size() < row)
            rows.resize(row);
        if (rows[row - 1].size() < col)
            rows[row - 1].resize(col);
        rows[row - 1][col - 1] = text;
    }
    return asread(std::move(rows));
}

std::vector<std::vector<std::string>> asread(std::vector<std::vector<std::string>> rows)
{
    for (auto& row : rows)
        while (!row.empty() && row.back().empty())
            row.pop_back();
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

ttempfolder::ttempfolder()
{
    std::string tmpl = (fs::temp_directory_path() / "ziz_test_XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl + "/";
    fs::create_directories(path_ + "database");
    fs::create_directories(path_ + "save");
}

ttempfolder::~ttempfolder()
{
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ttempfolder::write(const std::string& relative, const std::string& bytes) const
{
    fs::create_directories(fs::path(file(relative)).parent_path());
    // The user's own write: over a file the program refused, as an editor puts a new one there.
    const std::string path = file(relative);
    const bool refused = isrefusedfile(path);
    const std::string to = refused ? path + ".userwrite" : path;
    if (!savefileatomic(to, bytes) || (refused && std::rename(to.c_str(), path.c_str()) != 0))
        throw std::runtime_error("cannot write " + relative);
}

std::string ttempfolder::read(const std::string& relative) const
{
    auto bytes = readfilebytes(file(relative));
    return bytes ? *bytes : std::string();
}

namespace {
constexpr uid_t nobody = 65534;
}

tunreadable::tunreadable(const ttempfolder& folder, const std::string& relative, unsigned mode)
    : root_(folder.path()), path_(folder.file(relative)), asroot_(::geteuid() == 0)
{
    struct stat st {};
    mode_ = ::stat(path_.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644;
    if (asroot_)
        chownall(nobody);
    ::chmod(path_.c_str(), mode);
    if (asroot_) {
        static_cast<void>(::lchown(path_.c_str(), 0, 0));
        static_cast<void>(::setfsuid(nobody));
    }
}

tunreadable::~tunreadable()
{
    if (asroot_) {
        static_cast<void>(::setfsuid(0));
        chownall(0);
    }
    ::chmod(path_.c_str(), mode_); // a folder can be searched again
}

void tunreadable::chownall(unsigned user) const
{
    static_cast<void>(::lchown(root_.c_str(), user, user));
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        static_cast<void>(::lchown(it->path().c_str(), user, user));
}

tanswer tscriptednotifier::ask(const std::string& text, const std::string& caption, taskbuttons set)
{
    if (onshow)
        onshow();
    questions.push_back(text);
    captions.push_back(caption);
    buttons.push_back(set);
    if (answers.empty())
        return tanswer::cancel;
    tanswer a = answers.front();
    answers.pop_front();
    return a;
}

std::string tscriptednotifier::pickfilein(const std::string& caption, const std::string& filter,
                                          const std::string& folder, bool forsave)
{
    std::string f = pickfile(caption, filter, forsave);
    pickfolders.back() = folder;
    return f;
}

tfilechoice tscriptednotifier::choosefile(const tfilerequest& r)
{
    tfilechoice c{pickfilein(r.caption, r.filter, r.folder, r.forsave), 0};
    pickednames.back() = r.name;
    if (!filterchoices.empty()) {
        c.filter = filterchoices.front();
        filterchoices.pop_front();
    }
    return c;
}

std::string tscriptednotifier::pickfile(const std::string&, const std::string&, bool)
{
    pickfolders.emplace_back();
    pickednames.emplace_back();
    if (files.empty())
        return {};
    std::string f = files.front();
    files.pop_front();
    return f;
}

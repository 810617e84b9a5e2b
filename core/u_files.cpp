#include "u_files.h"

#include "u_codec.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::function<bool(const std::string&)> savefileatomic_beforerename;
std::string executablefolder_fortest;

std::string programfolder()
{
    std::string folder;
    if (const char* home = std::getenv("ZIZ_HOME"); home && *home) {
        folder = home;
    } else {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        folder = ec ? fs::current_path().string() : exe.parent_path().string();
    }
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

std::string executablefolder()
{
    std::string folder = executablefolder_fortest;
    if (folder.empty()) {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        folder = ec ? fs::current_path().string() : exe.parent_path().string();
    }
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

namespace {

std::string lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::vector<std::string> splitpath(std::string_view relative)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : relative) {
        if (c == '/' || c == '\\') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    return parts;
}

} // namespace

std::string resolvepath(const std::string& folder, std::string_view relative)
{
    fs::path p = folder;
    for (const std::string& part : splitpath(relative)) {
        fs::path exact = p / part;
        std::error_code ec;
        if (!fs::exists(exact, ec) && fs::is_directory(p, ec)) {
            const std::string want = lower(part);
            for (const auto& entry : fs::directory_iterator(p, ec)) {
                if (lower(entry.path().filename().string()) == want) {
                    exact = entry.path();
                    break;
                }
            }
        }
        p = exact;
    }
    return p.string();
}

bool fileexists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool makefolders(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::optional<std::string> readfilebytes(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::string data;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad)
        return std::nullopt;
    return data;
}

bool savefileatomic(const std::string& path, std::string_view bytes)
{
    fs::path target(path);
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".tmpXXXXXX")).string();
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            ok = false;
        else {
            p += w;
            left -= static_cast<std::size_t>(w);
        }
    }
    if (ok && ::fchmod(fd, 0644) != 0)
        ok = false;
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && savefileatomic_beforerename && !savefileatomic_beforerename(temp))
        ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

std::optional<std::vector<std::string>> readtextlines(const std::string& path)
{
    auto bytes = readfilebytes(path);
    if (!bytes)
        return std::nullopt;
    std::string text = gbktoutf8(*bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::size_t len = end - start;
        if (len > 0 && text[start + len - 1] == '\r')
            --len;
        lines.emplace_back(text, start, len);
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

bool savetextlines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return savefileatomic(path, utf8togbk(text));
}

bool issafebarename(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20)
            return false;
    return true;
}

bool issaferelativepath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "..")
            return false;
        for (unsigned char c : seg)
            if (c < 0x20 || c == ':')
                return false;
        start = end + 1;
    }
    return true;
}

#include "u_compression.h"

#include "u_codec.h"
#include "u_files.h"
#include "u_gstext.h"
#include "u_leftovers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace fs = std::filesystem;


namespace {

constexpr char sst_tag[] = {3, 'z', 's', 'f'};
constexpr char sst_version = 1;
constexpr std::size_t sst_headersize = 9; // tag, version, L

struct tpackfile {
    std::string relative; // '/' between folders
    fs::path path;
};

// Every regular file under folder in pack order: name order, a subfolder's files where the
// subfolder is met. Links, special files and what bears a name the swap and the start keep
// for themselves (leftout, when given, receives those) are no part of the configuration.
// False when a folder could not be listed: pack (when given) names it. A subfolder that cannot
// be listed goes to leftout instead, when given, and is passed over when leaveout holds it.
bool listpackfiles(const fs::path& folder, const std::string& prefix, std::vector<tpackfile>& files,
                   tsstpack* pack = nullptr, std::vector<tsstunfit>* leftout = nullptr,
                   const std::set<std::string>* leaveout = nullptr)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(*it);
    if (ec) {
        const std::string relative = prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
        if (!relative.empty() && leaveout && leaveout->contains(relative))
            return true;
        if (!relative.empty() && leftout) {
            leftout->push_back({relative, tsstunfitkind::unreadable, 0, {}, {}, ec.value(), true});
            return true;
        }
        if (pack)
            *pack = {relative, ec.value(), true};
        return false;
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& x, const auto& y) { return x.path().filename() < y.path().filename(); });
    for (const fs::directory_entry& e : entries) {
        const std::string name = e.path().filename().string();
        if (isreservedentry(prefix + name)) {
            if (leftout)
                leftout->push_back({prefix + name, tsstunfitkind::reserved, 0, {}, {}});
            continue;
        }
        const fs::file_status st = e.symlink_status(ec);
        if (fs::is_directory(st) && !listpackfiles(e.path(), prefix + name + "/", files, pack, leftout, leaveout))
            return false;
        if (fs::is_regular_file(st))
            files.push_back({prefix + name, e.path()});
        else if (!fs::is_directory(st) && leftout && !ec)
            leftout->push_back({prefix + name, fs::is_symlink(st) ? tsstunfitkind::link : tsstunfitkind::special, 0, {}, {}});
    }
    return true;
}

// Whether the name stands in an index line and unpacks as it is: no line break or "|" ends
// it, no "\\" makes a subfolder, no ":" or control character makes the load refuse the pack,
// and the GBK of the index gives back the same name.
std::optional<tsstunfitkind> unfitname(const std::string& relative)
{
    for (unsigned char c : relative)
        if (c == '|' || c == '\\' || c == ':' || c < 0x20)
            return tsstunfitkind::name;
    if (gbktoutf8(utf8togbk(relative)) != relative)
        return tsstunfitkind::gbk;
    return std::nullopt;
}

// The loads of a pack take a file of any case for its name: two paths alike but for the case
// of ASCII letters, in any folder of either, come back as one. Holds the spellings met so far.
class tcasefold {
public:
    // The earlier path (or folder of one) relative would merge with; empty when none, and
    // relative is then taken in.
    std::string clash(const std::string& relative)
    {
        std::vector<std::pair<std::string, std::string>> parts; // folded, spelled
        for (std::size_t at = relative.find('/'); at != std::string::npos; at = relative.find('/', at + 1))
            parts.emplace_back(asciilower(relative.substr(0, at)), relative.substr(0, at) + "/");
        parts.emplace_back(asciilower(relative), relative);
        for (const auto& [folded, spelled] : parts)
            if (const auto it = met_.find(folded); it != met_.end() && it->second != spelled)
                return it->second.ends_with('/') ? it->second.substr(0, it->second.size() - 1) : it->second;
        for (const auto& [folded, spelled] : parts)
            met_.emplace(folded, spelled);
        return {};
    }

private:
    std::map<std::string, std::string> met_; // folded path -> spelled, with "/" after a folder's
};

// Those of files that cannot come back as they are.
std::vector<tsstunfit> unfitfiles(const std::vector<tpackfile>& files, const tsstlimits& limits, const tsstrules& rules)
{
    std::vector<std::optional<tsstunfit>> found(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const tpackfile& f = files[i];
        if (const auto kind = unfitname(f.relative)) {
            found[i] = {f.relative, *kind, 0, {}, {}};
            continue;
        }
        const int64_t most = std::min(limits.entry, rules.cap ? rules.cap(f.relative) : limits.entry);
        std::error_code ec;
        if (const auto size = fs::file_size(f.path, ec); !ec && size > static_cast<uint64_t>(std::max<int64_t>(most, 0)))
            found[i] = {f.relative, tsstunfitkind::toolarge, most, {}, {}};
    }
    // A load places nothing where the program keeps a file of another kind: a folder named
    // like its file, or a file named like its folder.
    for (std::size_t i = 0; i < files.size() && rules.programpath; ++i) {
        const std::string& relative = files[i].relative;
        if (found[i])
            continue;
        if (rules.programpath(relative) == tsstprogrampath::folder) {
            found[i] = {relative, tsstunfitkind::programfolder, 0, {}, {}};
            continue;
        }
        for (std::size_t at = relative.find('/'); at != std::string::npos && !found[i]; at = relative.find('/', at + 1))
            if (rules.programpath(relative.substr(0, at)) == tsstprogrampath::file)
                found[i] = {relative, tsstunfitkind::programfile, 0, relative.substr(0, at), {}};
    }
    // The program's own spellings are met first: of two names alike but for case, the
    // program reads its own, and the user's is the one left out.
    tcasefold cases;
    for (const bool ownpass : {true, false})
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string& relative = files[i].relative;
            if (found[i] || (rules.own && rules.own(relative)) != ownpass)
                continue;
            if (std::string other = cases.clash(relative); !other.empty())
                found[i] = {relative, tsstunfitkind::samename, 0, std::move(other), {}};
        }
    for (std::size_t i = 0; i < files.size() && rules.check; ++i)
        if (!found[i])
            if (std::string why = rules.check(files[i].relative, files[i].path.string()); !why.empty())
                found[i] = {files[i].relative, tsstunfitkind::refused, 0, {}, std::move(why)};
    // Last, what nothing else left out and cannot be read; one gone since the listing is none.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!found[i]) {
            const int fd = ::open(files[i].path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd >= 0)
                ::close(fd);
            else if (errno != ENOENT)
                found[i] = {files[i].relative, tsstunfitkind::unreadable, 0, {}, {}, errno};
        }
    std::vector<tsstunfit> unfit;
    for (std::optional<tsstunfit>& f : found)
        if (f)
            unfit.push_back(std::move(*f));
    return unfit;
}

void putint32(std::string& out, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

int32_t getint32(const std::string& in, std::size_t at)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

std::vector<std::string> indexlines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::size_t len = end - start;
        if (len > 0 && text[start + len - 1] == '\r')
            --len;
        lines.emplace_back(text.substr(start, len));
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

// Data length of an index line: 0 when there is no "|" or no number after it.
int64_t entrylength(const std::string& line)
{
    if (line.find('|') == std::string::npos)
        return 0;
    const std::string digits = strafter(line, "|");
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

struct tentry {
    std::string path; // relative, '/' separated, as packed
    std::size_t offset;
    std::size_t length;
    std::string target; // its place in the folder (tplacement)
};

std::string slashed(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Whether an entry's path, as the index gives it, leads outside the folder it unpacks into.
bool leadsoutside(std::string_view path)
{
    const std::string p = slashed(std::string(path));
    if (p.empty() || p.front() == '/' || (p.size() >= 2 && p[1] == ':'))
        return true;
    const fs::path parts(p);
    return std::any_of(parts.begin(), parts.end(), [](const fs::path& part) { return part == ".."; });
}

// Where the entries of a pack go in the folder, found once for the check and the placement:
// the folder takes a file of any case for its name (files copied from Windows), so each part of
// a path is spelled as the folder spells it, else as an earlier entry did; a path through a
// link, or a file standing where a folder goes (or the other way round), has no place.
class tplacement {
public:
    explicit tplacement(fs::path root) : root_(std::move(root)) {}

    // The entry's path in the folder ('/' between folders); nullopt, with why, when it has none.
    std::optional<std::string> place(const std::string& packed, tsstunplacedkind& why, std::string& blocker)
    {
        std::vector<std::string> parts;
        for (const fs::path& part : fs::path(packed))
            parts.push_back(part.string());
        std::string resolved;
        bool inroot = true; // the folder resolved so far is one of root's
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const bool last = i + 1 == parts.size();
            const std::string prefix = resolved.empty() ? std::string() : resolved + "/";
            std::string spelled;
            if (inroot)
                spelled = spelling(resolved, parts[i]);
            const std::string key = prefix + asciilower(parts[i]);
            if (!spelled.empty()) {
                struct stat st {};
                if (::lstat((root_ / (prefix + spelled)).c_str(), &st) == 0) {
                    const auto fault = [&](tsstunplacedkind kind) {
                        why = kind;
                        blocker = prefix + spelled;
                        return std::nullopt;
                    };
                    if (S_ISLNK(st.st_mode))
                        return fault(tsstunplacedkind::link);
                    if (!last && !S_ISDIR(st.st_mode))
                        return fault(tsstunplacedkind::file);
                    if (last && S_ISDIR(st.st_mode))
                        return fault(tsstunplacedkind::folder);
                }
            } else {
                inroot = false;
                const auto it = made_.find(key);
                spelled = it == made_.end() ? parts[i] : it->second.first;
            }
            // What the pack itself put there.
            if (const auto it = made_.find(key); it != made_.end() && it->second.second == last) {
                why = last ? tsstunplacedkind::folder : tsstunplacedkind::file;
                blocker = prefix + it->second.first;
                return std::nullopt;
            }
            made_.try_emplace(key, spelled, !last);
            resolved = prefix + spelled;
        }
        return resolved;
    }

private:
    // The name of root's folder (relative, resolved) that stands for name: the name itself, else
    // the first alike but for case; empty when there is none.
    std::string spelling(const std::string& folder, const std::string& name)
    {
        auto it = listed_.find(folder);
        if (it == listed_.end()) {
            std::vector<std::string> names;
            std::error_code ec;
            for (fs::directory_iterator d(root_ / folder, ec); !ec && d != fs::directory_iterator(); d.increment(ec))
                names.push_back(d->path().filename().string());
            std::sort(names.begin(), names.end());
            it = listed_.emplace(folder, std::move(names)).first;
        }
        const std::vector<std::string>& names = it->second;
        if (std::binary_search(names.begin(), names.end(), name))
            return name;
        const std::string folded = asciilower(name);
        const auto alike = std::find_if(names.begin(), names.end(),
                                        [&folded](const std::string& n) { return asciilower(n) == folded; });
        return alike == names.end() ? std::string() : *alike;
    }

    fs::path root_;
    std::map<std::string, std::vector<std::string>> listed_; // root's folders read so far
    // The pack's own: its folder and the case-folded last part -> (spelling, whether a folder).
    std::map<std::string, std::pair<std::string, bool>> made_;
};

} // namespace

int32_t compressfile(const std::string& filename, std::string& output, int64_t* read)
{
    if (read)
        *read = 0;
    std::FILE* f = std::fopen(filename.c_str(), "rb");
    if (!f)
        return -1;
    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK) {
        std::fclose(f);
        return -1;
    }
    const std::size_t start = output.size();
    std::vector<unsigned char> in(sst_blocksize), out(sst_blocksize);
    bool ok = true;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t got = std::fread(in.data(), 1, in.size(), f);
        if (std::ferror(f)) {
            ok = false;
            break;
        }
        if (read)
            *read += static_cast<int64_t>(got);
        flush = got < in.size() ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(got);
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            output.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    std::fclose(f);
    const std::size_t grown = output.size() - start;
    if (!ok || grown > static_cast<std::size_t>(INT32_MAX)) {
        output.resize(start);
        return -1;
    }
    return static_cast<int32_t>(grown);
}

int32_t decompressfile(const std::string& filename, std::string_view input, int64_t limit)
{
    int writeerror = 0;
    return decompressfile(filename, input, limit, writeerror);
}

int32_t decompressfile(const std::string& filename, std::string_view input, int64_t limit, int& writeerror)
{
    writeerror = 0;
    limit = std::min<int64_t>(limit, INT32_MAX);
    const fs::path target(filename);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        writeerror = ec.value();
        return -1;
    }
    std::string temp = tempbeside(filename, leftover_tempmarker);
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        writeerror = errno;
        return -1;
    }
    const auto fail = [&](int error) {
        writeerror = error;
        ::close(fd);
        std::remove(temp.c_str());
        return -1;
    };
    // The mode any save gives: the replaced file's, else rw-r--r-- (mkstemp makes rw-------).
    struct stat old {};
    if (::fchmod(fd, ::stat(filename.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644) != 0)
        return fail(errno);
    std::FILE* f = fdopen(fd, "wb");
    if (!f)
        return fail(errno);
    z_stream z{};
    bool ok = inflateInit(&z) == Z_OK;
    std::vector<unsigned char> out(sst_blocksize);
    int64_t length = 0;
    bool toolarge = false; // past the limit, told apart from a stream that is no sound one
    if (ok) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        z.avail_in = static_cast<uInt>(input.size());
        int rc = Z_OK;
        while (ok && rc != Z_STREAM_END) {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            rc = inflate(&z, Z_NO_FLUSH);
            const std::size_t n = out.size() - z.avail_out;
            length += static_cast<int64_t>(n);
            // Z_BUF_ERROR without output: the stream ends before its trailer. Past the limit
            // it stops at once: the rest is never inflated.
            toolarge = length > limit;
            if ((rc != Z_OK && rc != Z_STREAM_END) || (rc == Z_OK && n == 0 && z.avail_in == 0) || toolarge)
                ok = false;
            else if (n > 0 && std::fwrite(out.data(), 1, n, f) != n) {
                ok = false;
                writeerror = errno;
            }
        }
        ok = ok && z.avail_in == 0; // one stream, nothing after it
        inflateEnd(&z);
    }
    // The buffered rest reaches the disk here: a full disk may first show now.
    if (std::fflush(f) != 0) {
        writeerror = writeerror ? writeerror : errno;
        ok = false;
    }
    if (std::fclose(f) != 0) {
        writeerror = writeerror ? writeerror : errno;
        ok = false;
    }
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
        writeerror = ec.value();
    }
    if (!ok) {
        std::remove(temp.c_str());
        return toolarge ? decompress_toolarge : -1;
    }
    return static_cast<int32_t>(length);
}

std::vector<tsstunfit> unpackablefiles(const std::string& folder, const tsstlimits& limits, const tsstrules& rules)
{
    std::vector<tpackfile> files;
    std::vector<tsstunfit> unfit;
    listpackfiles(withoutslash(folder), "", files, nullptr, &unfit);
    for (tsstunfit& f : unfitfiles(files, limits, rules))
        unfit.push_back(std::move(f));
    return unfit;
}

int32_t compressfolder(const std::string& folder, const std::string& target, const tsstlimits& limits,
                       const tsstrules& rules, tsstpack* pack)
{
    const fs::path root = withoutslash(folder);
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        return sst_nofolder;
    std::vector<tpackfile> files;
    if (!listpackfiles(root, "", files, pack, nullptr, &rules.leaveout))
        return sst_notwritten;
    std::set<std::string> unfit;
    // An unreadable file the user was not told of ends the pack below, as it must.
    for (const tsstunfit& f : unfitfiles(files, limits, rules))
        if (f.kind != tsstunfitkind::unreadable || rules.leaveout.contains(f.relative))
            unfit.insert(f.relative);
    std::string index, data;
    int64_t total = 0;
    int32_t count = 0;
    for (const tpackfile& f : files) {
        if (unfit.contains(f.relative))
            continue;
        int64_t read = 0;
        const std::size_t start = data.size();
        const int32_t n = compressfile(f.path.string(), data, &read);
        if (n < 0) {
            const int error = errno;
            if (!fs::exists(fs::symlink_status(f.path, ec)))
                continue; // vanished since the listing: nothing to keep
            // Present but unreadable: a pack without it would lose it silently.
            if (pack)
                *pack = {f.relative, error, false};
            return sst_notwritten;
        }
        // Grown past its cap since the listing: left out, as it would have been.
        if (read > std::min(limits.entry, rules.cap ? rules.cap(f.relative) : limits.entry)) {
            data.resize(start);
            continue;
        }
        std::string line = f.relative;
        std::replace(line.begin(), line.end(), '/', '\\');
        index += line + "|" + std::to_string(n) + "\r\n";
        total += read;
        ++count;
    }
    const std::string gbkindex = utf8togbk(index);
    if (gbkindex.size() > static_cast<std::size_t>(INT32_MAX))
        return sst_notwritten;
    std::string bytes(sst_tag, sizeof sst_tag);
    bytes.push_back(sst_version);
    putint32(bytes, static_cast<int32_t>(gbkindex.size()));
    bytes += gbkindex;
    bytes += data;
    if (total > limits.total || count > limits.files || static_cast<int64_t>(bytes.size()) > limits.packed)
        return sst_toolarge;
    return savefileatomic(target, bytes) ? sst_packed : sst_notwritten;
}

int32_t uncompressfolder(const std::string& folder, const std::string& source, const tsstlimits& limits,
                         const tsstcheck& check, tsstunpack* unpack,
                         const std::function<tsstprogrampath(const std::string& relative)>& programpath)
{
    if (!fileexists(source))
        return sst_missing;
    const auto bytes = readfilebytes(source, static_cast<std::size_t>(std::max<int64_t>(limits.packed, 0)));
    if (!bytes)
        return sst_damaged;
    const std::string& b = *bytes;
    if (b.size() <= 4)
        return sst_missing;
    // The tag first, then the version: a file wrong in both reports the version.
    int32_t header = 0;
    if (std::memcmp(b.data(), sst_tag, sizeof sst_tag) != 0)
        header = sst_badtag;
    if (b[4] != sst_version)
        header = sst_badversion;
    if (header != 0)
        return header;
    if (b.size() < sst_headersize)
        return sst_damaged;
    const int32_t l = getint32(b, 5);
    if (l < 0 || static_cast<std::size_t>(l) > b.size() - sst_headersize)
        return sst_damaged;

    // Check the whole index against the bytes present before anything is written.
    const std::vector<std::string> lines = indexlines(gbktoutf8(std::string_view(b).substr(sst_headersize, l)));
    std::vector<tentry> entries;
    std::string outside; // the first entry whose path leads outside the folder
    std::string nofile;  // the first one whose path names no file ("." or "a/.")
    std::string deep;    // the first one nested deeper than sst_maxdepth, and how deep
    int32_t deepfolders = 0;
    std::set<std::string> datalessseen;
    std::size_t pos = sst_headersize + static_cast<std::size_t>(l);
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        const int64_t n = entrylength(line);
        const std::string path = strbefore(line, "|");
        if (n <= 0 || path.empty()) {
            if (unpack) { // no data to unpack
                ++unpack->dataless;
                const std::string name = slashed(line.find('|') == std::string::npos ? line : path);
                if (!name.empty() && datalessseen.insert(name).second)
                    unpack->datalessnames.push_back(name);
            }
            continue;
        }
        if (static_cast<uint64_t>(n) > b.size() - pos ||
            entries.size() >= static_cast<std::size_t>(std::max(limits.files, 0)))
            return sst_damaged;
        if (leadsoutside(path)) {
            if (outside.empty())
                outside = slashed(path);
        } else if (!issaferelativepath(path)) {
            return sst_damaged;
        } else if (const std::string p = slashed(path); nofile.empty() && (p == "." || p.ends_with("/."))) {
            nofile = p;
        } else if (const auto depth = static_cast<int32_t>(std::count(p.begin(), p.end(), '/'));
                   depth > sst_maxdepth && deep.empty()) {
            deep = p;
            deepfolders = depth;
        }
        // A name the swap and the start keep for themselves never comes in: named, left out.
        if (isreservedentry(slashed(path))) {
            if (unpack)
                unpack->reserved.push_back(slashed(path));
        } else {
            entries.push_back({slashed(path), pos, static_cast<std::size_t>(n), {}});
        }
        pos += static_cast<std::size_t>(n);
    }
    const auto count = static_cast<int32_t>(lines.size());
    const auto unplaceable = [unpack](const std::string& entry, tsstunplacedkind why, const std::string& blocker) {
        if (unpack) {
            unpack->unplaced = entry;
            unpack->unplacedkind = why;
            unpack->blocker = blocker;
        }
        return sst_unplaceable;
    };
    if (!outside.empty())
        return unplaceable(outside, tsstunplacedkind::outside, {});
    if (!nofile.empty())
        return unplaceable(nofile, tsstunplacedkind::nofile, {});
    if (!deep.empty()) {
        if (unpack)
            unpack->depth = deepfolders;
        return unplaceable(deep, tsstunplacedkind::toodeep, {});
    }
    // A folder where the program reads a file would stand in its way at every start.
    if (programpath)
        std::erase_if(entries, [&](const tentry& e) {
            for (std::size_t at = e.path.find('/'); at != std::string::npos; at = e.path.find('/', at + 1))
                if (programpath(e.path.substr(0, at)) == tsstprogrampath::file) {
                    if (unpack)
                        unpack->leftout.push_back(e.path);
                    return true;
                }
            return false;
        });
    if (entries.empty())
        return sst_nothingtoload; // loading it would only read the unchanged files over memory

    std::error_code ec;
    fs::path root = withoutslash(folder);
    if (fs::is_symlink(fs::symlink_status(root, ec)))
        root = fs::canonical(root, ec); // the folder it leads to is the one replaced
    // Every entry's place before anything is written: the check reads what will stand there.
    tplacement placement(root);
    for (tentry& e : entries) {
        tsstunplacedkind why = tsstunplacedkind::outside;
        std::string blocker;
        const std::optional<std::string> target = placement.place(e.path, why, blocker);
        if (!target)
            return unplaceable(e.path, why, blocker);
        e.target = *target;
    }
    // Spelled as the folder spells a name, an entry may come to bear a reserved one.
    std::erase_if(entries, [unpack](const tentry& e) {
        if (!isreservedentry(e.target))
            return false;
        if (unpack)
            unpack->reserved.push_back(e.path);
        return true;
    });
    if (entries.empty())
        return sst_nothingtoload; // loading it would only read the unchanged files over memory
    // A path of the packed file that cannot be made (a name too long ...) is damage; any
    // other failed write is the disk's or the folder's.
    const auto notwritable = [unpack](int error) {
        for (int damage : {ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, EEXIST, EINVAL})
            if (error == damage)
                return sst_damaged;
        if (unpack)
            unpack->writeerror = error;
        return sst_notwritable;
    };
    fs::create_directories(root.parent_path(), ec);
    if (!fs::is_directory(root.parent_path(), ec))
        return notwritable(ec ? ec.value() : ENOTDIR);
    const ttempfolder_guard temp(maketempfolder(root));
    if (temp.path().empty()) {
        if (unpack) {
            unpack->writeerror = errno;
            unpack->stagingfolder = root.parent_path().string();
        }
        return sst_notwritable;
    }
    int64_t total = 0;
    for (const tentry& e : entries) {
        const int64_t limit = std::min(limits.entry, limits.total - total);
        int error = 0;
        const int32_t n =
            decompressfile(temp.path() + "/" + e.target, std::string_view(b).substr(e.offset, e.length), limit, error);
        if (n == decompress_toolarge) {
            if (unpack) {
                const bool one = limits.entry <= limits.total - total;
                unpack->overcap = one ? limits.entry : limits.total;
                unpack->overentry = one ? e.path : std::string();
            }
            return sst_inflatestoolarge;
        }
        if (n < 0)
            return error ? notwritable(error) : sst_damaged;
        total += n;
    }
    swapstep(0);

    // A later entry of the same place replaced the earlier one in the staging folder.
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const tentry& e : entries)
        if (seen.insert(e.target).second)
            paths.push_back(e.target);
    for (const std::string& path : paths) {
        if (!check)
            break;
        if (std::string why = check(path, temp.path() + "/" + path); !why.empty()) {
            if (unpack)
                unpack->refusal = std::move(why);
            return sst_refused;
        }
    }
    std::string backup;
    tcopied copied;
    if (int error = 0; !swapin(root, temp.path(), paths, backup, error, copied)) {
        if (copied.away) { // the old folder is at its backup name, the new one marked beside it
            if (unpack) {
                unpack->writeerror = error;
                unpack->away = copied.away;
            }
            return sst_notwritable;
        }
        // A file or folder of the old one that could not be copied, or the marker's name taken:
        // named with the cause, whatever the error.
        if (error != 0 && (copied.failed || copied.stagingfailed)) {
            if (unpack) {
                unpack->writeerror = error;
                unpack->writepath = copied.failed;
                if (copied.stagingfailed)
                    unpack->stagingfolder = root.parent_path().string();
            }
            return sst_notwritable;
        }
        return error ? notwritable(error) : sst_damaged;
    }
    if (unpack) {
        unpack->backup = std::move(backup);
        unpack->notcopied = std::move(copied.notcopied);
        std::sort(copied.reserved.begin(), copied.reserved.end());
        unpack->reservedold = std::move(copied.reserved);
    }
    return count;
}

std::string strbefore(std::string_view text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string strafter(std::string_view text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + separator.size()));
}

void deletefolder(const std::string& folder)
{
    const fs::path root = withoutslash(folder);
    std::error_code ec;
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(root, ec))
        entries.push_back(e.path());
    for (const fs::path& p : entries) {
        if (fs::is_directory(fs::symlink_status(p, ec)))
            deletefolder(p.string());
        else
            fs::remove(p, ec);
    }
    fs::remove(root, ec);
}

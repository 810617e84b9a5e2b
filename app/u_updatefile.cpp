#include "u_updatefile.h"

#include "u_datainfo.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"

#include <QCryptographicHash>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t digestlength = 64; // SHA-256 in hex

// One entry of the list: remote name, local path, version, run flag and, in newer lists, the
// file's digest.
struct tentry {
    std::vector<std::string> fields;

    std::string field(std::size_t i) const { return i < fields.size() ? fields[i] : std::string(); }
    double version() const { return updateversion(field(2)); }
    std::string text() const
    {
        std::string t;
        for (std::size_t i = 0; i < fields.size(); ++i)
            t += (i ? "," : "") + fields[i];
        return t;
    }
};

std::vector<tentry> readlist(std::string_view list)
{
    std::vector<tentry> entries;
    for (const std::string& text : splitlist(list, '|')) {
        tentry e{splitlist(text, ',')};
        if (!e.fields.empty())
            entries.push_back(std::move(e));
    }
    return entries;
}

bool isweb(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

QUrl urlof(std::string_view address)
{
    return QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
}

// Lower-case hex of 64 digits, or nullopt.
std::optional<std::string> digestfield(const std::string& field)
{
    if (field.size() != digestlength)
        return std::nullopt;
    std::string d = field;
    for (char& c : d) {
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    }
    return d;
}

std::string lowercase(std::string_view text)
{
    std::string t(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

// Folders are matched without letter case, as files copied from Windows are found.
bool isupdatablepath(std::string_view local)
{
    const std::size_t slash = local.find('/');
    if (slash == std::string_view::npos)
        return false;
    const std::string top = lowercase(local.substr(0, slash));
    if (std::find(updatefile_folders.begin(), updatefile_folders.end(), top) == updatefile_folders.end())
        return false;
    // A shared library there would never be loaded, and one elsewhere would run code at start.
    const std::string name = lowercase(local.substr(local.rfind('/') + 1));
    return !(name.ends_with(".so") || name.find(".so.") != std::string::npos);
}

// The file an entry names, or nullopt when a name would leave its folder.
std::optional<tupdate_rec> readrecord(const tentry& e)
{
    tupdate_rec r;
    r.remote = e.field(0);
    r.local = e.field(1);
    std::replace(r.local.begin(), r.local.end(), '\\', '/');
    r.run = e.field(3) == "r" ? 1 : 0;
    if (!issafebarename(r.remote) || !issaferelativepath(r.local))
        return std::nullopt;
    if (const std::string d = e.field(4); !d.empty()) {
        const auto digest = digestfield(d);
        if (!digest)
            return std::nullopt;
        r.sha256 = *digest;
    }
    return r;
}

std::string sha256hex(std::string_view bytes)
{
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

// A staged file waits beside its target under a hidden name until every file is staged.
struct tstaged {
    std::string staged, target;
};

void removestaged(const std::vector<tstaged>& staged)
{
    std::error_code ec;
    for (const tstaged& s : staged)
        fs::remove(s.staged, ec);
}

// Stages one checked download beside its target; the message when it cannot.
std::string stage(const std::string& folder, const tupdate_rec& file, std::vector<tstaged>& staged)
{
    const auto bytes = readfilebytes(downloadpath(folder, file));
    if (!bytes || (!file.sha256.empty() && sha256hex(*bytes) != file.sha256))
        return "文件校验失败：" + file.remote;
    const std::string failed = "复制新文件失败，未安装任何文件：" + file.local;
    const fs::path target = resolvepath(folder, file.local);
    const fs::path parent = target.parent_path();
    std::error_code ec;
    if (!makefolders(parent.string()) || !iswritable(parent.string()) || fs::is_directory(target, ec) ||
        (!filemissing(target.string()) && !iswritable(target.string())))
        return withsavefaultcause(failed, target.string());
    const std::string name = (parent / ("." + target.filename().string() + ".updt~")).string();
    if (!savefileatomic(name, *bytes))
        return withsavefaultcause(failed, name);
    staged.push_back({name, target.string()});
    return {};
}

} // namespace

std::string downloadpath(const std::string& folder, const tupdate_rec& file)
{
    return folder + updatefile_folder + "/" + file.remote;
}


double updateversion(std::string_view field)
{
    const std::string t = trim(field);
    const bool plain = !t.empty() && std::count(t.begin(), t.end(), '.') <= 1 && t != "." &&
                       std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    double v = 0;
    if (!plain || std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed).ec != std::errc{})
        return 0;
    return v;
}

bool hasnewer(std::string_view list, double proc_bbh)
{
    double highest = 0;
    for (const tentry& e : readlist(list))
        highest = std::max(highest, e.version());
    return highest > proc_bbh;
}

tupdateplan planupdate(std::string_view list, std::string_view dlfrom, double proc_bbh)
{
    tupdateplan plan;
    if (!isweb(urlof(trim(dlfrom)))) {
        plan.error = "下载地址不是http或https地址，已取消更新：" + std::string(dlfrom);
        return plan;
    }
    for (const tentry& e : readlist(list)) {
        if (e.version() <= proc_bbh)
            continue;
        if (plan.files.size() >= static_cast<std::size_t>(updatefile_capacity)) {
            plan.error = "要下载的文件超过" + std::to_string(updatefile_capacity) + "个，已取消更新：" + e.text();
            break;
        }
        const auto file = readrecord(e);
        if (!file) {
            plan.error = "更新列表有误，已取消更新：" + e.text();
            break;
        }
        if (!isupdatablepath(file->local)) {
            plan.error = updatefile_refusedmsg + e.text();
            break;
        }
        plan.files.push_back(*file);
        plan.version = std::max(plan.version, e.version());
    }
    if (!plan.error.empty())
        plan.files.clear();
    return plan;
}

std::string updateaddress(std::string_view dlfrom, const tupdate_rec& file)
{
    return trim(dlfrom) + file.remote;
}

bool isallowedredirect(std::string_view from, std::string_view to)
{
    const QUrl next = urlof(to);
    return isweb(next) && !(urlof(from).scheme().toLower() == "https" && next.scheme().toLower() == "http");
}

bool saveupdatefile(const std::string& folder, const tupdate_rec& file, std::string_view bytes)
{
    return makefolders(folder + updatefile_folder) && savefileatomic(downloadpath(folder, file), bytes);
}

bool canverify(const tupdateplan& plan, bool trusted, bool fromserver)
{
    return !plan.files.empty() && std::all_of(plan.files.begin(), plan.files.end(), [&](const tupdate_rec& f) {
               return (trusted && !f.sha256.empty()) || (fromserver && f.fromserver);
           });
}

std::string installupdate(tpublic& pub, const tupdateplan& plan)
{
    std::vector<tstaged> staged;
    for (const tupdate_rec& file : plan.files) {
        if (std::string error = stage(pub.exepath, file, staged); !error.empty()) {
            removestaged(staged);
            return error;
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        std::error_code ec;
        fs::rename(staged[i].staged, staged[i].target, ec);
        if (ec) {
            // A rename within one folder fails only on a sudden fault; the rest stay as they were.
            removestaged({staged.begin() + static_cast<std::ptrdiff_t>(i), staged.end()});
            return withcause("复制新文件失败：" + plan.files[i].local, writefaultcause(ec.value()));
        }
    }
    if (!saveprocinfo(plan.version, pub.exepath))
        return withsavefaultcause("新文件已安装，但无法保存database/procinfo.ini。", procinfopath(pub.exepath));
    pub.proc_bbh = plan.version;
    return {};
}

void removeupdatefolder(const std::string& folder)
{
    std::error_code ec;
    fs::remove_all(folder + updatefile_folder, ec); // removes links themselves, never what they lead to
}

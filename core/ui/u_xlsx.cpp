#include "u_xlsx.h"

#include "u_leftovers.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"

#include <QDesktopServices>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::function<bool(const std::string& path)> openworkbook = [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
};

std::function<void()> xlsx_beforeclose;
std::function<void()> xlsx_closing;

trowsource rowsof(std::vector<std::vector<std::string>> rows)
{
    return [rows = std::move(rows), next = std::size_t{0}](std::vector<std::string>& row) mutable {
        if (next >= rows.size())
            return false;
        row = rows[next++];
        return true;
    };
}

trowsource rowsof(int32_t count, std::function<std::vector<std::string>(int32_t r)> make)
{
    return [count, make = std::move(make), next = int32_t{0}](std::vector<std::string>& row) mutable {
        if (next >= count)
            return false;
        row = make(next++);
        return true;
    };
}

namespace {

// The width of a text in the sheet's units: two for a double-byte character.
double textwidth(const std::string& text)
{
    double width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            width += c < 0x80 ? 1 : 2;
    return width;
}

// The rows go to the writing process as a cell count and, per cell, a length and the bytes;
// the count endofrows ends them. It answers with closingnote as it begins to pack and
// resultnote and its result at the end.
constexpr uint32_t endofrows = 0xFFFFFFFFu;
constexpr char closingnote = 'C';
constexpr char resultnote = 'R';
// How long a wait on the writing process goes before the quit flag is read again.
constexpr int quitpollms = 50;

struct tresult {
    int32_t ok = 0;
    int32_t error = 0; // errno of the failed step, 0 when the system gave none
};

// ---- the writing process

class tinput {
public:
    explicit tinput(int fd) : fd_(fd) {}
    bool get(void* to, std::size_t n)
    {
        auto* out = static_cast<char*>(to);
        while (n > 0) {
            if (at_ == size_) {
                const ssize_t got = ::read(fd_, buf_.data(), buf_.size());
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    return false;
                at_ = 0;
                size_ = static_cast<std::size_t>(got);
            }
            const std::size_t take = std::min(n, size_ - at_);
            std::memcpy(out, buf_.data() + at_, take);
            out += take, at_ += take, n -= take;
        }
        return true;
    }

private:
    int fd_;
    std::array<char, 1 << 16> buf_{};
    std::size_t at_ = 0, size_ = 0;
};

void sendraw(int fd, const void* data, std::size_t n)
{
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t sent = ::send(fd, p, n, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
        p += sent, n -= static_cast<std::size_t>(sent);
    }
}

// Reads the rows from fd and writes the workbook; never returns. It ends with the program
// (a killed program leaves no writer behind) and dies of the session's signals like any.
[[noreturn]] void writerprocess(int fd, pid_t parent, const std::string& path, const std::string& sheetname,
                                const std::string& tmpdir)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(1);
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    tresult result;
    const auto fail = [&result](int error) {
        if (result.ok == 0 && result.error == 0)
            result.error = error;
    };
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE; // each row goes to a temporary file, its strings inline
    std::string dir = tmpdir;
    options.tmpdir = dir.empty() ? nullptr : dir.data();
    errno = 0;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = nullptr;
    if (book) {
        errno = 0;
        sheet = workbook_add_worksheet(book, sheetname.empty() ? nullptr : sheetname.c_str());
    }
    bool ok = sheet != nullptr;
    if (!ok)
        fail(errno);
    std::vector<double> widths;
    tinput in(fd);
    std::string text;
    for (lxw_row_t r = 0; ok; ++r) {
        uint32_t cells = 0;
        if (!in.get(&cells, sizeof cells)) {
            ok = false; // the program is gone or ended the rows short
            break;
        }
        if (cells == endofrows)
            break;
        for (uint32_t c = 0; ok && c < cells; ++c) {
            uint32_t length = 0;
            text.resize(0);
            if (!in.get(&length, sizeof length)) {
                ok = false;
                break;
            }
            text.resize(length);
            if (length > 0 && !in.get(text.data(), length)) {
                ok = false;
                break;
            }
            if (widths.size() <= c)
                widths.resize(c + 1, 0);
            widths[c] = std::max(widths[c], textwidth(text));
            errno = 0;
            if (!text.empty() &&
                worksheet_write_string(sheet, r, static_cast<lxw_col_t>(c), text.c_str(), nullptr) != LXW_NO_ERROR) {
                fail(errno);
                ok = false;
            }
        }
    }
    for (std::size_t c = 0; ok && c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c] + 2, nullptr);
    if (book) {
        sendraw(fd, &closingnote, 1);
        if (xlsx_beforeclose)
            xlsx_beforeclose();
        errno = 0;
        if (workbook_close(book) != LXW_NO_ERROR) { // packs the sheet; frees the book whatever happened
            fail(errno);
            ok = false;
        }
    }
    result.ok = ok ? 1 : 0;
    sendraw(fd, &resultnote, 1);
    sendraw(fd, &result, sizeof result);
    ::_exit(0);
}

// ---- the program's side

// The writing process: killed and reaped when it is dropped before its end.
class twriter {
public:
    ~twriter() { stop(); }
    bool start(const std::string& path, const std::string& sheet, const std::string& tmpdir)
    {
        std::array<int, 2> pair{};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()) != 0)
            return false;
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pair[0]);
            writerprocess(pair[1], parent, path, sheet, tmpdir);
        }
        const int error = errno;
        ::close(pair[1]);
        fd_ = pair[0];
        if (pid_ < 0) {
            errno = error;
            return false;
        }
        return true;
    }
    // False when the session ended or the writer stopped taking rows (its result says why).
    bool send(const char* data, std::size_t n)
    {
        while (n > 0) {
            if (quitrequested())
                return false;
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, quitpollms) <= 0)
                continue;
            const ssize_t sent = ::send(fd_, data, n, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (sent <= 0)
                return false;
            data += sent, n -= static_cast<std::size_t>(sent);
        }
        return true;
    }
    // Waits for the writer's result, reading the quit flag all along. False when the session
    // ended; result as the writer gave it (or a failure with no cause when it gave none).
    bool finish(tresult& result)
    {
        ::shutdown(fd_, SHUT_WR);
        std::string got;
        bool closing = false;
        for (;;) {
            if (quitrequested())
                return false;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, quitpollms) <= 0)
                continue;
            char buf[64];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got.append(buf, static_cast<std::size_t>(n));
            if (!closing && !got.empty() && got.front() == closingnote) {
                closing = true;
                got.erase(0, 1);
                if (xlsx_closing)
                    xlsx_closing();
            }
        }
        if (got.size() == 1 + sizeof result && got.front() == resultnote)
            std::memcpy(&result, got.data() + 1, sizeof result);
        reap(false);
        return true;
    }

private:
    void reap(bool kill)
    {
        if (pid_ > 0) {
            if (kill)
                ::kill(pid_, SIGKILL);
            while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    void stop() { reap(true); }

    pid_t pid_ = -1;
    int fd_ = -1;
};

std::string writefault(const std::string& path, int error)
{
    return withcause("无法写入文件" + path, writefaultcause(error));
}

void put(std::string& out, uint32_t v)
{
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

txlsxwrite writexlsx(const std::string& path, const trowsource& rows, const std::string& sheet,
                     const std::string& tmpdir)
{
    twriter writer;
    if (!writer.start(path, sheet, tmpdir))
        return {false, writefault(path, errno)};
    constexpr std::size_t chunk = 1 << 16;
    std::string out;
    std::vector<std::string> row;
    bool taking = true; // false once the writer stopped taking rows: its result says why
    // A quit signal ends the rows at the next one; the writer is then killed with the twriter.
    while (taking && !quitrequested()) {
        row.clear();
        if (!rows(row))
            break;
        put(out, static_cast<uint32_t>(row.size()));
        for (const std::string& cell : row) {
            put(out, static_cast<uint32_t>(cell.size()));
            out += cell;
        }
        if (out.size() >= chunk) {
            taking = writer.send(out.data(), out.size());
            out.clear();
        }
    }
    if (quitrequested())
        return {};
    if (taking) {
        put(out, endofrows);
        (void)writer.send(out.data(), out.size()); // a writer that stopped says why below
    }
    tresult result;
    if (!writer.finish(result))
        return {}; // the session ended: the writer is killed, nothing said
    if (result.ok)
        return {true, {}};
    return {false, writefault(path, result.error)};
}

namespace {

// The temporary folder as the system names it.
std::string tempfolder()
{
    const char* named = std::getenv("TMPDIR");
    return named && *named ? named : "/tmp";
}

// A workbook's own folder, locked while this program holds it (for its writer and then
// for the spreadsheet program): the next start's cleaning leaves a locked folder alone.
class tbookfolder {
public:
    ~tbookfolder()
    {
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
        if (lock_ >= 0)
            ::close(lock_);
    }
    tbookfolder() = default;
    tbookfolder(const tbookfolder&) = delete;
    tbookfolder& operator=(const tbookfolder&) = delete;

    // Empty when made, else why not.
    std::string make()
    {
        std::string pattern = (fs::path(tempfolder()) / (std::string(xlsx_folderprefix) + "XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            return withcause("无法创建临时文件夹" + pattern, writefaultcause(errno));
        path_ = pattern;
        lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0)
            return withcause("无法创建临时文件夹" + path_, writefaultcause(errno));
        return {};
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lock_ = -1;
};

// The folders of the workbooks handed to the spreadsheet program: removed with their files
// when the list is cleared, at the latest when the process exits.
std::vector<std::unique_ptr<tbookfolder>>& workbookfolders()
{
    static std::vector<std::unique_ptr<tbookfolder>> folders;
    return folders;
}

// Whether a process has a file of folder (canonical) open, or works in it.
bool openbyanyprocess(const std::string& folder)
{
    const auto inside = [&folder](const fs::path& link) {
        std::error_code ec;
        const fs::path to = fs::read_symlink(link, ec);
        if (ec)
            return false;
        const std::string s = to.string();
        return s == folder || (s.size() > folder.size() && s.starts_with(folder) && s[folder.size()] == '/');
    };
    const std::string self = std::to_string(::getpid()); // holds the folder open to lock it
    std::error_code ec;
    for (const auto& proc : fs::directory_iterator("/proc", fs::directory_options::skip_permission_denied, ec)) {
        const std::string pid = proc.path().filename().string();
        if (pid.empty() || pid == self || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (inside(proc.path() / "cwd"))
            return true;
        std::error_code fe;
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fs::directory_options::skip_permission_denied, fe))
            if (inside(fd.path()))
                return true;
    }
    return false;
}

// Whether the spreadsheet program marks a file of the folder as open (its lock file).
bool spreadsheetlock(const fs::path& folder)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, fs::directory_options::skip_permission_denied, ec))
        if (e.path().filename().string().starts_with(".~lock."))
            return true;
    return false;
}

} // namespace

bool showworkbook(tpublic& pub, const trowsource& rows, const std::string& name, const std::string& sheet)
{
    auto dir = std::make_unique<tbookfolder>();
    std::string fault = dir->make();
    if (fault.empty()) {
        const std::string path = (fs::path(dir->path()) / (name + ".xlsx")).string();
        const txlsxwrite written = writexlsx(path, rows, sheet, dir->path());
        if (written.ok) {
            if (openworkbook && openworkbook(path)) {
                workbookfolders().push_back(std::move(dir)); // the spreadsheet program reads it after we return
                return true;
            }
            fault = xlsx_noprogram;
        } else {
            fault = written.message;
        }
    }
    dir.reset(); // the folder goes now, the session's end included
    if (!quitrequested()) // a book the session's end cut short is no fault to report
        pub.notifier->showmessage(fault);
    return false;
}

void removeworkbooks()
{
    workbookfolders().clear();
}

int removeworkbookleftovers()
{
    // The spreadsheet program may outlive the program that made the book, and keeps it open or
    // marks it with its lock file.
    return removelockedleftovers(tempfolder(), xlsx_folderprefix, [](const fs::path& folder) {
        std::error_code cc;
        const std::string real = fs::canonical(folder, cc).string();
        return cc || spreadsheetlock(folder) || openbyanyprocess(real);
    });
}

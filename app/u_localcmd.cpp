#include "u_localcmd.h"

#include "u_privatefolder.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char socketfolder_what[] = "本地命令接口的文件夹";

bool isutf8(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

// Tabs separate the fields; every other control character is refused.
bool hascontrol(std::string_view text)
{
    for (unsigned char c : text)
        if ((c < ' ' && c != '\t') || c == 0x7f)
            return true;
    return false;
}

std::vector<std::string_view> splittabs(std::string_view line)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t tab = line.find('\t');
        parts.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return parts;
        line.remove_prefix(tab + 1);
    }
}

} // namespace

std::string parselocalcmd(std::string_view line, tlocalcmd& cmd)
{
    if (line.size() > localcmd_maxline)
        return "命令太长";
    if (!isutf8(line))
        return "命令不是UTF-8文本";
    if (hascontrol(line))
        return "命令含有控制字符";
    const std::vector<std::string_view> parts = splittabs(line);
    if (parts[0] == "reload") {
        if (parts.size() != 1)
            return "reload命令不带参数";
        cmd = {};
        cmd.kind = tlocalcmdkind::reload;
        return {};
    }
    if (parts[0] == "adddraw") {
        if (parts.size() < 3 || parts.size() > 4)
            return "adddraw命令须带期号、号码和可选的开奖时间";
        cmd.kind = tlocalcmdkind::adddraw;
        cmd.qh = parts[1];
        cmd.nums = parts[2];
        cmd.time = parts.size() == 4 ? std::string(parts[3]) : std::string();
        return {};
    }
    return "未知命令";
}

std::string localcmdreply(const std::string& reason)
{
    return reason.empty() ? "ok\n" : "error " + reason + "\n";
}

std::vector<std::string> tlocalcmdreader::feed(std::string_view bytes)
{
    std::vector<std::string> lines;
    if (overflowed_)
        return lines;
    for (char c : bytes) {
        if (c == '\n') {
            if (!pending_.empty() && pending_.back() == '\r')
                pending_.pop_back();
            lines.push_back(std::move(pending_));
            pending_.clear();
        } else if (pending_.size() > localcmd_maxline) { // room for a CR before the LF
            overflowed_ = true;
            pending_.clear();
            return lines;
        } else {
            pending_ += c;
        }
    }
    return lines;
}

std::string localservername(std::string_view exepath)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : exepath) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string name = "rivavudoz-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name += hex[(hash >> shift) & 0xf];
    return name;
}

std::string localsocketfolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    return base + "/rivavudoz-" + std::to_string(::geteuid());
}

std::string localsocketpath(const std::string& folder, std::string_view exepath)
{
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path + "/" + localservername(exepath);
}

std::string checksocketfolder(const std::string& folder, unsigned uid)
{
    return checkprivatefolder(socketfolder_what, folder, uid);
}

std::string preparesocketfolder(const std::string& folder)
{
    return prepareprivatefolder(socketfolder_what, folder, ::geteuid());
}

long long socketpeeruid(int fd)
{
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof cred)
        return -1;
    return static_cast<long long>(cred.uid);
}

bool ispeerallowed(long long peeruid, unsigned ownuid)
{
    return peeruid >= 0 && static_cast<unsigned long long>(peeruid) == ownuid;
}

bool tlocalcmdqueue::push(uint64_t connection, std::string line)
{
    std::size_t& count = counts_[connection];
    if (count >= localcmd_maxqueued)
        return false;
    ++count;
    lines_.emplace_back(connection, std::move(line));
    return true;
}

std::size_t tlocalcmdqueue::queued(uint64_t connection) const
{
    const auto it = counts_.find(connection);
    return it == counts_.end() ? 0 : it->second;
}

std::pair<uint64_t, std::string> tlocalcmdqueue::pop()
{
    std::pair<uint64_t, std::string> front = std::move(lines_.front());
    lines_.pop_front();
    if (--counts_[front.first] == 0)
        counts_.erase(front.first);
    return front;
}

std::vector<uint64_t> tlocalcmdqueue::popreloads()
{
    std::vector<uint64_t> connections;
    tlocalcmd cmd;
    while (!lines_.empty() && parselocalcmd(lines_.front().second, cmd).empty() &&
           cmd.kind == tlocalcmdkind::reload)
        connections.push_back(pop().first);
    return connections;
}

void tlocalcmdqueue::drop(uint64_t connection)
{
    std::erase_if(lines_, [connection](const auto& l) { return l.first == connection; });
    counts_.erase(connection);
}

#pragma once
// Commands from outside the program over its local socket: "reload" (the raw draws were
// updated: refresh and rebuild) and "adddraw" (append one draw). What arrives is untrusted:
// lines are length-bounded and must be valid UTF-8 without control characters.
//
// Protocol: one command per line, UTF-8, ending in LF (a CR before it is dropped):
//   reload
//   adddraw<TAB>issue<TAB>numbers joined by ","[<TAB>draw-time text]
// The program answers each line with one line: "ok", or "error " and the reason. While the
// user has a dialog open, the line waits for it to close.
//
// Resources a sender can take are bounded: connections at once, lines waiting per
// connection, answers left unread, and the time a connection may stay silent.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

constexpr std::size_t localcmd_maxline = 1024;          // bytes of one command line, line end excluded
constexpr std::size_t localcmd_maxconnections = 16;     // more are answered "error" and closed
constexpr std::size_t localcmd_maxqueued = 64;          // lines of one connection waiting for a dialog
constexpr std::size_t localcmd_maxunread = 64 * 1024;   // answer bytes a sender may leave unread
constexpr std::size_t localcmd_readahead = 64 * 1024;   // bytes read ahead of a connection whose lines wait
constexpr int localcmd_idlems = 60000;                  // a connection silent this long is closed
constexpr int localcmd_backlog = 1024;                  // connects the system holds until they are answered
constexpr char localcmd_busymsg[] = "忙，请稍后再试";
constexpr char localcmd_fullmsg[] = "连接太多，请稍后再试";
constexpr char localcmd_closingmsg[] = "软件正在退出";

enum class tlocalcmdkind { reload, adddraw };

struct tlocalcmd {
    tlocalcmdkind kind = tlocalcmdkind::reload;
    // The three texts of an appended draw, as the main window's wm_adddraw takes them.
    std::string qh;
    std::string nums;
    std::string time;
};

// Empty when the line is a well-formed command; otherwise the reason, and cmd is unchanged.
// Only the form is checked here: whether the issue and numbers make a draw is the main
// window's to decide.
std::string parselocalcmd(std::string_view line, tlocalcmd& cmd);

// The answer line (with its LF) to a command: "ok" for an empty reason.
std::string localcmdreply(const std::string& reason);

// Collects received bytes into lines. A line longer than localcmd_maxline marks the
// reader overflowed; the connection is then to be dropped.
class tlocalcmdreader {
public:
    // The complete lines the bytes finish, without their line ends.
    std::vector<std::string> feed(std::string_view bytes);
    bool overflowed() const { return overflowed_; }
    // Bytes of a line whose end has not come.
    bool partial() const { return !pending_.empty(); }
    // Takes no more lines: what comes is dropped, as after an overflow.
    void end()
    {
        overflowed_ = true;
        pending_.clear();
    }

private:
    std::string pending_;
    bool overflowed_ = false;
};

// The server name of the program in this folder: "rivavudoz-" and 16 hexadecimal digits
// (FNV-1a, 64 bits, of the folder path as given), so that programs in different folders do
// not answer for each other and a sender can compute it.
std::string localservername(std::string_view exepath);

// Where the socket lives: a folder in which only the user can make files, so that no one
// else can take the name first. $XDG_RUNTIME_DIR when it is set, else "rivavudoz-<uid>"
// under $TMPDIR (or /tmp), which the program makes with mode 0700.
std::string localsocketfolder();
// The socket's full path in folder.
std::string localsocketpath(const std::string& folder, std::string_view exepath);

// Empty when folder may hold the socket (checkprivatefolder: a folder itself, no link, owned
// by uid, that no one else may enter or write); otherwise why not.
std::string checksocketfolder(const std::string& folder, unsigned uid);
// Makes the folder when missing (mode 0700), then checksocketfolder for the program's user.
std::string preparesocketfolder(const std::string& folder);

// The user at the other end of a connected local socket; -1 when it cannot be told.
long long socketpeeruid(int fd);
// Whether a peer may talk to the program: only its own user, and never an unknown one.
bool ispeerallowed(long long peeruid, unsigned ownuid);

// The command lines waiting while a dialog holds them back, in the order they arrived, each
// with the connection it came from. A connection may have localcmd_maxqueued lines waiting;
// its further lines are to be answered busy.
class tlocalcmdqueue {
public:
    // False, and nothing taken, when the connection has its full share waiting.
    [[nodiscard]] bool push(uint64_t connection, std::string line);
    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    std::size_t queued(uint64_t connection) const;
    // The oldest line; only when not empty.
    std::pair<uint64_t, std::string> pop();
    // The reload lines at the front, taken out: their connections, oldest first.
    std::vector<uint64_t> popreloads();
    // A connection that has gone takes its lines with it.
    void drop(uint64_t connection);

private:
    std::deque<std::pair<uint64_t, std::string>> lines_;
    std::unordered_map<uint64_t, std::size_t> counts_;
};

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
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t localcmd_maxline = 1024; // bytes of one command line, line end excluded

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

private:
    std::string pending_;
    bool overflowed_ = false;
};

// The server name of the program in this folder: "rivavudoz-" and 16 hexadecimal digits
// (FNV-1a, 64 bits, of the folder path as given), so that programs in different folders do
// not answer for each other and a sender can compute it.
std::string localservername(std::string_view exepath);

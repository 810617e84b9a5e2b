#pragma once
// The update-info text: one plain text on the publisher's server from which the program
// learns where to download a new version, which video page to show and which news to
// scroll. The text comes from the network and is untrusted: every value is length-bounded.
//
// A tagged value is the text between "T:" and the next ":T" after it. Tags of this
// program carry its number netinfo_id in front ("21info1").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct tpublic;

constexpr int32_t netinfo_id = 21;
constexpr std::string_view netinfo_path = "/cpdata/raviv.txt";

constexpr std::size_t netinfo_maxbody = 1 << 20;     // bytes fetched at most
constexpr std::size_t netinfo_maxvalue = 64 * 1024;  // bytes of one tagged value
constexpr std::size_t netinfo_maxnewstext = 1024;    // bytes of one news title or body

struct tnoticeinfodata {
    std::string title;
    std::string body; // the link the news line opens

    bool operator==(const tnoticeinfodata&) const = default;
};

// A news list of at most 50 items; items[0 .. count-1] are in use and current indexes them.
struct tnoticeinfo {
    static constexpr int32_t capacity = 50;

    int32_t count = 0;
    int32_t current = 0;
    std::array<tnoticeinfodata, capacity> items;
};

struct tnetinfo {
    std::string video;
    std::string download;
    std::string dlfrom;
    std::string dladdr;
    tnoticeinfo news1;
    tnoticeinfo news2;
};

// The text between the first "T:" and the first ":T" of the whole text: empty when either
// is missing or the end comes before the start. At most netinfo_maxvalue bytes, never
// ending inside a character.
std::string gettaggedvalue(std::string_view text, std::string_view tag);
// Items written "{{{" title "|||" body "}}}" one after another; an item without "}}}"
// is the last and has no body. Current item 0.
tnoticeinfo parsenoticeinfo(std::string_view value);
// Every value of a received text (UTF-8).
tnetinfo parsenetinfo(std::string_view text);

// The update server ("http://host[:port]", scheme optional), setting str_netinfo_server of
// section direct_update in save/datainfo.ini. Empty by default: the publisher's host is not
// part of the program, so nothing is fetched until the user names one.
std::string netinfoserver(const tpublic& s);

// The address of the update-info text on the update server; empty when none is set or it
// is no http or https address.
std::string netinfourl(const tpublic& s);
// The netinfo_ variables of s from a received text (GBK) fetched from url.
// fromserver: it came over https from the configured server on every hop (isserverhttps).
void storenetinfo(tpublic& s, std::string_view gbkbody, const std::string& url, bool fromserver = false);

// True when address is https on server's own host and port. Certificate errors end every
// transfer of the program, so what came from such an address came from that server.
bool isserverhttps(const std::string& address, const std::string& server);

// HTTP GET of netinfo_path on the update server, waiting at most timeoutms, then the
// netinfo_ variables of s from the text (GBK). False, and nothing changed, when no server
// is set or the request fails, times out or does not answer with status 200.
// Needs the program's Qt application object; blocks the calling thread meanwhile.
[[nodiscard]] bool loadnetinfo(tpublic& s, int32_t timeoutms);

// An HTTP HEAD request of an http or https address: true when the address itself answers with
// status 200 (a redirect is not followed).
[[nodiscard]] bool checkurl200(const std::string& address, int32_t timeoutms = 15000);

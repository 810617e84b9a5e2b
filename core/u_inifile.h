#pragma once
// INI files with the rules of Windows profile files, which the settings files written by
// earlier versions follow: sections and keys stay in their order, a rewritten key keeps its
// line, a new key goes to the end of its section and a new section to the end of the file,
// names match without regard to case but keep their spelling. GBK on disk.
//
// The file is read once on construction (a missing or unreadable file is empty, and so is
// one over inifile_maxbytes: no settings file is that large) and written only by
// updatefile. Lines this class does not change are written back byte for
// byte, so comments, stray text and even undecodable bytes survive a rewrite.
#include "u_files.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

constexpr std::size_t inifile_maxbytes = std::size_t{4} << 20; // a larger file is not read
constexpr std::size_t inifile_maxvalue = 1024;                // GBK bytes of a value read

class tinifile {
public:
    explicit tinifile(std::string filename);

    const std::string& filename() const { return filename_; }

    // Values come back trimmed of surrounding blanks and cut to maxbytes GBK bytes (never
    // in the middle of a character); def when the key is absent.
    std::string readstring(std::string_view section, std::string_view key, std::string_view def,
                           std::size_t maxbytes = inifile_maxvalue) const;
    // def also when the value is not a whole int32 number: optional sign, then decimal digits
    // or "0x" and hex digits of 32 bits at most ("0xFFFFFFFF" is -1).
    int32_t readinteger(std::string_view section, std::string_view key, int32_t def) const;
    double readfloat(std::string_view section, std::string_view key, double def) const;
    // Any non-zero number is true; a value that is no number gives def.
    bool readbool(std::string_view section, std::string_view key, bool def) const;

    // Line breaks in a value would split the line and forge keys: they are written as blanks.
    void writestring(std::string_view section, std::string_view key, std::string_view value);
    void writeinteger(std::string_view section, std::string_view key, int32_t value);
    // The shortest decimal form that reads back to the same double ("1", "1.5").
    void writefloat(std::string_view section, std::string_view key, double value);
    void writebool(std::string_view section, std::string_view key, bool value);

    // Nothing but blank lines (or no file).
    bool blank() const;
    bool sectionexists(std::string_view section) const;
    bool valueexists(std::string_view section, std::string_view key) const;
    // Key names of a section in file order, each once, spelled as in the file.
    std::vector<std::string> readsection(std::string_view section) const;
    // Section names in file order, each once.
    std::vector<std::string> readsections() const;
    // Removes every section of that name with all its lines.
    void erasesection(std::string_view section);
    void deletekey(std::string_view section, std::string_view key);

    // Writes the whole file (CRLF, GBK) atomically; false when it could not be written,
    // and the file on disk is then as it was. A file that was there but could not be read
    // is never written over: memory holds none of its keys. With tsavewhen::changed a file
    // that holds the same bytes already is left as it is.
    [[nodiscard]] bool updatefile(tsavewhen when = tsavewhen::always);
    // The bytes updatefile writes.
    std::string text() const;
    // There but not read: it could not be read, or it is over inifile_maxbytes (toolarge).
    bool unreadable() const { return unreadable_; }
    bool toolarge() const { return toolarge_; }

private:
    bool unreadable_ = false;
    bool toolarge_ = false;
    struct tline {
        std::string raw;    // the bytes of the line on disk, without the line break
        bool iskey = false; // "name=value" outside a comment
        std::string key;    // trimmed, UTF-8, as spelled
        std::string fold;   // key in lower case, for matching
        std::string value;  // trimmed, UTF-8
    };
    struct tsection {
        std::string name;   // as spelled
        std::string header; // raw header line
        std::vector<tline> lines;
    };

    void load();
    void addline(std::string raw, std::string text);
    void reindex();
    const tsection* findsection(std::string_view section) const;
    tsection* findsection(std::string_view section);
    const tline* findkey(std::string_view section, std::string_view key) const;

    std::string filename_;
    std::vector<tline> preamble_;   // lines before the first header: kept, never read
    std::vector<tsection> sections_;
    std::unordered_map<std::string, std::size_t> sectionindex_; // folded name -> first section
};

// Why a file that is there was not read, for the user: "设置文件" + shown + "大于4MB，未读取。"
// or "...无法读取，原因：" + the cause + "。"; empty when it was read or is missing.
std::string inireadfault(const tinifile& ini, std::string_view shown);

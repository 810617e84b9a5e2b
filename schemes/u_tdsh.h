#pragma once
// The fix/kill page's computation: its eight tabs, the ten schemes of formula lines each
// tab keeps, their files under save/tdsh, the big-base styles, the shape-kill choice and
// the random formula. The page form only wires its controls to this.
#include "u_xtjs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

enum class ttdshtab : uint8_t { hmsh, lmsh, hmtd, fqtd, hmsw, ddtj, xtjs, selfsh };
constexpr int tdsh_tabcount = 8;
constexpr int32_t tdsh_schemes = 10;

struct ttdshtabinfo {
    const char* sheet;        // tab sheet
    const char* caption;      // design caption
    const char* key;          // the tab's controls are cb_<key>_fa, cb_<key>_gsgs ...
    const char* lineselector; // the line selector's name
    const char* auxbutton;    // the 辅助输入 button's name
    int32_t capacity;         // lines per scheme
    const char* stem;         // scheme file stem; null where the file depends on a choice
    const char* defaultline;  // line of a new file (null: the tab makes its own)
    int32_t defaultcount;     // the formula count at creation
};
// In the order of ttdshtab, which is the page's tab order.
extern const std::array<ttdshtabinfo, tdsh_tabcount> tdsh_tabs;
inline const ttdshtabinfo& tabinfo(ttdshtab t)
{
    return tdsh_tabs[static_cast<std::size_t>(t)];
}

// The big-base styles (大底推荐), by the item index of cb_ddtj_style.
struct tddtjstyle {
    const char* text;
    const char* stem;
    int32_t lines; // lines per scheme
};
extern const std::array<tddtjstyle, 4> ddtj_styles;

// Ten schemes of formula lines, numbered 1..10 and 1..capacity.
class tfaarray {
public:
    explicit tfaarray(int32_t capacity) : capacity_(capacity), lines_(static_cast<std::size_t>(capacity) * tdsh_schemes) {}
    int32_t capacity() const { return capacity_; }
    // Outside 1..10 or 1..capacity: erangeerror.
    std::string& line(int32_t fa, int32_t j);
    const std::string& line(int32_t fa, int32_t j) const;
    // Lines 1..perscheme of schemes 1..10, scheme 1 first: a scheme file's lines.
    std::vector<std::string> filelines(int32_t perscheme) const;
    // The reverse; lines the file lacks become empty, lines above perscheme are kept.
    void setfilelines(const std::vector<std::string>& lines, int32_t perscheme);

private:
    int32_t capacity_;
    std::vector<std::string> lines_;
};

// Nothing at all is at the path: a file there that cannot be read is not missing and is
// never created afresh over.
bool tdshpathmissing(const std::string& path);

// Writes a scheme or list file (GBK, CRLF, atomic), creating its folder first.
[[nodiscard]] bool savetdshlines(const std::string& path, const std::vector<std::string>& lines);

// The bytes savetdshlines writes for these lines, and whether the scheme loads read such a
// file back (file_maxbytes): a file the next start cannot read is never written.
uint64_t tdshfilebytes(const std::vector<std::string>& lines);
bool tdshfilefits(uint64_t bytes);
// 确认修改 refused for the size: the scheme line named, and the file.
std::string tdshtoolarge(int32_t fa, int32_t j, const std::string& path);

// A random formula over z_hw from seven weights r[0..5] (terms 1..6) and r[6] (the
// constant): "((r1*ref(z_hw,1))+ ... +(r6*ref(z_hw,6))+r0)%(to-from+1)+from".
std::string randgstext(const std::array<int32_t, 7>& r, int32_t from, int32_t to);

// Which tabs a kind shows, and their captions (FormShow).
struct ttdshtabview {
    std::array<bool, tdsh_tabcount> visible{};
    std::array<std::string, tdsh_tabcount> captions;
};
ttdshtabview tdshtabview(const tpublic& pub);

// The item a refill of the period combos selects (the last 50 draws).
int32_t periodindex(int32_t itemcount);

class ttdsh {
public:
    explicit ttdsh(tpublic& pub);

    tpublic& pub;
    tfaarray fa_hmsh{60}, fa_lmsh{60}, fa_hmtd{15}, fa_fqtd{10}, fa_hmsw{30}, fa_ddtj{1000}, fa_xtjs{100},
        fa_selfsh{100};
    tfaarray& fa(ttdshtab t);

    // The choices the loads and back-tests read (the form keeps them in step with its
    // controls): the big-base style, the shape-kill choice and the common-indicator text.
    int32_t ddtjstyle = 0;
    int32_t xtjschoice = 0;
    std::string xtjszb;
    // The custom-kill indicator and its range, set by the custom-kill tools, and the .scs
    // file they were generated into or loaded from (empty until then).
    std::string selfsh_zbcode;
    int32_t selfsh_qzfrom = 0, selfsh_qzto = 0;
    // The bounds as the tab shows and the file keeps them: as typed when generated, decimal
    // after a load.
    std::string selfsh_qzfromtext, selfsh_qztotext;
    std::string selfsh_file;

    // The file of a tab for the current kind (big base: of the style; shape kill: of the
    // choice, empty when the choice's indicator does not compile; custom kill: none).
    std::string filename(ttdshtab t);
    // Lines per scheme in the tab's file (big base: of the style).
    int32_t filecapacity(ttdshtab t) const;

    // Reloads the five plain tabs, then the big base, then the shape kill. Files that are
    // missing are created with their default lines; one that cannot be read is reported
    // with the reason (a folder, a pipe, too large), keeps the array as it was and is never
    // written over. False when the shape kill stopped (its refill of the controls is skipped).
    [[nodiscard]] bool loadallfa();
    [[nodiscard]] bool loadtab(ttdshtab t);
    [[nodiscard]] bool loadddtjfa();
    // False when the choice's indicator does not compile (reported, nothing touched).
    [[nodiscard]] bool loadxtjsfa();

    // Line j of scheme fa := text, then the tab's whole file is written again. False, and
    // reported, when the file cannot be written (the old file stays), when it could not be
    // read at the last load, when the shape choice gives no file, or when the file would be
    // larger than its load reads (the line keeps its formula).
    [[nodiscard]] bool saveline(ttdshtab t, int32_t fa, int32_t j, const std::string& text);

    // A new random formula for from..to, its seven weights drawn from pub.randomgen.
    std::string makerandgs(int32_t from, int32_t to);

private:
    [[nodiscard]] bool loadfile(const std::string& path, tfaarray& a, int32_t perscheme, const std::function<std::string()>& line);

    std::map<std::string, std::string> unreadable_; // files refused at their load: why
};

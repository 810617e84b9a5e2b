#pragma once
// The alarm builder's logic: formulas, captions and parameter texts from the dialog's
// fields, and the fields again from a parameter text when an alarm is modified.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The builder's fields as plain values; positions are list positions from 0.
struct talarminput {
    int32_t kind = 0; // 0 单码, 1 号码组, 2 尾号组, 3 形态, 4 指标
    int32_t dm_hm = 0; // 0 任意码, else the number
    int32_t dm_style = 0; // 0 遗漏, 1 出现次数
    int32_t dm_qs = 5;
    std::string dm_compare = ">";
    int32_t dm_cs = 3;
    bool dm_onlyone = false;
    std::string fs_hm = "01,02,03";
    int32_t fs_style = 0, fs_qs = 5;
    std::string fs_compare = ">";
    int32_t fs_cs = 3;
    std::string whz_hm = "012";
    int32_t whz_style = 0, whz_qs = 5;
    std::string whz_compare = ">";
    int32_t whz_cs = 3;
    int32_t xt_w = 0, xt_xt = 0, xt_qs = 6;
    std::string zb_sel;
    int32_t zb_sub = 0; // 0 值遗漏, 1 遗传, 2 值出现次数
    std::string zb_yl_z = "1,2";
    int32_t zb_yl_qs = 5;
    int32_t zb_yc_qs = 2;
    std::string zb_cs_z = "1,2";
    int32_t zb_cs_qs = 5;
    std::string zb_cs_compare = ">";
    int32_t zb_cs_cs = 3;
    // The shown texts of the draws and count edits, when the dialog hands them: the build
    // converts each one its alarm uses in place of the number above, and a text that is no
    // whole number builds nothing.
    std::optional<std::string> dm_qstext, dm_cstext, fs_qstext, fs_cstext, whz_qstext, whz_cstext, xt_qstext,
        zb_yl_qstext, zb_yc_qstext, zb_cs_qstext, zb_cs_cstext;
};

// What the builder knows of the play way.
struct talarmshape {
    int32_t zcount = 0, zmin = 0, zmax = 0;
    std::string playwayname;
};

// The result: equal-length lists, or error (a message) and nothing built.
struct talarmbuilt {
    std::vector<std::string> formulas, captions, params;
    bool addition = false;
    std::string error;
};

talarmbuilt buildalarms(const talarminput& in, const talarmshape& shape);

// The fields of a parameter text over in; false, in unchanged, when it does not fit its
// kind (fields missing, not numbers, positions outside the lists).
[[nodiscard]] bool parsealarmparam(const std::string& param, talarminput& in);

// A draws text whose number less one the formula cannot hold.
inline constexpr char alarm_drawsrange[] = "期数必须是-2147483647到2147483647之间的整数";

// The boxes' lists.
inline constexpr const char* alarm_compares[] = {">", "<", "="};
inline constexpr const char* alarm_positions[] = {"冠军", "亚军", "季军", "第四名", "第五名",
                                                 "第六名", "第七名", "第八名", "第九名", "第十名"};
inline constexpr const char* alarm_patterns[] = {"大", "小", "单", "双", "龙", "虎", "质", "合", "阴", "阳"};

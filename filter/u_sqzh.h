#pragma once
// 双区匹配: tickets joined from the main-zone result (zh_result) and the special-zone result
// (fq_result), random tickets, the prize check against typed drawn numbers, the tickets as
// text and files, single-ticket edits and the forecast row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

constexpr int32_t sqzh_maxcount = 50000;
constexpr int32_t sqzh_rowsize = 13;

// The ticket grid's header and the prize texts by level.
inline constexpr const char* sqzh_matchstyles[] = {"顺序匹配", "随机匹配", "全组合匹配"};
inline constexpr const char* sqzh_leveltexts[] = {"未中奖", "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖", "七等奖"};

class tsqzh {
public:
    explicit tsqzh(tpublic& pub);

    tpublic& pub;
    // Tickets: bytes 1..zcount the main numbers, then fcount special ones, then the prize
    // level of the last 对奖 (index b - 1 holds byte b).
    using tticket = std::array<uint8_t, sqzh_rowsize>;
    std::vector<tticket> sqzh_result;
    bool prized = false;  // the grid shows 中奖情况 (until the next command rebuilds it)
    std::string m_reward; // the counts of the last 对奖
    std::string folder;   // where the file dialogs start and temppadnote.txt goes

    int32_t sqzh_count() const { return static_cast<int32_t>(sqzh_result.size()); }
    // "投注结果：共n注".
    std::string l_sqzh_zs() const;
    // The grid: header row 0, ticket k in row k.
    int32_t gridcols() const;
    std::string cell(int32_t col, int32_t row) const;

    // 开始匹配 with the style box's text. False after a message; the tickets then stay.
    [[nodiscard]] bool b_kszhclick(const std::string& style);
    // 机选组号 with the count edit's text (empty: 10).
    [[nodiscard]] bool b_zh_jxhmclick(const std::string& counttext);
    // 对奖 with the two edits of the dialog ("03-08-15-22-27-33", "12").
    [[nodiscard]] bool button14click(const std::string& zhtext, const std::string& spectext);
    // 打印: the lines of temppadnote.txt; box texts "无", "空格" or the separator itself.
    std::vector<std::string> printlines(const std::string& redandred, const std::string& redandblue) const;
    [[nodiscard]] bool b_zh_printclick(const std::string& redandred, const std::string& redandblue);

    // The menu; k is the selected ticket (from 1, 0 for none).
    [[nodiscard]] bool addpredict(int32_t k);
    void clearpredict();
    [[nodiscard]] bool savezh(const std::string& path);
    [[nodiscard]] bool loadzh(const std::string& path);
    [[nodiscard]] bool n_savezh();
    [[nodiscard]] bool n_loadzh();
    [[nodiscard]] bool addzh(const std::string& zhtext, const std::string& spectext);
    [[nodiscard]] bool deletezh(int32_t k);
    bool canmodify(int32_t k) const;
    [[nodiscard]] bool modifyzh(int32_t k, const std::string& zhtext, const std::string& spectext);
    // The entry texts of ticket k: "01-02-03", "07".
    std::string zhtext(int32_t k) const;
    std::string spectext(int32_t k) const;

private:
    int32_t width() const; // zcount + fcount
    // Typed numbers of one edit: count pieces between "-" (one piece when single); false after a message.
    [[nodiscard]] bool readnumbers(const std::string& text, int32_t count, bool single, std::vector<int32_t>& out) const;
    [[nodiscard]] bool readticket(const std::string& zhtext, const std::string& spectext, tticket& t) const;
    void changed();
};

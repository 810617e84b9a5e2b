#pragma once
// Loads that keep what they read before a faulty line, record or box: how far they got, and
// the one wording they end with.
#include <string>
#include <string_view>

// How far a load that keeps what it read got.
enum class tpartload { none, partial, whole };

// The input-output message of a file that ends before its reader has what it needs.
inline constexpr char pastendmsg[] = "读取超出文件末尾";

// What a reader that keeps what it read before a faulty line or record says: the file, where
// it stopped ("第3行", "第15条记录") and the standard message of the fault.
inline std::string partialreadmsg(std::string_view file, std::string_view where, std::string_view why)
{
    return "文件" + std::string(file) + std::string(where) + "：" + std::string(why) + "。此前读入的内容已保留。";
}

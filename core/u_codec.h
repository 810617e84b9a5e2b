#pragma once
// Texts live in memory as UTF-8; files hold them in the Chinese code page 936 (GBK).
// Every conversion between the two goes through here.
#include <cstddef>
#include <string>
#include <string_view>

// A byte that does not decode is kept as the private-use character U+F700 plus the byte,
// which utf8togbk turns back into that byte; nothing throws.
std::string gbktoutf8(std::string_view gbk);
// Characters that GBK cannot hold become '?'.
std::string utf8togbk(std::string_view utf8);

// Length in GBK bytes of a UTF-8 text.
std::size_t gbklength(std::string_view utf8);
// The longest prefix of a UTF-8 text whose GBK form has at most maxbytes bytes;
// a double-byte character is never split.
std::string gbkcut(std::string_view utf8, std::size_t maxbytes);
// The same on GBK bytes: at most maxbytes, never ending in half a double-byte character.
std::string gbkcutbytes(std::string_view gbk, std::size_t maxbytes);

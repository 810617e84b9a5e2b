#pragma once
// The error kinds a command can end with. Computation throws them; the command that
// started the work catches ezizerror at its top and shows the message to the user.
#include <stdexcept>
#include <string>
#include <string_view>

class ezizerror : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index or value outside its allowed range (a field index, a container capacity).
class erangeerror : public ezizerror {
public:
    explicit erangeerror(const std::string& what = "范围检查错误") : ezizerror(what) {}
};

// An int32 result that does not fit.
class eintoverflow : public ezizerror {
public:
    explicit eintoverflow(const std::string& what = "整数溢出") : ezizerror(what) {}
};

class edivbyzero : public ezizerror {
public:
    explicit edivbyzero(const std::string& what = "被零除") : ezizerror(what) {}
};

// A text that should be a number and is not.
class econverterror : public ezizerror {
public:
    explicit econverterror(const std::string& what = "不是有效的整数值") : ezizerror(what) {}
};

// What a box, cell or typed piece that holds no whole number is reported with: the one
// wording every command uses, whether it shows the text itself or raises econverterror.
inline std::string notintmsg(std::string_view text)
{
    return "'" + std::string(text) + "' 不是有效的整数值";
}

[[noreturn]] inline void raisenotint(std::string_view text)
{
    throw econverterror(notintmsg(text));
}

class efloaterror : public ezizerror {
public:
    explicit efloaterror(const std::string& what = "浮点运算错误") : ezizerror(what) {}
};

// Creating, reading or writing a file failed.
class efileerror : public ezizerror {
public:
    explicit efileerror(const std::string& what = "文件读写错误") : ezizerror(what) {}
};

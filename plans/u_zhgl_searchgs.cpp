#include "u_zhgl_searchgs.h"

#include "u_text.h"

const std::array<const char*, 6> searchgs_defaultzb = {"z_num1", "z_num2", "z_num3", "z_num4", "z_num5", "z_twycgs"};

std::vector<std::string> defaultsearchgszb()
{
    return {searchgs_defaultzb.begin(), searchgs_defaultzb.end()};
}

std::size_t tplanrandomgen::line(const std::vector<std::string>& lines)
{
    return std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(gen_);
}

double tplanrandomgen::constant()
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double c = 0;
    while (c < 1)
        c = unit(gen_) * 1000;
    return c;
}

char tplanrandomgen::oper(char first, char second)
{
    return std::uniform_int_distribution<int>(0, 1)(gen_) == 0 ? first : second;
}

namespace {

// "(" + a random line + ")" followed by an operator and a constant, as drawn in that order.
std::string term(const std::vector<std::string>& zb, tplanrandom& random, char a, char b)
{
    const std::string x = "(" + zb[random.line(zb)] + ")";
    const double c = random.constant();
    return x + random.oper(a, b) + floattostr(c);
}

std::string randompart(const std::vector<std::string>& zb, tplanrandom& random)
{
    const std::string t1 = term(zb, random, '*', '/');
    std::string t2 = term(zb, random, '*', '/');
    t2 = "(" + t1 + random.oper('+', '-') + t2 + ")";
    const std::string t3 = "(" + term(zb, random, '+', '-') + ")";
    return "ref(" + t2 + random.oper('*', '/') + t3 + ",1)";
}

} // namespace

std::string randomformula(int32_t v, int32_t g, const std::vector<std::string>& zb, tplanrandom& random)
{
    if (zb.empty())
        return {};
    const int32_t parts = v / 10 + (v % 10 > 0 ? 1 : 0);
    std::string text;
    for (int32_t group = 0; group < g; ++group) {
        if (group > 0)
            text += "~";
        for (int32_t p = 0; p < parts; ++p) {
            if (p > 0)
                text += "$";
            text += randompart(zb, random);
        }
    }
    return text;
}

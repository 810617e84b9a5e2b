#pragma once
// The plan formula generator of the formula search: random float formulas over a list of
// indicator codes, one "$" part per ten values of the plan's range, one "~" group per
// value table.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The random choices a generated formula is made of, so that tests can script them.
class tplanrandom {
public:
    virtual ~tplanrandom() = default;
    // Index of a random line of lines (never empty).
    virtual std::size_t line(const std::vector<std::string>& lines) = 0;
    // A constant with 1 <= c < 1000.
    virtual double constant() = 0;
    // One of the two operators.
    virtual char oper(char first, char second) = 0;
};

// The choices drawn from a generator (the program's one generator).
class tplanrandomgen final : public tplanrandom {
public:
    explicit tplanrandomgen(std::mt19937& gen) : gen_(gen) {}
    std::size_t line(const std::vector<std::string>& lines) override;
    double constant() override;
    char oper(char first, char second) override;

private:
    std::mt19937& gen_;
};

// The search dialog's indicator list as it starts.
extern const std::array<const char*, 6> searchgs_defaultzb;
std::vector<std::string> defaultsearchgszb();

// G groups ("~") of P = ceil(V / 10) parts ("$"), each part
// ref(((A)o1 c1 o3 (B)o2 c2) o5 ((C) o4 c3),1) without blanks: A, B, C lines of zb, c1..c3
// constants, o1, o2, o5 "*" or "/", o3, o4 "+" or "-". Empty when zb is empty.
std::string randomformula(int32_t v, int32_t g, const std::vector<std::string>& zb, tplanrandom& random);

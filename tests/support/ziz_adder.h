#pragma once
// The number-group page's hand-overs answered with nothing, for fakes that watch only a few:
// a row offered is refused, and a line added rebuilds the list it belongs to, as the page
// does.
#include "u_zhadder.h"

class tnulladder : public tzhadder {
public:
    void addforselfzb(const std::string&, const std::string&) override {}
    void addforfqselfzb(const std::string&, const std::string&) override {}
    void addforselfcond() override {}
    void addforselfcond_ws() override {}
    void showselfzblist() override {}
    void showfqselfzblist() override {}
    void addselfzbline(bool special, const std::string&) override
    {
        special ? showfqselfzblist() : showselfzblist();
    }
    bool appendselfcond(const tselfcond_item&, const std::string&) override { return false; }
    bool appendselfzb(const tselfzbnode&, const std::string&) override { return false; }
    bool appendselfcond_ws(const tselfcond_item&, const std::string&) override { return false; }
    bool appendfqselfzb(const tselfzbnode&, const std::string&) override { return false; }
    void setfqnumbers(bool, const std::vector<bool>&, const std::string&) override {}
    void setbluefilter(const std::vector<int32_t>&) override {}
    bool replaceresult(const std::vector<std::vector<uint8_t>>&) override { return false; }
    void showplace(tzhplace) override {}
};

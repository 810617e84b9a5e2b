#pragma once
// The number-group page as the plans page sees it: rows appended to the state's tables with
// their lines and the places shown, recorded.
#include "u_public.h"
#include "ziz_adder.h"

#include <string>
#include <vector>

class trecordingadder final : public tnulladder {
public:
    explicit trecordingadder(tpublic& s) : s_(s) {}

    std::vector<std::string> lines;
    std::vector<tzhplace> places;

    bool appendselfcond(const tselfcond_item& row, const std::string& line) override
    {
        return append(s_.selfcond_list, s_.selfcond_count, row, line);
    }
    bool appendselfcond_ws(const tselfcond_item& row, const std::string& line) override
    {
        return append(s_.selfcond_ws_list, s_.selfcond_ws_count, row, line);
    }
    bool appendselfzb(const tselfzbnode& row, const std::string& line) override
    {
        return append(s_.selfzb_list, s_.selfzb_count, row, line);
    }
    bool appendfqselfzb(const tselfzbnode& row, const std::string& line) override
    {
        return s_.fcount == 1 ? append(s_.lhselfzb_list, s_.lhselfzb_count, row, line)
                              : append(s_.fqselfzb_list, s_.fqselfzb_count, row, line);
    }
    void showplace(tzhplace place) override { places.push_back(place); }

private:
    template <class Row>
    bool append(std::vector<Row>& table, int32_t& count, const Row& row, const std::string& line)
    {
        if (!appendcondrow(table, count, row, *s_.notifier))
            return false;
        lines.push_back(line);
        return true;
    }
    tpublic& s_;
};

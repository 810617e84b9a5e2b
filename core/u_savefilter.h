#pragma once
// The filter a save dialog has chosen while it asks its command for the name it will write
// (tfilerequest::written): a command whose extension follows the filter reads it there, so
// that the dialog asks about replacing the file the command writes.
#include <cstdint>

// The pair of the filter chosen, from 0; 0 outside such a call.
int32_t acceptingsavefilter();

// Set by the dialog for the time of its call to written.
class tacceptingsavefilter {
public:
    explicit tacceptingsavefilter(int32_t filter);
    ~tacceptingsavefilter();
    tacceptingsavefilter(const tacceptingsavefilter&) = delete;
    tacceptingsavefilter& operator=(const tacceptingsavefilter&) = delete;
};

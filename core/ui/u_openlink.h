#pragma once
// The program's one way to open a web address: in the desktop's browser, and only for
// http and https, whatever the text came from (the update-info text, a setting).
#include <string>

// True for an address the program may open: "http://" or "https://" (any case) and more.
bool islinkaddress(const std::string& address);
// Opens the address in the desktop's browser; false, and nothing opened, for any other text.
[[nodiscard]] bool openlink(const std::string& address);
// Test hook: when set, called in place of the desktop's browser.
extern void (*openlink_fortest)(const std::string& address);

#pragma once
// Whether a name the user typed comes back from its file as typed. Checked where it is
// typed, when the user confirms; names read from files are never refused for this.
#include <string>
#include <string_view>

class tnotifier;

// The file a name goes to, and so what it must not hold besides control characters and
// characters GBK cannot hold, which no file keeps.
enum class tnamefile {
    xml,       // an attribute of an XML state file
    textfield, // a whole line of a text file, or a text field of a binary record
    ini,       // a value of an INI file: the reader drops blanks at its ends
    planlist,  // a plan item's name: the list joins name and type with "|"
    namedline, // a text line of name, blanks, the rest: a blank ends the name (a plan item's
               // indicator caption, a common indicator combination)
    zbcollect, // an indicator in a collection file: a blank ends the name, "<<<" opens a group
    zbgroup,   // a group header "<<<" + name of a collection file: read trimmed
    condgroup, // a condition group's caption inside its text "E|a-b,K-caption{names}": the
               // caption ends at "{", its tag is the first "D-" or "K-", trailing blanks dropped
};

// Empty when the name fits its file; else the message saying which character of it (what
// names the box, e.g. "计划命名") the file cannot hold.
std::string namefault(std::string_view name, tnamefile file, std::string_view what);
// The same where the user confirms: false after telling the fault.
[[nodiscard]] bool namefits(tnotifier& notifier, std::string_view name, tnamefile file, std::string_view what);

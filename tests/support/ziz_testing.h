#pragma once
// Shared test helpers: a fresh program folder per test and a notifier that records
// what it was told and answers from a script.
#include "u_notifier.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A temporary program folder with database/ and save/; removed on destruction.
// The bytes of a draw file: count records from issue first, number k (1..7) of record i
// (from 0) being number(i, k); by default (k + i) % 7 + 1.
std::string drawfilebytes(int32_t first, int32_t count,
                          const std::function<int32_t(int32_t i, int32_t k)>& number = nullptr);

// The inflated text of one entry of a zip package (an .xlsx), empty when the package has no
// such entry.
std::string zipentry(const std::string& package, const std::string& entry);

// The cells of the first worksheet of an .xlsx as a spreadsheet program shows them, row by
// row from A1, shared and inline strings alike: a cell or row not written reads as empty, and
// each row ends at its last written cell.
std::vector<std::vector<std::string>> sheetcells(const std::string& package);
// Rows as sheetcells reads them back once written: each cut after its last non-empty cell.
std::vector<std::vector<std::string>> asread(std::vector<std::vector<std::string>> rows);

class ttempfolder {
public:
    ttempfolder();
    ~ttempfolder();
    ttempfolder(const ttempfolder&) = delete;
    ttempfolder& operator=(const ttempfolder&) = delete;

    // With a trailing '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + relative; }
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;

private:
    std::string path_;
};

// A file or folder of the program folder the program may not read (or, with another mode,
// not write; a folder with mode 0 may not be searched). Root passes every permission check:
// while this lasts the program checks files as another user (its file-system user id), who
// owns the program folder but not that file.
class tunreadable {
public:
    tunreadable(const ttempfolder& folder, const std::string& relative, unsigned mode = 0);
    ~tunreadable();
    tunreadable(const tunreadable&) = delete;
    tunreadable& operator=(const tunreadable&) = delete;

private:
    void chownall(unsigned user) const;
    std::string root_, path_;
    bool asroot_;
    unsigned mode_;
};

class tscriptednotifier final : public tnotifier {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> captions; // of each question
    std::vector<taskbuttons> buttons;  // of each question
    std::vector<std::string> opened;
    std::vector<std::string> sounds;
    std::vector<std::string> waits;  // every showwait text, "" for hiding
    std::deque<tanswer> answers;     // popped per ask; cancel when empty
    std::deque<std::string> files;   // popped per pickfile; empty when none
    std::vector<std::string> pickfolders; // the folder each file dialog started in, "" for none
    std::vector<std::string> pickednames; // the name each file dialog proposed, "" for none
    std::deque<int32_t> filterchoices;   // popped per choosefile: the filter chosen; 0 when none

    std::function<void()> onshow; // called as a message, question or wait notice comes

    void showmessage(const std::string& text) override
    {
        if (onshow)
            onshow();
        messages.push_back(text);
    }
    tanswer ask(const std::string& text, const std::string&, taskbuttons) override;
    std::string pickfile(const std::string&, const std::string&, bool) override;
    std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                           bool forsave) override;
    tfilechoice choosefile(const tfilerequest& r) override;
    void opentext(const std::string& path) override { opened.push_back(path); }
    void playsound(const std::string& path) override { sounds.push_back(path); }
    void showwait(const std::string& text) override
    {
        if (onshow)
            onshow();
        waits.push_back(text);
    }
};

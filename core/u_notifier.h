#pragma once
// How computation talks to the user: message boxes, questions, file pickers, the text
// viewer and sounds. The program installs a window-backed notifier; tests a scripted one.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

enum class tanswer { yes, no, cancel, ok };

// A file dialog as a command sets it up, and what the user chose in it.
struct tfilerequest {
    std::string caption;
    std::string filter; // pairs of description and masks joined by "|"
    std::string folder; // where it starts; empty: the process's current folder
    std::string name;   // proposed in the name box; empty for none
    bool forsave = false;
    // The name the command writes for a chosen one and the pair of the filter chosen, from 0
    // (an export that adds its own extension); a save dialog asks about replacing that file.
    // Empty: the chosen name itself.
    std::function<std::string(const std::string&, int32_t)> written;
};
struct tfilechoice {
    std::string path;   // empty when the user cancelled
    int32_t filter = 0; // the pair of the filter chosen when the dialog closed, from 0
};

// yesnodefaultno: Yes and No with No the default button, for questions before slow work.
enum class taskbuttons { yesno, yesnocancel, okcancel, yesnodefaultno };

class tnotifier {
public:
    virtual ~tnotifier() = default;
    virtual void showmessage(const std::string& text) = 0;
    virtual tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) = 0;
    // Empty result when the user cancels.
    virtual std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) = 0;
    virtual void opentext(const std::string& path) = 0;
    virtual void playsound(const std::string& path) = 0;
    // The program-wide wait notice: a text shows it (or changes its text), an empty text
    // hides it. Long loops on the GUI thread call it before and after.
    virtual void showwait(const std::string& text) { (void)text; }
    // pickfile starting in folder; notifiers without a folder of their own ignore it.
    virtual std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                                   bool forsave)
    {
        (void)folder;
        return pickfile(caption, filter, forsave);
    }
    // The dialog with a proposed name, reporting the filter chosen; notifiers without either
    // ignore the name and report the first filter.
    virtual tfilechoice choosefile(const tfilerequest& r)
    {
        return {pickfilein(r.caption, r.filter, r.folder, r.forsave), 0};
    }
};

// The save dialog of an export that names its file itself (written, from the chosen name):
// that name, asked about before it replaces a file; empty when the user cancelled.
std::string picksavefile(tnotifier& n, const std::string& caption, const std::string& filter,
                         const std::string& folder, const std::function<std::string(const std::string&)>& written);
// The same for the common rule: ext appended to a name that does not hold it (as typed, case
// and all).
std::string picksavewithext(tnotifier& n, const std::string& caption, const std::string& filter,
                            const std::string& folder, const std::string& ext);
// That name for a chosen one.
std::string withext(std::string name, const std::string& ext);

// The wait notice with a text while a command runs, hidden however the command ends.
class twaitnotice {
public:
    twaitnotice(tnotifier& n, const std::string& text) : n_(n) { n_.showwait(text); }
    ~twaitnotice() { n_.showwait(""); }
    twaitnotice(const twaitnotice&) = delete;
    twaitnotice& operator=(const twaitnotice&) = delete;

private:
    tnotifier& n_;
};

// Says nothing and answers Cancel: for tables and tools used without a user.
class tsilentnotifier final : public tnotifier {
public:
    void showmessage(const std::string&) override {}
    tanswer ask(const std::string&, const std::string&, taskbuttons) override { return tanswer::cancel; }
    std::string pickfile(const std::string&, const std::string&, bool) override { return {}; }
    void opentext(const std::string&) override {}
    void playsound(const std::string&) override {}
};

tnotifier& silentnotifier();

// Passes everything on, but a message text already shown is dropped until forget(): one
// command that meets the same fault many times, or typing that keeps a fault, reports it once.
class tdistinctnotifier final : public tnotifier {
public:
    explicit tdistinctnotifier(tnotifier& to) : to_(&to) {}
    void showmessage(const std::string& text) override;
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override
    {
        return to_->ask(text, caption, buttons);
    }
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override
    {
        return to_->pickfile(caption, filter, forsave);
    }
    void opentext(const std::string& path) override { to_->opentext(path); }
    void playsound(const std::string& path) override { to_->playsound(path); }
    void showwait(const std::string& text) override { to_->showwait(text); }
    std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                           bool forsave) override
    {
        return to_->pickfilein(caption, filter, folder, forsave);
    }
    tfilechoice choosefile(const tfilerequest& r) override { return to_->choosefile(r); }
    void forget() { shown_.clear(); }

private:
    tnotifier* to_;
    std::set<std::string> shown_;
};

// The slot (a state's notifier) points to n while the guard lives.
class tnotifierswap {
public:
    tnotifierswap(tnotifier*& slot, tnotifier& n) : slot_(slot), old_(slot) { slot_ = &n; }
    ~tnotifierswap() { slot_ = old_; }
    tnotifierswap(const tnotifierswap&) = delete;
    tnotifierswap& operator=(const tnotifierswap&) = delete;

private:
    tnotifier*& slot_;
    tnotifier* old_;
};

#pragma once
// When the session ends on a signal (logout, shutdown, kill) nobody is left to read a box or
// answer a question, and a box would hold the close until the session kills the program.
// From then on the program's reports go to standard error and its questions get Cancel.
#include "u_notice.h"
#include "u_notifier.h"
#include "u_quitflag.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

// Writes each message as one line to out, answers Cancel, picks and opens nothing.
class tunattendednotifier final : public tnotifier {
public:
    explicit tunattendednotifier(std::ostream& out);
    void showmessage(const std::string& text) override;
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override;
    std::string pickfile(const std::string&, const std::string&, bool) override { return {}; }
    void opentext(const std::string&) override {}
    void playsound(const std::string&) override {}
    // The messages written so far: after a save, anything written is something not saved.
    std::size_t reported() const { return reported_; }

private:
    std::ostream& out_;
    std::size_t reported_ = 0;
};

// What the saves of a close report: to the user while there is one, to out from the moment
// the session has ended (ended tells), also when it ends in the middle of the close. Every
// message is counted either way, since each is something that was not saved; a notice is
// not, since it tells of something done or kept as it was.
class tclosereports final : public tnotifier, public tnoticeable {
public:
    tclosereports(tnotifier& user, std::ostream& out, std::function<bool()> ended)
        : user_(user), unattended_(out), ended_(std::move(ended))
    {
    }
    void showmessage(const std::string& text) override
    {
        ++reported_;
        to().showmessage(text);
    }
    void shownotice(const std::string& text) override { ::shownotice(to(), text); }
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override
    {
        return to().ask(text, caption, buttons);
    }
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override
    {
        return to().pickfile(caption, filter, forsave);
    }
    std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                           bool forsave) override
    {
        return to().pickfilein(caption, filter, folder, forsave);
    }
    tfilechoice choosefile(const tfilerequest& r) override { return to().choosefile(r); }
    void opentext(const std::string& path) override { to().opentext(path); }
    void playsound(const std::string& path) override { to().playsound(path); }
    void showwait(const std::string& text) override { user_.showwait(text); } // a notice, no box
    std::size_t reported() const { return reported_; }

private:
    tnotifier& to() { return ended_() ? static_cast<tnotifier&>(unattended_) : user_; }

    tnotifier& user_;
    tunattendednotifier unattended_;
    std::function<bool()> ended_;
    std::size_t reported_ = 0;
};

// The program's notifier: the user's until the session ends, the unattended one after. The
// end counts from the signal itself: a loop that sees it ends before the event loop has told
// the program, and what it reports on its way out must not open a box.
class tsessionnotifier final : public tnotifier, public tnoticeable {
public:
    tsessionnotifier(tnotifier& user, std::ostream& out) : user_(user), unattended_(out) {}
    void endsession() { ended_ = true; }
    bool ended() const { return ended_ || quitrequested(); }

    void showmessage(const std::string& text) override { to().showmessage(text); }
    void shownotice(const std::string& text) override { ::shownotice(to(), text); }
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override
    {
        const tanswer answer = to().ask(text, caption, buttons);
        // A question open when the session ended was closed unanswered.
        return ended() ? tanswer::cancel : answer;
    }
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override
    {
        const std::string picked = to().pickfile(caption, filter, forsave);
        return ended() ? std::string() : picked;
    }
    std::string pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                           bool forsave) override
    {
        const std::string picked = to().pickfilein(caption, filter, folder, forsave);
        return ended() ? std::string() : picked;
    }
    tfilechoice choosefile(const tfilerequest& r) override
    {
        const tfilechoice picked = to().choosefile(r);
        return ended() ? tfilechoice{} : picked;
    }
    void opentext(const std::string& path) override { to().opentext(path); }
    void playsound(const std::string& path) override { to().playsound(path); }
    void showwait(const std::string& text) override { user_.showwait(text); } // a notice, no box: it also hides

private:
    tnotifier& to() { return ended() ? static_cast<tnotifier&>(unattended_) : user_; }

    tnotifier& user_;
    tunattendednotifier unattended_;
    bool ended_ = false;
};

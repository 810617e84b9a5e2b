#pragma once
// The program entry's steps: the splash, the application title, the main window (whose
// creation loads everything), then the dialogs, then the splash goes; showing the main
// window is left to the caller, so the splash is gone before the window first shows.
#include "u_public.h"

#include <memory>
#include <string>

class Tf_main;
class tguinotifier;
class tprogramlock;
class tquitsignals;
class tsessionnotifier;

class tprogram {
public:
    // The program in folder exepath. notifier: null for the real message boxes. From here
    // on SIGTERM, SIGINT and SIGHUP end it (endsession).
    // startnotice, when given, is shown before anything reads the program folder's files.
    explicit tprogram(const std::string& exepath, tnotifier* notifier = nullptr, const std::string& startnotice = {});
    ~tprogram();
    // The program in folder exepath once it holds the folder's lock (tprogramlock, until it
    // is destroyed, after its saves at close); null, after "本软件已在运行。" and with nothing
    // written, when another program runs on that folder (or, after its own message, when the
    // folder cannot be written).
    static std::unique_ptr<tprogram> start(const std::string& exepath, tnotifier* notifier = nullptr);
    tprogram(const tprogram&) = delete;
    tprogram& operator=(const tprogram&) = delete;

    tpublic& pub() { return *pub_; }
    Tf_main& mainwindow() { return *main_; }

    // Shows the main window; its first showing runs the rest of start-up.
    void show();
    // show, the message loop until the program ends, and the close a signal forced; the
    // program's exit status: 1 when the close could not save everything, whether the user
    // closed it, a signal did, or a signal came in the middle of the user's close.
    int run();

    // The session ends (logout, shutdown, kill): every box and dialog ends unanswered, the
    // reports go to standard error, and the program closes without its question. Its
    // saves run once the message loop is left, and only when the start-up loaded the
    // state: a start-up not done ends without writing anything.
    void endsession();

    // The end of the process once run has returned: the close has written and closed every
    // file and answered every sender, so what is left is memory the system takes back at once.
    // The workbook folders go, standard output and error are flushed, the lock is released and
    // the process ends with status, without freeing the pages and their grids one by one (at a
    // large history that took seconds).
    [[noreturn]] void endprocess(int status);

private:
    // After the message loop: the close a signal forced, if it has not run.
    int finish();

    std::unique_ptr<tprogramlock> lock_; // released last
    std::unique_ptr<tguinotifier> guinotifier_;
    std::unique_ptr<tsessionnotifier> notifier_; // what pub_ reports through
    std::unique_ptr<tpublic> pub_;
    std::unique_ptr<Tf_main> main_;
    std::unique_ptr<tquitsignals> quitsignals_; // SIGTERM & co. end the session
    bool ended_ = false;  // the session ended
    bool inloop_ = false; // run's message loop is running
};

// The bundled font as the application font, so every picture looks the same everywhere.
void loadbundledfont();

// Qt's own texts (the standard buttons, the file dialog) in Chinese like the program's own,
// whatever the desktop's language; false when the translations are not installed.
[[nodiscard]] bool loadqttranslations();

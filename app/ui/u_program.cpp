#include "u_program.h"

#include "f_formwait.h"
#include "f_main.h"
#include "f_runpic.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_guinotifier.h"
#include "u_install.h"
#include "u_leftovers.h"
#include "u_programlock.h"
#include "u_quitsignals.h"
#include "u_unattended.h"
#include "u_userconfig.h"
#include "u_xlsx.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {
constexpr char bundledfont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The application's name captions the message boxes and names the task bar entry. No
// display name is set: the desktop's window plugins would append it to every window title.
void nameapplication()
{
    QApplication::setApplicationName("riVAvudoz");
}

// Every modal box and dialog ends as if cancelled, the innermost first, so that each modal
// loop returns to its caller.
void endmodalwindows()
{
    // Bounded: a window that would not go must not hold the end.
    for (int i = 0; i < 64; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        if (w->isVisible())
            w->hide();
    }
}

} // namespace

void loadbundledfont()
{
    const int id = QFontDatabase::addApplicationFont(bundledfont);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first(), 9));
}

bool loadqttranslations()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // "qt" gathers the catalogues of every Qt module the program uses.
    if (!t->load(QLocale(QLocale::Chinese, QLocale::China), "qt", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

tprogram::tprogram(const std::string& exepath, tnotifier* notifier, const std::string& startnotice)
{
    if (!notifier) {
        guinotifier_ = std::make_unique<tguinotifier>();
        notifier = guinotifier_.get();
    }
    notifier_ = std::make_unique<tsessionnotifier>(*notifier, std::cerr);
    // From the first box of the start-up on.
    quitsignals_ = std::make_unique<tquitsignals>([this] { endsession(); });
    auto splash = std::make_unique<Tf_runpic>();
    splash->showpainted();
    nameapplication();
    nodefaultbuttons(); // Enter in a dialog presses only a focused button
    noescapecancel();   // and Esc closes none
    // A start reads every file afresh: none of the folder's is refused yet (a program of the
    // same folder before this one, in this process, may have refused some).
    clearrefusedfiles(exepath);
    // Before anything reads the folder: a first start finds a complete installation.
    installprogramfiles(exepath);
    // What the start found of a stopped load comes before what the readers of save/ say.
    if (!startnotice.empty())
        notifier_->showmessage(startnotice);
    pub_ = std::make_unique<tpublic>(exepath, notifier_.get());
    main_ = std::make_unique<Tf_main>(*pub_);
    if (ended_)
        main_->forceclose(); // a box of the window's creation was open
    if (guinotifier_) {
        guinotifier_->setparent(main_.get());
        guinotifier_->setwaithandler(showwait);
    }
    // The dialogs, once the notices have their parent.
    main_->createforms();
}

tprogram::~tprogram()
{
    quitsignals_.reset();
    main_.reset();
    freeformwait();
    removeworkbooks();
}

std::unique_ptr<tprogram> tprogram::start(const std::string& exepath, tnotifier* notifier)
{
    (void)makefolders(exepath); // a first start finds none; one not made fails the lock below
    auto lock = std::make_unique<tprogramlock>(exepath);
    if (!lock->trylock()) {
        nameapplication();
        tguinotifier gui;
        (notifier ? notifier : &gui)->showmessage(lock->refusal());
        return nullptr;
    }
    // Held alone now: a load a kill stopped is finished first, so that save/ is there before
    // what a killed run of this folder left behind goes.
    const std::string save = (std::filesystem::path(exepath) / leftover_unpackfolder).string();
    forgetheldaway();
    const tsstrecovery recovery = recoverswap(save);
    const std::string recovered = swapstartmessage(recovery, removeswapleftovers(save, configfilecap));
    removeleftovers(exepath);
    removecheckleftovers(exepath);
    removeworkbookleftovers();
    auto program = std::make_unique<tprogram>(exepath, notifier, recovered);
    program->lock_ = std::move(lock);
    return program;
}

void tprogram::show()
{
    main_->show();
}

int tprogram::run()
{
    show();
    if (!ended_) {
        inloop_ = true;
        QApplication::exec();
        inloop_ = false;
    }
    return finish();
}

void tprogram::endsession()
{
    ended_ = true;
    notifier_->endsession();
    if (main_)
        main_->forceclose();
    endmodalwindows();
    // The close runs where no handler is under way: after the message loop. Left now, the
    // loop and every modal loop inside it return as the stack unwinds.
    if (inloop_)
        QCoreApplication::exit();
    else if (main_ && main_->loaded())
        main_->close(); // the window driven without run's loop closes at once
}

void tprogram::endprocess(int status)
{
    // The quit signals stay caught: a second one must not cut the removal short.
    removeworkbooks();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    lock_.reset();
    std::_Exit(status);
}

int tprogram::finish()
{
    if (ended_ && !main_->closed())
        main_->close();
    return main_->unsaved() ? 1 : 0;
}

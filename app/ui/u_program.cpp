#include "u_program.h"

#include "f_formwait.h"
#include "f_main.h"
#include "f_runpic.h"
#include "u_files.h"
#include "u_guinotifier.h"
#include "u_install.h"
#include "u_programlock.h"
#include "u_quitsignals.h"
#include "u_xlsx.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
constexpr char bundledfont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

void nameapplication()
{
    QApplication::setApplicationName("riVAvudoz");
    QApplication::setApplicationDisplayName("riVAvudoz");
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

tprogram::tprogram(const std::string& exepath, tnotifier* notifier)
{
    auto splash = std::make_unique<Tf_runpic>();
    splash->showpainted();
    nameapplication();
    if (!notifier) {
        guinotifier_ = std::make_unique<tguinotifier>();
        notifier = guinotifier_.get();
    }
    // Before anything reads the folder: a first start finds a complete installation.
    installprogramfiles(exepath);
    pub_ = std::make_unique<tpublic>(exepath, notifier);
    main_ = std::make_unique<Tf_main>(*pub_);
    if (guinotifier_) {
        guinotifier_->setparent(main_.get());
        guinotifier_->setwaithandler(showwait);
    }
    // The dialogs, once the notices have their parent.
    main_->createforms();
    quitsignals_ = std::make_unique<tquitsignals>([main = main_.get()] {
        main->closewithoutasking();
        QCoreApplication::quit();
    });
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
    makefolders(exepath); // a first start in the XDG data folder finds none
    auto lock = std::make_unique<tprogramlock>(exepath);
    if (!lock->trylock()) {
        nameapplication();
        tguinotifier gui;
        (notifier ? notifier : &gui)->showmessage(lock->refusal());
        return nullptr;
    }
    auto program = std::make_unique<tprogram>(exepath, notifier);
    program->lock_ = std::move(lock);
    return program;
}

void tprogram::show()
{
    main_->show();
}

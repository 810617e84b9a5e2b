#include "u_program.h"

#include "f_formwait.h"
#include "f_main.h"
#include "f_runpic.h"
#include "u_guinotifier.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace {
constexpr char bundledfont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

void loadbundledfont()
{
    const int id = QFontDatabase::addApplicationFont(bundledfont);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first(), 9));
}

tprogram::tprogram(const std::string& exepath, tnotifier* notifier)
{
    auto splash = std::make_unique<Tf_runpic>();
    splash->showpainted();
    QApplication::setApplicationName("riVAvudoz");
    QApplication::setApplicationDisplayName("riVAvudoz");
    if (!notifier) {
        guinotifier_ = std::make_unique<tguinotifier>();
        notifier = guinotifier_.get();
    }
    pub_ = std::make_unique<tpublic>(exepath, notifier);
    main_ = std::make_unique<Tf_main>(*pub_);
    if (guinotifier_) {
        guinotifier_->setparent(main_.get());
        guinotifier_->setwaithandler(showwait);
    }
    // Seam: the dialogs of later parts are created with these.
    main_->createforms();
}

tprogram::~tprogram()
{
    main_.reset();
    freeformwait();
}

void tprogram::show()
{
    main_->show();
}

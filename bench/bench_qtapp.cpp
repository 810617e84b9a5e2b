#include "bench_qtapp.h"

#include <QApplication>

#include <cstdlib>

void ensureguiapp()
{
    static int argc = 1;
    static char name[] = "ziz_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: Qt's own globals are gone by the time statics are torn down.
    new QApplication(argc, argv);
}

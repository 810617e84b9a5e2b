// Program entry: the application and its main window.
#include "f_main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("riVAvudoz");
    QApplication::setApplicationDisplayName("riVAvudoz");
    Tf_main window;
    window.show();
    return app.exec();
}

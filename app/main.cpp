// Program entry: the application, the splash while the main window loads, the message loop.
#include "u_files.h"
#include "u_program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    loadbundledfont();
    loadqttranslations();
    tprogram program(programfolder());
    program.show();
    return app.exec();
}

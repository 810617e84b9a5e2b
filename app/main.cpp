// Program entry: the application, the splash while the main window loads, the message loop.
#include "u_files.h"
#include "u_program.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    loadbundledfont();
    (void)loadqttranslations(); // without them Qt's own texts stay in English
    const std::unique_ptr<tprogram> program = tprogram::start(programfolder());
    if (!program)
        return 1; // another program runs on this program folder
    const int status = program->run();
#ifdef ZIZ_SANITIZE
    return status; // everything freed, so that the leak check sees what was not
#else
    program->endprocess(status);
#endif
}

#include "f_main.h"

Tf_main::Tf_main(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("riVAvudoz");
    resize(1024, 700);
}

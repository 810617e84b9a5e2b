#pragma once
// The main window of the program.
#include <QMainWindow>

class Tf_main : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_main(QWidget* parent = nullptr);
};

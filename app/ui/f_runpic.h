#pragma once
// The splash form: shown while the main window loads the draws and settings, freed before
// the main window first shows. Its picture is painted here, so the program ships none.
#include <QWidget>

class QLabel;

class Tf_runpic : public QWidget {
    Q_OBJECT
public:
    explicit Tf_runpic(QWidget* parent = nullptr);

    QLabel* Image1;

    // Shows the form and paints it at once, before the event loop runs.
    void showpainted();

protected:
    // A click anywhere hides the splash.
    void mousePressEvent(QMouseEvent* event) override;
};

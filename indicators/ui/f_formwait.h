#pragma once
// The program-wide wait notice: a small green strip with a turning picture and a text,
// shown before a long loop on the GUI thread and hidden after it.
#include <QPointer>
#include <QWidget>

#include <string>

class QLabel;
class QMovie;
class QTimer;

class Tf_formwait : public QWidget {
    Q_OBJECT
public:
    // The animation is sound/process.gif of the program folder; without it there is none.
    explicit Tf_formwait(const std::string& exepath, QWidget* over = nullptr);

    // The second half of showwait, without the sizing: a text shows and paints the notice
    // at once, an empty text hides it.
    void showtext(const std::string& text);

    QLabel* Label1;
    QLabel* Animate1;
    QMovie* movie = nullptr; // null without the animation file
    QTimer* Timer1;

private:
    void placeover();

    friend Tf_formwait& createformwait(const std::string&, QWidget*);
    QPointer<QWidget> over_;
};

// Creates the one notice (placed over the window over when it shows); the main window calls
// it with the other dialogs. A second call keeps the notice and only changes over.
Tf_formwait& createformwait(const std::string& exepath, QWidget* over);
// The notice; null before it is created.
Tf_formwait* f_formwait();
// Destroys the notice (tests, the end of the program).
void freeformwait();

// Shows the notice with the text, sized to it, or hides it for an empty text; creates it
// first when it is missing. Paints at once and runs no other handler.
void showwait(const std::string& text);

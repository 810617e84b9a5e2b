#pragma once
// A label that works as a link: its colour changes under the mouse, the cursor is the hand
// there and the arrow elsewhere, and a press of any button runs its command.
#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;

class thoverlink : public QObject {
    Q_OBJECT
public:
    // normal may be invalid: the label then keeps the window-text colour until the mouse
    // first leaves it, and takes after as its normal colour.
    thoverlink(QLabel* label, QColor normal, QColor hover, QColor after, QString look,
               std::function<void()> command);

    QColor colour() const { return colour_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setcolour(const QColor& c);

    QLabel* label_;
    QColor normal_, hover_, after_;
    QString look_; // the rest of the label's style: bold, underlined ...
    QColor colour_;
    std::function<void()> command_;
};

// The style sheets of the status lines.
constexpr char look_boldunderline[] = "font-weight: bold; text-decoration: underline;";
constexpr char look_bolditalic[] = "font-weight: bold; font-style: italic;";

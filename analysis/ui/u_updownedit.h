#pragma once
// A number box with up-down arrows: the arrows step lowest..100, typed text is taken as
// it stands. changed() follows every key and every arrow click.
#include <QWidget>

class QLineEdit;
class QToolButton;

class tupdownedit : public QWidget {
    Q_OBJECT
public:
    tupdownedit(const char* name, const char* updown, const QString& text, int lowest, QWidget* parent = nullptr);

    QString text() const;
    void settext(const QString& text);

    QLineEdit* edit;
    QToolButton* up;
    QToolButton* down;

signals:
    void changed();

private:
    void step(int by);

    int lowest_;
};

#pragma once
// A one-line text dialog: the caller sets the caption, the OK button's caption, the label
// and the text, shows it modally and reads the edit after OK.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tf_text : public QDialog {
    Q_OBJECT
public:
    explicit Tf_text(QWidget* parent = nullptr);

    QLabel* l_text;
    QLineEdit* e_text;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    // The edit has the focus whenever the dialog shows.
    void showEvent(QShowEvent* event) override;
};

#pragma once
// The play-way dialog: edits the list of named play ways (save/cpplaywayset.cps) and
// returns the chosen name and positions text in e_name and e_site. The list file is
// rewritten whenever the dialog closes, whichever way.
#include "u_public.h"
#include "u_workdm.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_playway : public QDialog {
    Q_OBJECT
public:
    explicit Tf_playway(tpublic& pub, QWidget* parent = nullptr);

    // What the main window does before showing: the list as the file holds it now (a
    // loaded user configuration may have replaced it), the first line with these positions
    // selected, or the positions in e_site when no line has them.
    void preset(const std::string& site);
    // At the program's close: a list whose file was refused says once more what it loses.
    void closesave() const;

    QListWidget* ListBox1;
    QLabel* l_name;
    QLineEdit* e_name;
    QLabel* l_site;
    QLineEdit* e_site;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_up;
    QPushButton* b_down;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListBox1Click();
    void b_okClick();
    [[nodiscard]] bool listnamefits(tnotifier& notifier) const;
    // Runs a list command on the selected line and shows the list it leaves; whether it ran.
    template <class F>
    bool edit(F&& command);
    void showlist();

    tpublic& pub_;
    tplaywaylist list_;
};

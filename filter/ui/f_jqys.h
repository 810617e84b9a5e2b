#pragma once
// 交集运算: a set operation over several group files, top to bottom. The caller shows it
// modally and on OK takes the result lines as groups.
#include "u_zhgroupfiles.h"

#include <QDialog>

#include <string>
#include <vector>

class tnotifier;
class QLabel;
class tjqyslines;
class QListWidget;
class QListView;
class QPushButton;
class QRadioButton;

class Tf_jqys : public QDialog {
    Q_OBJECT
public:
    // folder: the caller's current folder, where the file dialogs start.
    Tf_jqys(tnotifier& notifier, std::string& folder, QWidget* parent = nullptr);
    // The opening page's current folder, for the file dialogs from now on.
    void usefolder(std::string& folder) { folder_ = &folder; }

    QListWidget* ListBox1;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_up;
    QPushButton* b_down;
    QRadioButton* rb_jq;
    QRadioButton* rb_pq;
    QRadioButton* rb_cq;
    QRadioButton* rb_ja;
    QPushButton* b_start;
    QListView* Memo1; // read-only: a view over the result lines, which may be millions
    QLabel* l_result_count;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    // The lines Memo1 shows.
    const std::vector<std::string>& resultlines() const { return result_; }
    tsetop operation() const;

    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_upClick();
    void b_downClick();
    void b_startClick();

private:
    std::string pick();
    void move(int step);

    tnotifier& notifier_;
    std::string* folder_;
    std::vector<std::string> result_;
    tjqyslines* lines_;
};

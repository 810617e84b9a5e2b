#pragma once
// 滤除组号: groups to remove typed one a line, loaded from or saved to a text file. The
// number-group page reads m_delete itself; the plans page takes getlczhlist.
#include <QDialog>

#include <string>
#include <vector>

struct tpublic;
class Tf_hint;
class QPlainTextEdit;
class QPushButton;

class Tf_zq_lczh : public QDialog {
    Q_OBJECT
public:
    // folder: the caller's current folder; hint: the shared hint window.
    Tf_zq_lczh(tpublic& pub, std::string& folder, Tf_hint* hint, QWidget* parent = nullptr);
    // The opening page's current folder, for the file dialogs from now on.
    void usefolder(std::string& folder) { folder_ = &folder; }

    QPlainTextEdit* m_delete;
    QPushButton* b_load;
    QPushButton* b_save;
    QPushButton* b_clear;
    QPushButton* b_hint;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    std::vector<std::string> lines() const;
    // The memo's groups as "01 02 03" lines of zcount numbers.
    std::vector<std::string> getlczhlist() const;

    void b_loadClick();
    void b_saveClick();
    void b_hintClick();

private:
    tpublic& pub_;
    std::string* folder_;
    Tf_hint* hint_;
};

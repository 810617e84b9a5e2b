#pragma once
// 指标管理: the user's indicator groups, the system indicators as a tree, the look-up by
// code or name, and 开始剖析, through which every page opens an indicator in the analysis
// window. A borderless page of the main window's panel.
#include "u_returnshow.h"

#include <QWidget>

#include <cstdint>
#include <string>

struct tpublic;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class Tf_addselfzb;
class Tf_fzsr;
class Tf_memo;
class Tf_zbpxz;
class tselfzbshell;

// The dialogs the page drives.
struct tzbpxdialogs {
    Tf_zbpxz& zbpxz;
    Tf_fzsr& fzsr;
    Tf_addselfzb& addselfzb;
    Tf_memo& memo;
};

class Tf_zbpx : public QWidget {
    Q_OBJECT
public:
    // shell hears of every change of the user's indicators.
    Tf_zbpx(tpublic& pub, const tzbpxdialogs& dialogs, tselfzbshell& shell, QWidget* parent = nullptr);

    // The main window's messages: the user's indicators or the system collections changed.
    void onmessage(int32_t message);

    // What other pages do to open an indicator: code and name into the boxes, the range (or
    // blanks), 选择已有指标 checked, then 开始剖析.
    void analyse(const std::string& code, const std::string& name, const std::string& from = {},
                 const std::string& to = {});

    QRadioButton* rb_yyzb;
    QRadioButton* rb_selfzb;
    QLineEdit* e_yyzb;
    QLineEdit* e_selfzb;
    QPushButton* b_fzsr;
    QLineEdit* e_zbmm;
    QLineEdit* me_zbqzfrom;
    QLineEdit* me_zbqzto;
    QPushButton* b_ok; // 开始剖析
    QTabWidget* pg_zbcollect;
    QWidget* ts_selfzb;
    QWidget* ts_syszb;
    QWidget* ts_zbjs;
    QComboBox* cb_fz;
    QPushButton* b_editfz;
    QListWidget* lb_save;
    QPushButton* b_simplemodify;
    QPushButton* b_dcselfzb;
    QPushButton* b_drselfzb;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QTreeWidget* tv_syszb;
    QRadioButton* rb_js_zbcode;
    QRadioButton* rb_js_zbcaption;
    QLineEdit* e_js_zbcode;
    QLineEdit* e_js_zbcaption;
    QPushButton* b_js;
    QPlainTextEdit* m_js_result;

public slots:
    void b_okClick();
    void b_fzsrClick();
    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_simplemodifyClick();
    void b_editfzClick();
    void b_dcselfzbClick();
    void b_drselfzbClick();
    void b_jsClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildsource();
    QWidget* buildselfzb();
    QWidget* buildsyszb();
    QWidget* buildzbjs();
    void sourcechanged();
    void tabshown();
    void showselfzb();
    void groupchanged();
    void listclick();
    void showsyszb();
    void treechanged();
    int32_t group() const;
    int32_t selectedline() const;
    void selectline(int32_t line);

    tpublic& pub_;
    tzbpxdialogs dialogs_;
    tselfzbshell& shell_;
    treturnshow returnshow_; // whether a showing shows the active tab afresh
};

#pragma once
// 走势图编辑器: builds or changes one vertical chart column by column on chartbuf; 确定
// puts chartbuf into the library slot chartindex. The rules live in u_grideditor.
#include "u_grideditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
class Tf_wz_replace;
class Tf_zbcook;

class Tf_grid_editor : public QDialog {
    Q_OBJECT
public:
    Tf_grid_editor(tpublic& pub, Tf_zbcook& zbcook, Tf_wz_replace& wzreplace, QWidget* parent = nullptr);

    // The indicator chooser behind 另选指标; unset, the command does nothing.
    tchartlinks* links = nullptr;

    // Set by the opener.
    uint8_t editmode = 0; // 1: change the chart at chartindex
    int32_t chartindex = 0;
    int32_t defaultclass = 0;
    std::string zbcode;
    tgrid_item chartbuf;

    QLineEdit* e_grid_mm;
    QComboBox* cb_grid_class;
    QTreeWidget* tv_zb;
    QLineEdit* e_zb_mm;
    QPlainTextEdit* m_zb_note;
    QLineEdit* me_zbqzfrom;
    QLineEdit* me_zbqzto;
    std::array<QRadioButton*, 6> rb_grid{}; // rb_grid_sjd .. rb_grid_kn, by gridtype
    QCheckBox* cb_tz_style;
    QComboBox* combo_tz_style;
    QCheckBox* cb_wz_replace;
    QLineEdit* e_wz_replace;
    QPushButton* b_wz_replace;
    QCheckBox* cb_szws;
    QComboBox* combo_szws;
    QCheckBox* cb_showcyli;
    QCheckBox* cb_vari_bgcolor;
    QLineEdit* e_fbd_param;
    QListWidget* lb_grid;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_up;
    QPushButton* b_down;
    QPushButton* b_zbjg;
    QPushButton* b_nxzb;
    QPushButton* b_pl_add;
    QPushButton* b_pl_tz;
    QPushButton* b_refresh_qz;
    QPushButton* b_savezt;
    QPushButton* b_loadzt;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void tv_zbClick();
    void b_addClick();
    void b_modifyClick();
    void lb_gridClick();
    void b_deleteClick();
    void b_clearClick();
    void move(int dir);
    void b_zbjgClick();
    void b_nxzbClick();
    void b_wz_replaceClick();
    void b_pl_addClick();
    void b_pl_tzClick();
    void b_refresh_qzClick();
    void b_saveztClick();
    void b_loadztClick();
    void b_okClick();
    // A kind button or one of the three check boxes clicked.
    void editclick(teditclick click);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildcontrols();
    void filltree();
    QWidget* control(teditctl c) const;
    teditorstate readstate() const;
    void writestate(const teditorstate& s);
    tcolumnform readform() const;
    uint8_t gridtype() const;
    void setkind(uint8_t gridtype);
    void setbox(QCheckBox* box, bool checked, teditclick click);
    void tickandclick(QCheckBox* box, teditclick click);
    bool selectedindicator() const;
    void setmasks(int32_t upper, int32_t lower);
    [[nodiscard]] bool rangeintomasks(const std::string& code);
    void relist();
    int32_t selectedcolumn() const;

    tpublic& pub_;
    Tf_zbcook& zbcook_;
    Tf_wz_replace& wzreplace_;
};

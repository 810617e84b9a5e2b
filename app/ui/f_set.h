#pragma once
// 设置: the program-wide settings not chosen on the pages (alarms, draw updates, sending
// plans to chat windows, plan texts, combined plans, cold/warm/hot thresholds) and two tabs
// that explain the zone splits and the pattern values. Opened modally; the settings are
// taken only on 确定, in order, up to a field that cannot be taken.
#include "u_set.h"

#include <QDialog>

#include <functional>

#include <array>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class Tf_coldhotset;
class Tf_edit;
class tupdown;
struct tpublic;

class Tf_set : public QDialog {
    Q_OBJECT
public:
    // coldhotset: the shared cold/hot dialog. Creating the page reads the cold/warm/hot
    // settings again (readlwrset).
    Tf_set(tpublic& pub, Tf_coldhotset& coldhotset, QWidget* parent = nullptr);

    // Fills the controls from the settings, with planitems (the plans page's items of the
    // play way) in the combined-plan list, and shows the page modally. True when 确定 took
    // the settings.
    [[nodiscard]] bool run(const std::vector<std::string>& planitems);
    // What the last 确定 took back.
    const tsettaken& taken() const { return taken_; }
    // The page's receiver on the change bus: the explanation tabs follow a kind change
    // while the page shows.
    void onmessage(int32_t message);
    // The first nine cold/warm/hot settings from save/lwrset.lwr.
    void readlwrset();

    QTabWidget* pc_set;
    QWidget* ts_alarm;
    QWidget* ts_gxsz;
    QWidget* ts_jhqfsz;
    QWidget* ts_jhcssz;
    QWidget* ts_zhjhsz;
    QWidget* ts_fqsm;
    QWidget* TabSheet1;
    QWidget* ts_lwrset;

    // The flag boxes and number edits in the order of set_flags and set_numbers, the radio
    // groups in the order of set_radios.
    std::array<QCheckBox*, set_flagcount> flagboxes{};
    std::array<QLineEdit*, set_numbercount> numberedits{};
    std::array<std::array<QRadioButton*, 8>, set_radiocount> radiogroups{};
    QCheckBox* cb_dirup_allow;
    QLineEdit* e_alarm_delay;
    tupdown* up_alarm_delay;
    QLineEdit* e_dirup_interval;
    tupdown* ud_dirup_interval;

    QListWidget* lb_fs;
    QPushButton* b_fs_add;
    QPushButton* b_fs_delete;
    QPushButton* b_fs_clear;

    QLineEdit* e_jhcs_jhqm;
    QPlainTextEdit* m_jhcs_hint;
    QLineEdit* e_jhcs_jxz;
    QLineEdit* e_jhcs_zhjhjg_2;
    QLineEdit* e_jhcs_cpjc;

    QComboBox* cb_zhjh_from_group;
    QListWidget* clb_zhjh;
    QListWidget* clb_zhjh_none;
    QPushButton* b_zhjh_xgmc;

    QPlainTextEdit* Memo1;  // 分区说明
    QPushButton* Button1;   // 刷新
    QPlainTextEdit* m_xtsm; // 形态取值说明

    QPushButton* b_bluelwr;
    QLineEdit* e_bluelwr;
    QPushButton* b_whlwr;
    QLineEdit* e_whlwr;
    QPushButton* b_zbwlwr;
    QLineEdit* e_zbwlwr;

    QCheckBox* cb_min_tray;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    Tf_edit* f_edit; // the one-line dialog of 添加 and 修改名称

    void cb_dirup_allowClick();
    void b_fs_addClick();
    void b_fs_deleteClick();
    void b_fs_clearClick();
    void cb_zhjh_from_groupChange();
    void clb_zhjhClickCheck();
    void b_zhjh_xgmcClick();
    void ts_fqsmShow();
    void Button1Click() { ts_fqsmShow(); }
    void TabSheet1Show();
    void ts_lwrsetShow();
    void b_bluelwrClick();
    void b_whlwrClick();
    void b_zbwlwrClick();
    void b_okClick();
    void b_cancelClick();

    // The alarm list of 警报设置 belongs to the alarms: hold keeps it (and fills the list) as
    // run opens the page, back puts it back when the page closes other than by 确定.
    void embedalarmlist(QWidget* list, std::function<void()> hold, std::function<void()> back);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] bool editname(std::string (*refusal)(std::string_view name));
    QWidget* buildalarm();
    std::function<void()> holdalarms_, backalarms_;
    bool held_ = false; // run took the copies: a way out but 确定 puts them back
    QWidget* buildgxsz();
    QWidget* buildjhqfsz();
    QWidget* buildjhcssz();
    QWidget* buildzhjhsz();
    QWidget* buildfqsm();
    QWidget* buildxtsm();
    QWidget* buildlwrset();
    QCheckBox* flagbox(const char* control) const;
    QLineEdit* numberedit(const char* control) const;
    QWidget* radiorow(std::size_t group, QWidget* parent);
    void writeform(const tsetform& form);
    tsetform readform() const;
    // The show handler of the tab shown, if it has one.
    void showtab();
    void FormShow();
    void lwrclick(tlwrgroup group, const QString& caption);

    tpublic& pub_;
    Tf_coldhotset& coldhotset_;
    std::vector<std::string> planitems_;
    tsettaken taken_;
    // The twenty combined groups as the page edits them; taken on 确定.
    std::array<tzhgl_zhjh_item, set_zhjhcount> zhjh_;
};

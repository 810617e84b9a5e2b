#pragma once
// 单注推荐方案优化 / 复式推荐方案优化: searches an offset of a recommendation scheme that
// meets the listed hit conditions; the list lasts while the program runs.
#include "u_dialogrun.h"
#include "u_dztj_yh.h"

#include <QDialog>

#include <optional>
#include <vector>

struct tpublic;
class QLabel;
class QListWidget;
class QPushButton;
class Tf_dztj_set;

class Tf_dztj_yh : public QDialog {
    Q_OBJECT
public:
    Tf_dztj_yh(tpublic& pub, QWidget* parent = nullptr);

    QLabel* l_info;
    QPushButton* b_add;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* Button1; // 保存条件
    QPushButton* Button2; // 载入条件
    QListWidget* l_tjcs;
    QPushButton* b_yh;
    QPushButton* b_stopyh;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    Tf_dztj_set* f_dztj_set;

    // Set by the caller before showing.
    tdztj_task task;
    tzntj_space space;
    // The first candidate when set (a reproducible run); otherwise a random one.
    std::optional<int32_t> presetstart;
    // The offset found, -1 when none.
    int32_t foundoffset = -1;
    // A duplex search removed a forecast row since the dialog showed.
    bool forecastdropped = false;

    const std::vector<tdztj_cond>& conditions() const { return conds_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showlist();
    void addclick();
    void deleteclick();
    void saveclick();
    void loadclick();
    void yhclick();
    void setrunning(bool running);

    tpublic& pub_;
    std::vector<tdztj_cond> conds_;
    tdialogrun run_{*this}; // 停止优化, and the dialog's close, end the search
};

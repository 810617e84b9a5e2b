#pragma once
// The number-group window's condition groups and advanced rows: 添加分组 and 更多 (pm_selfzb)
// of 自定义指标, 修改 of a group row, 滤除详单 (pm_gl), and 设置 of the advanced rows. It
// owns the group editor and the four advanced-condition dialogs, created once.
#include <QObject>

#include <array>
#include <cstdint>
#include <vector>

class QMenu;
class Tf_advbase;
class Tf_tjfz;
class Tf_zh;
struct tindicatorforms;

class tzhcondforms : public QObject {
    Q_OBJECT
public:
    tzhcondforms(Tf_zh& zh, const tindicatorforms& forms);

    Tf_tjfz* f_tjfz;
    // 数据类型, 定位匹配, 自由匹配, 二码过滤, in the order of their kind names.
    std::array<Tf_advbase*, 4> f_adv{};
    QMenu* pm_selfzb;
    QMenu* pm_gl;

    void b_addfzClick();
    void editcondgroup(int32_t row);
    // 所选条件打包到条件分组 (all false) and 全部条件打包到条件分组.
    void pack(bool all);
    void tolerance(bool all, bool on);
    void N27Click();
    void N30Click();
    void n_lcxdClick();
    void b_adv_set_testClick(int32_t row);
    void cb_adv_sel_testClick(int32_t row);

private:
    void showgroups();
    void closezbpxz();
    std::vector<int32_t> selected() const;

    Tf_zh& zh_;
    const tindicatorforms& forms_;
};

#pragma once
// The number-group window's condition set and number-hit tabs: the commands of 过滤操作
// (pm_gl) around 滤除详单, and on 出号设置 and 尾号设置 the buttons 保存, 载入, 记事版, 清除
// and 更多 (pm_selfcond, pm_chset), with the line hints of both lists. The forms it opens
// (the notepad view) are created once here.
#include <QObject>

#include <cstdint>
#include <vector>

class QListWidget;
class QMenu;
class QPushButton;
class Tf_chset_jsb;
class Tf_zh;
struct tindicatorforms;

class tzhsetmenu : public QObject {
    Q_OBJECT
public:
    tzhsetmenu(Tf_zh& zh, const tindicatorforms& forms);

    Tf_chset_jsb* f_chset_jsb;
    QMenu* pm_selfcond;
    QMenu* pm_chset;
    QPushButton* b_chset_dc;         // 出号设置: 保存
    QPushButton* b_chset_dr;         // 载入
    QPushButton* b_chset_jsb;        // 记事版
    QPushButton* b_selfcond_clear;   // 清除
    QPushButton* b_selfcond_moreoper; // 更多
    QPushButton* Button1;            // 尾号设置: 保存
    QPushButton* Button2;            // 载入
    QPushButton* b_chset_moreoper;   // 更多

    // pm_gl
    void N4Click();
    void N8Click();
    void N10Click();
    void N11Click();
    void N13Click();
    void N14Click();
    void N15Click();
    void N17Click();
    void N18Click();
    void N3Click();

    // Both tabs: tails false for 出号设置, true for 尾号设置.
    void save(bool tails);
    void load(bool tails);
    void clear(bool tails);
    void pack(bool tails, bool all);
    void tolerance(bool tails, bool all, bool on);
    void b_chset_jsbClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildglmenu();
    void buildtabs();
    QMenu* tabmenu(bool tails, const char* name, const char* const* names);
    QListWidget* list(bool tails) const;
    void relist(bool tails);
    // The folder the page's file dialogs start in.
    std::string& folder();

    Tf_zh& zh_;
    const tindicatorforms& forms_;
};

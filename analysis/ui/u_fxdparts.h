#pragma once
// What the views of the analysis page share: the indicator trees of 指标走势 and 指标剖析
// (every group with its indicators, and the indicator selected in them), and number boxes
// that count once a number is complete.
#include <array>
#include <functional>
#include <string>

struct tpublic;
class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QTreeWidget;

// The scroll speeds of the views' menus: 慢速, 中速, 快速, 特快, in milliseconds.
inline constexpr std::array<const char*, 4> fxd_speedcaptions = {"慢速", "中速", "快速", "特快"};
inline constexpr std::array<int, 4> fxd_speeds = {1000, 800, 500, 200};

// A checkable menu item, named, in group (when one is given).
QAction* checkitem(QMenu* menu, QActionGroup* group, const char* name, const char* caption, bool checked);

// System groups, then user groups, each with its indicators; the code lies in each leaf.
void fillfxdzbtree(QTreeWidget* tree, const tpublic& pub);
// With nothing selected, the node at index 1 (the first indicator of the first group when
// it has one) becomes selected; false for an empty tree.
bool selectfirstzb(QTreeWidget* tree);
// The selected indicator's code and caption; false with none, or with a group selected.
bool selectedzb(const QTreeWidget* tree, std::string& code, std::string& caption);

// entered runs when an item of the editable box is chosen, or typed text is confirmed with
// Enter or by leaving the box; once per confirmation, not per key.
void onnumberentered(QComboBox* box, std::function<void()> entered);
// chosen runs when the editable box's item changes and at every typed change of its line,
// which it refuses with its own message.
void onlinechosen(QComboBox* box, std::function<void()> chosen);

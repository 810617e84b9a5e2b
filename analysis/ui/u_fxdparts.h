#pragma once
// What the views of the analysis page share: the indicator trees of 指标走势 and 指标剖析
// (every group with its indicators, and the indicator selected in them), and number boxes
// that count once a number is complete.
#include <functional>
#include <string>

struct tpublic;
class QComboBox;
class QTreeWidget;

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

#pragma once
// The indicator trees of 指标走势 and 指标剖析: every group with its indicators, and the
// indicator selected in them.
#include <string>

struct tpublic;
class QTreeWidget;

// System groups, then user groups, each with its indicators; the code lies in each leaf.
void fillfxdzbtree(QTreeWidget* tree, const tpublic& pub);
// With nothing selected, the node at index 1 (the first indicator of the first group when
// it has one) becomes selected; false for an empty tree.
bool selectfirstzb(QTreeWidget* tree);
// The selected indicator's code and caption; false with none, or with a group selected.
bool selectedzb(const QTreeWidget* tree, std::string& code, std::string& caption);

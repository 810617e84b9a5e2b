#pragma once
// The group-list dialogs the number-group page and the plans page share: 交集运算, 滤除组号
// and 组号格式, created once at start-up with the main window as their parent, so a file list
// or a list of groups to remove made on one page is there on the other.
#include <string>

struct tpublic;
class QWidget;
class Tf_hint;
class Tf_jqys;
class Tf_zh_gs;
class Tf_zq_lczh;

struct tgroupforms {
    std::string folder; // where the file dialogs start until a page points them at its own
    Tf_jqys* f_jqys = nullptr;
    Tf_zq_lczh* f_zq_lczh = nullptr;
    Tf_zh_gs* f_zh_gs = nullptr;

    // hint: the shared hint window that 滤除组号's 提示 shows.
    void create(tpublic& pub, Tf_hint* hint, QWidget* parent);
};

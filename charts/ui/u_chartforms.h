#pragma once
// The chart dialogs, created once with the main window as their parent and kept until the
// program ends.
struct tpublic;
class QWidget;
class Tf_gltj;
class Tf_hns_save;
class Tf_jzset;
class Tf_selfhns;

struct tchartforms {
    Tf_gltj* f_gltj = nullptr;
    Tf_selfhns* f_selfhns = nullptr;
    Tf_hns_save* f_hns_save = nullptr;
    Tf_jzset* f_jzset = nullptr;

    void create(tpublic& pub, QWidget* parent);
};

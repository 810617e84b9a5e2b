#pragma once
// The chart dialogs, created once with the main window as their parent and kept until the
// program ends.
struct tpublic;
class QWidget;
class Tf_chart_set;
class Tf_gltj;
class Tf_grid_editor;
class Tf_hns_save;
class Tf_jzset;
class Tf_largerset;
class Tf_regularzbzhset;
class Tf_selfhns;
class Tf_text;
class Tf_ver_zsd_style_editor;
class Tf_wz_replace;
class Tf_zbcook;
class Tf_zsdset;
class tchartlinks;

struct tchartforms {
    Tf_gltj* f_gltj = nullptr;
    Tf_selfhns* f_selfhns = nullptr;
    Tf_hns_save* f_hns_save = nullptr;
    Tf_jzset* f_jzset = nullptr;
    Tf_wz_replace* f_wz_replace = nullptr;
    Tf_zbcook* f_zbcook = nullptr;
    Tf_grid_editor* f_grid_editor = nullptr;
    Tf_ver_zsd_style_editor* f_ver_zsd_style_editor = nullptr;
    Tf_largerset* f_largerset = nullptr;
    Tf_zsdset* f_zsdset = nullptr;
    Tf_regularzbzhset* f_regularzbzhset = nullptr;
    Tf_chart_set* f_chart_set = nullptr;
    Tf_text* f_text = nullptr;

    void create(tpublic& pub, QWidget* parent);
    // The dialogs above the charts that some of these open (indicator chooser, formula
    // assistant), once they exist.
    void uselinks(tchartlinks& links);
};

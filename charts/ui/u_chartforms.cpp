#include "u_chartforms.h"

#include "f_chart_set.h"
#include "f_gltj.h"
#include "f_grid_editor.h"
#include "f_hns_save.h"
#include "f_jzset.h"
#include "f_largerset.h"
#include "f_regularzbzh.h"
#include "f_regularzbzhset.h"
#include "f_selfhns.h"
#include "f_text.h"
#include "f_ver_zsd_style_editor.h"
#include "f_wz_replace.h"
#include "f_zbcook.h"
#include "f_zsdset.h"
#include "u_namecheck.h"

void tchartforms::create(tpublic& pub, QWidget* parent)
{
    f_gltj = new Tf_gltj(pub, parent);
    f_selfhns = new Tf_selfhns(pub, parent);
    f_hns_save = new Tf_hns_save(parent);
    f_jzset = new Tf_jzset(parent);
    // The name is the first line of the matrix file and a line of the style list.
    f_jzset->check = [&pub](const std::string& name) {
        return namefits(*pub.notifier, name, tnamefile::textfield, "名称");
    };
    f_wz_replace = new Tf_wz_replace(*pub.notifier, parent);
    f_zbcook = new Tf_zbcook(parent);
    f_grid_editor = new Tf_grid_editor(pub, *f_zbcook, *f_wz_replace, parent);
    f_ver_zsd_style_editor = new Tf_ver_zsd_style_editor(pub, parent);
    f_largerset = new Tf_largerset(parent);
    f_zsdset = new Tf_zsdset(parent);
    f_regularzbzhset = new Tf_regularzbzhset(*pub.notifier, parent);
    f_chart_set = new Tf_chart_set(pub, parent);
    f_text = new Tf_text(parent);
}

void tchartforms::uselinks(tchartlinks& links)
{
    f_grid_editor->links = &links;
    f_regularzbzhset->f_regularzbzh->fzsr = [&links](std::string& text) { return links.assistformula(text); };
}

#include "u_chartforms.h"

#include "f_gltj.h"
#include "f_hns_save.h"
#include "f_jzset.h"
#include "f_selfhns.h"

void tchartforms::create(tpublic& pub, QWidget* parent)
{
    f_gltj = new Tf_gltj(pub, parent);
    f_selfhns = new Tf_selfhns(pub, parent);
    f_hns_save = new Tf_hns_save(parent);
    f_jzset = new Tf_jzset(parent);
}

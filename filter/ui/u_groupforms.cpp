#include "u_groupforms.h"

#include "f_jqys.h"
#include "f_zh_gs.h"
#include "f_zq_lczh.h"
#include "u_public.h"

void tgroupforms::create(tpublic& pub, Tf_hint* hint, QWidget* parent)
{
    folder = pub.exepath;
    f_jqys = new Tf_jqys(*pub.notifier, folder, parent);
    f_zq_lczh = new Tf_zq_lczh(pub, folder, hint, parent);
    f_zh_gs = new Tf_zh_gs(parent);
}

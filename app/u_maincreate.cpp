#include "u_maincreate.h"

void fillcreationtables(tpublic& pub)
{
    pub.rowcolors = default_rowcolors;
    pub.zbpxz_zj1.clear();
    for (const tzjdefault& d : default_zbpxz_zj)
        pub.zbpxz_zj1.push_back({d.name, d.valuecount, d.firstcol});
}

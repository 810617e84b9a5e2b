#include "u_maincreate.h"

void fillcreationtables(tpublic& pub)
{
    pub.rowcolors = default_rowcolors;
}

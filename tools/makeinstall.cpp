// Writes the installation data into <program folder>/install: the advanced-row kinds, the
// common-indicator tables of every shape of working draw, the common combination lists of
// every main-number count and a first chart library per shape. Run at build time; a start
// copies what the user's program folder lacks.
//   makeinstall <program folder>
#include "u_files.h"
#include "u_install.h"
#include "u_public.h"
#include "u_syszbcollect.h"
#include "u_vergridlib.h"

#include <cstdio>
#include <string>

namespace {

bool fail(const std::string& file)
{
    std::fprintf(stderr, "makeinstall: cannot write %s\n", file.c_str());
    return false;
}

bool writelines(const std::string& file, const std::vector<std::string>& lines)
{
    return savetextlines(file, lines) || fail(file);
}

bool writegroups(const std::string& file, const std::vector<tzbcollect_node>& groups)
{
    return writezbcollectfile(file, groups, static_cast<int32_t>(groups.size())) || fail(file);
}

bool writeall(const std::string& root)
{
    const std::string database = root + "database/";
    const std::string save = root + "save/";
    if (!makefolders(database) || !makefolders(save))
        return fail(root);
    // The user's own indicator collection starts empty; a missing one is reported at start.
    if (!writelines(save + "selfzbcollect.zbc", {}) || !writelines(database + "funcpart.fp", installfuncpartkinds()) ||
        !writegroups(database + commonzbname_rx, installcommonzbgroups_rx()))
        return false;
    tpublic pub(root);
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        if (!writelines(save + "zbzhxt_" + std::to_string(z) + ".txt", installzbzhxtlines(z)) ||
            !writelines(save + "zbzhfx_" + std::to_string(z) + ".txt", installzbzhfxlines(z)))
            return false;
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            if (!writegroups(database + commonzbname(z, f), installcommonzbgroups(z, f)))
                return false;
            pub.zcount = z;
            pub.fcount = f;
            pub.grid_admin = installgridlib(z, f);
            if (!savegridlib(pub, pub.path(vergridfile(pub))))
                return fail(vergridfile(pub));
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeinstall <program folder>\n");
        return 2;
    }
    return writeall(std::string(argv[1]) + "/" + installfolder) ? 0 : 1;
}

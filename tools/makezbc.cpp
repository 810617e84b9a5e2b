// Writes the system indicator collections into <program folder>/database, one file per shape
// of working draw, built from the catalogue of system indicators. Run at build time.
//   makezbc <program folder>
#include "u_files.h"
#include "u_syszbcollect.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makezbc <program folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/database/";
    if (!makefolders(folder)) {
        std::fprintf(stderr, "makezbc: cannot make %s\n", folder.c_str());
        return 1;
    }
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            const std::vector<tzbcollect_node> groups = buildsyszbgroups(z, f);
            const std::string file = folder + syszbcollectname(z, f);
            if (!writezbcollectfile(file, groups, static_cast<int32_t>(groups.size()))) {
                std::fprintf(stderr, "makezbc: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}

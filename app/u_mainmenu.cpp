#include "u_mainmenu.h"

const tdockpage* dockpageoftab(int tab)
{
    for (const tdockpage& d : dock_pages)
        if (d.tab == tab)
            return &d;
    return nullptr;
}

const tdockpage* dockpageofcaption(std::string_view caption)
{
    for (const tdockpage& d : dock_pages)
        if (main_tabs[static_cast<std::size_t>(d.tab)].caption == caption)
            return &d;
    return nullptr;
}

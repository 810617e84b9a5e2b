#include "u_alarmgroup.h"

#include "u_condgroup.h"

void alarmstogroup(ttjfz& editor, const talarmlist& slot, const std::vector<int32_t>& checked)
{
    editor.prepare();
    for (int32_t i : checked) {
        if (i < 0 || i >= int32_t(slot.size()))
            continue;
        const talarminfodata& d = slot[std::size_t(i)];
        const std::string name = "消除警报：" + d.str_caption;
        if (!editor.addrow(name, d.str_zb, {0}))
            break;
        editor.lb_tjfz.back() = name + " 取值：0 ";
    }
}

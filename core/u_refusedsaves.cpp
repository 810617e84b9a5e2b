#include "u_refusedsaves.h"

#include "u_files.h"
#include "u_notifier.h"

std::string droppedchangesmessage(const std::string& path, std::string_view what)
{
    // The cause the read met, as the load said it, and what lets the file be written again.
    const std::string cause = refusedreadcause(path);
    const std::string lift = refusedfilelift(path);
    return "文件“" + path + "”未能载入" + (cause.empty() ? std::string() : "（原因：" + cause + "）") +
           "，为保护原文件不改写它，之后新建或修改的" + std::string(what) + "没有保存。" +
           (lift.empty() ? std::string() : lift + "。");
}

std::string refusedfileliftsentence(const std::string& path)
{
    const std::string lift = refusedfilelift(path);
    return lift.empty() ? lift : lift + "。";
}

void trefusedsaves::tell(tnotifier& n, tentry& e, const std::string& path, std::string_view what)
{
    bool& told = closing_ ? e.toldatclose : e.told;
    if (!told)
        n.showmessage(droppedchangesmessage(path, what));
    told = true;
}

void trefusedsaves::clear()
{
    entries_.clear();
    closing_ = false;
}

trefusedsaves& refusedsaves()
{
    static trefusedsaves r;
    return r;
}

void loadedwhole(const std::string& path)
{
    keepreaddigest(path); // what the loader read is what the program holds of the file
    removerefusedfile(path);
    refusedsaves().forget(path);
}

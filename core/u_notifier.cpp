#include "u_notifier.h"

tnotifier& silentnotifier()
{
    static tsilentnotifier instance;
    return instance;
}

void tdistinctnotifier::showmessage(const std::string& text)
{
    if (shown_.insert(text).second)
        to_->showmessage(text);
}

std::string withext(std::string name, const std::string& ext)
{
    if (!name.empty() && name.find(ext) == std::string::npos)
        name += ext;
    return name;
}

std::string picksavefile(tnotifier& n, const std::string& caption, const std::string& filter,
                         const std::string& folder, const std::function<std::string(const std::string&)>& written)
{
    const auto byname = [&written](const std::string& name, int32_t) { return written(name); };
    const std::string chosen = n.choosefile({caption, filter, folder, {}, true, byname}).path;
    return chosen.empty() ? chosen : written(chosen);
}

std::string picksavewithext(tnotifier& n, const std::string& caption, const std::string& filter,
                            const std::string& folder, const std::string& ext)
{
    return picksavefile(n, caption, filter, folder, [&ext](const std::string& name) { return withext(name, ext); });
}

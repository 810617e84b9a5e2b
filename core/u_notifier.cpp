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

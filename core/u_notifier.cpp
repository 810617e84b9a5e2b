#include "u_notifier.h"

tnotifier& silentnotifier()
{
    static tsilentnotifier instance;
    return instance;
}

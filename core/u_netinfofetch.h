#pragma once
// The update-info text fetched in the background, so that a window waiting for it keeps
// answering the user.
#include <cstdint>
#include <functional>

class QObject;
struct tpublic;

// Starts an HTTP GET of the update-info text that ends after at most timeoutms. When it
// ends, s's netinfo_ values are replaced from a complete answer of status 200, and done(ok)
// runs on owner's thread. The fetch is a child of owner; deleting it (or owner) abandons it
// and done never runs. Null, with done not called, when no update server is set.
QObject* fetchnetinfo(tpublic& s, int32_t timeoutms, QObject* owner, std::function<void(bool)> done);

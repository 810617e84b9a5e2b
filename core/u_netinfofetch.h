#pragma once
// The update-info text fetched in the background, so that a window waiting for it keeps
// answering the user.
#include <cstdint>
#include <functional>
#include <string>

class QObject;
struct tpublic;

// Starts an HTTP GET of the update-info text that ends after at most timeoutms. When it
// ends, s's netinfo_ values are replaced from a complete answer of status 200, and done(ok)
// runs on owner's thread. The fetch is a child of owner; deleting it (or owner) abandons it
// and done never runs. Null, with done not called, when no update server is set.
QObject* fetchnetinfo(tpublic& s, int32_t timeoutms, QObject* owner, std::function<void(bool)> done);

class QNetworkReply;

// Notes, as the reply follows redirects, the first address on the way that someone between
// could have altered (plain http): an https server that sends the request on over http
// vouches for nothing. Call right after the request is made.
void watchredirects(QNetworkReply* reply);
// The address that decides whether the text is trusted (storenetinfo): that first untrusted
// redirect's, else the request's own.
std::string replyorigin(const QNetworkReply* reply);
// Whether the reply came over https from the server asked, on every hop (isserverhttps).
bool replyfromserver(const QNetworkReply* reply);

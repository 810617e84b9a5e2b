#include "u_dirup.h"

#include "dirup_plugin.h"
#include "u_public.h"

#include <QLibrary>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <mutex>
#include <system_error>
#include <thread>

tdirupquery dirupquery(const tpublic& pub)
{
    tdirupquery q;
    q.kindname = pub.cpstylelist[pub.cur_cpindex].cpname;
    const int32_t count = pub.basedm.recordcount();
    q.lastissue = count > 0 ? pub.basedm.record(count).fields[0] : 0;
    q.autochange = pub.cpdatainfo.bln_auto_change_site;
    q.checksite = pub.cpdatainfo.b_check_site;
    q.quicksite = pub.cpdatainfo.i_quick_site;
    return q;
}

tdirupanswer calldirup(const std::string& path, const tdirupquery& query)
{
    tdirupanswer a;
    a.autochange = query.autochange;
    // Never unloaded: a module may leave threads or callbacks of its own behind.
    QLibrary module(QString::fromStdString(path));
    if (!module.load())
        return a;
    const auto entry = reinterpret_cast<dirup_entry_t>(module.resolve(DIRUP_ENTRY));
    if (!entry)
        return a;
    a.called = true;
    char buffer[DIRUP_ANSWER_SIZE] = {};
    try {
        a.found = entry(buffer, query.kindname.c_str(), query.autochange ? 1 : 0, &a.site, query.lastissue,
                        query.checksite, query.quicksite) != 0;
    } catch (...) {
        a.found = false; // the site keeps what the module had written
    }
    if (a.found)
        a.text = dirupanswertext(buffer, sizeof buffer);
    return a;
}

std::string dirupanswertext(const char* buffer, std::size_t size)
{
    std::size_t n = 0;
    const std::size_t limit = std::min<std::size_t>(size, DIRUP_ANSWER_SIZE - 1);
    while (n < limit && buffer[n] != '\0')
        ++n;
    QString text = QString::fromUtf8(buffer, static_cast<qsizetype>(n));
    text.replace(QChar(QChar::ReplacementCharacter), QChar('?'));
    return text.toStdString();
}

tdirupdraw splitdirupanswer(std::string_view text)
{
    tdirupdraw d;
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        d.numbers = std::string(text);
        return d;
    }
    d.issue = std::string(text.substr(0, blank));
    const std::string_view rest = text.substr(blank + 1);
    d.numbers = std::string(rest.substr(0, rest.find(' ')));
    return d;
}

std::string dirupinfotext(const tdirupdraw& draw)
{
    return "第【" + draw.issue + "】期" + " 开奖号码【" + draw.numbers + "】";
}

bool applydirupsite(tcpdatainfo& info, bool autochange, int32_t site)
{
    if (!autochange || site < 0 || site > 255 || site == info.b_check_site)
        return false;
    info.b_check_site = static_cast<uint8_t>(site);
    info.b_update_site = static_cast<uint8_t>(site);
    return true;
}

// Shared by the owner and its workers: a finished worker posts its answer to context while
// the owner lives.
struct tdirup::tchannel {
    std::atomic<uint8_t> dirup_idle{0};
    std::mutex m;
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    tanswerfn onanswer;
};

tdirup::tdirup(std::string modulepath, tanswerfn onanswer)
    : modulepath_(std::move(modulepath)), channel_(std::make_shared<tchannel>())
{
    channel_->onanswer = std::move(onanswer);
}

tdirup::~tdirup()
{
    const std::lock_guard lock(channel_->m);
    channel_->context.reset(); // drops answers already posted
}

bool tdirup::idle() const
{
    return channel_->dirup_idle.load() == 1;
}

void tdirup::setidle()
{
    channel_->dirup_idle.store(1);
}

bool tdirup::start(tdirupquery query)
{
    uint8_t expected = 1;
    if (!channel_->dirup_idle.compare_exchange_strong(expected, 0))
        return false;
    const auto work = [channel = channel_, path = modulepath_, query = std::move(query)] {
        const tdirupanswer answer = calldirup(path, query);
        {
            const std::lock_guard lock(channel->m);
            if (channel->context)
                QMetaObject::invokeMethod(
                    channel->context.get(), [channel, answer] { channel->onanswer(answer); }, Qt::QueuedConnection);
        }
        channel->dirup_idle.store(1);
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error&) {
        channel_->dirup_idle.store(1); // no thread to be had now: the next tick tries again
        return false;
    }
    return true;
}

#include "u_s_dm.h"

#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_savefault.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <sys/mman.h>

namespace {
constexpr int32_t capacitystep = 1000;
constexpr std::size_t loadpiece = 1 << 15; // records read between two checks (9 MB)
constexpr int32_t nonechanged = std::numeric_limits<int32_t>::max();

bool byissue(const tdraw_rec& a, const tdraw_rec& b)
{
    return a.fields[0] < b.fields[0];
}

// A store of many draws is taken in huge pages where the system allows it: a million draws
// in 4 KB pages cost the start a quarter of a million page faults, in each table that holds
// them.
template <class V>
void preferhugepages(V& store)
{
    constexpr std::uintptr_t huge = std::uintptr_t{1} << 21;
    const auto begin = reinterpret_cast<std::uintptr_t>(store.data());
    const std::uintptr_t end = begin + store.capacity() * sizeof(tdraw_rec);
    const std::uintptr_t from = (begin + huge - 1) & ~(huge - 1);
    if (end > from + 2 * huge)
        (void)::madvise(reinterpret_cast<void*>(from), (end - from) & ~(huge - 1), MADV_HUGEPAGE);
}
} // namespace

bool isdrawrecord(const tdraw_rec& r)
{
    return r.fields[0] > 0 && std::all_of(r.fields + 1, r.fields + dm_fieldcount, [](int32_t v) { return v >= 0 && v <= 2000; });
}

t_s_dm::t_s_dm()
{
    clear();
}

void t_s_dm::clear()
{
    store_.clear(); // keeps the memory: tables are refilled at once, usually to the same size
    defined_ = 0;
    changed(1);
    count_ = 0;
    recno_ = 0;
    capacity_ = 0;
    eof_ = bof_ = true;
    state_ = tdmstate::browse;
}

void t_s_dm::clearall(bool save)
{
    clear();
    if (save)
        sortandsave();
}

void t_s_dm::setrecordcount(int32_t n)
{
    if (n < 0)
        throw erangeerror();
    // The store keeps positions 0..capacity-1 and moves one 1000-record step per call.
    if (n >= capacity_)
        capacity_ += capacitystep;
    else if (n < capacity_ - capacitystep)
        capacity_ -= capacitystep;
    if (n >= capacity_) // a caller jumping several steps at once still gets room
        capacity_ = (n / capacitystep + 1) * capacitystep;
    // The store itself never shrinks: a count that swings across a step (a temporary
    // candidate draw appended and removed a million times) must not refill a step each time.
    if (store_.size() < static_cast<std::size_t>(capacity_)) {
        const std::size_t had = store_.capacity();
        store_.resize(static_cast<std::size_t>(capacity_));
        if (store_.capacity() != had)
            preferhugepages(store_);
    }
    // Records the table never held read as zeroed records, position 0 too.
    if (static_cast<std::size_t>(n) >= defined_) {
        std::fill(store_.begin() + static_cast<std::ptrdiff_t>(defined_), store_.begin() + n + 1, tdraw_rec{});
        defined_ = static_cast<std::size_t>(n) + 1;
    }
    if (n != count_)
        changed(std::min(n, count_) + 1);
    count_ = n;
    if (n == 0) {
        recno_ = 0;
        eof_ = bof_ = true;
    } else if (n < recno_) {
        recno_ = n;
        eof_ = bof_ = false;
    }
}

void t_s_dm::reserve(int32_t n)
{
    if (n > 0 && store_.capacity() < (static_cast<std::size_t>(n) / capacitystep + 1) * capacitystep) {
        store_.reserve((static_cast<std::size_t>(n) / capacitystep + 1) * capacitystep);
        preferhugepages(store_);
    }
}

bool t_s_dm::loadfromfile(tquitcheck quit)
{
    if (filemissing(filename_) && !savefileatomic(filename_, {}))
        throw efileerror(withsavefaultcause("无法创建数据文件：" + filename_, filename_));
    treadfault fault = treadfault::none;
    uint64_t size = 0;
    std::FILE* f = openfilecapped(filename_, dm_maxfilebytes, fault, size);
    if (!f)
        throw efileerror(fault == treadfault::unreadable ? withcause("无法读取数据文件：" + filename_, readfaultwhy(filename_, fault))
                                                         : readfaultmessage(fault, filename_, filename_, dm_maxfilebytes));
    // The file as it is read; only a file of whole records is the table it gives.
    std::optional<tfilestamp> stamp = filestampoffd(::fileno(f));
    // A trailing piece shorter than a record is ignored.
    const std::size_t whole = static_cast<std::size_t>(size / sizeof(tdraw_rec));
    if (uint64_t(whole) * sizeof(tdraw_rec) != size)
        stamp.reset();
    setrecordcount(0);
    capacity_ = static_cast<int32_t>((whole / capacitystep + 1) * capacitystep);
    // Straight into the store, piece by piece: the largest file takes seconds, and the
    // session's end must not wait for it. Nothing is filled before it is read over.
    store_.clear();
    store_.reserve(static_cast<std::size_t>(capacity_));
    preferhugepages(store_);
    store_.resize(static_cast<std::size_t>(capacity_));
    store_[0] = tdraw_rec{};
    defined_ = 1;
    std::size_t got = 0;
    bool bad = false;
    try {
        while (got < whole && !bad) {
            checkquit(quit);
            const std::size_t n = std::min(loadpiece, whole - got);
            const std::size_t read = std::fread(&store_[1 + got], sizeof(tdraw_rec), n, f);
            got += read;
            bad = read != n || std::ferror(f) != 0;
        }
    } catch (const equit&) {
        std::fclose(f);
        clear();
        throw;
    }
    std::fclose(f);
    if (bad || got != whole) {
        clear();
        throw efileerror(withcause("读取数据文件出错：" + filename_, readfaultwhy(filename_, treadfault::unreadable)));
    }
    defined_ = 1 + whole;
    count_ = static_cast<int32_t>(whole);
    if (count_ > 0) {
        recno_ = count_;
        eof_ = bof_ = false;
    }
    // Once here, so that the close of an unchanged table need neither sort nor read.
    marksaved(stamp, std::is_sorted(store_.begin() + 1, store_.begin() + 1 + count_, byissue));
    return true;
}

void t_s_dm::setfilename(const std::string& name)
{
    if (name != filename_)
        stamp_.reset(); // another file: nothing known of it
    filename_ = name;
}

void t_s_dm::marksaved(const std::optional<tfilestamp>& stamp, bool sorted)
{
    savedchanges_ = changes_;
    savedcount_ = count_;
    firstchanged_ = nonechanged;
    savedsorted_ = sorted;
    stamp_ = stamp;
}

bool t_s_dm::savedondisk() const
{
    return changes_ == savedchanges_ && savedsorted_ && stamp_ && filestampof(filename_) == stamp_;
}

tappend t_s_dm::appendlast()
{
    const int32_t from = savedcount_; // the file holds records 1..from
    const int32_t n = count_;
    if (!stamp_ || !savedsorted_ || from < 0 || from >= n || firstchanged_ <= from)
        return tappend::notasexpected;
    for (int32_t r = std::max(from, 1) + 1; r <= n; ++r)
        if (!byissue(store_[r - 1], store_[r]))
            return tappend::notasexpected;
    const auto bytesof = [this](int32_t r, int32_t count) {
        return std::string_view(reinterpret_cast<const char*>(&store_[r]), std::size_t(count) * sizeof(tdraw_rec));
    };
    std::optional<tfilestamp> stamp = stamp_;
    const tappend done = appendfileexact(filename_, uint64_t(from) * sizeof(tdraw_rec),
                                         from > 0 ? bytesof(from, 1) : std::string_view(), bytesof(from + 1, n - from),
                                         stamp);
    if (done == tappend::written)
        marksaved(stamp, true);
    else if (done == tappend::failed)
        stamp_ = stamp; // cut back to what it held (a new time), or unknown
    return done;
}

void t_s_dm::sortandsave()
{
    tsaveover kept;
    sortandsave(kept);
    if (kept.held)
        (void)keepheldbackup(kept.held);
}

std::function<void(const std::string&)> sortandsave_sorting;

void t_s_dm::sortandsave(tsaveover& kept)
{
    kept = tsaveover{};
    state_ = tdmstate::browse;
    if (savedondisk())
        return;
    if (sortandsave_sorting)
        sortandsave_sorting(filename_);
    // Stable by issue: the order the exchange sort of the file format gives, in O(n log n).
    if (!std::is_sorted(store_.begin() + 1, store_.begin() + 1 + count_, byissue)) {
        std::stable_sort(store_.begin() + 1, store_.begin() + 1 + count_, byissue);
        changed(1);
    }
    std::string_view bytes;
    if (count_ > 0)
        bytes = std::string_view(reinterpret_cast<const char*>(&store_[1]), count_ * sizeof(tdraw_rec));
    // Draws that did not change are not written again: a file the user made read-only
    // must not fail every close.
    kept.ours = stamp_;
    if (!savefileatomic(filename_, bytes, tsavewhen::changed, kept))
        throw efileerror(savefaultmessage(filename_, "“" + filename_ + "”"));
    marksaved(kept.written, true);
}

void t_s_dm::setrecno(int32_t n)
{
    if (n >= 1 && n <= count_) {
        recno_ = n;
        eof_ = bof_ = false;
    }
}

void t_s_dm::first()
{
    setrecno(1);
    if (count_ > 0)
        eof_ = false;
}

void t_s_dm::last()
{
    setrecno(count_);
    if (count_ > 0)
        bof_ = false;
}

void t_s_dm::next()
{
    if (recno_ < count_)
        ++recno_;
    else
        eof_ = true;
    bof_ = false;
}

void t_s_dm::prior()
{
    if (recno_ >= 2)
        --recno_;
    else
        bof_ = true;
    eof_ = false;
}

int32_t t_s_dm::moveby(int32_t n)
{
    eof_ = bof_ = false;
    const int32_t old = recno_;
    const int64_t target = static_cast<int64_t>(old) + n;
    if (target >= 1 && target <= count_) {
        recno_ = static_cast<int32_t>(target);
        return n;
    }
    if (target > count_) {
        recno_ = count_;
        eof_ = true;
        return count_ - old;
    }
    if (count_ > 0) // an empty table has no record 1 to go to
        recno_ = 1;
    bof_ = true;
    return 1 - old;
}

void t_s_dm::checkfield(int index) const
{
    if (index < 0 || index >= dm_fieldcount)
        throw erangeerror("字段序号超出范围");
}

const tdraw_rec& t_s_dm::current() const
{
    if (recno_ < 1 || recno_ > count_)
        throw erangeerror("没有当前记录");
    return store_[recno_];
}

tdraw_rec& t_s_dm::currentrec()
{
    if (recno_ < 1 || recno_ > count_)
        throw erangeerror("没有当前记录");
    return store_[recno_];
}

int32_t t_s_dm::field(int index) const
{
    checkfield(index);
    return current().fields[index];
}

void t_s_dm::setfield(int index, int32_t value)
{
    checkfield(index);
    switch (state_) {
    case tdmstate::edit:
        currentrec().fields[index] = value;
        changed(recno_);
        break;
    case tdmstate::key:
        keyfield_ = index;
        keyvalue_ = value;
        break;
    case tdmstate::browse:
        if (notifier_)
            notifier_->showmessage("现在不是修改状态，不能修改字段值");
        break;
    }
}

bool t_s_dm::gotokey()
{
    if (state_ != tdmstate::key)
        return false;
    int32_t low = 1, high = count_;
    while (high >= low) {
        const int32_t mid = (low + high) / 2;
        const int32_t v = store_[mid].fields[keyfield_];
        if (v == keyvalue_) {
            recno_ = mid;
            eof_ = bof_ = false;
            return true;
        }
        if (keyvalue_ < v)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return false;
}

void t_s_dm::append()
{
    const bool held = static_cast<std::size_t>(count_) + 1 < defined_; // else zeroed as it is made
    setrecordcount(count_ + 1);
    if (held)
        store_[count_] = tdraw_rec{};
    recno_ = count_;
    state_ = tdmstate::edit;
    eof_ = bof_ = false;
}

void t_s_dm::delete_(bool save)
{
    if (count_ == 0)
        return;
    if (count_ == 1) {
        setrecordcount(0);
    } else if (recno_ == count_) {
        setrecordcount(count_ - 1); // moves the cursor onto the new last record
    } else {
        const int32_t at = recno_ >= 1 ? recno_ : 1;
        std::move(store_.begin() + at + 1, store_.begin() + count_ + 1, store_.begin() + at);
        changed(at);
        setrecordcount(count_ - 1);
    }
    if (save)
        sortandsave();
}

void t_s_dm::settimetext(const std::string& text)
{
    const std::string gbk = gbkcutbytes(utf8togbk(text), dm_timetextsize);
    tdraw_rec& r = currentrec();
    changed(recno_);
    r.timelen = static_cast<uint8_t>(gbk.size());
    std::memset(r.timetext, 0, sizeof r.timetext);
    std::memcpy(r.timetext, gbk.data(), gbk.size());
}

std::string t_s_dm::gettimetext() const
{
    const tdraw_rec& r = current();
    const std::size_t len = std::min<std::size_t>(r.timelen, dm_timetextsize);
    return gbktoutf8(std::string_view(r.timetext, len));
}

ttimeblock t_s_dm::gettimeblock() const
{
    const tdraw_rec& r = current();
    ttimeblock b;
    b.len = r.timelen;
    std::memcpy(b.text, r.timetext, sizeof b.text);
    return b;
}

void t_s_dm::settimeblock(const ttimeblock& block)
{
    tdraw_rec& r = currentrec();
    changed(recno_);
    r.timelen = block.len;
    std::memcpy(r.timetext, block.text, sizeof r.timetext);
}

void t_s_dm::copyto(t_s_dm& target) const
{
    target.clearall(false);
    if (count_ == 0)
        return;
    // The whole store at once; the target then stands as a record-by-record copy leaves it.
    target.capacity_ = (count_ / capacitystep + 1) * capacitystep;
    if (target.store_.capacity() < static_cast<std::size_t>(target.capacity_)) {
        target.store_.reserve(static_cast<std::size_t>(target.capacity_));
        preferhugepages(target.store_);
    }
    target.store_.assign(store_.begin(), store_.begin() + count_ + 1);
    target.store_.resize(static_cast<std::size_t>(target.capacity_));
    target.defined_ = static_cast<std::size_t>(count_) + 1;
    target.count_ = count_;
    for (int32_t n = 1; n <= count_; ++n)
        std::memset(target.store_[n].pad, 0, sizeof target.store_[n].pad);
    target.recno_ = count_;
    target.eof_ = target.bof_ = false;
    target.state_ = tdmstate::edit;
}

void t_s_dm::restorecursor(int32_t recno, bool eof, bool bof)
{
    recno_ = count_ == 0 ? 0 : std::clamp(recno, 1, count_);
    eof_ = eof || count_ == 0;
    bof_ = bof || count_ == 0;
}

tcursorguard::~tcursorguard()
{
    dm_.restorecursor(recno_, eof_, bof_);
}

std::vector<int32_t> t_s_dm::issues() const
{
    std::vector<int32_t> list(static_cast<std::size_t>(std::max(count_, 0)));
    for (int32_t r = 1; r <= count_; ++r)
        list[static_cast<std::size_t>(r - 1)] = record(r).fields[0];
    return list;
}

#pragma once
// The draw record and the draw table: a whole history of fixed 288-byte records in
// memory, backed by a file of the same records, walked with a cursor.
#include "u_files.h"
#include "u_quitflag.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class tnotifier;

constexpr int32_t qh_predict = 2111111111;   // the forecast row: the next, not yet drawn issue
constexpr int32_t qh_candidate = 2111111110; // the temporary row of a candidate group
constexpr int32_t novalue = -999999999;      // "no value" throughout the program
constexpr int dm_fieldcount = 61;            // fields 0..60
constexpr int dm_timetextsize = 40;
// A draw file past it (several million draws) is not read: the program would not cope.
constexpr std::size_t dm_maxfilebytes = std::size_t{1} << 30;

// Identical in memory and on disk (little-endian).
struct tdraw_rec {
    int32_t fields[dm_fieldcount];
    uint8_t timelen;                 // length of the draw-time text, 0..40
    char timetext[dm_timetextsize];  // GBK bytes; bytes past timelen are not text
    uint8_t pad[3];
};
static_assert(sizeof(tdraw_rec) == 288, "a draw record is 288 bytes on disk");
static_assert(std::endian::native == std::endian::little, "draw files are little-endian");

// A record that can be a draw: a positive issue and every number field within 0..2000.
bool isdrawrecord(const tdraw_rec& r);

// The length byte and the 40 text bytes, copied as they are.
struct ttimeblock {
    uint8_t len;
    char text[dm_timetextsize];
};

enum class tdmstate : uint8_t { edit = 0, key = 1, browse = 2 };

// An allocator whose vectors leave new elements as they find them when no value is given:
// a store of a million records is read or copied into, never filled first.
template <class T>
struct tnofillallocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = tnofillallocator<U>;
    };
    tnofillallocator() = default;
    template <class U>
    tnofillallocator(const tnofillallocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
    }
};

class t_s_dm {
public:
    t_s_dm();

    // Where the browse-state message goes; silent when none is set.
    void setnotifier(tnotifier* notifier) { notifier_ = notifier; }

    void clear();
    void clearall(bool save);
    void setfilename(const std::string& name);
    const std::string& filename() const { return filename_; }
    // True; a file that cannot be read or made throws efileerror. With quit the session's
    // end is read between two pieces of the file, and throws equit with the table empty.
    bool loadfromfile(tquitcheck quit = tquitcheck::no);
    // Sorts the records by issue (stable) and writes them over the file, as a whole (a
    // temporary file renamed over it). Nothing is sorted, read or written when the file is
    // known to hold the table already (savedondisk). A file found changed since the table
    // last read or wrote it is kept beside itself first (tsaveover): kept says how; without
    // kept a file held open is copied at once. A write error throws efileerror.
    void sortandsave();
    void sortandsave(tsaveover& kept);
    // Appends the last records, those added since the file held the table (appendfileexact),
    // when none it holds changed, each sorts after the one before, and the file is still the
    // one read or written (stamp, size, last record); notasexpected, nothing written, else.
    [[nodiscard]] tappend appendlast();

    // How many changes the records have had: every method that changes a record, the count
    // or the order adds one; a move of the cursor adds none.
    uint64_t changes() const { return changes_; }
    // Whether the file holds exactly this table: no change since it was loaded or written,
    // its records then in issue order, and the file on disk still the same (its size,
    // identity and modification time; nothing is read).
    bool savedondisk() const;

    int32_t recordcount() const { return count_; }
    // The issue numbers of records 1..recordcount(), in order.
    std::vector<int32_t> issues() const;
    bool isempty() const { return count_ == 0; }
    void setrecordcount(int32_t n);
    int32_t capacity() const { return capacity_; }
    // Room for n records, none of them made: appending up to n moves no record.
    void reserve(int32_t n);

    int32_t recno() const { return recno_; }
    void setrecno(int32_t n);
    void first();
    void last();
    void next();
    void prior();
    int32_t moveby(int32_t n);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }

    tdmstate state() const { return state_; }
    void edit() { state_ = tdmstate::edit; }
    void setkey() { state_ = tdmstate::key; }

    int32_t field(int index) const;
    void setfield(int index, int32_t value);
    [[nodiscard]] bool gotokey();

    void append();
    void delete_(bool save);

    void settimetext(const std::string& text); // UTF-8; stores its first 40 GBK bytes
    std::string gettimetext() const;           // UTF-8
    ttimeblock gettimeblock() const;
    void settimeblock(const ttimeblock& block);

    void copyto(t_s_dm& target) const;

    // Direct access for hot loops: record n (1-based), no cursor move. A record changed in
    // place is taken with editrecord, which counts the change.
    const tdraw_rec& record(int32_t n) const { return store_[n]; }
    tdraw_rec& editrecord(int32_t n)
    {
        changed(n);
        return store_[n];
    }
    const tdraw_rec& current() const;

    // Puts the cursor and both flags back as they were (kept within the table).
    void restorecursor(int32_t recno, bool eof, bool bof);

private:
    tdraw_rec& currentrec();
    void checkfield(int index) const;
    // Records from n on may differ from what the file holds.
    void changed(int32_t n)
    {
        ++changes_;
        firstchanged_ = std::min(firstchanged_, n);
    }
    // The file holds the table now, in issue order, as stamp says.
    void marksaved(const std::optional<tfilestamp>& stamp, bool sorted);

    // Position 0 is never a record. Positions from defined_ on were never written: a count
    // that grows over them zeroes them first (loading reads over them instead).
    std::vector<tdraw_rec, tnofillallocator<tdraw_rec>> store_;
    std::size_t defined_ = 0;
    tdmstate state_ = tdmstate::browse;
    bool eof_ = true;
    bool bof_ = true;
    std::string filename_;
    int32_t count_ = 0;
    int32_t recno_ = 0;
    int32_t capacity_ = 0;
    int keyfield_ = 0;
    int32_t keyvalue_ = 0;
    tnotifier* notifier_ = nullptr;
    // What the file held when it was last read or written: the change count then, the
    // records (all in issue order or not), and the file's stamp. Before any, nothing.
    uint64_t changes_ = 0;
    uint64_t savedchanges_ = 0;
    int32_t savedcount_ = -1;
    int32_t firstchanged_ = 1; // the lowest record changed since (past the end: none)
    bool savedsorted_ = false;
    std::optional<tfilestamp> stamp_;
};

// Test hook: called when sortandsave goes on to sort and write, with the table's file name.
extern std::function<void(const std::string& filename)> sortandsave_sorting;

// Keeps a table's cursor where it was, also when an error leaves the scope.
class tcursorguard {
public:
    explicit tcursorguard(t_s_dm& dm) : dm_(dm), recno_(dm.recno()), eof_(dm.eof()), bof_(dm.bof()) {}
    ~tcursorguard();
    tcursorguard(const tcursorguard&) = delete;
    tcursorguard& operator=(const tcursorguard&) = delete;

private:
    t_s_dm& dm_;
    int32_t recno_;
    bool eof_, bof_;
};

// The largest and smallest value over records first..last (clamped to the table), the cursor
// on each in turn and put back afterwards; value(v) giving false ends the walk. Without a
// value max stays novalue and min -novalue.
template <class F>
void recordsmaxmin(t_s_dm& dm, int32_t first, int32_t last, int32_t& max, int32_t& min, F value)
{
    max = novalue;
    min = -novalue;
    const tcursorguard guard(dm);
    const int32_t to = std::min(last, dm.recordcount());
    for (int32_t r = std::max(first, 1); r <= to; ++r) {
        dm.setrecno(r);
        int32_t v = 0;
        if (!value(v))
            break;
        max = std::max(max, v);
        min = std::min(min, v);
    }
}

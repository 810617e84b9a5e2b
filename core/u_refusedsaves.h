#pragma once
// What the user makes after one of the program's files was refused at its read. Such a file
// is not written until it has been read again, so whatever memory holds for it beyond what
// its load left cannot be kept: the save that skips it says so, once in the run, and the
// close says it once more while it still holds. Only a change counts: content as the
// refused load left it (settled) is no loss, and the load said why it was not read.
//
// Content is what decides the file's bytes as its writer writes them: the bytes themselves,
// or the lines or record it writes whole; it is compared with ==.
#include <any>
#include <map>
#include <string>
#include <string_view>

class tnotifier;

// "文件“<path>”未能载入（原因：<cause>），为保护原文件不改写它，之后新建或修改的<what>没有保存。"
// followed by what lets the file be written again; the cause and that sentence while the path
// is on the register of refused files (a node refused by its content names neither).
std::string droppedchangesmessage(const std::string& path, std::string_view what);

class trefusedsaves {
public:
    // What memory holds for path once its refused load has settled; replaces an earlier
    // baseline (a later load of the same file).
    template <class T>
    void settle(const std::string& path, T content)
    {
        entries_[path].settled = std::move(content);
    }
    // A save skipped path while memory holds content for it, what the user makes there named
    // by what ("计划", "警报条件"). Said when it differs from the settled content: at the
    // first such save of the run, and at the first of the close. Whether it differs (then the
    // user's work is lost, said now or before); false without a baseline.
    template <class T>
    bool skipped(tnotifier& n, const std::string& path, const T& content, std::string_view what)
    {
        const auto it = entries_.find(path);
        if (it == entries_.end())
            return false;
        if (const T* settled = std::any_cast<T>(&it->second.settled); settled && *settled == content)
            return false;
        tell(n, it->second, path, what);
        return true;
    }
    // The file came free (loadedwhole): a later refusal of it starts afresh.
    void forget(const std::string& path) { entries_.erase(path); }
    // From here on the saves are the close's.
    void closing() { closing_ = true; }
    // A new run: no file refused yet.
    void clear();

private:
    struct tentry {
        std::any settled;
        bool told = false;
        bool toldatclose = false;
    };
    void tell(tnotifier& n, tentry& e, const std::string& path, std::string_view what);
    std::map<std::string, tentry> entries_;
    bool closing_ = false;
};

// The run's register, beside the register of refused files (isrefusedfile): one program a
// process, and its start clears it.
trefusedsaves& refusedsaves();

// Why the read that put path on the register of refused files refused it, as that read found
// it ("没有权限", "/a/b是指向不存在位置的符号链接", "文件超过了允许的大小" ...); empty when the file
// may be written. Kept with that register (u_files), for a save's message.
std::string refusedreadcause(const std::string& path);
// What lifts the refusal of path (refusedfilelift) as a sentence of its own, for the end of a
// refusal's message ("…也不会改写它。" + this); empty when the file may be written.
std::string refusedfileliftsentence(const std::string& path);

// A loader that fills all the memory its writer writes into path has read the file whole,
// with no fault and no part refused: the file comes free of both registers, so that its
// writer writes again what now came from it. Only such a loader calls this; never a shared
// reader, and never a writer that reads the file to merge its own fields into it.
void loadedwhole(const std::string& path);

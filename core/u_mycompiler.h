#pragma once
// The formula compiler of a state object. It is declared here so that the state can hand
// out its compiler (tpublic::mycompiler); the formula engine (formula/u_btree_gs.cpp)
// defines the operations, so only code that links the formula library may call them.
#include <memory>
#include <string>
#include <string_view>

struct tpublic;
class tbtreenode;
class tbtreenode_float;

// Keeps nothing but the state its trees are bound to: a tree evaluates against the working
// set of that state, so every state (a worker's copy too) compiles its own trees.
class tmycompiler {
public:
    // A compiler for s; the state's own one is tpublic::mycompiler.
    explicit tmycompiler(tpublic& s) : pub_(&s) {}
    tmycompiler(const tmycompiler&) = delete;
    tmycompiler& operator=(const tmycompiler&) = delete;

    // The tree of an integer formula; null when the text is no formula. A number text that
    // is no int32 raises econverterror; a call of more than 2005 arguments, a text nested
    // deeper than maxnesting, longer than maxtextsize (macros expanded) or defining more
    // than maxmacros macros raise erangeerror.
    std::unique_ptr<tbtreenode> compile(std::string_view text) const;
    // The same rules in double precision with the functions abs, ref and roundto.
    std::unique_ptr<tbtreenode_float> compile_f(std::string_view text) const;

    // The steps of a compile, each on the working text.
    // Replaces every 'name{body} and 'name by (body); false when a "{" has no "}" after it.
    [[nodiscard]] static bool expandmacro(std::string& text);
    // Drops brackets around the whole text: ((a+b)) is a+b, (a)+(b) stays.
    static std::string_view stripparens(std::string_view text);
    // Not empty and only "0".."9", "." and "-".
    static bool isnumber(std::string_view text);
    // An ASCII letter, then letters, digits and "_".
    static bool isidentifier(std::string_view text);
    std::unique_ptr<tbtreenode> compilecall(std::string_view text) const;
    std::unique_ptr<tbtreenode> compileident(std::string_view text) const;

    // The float twins; the text steps are the integer ones.
    [[nodiscard]] static bool expandmacro_f(std::string& text) { return expandmacro(text); }
    static std::string_view stripparens_f(std::string_view text) { return stripparens(text); }
    static bool isnumber_f(std::string_view text) { return isnumber(text); }
    static bool isidentifier_f(std::string_view text) { return isidentifier(text); }
    std::unique_ptr<tbtreenode_float> compilecall_f(std::string_view text) const;
    std::unique_ptr<tbtreenode_float> compileident_f(std::string_view text) const;

    static constexpr int maxnesting = 2000;         // keeps compile and evaluation off the stack's end
    static constexpr size_t maxtextsize = 1u << 16; // macros that reference each other grow fast
    static constexpr int maxmacros = 256;           // each definition rewrites the whole text

    // The state the trees are bound to.
    tpublic& pub() const;

private:
    friend struct tmycompilerslot;
    tmycompiler() = default; // the state's own: the state is the object holding it
    tpublic* pub_ = nullptr;
};

// The base of tpublic that holds its compiler. The compiler finds the state as the object
// it lies in, so a moved or copied state gets a compiler bound to itself.
struct tmycompilerslot {
    tmycompiler mycompiler;

    tmycompilerslot() = default;
    tmycompilerslot(const tmycompilerslot&) {}
    tmycompilerslot& operator=(const tmycompilerslot&) { return *this; }
};

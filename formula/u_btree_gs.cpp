#include "u_btree_gs.h"

#include "u_btree_class.h"
#include "u_btree_combine.h"
#include "u_btree_funcs.h"
#include "u_btree_grid.h"
#include "u_btree_gs_float.h"
#include "u_btree_number.h"
#include "u_btree_pattern.h"
#include "u_checkedint.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zbvalue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// ---- operator, constant and indicator nodes ----

namespace {

} // namespace

int32_t tbtreenode_add::evaluate() const
{
    const int32_t l = left->evaluate();
    return checkedadd(l, right->evaluate());
}

int32_t tbtreenode_sub::evaluate() const
{
    const int32_t l = left->evaluate();
    return checkedsub(l, right->evaluate());
}

int32_t tbtreenode_mul::evaluate() const
{
    const int32_t l = left->evaluate();
    return checkedmul(l, right->evaluate());
}

int32_t tbtreenode_div::evaluate() const
{
    const int32_t l = left->evaluate(), r = right->evaluate();
    if (r == 0)
        throw edivbyzero();
    if (l == INT32_MIN && r == -1)
        throw eintoverflow();
    return l / r;
}

int32_t tbtreenode_mod::evaluate() const
{
    const int32_t l = left->evaluate(), r = right->evaluate();
    if (r == 0)
        throw edivbyzero();
    return r == -1 ? 0 : l % r; // INT32_MIN % -1 traps in hardware; its remainder is 0
}

int32_t tbtreenode_and::evaluate() const
{
    const int32_t l = left->evaluate();
    return l & right->evaluate();
}

int32_t tbtreenode_xor::evaluate() const
{
    const int32_t l = left->evaluate();
    return l ^ right->evaluate();
}

int32_t tbtreenode_or::evaluate() const
{
    const int32_t l = left->evaluate();
    return l | right->evaluate();
}

int32_t tbtreenode_bigger::evaluate() const
{
    const int32_t l = left->evaluate();
    return l > right->evaluate() ? 1 : 0;
}

int32_t tbtreenode_smaller::evaluate() const
{
    const int32_t l = left->evaluate();
    return l < right->evaluate() ? 1 : 0;
}

int32_t tbtreenode_equal::evaluate() const
{
    const int32_t l = left->evaluate();
    return l == right->evaluate() ? 1 : 0;
}

int32_t tbtreenode_jq::evaluate() const
{
    const int32_t a = left->evaluate(), b = right->evaluate();
    if (a <= b)
        return a == 0 ? b : a;
    // Repeated subtraction ends only for a positive b; it then lands in 1..b, which is
    // what the closed form gives without the loop.
    if (b <= 0)
        throw erangeerror("运算符!的右操作数必须大于0");
    return (a - 1) % b + 1;
}

int32_t tbtreenode_constant::evaluate() const
{
    return value;
}

int32_t tbtreenode_zb::evaluate() const
{
    return zbfunc(*pub, false);
}

// ---- tables of the language ----

namespace {

constexpr toperentry operentries[] = {
    {'&', makenode<tbtreenode_and>},     {'#', makenode<tbtreenode_or>},
    {'^', makenode<tbtreenode_xor>},     {'>', makenode<tbtreenode_bigger>},
    {'<', makenode<tbtreenode_smaller>}, {'=', makenode<tbtreenode_equal>},
    {'+', makenode<tbtreenode_add>},     {'-', makenode<tbtreenode_sub>},
    {'*', makenode<tbtreenode_mul>},     {'/', makenode<tbtreenode_div>},
    {'%', makenode<tbtreenode_mod>},     {'!', makenode<tbtreenode_jq>},
};

// The language's own five names, then the indicator keys.
constexpr std::string_view identifiers[] = {
    "zqs", "jgf", "test", "f_num1", "f_num2", "z_num1", "z_num2", "z_num3", "z_num4", "z_num5",
    "z_num6", "z_num7", "z_num8", "z_num9", "z_num10", "z_hz", "z_hw", "z_wh", "z_jshe",
    "z_oshe", "z_zshe", "z_hshe", "z_dxqdshe", "z_dxqxshe", "z_dzxqdshe", "z_dzxqzshe",
    "z_dzxqxshe", "z_c3yshe", "z_c4yshe", "z_c5yshe", "z_0lhe", "z_1lhe", "z_2lhe", "z_gwhe",
    "z_xjhe", "z_djhe", "z_xohe", "z_dohe", "z_xzhe", "z_dzhe", "z_xhhe", "z_dhhe", "z_dxhm",
    "z_zxhm", "z_pd", "z_sd", "z_kd", "z_c3ys", "z_c4ys", "z_c6ys", "z_c7ys", "z_c8ys",
    "z_c9ys", "z_zds", "z_zxs", "z_zjs", "z_ymgs", "z_twycgs", "z_szycgs", "z_dxmj", "z_zxmj",
    "z_dds", "z_xlgs", "z_zxlgs", "z_yxlgs", "z_js", "z_wjh", "z_fwjh", "z_jwh", "z_aver",
    "z_dsgs", "z_jsgs", "z_zsgs", "z_cmgs", "z_lmzs", "z_nmzs", "z_wzgs", "z_ac", "z_zdjj",
    "z_zxjj", "z_jjgs", "z_gwgs", "z_jhlx", "z_ohlx", "z_zhlx", "z_hhlx", "z_maxlh", "z_c3y0",
    "z_c3y1", "z_c3y2", "z_c4y0", "z_c4y1", "z_c4y2", "z_c4y3", "z_c5y0", "z_c5y1", "z_c5y2",
    "z_c5y3", "z_c5y4", "z_lwr_lmgs", "z_lwr_wmgs", "z_lwr_rmgs", "z_whlwr_lmgs_0",
    "z_whlwr_wmgs_0", "z_whlwr_rmgs_0", "z_whlwr_lmgs_1", "z_whlwr_wmgs_1", "z_whlwr_rmgs_1",
    "z_ylhz", "f_num1yl_toall", "f_num2yl_toall", "z_num1yl_toall", "z_num2yl_toall",
    "z_num3yl_toall", "z_num4yl_toall", "z_num5yl_toall", "z_num6yl_toall", "z_num7yl_toall",
    "z_num1wsyl_toall", "z_num2wsyl_toall", "z_num3wsyl_toall", "z_num4wsyl_toall",
    "z_num5wsyl_toall", "z_num6wsyl_toall", "z_num7wsyl_toall",
};
static_assert(std::size(identifiers) == 125);

struct tidentbinding {
    std::string_view name;
    tzbfunc func;
};

// Sorted by name, built once: the indicator tables are fixed for the process.
const std::vector<tidentbinding>& identbindings()
{
    static const std::vector<tidentbinding> bindings = [] {
        std::vector<tidentbinding> b;
        for (const std::string_view name : identifiers) {
            const tzbfuncentry* e = findzbfunc(name);
            if (e && e->f)
                b.push_back({name, e->func});
        }
        std::sort(b.begin(), b.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
        return b;
    }();
    return bindings;
}

// Every name of every family, sorted; the first family that has a name keeps it.
const std::vector<tfuncentry>& funcindex()
{
    static const std::vector<tfuncentry> index = [] {
        std::vector<tfuncentry> all;
        for (const auto& table : functables())
            all.insert(all.end(), table.begin(), table.end());
        std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
        all.erase(std::unique(all.begin(), all.end(), [](const auto& x, const auto& y) { return x.name == y.name; }),
                  all.end());
        return all;
    }();
    return index;
}

} // namespace

const std::span<const toperentry> opertable{operentries};
const std::span<const std::string_view> identnames{identifiers};

tzbfunc findident(std::string_view name)
{
    const auto& b = identbindings();
    const auto it = std::lower_bound(b.begin(), b.end(), name, [](const auto& x, std::string_view n) { return x.name < n; });
    return it != b.end() && it->name == name ? it->func : nullptr;
}

std::span<const std::span<const tfuncentry>> functables()
{
    // One line per family of function nodes.
    static const std::span<const tfuncentry> tables[] = {
        functable_simple,
        functable_number,
        functable_combine,
        functable_class,
        functable_grid,
        functable_pattern,
    };
    return tables;
}

const tfuncentry* findfunc(std::string_view name)
{
    const auto& f = funcindex();
    const auto it = std::lower_bound(f.begin(), f.end(), name, [](const auto& x, std::string_view n) { return x.name < n; });
    return it != f.end() && it->name == name ? &*it : nullptr;
}

// ---- the compile steps shared by both engines ----

namespace {

int32_t strtoint32(std::string_view text)
{
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        raisenotint(text);
    return v;
}

// How the shared steps build the nodes of one engine.
template <class Node>
struct tengine;

template <>
struct tengine<tbtreenode> {
    static tnodeptr number(std::string_view text)
    {
        auto n = std::make_unique<tbtreenode_constant>();
        n->value = strtoint32(text);
        return n;
    }
    static tnodeptr zb() { return std::make_unique<tbtreenode_zb>(); }
    static tnodeptr call(std::string_view name)
    {
        const tfuncentry* f = findfunc(name);
        return f ? f->make() : nullptr;
    }
    static tnodeptr oper(char key)
    {
        for (const toperentry& e : operentries)
            if (e.key == key)
                return e.make();
        return nullptr;
    }
};

template <>
struct tengine<tbtreenode_float> {
    static tfnodeptr number(std::string_view text)
    {
        auto n = std::make_unique<tbtreenode_float_constant>();
        n->value = strtofloat(text);
        return n;
    }
    static tfnodeptr zb() { return std::make_unique<tbtreenode_float_zb>(); }
    static tfnodeptr call(std::string_view name)
    {
        const tfuncentry_float* f = findfunc_f(name);
        return f ? f->make() : nullptr;
    }
    static tfnodeptr oper(char key)
    {
        for (const toperentry_float& e : opertable_float)
            if (e.key == key)
                return e.make();
        return nullptr;
    }
};

bool isletter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(), lower);
    return s;
}

// Replaces the first occurrence (or every one) of pattern, compared without regard to
// ASCII case, left to right without rescanning what was put in.
std::string replaceci(const std::string& text, std::string_view pattern, std::string_view by, bool all)
{
    const std::string ltext = lowered(text), lpattern = lowered(pattern);
    std::string out;
    size_t from = 0;
    for (size_t at; (at = ltext.find(lpattern, from)) != std::string::npos;) {
        out.append(text, from, at - from).append(by);
        if (out.size() > tmycompiler::maxtextsize)
            throw erangeerror("公式过长");
        from = at + pattern.size();
        if (!all)
            break;
    }
    return out.append(text, from);
}

bool isnumberchar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isidentchar(char c)
{
    return isletter(c) || (c >= '0' && c <= '9') || c == '_';
}

// A piece of the working text: [from, to).
struct tpiece {
    int32_t from, to;
    int32_t size() const { return to - from; }
};

// What the steps ask of any piece of one working text, computed once, so that a piece
// costs O(log n) whatever its length; scanning every piece would cost the text's length
// once per nesting level.
class ttextindex {
public:
    static constexpr int32_t notoperator = INT32_MIN;

    // Operators are the one-character keys of operdict; none when it is null.
    ttextindex(std::string_view text, const tdictionary* operdict)
        : text_(text), n_(static_cast<int32_t>(text.size())), depth_(n_ + 1), priority_(n_, notoperator),
          nextnonnumber_(n_ + 1), nextnonident_(n_ + 1), nextnonblank_(n_ + 1), nextopen_(n_ + 1)
    {
        // operdict is looked up once per character value that occurs.
        constexpr int32_t unknown = INT32_MIN + 1;
        std::array<int32_t, 256> bychar;
        bychar.fill(unknown);
        bychar['('] = bychar[')'] = notoperator;
        for (int32_t i = 0; i < n_; ++i) {
            const char c = text_[i];
            depth_[i + 1] = depth_[i] + (c == '(') - (c == ')');
            int32_t& p = bychar[static_cast<unsigned char>(c)];
            if (p == unknown) {
                const std::string_view key(&c, 1);
                p = operdict && operdict->contains(key) ? operdict->valueof(key) : notoperator;
            }
            priority_[i] = p;
            if (c == ')')
                closes_.push_back({depth_[i + 1], i});
            else if (c == ',')
                commas_.push_back({depth_[i], i});
        }
        std::sort(closes_.begin(), closes_.end());
        std::sort(commas_.begin(), commas_.end());
        nextnonnumber_[n_] = nextnonident_[n_] = nextnonblank_[n_] = nextopen_[n_] = n_;
        for (int32_t i = n_ - 1; i >= 0; --i) {
            const char c = text_[i];
            nextnonnumber_[i] = isnumberchar(c) ? nextnonnumber_[i + 1] : i;
            nextnonident_[i] = isidentchar(c) ? nextnonident_[i + 1] : i;
            nextnonblank_[i] = static_cast<unsigned char>(c) <= ' ' ? nextnonblank_[i + 1] : i;
            nextopen_[i] = c == '(' ? i : nextopen_[i + 1];
        }
        leaves_ = std::bit_ceil(static_cast<size_t>(std::max(n_, 1)));
        split_.assign(2 * leaves_, -1);
        for (int32_t i = 0; i < n_; ++i)
            if (priority_[i] != notoperator)
                split_[leaves_ + i] = i;
        for (size_t k = leaves_ - 1; k >= 1; --k)
            split_[k] = better(split_[2 * k], split_[2 * k + 1]);
    }

    std::string_view text(tpiece p) const { return text_.substr(p.from, p.size()); }
    tpiece whole() const { return {0, n_}; }

    bool isblank(tpiece p) const { return nextnonblank_[p.from] >= p.to; }
    bool isnumber(tpiece p) const { return p.size() > 0 && nextnonnumber_[p.from] >= p.to; }
    bool isidentifier(tpiece p) const
    {
        return p.size() > 0 && isletter(text_[p.from]) && nextnonident_[p.from + 1] >= p.to;
    }

    // The ")" of the piece that bring its bracket depth back to 0.
    int32_t returns(tpiece p) const
    {
        const auto lo = std::lower_bound(closes_.begin(), closes_.end(), tmark{depth_[p.from], p.from});
        const auto hi = std::lower_bound(lo, closes_.end(), tmark{depth_[p.from], p.to});
        return static_cast<int32_t>(hi - lo);
    }

    // Step 2: while the piece is "(" ... ")" and its depth comes back to 0 exactly once.
    tpiece stripparens(tpiece p) const
    {
        while (p.size() >= 2 && text_[p.from] == '(' && text_[p.to - 1] == ')' && returns(p) == 1)
            p = {p.from + 1, p.to - 1};
        return p;
    }

    // Step 5's shape: ends with ")" that alone brings the depth back to 0.
    bool iscallshaped(tpiece p) const { return p.size() > 0 && text_[p.to - 1] == ')' && returns(p) == 1; }
    int32_t firstopen(tpiece p) const { return nextopen_[p.from]; }

    // The piece cut at its commas of depth 0; more than maxargs pieces is a range error.
    std::vector<tpiece> cutargs(tpiece p) const
    {
        std::vector<tpiece> pieces;
        int32_t from = p.from;
        const auto last = std::lower_bound(commas_.begin(), commas_.end(), tmark{depth_[p.from], p.to});
        for (auto it = std::lower_bound(commas_.begin(), commas_.end(), tmark{depth_[p.from], p.from}); it != last; ++it) {
            addpiece(pieces, {from, it->pos});
            from = it->pos + 1;
        }
        addpiece(pieces, {from, p.to});
        return pieces;
    }

    // Step 7: the operator at the lowest depth, then the lowest priority, then the
    // rightmost; -1 when the piece has none.
    int32_t split(tpiece p) const
    {
        int32_t best = -1;
        for (size_t l = p.from + leaves_, r = p.to + leaves_; l < r; l /= 2, r /= 2) {
            if (l & 1)
                best = better(best, split_[l++]);
            if (r & 1)
                best = better(best, split_[--r]);
        }
        return best;
    }

private:
    struct tmark {
        int32_t depth, pos;
        bool operator<(const tmark& o) const { return depth != o.depth ? depth < o.depth : pos < o.pos; }
    };

    int32_t better(int32_t i, int32_t j) const
    {
        if (i < 0 || j < 0)
            return std::max(i, j);
        if (depth_[i] != depth_[j])
            return depth_[i] < depth_[j] ? i : j;
        if (priority_[i] != priority_[j])
            return priority_[i] < priority_[j] ? i : j;
        return std::max(i, j);
    }

    static void addpiece(std::vector<tpiece>& pieces, tpiece p)
    {
        if (pieces.size() == static_cast<size_t>(tbtreenode::maxargs))
            throw erangeerror("函数参数超过" + std::to_string(tbtreenode::maxargs) + "个");
        pieces.push_back(p);
    }

    std::string_view text_;
    int32_t n_;
    std::vector<int32_t> depth_;    // before each character, and after the last
    std::vector<int32_t> priority_; // of each character, notoperator for the others
    std::vector<int32_t> nextnonnumber_, nextnonident_, nextnonblank_, nextopen_;
    std::vector<tmark> closes_;     // each ")" with the depth after it
    std::vector<tmark> commas_;     // each "," with its depth
    size_t leaves_ = 0;
    std::vector<int32_t> split_;    // segment tree of the best operator of each range
};

// One compile: the recursion over the pieces of one working text.
template <class Node>
class tcompilation {
public:
    using ptr = std::unique_ptr<Node>;
    using engine = tengine<Node>;

    tcompilation(tpublic& s, std::string_view text) : s_(s), index_(text, &s.operdict) {}

    ptr compile() { return compile(index_.whole()); }

    // Step 5 on the whole text.
    ptr compilecall()
    {
        bool iscall;
        return compilecall(index_.whole(), iscall);
    }

    // Step 6: membership of the identifier table decides; the indicator is not called.
    // A name outside the table is refused, as its no-value function would be. A known
    // indicator is not evaluated here: whether a formula compiles must not depend on the
    // draw the cursor happens to stand on (an empty working set, a first draw without
    // history, a group of no numbers, where some indicators have no value).
    ptr compileident(std::string_view name)
    {
        const tzbfunc f = findident(name);
        if (!f)
            return nullptr;
        ptr node = engine::zb();
        node->zbfunc = f;
        node->pub = &s_;
        return node;
    }

private:
    // Steps 2 to 7 on a piece that holds no macro.
    ptr compile(tpiece piece)
    {
        if (++nesting_ > tmycompiler::maxnesting)
            throw erangeerror("公式嵌套层次过深");
        ptr p = compilepiece(index_.stripparens(piece));
        --nesting_;
        return p;
    }

    ptr compilepiece(tpiece p)
    {
        if (index_.isblank(p))
            return nullptr;
        if (index_.isnumber(p))
            return engine::number(index_.text(p));
        bool iscall;
        if (ptr call = compilecall(p, iscall); iscall)
            return call;
        if (index_.isidentifier(p))
            return compileident(index_.text(p));
        return compileoperator(p);
    }

    // iscall false when the piece is no call, so that the later steps try it.
    ptr compilecall(tpiece p, bool& iscall)
    {
        iscall = false;
        if (!index_.iscallshaped(p))
            return nullptr;
        const int32_t open = index_.firstopen(p);
        if (!index_.isidentifier({p.from, open}))
            return nullptr;
        iscall = true;
        const std::vector<tpiece> pieces = index_.cutargs({open + 1, p.to - 1});
        std::vector<ptr> args;
        args.reserve(pieces.size());
        for (const tpiece piece : pieces) {
            ptr a = compile(piece);
            if (!a)
                return nullptr;
            args.push_back(std::move(a));
        }
        ptr node = engine::call(index_.text({p.from, open}));
        if (!node)
            return nullptr;
        node->argcount = static_cast<int32_t>(args.size());
        node->args = std::move(args);
        node->pub = &s_;
        return node;
    }

    ptr compileoperator(tpiece p)
    {
        const int32_t at = index_.split(p);
        if (at < 0)
            return nullptr;
        ptr node = engine::oper(index_.text({at, at + 1})[0]);
        if (!node)
            return nullptr; // "!" in the float engine
        ptr l = compile({p.from, at});
        ptr r = compile({at + 1, p.to});
        if (!l || !r)
            return nullptr;
        node->left = std::move(l);
        node->right = std::move(r);
        node->pub = &s_;
        return node;
    }

    tpublic& s_;
    ttextindex index_;
    int nesting_ = 0;
};

// Step 1 on the caller's text, then the rest.
template <class Node>
std::unique_ptr<Node> compiletext(tpublic& s, std::string_view text)
{
    if (text.size() > tmycompiler::maxtextsize)
        throw erangeerror("公式过长");
    std::string work(text);
    if (!tmycompiler::expandmacro(work))
        return nullptr;
    return tcompilation<Node>(s, work).compile();
}

} // namespace

// ---- tmycompiler ----

static_assert(std::is_standard_layout_v<tmycompilerslot>);

tpublic& tmycompiler::pub() const
{
    if (pub_)
        return *pub_;
    // The state's own compiler is the only member of the slot tpublic derives from, so its
    // address is the slot's.
    const auto* slot = reinterpret_cast<const tmycompilerslot*>(this);
    return const_cast<tpublic&>(static_cast<const tpublic&>(*slot));
}

std::unique_ptr<tbtreenode> tmycompiler::compile(std::string_view text) const
{
    return compiletext<tbtreenode>(pub(), text);
}

std::unique_ptr<tbtreenode_float> tmycompiler::compile_f(std::string_view text) const
{
    return compiletext<tbtreenode_float>(pub(), text);
}

bool tmycompiler::expandmacro(std::string& text)
{
    for (int definitions = 0;; ++definitions) {
        const size_t open = text.find('{');
        if (open == std::string::npos)
            return true;
        if (definitions == maxmacros)
            throw erangeerror("宏定义超过" + std::to_string(maxmacros) + "个");
        const size_t close = text.find('}');
        if (close == std::string::npos || close < open)
            return false; // the expansion would never end
        // The name runs from the nearest quote at least two characters before the "{";
        // with no such quote, from the start of the text.
        size_t from = 0;
        if (open >= 2) {
            const size_t quote = text.rfind('\'', open - 2);
            if (quote != std::string::npos)
                from = quote;
        }
        const std::string name = text.substr(from, open - from);
        const std::string definition = text.substr(from, close + 1 - from);
        const std::string body = "(" + text.substr(open + 1, close - open - 1) + ")";
        text = replaceci(text, definition, body, false);
        if (!name.empty())
            text = replaceci(text, name, body, true);
    }
}

std::string_view tmycompiler::stripparens(std::string_view text)
{
    if (text.size() > maxtextsize)
        throw erangeerror("公式过长");
    const ttextindex index(text, nullptr);
    return index.text(index.stripparens(index.whole()));
}

bool tmycompiler::isnumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isnumberchar);
}

bool tmycompiler::isidentifier(std::string_view text)
{
    return !text.empty() && isletter(text[0]) && std::all_of(text.begin() + 1, text.end(), isidentchar);
}

std::unique_ptr<tbtreenode> tmycompiler::compilecall(std::string_view text) const
{
    return tcompilation<tbtreenode>(pub(), text).compilecall();
}

std::unique_ptr<tbtreenode> tmycompiler::compileident(std::string_view text) const
{
    return tcompilation<tbtreenode>(pub(), {}).compileident(text);
}

std::unique_ptr<tbtreenode_float> tmycompiler::compilecall_f(std::string_view text) const
{
    return tcompilation<tbtreenode_float>(pub(), text).compilecall();
}

std::unique_ptr<tbtreenode_float> tmycompiler::compileident_f(std::string_view text) const
{
    return tcompilation<tbtreenode_float>(pub(), {}).compileident(text);
}

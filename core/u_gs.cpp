#include "u_gs.h"

#include "u_basic.h"
#include "u_checkedint.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zbvalue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

// The operator characters; an operator's code on the bracket stack is its index + 1
// (0: no operator).
constexpr std::string_view gsoperators = "+-*/%!&#><=";

enum class tgsfunc : uint8_t { max, min, mid, abs, getylz, getzf, getylzzf, getzb, getzfylz, if_, ref };

struct tgsfuncname {
    std::string_view name;
    tgsfunc func;
};
constexpr tgsfuncname gsfuncs[] = {
    {"max", tgsfunc::max},       {"min", tgsfunc::min},           {"mid", tgsfunc::mid},
    {"abs", tgsfunc::abs},       {"getylz", tgsfunc::getylz},     {"getzf", tgsfunc::getzf},
    {"getylzzf", tgsfunc::getylzzf}, {"getzb", tgsfunc::getzb},   {"getzfylz", tgsfunc::getzfylz},
    {"if", tgsfunc::if_},        {"ref", tgsfunc::ref},
};

constexpr std::string_view msg_empty = "你还未输入公式";
constexpr std::string_view msg_number = "数值型数据不能是字符，或者指标名开头不能是数字";
constexpr std::string_view msg_operator = "运算符号后只能接指标或数据或括号";
constexpr std::string_view msg_open = "\"(\"后应接数据或指标";
constexpr std::string_view msg_close = "括号不匹配或位置不当";
constexpr std::string_view msg_offset = "＂[＂没有＂]＂匹配";
constexpr std::string_view msg_nofunc = "函数不存在";
constexpr std::string_view msg_body = "函数体不正确,括号不匹配";
constexpr std::string_view msg_afterbody = "函数体后只能接运算符或括号";
constexpr std::string_view msg_start = "公式只能以数据、指标、＂(＂或＂[＂开头";
constexpr std::string_view msg_afteroffset = "＂]＂后应接指标或函数";

// Function calls nest by recursion; deeper texts raise a range error instead of
// exhausting the stack.
constexpr int32_t gs_maxnesting = 32;
// mid keeps at most this many values.
constexpr int32_t gs_midcapacity = 30;

bool isdigitchar(char c) { return c >= '0' && c <= '9'; }
bool isletterchar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isoperatorchar(char c) { return gsoperators.find(c) != std::string_view::npos; }
uint8_t opcode(char c) { return static_cast<uint8_t>(gsoperators.find(c) + 1); }

const tgsfuncname* findgsfunc(std::string_view name)
{
    for (const tgsfuncname& f : gsfuncs)
        if (f.name == name)
            return &f;
    return nullptr;
}

// A decimal int32 with an optional sign, as the number and offset tokens are read.
bool gsint(std::string_view text, int32_t& v)
{
    const bool plus = !text.empty() && text.front() == '+';
    const std::string_view digits = plus ? text.substr(1) : text;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, v);
    return !digits.empty() && !(plus && digits.front() == '-') && ec == std::errc() && ptr == end;
}

// Errors that end a reading: they travel as steps in a compiled text.
enum class tgsraise : uint8_t { convert, nesting };

[[noreturn]] void raiseerror(tgsraise kind, std::string_view text)
{
    if (kind == tgsraise::convert)
        raisenotint(text);
    throw erangeerror("公式中函数嵌套超过" + std::to_string(gs_maxnesting) + "层");
}

// a "!" b: a reduced by b as long as b < a.
int32_t reduceby(int32_t a, int32_t b)
{
    if (b >= a)
        return a;
    if (b == 0) // would never end
        throw edivbyzero();
    if (b < 0)  // a would grow until it overflows
        throw eintoverflow();
    return (a - 1) % b + 1;
}

// Combines accumulator a with operand b; no precedence, so this is the whole arithmetic.
int32_t applyop(int32_t code, int32_t a, int32_t b)
{
    switch (code) {
    case 1: return checkedadd(a, b);
    case 2: return checkedsub(a, b);
    case 3: return checkedmul(a, b);
    case 4:
    case 5:
        if (b == 0)
            throw edivbyzero();
        if (b == -1 && a == std::numeric_limits<int32_t>::min())
            throw eintoverflow();
        return code == 4 ? a / b : a % b;
    case 6: return reduceby(a, b);
    case 7: return a != 0 && b != 0;
    case 8: return a != 0 || b != 0;
    case 9: return a > b;
    case 10: return a < b;
    case 11: return a == b;
    default: return b;
    }
}

// What a reading does, in order. The scanner emits these; one sink carries them out at
// once, another records them for replay.
class tgssink {
public:
    virtual ~tgssink() = default;
    virtual void number(int32_t v) = 0;
    virtual void key(std::string_view name) = 0;
    virtual void offset(int32_t k) = 0;
    virtual void op(uint8_t code) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    // args: the texts between the commas; apply: whether the result joins the accumulator.
    virtual void call(tgsfunc f, std::span<const std::string_view> args, bool apply) = 0;
    virtual void fail(std::string_view message) = 0;
    virtual void raise(tgsraise kind, std::string_view text) = 0;
};

std::vector<std::string_view> splitargs(std::string_view body)
{
    std::vector<std::string_view> args;
    size_t from = 0;
    for (size_t at; (at = body.find(',', from)) != std::string_view::npos; from = at + 1)
        args.push_back(body.substr(from, at - from));
    args.push_back(body.substr(from));
    return args;
}

// Position of the ")" that closes a body starting at from, or npos.
size_t bodyend(std::string_view t, size_t from)
{
    int32_t depth = 0;
    for (size_t i = from; i < t.size(); ++i) {
        if (t[i] == '(')
            ++depth;
        else if (t[i] == ')' && --depth < 0)
            return i;
    }
    return std::string_view::npos;
}

// The left-to-right pass over a non-empty text. Every transition reads inside the text:
// where the text ends early the reading fails with a message.
class tgsscanner {
public:
    tgsscanner(std::string_view t, tgssink& out, int32_t depth) : t_(t), out_(out), depth_(depth) {}

    void run()
    {
        state s = scanstart();
        while (s != state::done)
            s = step(s);
    }

private:
    enum class state { number, name, oper, open, close, offset, call, done };

    bool atend() const { return p_ >= t_.size(); }
    char ch() const { return t_[p_]; }
    std::string_view token() const { return t_.substr(tok_, p_ - tok_); }

    state fail(std::string_view message)
    {
        out_.fail(message);
        return state::done;
    }

    state step(state s)
    {
        switch (s) {
        case state::number: return scannumber();
        case state::name: return scanname();
        case state::oper: return scanoperator();
        case state::open: return scanleftparen();
        case state::close: return scanrightparen();
        case state::offset: return scanoffset();
        case state::call: return callfunc();
        case state::done: break;
        }
        return state::done;
    }

    state scanstart()
    {
        const char c = ch();
        if (c == '(')
            return state::open;
        if (c == '[') {
            tok_ = 1;
            return state::offset;
        }
        if (isdigitchar(c))
            return state::number;
        if (isletterchar(c))
            return state::name;
        return fail(msg_start);
    }

    // After a value: an operator, a ")", or the end (the text's end or a blank).
    state aftervalue() const
    {
        if (atend() || ch() == ' ')
            return state::done;
        return ch() == ')' ? state::close : state::oper;
    }
    bool endsvalue() const { return atend() || ch() == ' ' || ch() == ')' || isoperatorchar(ch()); }

    state scannumber()
    {
        ++p_;
        if (!atend() && isdigitchar(ch()))
            return state::number;
        if (!endsvalue())
            return fail(msg_number);
        int32_t v;
        if (!gsint(token(), v)) {
            out_.raise(tgsraise::convert, token());
            return state::done;
        }
        out_.number(v);
        return aftervalue();
    }

    state scanname()
    {
        ++p_;
        if (!atend() && ch() == '(')
            return state::call;
        if (!endsvalue())
            return state::name;
        out_.key(token());
        return aftervalue();
    }

    // Where a value may begin: after an operator or a "(".
    state operand(std::string_view message)
    {
        if (atend())
            return fail(message);
        const char c = ch();
        if (c == '(')
            return state::open;
        if (c == '[') {
            tok_ = p_ + 1;
            return state::offset;
        }
        tok_ = p_;
        if (isdigitchar(c))
            return state::number;
        if (isletterchar(c))
            return state::name;
        return fail(message);
    }

    state scanoperator()
    {
        out_.op(opcode(ch()));
        ++p_;
        return operand(msg_operator);
    }

    state scanleftparen()
    {
        out_.open();
        ++openbrackets_;
        ++p_;
        return operand(msg_open);
    }

    state scanrightparen()
    {
        ++p_;
        if (openbrackets_ == 0)
            return fail(msg_close);
        --openbrackets_;
        out_.close();
        if (atend())
            return state::done;
        if (isoperatorchar(ch()))
            return state::oper;
        return ch() == ')' ? state::close : state::done;
    }

    state scanoffset()
    {
        ++p_;
        if (atend())
            return fail(msg_offset);
        const char c = ch();
        if (isdigitchar(c) || c == '-' || c == '+')
            return state::offset;
        if (c != ']')
            return fail(msg_offset);
        int32_t k;
        if (!gsint(token(), k)) {
            out_.raise(tgsraise::convert, token());
            return state::done;
        }
        out_.offset(k);
        tok_ = ++p_;
        // The name state moves on first: the character after "]" joins the name untested.
        return atend() ? fail(msg_afteroffset) : state::name;
    }

    state callfunc()
    {
        const std::string_view fname = token();
        const tgsfuncname* f = findgsfunc(fname);
        if (!f)
            return fail(std::string(fname).append(msg_nofunc));
        const size_t end = bodyend(t_, p_ + 1);
        if (end == std::string_view::npos)
            return fail(msg_body);
        if (depth_ >= gs_maxnesting) {
            out_.raise(tgsraise::nesting, fname);
            return state::done;
        }
        const std::vector<std::string_view> args = splitargs(t_.substr(p_ + 1, end - p_ - 1));
        p_ = end + 1;
        const bool apply = endsvalue();
        out_.call(f->func, args, apply);
        return apply ? aftervalue() : fail(msg_afterbody);
    }

    std::string_view t_;
    tgssink& out_;
    int32_t depth_;
    size_t p_ = 0;   // the character looked at
    size_t tok_ = 0; // where the current number, key, offset or name began
    int32_t openbrackets_ = 0;
};

// The state of one reading: accumulator, operand, pending operator, offset flag and the
// bracket stack. The cursor is back where it was when the reading ends, however it ends.
class tgseval {
public:
    tgseval(tpublic& s, std::string& message)
        : s_(s), message_(message), guard_(s.workdm),
          recno_(s.workdm.recno()), eof_(s.workdm.eof()), bof_(s.workdm.bof())
    {
    }

    bool ok() const { return ok_; }
    int32_t accumulator() const { return acc_; }

    void number(int32_t v) { result(v, true); }
    void zbvalue(std::string_view key) { result(getzbvalue(s_, s_.gsmode, key), true); }
    // A key resolved when the text was compiled.
    void zbvalue(tzbfunc f) { result(f(s_, s_.gsmode), true); }
    void offset(int32_t k)
    {
        offset_ = true;
        s_.workdm.moveby(k);
    }
    void op(uint8_t code)
    {
        op_ = code;
        offset_ = false;
    }
    void open()
    {
        stack_.push(acc_);
        stack_.push(op_);
        acc_ = operand_ = 0;
        op_ = 0;
    }
    void close()
    {
        operand_ = acc_;
        const int32_t code = stack_.pop();
        const int32_t saved = stack_.pop();
        acc_ = applyop(code, saved, operand_);
    }
    // A value read after a "[k]" brings the cursor back to the draw the reading began on.
    void result(int32_t v, bool apply)
    {
        operand_ = v;
        if (offset_)
            s_.workdm.restorecursor(recno_, eof_, bof_);
        if (apply)
            acc_ = applyop(op_, acc_, operand_);
    }
    void fail(std::string_view message)
    {
        ok_ = false;
        message_ = message;
    }

private:
    tpublic& s_;
    std::string& message_;
    tcursorguard guard_;
    int32_t recno_;
    bool eof_, bof_;
    int32_t acc_ = 0, operand_ = 0;
    uint8_t op_ = 0;
    bool offset_ = false;
    bool ok_ = true;
    tmystack stack_;
};

bool scanformula(tpublic& s, std::string_view text, int32_t& value, std::string& message, int32_t depth);

int32_t scanvalue(tpublic& s, std::string_view text, int32_t depth)
{
    int32_t v = 0;
    std::string message;
    scanformula(s, text, v, message, depth);
    return v;
}

int32_t runvalue(tpublic& s, const tgs_program& p)
{
    int32_t v = 0;
    std::string message;
    (void)p.run(s, v, message); // a failed run gives 0, the value the caller wants then
    return v;
}

int32_t gsylz(tpublic& s, bool mode, const tgs_program& f)
{
    s.gsmode = mode;
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    const int32_t v = runvalue(s, f);
    int32_t count = 0;
    for (dm.prior(); !dm.bof(); dm.prior()) {
        if (runvalue(s, f) == v)
            break;
        ++count;
    }
    return count;
}

// |g now - g at the previous draw|, 0 standing for the previous value at the first draw.
template <class G>
int32_t gsamplitude(tpublic& s, G g)
{
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    int32_t p = 0;
    if (dm.moveby(-1) == -1) {
        p = g();
        dm.moveby(1);
    }
    return checkedabsdiff(g(), p);
}

int32_t gszf(tpublic& s, bool mode, const tgs_program& f)
{
    s.gsmode = mode;
    return gsamplitude(s, [&] { return runvalue(s, f); });
}

int32_t gsylzzf(tpublic& s, bool mode, const tgs_program& f)
{
    s.gsmode = mode;
    return gsamplitude(s, [&] { return gsylz(s, mode, f); });
}

std::string zfwrapped(std::string_view f)
{
    return std::string("getzf(").append(f).append(")");
}

bool takestext(tgsfunc f)
{
    return f == tgsfunc::getylz || f == tgsfunc::getzf || f == tgsfunc::getylzzf || f == tgsfunc::getzfylz;
}

// The simple formula a text function works on; getzfylz counts misses of the amplitude.
std::string_view textformula(tgsfunc f, std::string_view text, std::string& storage)
{
    if (f != tgsfunc::getzfylz)
        return text;
    storage = zfwrapped(text);
    return storage;
}

int32_t textfunc(tpublic& s, tgsfunc f, const tgs_program& p)
{
    switch (f) {
    case tgsfunc::getzf: return gszf(s, false, p);
    case tgsfunc::getylzzf: return gsylzzf(s, false, p);
    default: return gsylz(s, false, p); // getylz, and getzfylz on its wrapped text
    }
}

// The values mid has seen, and the one nearest their mean.
class tmidvalues {
public:
    void add(int32_t v)
    {
        if (count_ >= gs_midcapacity)
            throw erangeerror("mid函数的参数超过" + std::to_string(gs_midcapacity) + "个");
        sum_ = checkedadd(sum_, v);
        values_[count_++] = v;
    }

    // The mean rounded to one decimal, ties to the even digit, held as a single; the first
    // value nearer to it than every earlier one, from a bound of 9999999.
    int32_t nearest() const
    {
        const float mean = static_cast<float>(static_cast<double>(tenths()) / 10.0);
        double best = 9999999;
        int32_t result = 0;
        for (int32_t i = 0; i < count_; ++i) {
            const double d = std::abs(static_cast<double>(values_[i]) - static_cast<double>(mean));
            if (d < best) {
                best = d;
                result = values_[i];
            }
        }
        return result;
    }

private:
    // sum / count in tenths, rounded exactly.
    int64_t tenths() const
    {
        const int64_t num = int64_t{sum_} * 10, den = count_;
        int64_t q = num / den, r = num % den;
        if (r < 0) {
            --q;
            r += den;
        }
        if (2 * r > den || (2 * r == den && (q & 1) != 0))
            ++q;
        return q;
    }

    std::array<int32_t, gs_midcapacity> values_{};
    int32_t count_ = 0;
    int32_t sum_ = 0;
};

// One function call over its arguments. A supplies them: count(), value(i) evaluates
// argument i as a formula, refx() the first argument of ref, textvalue(f) applies a text
// function to the last argument's text.
template <class A>
int32_t funcresult(tpublic& s, tgsfunc f, A& a)
{
    int32_t result = f == tgsfunc::max ? -1 : f == tgsfunc::min ? 999999 : 0;
    int32_t condition = 0;
    tmidvalues mid;
    const size_t last = a.count() - 1;
    for (size_t i = 0; i < last; ++i) {
        if (f == tgsfunc::ref && i == 0)
            continue; // its text is read at the other draw
        const int32_t v = a.value(i);
        switch (f) {
        case tgsfunc::max: result = std::max(result, v); break;
        case tgsfunc::min: result = std::min(result, v); break;
        case tgsfunc::mid: mid.add(v); break;
        case tgsfunc::if_:
            if (i == 0)
                condition = v;
            else if (i == 1)
                result = v;
            break;
        default: break;
        }
    }
    switch (f) {
    case tgsfunc::max: return std::max(result, a.value(last));
    case tgsfunc::min: return std::min(result, a.value(last));
    case tgsfunc::mid:
        mid.add(a.value(last));
        return mid.nearest();
    case tgsfunc::if_: {
        const int32_t v = a.value(last);
        return condition == 0 ? v : result;
    }
    case tgsfunc::abs: return checkedabsdiff(a.value(last), 0);
    case tgsfunc::ref: {
        const int32_t n = a.value(last);
        const tcursorguard guard(s.workdm);
        s.workdm.moveby(checkedsub(0, n));
        return a.refx();
    }
    default: return a.textvalue(f);
    }
}

// Arguments read afresh from their texts.
class tscanargs {
public:
    tscanargs(tpublic& s, std::span<const std::string_view> texts, int32_t depth)
        : s_(s), texts_(texts), depth_(depth)
    {
    }
    size_t count() const { return texts_.size(); }
    int32_t value(size_t i) { return scanvalue(s_, texts_[i], depth_); }
    int32_t refx() { return scanvalue(s_, texts_.size() >= 2 ? texts_[0] : std::string_view(), depth_); }
    int32_t textvalue(tgsfunc f);

private:
    tpublic& s_;
    std::span<const std::string_view> texts_;
    int32_t depth_;
};

// Carries out each step as the scanner reaches it.
class tscansink final : public tgssink {
public:
    tscansink(tpublic& s, tgseval& ev, int32_t depth) : s_(s), ev_(ev), depth_(depth) {}

    void number(int32_t v) override { ev_.number(v); }
    void key(std::string_view name) override { ev_.zbvalue(name); }
    void offset(int32_t k) override { ev_.offset(k); }
    void op(uint8_t code) override { ev_.op(code); }
    void open() override { ev_.open(); }
    void close() override { ev_.close(); }
    void call(tgsfunc f, std::span<const std::string_view> args, bool apply) override
    {
        tscanargs a(s_, args, depth_ + 1);
        ev_.result(funcresult(s_, f, a), apply);
    }
    void fail(std::string_view message) override { ev_.fail(message); }
    void raise(tgsraise kind, std::string_view text) override { raiseerror(kind, text); }

private:
    tpublic& s_;
    tgseval& ev_;
    int32_t depth_;
};

bool scanformula(tpublic& s, std::string_view text, int32_t& value, std::string& message, int32_t depth)
{
    if (text.empty()) {
        message = msg_empty;
        return false;
    }
    tgseval ev(s, message);
    tscansink sink(s, ev, depth);
    tgsscanner(text, sink, depth).run();
    value = ev.accumulator();
    return ev.ok();
}

} // namespace

// ---- compiled form ----

enum class tstepkind : uint8_t { number, key, offset, op, open, close, call, fail, raise };

struct tgs_step {
    tstepkind kind = tstepkind::fail;
    uint8_t code = 0;   // operator code, function, or error kind
    bool apply = false; // call: the result joins the accumulator
    int32_t value = 0;  // number, offset
    tzbfunc func = nullptr; // key: its indicator function, when getzbvalue would call just that
    std::string text;   // key, failure text, failed token, getzb's key
    std::vector<tgs_program> args; // call: one per argument; a text function's last is its formula
};

struct tgs_program::tcode {
    bool empty = true;
    std::vector<tgs_step> steps;
};

struct tgs_access {
    static tgs_program compile(std::string_view text, int32_t depth);
    static const tgs_program::tcode& code(const tgs_program& p) { return *p.code_; }
};

namespace {

// Records the steps for replay; compiles each argument that will be read as a formula.
class trecordsink final : public tgssink {
public:
    trecordsink(std::vector<tgs_step>& steps, int32_t depth) : steps_(steps), depth_(depth) {}

    void number(int32_t v) override { add(tstepkind::number).value = v; }
    void key(std::string_view name) override
    {
        tgs_step& st = add(tstepkind::key);
        st.text = name;
        const tzbfuncentry* e = findzbfunc(name);
        if (e && e->e)
            st.func = e->func;
    }
    void offset(int32_t k) override { add(tstepkind::offset).value = k; }
    void op(uint8_t code) override { add(tstepkind::op).code = code; }
    void open() override { add(tstepkind::open); }
    void close() override { add(tstepkind::close); }
    void call(tgsfunc f, std::span<const std::string_view> args, bool apply) override
    {
        tgs_step& st = add(tstepkind::call);
        st.code = static_cast<uint8_t>(f);
        st.apply = apply;
        const size_t last = args.size() - 1;
        st.args.reserve(args.size());
        for (size_t i = 0; i < last; ++i)
            st.args.push_back(tgs_access::compile(args[i], depth_ + 1));
        std::string storage;
        if (f == tgsfunc::getzb) {
            st.text = args[last];
            st.args.emplace_back();
        } else {
            st.args.push_back(tgs_access::compile(takestext(f) ? textformula(f, args[last], storage) : args[last],
                                                  depth_ + 1));
        }
    }
    void fail(std::string_view message) override { add(tstepkind::fail).text = message; }
    void raise(tgsraise kind, std::string_view text) override
    {
        tgs_step& st = add(tstepkind::raise);
        st.code = static_cast<uint8_t>(kind);
        st.text = text;
    }

private:
    tgs_step& add(tstepkind kind)
    {
        tgs_step& st = steps_.emplace_back();
        st.kind = kind;
        return st;
    }

    std::vector<tgs_step>& steps_;
    int32_t depth_;
};

// Arguments of a recorded call.
class tprogramargs {
public:
    tprogramargs(tpublic& s, const tgs_step& st) : s_(s), st_(st) {}
    size_t count() const { return st_.args.size(); }
    int32_t value(size_t i) { return runvalue(s_, st_.args[i]); }
    int32_t refx() { return runvalue(s_, count() >= 2 ? st_.args[0] : tgs_program()); }
    int32_t textvalue(tgsfunc f)
    {
        if (f == tgsfunc::getzb)
            return getzbvalue(s_, s_.gsmode, st_.text);
        return textfunc(s_, f, st_.args.back());
    }

private:
    tpublic& s_;
    const tgs_step& st_;
};

void replay(tpublic& s, tgseval& ev, const tgs_step& st)
{
    switch (st.kind) {
    case tstepkind::number: ev.number(st.value); break;
    case tstepkind::key:
        if (st.func)
            ev.zbvalue(st.func);
        else
            ev.zbvalue(st.text);
        break;
    case tstepkind::offset: ev.offset(st.value); break;
    case tstepkind::op: ev.op(st.code); break;
    case tstepkind::open: ev.open(); break;
    case tstepkind::close: ev.close(); break;
    case tstepkind::call: {
        tprogramargs a(s, st);
        ev.result(funcresult(s, static_cast<tgsfunc>(st.code), a), st.apply);
        break;
    }
    case tstepkind::fail: ev.fail(st.text); break;
    case tstepkind::raise: raiseerror(static_cast<tgsraise>(st.code), st.text);
    }
}

} // namespace

int32_t tscanargs::textvalue(tgsfunc f)
{
    const std::string_view text = texts_.back();
    if (f == tgsfunc::getzb)
        return getzbvalue(s_, s_.gsmode, text);
    std::string storage;
    return textfunc(s_, f, tgs_access::compile(textformula(f, text, storage), depth_));
}

tgs_program tgs_access::compile(std::string_view text, int32_t depth)
{
    auto code = std::make_shared<tgs_program::tcode>();
    code->empty = text.empty();
    if (!code->empty) {
        trecordsink sink(code->steps, depth);
        tgsscanner(text, sink, depth).run();
    }
    return tgs_program(std::move(code));
}

tgs_program::tgs_program(std::string_view text) : tgs_program(tgs_access::compile(text, 0)) {}

bool tgs_program::run(tpublic& s, int32_t& value, std::string& message) const
{
    if (code_->empty) {
        message = msg_empty;
        return false;
    }
    tgseval ev(s, message);
    for (const tgs_step& st : code_->steps)
        replay(s, ev, st);
    value = ev.accumulator();
    return ev.ok();
}

tgs_program tgs::program(std::string_view text)
{
    if (const auto it = cache_.find(text); it != cache_.end())
        return it->second;
    if (cache_.size() >= cachecapacity)
        cache_.clear();
    return cache_.emplace(std::string(text), tgs_program(text)).first->second;
}

bool tgs::check(tpublic& s, std::string_view text, int32_t& value)
{
    return program(text).run(s, value, message_);
}

bool tgs::checkandshow(tpublic& s, std::string_view text, int32_t& value)
{
    const bool ok = check(s, text, value);
    if (!ok)
        s.notifier->showmessage(message_);
    return ok;
}

bool tgs::scan(tpublic& s, std::string_view text, int32_t& value)
{
    return scanformula(s, text, value, message_, 0);
}

int32_t gs_getylz(tpublic& s, bool mode, std::string_view f)
{
    return gsylz(s, mode, s.mygs.program(f));
}

int32_t gs_getylzzf(tpublic& s, bool mode, std::string_view f)
{
    return gsylzzf(s, mode, s.mygs.program(f));
}

int32_t gs_getzfylz(tpublic& s, bool mode, std::string_view f)
{
    return gsylz(s, mode, s.mygs.program(zfwrapped(f)));
}

int32_t gs_getzf(tpublic& s, bool mode, std::string_view formula)
{
    return gszf(s, mode, s.mygs.program(formula));
}

#include "io/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace io {

// A format is kept as a flat program: descriptors carry their repeat count,
// groups are Open/Close pairs that point at each other, and End closes the
// outermost parentheses.
struct Format::Node {
    enum class Op : std::uint8_t { I, F, E, D, G, A, X, TL, TR, T, Lit, Slash, Colon, Scale, Open, Close, End };
    struct Ins {
        Op op;
        bool given = false;  // I: .m given; A: width given; E, G: exponent digits given
        int rep = 1;         // repeat count of descriptors, slashes and groups
        int w = 0;           // width (X, T, TL, TR: the count or column)
        int d = 0;           // digits after the point; I: the minimum digits m
        int e = 0;           // exponent digits of Ew.dEe and Gw.dEe
        int a = 0;           // Lit: offset in lits; Open/Close: index of the partner; Scale: k
        int b = 0;           // Lit: length
    };
    std::vector<Ins> code;
    std::string lits;
    int revert = 0;              // where the format starts again when items remain
    bool revertHasData = false;  // whether a data descriptor follows `revert`
};

namespace {

using Node = Format::Node;
using Op = Node::Op;
using Ins = Node::Ins;

constexpr int kMaxNumeric = 255;  // widths and digit counts of numeric fields, |k| of kP
constexpr int kMaxCount = 1 << 20;  // repeat counts, text widths, positions
constexpr int kMaxDepth = 32;       // nesting of groups

bool isData(Op op) { return op <= Op::A; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ---- parsing ------------------------------------------------------------------

class Parser {
public:
    Parser(std::string_view text, Node& n) : s_(text), n_(n) {}

    void parse() {
        skip();
        if (!more() || s_[i_] != '(') fail("it must start with '('");
        ++i_;
        list(1);
        skip();
        if (more()) fail("text after the closing ')'");
        n_.code.push_back({Op::End});
        n_.revert = lastTopGroup_ >= 0 ? lastTopGroup_ : 0;
        n_.revertHasData = std::any_of(n_.code.begin() + n_.revert, n_.code.end(),
                                       [](const Ins& in) { return isData(in.op); });
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("bad format \"" + std::string(s_) + "\": " + what + " (column " +
                                    std::to_string(std::min(i_, s_.size()) + 1) + ")");
    }
    bool more() const { return i_ < s_.size(); }
    void skip() {
        while (more() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    char peek() {
        skip();
        return more() ? upper(s_[i_]) : '\0';
    }

    int number(const char* what, int max) {
        skip();
        if (!more() || !isDigit(s_[i_])) fail(std::string("missing ") + what);
        long v = 0;
        while (more() && isDigit(s_[i_])) {
            v = v * 10 + (s_[i_++] - '0');
            if (v > max) fail(std::string(what) + " too large");
        }
        return int(v);
    }

    // Items up to the ')' that closes the current level.  Commas between
    // items may be left out, as old formats do ("1PE12.4", "'x'/").
    void list(int depth) {
        enum { atStart, afterItem, afterComma } last = atStart;
        for (;;) {
            skip();
            if (!more()) fail("missing ')'");
            const char c = s_[i_];
            if (c == ')') {
                if (last == afterComma) fail("',' before ')'");
                ++i_;
                return;
            }
            if (c == ',') {
                if (last != afterItem) fail("an empty item");
                ++i_;
                last = afterComma;
                continue;
            }
            item(depth);
            last = afterItem;
        }
    }

    void item(int depth) {
        const char c = peek();
        if (c == '\'' || c == '"') return literal();
        if (c == '/' || c == ':') {
            ++i_;
            return push({c == '/' ? Op::Slash : Op::Colon});
        }
        if (c == '(') return group(1, depth);
        if (c == '+' || c == '-' || isDigit(c)) return counted(depth);
        if (c == 'X') {  // X alone: 1X
            ++i_;
            return push(sized(Op::X, 1));
        }
        if (c == 'T') {
            ++i_;
            Op op = Op::T;
            const char d = peek();
            if (d == 'L' || d == 'R') {
                ++i_;
                op = d == 'L' ? Op::TL : Op::TR;
            }
            const int n = number("the column of T", kMaxCount);
            if (n == 0) fail("T, TL and TR need a positive count");
            return push(sized(op, n));
        }
        if (c && std::strchr("IFEDGA", c)) return descriptor(1);
        if (c == 'P') fail("P needs a scale factor before it");
        fail(std::string("unexpected '") + s_[i_] + "'");
    }

    // An item that starts with a number: kP, nX, nH, a repeated descriptor,
    // group or slash.
    void counted(int depth) {
        const char c = s_[i_];
        const bool sign = c == '+' || c == '-';
        if (sign) ++i_;
        const int n = number("a number", kMaxCount);
        if (peek() == 'P') {
            ++i_;
            if (n > kMaxNumeric) fail("scale factor too large");
            Ins in{Op::Scale};
            in.a = c == '-' ? -n : n;
            return push(in);
        }
        if (sign) fail("a sign is allowed only before P");
        if (n == 0) fail("a count must be positive");
        const char d = peek();
        if (d == '(') return group(n, depth);
        if (d == 'X') {
            ++i_;
            return push(sized(Op::X, n));
        }
        if (d == 'H') {
            ++i_;
            return hollerith(n);
        }
        if (d == '/') {
            ++i_;
            Ins in{Op::Slash};
            in.rep = n;
            return push(in);
        }
        if (d && std::strchr("IFEDGA", d)) return descriptor(n);
        fail("a repeat count must be followed by a descriptor or a group");
    }

    static Ins sized(Op op, int w) {
        Ins in{op};
        in.w = w;
        return in;
    }

    void descriptor(int rep) {
        Ins in{};
        in.rep = rep;
        const char c = upper(s_[i_++]);
        switch (c) {
            case 'I':
                in.op = Op::I;
                in.w = number("the width of I", kMaxNumeric);
                if (peek() == '.') {
                    ++i_;
                    in.given = true;
                    in.d = number("the digits of Iw.m", kMaxNumeric);
                    if (in.w > 0 && in.d > in.w) fail("Iw.m needs m <= w");
                }
                break;
            case 'F':
            case 'E':
            case 'D':
            case 'G':
                in.op = c == 'F' ? Op::F : c == 'E' ? Op::E : c == 'D' ? Op::D : Op::G;
                in.w = number("the width of a real descriptor", kMaxNumeric);
                if (peek() != '.') fail("a real descriptor needs w.d");
                ++i_;
                in.d = number("the decimals of a real descriptor", kMaxNumeric);
                if (in.op != Op::F && in.w == 0) fail("E, D and G need a positive width");
                if (in.op == Op::G && in.d == 0) fail("G needs at least one digit");
                if ((in.op == Op::E || in.op == Op::G) && peek() == 'E' && i_ + 1 < s_.size() &&
                    isDigit(s_[i_ + 1])) {
                    ++i_;
                    in.given = true;
                    in.e = number("the exponent digits", 9);
                    if (in.e == 0) fail("the exponent needs at least one digit");
                }
                break;
            case 'A':
                in.op = Op::A;
                skip();
                if (more() && isDigit(s_[i_])) {
                    in.given = true;
                    in.w = number("the width of A", kMaxCount);
                    if (in.w == 0) fail("A needs a positive width");
                }
                break;
        }
        push(in);
    }

    void group(int rep, int depth) {
        ++i_;  // '('
        if (depth >= kMaxDepth) fail("groups nested too deeply");
        const int open = int(n_.code.size());
        Ins in{Op::Open};
        in.rep = rep;
        push(in);
        list(depth + 1);
        Ins close{Op::Close};
        close.a = open;
        n_.code[std::size_t(open)].a = int(n_.code.size());
        push(close);
        if (depth == 1) lastTopGroup_ = open;
    }

    void literal() {
        const char q = s_[i_++];
        const int off = int(n_.lits.size());
        for (;;) {
            if (!more()) fail("a text without its closing quote");
            const char c = s_[i_++];
            if (c == q) {
                if (more() && s_[i_] == q) ++i_;
                else break;
            }
            n_.lits.push_back(c);
        }
        Ins in{Op::Lit};
        in.a = off;
        in.b = int(n_.lits.size()) - off;
        push(in);
    }

    void hollerith(int n) {
        if (s_.size() - i_ < std::size_t(n)) fail("a Hollerith text longer than the format");
        Ins in{Op::Lit};
        in.a = int(n_.lits.size());
        in.b = n;
        n_.lits.append(s_.substr(i_, std::size_t(n)));
        i_ += std::size_t(n);
        push(in);
    }

    void push(const Ins& in) { n_.code.push_back(in); }

    std::string_view s_;
    Node& n_;
    std::size_t i_ = 0;
    int lastTopGroup_ = -1;
};

// The descriptor as written, for messages.
std::string nameOf(const Ins& in) {
    std::string s;
    switch (in.op) {
        case Op::I: s = "I"; break;
        case Op::F: s = "F"; break;
        case Op::E: s = "E"; break;
        case Op::D: s = "D"; break;
        case Op::G: s = "G"; break;
        case Op::A: return in.given ? "A" + std::to_string(in.w) : "A";
        default: return "?";
    }
    s += std::to_string(in.w);
    if (in.op != Op::I || in.given) s += "." + std::to_string(in.d);
    if (in.op != Op::I && in.given) s += "E" + std::to_string(in.e);
    return s;
}

// ---- format control -------------------------------------------------------------

// Walks the format for a handler that does the transfers.  Data descriptors
// take one item element each; when the items run out the walk stops at the
// next data descriptor, ':' or the end.  h.data(in, n) transfers up to n
// elements of the current item by `in` and says how many (0: stop).
template <class H>
void drive(const Format& f, H& h) {
    const Node& n = f.root();
    const Ins* code = n.code.data();
    int counts[kMaxDepth];
    int sp = 0;
    int pc = 0;
    for (;;) {
        const Ins& in = code[pc];
        switch (in.op) {
            case Op::I:
            case Op::F:
            case Op::E:
            case Op::D:
            case Op::G:
            case Op::A:
                for (int r = 0; r < in.rep;) {
                    if (!h.more()) return;
                    const int n = h.data(in, in.rep - r);
                    if (n == 0) return;
                    r += n;
                }
                break;
            case Op::X:
            case Op::TR: h.right(in.w); break;
            case Op::TL: h.left(in.w); break;
            case Op::T: h.tab(in.w); break;
            case Op::Lit: h.literal(n.lits.data() + in.a, in.b); break;
            case Op::Slash:
                for (int r = 0; r < in.rep; ++r)
                    if (!h.record()) return;
                break;
            case Op::Colon:
                if (!h.more()) return;
                break;
            case Op::Scale: h.scale = in.a; break;
            case Op::Open: counts[sp++] = in.rep; break;
            case Op::Close:
                if (--counts[sp - 1] > 0) {
                    pc = in.a + 1;
                    continue;
                }
                --sp;
                break;
            case Op::End:
                if (!h.more()) return;
                if (!n.revertHasData)
                    throw Error("format \"" + f.layout() + "\" has no descriptor for the remaining items");
                if (!h.record()) return;
                pc = n.revert;
                continue;
        }
        ++pc;
    }
}

// The elements of an item list, one after the other.
template <class Item>
class Cursor {
public:
    Cursor(const Item* b, const Item* e) : it_(b), end_(e) { settle(); }
    bool more() const { return it_ != end_; }
    const Item& item() const { return *it_; }
    int elem() const { return k_; }
    // Moves on by n elements, all of the current item.
    void skip(int n) {
        k_ += n;
        if (k_ >= it_->count()) {
            ++it_;
            k_ = 0;
            settle();
        }
    }

private:
    void settle() {
        while (it_ != end_ && it_->count() <= 0) ++it_;
    }
    const Item* it_;
    const Item* end_;
    int k_ = 0;
};

[[noreturn]] void mismatch(const Format& f, const Ins& in, const char* what) {
    throw Error("format \"" + f.layout() + "\": " + nameOf(in) + " cannot " + what);
}

// ---- decimal digits of doubles ----------------------------------------------------

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

constexpr int kDigitBuf = 1200;  // to_chars of any double with up to 2*kMaxNumeric decimals

// Whether the positive finite x lies exactly halfway between two multiples
// of 10^p.  With x = m * 2^e (m odd): 2x / 10^p must be an odd integer.
bool halfway(double x, int p) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int be = int(bits >> 52) & 0x7ff;
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    int e = -1074;
    if (be != 0) {
        m |= std::uint64_t(1) << 52;
        e = be - 1075;
    }
    const int tz = std::countr_zero(m);
    m >>= tz;
    e += tz;
    if (e != p - 1) return false;
    if (p <= 0) return true;
    if (p > 22) return false;  // 5^p would exceed any m
    std::uint64_t five = 1;
    for (int i = 0; i < p; ++i) five *= 5;
    return m % five == 0;
}

// Adds one in the last place of the n digits at d; returns the new count
// (n + 1 when it carried out of the first digit).
int roundUp(char* d, int n) {
    int i = n - 1;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i >= 0) {
        ++d[i];
        return n;
    }
    std::memmove(d + 1, d, std::size_t(n));
    d[0] = '1';
    return n + 1;
}

constexpr std::uint64_t kPow10u[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};

// hi:lo = a * b.
void mul64(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
    const std::uint64_t a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
    lo = (mid << 32) | (p00 & 0xffffffff);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

// round(x * 10^places) half away from zero in integer arithmetic, for the
// common case where it fits in 64 bits; false otherwise.
bool fixedScaled(double x, int places, std::uint64_t& n) {
    if (places > 19) return false;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int be = int(bits >> 52) & 0x7ff;
    if (be == 0) return false;
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int e = be - 1075;  // x = m * 2^e
    std::uint64_t hi, lo;
    if (e >= 0) {
        if (e > 10) return false;
        mul64(m << e, kPow10u[places], hi, lo);
        n = lo;
        return hi == 0;
    }
    mul64(m, kPow10u[places], hi, lo);  // x * 10^places = hi:lo / 2^s
    const int s = -e;
    if (s > 117) {  // hi:lo < 2^117 <= half of 2^s
        n = 0;
        return true;
    }
    std::uint64_t q, half;
    if (s < 64) {
        if ((hi >> s) != 0) return false;
        q = (hi << (64 - s)) | (lo >> s);
        half = (lo >> (s - 1)) & 1;
    } else if (s == 64) {
        q = hi;
        half = lo >> 63;
    } else {
        q = hi >> (s - 64);
        half = (hi >> (s - 65)) & 1;
    }
    if (q == ~std::uint64_t(0)) return false;
    n = q + half;
    return true;
}

// The digits of x (positive, finite) rounded half away from zero to
// `places` decimals, as an integer without leading zeros (none for 0).
int fixedDigits(double x, int places, char* dig) {
    if (x == 0) return 0;
    std::uint64_t scaled;
    if (fixedScaled(x, places, scaled)) {
        if (scaled == 0) return 0;
        return int(std::to_chars(dig, dig + 24, scaled).ptr - dig);
    }
    char buf[kDigitBuf];
    const bool tie = halfway(x, -places);
    // A tie: the exact expansion has one digit more, a 5; to_chars rounds it
    // to even, so take it exactly and round up by hand.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, tie ? places + 1 : places);
    int n = 0;
    for (const char* p = buf; p < r.ptr; ++p) {
        if (*p == '.' || (n == 0 && *p == '0')) continue;
        dig[n++] = *p;
    }
    if (tie) n = roundUp(dig, n - 1);
    return n;
}

// The first n significant digits of x (positive, finite), rounded half away
// from zero; returns the decimal exponent E of x = d.ddd * 10^E.
int sciDigits(double x, int n, char* dig) {
    char buf[kDigitBuf];
    auto take = [&](int count, int& E) {
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, count - 1);
        const char* p = buf;
        int k = 0;
        for (; *p != 'e'; ++p)
            if (*p != '.') dig[k++] = *p;
        std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, E);
    };
    int E = 0;
    take(n, E);
    if (halfway(x, E - n + 1)) {
        take(n + 1, E);
        if (roundUp(dig, n) > n) ++E;  // the digits now read 100..0, n of them wanted
    }
    return E;
}

// ---- output editing ---------------------------------------------------------------
//
// Each edit builds the field's text in `out` and returns its length, or -1
// when the value does not fit in w columns (w = 0: as wide as it needs).

int editSpecial(char* out, double x, int w) {
    const char* s;
    if (std::isnan(x)) s = "NaN";
    else if (x > 0) s = (w == 0 || w >= 8) ? "Infinity" : "Inf";
    else s = (w == 0 || w >= 9) ? "-Infinity" : "-Inf";
    const int len = int(std::strlen(s));
    if (w != 0 && len > w) return -1;
    std::memcpy(out, s, std::size_t(len));
    return len;
}

int editI(char* out, std::int32_t v, const Ins& in) {
    const int w = in.w;
    if (in.given && in.d == 0 && v == 0) {
        const int n = w == 0 ? 1 : w;
        std::memset(out, ' ', std::size_t(n));
        return n;
    }
    const bool neg = v < 0;
    const auto u = neg ? std::uint64_t(-std::int64_t(v)) : std::uint64_t(v);
    char dg[24];
    const int nd = int(std::to_chars(dg, dg + sizeof dg, u).ptr - dg);
    const int zeros = in.given && in.d > nd ? in.d - nd : 0;
    const int len = int(neg) + zeros + nd;
    if (w != 0 && len > w) return -1;
    char* p = out;
    if (neg) *p++ = '-';
    std::memset(p, '0', std::size_t(zeros));
    std::memcpy(p + zeros, dg, std::size_t(nd));
    return len;
}

// [-][int].frac from the n digits of an integer N (no leading zeros) that
// holds the value times 10^places.  The zero before the point is written
// when there is room for it.
int renderFixed(char* out, bool neg, const char* dig, int n, int places, int w) {
    if (n == 0) neg = false;
    const int intLen = n > places ? n - places : 0;
    int len = int(neg) + intLen + 1 + places;
    const bool lead = intLen == 0 && (w == 0 || len < w);
    len += int(lead);
    if (w != 0 && len > w) return -1;
    char* p = out;
    if (neg) *p++ = '-';
    if (lead) *p++ = '0';
    std::memcpy(p, dig, std::size_t(intLen));
    p += intLen;
    *p++ = '.';
    const int zeros = places - (n - intLen);
    std::memset(p, '0', std::size_t(zeros));
    std::memcpy(p + zeros, dig + intLen, std::size_t(n - intLen));
    return len;
}

int editF(char* out, double x, int w, int d, int k) {
    if (!std::isfinite(x)) return editSpecial(out, x, w);
    char dig[kDigitBuf];
    const bool neg = std::signbit(x);
    double ax = std::fabs(x);
    int n;
    if (d + k >= 0) {
        n = fixedDigits(ax, d + k, dig);  // |x| * 10^k to d decimals, exactly
    } else {
        ax *= std::pow(10.0, k);
        n = fixedDigits(ax, d, dig);
    }
    return renderFixed(out, neg, dig, n, d, w);
}

constexpr int kBadScale = -3;  // an edit result: kP does not suit the descriptor

// E and D need -d < k < d + 2.
int editE(char* out, double x, int w, int d, int e, int k, char letter) {
    if (k <= -d || k > d + 1) return kBadScale;
    if (!std::isfinite(x)) return editSpecial(out, x, w);
    bool neg = std::signbit(x);
    const double ax = std::fabs(x);
    const int nsig = k > 0 ? d + 1 : d + k;
    char dig[kDigitBuf];
    int expo = 0;
    if (ax == 0) {
        std::memset(dig, '0', std::size_t(nsig));
        neg = false;
    } else {
        expo = sciDigits(ax, nsig, dig) + 1 - k;
    }
    char ex[16];
    int exLen;
    const int ae = expo < 0 ? -expo : expo;
    const char sign = expo < 0 ? '-' : '+';
    if (e == 0) {
        if (ae > 999) return -1;
        if (ae <= 99) {
            ex[0] = letter;
            ex[1] = sign;
            ex[2] = char('0' + ae / 10);
            ex[3] = char('0' + ae % 10);
        } else {
            ex[0] = sign;
            ex[1] = char('0' + ae / 100);
            ex[2] = char('0' + ae / 10 % 10);
            ex[3] = char('0' + ae % 10);
        }
        exLen = 4;
    } else {
        int lim = 1;
        for (int i = 0; i < e && lim <= ae; ++i) lim *= 10;
        if (ae >= lim) return -1;
        ex[0] = letter;
        ex[1] = sign;
        for (int i = e - 1, v = ae; i >= 0; --i, v /= 10) ex[2 + i] = char('0' + v % 10);
        exLen = e + 2;
    }
    const int mant = k > 0 ? d + 2 : d + 1;
    int len = int(neg) + mant + exLen;
    const bool lead = k <= 0 && len < w;
    len += int(lead);
    if (len > w) return -1;
    char* p = out;
    if (neg) *p++ = '-';
    if (k > 0) {
        std::memcpy(p, dig, std::size_t(k));
        p += k;
        *p++ = '.';
        std::memcpy(p, dig + k, std::size_t(nsig - k));
        p += nsig - k;
    } else {
        if (lead) *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', std::size_t(-k));
        p += -k;
        std::memcpy(p, dig, std::size_t(nsig));
        p += nsig;
    }
    std::memcpy(p, ex, std::size_t(exLen));
    return len;
}

// Fortran's G: F editing followed by blanks when 0.1 <= |x| < 10^d after
// rounding to d digits (the scale factor then does not apply), E otherwise.
int editG(char* out, double x, const Ins& in, int k) {
    if (!std::isfinite(x)) return editSpecial(out, x, in.w);
    const int blanks = in.given ? in.e + 2 : 4;
    const int d = in.d;
    char dig[kDigitBuf];
    int n = 0, places = d - 1;  // zero: F(w-n).(d-1)
    if (x != 0) {
        const int s = sciDigits(std::fabs(x), d, dig) + 1;
        if (s < 0 || s > d) return editE(out, x, in.w, d, in.e, k, 'E');
        n = d;
        places = d - s;
    }
    if (in.w - blanks <= 0) return -1;
    const int len = renderFixed(out, std::signbit(x), dig, n, places, in.w - blanks);
    if (len < 0) return -1;
    std::memset(out + len, ' ', std::size_t(blanks));
    return len + blanks;
}

// ---- quick edits ---------------------------------------------------------------------
//
// The edits of most report fields, written straight into their w columns
// right-justified: Fw.d without a scale factor and Iw.  They give the bytes
// editF or editI and put give, and say false for a value they leave to them.

// The decimal digits of n.
int digitCount(std::uint64_t n) {
    int k = 1;
    while (k < 20 && n >= kPow10u[k]) ++k;
    return k;
}

// Writes the digits of n before q, the last of them at q[-1]; returns where
// the first is.
char* digitsBefore(char* q, std::uint64_t n) {
    do {
        *--q = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return q;
}

bool quickF(char* p, double x, int w, int d) {
    if (!std::isfinite(x)) return false;
    const double ax = std::fabs(x);
    std::uint64_t n = 0;
    if (ax != 0 && !fixedScaled(ax, d, n)) return false;
    const bool neg = n != 0 && std::signbit(x);  // what rounds to zero has no sign
    const int nd = n == 0 ? 0 : digitCount(n);
    const int intLen = nd > d ? nd - d : 0;
    int len = int(neg) + intLen + 1 + d;
    const bool lead = intLen == 0 && len < w;
    len += int(lead);
    if (len > w) {
        std::memset(p, '*', std::size_t(w));
        return true;
    }
    char* q = p + w;
    for (int i = 0; i < d; ++i) {
        *--q = char('0' + n % 10);
        n /= 10;
    }
    *--q = '.';
    if (intLen > 0) q = digitsBefore(q, n);
    if (lead) *--q = '0';
    if (neg) *--q = '-';
    std::memset(p, ' ', std::size_t(q - p));
    return true;
}

void quickI(char* p, std::int32_t v, int w) {
    const bool neg = v < 0;
    const auto u = neg ? std::uint64_t(-std::int64_t(v)) : std::uint64_t(v);
    if (int(neg) + digitCount(u) > w) {
        std::memset(p, '*', std::size_t(w));
        return;
    }
    char* q = digitsBefore(p + w, u);
    if (neg) *--q = '-';
    std::memset(p, ' ', std::size_t(q - p));
}

// ---- formatted writes ---------------------------------------------------------------

#ifdef TAVI_SHORTCUT_CHECKS
constexpr bool kCheckQuick = true;
#else
constexpr bool kCheckQuick = false;
#endif

// Builds the records in `out`.  With a unit each record goes to the unit as
// it ends; without one they stay in `out`, joined by '\n'.  Past the text
// built so far (len_) `out` holds only blanks, so that a field needs no
// blank fill of its own; a writer leaves it that way for the next one.
class Writer {
public:
    Writer(const Format& f, OutList items, std::string& out, int unit, bool quick)
        : f_(f), items_(items.begin(), items.end()), out_(out), unit_(unit), quick_(quick) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        // Blank again what this writer used (also when a fault stopped it).
        if (unit_ >= 0) std::memset(out_.data(), ' ', std::min(used_, out_.size()));
    }

    void run() {
        drive(f_, *this);
        if (unit_ >= 0) {
            emit();
        } else {
            out_.resize(len_);
        }
    }

    int scale = 0;

    bool more() const { return items_.more(); }

    int data(const Ins& in, int max) {
        const Out& it = items_.item();
        const int k0 = items_.elem();
        const int end = std::min(it.count(), k0 + max);
        char buf[kDigitBuf];
        switch (it.kind()) {
            case ItemKind::i32:
                if (in.op != Op::I && in.op != Op::G) mismatch(f_, in, "write an integer");
                if (quick_ && in.op == Op::I && !in.given && in.w > 0) {
                    for (int k = k0; k < end; ++k) {
                        char* p = field(in.w);
                        quickI(p, it.i32(k), in.w);
                        if constexpr (kCheckQuick) checkQuick(in, p, buf, editI(buf, it.i32(k), in));
                    }
                    break;
                }
                for (int k = k0; k < end; ++k) put(buf, editI(buf, it.i32(k), in), in.w);
                break;
            case ItemKind::f32:
            case ItemKind::f64:
                for (int k = k0; k < end; ++k) {
                    const double x = it.real(k);
                    if (quick_ && in.op == Op::F && scale == 0 && in.w > 0) {
                        const std::size_t at = start_ + pos_;
                        char* p = field(in.w);
                        if (quickF(p, x, in.w, in.d)) {
                            if constexpr (kCheckQuick) checkQuick(in, p, buf, editF(buf, x, in.w, in.d, 0));
                            continue;
                        }
                        pos_ = at - start_;  // the general edit writes the field instead
                    }
                    int len;
                    switch (in.op) {
                        case Op::F: len = editF(buf, x, in.w, in.d, scale); break;
                        case Op::E: len = editE(buf, x, in.w, in.d, in.e, scale, 'E'); break;
                        case Op::D: len = editE(buf, x, in.w, in.d, 0, scale, 'D'); break;
                        case Op::G: len = editG(buf, x, in, scale); break;
                        default: mismatch(f_, in, "write a real");
                    }
                    if (len == kBadScale)
                        throw Error("format \"" + f_.layout() + "\": scale factor " + std::to_string(scale) +
                                    "P does not suit " + nameOf(in));
                    put(buf, len, in.w);
                }
                break;
            default:
                if (in.op != Op::A && in.op != Op::G) mismatch(f_, in, "write a text");
                for (int k = k0; k < end; ++k) text(it.chars(k), in.op == Op::G || in.given ? in.w : 0);
                break;
        }
        items_.skip(end - k0);
        return end - k0;
    }

    void literal(const char* s, int n) { std::memcpy(field(n), s, std::size_t(n)); }
    void right(int n) { pos_ += std::size_t(n); }
    void left(int n) { pos_ -= std::min(pos_, std::size_t(n)); }
    void tab(int n) { pos_ = std::size_t(n - 1); }

    bool record() {
        if (unit_ >= 0) {
            emit();
        } else {
            room(len_ + 1);
            out_[len_++] = '\n';
            start_ = len_;
        }
        pos_ = 0;
        return true;
    }

private:
    // The checking build has every quick edit made again by the general
    // edit (len characters at buf) and stops on a difference.
    void checkQuick(const Ins& in, const char* p, const char* buf, int len) const {
        const auto w = std::size_t(in.w);
        std::string general(w, len < 0 ? '*' : ' ');
        if (len >= 0) general.replace(w - std::size_t(len), std::size_t(len), buf, std::size_t(len));
        if (general != std::string_view(p, w))
            throw Error("format \"" + f_.layout() + "\": the quick edit of " + nameOf(in) + " wrote \"" +
                        std::string(p, w) + "\", the general edit \"" + general + "\"");
    }

    // The record so far to the unit, and its columns blank again.
    void emit() {
        writeLine(unit_, std::string_view(out_.data(), len_));
        std::memset(out_.data(), ' ', len_);
        len_ = 0;
    }

    // out_ holds at least n characters (blanks past len_).
    void room(std::size_t n) {
        if (out_.size() < n) out_.resize(std::max(n, 2 * out_.size()), ' ');
        used_ = std::max(used_, n);
    }

    // The next n columns of the record; the text now reaches past them.
    char* field(int n) {
        const std::size_t at = start_ + pos_;
        const std::size_t e = at + std::size_t(n);
        room(e);
        len_ = std::max(len_, e);
        pos_ += std::size_t(n);
        return out_.data() + at;
    }

    void put(const char* s, int len, int w) {
        if (w == 0) {
            std::memcpy(field(len), s, std::size_t(len));
            return;
        }
        char* p = field(w);
        if (len < 0) {
            std::memset(p, '*', std::size_t(w));
        } else {
            std::memset(p, ' ', std::size_t(w - len));
            std::memcpy(p + (w - len), s, std::size_t(len));
        }
    }

    void text(std::string_view t, int w) {
        if (w == 0) {
            copyChars(field(int(t.size())), t);
        } else if (t.size() >= std::size_t(w)) {
            copyChars(field(w), t.substr(0, std::size_t(w)));
        } else {
            char* p = field(w);
            const std::size_t pad = std::size_t(w) - t.size();
            std::memset(p, ' ', pad);
            copyChars(p + pad, t);
        }
    }

    const Format& f_;
    Cursor<Out> items_;
    std::string& out_;
    int unit_;
    bool quick_;
    std::size_t start_ = 0;  // where the current record starts in out_
    std::size_t pos_ = 0;    // column of the record, 0-based
    std::size_t len_ = 0;    // the text built, up to the end of its last field
    std::size_t used_ = 0;   // how much of out_ this writer has used
};

// ---- reading numbers ----------------------------------------------------------------

enum class Scan { ok, bad, range };

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// An integer: blanks anywhere are ignored, a sign may lead; all blank is 0.
// A sign without a digit is no number.
Scan scanInt(std::string_view f, std::int32_t& out) {
    const char* p = f.data();
    const char* e = p + f.size();
    while (p < e && *p == ' ') ++p;
    bool neg = false, sign = false;
    if (p < e && (*p == '-' || *p == '+')) {
        sign = true;
        neg = *p++ == '-';
    }
    std::int64_t v = 0;
    bool big = false, anyDigit = false;
    for (; p < e; ++p) {
        const char c = *p;
        if (isDigit(c)) {
            anyDigit = true;
            v = v * 10 + (c - '0');
            if (v > 2147483648LL) {
                big = true;
                v = 2147483648LL;
            }
        } else if (c != ' ') {
            return Scan::bad;
        }
    }
    if (sign && !anyDigit) return Scan::bad;
    if (big || v > 2147483647LL + int(neg)) return Scan::range;
    out = std::int32_t(neg ? -v : v);
    return Scan::ok;
}

// A real: [sign] digits [. digits] [exponent], where the exponent is a
// letter E, D or Q with an optional sign, or just a sign, then digits.
// Blanks anywhere are ignored; all blank is 0, but a sign or a point
// without a digit is no number.  Without a point the last `implied` digits
// are decimals; without an exponent the value is divided by 10^scale.
// value = mant * 10^dexp in one correctly rounded operation, when both
// operands are exact in T.
template <class T>
bool exactProduct(std::uint64_t mant, long dexp, bool neg, T& out) {
    T v;
    if constexpr (sizeof(T) == sizeof(double)) {
        if (mant > (std::uint64_t(1) << 53) || dexp < -22 || dexp > 22) return false;
        v = double(mant);
        v = dexp < 0 ? v / kPow10[-dexp] : v * kPow10[dexp];
    } else {
        if (mant > (std::uint64_t(1) << 24) || dexp < -10 || dexp > 10) return false;
        v = float(mant);
        v = dexp < 0 ? v / kPow10f[-dexp] : v * kPow10f[dexp];
    }
    out = neg ? -v : v;
    return true;
}

template <class T>
Scan scanReal(std::string_view f, int implied, int scale, T& out) {
    const char* p = f.data();
    const char* e = p + f.size();
    while (p < e && *p == ' ') ++p;
    bool neg = false, sign = false;
    if (p < e && (*p == '-' || *p == '+')) {
        sign = true;
        neg = *p++ == '-';
    }
    const char* digits = p;
    {
        // The usual field: digits, a point, digits, trailing blanks.
        std::uint64_t m = 0;
        const char* q = p;
        while (q < e && isDigit(*q)) m = m * 10 + std::uint64_t(*q++ - '0');
        long n = q - p, frac = 0;
        const bool dot = q < e && *q == '.';
        if (dot) {
            const char* fs = ++q;
            while (q < e && isDigit(*q)) m = m * 10 + std::uint64_t(*q++ - '0');
            frac = q - fs;
            n += frac;
        }
        while (q < e && *q == ' ') ++q;
        if (q == e && n > 0 && n <= 18 && exactProduct(m, (dot ? -frac : -long(implied)) - scale, neg, out))
            return Scan::ok;
    }
    int nd = 0;              // significant digits
    std::uint64_t mant = 0;  // their value while it is exact
    long dexp = 0;           // value = digits * 10^dexp
    bool point = false, anyDigit = false;
    for (; p < e; ++p) {
        const char c = *p;
        if (isDigit(c)) {
            anyDigit = true;
            if (point) --dexp;
            if (nd == 0 && c == '0') continue;
            if (++nd <= 19) mant = mant * 10 + std::uint64_t(c - '0');
        } else if (c == '.') {
            if (point) return Scan::bad;
            point = true;
        } else if (c != ' ') {
            break;
        }
    }
    bool hasExp = false;
    long ex = 0;
    if (p < e) {
        char c = *p;
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
            ++p;
            while (p < e && *p == ' ') ++p;
            c = p < e ? *p : ' ';
        }
        bool eneg = false;
        if (c == '+' || c == '-') {
            eneg = c == '-';
            ++p;
        }
        bool any = false;
        for (; p < e; ++p) {
            if (isDigit(*p)) {
                any = true;
                if (ex < 100000) ex = ex * 10 + (*p - '0');
            } else if (*p != ' ') {
                return Scan::bad;
            }
        }
        if (!any || !anyDigit) return Scan::bad;
        hasExp = true;
        if (eneg) ex = -ex;
    }
    if (!anyDigit && (sign || point)) return Scan::bad;
    if (!point) dexp -= implied;
    if (!hasExp) dexp -= scale;
    dexp += ex;
    if (nd == 0) {
        out = neg ? -T(0) : T(0);
        return Scan::ok;
    }
    if (nd <= 19 && exactProduct(mant, dexp, neg, out)) return Scan::ok;
    // Otherwise the digits and the exponent as from_chars takes them.
    char small[320];
    std::string large;
    char* dg = small;
    if (std::size_t(nd) + 16 > sizeof small) {
        large.resize(std::size_t(nd) + 16);
        dg = large.data();
    }
    char* q = dg;
    for (const char* r = digits; q - dg < nd; ++r)
        if (isDigit(*r) && (q > dg || *r != '0')) *q++ = *r;
    *q++ = 'e';
    q = std::to_chars(q, dg + nd + 16, dexp).ptr;
    T v{};
    const auto r = std::from_chars(dg, q, v);
    if (r.ec == std::errc::result_out_of_range) {
        if (nd + dexp > 0) return Scan::range;
        v = 0;  // too small: zero
    }
    out = neg ? -v : v;
    return Scan::ok;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Sets Text<N> characters from a field of w columns of which the first
// f.size() are given and the rest are blanks: the rightmost N when w > N,
// else the field and blank padding.
void setChars(char* c, int n, std::string_view f, int w) {
    const std::size_t from = w >= n ? std::size_t(w - n) : 0;
    const std::string_view have = f.size() > from ? f.substr(from) : std::string_view();
    copyChars(c, have);
    std::memset(c + have.size(), ' ', std::size_t(n) - have.size());
}

// ---- record sources -----------------------------------------------------------------

// The lines of a text: split at '\n' (a '\r' before it dropped); a final
// '\n' ends the last line; an empty text is one empty line.
class TextSource {
public:
    explicit TextSource(std::string_view t) : t_(t) {}
    bool next(std::string_view& rec) {
        if (done_ || (at_ == t_.size() && at_ > 0)) return false;
        const std::size_t nl = t_.find('\n', at_);
        if (nl == std::string_view::npos) {
            rec = t_.substr(at_);
            done_ = true;
        } else {
            rec = t_.substr(at_, nl - at_);
            at_ = nl + 1;
        }
        if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
        return true;
    }
    Status status() const { return Status::end; }
    std::string why() const { return {}; }

private:
    std::string_view t_;
    std::size_t at_ = 0;
    bool done_ = false;
};

class UnitSource {
public:
    UnitSource(int unit, std::string& buf) : unit_(unit), buf_(buf) {}
    bool next(std::string_view& rec) {
        st_ = readRecord(unit_, buf_);
        if (st_ != Status::ok) return false;
        rec = buf_;
        return true;
    }
    Status status() const { return st_; }
    std::string why() const { return st_ == Status::error ? "cannot read unit " + std::to_string(unit_) : ""; }

private:
    int unit_;
    std::string& buf_;
    Status st_ = Status::ok;
};

// The records of one free-format entry: those of a unit, past the ones that
// hold no values, up to the end of the data.
class EntrySource {
public:
    EntrySource(int unit, std::string& buf) : unit_(unit), buf_(buf) {}
    bool next(std::string_view& rec) {
        for (;;) {
            st_ = readRecord(unit_, buf_);
            if (st_ == Status::error) return false;
            if (st_ == Status::end || endsData(buf_)) {
                ended_ = true;
                return false;
            }
            if (holdsNoValues(buf_)) {
                ++skipped_;
                continue;
            }
            skipped_ = 0;
            ++taken_;
            rec = buf_;
            // A carriage return left at the end of a record is no value.
            if (!rec.empty() && rec.back() == '\r') rec.remove_suffix(1);
            return true;
        }
    }
    Status status() const { return st_ == Status::error ? Status::error : Status::end; }
    std::string why() const { return st_ == Status::error ? "cannot read unit " + std::to_string(unit_) : ""; }

    bool ended() const { return ended_; }  // the data ended (not a failed read)
    int taken() const { return taken_; }   // records of the entry
    // Records read since the entry's last one: those without values, and
    // the end mark.
    int pastLast() const { return skipped_ + (ended_ && st_ == Status::ok ? 1 : 0); }

private:
    // A comment ("#" the first non-blank character) or a record with
    // nothing on it.
    static bool holdsNoValues(std::string_view rec) {
        const std::size_t i = rec.find_first_not_of(" \t\r");
        return i == std::string_view::npos || rec[i] == '#';
    }

    int unit_;
    std::string& buf_;
    Status st_ = Status::ok;
    bool ended_ = false;
    int taken_ = 0;
    int skipped_ = 0;
};

// ---- formatted reads ----------------------------------------------------------------

template <class Src>
class Reader {
public:
    Reader(const Format& f, InList items, Src& src) : f_(f), items_(items.begin(), items.end()), src_(src) {}

    ReadResult run() {
        if (record()) drive(f_, *this);
        return std::move(res_);
    }

    int scale = 0;

    bool more() const { return items_.more(); }

    bool record() {
        if (src_.next(rec_)) {
            pos_ = 0;
            return true;
        }
        res_.status = src_.status();
        res_.why = src_.why();
        return false;
    }

    int data(const Ins& in, int max) {
        const In& it = items_.item();
        const int k0 = items_.elem();
        const int end = std::min(it.count(), k0 + max);
        switch (it.kind()) {
            case ItemKind::i32:
                if (in.op != Op::I && in.op != Op::G) mismatch(f_, in, "read an integer");
                for (int k = k0; k < end; ++k) {
                    const std::size_t at = pos_;
                    const std::string_view f = field(in);
                    const Scan s = scanInt(f, it.i32(k));
                    if (s != Scan::ok) return fail(in, s == Scan::bad ? "bad integer" : "integer out of range", at, f);
                }
                break;
            case ItemKind::f32:
                if (in.op < Op::F || in.op > Op::G) mismatch(f_, in, "read a real");
                for (int k = k0; k < end; ++k)
                    if (!real(in, it.f32(k))) return 0;
                break;
            case ItemKind::f64:
                if (in.op < Op::F || in.op > Op::G) mismatch(f_, in, "read a real");
                for (int k = k0; k < end; ++k)
                    if (!real(in, it.f64(k))) return 0;
                break;
            case ItemKind::chars: {
                if (in.op != Op::A && in.op != Op::G) mismatch(f_, in, "read a text");
                const int w = in.op == Op::G || in.given ? in.w : it.length();
                for (int k = k0; k < end; ++k) setChars(it.chars(k), it.length(), take(w), w);
                break;
            }
            case ItemKind::string: {
                if (in.op != Op::A && in.op != Op::G) mismatch(f_, in, "read a text");
                std::string& s = it.string();
                if (in.op == Op::G || in.given) {
                    const std::string_view f = take(in.w);
                    s.assign(f);
                    s.append(std::size_t(in.w) - f.size(), ' ');
                } else {
                    s.assign(pos_ < rec_.size() ? rec_.substr(pos_) : std::string_view());
                    pos_ = std::max(pos_, rec_.size());
                }
                break;
            }
        }
        items_.skip(end - k0);
        return end - k0;
    }

    void literal(const char*, int n) { pos_ += std::size_t(n); }
    void right(int n) { pos_ += std::size_t(n); }
    void left(int n) { pos_ -= std::min(pos_, std::size_t(n)); }
    void tab(int n) { pos_ = std::size_t(n - 1); }

private:
    // The next w columns, cut at the end of the record.
    std::string_view take(int w) {
        const std::size_t b = std::min(pos_, rec_.size());
        const std::size_t e = std::min(pos_ + std::size_t(w), rec_.size());
        pos_ += std::size_t(w);
        return rec_.substr(b, e - b);
    }
    std::string_view field(const Ins& in) {
        if (in.w == 0) mismatch(f_, in, "read (it has no width)");
        return take(in.w);
    }

    template <class T>
    bool real(const Ins& in, T& v) {
        const std::size_t at = pos_;
        const std::string_view f = field(in);
        const Scan s = scanReal(f, in.d, scale, v);
        return s == Scan::ok || fail(in, s == Scan::bad ? "bad real" : "real out of range", at, f);
    }

    // Returns 0 (and false) to stop the read.
    int fail(const Ins& in, const char* what, std::size_t at, std::string_view f) {
        res_.status = Status::error;
        res_.why = std::string(what) + " \"" + std::string(trimBlanks(f)) + "\" in columns " +
                   std::to_string(at + 1) + "-" + std::to_string(at + std::size_t(in.w)) + " (" + nameOf(in) + ")";
        return 0;
    }

    const Format& f_;
    Cursor<In> items_;
    Src& src_;
    std::string_view rec_;
    std::size_t pos_ = 0;
    ReadResult res_;
};

// ---- free-format reads --------------------------------------------------------------

template <class Src>
class ListReader {
public:
    ListReader(Src& src, std::string& text) : src_(src), text_(text) {}

    ReadResult run(InList items) {
        ReadResult res;
        if (!src_.next(rec_)) return {src_.status(), src_.why()};
        int ordinal = 0;
        for (const In& it : items) {
            for (int k = 0; k < it.count(); ++k) {
                ++ordinal;
                switch (next(it.kind())) {
                    case Tok::value:
                        if (!assign(it, k, ordinal, res)) return res;
                        break;
                    case Tok::null: break;
                    case Tok::slash: return res;
                    case Tok::eof: return {src_.status(), src_.why()};
                }
            }
        }
        return res;
    }

private:
    enum class Tok { value, null, slash, eof };

    static bool isSep(char c) { return isBlank(c) || c == ','; }

    Tok next(ItemKind kind) {
        if (repeat_ > 0) {
            --repeat_;
            return repeatNull_ ? Tok::null : Tok::value;
        }
        for (;;) {
            while (pos_ < rec_.size() && isBlank(rec_[pos_])) ++pos_;
            if (pos_ >= rec_.size()) {
                // The end of a record separates like a blank.
                if (!src_.next(rec_)) return Tok::eof;
                pos_ = 0;
                continue;
            }
            const char c = rec_[pos_];
            if (c == ',') {
                ++pos_;
                if (afterValue_) {
                    afterValue_ = false;
                    continue;
                }
                return Tok::null;
            }
            if (c == '/') return Tok::slash;
            break;
        }
        afterValue_ = true;
        // r*value and r*
        std::size_t q = pos_;
        while (q < rec_.size() && isDigit(rec_[q])) ++q;
        int r = 0;
        if (q > pos_ && q < rec_.size() && rec_[q] == '*' &&
            std::from_chars(rec_.data() + pos_, rec_.data() + q, r).ec == std::errc() && r > 0) {
            pos_ = q + 1;
            repeat_ = r - 1;
            repeatNull_ = pos_ >= rec_.size() || isSep(rec_[pos_]) || rec_[pos_] == '/';
            if (repeatNull_) return Tok::null;
        }
        scan(kind);
        return Tok::value;
    }

    // The value at pos_: a quoted text, or up to a blank or comma (and for
    // numbers a slash).
    void scan(ItemKind kind) {
        col_ = pos_;
        const char q = rec_[pos_];
        quoted_ = q == '\'' || q == '"';
        if (quoted_) {
            text_.clear();
            ++pos_;
            while (pos_ < rec_.size()) {
                const char c = rec_[pos_++];
                if (c == q) {
                    if (pos_ < rec_.size() && rec_[pos_] == q) ++pos_;
                    else break;
                }
                text_.push_back(c);
            }
            tok_ = text_;
        } else {
            const bool number = kind != ItemKind::chars && kind != ItemKind::string;
            std::size_t e = pos_;
            while (e < rec_.size() && !isSep(rec_[e]) && !(number && rec_[e] == '/')) ++e;
            tok_ = rec_.substr(pos_, e - pos_);
            pos_ = e;
        }
        raw_ = rec_.substr(col_, pos_ - col_);
    }

    bool assign(const In& it, int k, int ordinal, ReadResult& res) {
        // Unlike a fixed field, a value is never blank: a sign or a point
        // alone is no number.
        const bool number = !quoted_ && tok_.find_first_of("0123456789") != std::string_view::npos;
        Scan s = Scan::ok;
        const char* what = "";
        switch (it.kind()) {
            case ItemKind::i32:
                s = number ? scanInt(tok_, it.i32(k)) : Scan::bad;
                what = s == Scan::range ? "integer out of range" : "bad integer";
                break;
            case ItemKind::f32:
                s = number ? scanReal(tok_, 0, 0, it.f32(k)) : Scan::bad;
                what = s == Scan::range ? "real out of range" : "bad real";
                break;
            case ItemKind::f64:
                s = number ? scanReal(tok_, 0, 0, it.f64(k)) : Scan::bad;
                what = s == Scan::range ? "real out of range" : "bad real";
                break;
            case ItemKind::chars: {
                const int n = it.length();
                const std::size_t m = std::min(tok_.size(), std::size_t(n));
                copyChars(it.chars(k), tok_.substr(0, m));
                std::memset(it.chars(k) + m, ' ', std::size_t(n) - m);
                break;
            }
            case ItemKind::string: it.string().assign(tok_); break;
        }
        if (s == Scan::ok) return true;
        res.status = Status::error;
        res.why = std::string(what) + " \"" + std::string(raw_) + "\" in columns " + std::to_string(col_ + 1) +
                  "-" + std::to_string(col_ + raw_.size()) + " (item " + std::to_string(ordinal) + ")";
        return false;
    }

    Src& src_;
    std::string& text_;  // a quoted text without its quotes
    std::string_view rec_;
    std::size_t pos_ = 0;
    bool afterValue_ = false;  // a value was read and its separator not yet
    int repeat_ = 0;           // uses left of the last r*value
    bool repeatNull_ = false;
    std::string_view tok_, raw_;
    std::size_t col_ = 0;
    bool quoted_ = false;
};

// ---- free-format writes -------------------------------------------------------------

void appendReal(std::string& out, double x, bool single) {
    if (!std::isfinite(x)) {
        out += std::isnan(x) ? "NaN" : x > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (x == 0) {
        out += "0.0";
        return;
    }
    const int sig = single ? 7 : 15;
    char dig[32];
    const int E = sciDigits(std::fabs(x), sig, dig);
    int n = sig;
    while (n > 1 && dig[n - 1] == '0') --n;
    if (x < 0) out.push_back('-');
    if (E >= -3 && E < sig) {
        if (E < 0) {
            out += "0.";
            out.append(std::size_t(-E - 1), '0');
            out.append(dig, std::size_t(n));
        } else {
            const int ip = E + 1;
            if (n <= ip) {
                out.append(dig, std::size_t(n));
                out.append(std::size_t(ip - n), '0');
                out += ".0";
            } else {
                out.append(dig, std::size_t(ip));
                out.push_back('.');
                out.append(dig + ip, std::size_t(n - ip));
            }
        }
    } else {
        out.push_back(dig[0]);
        out.push_back('.');
        if (n > 1) out.append(dig + 1, std::size_t(n - 1));
        else out.push_back('0');
        out.push_back('E');
        out.push_back(E < 0 ? '-' : '+');
        const int ae = E < 0 ? -E : E;
        if (ae < 10) out.push_back('0');
        out += std::to_string(ae);
    }
}

void appendList(std::string& out, OutList items) {
    for (const Out& it : items) {
        for (int k = 0; k < it.count(); ++k) {
            if (it.kind() == ItemKind::chars) {
                out += it.chars(k);
                continue;
            }
            if (out.empty() || out.back() != ' ') out.push_back(' ');
            if (it.kind() == ItemKind::i32) {
                char buf[16];
                out.append(buf, std::size_t(std::to_chars(buf, buf + sizeof buf, it.i32(k)).ptr - buf));
            } else {
                appendReal(out, it.real(k), it.kind() == ItemKind::f32);
            }
        }
    }
}

}  // namespace

// ---- the public functions ---------------------------------------------------------

Format::Format(std::string_view text) : layout_(text), root_(std::make_unique<Node>()) {
    Parser(layout_, *root_).parse();
}
Format::~Format() = default;
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(Format&&) noexcept = default;

const Format& format(std::string_view fmt) {
    // A report line is written by one of a few formats, used over and over:
    // the last few used are looked at before the table.
    constexpr std::size_t recent = 8;
    thread_local std::array<const Format*, recent> last{};
    for (std::size_t k = 0; k < recent && last[k]; ++k) {
        if (last[k]->layout() != fmt) continue;
        const Format* f = last[k];
        std::copy_backward(last.begin(), last.begin() + std::ptrdiff_t(k), last.begin() + std::ptrdiff_t(k) + 1);
        last[0] = f;
        return *f;
    }
    static std::mutex mu;
    static std::unordered_map<std::string_view, std::unique_ptr<Format>> cache;  // keys view their Format
    std::lock_guard lock(mu);
    auto it = cache.find(fmt);
    if (it == cache.end()) {
        auto f = std::make_unique<Format>(fmt);
        const std::string_view key = f->layout();
        it = cache.emplace(key, std::move(f)).first;
    }
    std::copy_backward(last.begin(), last.end() - 1, last.end());
    last[0] = it->second.get();
    return *last[0];
}

ReadResult readf(int unit, std::string_view fmt, InList items) {
    const Format& f = format(fmt);
    thread_local std::string buf;
    UnitSource src(unit, buf);
    return Reader<UnitSource>(f, items, src).run();
}

ReadResult parsef(std::string_view text, std::string_view fmt, InList items) {
    const Format& f = format(fmt);
    TextSource src(text);
    return Reader<TextSource>(f, items, src).run();
}

ReadResult readl(int unit, InList items) {
    thread_local std::string buf, text;
    UnitSource src(unit, buf);
    return ListReader<UnitSource>(src, text).run(items);
}

ReadResult parsel(std::string_view text, InList items) {
    std::string quoted;
    TextSource src(text);
    return ListReader<TextSource>(src, quoted).run(items);
}

FreeEntry readFreeEntry(int unit, InList items) {
    std::string buf, text;
    EntrySource src(unit, buf);
    const ReadResult r = ListReader<EntrySource>(src, text).run(items);
    if (r.ok()) return FreeEntry::read;
    if (!src.ended()) return FreeEntry::bad;  // a value, or a record that could not be read
    if (src.taken() == 0) return FreeEntry::end;
    // Cut short: step back so the entry's last record is the last read (as
    // far as the unit keeps its records: comments may lie in between).
    backspace(unit, int(std::min<long>(src.pastLast(), recordsKept(unit))));
    return FreeEntry::bad;
}

void writef(int unit, std::string_view fmt, OutList items) {
    const Format& f = format(fmt);
    thread_local std::string buf;  // blanks between writes
    Writer(f, items, buf, unit, true).run();
}

std::string formatf(std::string_view fmt, OutList items) {
    const Format& f = format(fmt);
    std::string out;
    Writer(f, items, out, -1, true).run();
    return out;
}

std::string formatfGeneral(std::string_view fmt, OutList items) {
    const Format& f = format(fmt);
    std::string out;
    Writer(f, items, out, -1, false).run();
    return out;
}

void writel(int unit, OutList items) {
    thread_local std::string buf;
    buf.clear();
    appendList(buf, items);
    writeLine(unit, buf);
}

std::string formatl(OutList items) {
    std::string out;
    appendList(out, items);
    return out;
}

}  // namespace io

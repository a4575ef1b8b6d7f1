// Fixed-length, blank-padded text, the way the data files and reports hold
// identifiers, names and file names.
//
// A Text<N> is exactly N characters (sizeof == N), starts out all blanks,
// pads on assignment and cuts what does not fit.  Comparisons ignore
// trailing blanks, so "ABC" equals "ABC   " and a Text<12> equals a Text<24>
// holding the same word.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace io {

// Copies the characters of s to p; the two may overlap.  An empty s may have
// no storage behind it (a default view), so it copies nothing.
inline void copyChars(char* p, std::string_view s) {
    if (!s.empty()) std::memmove(p, s.data(), s.size());
}

template <std::size_t N>
struct Text {
    static_assert(N > 0);
    static constexpr std::size_t size = N;

    char c[N];

    Text() { std::memset(c, ' ', N); }
    Text(std::string_view s) { assign(s); }  // NOLINT: implicit on purpose
    Text(const char* s) { assign(s); }       // NOLINT
    template <std::size_t M>
    Text(const Text<M>& o) { assign(o.view()); }  // NOLINT

    Text& operator=(std::string_view s) { assign(s); return *this; }
    Text& operator=(const char* s) { assign(s); return *this; }
    template <std::size_t M>
    Text& operator=(const Text<M>& o) { assign(o.view()); return *this; }

    void assign(std::string_view s) {
        const std::size_t n = std::min(N, s.size());
        copyChars(c, s.substr(0, n));
        std::memset(c + n, ' ', N - n);
    }

    // All N characters.
    std::string_view view() const { return {c, N}; }
    // Without trailing blanks.
    std::string_view trimmed() const {
        std::size_t n = N;
        while (n > 0 && c[n - 1] == ' ') --n;
        return {c, n};
    }
    std::string str() const { return std::string(trimmed()); }
    bool blank() const { return trimmed().empty(); }

    // Characters i..j, 1-based and inclusive, clipped to the text.
    std::string_view sub(std::size_t i, std::size_t j) const {
        if (i < 1) i = 1;
        if (j > N) j = N;
        if (j < i) return {};
        return {c + i - 1, j - i + 1};
    }
    // Character i, 1-based.
    char& at(std::size_t i) { return c[i - 1]; }
    char at(std::size_t i) const { return c[i - 1]; }
};

// Fortran comparison: the shorter operand counts as padded with blanks.
inline bool textEqual(std::string_view a, std::string_view b) {
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
    return a == b;
}

template <std::size_t N, std::size_t M>
bool operator==(const Text<N>& a, const Text<M>& b) { return textEqual(a.view(), b.view()); }
template <std::size_t N>
bool operator==(const Text<N>& a, std::string_view b) { return textEqual(a.view(), b); }
template <std::size_t N>
bool operator==(const Text<N>& a, const char* b) { return textEqual(a.view(), b); }

template <std::size_t N>
std::string_view trimmed(const Text<N>& t) { return t.trimmed(); }

// The text moved to the left of its field (leading blanks to the end).
template <std::size_t N>
Text<N> adjustl(const Text<N>& t) {
    const std::string_view v = t.view();
    const std::size_t i = v.find_first_not_of(' ');
    return i == std::string_view::npos ? Text<N>() : Text<N>(v.substr(i));
}

// The text moved to the right of its field (trailing blanks to the front).
template <std::size_t N>
Text<N> adjustr(const Text<N>& t) {
    const std::string_view s = t.trimmed();
    Text<N> r;
    std::memcpy(r.c + (N - s.size()), s.data(), s.size());
    return r;
}

}  // namespace io

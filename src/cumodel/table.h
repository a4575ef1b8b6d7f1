// The tables of drumlex's data: extents fixed by the limits, every index
// from 1, the first index running fastest (the structures of one year lie
// together).
//
//   Tab<float, maxbas, maxyr, nslot> etpot;   etpot(i, y, m) = ...
//
// A table starts as zeros (texts as blanks, or the fill value given).  Its
// memory comes zeroed from the system, so a table sized to its limit costs
// only the pages a data set writes.  With TAVI_CHECKED (debug and test
// builds) an index outside 1..extent throws std::out_of_range naming the
// index and its extent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "io/items.h"

namespace cu {

[[noreturn]] void tableIndexFault(int which, long i, int extent);

template <class T, int... N>
class Tab {
    static_assert(sizeof...(N) >= 1 && ((N > 0) && ...));
    static_assert(std::is_trivially_copyable_v<T>, "tables hold plain values");

public:
    static constexpr int rank = int(sizeof...(N));
    static constexpr std::array<int, sizeof...(N)> extent{N...};
    static constexpr std::size_t count = (std::size_t(N) * ...);

    Tab() : p_(static_cast<T*>(std::calloc(count, sizeof(T)))) {
        if (!p_) throw std::bad_alloc();
        if constexpr (!std::is_trivially_default_constructible_v<T>) fill(T{});
    }
    explicit Tab(const T& v) : Tab() { fill(v); }
    ~Tab() { std::free(p_); }
    Tab(Tab&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Tab& operator=(Tab&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    Tab(const Tab&) = delete;
    Tab& operator=(const Tab&) = delete;

    template <class... I>
    T& operator()(I... i) {
        static_assert(sizeof...(I) == sizeof...(N), "one index per extent");
        return p_[offset({int(i)...})];
    }
    template <class... I>
    const T& operator()(I... i) const {
        static_assert(sizeof...(I) == sizeof...(N), "one index per extent");
        return p_[offset({int(i)...})];
    }

    void fill(const T& v) {
        for (std::size_t k = 0; k < count; ++k) p_[k] = v;
    }

    // n elements along index D (1-based), from the element `at`: one item
    // of a read or write, e.g. the twelve months etpot.run<3>(12, i, y, 1).
    template <int D, class... I>
    io::Seq<T> run(int n, I... at) {
        static_assert(D >= 1 && D <= int(sizeof...(N)) && sizeof...(I) == sizeof...(N));
        std::array<int, sizeof...(N)> ix{int(at)...};
        if (n <= 0) return {p_, 0, 1};
        T* first = p_ + offset(ix);
        ix[std::size_t(D - 1)] += n - 1;
        offset(ix);  // the last element is inside too
        return {first, n, stride(D)};
    }

    // Elements between two successive values of index D.
    static constexpr std::ptrdiff_t stride(int d) {
        std::ptrdiff_t s = 1;
        for (int k = 0; k < d - 1; ++k) s *= extent[std::size_t(k)];
        return s;
    }

private:
    static std::size_t offset(const std::array<int, sizeof...(N)>& ix) {
        std::size_t off = 0;
        for (int k = int(sizeof...(N)) - 1; k >= 0; --k) {
            const int i = ix[std::size_t(k)];
#ifdef TAVI_CHECKED
            if (i < 1 || i > extent[std::size_t(k)]) tableIndexFault(k + 1, i, extent[std::size_t(k)]);
#endif
            off = off * std::size_t(extent[std::size_t(k)]) + std::size_t(i - 1);
        }
        return off;
    }

    T* p_;
};

}  // namespace cu

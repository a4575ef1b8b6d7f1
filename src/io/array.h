// The arrays of a program's data model: one, two or three indices, 1-based
// unless a dimension says otherwise, column-major (the first index runs
// fastest, so the ring of one return location or the structures of one
// year lie together).
//
// Sized once from the dimension limits and allocated on the heap.  Large
// arrays come from the system as untouched zero pages (see store.h): a
// daily ring sized to its limit costs memory only for the columns a data
// set uses.  Elements start as zero, or as the fill value given (blanks for
// texts).
//
// Index checks: with TAVI_CHECKED (debug and test builds) an index outside
// its dimension throws std::out_of_range naming the index and the bounds.
#pragma once

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "io/items.h"
#include "io/store.h"

namespace io {

// The bounds of one index: 1..n, or lo..hi.
struct Dim {
    int lo = 1;
    int hi = 0;
    Dim(int n) : lo(1), hi(n) {}  // NOLINT: implicit on purpose
    Dim(int l, int h) : lo(l), hi(h) {}
    int extent() const { return hi >= lo ? hi - lo + 1 : 0; }
};

[[noreturn]] void indexFault(int which, int i, const Dim& d);

#ifdef TAVI_CHECKED
inline void checkIndex(int which, int i, const Dim& d) {
    if (i < d.lo || i > d.hi) indexFault(which, i, d);
}
#else
inline void checkIndex(int, int, const Dim&) {}
#endif

namespace detail {

template <class T>
class Storage {
    static_assert(std::is_trivially_copyable_v<T>, "data-model arrays hold plain values");

public:
    Storage() = default;
    Storage(std::size_t n, const T& init) : mem_(n * sizeof(T)), n_(n) {
        if (!allZero(init)) fill(init);
    }
    void fill(const T& v) {
        T* p = data();
        for (std::size_t k = 0; k < n_; ++k) p[k] = v;
    }
    T* data() { return static_cast<T*>(mem_.data()); }
    const T* data() const { return static_cast<const T*>(mem_.data()); }
    std::size_t size() const { return n_; }
    bool lazy() const { return mem_.mapped(); }

private:
    static bool allZero(const T& v) {
        unsigned char z[sizeof(T)] = {};
        return std::memcmp(&v, z, sizeof(T)) == 0;
    }
    ZeroStore mem_;
    std::size_t n_ = 0;
};

}  // namespace detail

template <class T>
class Arr1 {
public:
    explicit Arr1(Dim d1, const T& init = T{}) : d1_(d1), s_(std::size_t(d1.extent()), init) {}

    T& operator()(int i) {
        checkIndex(1, i, d1_);
        return s_.data()[i - d1_.lo];
    }
    const T& operator()(int i) const {
        checkIndex(1, i, d1_);
        return s_.data()[i - d1_.lo];
    }

    int lo() const { return d1_.lo; }
    int hi() const { return d1_.hi; }
    int size() const { return d1_.extent(); }
    void fill(const T& v) { s_.fill(v); }
    T* data() { return s_.data(); }
    const T* data() const { return s_.data(); }
    // Whether the array lies in untouched-until-written pages.
    bool lazy() const { return s_.lazy(); }

    // Elements i0..i1 as one item list entry of a read or write.
    Seq<T> seq(int i0, int i1) {
        if (i1 < i0) return {s_.data(), 0, 1};
        checkIndex(1, i0, d1_);
        checkIndex(1, i1, d1_);
        return {&(*this)(i0), i1 - i0 + 1, 1};
    }
    Seq<const T> seq(int i0, int i1) const {
        if (i1 < i0) return {s_.data(), 0, 1};
        checkIndex(1, i0, d1_);
        checkIndex(1, i1, d1_);
        return {&(*this)(i0), i1 - i0 + 1, 1};
    }

private:
    Dim d1_;
    detail::Storage<T> s_;
};

template <class T>
class Arr2 {
public:
    Arr2(Dim d1, Dim d2, const T& init = T{})
        : d1_(d1), d2_(d2), s_(std::size_t(d1.extent()) * std::size_t(d2.extent()), init) {}

    T& operator()(int i, int j) { return s_.data()[offset(i, j)]; }
    const T& operator()(int i, int j) const { return s_.data()[offset(i, j)]; }

    const Dim& dim1() const { return d1_; }
    const Dim& dim2() const { return d2_; }
    void fill(const T& v) { s_.fill(v); }
    T* data() { return s_.data(); }
    const T* data() const { return s_.data(); }
    bool lazy() const { return s_.lazy(); }

    // (i0..i1, j): the first index running, contiguous.
    Seq<T> seq1(int i0, int i1, int j) {
        if (i1 < i0) return {s_.data(), 0, 1};
        offset(i1, j);
        return {&(*this)(i0, j), i1 - i0 + 1, 1};
    }
    // (i, j0..j1): the second index running.
    Seq<T> seq2(int i, int j0, int j1) {
        if (j1 < j0) return {s_.data(), 0, 1};
        offset(i, j1);
        return {&(*this)(i, j0), j1 - j0 + 1, d1_.extent()};
    }
    Seq<const T> seq1(int i0, int i1, int j) const {
        if (i1 < i0) return {s_.data(), 0, 1};
        offset(i1, j);
        return {&(*this)(i0, j), i1 - i0 + 1, 1};
    }
    Seq<const T> seq2(int i, int j0, int j1) const {
        if (j1 < j0) return {s_.data(), 0, 1};
        offset(i, j1);
        return {&(*this)(i, j0), j1 - j0 + 1, d1_.extent()};
    }

private:
    std::size_t offset(int i, int j) const {
        checkIndex(1, i, d1_);
        checkIndex(2, j, d2_);
        return std::size_t(i - d1_.lo) + std::size_t(d1_.extent()) * std::size_t(j - d2_.lo);
    }
    Dim d1_, d2_;
    detail::Storage<T> s_;
};

template <class T>
class Arr3 {
public:
    Arr3(Dim d1, Dim d2, Dim d3, const T& init = T{})
        : d1_(d1), d2_(d2), d3_(d3),
          s_(std::size_t(d1.extent()) * std::size_t(d2.extent()) * std::size_t(d3.extent()), init) {}

    T& operator()(int i, int j, int k) { return s_.data()[offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return s_.data()[offset(i, j, k)]; }

    const Dim& dim1() const { return d1_; }
    const Dim& dim2() const { return d2_; }
    const Dim& dim3() const { return d3_; }
    void fill(const T& v) { s_.fill(v); }
    T* data() { return s_.data(); }
    const T* data() const { return s_.data(); }
    bool lazy() const { return s_.lazy(); }

    // (i0..i1, j, k): the first index running, contiguous.
    Seq<T> seq1(int i0, int i1, int j, int k) {
        if (i1 < i0) return {s_.data(), 0, 1};
        offset(i1, j, k);
        return {&(*this)(i0, j, k), i1 - i0 + 1, 1};
    }
    // (i, j0..j1, k): the second index running.
    Seq<T> seq2(int i, int j0, int j1, int k) {
        if (j1 < j0) return {s_.data(), 0, 1};
        offset(i, j1, k);
        return {&(*this)(i, j0, k), j1 - j0 + 1, d1_.extent()};
    }
    // (i, j, k0..k1): the third index running, e.g. the months of one
    // structure and year.
    Seq<T> seq3(int i, int j, int k0, int k1) {
        if (k1 < k0) return {s_.data(), 0, 1};
        offset(i, j, k1);
        return {&(*this)(i, j, k0), k1 - k0 + 1, std::ptrdiff_t(d1_.extent()) * d2_.extent()};
    }
    // The same runs of a table only read.
    Seq<const T> seq1(int i0, int i1, int j, int k) const { return ro(mut().seq1(i0, i1, j, k)); }
    Seq<const T> seq2(int i, int j0, int j1, int k) const { return ro(mut().seq2(i, j0, j1, k)); }
    Seq<const T> seq3(int i, int j, int k0, int k1) const { return ro(mut().seq3(i, j, k0, k1)); }

private:
    Arr3& mut() const { return const_cast<Arr3&>(*this); }
    static Seq<const T> ro(Seq<T> r) { return {r.p, r.n, r.stride}; }
    std::size_t offset(int i, int j, int k) const {
        checkIndex(1, i, d1_);
        checkIndex(2, j, d2_);
        checkIndex(3, k, d3_);
        return std::size_t(i - d1_.lo) +
               std::size_t(d1_.extent()) *
                   (std::size_t(j - d2_.lo) + std::size_t(d2_.extent()) * std::size_t(k - d3_.lo));
    }
    Dim d1_, d2_, d3_;
    detail::Storage<T> s_;
};

// Four indices, e.g. the days of every station, year and month of a daily
// climate file.
template <class T>
class Arr4 {
public:
    Arr4(Dim d1, Dim d2, Dim d3, Dim d4, const T& init = T{})
        : d1_(d1), d2_(d2), d3_(d3), d4_(d4),
          s_(std::size_t(d1.extent()) * std::size_t(d2.extent()) * std::size_t(d3.extent()) *
                 std::size_t(d4.extent()),
             init) {}

    T& operator()(int i, int j, int k, int l) { return s_.data()[offset(i, j, k, l)]; }
    const T& operator()(int i, int j, int k, int l) const { return s_.data()[offset(i, j, k, l)]; }

    const Dim& dim1() const { return d1_; }
    const Dim& dim2() const { return d2_; }
    const Dim& dim3() const { return d3_; }
    const Dim& dim4() const { return d4_; }
    void fill(const T& v) { s_.fill(v); }
    T* data() { return s_.data(); }
    const T* data() const { return s_.data(); }
    bool lazy() const { return s_.lazy(); }

    // (i, j, k, l0..l1): the fourth index running, e.g. the days of one
    // station, year and month.
    Seq<T> seq4(int i, int j, int k, int l0, int l1) {
        if (l1 < l0) return {s_.data(), 0, 1};
        offset(i, j, k, l1);
        return {&(*this)(i, j, k, l0), l1 - l0 + 1,
                std::ptrdiff_t(d1_.extent()) * d2_.extent() * d3_.extent()};
    }
    Seq<const T> seq4(int i, int j, int k, int l0, int l1) const {
        Seq<T> r = const_cast<Arr4&>(*this).seq4(i, j, k, l0, l1);
        return {r.p, r.n, r.stride};
    }

private:
    std::size_t offset(int i, int j, int k, int l) const {
        checkIndex(1, i, d1_);
        checkIndex(2, j, d2_);
        checkIndex(3, k, d3_);
        checkIndex(4, l, d4_);
        return std::size_t(i - d1_.lo) +
               std::size_t(d1_.extent()) *
                   (std::size_t(j - d2_.lo) +
                    std::size_t(d2_.extent()) *
                        (std::size_t(k - d3_.lo) + std::size_t(d3_.extent()) * std::size_t(l - d4_.lo)));
    }
    Dim d1_, d2_, d3_, d4_;
    detail::Storage<T> s_;
};

}  // namespace io

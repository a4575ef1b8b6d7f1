// The variables of a read and the values of a write, as the formatted and
// free-format io routines take them: one list per statement, in order, like
// the item list of a read or write.
//
//   io::readf(1, "(a12,i8,12f8.0)", {id, n, io::seq(&x[0], 12)});
//   io::writef(nlog, "(a12,i5)", {id, 5});
//
// A Seq is a run of equally spaced elements (an array section); it stands
// for as many items as it has elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "io/text.h"

namespace io {

template <class T>
struct Seq {
    T* p;
    int n;
    std::ptrdiff_t stride = 1;  // in elements
};

template <class T>
Seq<T> seq(T* p, int n, std::ptrdiff_t stride = 1) { return {p, n, stride}; }

enum class ItemKind { i32, f32, f64, chars, string };

// A destination of a read.
class In {
public:
    In(std::int32_t& v) : kind_(ItemKind::i32), p_(&v), n_(1), step_(0), len_(0) {}
    In(float& v) : kind_(ItemKind::f32), p_(&v), n_(1), step_(0), len_(0) {}
    In(double& v) : kind_(ItemKind::f64), p_(&v), n_(1), step_(0), len_(0) {}
    template <std::size_t N>
    In(Text<N>& t) : kind_(ItemKind::chars), p_(t.c), n_(1), step_(0), len_(int(N)) {}
    In(std::string& s) : kind_(ItemKind::string), p_(&s), n_(1), step_(0), len_(0) {}

    In(Seq<std::int32_t> s) : kind_(ItemKind::i32), p_(s.p), n_(s.n), step_(s.stride * 4), len_(0) {}
    In(Seq<float> s) : kind_(ItemKind::f32), p_(s.p), n_(s.n), step_(s.stride * 4), len_(0) {}
    In(Seq<double> s) : kind_(ItemKind::f64), p_(s.p), n_(s.n), step_(s.stride * 8), len_(0) {}
    template <std::size_t N>
    In(Seq<Text<N>> s)
        : kind_(ItemKind::chars), p_(s.p), n_(s.n), step_(s.stride * std::ptrdiff_t(N)), len_(int(N)) {}

    ItemKind kind() const { return kind_; }
    int count() const { return n_; }   // elements this item stands for
    int length() const { return len_; }  // characters of a chars element

    std::int32_t& i32(int k) const { return *static_cast<std::int32_t*>(at(k)); }
    float& f32(int k) const { return *static_cast<float*>(at(k)); }
    double& f64(int k) const { return *static_cast<double*>(at(k)); }
    char* chars(int k) const { return static_cast<char*>(at(k)); }
    std::string& string() const { return *static_cast<std::string*>(p_); }

private:
    void* at(int k) const { return static_cast<char*>(p_) + step_ * k; }

    ItemKind kind_;
    void* p_;
    int n_;
    std::ptrdiff_t step_;  // bytes between elements
    int len_;
};

// A value to write.  Scalars are taken by value; texts and sequences by
// reference, so the list must not outlive the statement.
class Out {
public:
    Out(std::int32_t v) : kind_(ItemKind::i32), n_(1) { v_.i = v; }
    Out(float v) : kind_(ItemKind::f32), n_(1) { v_.d = v; }
    Out(double v) : kind_(ItemKind::f64), n_(1) { v_.d = v; }
    Out(std::string_view s) : kind_(ItemKind::chars), n_(1), s_(s) {}
    Out(const char* s) : kind_(ItemKind::chars), n_(1), s_(s) {}
    Out(const std::string& s) : kind_(ItemKind::chars), n_(1), s_(s) {}
    template <std::size_t N>
    Out(const Text<N>& t) : kind_(ItemKind::chars), n_(1), s_(t.view()) {}

    template <class T, class = std::enable_if_t<std::is_same_v<std::remove_const_t<T>, std::int32_t> ||
                                                 std::is_same_v<std::remove_const_t<T>, float> ||
                                                 std::is_same_v<std::remove_const_t<T>, double>>>
    Out(Seq<T> s) : n_(s.n), p_(s.p), step_(s.stride * std::ptrdiff_t(sizeof(T))) {
        using U = std::remove_const_t<T>;
        kind_ = std::is_same_v<U, std::int32_t> ? ItemKind::i32
              : std::is_same_v<U, float>        ? ItemKind::f32
                                                : ItemKind::f64;
    }
    template <std::size_t N>
    Out(Seq<Text<N>> s) : kind_(ItemKind::chars), n_(s.n), p_(s.p), step_(s.stride * std::ptrdiff_t(N)), len_(N) {}
    template <std::size_t N>
    Out(Seq<const Text<N>> s)
        : kind_(ItemKind::chars), n_(s.n), p_(s.p), step_(s.stride * std::ptrdiff_t(N)), len_(N) {}

    ItemKind kind() const { return kind_; }
    int count() const { return n_; }

    // Element k (0-based) of the item.
    std::int32_t i32(int k) const { return p_ ? *reinterpret_cast<const std::int32_t*>(at(k)) : v_.i; }
    double real(int k) const {
        if (!p_) return v_.d;
        return kind_ == ItemKind::f32 ? double(*reinterpret_cast<const float*>(at(k)))
                                      : *reinterpret_cast<const double*>(at(k));
    }
    std::string_view chars(int k) const {
        return p_ ? std::string_view(at(k), std::size_t(len_)) : s_;
    }

private:
    const char* at(int k) const { return static_cast<const char*>(p_) + step_ * k; }

    ItemKind kind_;
    int n_;
    union { std::int32_t i; double d; } v_{};
    std::string_view s_;
    const void* p_ = nullptr;
    std::ptrdiff_t step_ = 0;
    std::size_t len_ = 0;
};

using InList = std::initializer_list<In>;
using OutList = std::initializer_list<Out>;

}  // namespace io

// The arrays of tavilent's data model (io/array.h), 1-based, column-major,
// sized from the dimension limits and index-checked in test builds.
#pragma once

#include <cstdint>
#include <span>

#include "io/array.h"

namespace tav {

using io::Arr1;
using io::Arr2;
using io::Arr3;
using io::Dim;

// Columns 1..n of table a, every row of each, as one run of elements: the
// columns of a column-major table lie one after the other, so a step's
// work on whole columns (clearing, summing) goes over one stretch.
template <class T>
std::span<T> columns(Arr2<T>& a, std::int32_t n) {
    if (n <= 0) return {};
    T* first = &a(a.dim1().lo, 1);
    T* last = &a(a.dim1().hi, n);  // checks n against the table
    return {first, std::size_t(last - first) + 1};
}
template <class T>
std::span<const T> columns(const Arr2<T>& a, std::int32_t n) {
    return columns(const_cast<Arr2<T>&>(a), n);
}

// Elements first..first + n - 1 of a as one run, both ends checked against
// the table (none when n < 1): for work on a stretch as one block.
template <class T>
std::span<T> stretch(Arr1<T>& a, std::int32_t first, std::int32_t n) {
    if (n <= 0) return {};
    T* p = &a(first);
    (void)a(first + n - 1);
    return {p, std::size_t(n)};
}
template <class T>
std::span<const T> stretch(const Arr1<T>& a, std::int32_t first, std::int32_t n) {
    return stretch(const_cast<Arr1<T>&>(a), first, n);
}

}  // namespace tav

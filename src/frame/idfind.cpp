/*
 * Finds entries of an ID table by a plain scan, or through an index that sorts entry numbers and
 * leaves the table as it is. The index takes first and last from the two ends of the range that
 * all returns, so the tie order set in the constructor decides both.
 */
#include "frame/idfind.h"

#include <algorithm>
#include <string_view>

namespace tav {

namespace {

// An entry against an ID, both ways round, for the binary search.
struct ById {
    const Arr1<io::Text<12>>& ids;
    bool operator()(std::int32_t e, std::string_view key) const { return ids(e).view() < key; }
    bool operator()(std::string_view key, std::int32_t e) const { return key < ids(e).view(); }
};

}  // namespace

std::int32_t findFirst(const Arr1<io::Text<12>>& ids, std::int32_t n, const io::Text<12>& id) {
    for (std::int32_t i = 1; i <= n; ++i)
        if (ids(i).view() == id.view()) return i;
    return 0;
}

std::int32_t findLast(const Arr1<io::Text<12>>& ids, std::int32_t n, const io::Text<12>& id) {
    for (std::int32_t i = n; i >= 1; --i)
        if (ids(i).view() == id.view()) return i;
    return 0;
}

IdIndex::IdIndex(const Arr1<io::Text<12>>& ids, std::int32_t n) : ids_(&ids) {
    // A negative n cast to size_t would be a huge request.
    order_.reserve(std::size_t(std::max(n, 0)));
    for (std::int32_t i = 1; i <= n; ++i) order_.push_back(i);
    // Positions are unique: ties of ID keep table order.
    std::sort(order_.begin(), order_.end(), [&ids](std::int32_t a, std::int32_t b) {
        const std::string_view x = ids(a).view(), y = ids(b).view();
        // IDs B, A, B give the order 2, 1, 3: the range for B is 1, 3, so first is 1 and last is
        // 3.
        return x != y ? x < y : a < b;
    });
}

std::span<const std::int32_t> IdIndex::all(const io::Text<12>& id) const {
    const auto [from, to] = std::equal_range(order_.begin(), order_.end(), id.view(), ById{*ids_});
    return {from, to};
}

std::int32_t IdIndex::first(const io::Text<12>& id) const {
    const std::span<const std::int32_t> e = all(id);
    return e.empty() ? 0 : e.front();
}

std::int32_t IdIndex::last(const io::Text<12>& id) const {
    const std::span<const std::int32_t> e = all(id);
    return e.empty() ? 0 : e.back();
}

std::int32_t firstRepeat(const Arr1<io::Text<12>>& ids, std::int32_t n, std::int32_t& earlier) {
    const IdIndex index(ids, n);
    for (std::int32_t i = 1; i <= n; ++i) {
        earlier = index.first(ids(i));
        // For A, B, A the lookups give 1, 2, 1: entry 3 is not its own first, so it is returned
        // with earlier = 1.
        if (earlier != i) return i;
    }
    earlier = 0;
    return 0;
}

}  // namespace tav

// Finding a station, structure, plan or right by its 12-character ID in
// a table of IDs, entries 1..n.  Two IDs are the same when all twelve
// characters are.  A table may hold an ID more than once; each reader says
// which entry counts: the first, the last, or every one.
//
// findFirst and findLast search the table once; a reader that looks up
// many IDs builds an IdIndex of the table once and asks it instead.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// The first (last) i in 1..n with ids(i) equal to id; 0 when there is none.
std::int32_t findFirst(const Arr1<io::Text<12>>& ids, std::int32_t n, const io::Text<12>& id);
std::int32_t findLast(const Arr1<io::Text<12>>& ids, std::int32_t n, const io::Text<12>& id);

// The first entry of 1..n whose ID an earlier entry has (0 when every ID
// stands once); `earlier` gets the first entry with that ID.
std::int32_t firstRepeat(const Arr1<io::Text<12>>& ids, std::int32_t n, std::int32_t& earlier);

// Entries 1..n of an ID table (n below 1: none), ordered by ID so that a
// lookup costs a binary search.  The index refers to the table: the table
// must not change while the index is in use.
class IdIndex {
public:
    IdIndex(const Arr1<io::Text<12>>& ids, std::int32_t n);

    // As findFirst and findLast over entries 1..n.
    std::int32_t first(const io::Text<12>& id) const;
    std::int32_t last(const io::Text<12>& id) const;
    // Every entry with the ID, in table order (empty when none).
    std::span<const std::int32_t> all(const io::Text<12>& id) const;

    std::int32_t size() const { return std::int32_t(order_.size()); }

private:
    const Arr1<io::Text<12>>* ids_;
    std::vector<std::int32_t> order_;  // entries by ID, then by position
};

}  // namespace tav

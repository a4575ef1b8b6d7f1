/*
 * Numbers the records of the compact file by year, slot and basin, and moves one record between
 * its unit and an array.
 */
#include "frame/compact.h"

#include "io/record.h"

namespace tav {

// With irgmode 2, slot 13 of the first year gives 2 * 12 + 1 = 25 for basin 1 and 26 for basin 2.
std::int32_t rgrec(std::int32_t irgmode, std::int32_t iyr, std::int32_t iyr1, std::int32_t s, std::int32_t irg) {
    return irgmode * ((iyr - iyr1) * compactSlots + s - 1) + irg;
}

void putrg(std::int32_t rec, const CompactValues& v) {
    io::Record r(compactRecl);
    for (std::int32_t k = 1; k <= compactValues; ++k) r.put(v[std::size_t(k)]);
    io::writeDirect(compactUnit, rec, r.bytes());
}

io::Status getrg(std::int32_t rec, CompactValues& v) {
    io::Record r(compactRecl);
    // A record number below 1 counts as past the end, and v keeps its old values on failure.
    const io::Status s = rec < 1 ? io::Status::end : io::readDirect(compactUnit, rec, r.bytes());
    if (s != io::Status::ok) return s;
    v[0] = 0;
    for (std::int32_t k = 1; k <= compactValues; ++k) v[std::size_t(k)] = r.getReal();
    return s;
}

}  // namespace tav

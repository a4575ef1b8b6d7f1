/*
 * Moves values between the program's tables and the fixed-length records of the binary result
 * files. A unit number selects a row of resultFiles, openres opens that file, and recmon, recday
 * and recres turn a time step and a structure into a record number. Records of mixed fields go
 * through transfer, which walks a layout and the caller's items side by side; plain lists of reals
 * go through putvals and getvals. Writer and reader must use the same header length, first year
 * and block size, or they address different records.
 */
#include "results/layout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "common/charx.h"
#include "common/rs1.h"
#include "frame/namext.h"
#include "frame/openout.h"

namespace tav {

const ResultFile& resultFile(std::int32_t unit) {
    for (const ResultFile& f : resultFiles)
        if (f.unit == unit) return f;
    throw io::Error("unit " + std::to_string(unit) + " holds no binary result file");
}

bool openres(const ResultFile& f, io::Open status, std::string_view routine) {
    // The name is built in charx.filena, which both opens below read, so this has to come first.
    namext(maxfn, charx.filbas, f.ext, charx.filena);
    // A result file read back is an input; one written must not be one of
    // the data set's inputs.
    if (status == io::Open::old) return io::open(f.unit, charx.filena.trimmed(), status, io::Access::direct, f.recl);
    return openout(Reader{routine}, f.unit, charx.filena.trimmed(), status, io::Access::direct, f.recl);
}

// With top 100, n 50 and k 7, March of the second year is record 100 + (12 + 3 - 1) * 50 + 7 =
// 807.
std::int32_t recmon(std::int32_t top, std::int32_t iyr, std::int32_t iyr1, std::int32_t mon, std::int32_t n,
                    std::int32_t k) {
    return top + ((iyr - iyr1) * 12 + mon - 1) * n + k;
}

// The fixed stride of 31 days keeps the number free of month lengths. With top 0, n 10 and k 4, 3
// February of the first year is record 31 * 10 + 2 * 10 + 4 = 334.
std::int32_t recday(std::int32_t top, std::int32_t iyr, std::int32_t iyr1, std::int32_t mon, std::int32_t idy,
                    std::int32_t n, std::int32_t k) {
    return top + ((iyr - iyr1) * 12 + mon - 1) * 31 * n + (idy - 1) * n + k;
}

std::int32_t recres(std::int32_t nr) {
    std::int32_t k = 1;
    // nowner holds a reservoir's first account, so the step to the next entry is its number of
    // accounts. With reservoir 1 on with 3 accounts and reservoir 2 off, reservoir 3 gets place 1
    // + 4 = 5.
    for (std::int32_t r = 1; r < nr; ++r)
        if (rs1.iressw(r) != 0) k += rs1.nowner(r + 1) - rs1.nowner(r) + 1;
    return k;
}

// For planSources this is 12 + 12 + 4 + 4 + 28 * 4 + 3 + 3 + 4 = 154, which fits the 180 bytes of
// a *.b68 record.
std::int32_t layoutBytes(Layout l) {
    std::int32_t n = 0;
    for (const Field& f : l) n += f.width * f.count;
    return n;
}

std::int32_t headerRecords(std::int32_t numsta, std::int32_t numdiv, std::int32_t numifr, std::int32_t numres,
                           std::int32_t numrun, std::int32_t numdivw, std::int32_t nparm) {
    return 7 + numsta + numdiv + numifr + numres + numrun + numdivw + 3 * nparm;
}

// The value list is found by its position 4 and the storage pair by the name at position 5, so the
// five plan layouts must keep that order. Type 5 gives 22 values with storage, type 8 gives 23
// without.
PlanLayout planLayout(std::int32_t type) {
    Layout l;
    switch (type) {
        case 1: l = planSources; break;
        case 2: case 10: l = planWells; break;
        case 3: case 5: case 9: l = planStorage; break;
        case 4: case 6: case 7: case 11: l = planUses; break;
        case 8: l = planRecharge; break;
        default: return {};
    }
    // The values are the one list of reals after the month's name.
    return {l, l[4].count, l[5].name == "pstoi"};
}

namespace {

io::ItemKind itemKind(FieldKind k) {
    switch (k) {
        case FieldKind::int4: return io::ItemKind::i32;
        case FieldKind::real4: return io::ItemKind::f32;
        case FieldKind::text: break;
    }
    return io::ItemKind::chars;
}

// Never returns: transfer goes on to use the current item right after its checks.
[[noreturn]] void mismatch(const Field& f, std::string_view why) {
    throw io::Error("record field \"" + std::string(f.name) + "\": " + std::string(why));
}

// One element of an item to or from the record.
void move(Dir d, const Field& f, const io::In& it, int e, io::Record& r) {
    switch (f.kind) {
        case FieldKind::int4:
            if (d == Dir::write) r.put(it.i32(e));
            else it.i32(e) = r.getInt();
            return;
        case FieldKind::real4:
            if (d == Dir::write) r.put(it.f32(e));
            else it.f32(e) = r.getReal();
            return;
        case FieldKind::text: break;
    }
    char* c = it.chars(e);
    const auto n = std::size_t(it.length());
    const auto w = std::size_t(f.width);
    if (d == Dir::write) {
        // Takes no more characters than the variable or the field holds. A 12-character text in a
        // 24-byte field is followed by 12 blanks.
        const std::string_view s(c, std::min(n, w));
        r.put(s);
        for (std::size_t k = s.size(); k < w; ++k) r.put(std::string_view(" "));
    } else {
        const std::string s = r.getText(f.width);
        // Blanks first, so that a variable longer than the field keeps no tail of its earlier
        // value.
        std::fill(c, c + n, ' ');
        std::copy_n(s.data(), std::min(n, w), c);
    }
}

}  // namespace

void transfer(Dir d, Layout l, io::Record& r, io::InList items) {
    auto it = items.begin();
    int e = 0;  // the next element of *it
    for (std::size_t fi = 0; fi < l.size(); ++fi) {
        const Field& f = l[fi];
        for (int k = 0; k < f.count; ++k) {
            // A loop rather than a single test, so that items without elements are passed over
            // too.
            while (it != items.end() && e == it->count()) {
                ++it;
                e = 0;
            }
            if (it == items.end()) {
                // The last list may stop anywhere, even before its first element; the rest of it
                // is neither stored nor set.
                if (fi + 1 == l.size() && f.count > 1) return;  // fewer elements of a last list
                mismatch(f, "no item for it");
            }
            if (it->kind() != itemKind(f.kind)) mismatch(f, "an item of another kind");
            move(d, f, *it, e, r);
            ++e;
        }
    }
    // The last element moved may have used up its item without stepping past it. Only items with
    // elements left count as too many.
    while (it != items.end() && e == it->count()) {
        ++it;
        e = 0;
    }
    if (it != items.end()) throw io::Error("record: more items than the layout has fields");
}

namespace {

// n reals as their four little-endian bytes each, whatever the host's
// order: on a little-endian host the bytes of the reals as they lie.
inline void storeReals(std::byte* p, const float* v, std::size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, v, 4 * n);
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            const auto u = std::bit_cast<std::uint32_t>(v[k]);
            // The lowest byte goes first: 1.0f, bits 0x3F800000, is stored as 00 00 80 3F.
            for (int i = 0; i < 4; ++i) p[4 * k + std::size_t(i)] = std::byte((u >> (8 * i)) & 0xFFu);
        }
    }
}

// Record j of the block: f.values reals from col(j), then zeros to the
// record's end.
template <class Column>
void putBlock(const ResultFile& f, std::int32_t rec, std::int32_t nrec, io::Record& buf, Column col) {
    // The size checks of putvals let a count of zero or less through, and it ends here with
    // nothing written.
    if (nrec <= 0) return;
    const std::size_t recl = std::size_t(f.recl), used = 4 * std::size_t(f.values);
    const std::span<std::byte> out = buf.bytes().first(std::size_t(nrec) * recl);
    for (std::int32_t j = 1; j <= nrec; ++j) {
        std::byte* r = out.data() + std::size_t(j - 1) * recl;
        storeReals(r, col(j), std::size_t(f.values));
        // The buffer serves one block after another, so without this the bytes of an earlier block
        // would reach the file. A *.b43 record uses 37 * 4 = 148 of its 160 bytes and gets 12
        // zeros.
        std::fill(r + used, r + recl, std::byte{0});
    }
    io::writeDirectRecords(f.unit, rec, out);
}

}  // namespace

void putvals(const ResultFile& f, std::int32_t rec, const Arr2<float>& v, std::int32_t nrec, io::Record& buf) {
    if (nrec > 0 && (v.dim1().extent() < f.values || v.dim2().hi < nrec || buf.length() < nrec * f.recl))
        throw io::Error("the block of " + std::to_string(nrec) + " records of *." + std::string(f.ext) +
                        " does not fit its tables");
    // Column j holds record j's values one after the other.
    putBlock(f, rec, nrec, buf, [&](std::int32_t j) { return &v(1, j); });
}

void putvals(const ResultFile& f, std::int32_t rec, const Arr1<float>& v, std::int32_t nrec, io::Record& buf) {
    if (nrec > 0 && (f.values != 1 || v.hi() < nrec || buf.length() < nrec * f.recl))
        throw io::Error("the block of " + std::to_string(nrec) + " records of *." + std::string(f.ext) +
                        " does not fit its tables");
    putBlock(f, rec, nrec, buf, [&](std::int32_t j) { return &v(j); });
}

io::Status getvals(const ResultFile& f, std::int32_t rec, std::span<float> v) {
    // One record buffer for every read: the reports read records by the
    // million.
    thread_local io::Record r(std::ranges::max(resultFiles, {}, &ResultFile::recl).recl);
    // The buffer outlives the call, and its cursor stands where the previous read left it.
    r.seek(0);
    const io::Status s = io::readDirect(f.unit, rec, r.bytes().first(std::size_t(f.recl)));
    // On any status but ok, v keeps what it held.
    if (s != io::Status::ok) return s;
    r.getReals(v.first(std::min(v.size(), std::size_t(f.values))));
    return s;
}

}  // namespace tav

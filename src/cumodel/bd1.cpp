/*
 * Writes the monthly evapotranspiration results as one forward byte stream. bd1et() hands its
 * column table to bd1head(), which opens the unit and writes the header, the column descriptors
 * and the structure list; it then appends the monthly records and closes the unit. All bytes go
 * out through put() and no earlier one is rewritten, so the counts in the header have to agree
 * with the records that follow.
 */
#include "cumodel/bd1.h"

#include <cstddef>
#include <string_view>

#include "cumodel/cudata.h"
#include "cumodel/openout.h"
#include "io/record.h"
#include "io/text.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr Bd1col etcols[] = {
    {'I', 4, "Structure Index", 0, ""},     {'I', 4, "Year", 0, ""},
    {'I', 4, "Month Index", 0, ""},         {'R', 4, "Potential Crop ET", 1, "AF"},
    {'R', 4, "Effective Precip", 1, "AF"},  {'R', 4, "Irrigation Water Reqt", 1, "AF"},
};

constexpr Bd1col strcols[] = {
    {'I', 4, "Structure Index", 0, "Structure Index"},
    {'C', 12, "Structure ID", 1, "Structure ID"},
    {'C', 12, "Structure Name", 1, "Structure Name"},
};

void put(const io::Record& r) { io::writeStream(nbd1, r.bytes()); }

// A descriptor whose text takes N characters.
template <std::size_t N>
void describe(const Bd1col& c) {
    // One type byte, 4 of width, 24 of name, 4 of flag and N of text: 93 bytes for a structure
    // column, 43 for a data column.
    io::Record r(1 + 4 + 24 + 4 + int(N));
    r.put(std::string_view(&c.type, 1)).put(c.width).put(io::Text<24>(c.name)).put(c.flag);
    r.put(io::Text<N>(c.text));
    put(r);
}

}  // namespace

void bd1head(std::span<const Bd1col> data) {
    openout(nbd1, ".BD1", io::Access::stream);

    io::Record head(20);
    head.put(strs.nbasin).put(std::int32_t(opts.nyrs * 12)).put(std::int32_t(3)).put(std::int32_t(data.size()));
    head.put(std::int32_t(12));
    put(head);
    for (const Bd1col& s : strcols) describe<60>(s);
    for (const Bd1col& d : data) describe<10>(d);
    for (int i = 1; i <= strs.nbasin; ++i) {
        io::Record r(28);
        r.put(std::int32_t(i)).put(strs.bas_id(i).sub(1, 12)).put(strs.bas_id(i).sub(13, 24));
        put(r);
    }
}

void bd1et() {
    bd1head(etcols);
    const float per = opts.iacre == 0 ? 100.0f : 1.0f;
    io::Record r(24);
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int y = 1; y <= opts.nyrs; ++y)
            for (int m = 1; m <= 12; ++m) {
                const float re = cures.effppt(i, y, m), iwr = cures.iwrcu(i, y, m);
                // Tested before the division: with fractions, -999 / 100 would come out as -9.99
                // and pass for a value.
                const bool missing = iwr < -998 || re < -998;
                r.seek(0);
                r.put(std::int32_t(i)).put(std::int32_t(opts.nyr1 + y - 1)).put(std::int32_t(m));
                r.put(missing ? -999.0f : (re + iwr) / per).put(missing ? -999.0f : re / per);
                r.put(missing ? -999.0f : iwr / per);
                put(r);
            }
    io::close(nbd1);
}

}  // namespace cu

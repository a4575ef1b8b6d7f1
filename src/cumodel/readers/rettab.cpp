#include "cumodel/readers/rettab.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/strfind.h"
#include "io/array.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The delay tables of *.dly, in file order.
struct Dly {
    int n = 0;                                // tables
    io::Arr1<std::int32_t> id{maxdly};        // identifiers
    io::Arr1<std::int32_t> nval{maxdly};      // monthly values of each
    io::Arr2<float> pct{maxdly, maxdlv};      // percent of a return arriving j - 1 months later
};

void rddly(Dly& d) {
    openin(nwrin, "dly");
    skipcom(nwrin);
    for (;;) {
        std::int32_t id = 0, n = 0;
        const io::ReadResult r = io::readf(nwrin, "(i8,i4)", {id, n});
        if (r.end()) break;
        if (!r.ok()) badrec(nwrin, "the identifier and count of a delay table", r);
        if (d.n == maxdly) overlim(nwrin, "delay tables", maxdly);
        if (n > maxdlv) overlim(nwrin, "values in one delay table", maxdlv);
        const int t = ++d.n;
        d.id(t) = id;
        d.nval(t) = n;
        if (n <= 0) continue;  // a table without values: its line is read
        // The values stand in columns 13-108 of the first line and of as
        // many more as they need.
        io::backspace(nwrin);
        const io::ReadResult v = io::readf(nwrin, "(12x,12f8.0)", {d.pct.seq2(t, 1, n)});
        if (!v.ok()) badrec(nwrin, "the values of delay table " + std::to_string(id), v);
    }
    io::close(nwrin);
}

}  // namespace

void rdrettab() {
    Dly d;
    rddly(d);
    openin(nwrin, "dla", 14);
    skipcom(nwrin);
    std::string rec;
    while (io::readRecord(nwrin, rec) == io::Status::ok) {
        io::Text<12> sid;
        std::int32_t n = 0;
        const io::ReadResult r = io::parsef(rec, "(a12,i2)", {sid, n});
        if (!r.ok()) badrec(nwrin, "a delay assignment", r);
        if (n > maxdla) overlim(nwrin, "delay assignments in one record", maxdla);
        const int i = strfind(sid.view());
        if (i == 0) continue;
        // Each assignment: the percentage of the structure's return flow
        // that follows the table, and the table's identifier.
        for (int a = 1; a <= n; ++a) {
            float p = 0;
            std::int32_t tid = 0;
            const std::size_t at = 14 + 16 * std::size_t(a - 1);
            const io::ReadResult q = io::parsef(at < rec.size() ? rec.substr(at) : "", "(f8.0,i8)", {p, tid});
            if (!q.ok()) badrec(nwrin, "assignment " + std::to_string(a) + " of structure " + sid.str(), q);
            bool found = false;
            for (int t = 1; t <= d.n; ++t) {
                if (d.id(t) != tid) continue;
                found = true;
                for (int j = 1; j <= d.nval(t); ++j) wrdat.rettab(i, j) += p / 100 * d.pct(t, j) / 100;
            }
            if (!found)
                custop({"Return flow delay table not found for structure " + std::string(strs.bas_id(i).sub(1, 24))});
        }
    }
    io::close(nwrin);
}

}  // namespace cu

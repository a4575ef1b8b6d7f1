#include "cumodel/readers/ddstore.h"

#include <cstdint>
#include <span>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/tshead.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Daily record: year, month, structure, the diversions of days 1 to 31.
constexpr const char* dddfmt = "(i4,i4,1x,a12,31f8.0)";

// Identifiers compared without their leading and trailing blanks.
std::string_view bare(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The index place of `id`, 0 when the index lacks it.
int dddfind(std::string_view id) {
    const std::string_view want = bare(id);
    for (int n = 1; n <= wrdat.ndddst; ++n)
        if (bare(wrdat.dddid(n).view()) == want) return n;
    return 0;
}

// A record out of the file's order: which structure and month were due.
[[noreturn]] void order(int r, const io::Text<12>& due, int year, int month) {
    custop({listed({"Stopping..daily diversion file ", io::nameOf(nwrin), " out of order at data record", r,
                    ": due is structure ", bare(due.view()), " in", year, "/", month}),
            "  Problem record: " + io::lastRecord(nwrin)});
}

}  // namespace

void ddstore() {
    io::screen("Processing daily diversions-may take several minutes");
    if (!io::open(nddst, "", io::Open::scratch, io::Access::direct, int(sizeof(Dayq))))
        custop({"Stopping..cannot open the daily diversion store", "  " + io::openError()});
    openor(nwrin, "ddd",
           {"Daily diversion file does not exist. Please include a daily diversion file or revise your water "
            "rights processing option (idaily) in the *.ccu file"});
    skipcom(nwrin);
    const Tshead h = tshead(nwrin);
    if (h.ytype != "CYR") custop({"Stopping..daily diversion need to be in calendar year format " + h.ytype.str()});
    if (!tscover(h)) custop({"STOP-Daily diversions not available for all years"});
    wrdat.dddyr1 = h.yr1;
    wrdat.ndddst = 0;

    // The first month builds the index, until its first structure comes
    // back; from there each record must be the one its number calls for.
    bool whole = false;
    int r = 0;
    for (;;) {
        std::int32_t year = 0, month = 0;
        io::Text<12> id;
        Dayq q{};
        const io::ReadResult res = io::readf(nwrin, dddfmt, {year, month, id, io::seq(q.data(), 31)});
        if (res.end()) break;
        if (!res.ok()) badrec(nwrin, "a daily diversion record", res);
        if (bare(io::lastRecord(nwrin)).empty()) continue;  // a blank line holds no record
        ++r;
        if (!whole && r > 1 && bare(id.view()) == bare(wrdat.dddid(1).view())) whole = true;
        if (whole) {
            const int n = (r - 1) % wrdat.ndddst + 1, mon = (r - 1) / wrdat.ndddst;
            const int due = wrdat.dddyr1 + mon / 12, dm = mon % 12 + 1;
            if (bare(id.view()) != bare(wrdat.dddid(n).view()) || year != due || month != dm)
                order(r, wrdat.dddid(n), due, dm);
        } else {
            if (year != wrdat.dddyr1 || month != 1 || (r > 1 && dddfind(id.view()) != 0))
                order(r, r == 1 ? id : wrdat.dddid(1), wrdat.dddyr1, r == 1 ? 1 : 2);
            if (wrdat.ndddst == maxbas) overlim(nwrin, "structures in a month", maxbas);
            wrdat.dddid(++wrdat.ndddst) = id;
        }
        dddput(r, q);
        wrdat.ndddrc = r;
    }
    io::close(nwrin);
    for (int i = 1; i <= strs.nbasin; ++i) wrdat.idddp(i) = dddfind(strs.bas_id(i).sub(1, 12));
}

int dddrec(int m, int k, int n) {
    // Years are four digits and the index at most maxbas long, so the
    // number fits.
    const int rec = ((opts.nyr1 - wrdat.dddyr1) * 12 + (m - 1) * 12 + (k - 1)) * wrdat.ndddst + n;
    if (n < 1 || n > wrdat.ndddst || rec < 1 || rec > wrdat.ndddrc) {
        const std::string_view id = n >= 1 && n <= wrdat.ndddst ? bare(wrdat.dddid(n).view()) : "";
        custop({listed({"Stopping..no daily diversions of", opts.nyr1 + m - 1, "/", std::int32_t(k),
                        " for structure ", id, " in file ", files.fnddd.trimmed(), ": record",
                        std::int32_t(rec), " of the", wrdat.ndddrc, " read"})});
    }
    return rec;
}

void dddget(int rec, Dayq& q) {
    if (io::readDirect(nddst, rec, std::as_writable_bytes(std::span(q))) != io::Status::ok)
        custop({listed({"Stopping..cannot read record", std::int32_t(rec), " of the daily diversion store"})});
}

void dddput(int rec, const Dayq& q) { io::writeDirect(nddst, rec, std::as_bytes(std::span(q))); }

}  // namespace cu

#include "cumodel/readers/rdstr.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Structure: identifier, latitude, elevation (feet), two texts not used,
// name, number of station records that follow, available water capacity.
constexpr const char* strrec = "(a12,f6.0,f9.0,2x,a20,a8,2x,a24,i4,f8.0)";
// Station of a structure: identifier, temperature and precipitation
// weight, orographic text (lapse in degrees F per 1000 feet, factor).
constexpr const char* starec = "(a12,f6.0,f9.0,a40)";

// The station of *.cli with identifier id; 0 when there is none.
int station(const io::Text<12>& id) {
    for (int k = 1; k <= clim.nwsta; ++k)
        if (clim.wsid(k) == id) return k;
    return 0;
}

// A station's temperatures and precipitation moved to the structure's
// elevation, from the station record's text.
void orogr(int i, int k, float elev, const io::Text<12>& sid, const io::Text<40>& text) {
    float lapse = 0, factor = 0;
    if (!io::parsel(text.view(), {lapse, factor}).ok())
        custop({"Error reading orographic adjustment parameters.",
                listed({"for structure: ", strs.bas_id(i).sub(1, 12), " and station: ", sid}), "Program halted."});
    strs.poro(i, k) = factor;
    if (lapse != 0) {
        strs.toro(i, k) = (elev - clim.wselv(k)) / 1000.0f * -lapse;
        logLine(listed({"Found and used orographic temperature adjustment ", "for structure ", strs.bas_id(i),
                        ".  Adding ", strs.toro(i, k), " degrees F to temperatures of station ", sid}));
    }
    if (factor != 0) {
        logLine(listed({"Found and used orographic precipitation adjustment:", factor, " ", "Structure: ",
                        strs.bas_id(i), "Station: ", sid}));
        logLine(listed({"Found and used orographic precipitation adjustment ", "for structure ", strs.bas_id(i),
                        ".  Multiplying precipitation of station ", sid, " by ", factor}));
    }
}

// The stations of structure i, from the records after its own; false when
// the file ends among them.
bool stations(int i, int nsta, float elev) {
    float lat = 0, elv = 0;  // temperature-weighted sums
    for (int n = 1; n <= nsta; ++n) {
        io::Text<12> sid;
        float tw = 0, pw = 0;
        io::Text<40> text;
        const io::ReadResult r = io::readf(nin, starec, {sid, tw, pw, text});
        if (r.end()) return false;
        if (!r.ok()) badrec(nin, "a station of structure " + io::Text<12>(strs.bas_id(i)).str(), r);
        const int k = station(sid);
        if (k == 0)
            custop({listed({"Climate Station ", sid.trimmed(),
                            "in structure file does not match station in Climate Station file (*.cli)"})});
        strs.twt(i, k) = tw;
        strs.pwt(i, k) = pw;
        lat += tw * clim.wslat(k);
        elv += tw * clim.wselv(k);
        if (opts.ietmeth == 1 && !text.blank() && elev != 0 && clim.wselv(k) != 0) orogr(i, k, elev, sid, text);
    }
    if (strs.stlat(i) == 0) strs.stlat(i) = lat;
    if (strs.stelv(i) == 0) strs.stelv(i) = elv;
    return true;
}

// Each structure's temperature weights must add up to more than 0, and
// both kinds should add up to 1.
void wtchk() {
    for (int i = 1; i <= strs.nbasin; ++i) {
        float t = 0, p = 0;
        for (int k = 1; k <= clim.nwsta; ++k) {
            t += strs.twt(i, k);
            p += strs.pwt(i, k);
        }
        if (t < 0.01f)
            custop({listed({"Error: Temperature weights for structure", strs.bas_id(i), "sum to 0.  Stop."})});
        if (t < 0.99f || t > 1.01f)
            warnLog(listed({"Warning: Temperature Weights for structure", strs.bas_id(i), "do not add up to 1.0"}));
        if (p < 0.99f || p > 1.01f)
            warnLog(listed({"Warning: Precipitation weights for structure", strs.bas_id(i), "do not add up to 1.0"}));
    }
}

}  // namespace

void rdstr() {
    openin(nin, "str");
    outLog("Processing Structure File");
    strs.nbasin = 0;
    skipcom(nin);
    for (;;) {
        io::Text<12> id;
        float lat = 0, elev = 0, awc = 0;
        io::Text<20> text1;
        io::Text<8> text2;
        io::Text<24> name;
        std::int32_t nsta = 0;
        const io::ReadResult r = io::readf(nin, strrec, {id, lat, elev, text1, text2, name, nsta, awc});
        if (r.end()) break;
        if (!r.ok()) badrec(nin, "a structure", r);
        if (strs.nbasin == maxbas) errmsg(62);
        for (int j = 1; j <= strs.nbasin; ++j)
            if (io::textEqual(strs.bas_id(j).sub(1, 12), id.view()))
                custop({listed({"Error: Structure ", id, " is in structure file ", io::nameOf(nin),
                                " twice (structures", std::int32_t(j), " and", strs.nbasin + 1,
                                ").  Exiting Drumlex."})});
        const int i = ++strs.nbasin;
        strs.bas_id(i) = std::string(id.view()) + std::string(name.view());
        strs.stlat(i) = lat;
        strs.stelv(i) = elev;
        strs.awcr(i) = awc;
        for (int k = 1; k <= clim.nwsta; ++k) {
            strs.twt(i, k) = 0;
            strs.pwt(i, k) = 0;
            strs.toro(i, k) = 0;
            strs.poro(i, k) = 1;
        }
        if (nsta == 0) custop({listed({"Error: Structure ", id, " has no assigned climate stations. Stop."})});
        if (!stations(i, nsta, elev)) break;
    }
    io::close(nin);
    wtchk();
}

}  // namespace cu

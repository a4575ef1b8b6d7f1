#include "cumodel/methods/refet.h"

#include <cmath>
#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "io/format.h"

namespace cu {

namespace {

bool missing(float v) { return v < -998; }

// Modified Hargreaves: the coefficient rises with the wind run (miles a
// day).
float mhcoef(float wind) {
    if (wind < 80) return 0.008f;
    if (wind < 120) return 0.0085f;
    return 0.009f;
}

}  // namespace

float esat(float x) { return std::exp((16.78f * x - 116.9f) / (x + 237.3f)); }

void refet(int y) {
    const int n = clim.nwsta;
    const int method = opts.ietmeth;
    // Per station: its days so far, its first complete day met, its year
    // missing, and the mean temperatures of its last complete days.
    io::Arr1<std::int32_t> doy{maxdsta};
    io::Arr1<char> started{maxdsta}, lost{maxdsta};
    io::Arr1<float> tnow{maxdsta}, t1{maxdsta}, t2{maxdsta}, t3{maxdsta};
    for (int k = 1; k <= n; ++k)
        for (int d = 1; d <= ndoy; ++d) {
            dlyref.stpprv(k, d) = dlyref.stprcp(k, d);
            dlyref.stprcp(k, d) = 0;
            dlyref.etref(k, d) = -999;
        }

    for (int m = 1; m <= 12; ++m) {
        for (int k = 1; k <= n; ++k) {
            const float lat = clim.wslat(k), z = clim.wselv(k);
            Etday w;
            w.a = 31.54f - 0.273f * lat + 0.00078f * z;
            w.b = -0.3f + 0.268f * lat + 0.00041f * z;
            float tsum = 0;
            for (int day = 1; day <= consts.mdays(m); ++day) {
                const int d = ++doy(k);
                float& et = dlyref.etref(k, d);
                const float tmx = dlyclim.dtmax(k, y, m, day), tmn = dlyclim.dtmin(k, y, m, day);
                if (missing(tmx) || missing(tmn)) {
                    et = -999;
                    lost(k) = 1;
                    continue;
                }
                const float tf = (tmx + tmn) / 2;
                tsum += tf;
                w.tmax = (tmx - 32) * 0.5556f;
                w.tmin = (tmn - 32) * 0.5556f;
                w.t = (w.tmax + w.tmin) / 2;
                // The soil heat flux follows the mean of the three complete
                // days before; the first day of the year has none before it.
                if (!started(k)) {
                    t1(k) = t2(k) = t3(k) = w.t;
                    started(k) = 1;
                } else {
                    t3(k) = t2(k);
                    t2(k) = t1(k);
                    t1(k) = tnow(k);
                }
                tnow(k) = w.t;
                w.t1 = t1(k);
                w.t2 = t2(k);
                w.t3 = t3(k);
                w.esmax = esat(w.tmax);
                w.esmin = esat(w.tmin);
                w.es = esat(w.t);

                const float rain = dlyclim.dprcp(k, y, m, day), sol = dlyclim.dsolr(k, y, m, day);
                const float wind = dlyclim.dwind(k, y, m, day);
                const bool humid = method == 3 || method == 5;
                if (missing(rain) || missing(sol) || missing(wind) ||
                    (humid && missing(dlyclim.dvapr(k, y, m, day)))) {
                    et = -999;
                    continue;
                }
                dlyref.stprcp(k, d) = rain;
                if (method == 4) {
                    et = mhcoef(wind) * sol * tf / 1498.6f;
                    continue;
                }
                w.rs = sol / 23.892f;
                w.u = wind * 1.609f;
                w.ea = dlyclim.dvapr(k, y, m, day) * 0.1f;
                et = method == 3 ? kpenman(k, m, day, w) : asceref(k, m, day, w);
            }
            dlyref.stmtmp(k, m) = tsum / float(consts.mdays(m));
        }
    }

    for (int k = 1; k <= n; ++k) {
        if (!lost(k)) continue;
        for (int d = 1; d <= ndoy; ++d) dlyref.etref(k, d) = -999;
        for (int m = 1; m <= 12; ++m) dlyref.stmtmp(k, m) = -999;
    }
}

void etsite() {
    const int method = opts.ietmeth;
    if (method != 3 && method != 5) return;
    for (int k = 1; k <= clim.nwsta; ++k) {
        const float zw = clim.wswht(k), zh = clim.wstht(k), lat = clim.wslat(k), z = clim.wselv(k);
        const io::Text<12>& id = clim.wsid(k);
        if (method == 3) {
            // The wind and humidity profiles over alfalfa 0.5 m tall start
            // at its displacement height plus the roughness lengths.
            if (zw <= 0.335f + 0.0615f || zh <= 0.335f + 0.00615f)
                custop({listed({"Climate station ", id, ": measurement heights of", zw, " m (wind) and", zh,
                                " m (temperature) are not above the alfalfa reference of the Penman-Monteith "
                                "method, 0.3965 m and 0.34115 m.  Exiting Drumlex."})});
            // The clear-sky radiation of its latitude and elevation must
            // stay above 0 on every day of the year.
            const float a = 31.54f - 0.273f * lat + 0.00078f * z, b = -0.3f + 0.268f * lat + 0.00041f * z;
            if (a - std::fabs(b) <= 0)
                custop({listed({"Climate station ", id, ": at latitude", lat, " and", z,
                                " m the clear-sky radiation of the Penman-Monteith method falls to 0 or below in "
                                "the year.  Exiting Drumlex."})});
        } else {
            if (67.8f * zw - 5.42f <= 1)
                custop({listed({"Climate station ", id, ": a wind measurement height of", zw,
                                " m is not above the 0.0947 m the ASCE standardized method needs.  Exiting "
                                "Drumlex."})});
            // Beyond the polar circles the sun does not set or rise on some
            // days of the year, and the sunset angle is not defined.
            const float phi = lat * 3.14159f / 180;
            if (std::fabs(std::tan(phi)) * std::tan(0.409f) >= 1)
                custop({listed({"Climate station ", id, ": latitude", lat,
                                " lies beyond a polar circle, where the ASCE standardized method has no sunset "
                                "angle.  Exiting Drumlex."})});
        }
    }
}

}  // namespace cu

#include "cumodel/methods/kcdaily.h"

#include <algorithm>
#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/readers/rdkpm.h"
#include "io/format.h"

namespace cu {

namespace {

// The n days of a curve segment by segment; a segment's ends are its
// points scaled to days.
void kcseg(int c, int n, int j0, int o, int s, int e, bool percent) {
    if (n <= 0) return;
    const float scale = percent ? float(n) * 0.01f : 1.0f;
    const int last = j0 + 10;
    auto at = [&](int j) { return kpm.kcpt(c, j) * scale; };
    int j = j0;
    float p1 = at(j), p2 = at(j + 1);
    for (int i = 1; i <= n; ++i) {
        const int d = s + o + i - 1;
        if (d > e) break;
        const float fi = float(i);
        if (fi > p2 && j + 1 < last) {
            // One segment on a day, and past any of no width.
            do {
                ++j;
                p1 = p2;
                p2 = at(j + 1);
            } while (p2 == p1 && j + 1 < last);
        }
        if (percent && i >= 2 && kpm.kcval(c, j) == 0)
            custop({listed({"Stop:  Crop coefficients not available for crop type ", crops.cpname(c)})});
        float kc = 0;
        if (fi > p2 && j + 1 == last) kc = kpm.kcval(c, last);  // past the last point
        else if (p2 == p1) kc = kpm.kcval(c, j + 1);
        else kc = kpm.kcval(c, j) + (kpm.kcval(c, j + 1) - kpm.kcval(c, j)) * (fi - p1) / (p2 - p1);
        dlywork.kcday(d) = kc;
    }
}

// From ka on day da to kb on day db; kb when the two days are one.
float ramp(float ka, float kb, float k, float da, float db) {
    if (db == da) return kb;
    return ka + (kb - ka) * (k - da) / (db - da);
}

}  // namespace

void kccut(int c, int n, int j0, int o, int s, int e) { kcseg(c, n, j0, o, s, e, true); }

void kcdays(int c, int n, int j0, int o, int s, int e) { kcseg(c, n, j0, o, s, e, false); }

void kcdaily(int c, int s, int e) {
    for (int d = 1; d <= ndoy; ++d) dlywork.kcday(d) = 0;
    const int len = e - s + 1;
    const int c1 = crops.cpcut1(c), c2 = crops.cpcut2(c), c3 = crops.cpcut3(c);
    if (alfalfa(c)) {
        kccut(c, c1, 1, 0, s, e);
        kccut(c, std::min(c2, len - c1), 12, c1, s, e);
        kccut(c, std::min(c3, len - c1 - c2), 23, c1 + c2, s, e);
        // After the third cutting the third period's curve again, over the
        // days that are left.
        kccut(c, len - c1 - c2 - c3, 23, c1 + c2 + c3, s, e);
    } else if (pasture(c)) {
        kccut(c, len, 1, 0, s, e);
    } else {
        kccut(c, c1, 1, 0, s, e);
        kcdays(c, len - c1, 12, c1, s, e);
    }
}

float kcmh(int c, int k, int s) {
    const float k1 = kpm.kcval(c, 1), k2 = kpm.kcval(c, 2), k3 = kpm.kcval(c, 3);
    auto t = [&](int x) { return float(s) + kpm.kcpt(c, x); };
    auto d = [&](int x) { return float(std::int32_t(t(x))); };
    const float fk = float(k);
    if (!alfalfa(c)) {
        if (fk <= d(1)) return k1;
        if (fk <= d(2)) return ramp(k1, k2, fk, d(1), d(2));
        if (fk <= d(3)) return k2;
        if (fk <= d(4)) return ramp(k2, k3, fk, d(3), d(4));
        return k3;
    }
    if (fk <= d(1)) return k1;
    if (fk <= d(2)) return ramp(k1, k2, fk, d(1), d(2));
    if (fk < t(3)) return k2;
    if (fk == t(3)) return k1;  // the first cutting
    if (fk <= t(3) + 14) return k1 + (k2 - k1) * (fk - t(3)) / 14;
    if (fk <= d(4)) return k2;
    if (fk < t(5)) return ramp(k2, k3, fk, d(4), d(6));
    if (fk == t(5)) return k1;  // the second cutting
    // The recovery after the second cutting aims at 1.09333, not at the
    // full-cover coefficient.
    if (fk <= t(5) + 14) return k1 + (1.09333f - k1) * (fk - t(5)) / 14;
    if (fk <= d(6)) return ramp(k2, k3, fk, d(4), d(6));
    return k3;
}

}  // namespace cu

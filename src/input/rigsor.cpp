#include "input/rigsor.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"

namespace tav {

namespace {

// Keys closer than this are equal: the single-precision -1.0e-6, as an
// 8-byte real.
constexpr double tolerance = double(-1.0e-6f);

// "          <label>  = ", the label in 28 columns.
std::string line(std::string_view label) { return io::formatf("(10x,a28,' = ')", {io::Text<28>(label)}); }

// One type of the priority list, in gathering order.
struct Source {
    std::int32_t type;
    std::int32_t count;
    std::int32_t limit;         // entries its key array holds
    const Arr1<double>* keys;   // nullptr: the type has none (power rights)
    const char* label;
};

// The counts must fit their key arrays and the work lists and add up to
// the length of the list riginp set.
void checkCounts(const Source (&sources)[6], std::int32_t nmax) {
    long long total = 0;
    bool fits = ind.ntorig >= 0 && ind.ntorig <= nmax && ind.ntorig <= maxnwr;
    for (const Source& s : sources) {
        total += s.count;
        if (s.count < 0 || s.count > s.limit) fits = false;
    }
    if (fits && total == ind.ntorig) return;
    logLine("");
    logLine(rule72());
    logLine("  Rigsor; Problem the right counts do not make the priority list");
    for (const Source& s : sources)
        logLine(line(s.label) + i5(s.count) + " (maximum " + i5(s.limit) + ")");
    logLine(line("Entries of the list (ntorig)") + i5(ind.ntorig));
    logLine(line("Work lists (nmax)") + i5(nmax));
    stopin("Rigsor");
}

// The exchange sort's order by a stable sort, when no two different keys
// lie within the tolerance: the comparison is then a plain "less" on the
// keys, and both sorts give the one stable order.  False (iord untouched)
// when they may differ, or a key is not a number.
bool stableOrder(const Arr1<double>& key, Arr1<std::int32_t>& iord, std::int32_t n) {
    for (std::int32_t i = 1; i <= n; ++i)
        if (std::isnan(key(i))) return false;
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    std::stable_sort(v.begin(), v.end(), [&](std::int32_t a, std::int32_t b) { return key(a) < key(b); });
    // Rounding is monotone, so neighbours far enough apart put every pair
    // far enough apart.
    for (std::size_t k = 1; k < v.size(); ++k) {
        const double lo = key(v[k - 1]), hi = key(v[k]);
        if (lo != hi && !(lo - hi < tolerance)) return false;
    }
    for (std::int32_t i = 1; i <= n; ++i) iord(i) = v[std::size_t(i - 1)];
    return true;
}

}  // namespace

void somnmy(const Arr1<double>& key, Arr1<std::int32_t>& iord, std::int32_t n, std::int32_t nmax) {
    (void)nmax;
    if (n > key.hi() || n > iord.hi()) throw std::out_of_range("somnmy: more entries than the lists hold");
    if (stableOrder(key, iord, n)) return;
    for (std::int32_t i = 1; i <= n; ++i) iord(i) = i;
    // Each pass runs from the end of the list towards its front and stops
    // at the last exchange of the pass before: what lies in front of it is
    // in its final place.
    std::int32_t last = n;
    for (;;) {
        const std::int32_t m = last - 1;
        if (m < 1) return;
        bool exchanged = false;
        for (std::int32_t p = 1; p <= m; ++p) {
            const std::int32_t j = n - p + 1;
            if (key(iord(j)) - key(iord(j - 1)) < tolerance) {
                std::swap(iord(j), iord(j - 1));
                last = p;
                exchanged = true;
            }
        }
        if (!exchanged) return;
    }
}

void rigsor(std::int32_t nmax) {
    const Source sources[6] = {
        {rightInstream, ind.numfrr, maxfrr, &right.rifnk, "Instream rights"},
        {rightReservoir, ind.numrsr, maxrsr, &right.rresnk, "Reservoir rights"},
        {rightDiversion, ind.numdvr, maxdvr, &right.rdvnk, "Diversion rights"},
        {rightPower, ind.numpow, 0, nullptr, "Power rights"},
        {rightOperating, ind.numopr, maxopr, &right.roprnk, "Operating rules"},
        {rightWell, welr.numdvrw, maxdvrw, &right.rdvnkw, "Well rights"},
    };
    checkCounts(sources, nmax);

    // The work lists of this call.
    const std::int32_t size = nmax > 0 ? nmax : 0;
    Arr1<double> key(size);
    Arr1<std::int32_t> type(size), index(size), iord(size);
    std::int32_t g = 0;
    for (const Source& s : sources) {
        for (std::int32_t l = 1; l <= s.count; ++l) {
            ++g;
            key(g) = (*s.keys)(l);
            type(g) = s.type;
            index(g) = l;
        }
    }

    somnmy(key, iord, ind.ntorig, nmax);
    for (std::int32_t k = 1; k <= ind.ntorig; ++k) {
        sy2.nwrord(1, k) = type(iord(k));
        sy2.nwrord(2, k) = index(iord(k));
    }
}

}  // namespace tav

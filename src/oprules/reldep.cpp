/*
 * Works out how large the release for a diversion has to be once its return flow is counted, and
 * puts the result in relact. Diversion, release and return are tried on sy4.avtemp, a shared work
 * array that is overwritten, so sy2b.avail keeps its values. Releases are negative throughout.
 */
#include "oprules/reldep.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "river/chekava.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekav2Code = 22;  // "RelDep" in the check's name table
constexpr float tight = 0.001f;           // cfs: a node at or below it is short

constexpr std::string_view head = "  RelDep; ID          ID             Yr   Mo   Iw  Iwx";
constexpr std::string_view longRow = "('  RelDep; ',a12,a12,4i5,9f10.2)";
constexpr std::string_view shortRow = "('  RelDep; ',a12,a12,4i5,2f10.2)";

}  // namespace

void reldep(std::int32_t iw, const io::Text<12>& id1, const io::Text<12>& id2, float fac, std::int32_t ieffmax,
            std::int32_t ieffopr, float effmon, float effmx, float ret, float diwrreq, std::int32_t idcd,
            std::int32_t ndnd, std::int32_t ipcd, std::int32_t ndnp, float divact, float& relact) {
    Arr1<float>& avtemp = sy4.avtemp;
    copyFlows(sy2b.avail, avtemp, ind.numsta);

    const bool average = ieffmax < 1 || ieffmax == 2 || ieffopr <= 0;
    const float eff = average ? effmon : effmx;
    // Only the maximum efficiency case is capped by diwrreq. With divact 10, effmx 60, diwrreq 5
    // and ret 80, use is min(6, 5) = 5, the return is 4 and relact1 is -6.
    const float cuact = average ? divact * effmon / 100 : std::min(divact * effmx / 100, diwrreq);
    const float relact2 = (divact - cuact) * ret * 0.01f;
    const float relact1 = -(divact - relact2);

    // The diversion, the release and the return on the copy; a node left
    // short gets its shortage released too.
    takou2(avtemp, divact, ndnd, idcd);
    takou2(avtemp, relact1, ndnp, ipcd);
    takou2(avtemp, -relact2, ndnd, idcd);
    std::int32_t imcd = 0;
    float avmin2 = 0;
    chekav2(chekav2Code, ind.numsta, 0, fac, avtemp, imcd, avmin2);
    float relact3 = 0;
    // A lowest flow of -1.5 adds a release of 1.5, and the second check has to find no node below
    // -0.001. A lowest flow from 0 to 0.001 adds nothing.
    if (avmin2 <= tight) {
        relact3 = std::min(avmin2, 0.0f);
        takou2(avtemp, relact3, ndnp, ipcd);
        float avmin3 = 0;
        chekav2(chekav2Code, ind.numsta, 0, fac, avtemp, imcd, avmin3);
        if (avmin3 < -tight) {
            logLine("");
            logLine(io::formatf("(13x,'Negative avail at node ',i5,'. Avail = ',f10.3,' cfs',f10.3,' af')",
                                {imcd, avmin3, avmin3 * fac}));
            stopSeeLog("RelDep");
        }
    }
    // Kept because relact is replaced at the end.
    const float asked = relact;
    const float release = relact1 + relact3;

    const std::int32_t iyr = ind.iyr, mon = ind.mon, iter = ind.iter;
    logLine(std::string(head) +
            "    Divact   Relact1       Eff  DiwrReq1    Ret   Relact2   Avmin2    Relact3    RELACT");
    io::writef(ind.nlog, longRow,
               {id1, id2, iyr, mon, iw, iter, divact * fac, relact1 * fac, eff, diwrreq * fac, ret, relact2 * fac,
                avmin2 * fac, relact3 * fac, release * fac});
    logLine(std::string(head) + "    Divact    RELACT");
    io::writef(ind.nlog, shortRow, {id1, id2, iyr, mon, iw, iter, divact * fac, release * fac});

    // Compares sizes, since both amounts are negative: -7.5 against -7 asked stops here. The rows
    // above are written first, so the log already holds the figures.
    if (std::fabs(release) > std::fabs(asked)) {
        logLine("  RelDep; Problem releasing more than diverted");
        io::writel(ind.nlog, {id1, id2, iyr, mon, iw, iter, asked * fac, release * fac});
        stopSeeLog("RelDep");
    }
    relact = release;
}

}  // namespace tav

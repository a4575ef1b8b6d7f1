#include "river/accou.h"

#include <algorithm>
#include <array>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

constexpr float tolerance = 0.1f;  // af left unplaced that is accepted

constexpr std::string_view sumsRow = "(8x,2i8,3f12.4)";
constexpr std::string_view accountRow = "(2i5,5f10.1)";
constexpr std::string_view totalRow = "('Total',5x,5f10.1)";

// The listing of an amount the accounts could not take, then the stop.
[[noreturn]] void cannotAllocate(std::int32_t nr, std::int32_t iown, std::int32_t nrown, float actaf, float ct,
                                 float crem, const Arr1<float>& ownmax, const Arr1<float>& curown,
                                 const float* curown1) {
    logLine("");
    logLine(io::formatf("('Accou; ',a20,' allocating a right to owners ')", {"Problem"}));
    logLine("        " "      nr  nrown1       actaf          ct       crem");
    logLine("        " " _______ _______ ___________ ___________ ___________");
    logLine(io::formatf(sumsRow, {nr, nrown, actaf, ct, crem}));
    logLine("");
    logLine("");
    logLine("    #   n1  OwnerAmt   Curown1    Curown Divert-af  Divert-%");
    logLine(" ____ ____ _________ _________ _________ _________ _________");
    std::array<float, 5> sum{};
    for (std::int32_t k = 0; k < nrown; ++k) {
        const std::int32_t n = iown + k;
        const float moved = curown(n) - curown1[k];
        const std::array<float, 5> row = {ownmax(n), curown1[k], curown(n), moved,
                                          actaf > 0 ? moved / actaf * 100.0f : -1.0f};
        logLine(io::formatf(accountRow, {k + 1, n, row[0], row[1], row[2], row[3], row[4]}));
        for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += row[c];
    }
    logLine(io::formatf(totalRow, {sum[0], sum[1], sum[2], sum[3], sum[4]}));
    stopin("Accou");
}

}  // namespace

void accou(std::int32_t nr, Arr1<float>& ownmon, Arr1<float>& curown, Arr2<float>& accr, std::int32_t ia,
           const Arr1<float>& ownmax, std::int32_t iown, std::int32_t nrown, float cursa, float actaf,
           std::int32_t icx) {
    nrown = std::clamp(nrown, 0, maxown);  // a reservoir has at most maxown accounts
    const std::int32_t last = iown + nrown - 1;

    // The contents on entry, for the listing of a failure.
    std::array<float, maxown> curown1;
    for (std::int32_t n = iown; n <= last; ++n) curown1[std::size_t(n - iown)] = curown(n);

    float ct = 0;     // placed
    float space = 0;  // free space left after the first pass
    const auto book = [&](std::int32_t n, float share) {
        ownmon(n) += share;
        curown(n) += share;
        accr(ia, n) += share;
        ct += share;
    };

    float tot = 0;
    if (icx == 0)
        for (std::int32_t n = iown; n <= last; ++n) tot += ownmax(n);
    // With no space (or no capacity) to divide by, the first pass places
    // nothing and the amount goes to the second pass or the stop.
    const bool divisor = icx != 0 ? cursa > 0 : tot > 0;

    for (std::int32_t n = iown; n <= last; ++n) {
        float share = 0;
        if (divisor) {
            const float free = ownmax(n) - curown(n);
            share = icx != 0 ? actaf * std::max(free / cursa, 0.0f)
                             : std::min(actaf * std::max(ownmax(n) / tot, 0.0f), free);
        }
        book(n, share);
        space += std::max(ownmax(n) - curown(n), 0.0f);
    }

    const float crem = actaf - ct;
    if (crem > tolerance && space > 0) {
        for (std::int32_t n = iown; n <= last; ++n)
            book(n, crem * std::max((ownmax(n) - curown(n)) / space, 0.0f));
    }
    if (actaf - ct > tolerance) cannotAllocate(nr, iown, nrown, actaf, ct, crem, ownmax, curown, curown1.data());
}

}  // namespace tav

/*
 * Holds the two ways the inline chekres of the header ends a run; the summing and the decision to
 * stop are made there. One writes the reservoir number beside maxres, the other lists the accounts
 * against the storage. Both write to unit nlog before calling stopin, because neither returns.
 */
#include "river/chekres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "common/limits.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// The handlers that call the check, by icall (blank past the named ones).
constexpr std::array<std::string_view, 50> handlerNames = {
    "Powres", "Divres", "Divres", "Divrpl", "Resrpl", "Rsrspu", "Carrpl", "OopBook2", "Powsea", "Replace",
    "Divcar", "Reoper", "Ifrrigx", "Divcar1", "Sjrip", "Evasec", "DirectEx", "ResRg1P", "DivResP2", "DivrplP",
    "DivresR", "DivrplR", "ResRg1", "PowRes2", "ResRgP", "WelRech", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "DivCarL", "", "", "", "", "",
};

// Entries count from 1, so icall 16 gives Evasec; a number outside 1..50 gives a blank name
// instead of an index past the table.
io::Text<12> handlerName(std::int32_t icall) {
    if (icall < 1 || icall > std::int32_t(handlerNames.size())) return io::Text<12>();
    return io::Text<12>(handlerNames[std::size_t(icall - 1)]);
}

[[noreturn]] void stopChekres() {
    const std::string_view line = "  Stopped in Chekres, see log file (*.log)";
    stopin(line, line);
}

}  // namespace

void chekresBeyond(std::int32_t nlog, std::int32_t nr) {
    io::writel(nlog, {"  Chekres; Problem nr < maxres", nr, maxres});
    stopin("Chekres");
}

void chekresStop(std::int32_t nlog, std::int32_t iin, std::int32_t icall, std::int32_t iyr, std::int32_t mon,
                 std::int32_t nr, const Arr1<std::int32_t>& nowner, const Arr1<float>& curown, float sum,
                 float cursto, const Arr1<io::Text<12>>& cresid) {
    // The next reservoir's first account bounds this one's: nowner values 4 and 7 give accounts 4
    // to 6, and equal values give no rows.
    const std::int32_t first = nowner(nr), last = nowner(nr + 1) - 1;
    const float delta = std::fabs(sum - cursto);
    const auto line = [nlog](std::string_view l) { io::writeLine(nlog, l); };
    line("");
    line("  Chekres; Problem " + std::string(iin == 0 ? "Into  " : "Out of") + " subrountine " +
         std::string(handlerName(icall).view()));
    line(io::formatf("('           Delta = ',f10.3)", {delta}));
    line("");
    line("  Chekres; Input data:");
    line("  Iyr  Mon   Nr Cresid               Sum      Cursto       Delta");
    line(" ____ ____ ____ ____________ ___________ ___________ ___________");
    line(io::formatf("(3i5,1x,a12,3f12.3)", {iyr, mon, nr, cresid(nr), sum, cursto, delta}));
    line("");
    line("");
    line("   ir  cursto(ir)");
    line(" ____ ___________");
    // Contents print as stored, though sum counts a negative one as 0: accounts of 5 and -2 come
    // with a T_Sum of 5.
    for (std::int32_t n = first; n <= last; ++n) line(io::formatf("(i5,f12.2)", {n, curown(n)}));
    line(" ____ ___________");
    line(io::formatf("('T_Sum',f12.2)", {sum}));
    line(io::formatf("('T_Res',f12.2)", {cursto}));
    line(" ____ ___________");
    // Signed, unlike the Delta above: negative when the accounts hold less than the storage.
    line(io::formatf("('Delta',f12.2)", {sum - cursto}));
    stopChekres();
}

}  // namespace tav

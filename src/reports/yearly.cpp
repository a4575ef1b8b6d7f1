/*
 * Prints each year's row as soon as its twelve records are read and adds to the averages in the
 * same pass, so no year is kept in memory.
 */
#include "reports/yearly.h"

#include <array>
#include <string>
#include <vector>

#include "common/charx.h"
#include "common/ind.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

void yearlyTable(std::int32_t nf, const ResultFile& f, std::int32_t n, std::int32_t k, bool decimals,
                 const Trap& trap, std::int32_t value) {
    io::writef(nf, "('YEAR',13(4x,a4))", {charx.xmonam.seq(1, 13)});
    io::writef(nf, "('____',13(' _______'))", {});
    const std::string row = "(i4," + values(13, decimals) + ")";
    const std::string avg = "('AVG '," + values(13, decimals) + ")";
    // Both end years count: 1975 to 1980 is 6.
    const float years = float(ind.iyend - ind.iystr + 1);
    std::array<float, 13> mean{};
    // Holds values only up to the one wanted and is 0-based, unlike Values, hence the index value
    // - 1; value must be at least 1.
    std::vector<float> v(std::size_t(value), 0.0f);
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        std::array<float, 13> month{};
        for (std::int32_t m = 1; m <= 12; ++m) {
            readrec(f, record(f, iyr, m, n, k), v, trap);
            const float x = v[std::size_t(value - 1)] * ind.fmo(m);
            month[std::size_t(m - 1)] = x;
            month[12] += x * ind.ftot;
            mean[std::size_t(m - 1)] += x / years;
            // Dividing each term gives the mean without a last step: 10 and 30 over two years add
            // 5 and 15, making 20.
            mean[12] += x / years * ind.ftot;
        }
        io::writef(nf, row, {iyr, io::seq(month.data(), 13)});
    }
    io::writef(nf, avg, {io::seq(mean.data(), 13)});
}

}  // namespace tav

/*
 * Gives the charge of a release a form without a callback for each account, reports shares that
 * missed their volume, and sums what a reservoir's accounts hold.
 */
#include "oprules/accall.h"

#include <string>

#include "frame/messages.h"
#include "io/format.h"

namespace tav {

float accall(std::int32_t nr, float volume, float held, std::initializer_list<std::int32_t> columns) {
    return accall(nr, volume, held, columns, [](std::int32_t, float, float) {});
}

void shareReport(std::string_view lead, float ct, float volume, std::string_view values) {
    bothLine(std::string(lead) + "Problem in allocating target release ");
    bothLine("        to accounts ct, relaf, ct-relaf, small2");
    // The difference keeps its sign: shares of 95 against a volume of 100 print -5.
    bothLine(values.empty() ? io::formatl({ct, volume, ct - volume, shareTolerance})
                            : io::formatf(values, {ct, volume, ct - volume, shareTolerance}));
}

float accountsHeld(std::int32_t nr) {
    float sum = 0;
    // Accounts of one reservoir lie in a row, so the next reservoir's first account ends the loop.
    for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i) sum += rs1.curown(i);
    return sum;
}

}  // namespace tav

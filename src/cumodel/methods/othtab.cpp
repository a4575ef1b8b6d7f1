/*
 * Lays out the *.net report on nout, with every line going through line() for a common width.
 * othsec puts a county line and title above a table, while othuse calls othhead and othtab
 * directly for the project totals. othmiss and othacc decide how missing values pass into totals
 * and means.
 */
#include "cumodel/methods/othtab.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr std::size_t width = 120;  // every line of the report

// In the order of the category numbers, which start at 1; othtitle indexes by cat - 1, so a
// reordering must change both.
constexpr const char* titles[nothcat] = {
    "Livestock Consumptive Use(acre-ft)",       "Stockpond Consumptive Use(acre-ft)",
    "Reservoir Consumptive Use(acre-ft)",       "Municipal Consumptive Use(acre-ft)",
    "Mineral Resource Consumptive Use(acre-ft)", "Thermal Electric Consumptive Use(acre-ft)",
    "Export Consumptive Use(acre-ft)",          "Fish and Wildlife Consumptive Use(acre-ft)",
    "Recreation Consumptive Use(acre-ft)"};

// Blanks to the width of the report.
void line(std::string s) {
    // resize also cuts a longer text, so nothing past 120 characters is written.
    s.resize(width, ' ');
    io::writeLine(nout, s);
}

// The mean of `n` values that add up to `sum`; missing without any.
float mean(double sum, int n) { return n > 0 ? float(sum / n) : -999.0f; }

}  // namespace

const char* othtitle(int cat) { return titles[cat - 1]; }

void othhead(const char* text) {
    const std::string sep(runid.rptsep.view());
    line(sep + text + sep);
}

void othsec(int j, int cat, const io::Arr2<float>& tab) {
    line(io::formatf("(a1,a10,5x,i8,a1)", {runid.rptsep, oth.cnty(j), oth.ihuc(j), runid.rptsep}));
    othhead(othtitle(cat));
    othtab(tab);
}

void othtab(const io::Arr2<float>& tab) {
    const std::string sep(runid.rptsep.view());
    line(std::string(width, '='));
    std::string head = " " + sep + "Year" + sep;
    for (int k = 1; k <= 12; ++k) head += std::string(k == 1 ? 4 : 3, ' ') + sep + consts.cmon(k).str() + sep;
    line(head + "     " + sep + "Annual" + sep);
    line(std::string(width, '-'));

    // The sums are kept in double and the counts apart for each column, as each can lack different
    // years.
    double msum[12] = {}, ysum = 0;
    int mcount[12] = {}, ycount = 0;
    for (int m = 1; m <= opts.nyrs; ++m) {
        float total = 0;
        for (int k = 1; k <= 12; ++k) {
            const float v = tab(m, k);
            // The total takes v before the missing test below, so one missing month makes the
            // whole year missing.
            othacc(total, v);
            // The year's other months still count: with only May missing, eleven monthly means use
            // the year and the annual mean does not. The annual mean can therefore differ from the
            // sum of the monthly means.
            if (othmiss(v)) continue;
            msum[k - 1] += v;
            ++mcount[k - 1];
        }
        if (!othmiss(total)) {
            ysum += total;
            ++ycount;
        }
        line(io::formatf("(2x,i4,2x,12f8.1,f12.1)", {opts.nyr1 + m - 1, tab.seq2(m, 1, 12), total}));
    }
    line(std::string(width, '-'));
    float means[12];
    // A month with no values in any year prints -999 rather than dividing by 0.
    for (int k = 0; k < 12; ++k) means[k] = mean(msum[k], mcount[k]);
    line(io::formatf("(a1,a1,a4,a1,1x,12f8.1,f12.1)",
                     {" ", runid.rptsep, "Mean", runid.rptsep, io::seq(means, 12), mean(ysum, ycount)}));
    // Two blank lines set the table off from the next section.
    line("");
    line("");
}

}  // namespace cu

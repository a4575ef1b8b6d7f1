/*
 * Condenses the monthly supplies in cures.divsup into lines on unit nsum, which stays open
 * afterwards. supsum is called once per structure, in order from 1 to nbasin, because the shared
 * table's heading and closing line hang on the first and last index. With sumflg other than 0 it
 * writes a title and hands over to supptab, which prints the years and their means. Both leave
 * missing values out of their sums and divide by the count of valid ones.
 */
#include "cumodel/summaries/supsum.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/openout.h"
#include "cumodel/frame/rptline.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr const char* idhead =
    " ID              Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov     Dec"
    "     Total";
constexpr const char* yearhead =
    "  Year      Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov     Dec"
    "        Total";

constexpr std::size_t recl = 121;  // the records of the summary

// The mark is -999; comparing with -998 avoids testing floats for equality.
bool valid(float v) { return v > -998; }
// A count of zero returns the missing mark, which also prevents a division by zero.
float mean(float s, int n) { return n == 0 ? -999.0f : s / float(n); }
void line(const std::string& s) { io::writeLine(nsum, s); }

}  // namespace

void supsum(int i) {
    // A run without a method has written no input summary: the supply
    // then begins the file.
    if (!io::isOpen(nsum)) openout(nsum, ".sum");
    const std::string sep(runid.rptsep.view());
    if (opts.sumflg != 0) {
        line(padded(io::formatf("(a1,'Water Supply Information for SubArea (acre-ft) = ',a40,a1)",
                                {sep, strs.bas_id(i), sep}),
                    recl));
        supptab(i);
        return;
    }
    if (i == 1) {
        line(std::string(recl, ' '));
        line(padded(io::formatf("(a1,'Water Supply Information',a1)", {sep, sep}), recl));
        line(eq120() + " ");
        line(idhead);
        line(dash120() + " ");
    }
    float m12[12];
    float total = 0;
    for (int m = 1; m <= 12; ++m) {
        float s = 0;
        int n = 0;
        for (int y = 1; y <= opts.nyrs; ++y)
            if (valid(cures.divsup(i, y, m))) {
                s += cures.divsup(i, y, m);
                ++n;
            }
        m12[m - 1] = mean(s, n);
        // The total adds the monthly means, and a month without valid years adds nothing. Suppose
        // January has 10 and a missing year, February 20 and 40, and the other months 0: the total
        // is 10 + 30 = 40. supptab averages complete years instead and gives 30 for the same data.
        if (n > 0) total += m12[m - 1];
    }
    line(io::formatf("(1x,a12,12f8.2,f11.2)", {strs.bas_id(i).sub(1, 12), io::seq(m12, 12), total}));
    if (i == strs.nbasin) line(dash120() + " ");
}

void supptab(int i) {
    float msum[12] = {}, ysum = 0;
    int mcount[12] = {}, ycount = 0;

    line(eq120() + " ");
    line(padded(yearhead, recl));
    line(dash120() + " ");
    for (int y = 1; y <= opts.nyrs; ++y) {
        float t = 0;
        bool whole = true;
        for (int m = 1; m <= 12; ++m) {
            const float v = cures.divsup(i, y, m);
            if (!valid(v)) {
                // The year loses its total, but the loop goes on so that its remaining months
                // still reach msum and mcount.
                whole = false;
                continue;
            }
            t += v;
            msum[m - 1] += v;
            ++mcount[m - 1];
        }
        if (whole) {
            ysum += t;
            ++ycount;
        }
        // The months are printed straight from divsup, so a missing one appears as -999.00, as
        // does the total of an incomplete year.
        line(padded(io::formatf("(2x,i4,2x,12f8.2,f12.2)",
                                {opts.nyr1 + y - 1, cures.divsup.seq3(i, y, 1, 12), whole ? t : -999.0f}),
                    recl));
    }
    float means[12];
    // Each month has its own divisor, which may differ from ycount, so the twelve means need not
    // add up to the mean total.
    for (int m = 0; m < 12; ++m) means[m] = mean(msum[m], mcount[m]);
    const std::string sep(runid.rptsep.view());
    line(dash120() + " ");
    line(padded(io::formatf("(1x,a1,'Mean',a1,1x,12f8.2,f12.2)", {sep, sep, io::seq(means, 12), mean(ysum, ycount)}),
                recl));
    line(std::string(recl, ' '));
    line(std::string(recl, ' '));
}

}  // namespace cu

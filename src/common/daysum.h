// Block daysum: the books a daily run keeps of its month.  After every day
// daymon adds the day's results to the sums below; after the month's last
// day it turns them back into the variables of a monthly step, so that the
// monthly writers read month values in a daily run as in a monthly one.
//
// The daily setup clears every sum on the first day of a month and takes
// the month-start copies there, before the day's own resets; daymon only
// adds to them and reads them.  Each sum has the name of the step variable
// it sums.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Daysum {
    // By river node, cfs summed over the days.
    Arr1<float> river{maxsta};
    Arr1<float> avail{maxsta};
    Arr1<float> avinp{maxsta};
    Arr1<float> gw2riv{maxsta};
    Arr1<float> gw2gw{maxsta};
    Arr2<float> qdiv{maxacc, maxsta};
    // By entry of the structure-node list: the returns and depletions that
    // arrived (the day's slot of the daily rings).
    Arr1<float> retd{maxrtnst};
    Arr1<float> depld{maxrtnst};

    // By diversion structure switched on (by its users for divreq), cfs.
    Arr1<float> rtnstr{maxdiv};
    Arr1<float> cuacc{maxuse};
    Arr1<float> cuacc2{maxuse};
    Arr1<float> soilx{maxdiv};
    Arr1<float> soilx2{maxdiv};
    Arr1<float> divreq{maxuse};

    // By well structure, cfs.
    Arr1<float> divreqw{maxdivw};
    Arr1<float> divmonw{maxdivw};
    Arr1<float> rtnstrw{maxdivw};
    Arr1<float> salvw{maxdivw};
    Arr1<float> rivdepw{maxdivw};
    Arr1<float> cuaccw{maxdivw};
    Arr1<float> cuacc2w{maxdivw};
    Arr1<float> soilxw{maxdivw};
    Arr1<float> soilx2w{maxdivw};

    // By instream station and by reach entry, cfs.
    Arr1<float> flowrq{maxifr};
    Arr1<float> ifrrch{maxirc};

    // By reservoir: evaporation and seepage, af; the seepage that never
    // comes back (plancom.rtnstrr), cfs; the accounting columns, af.
    Arr1<float> evap{maxres};
    Arr1<float> sepres{maxres};
    Arr1<float> rtnstrr{maxres};
    Arr2<float> qres{maxacc, maxres};
    // By account, af: every column but the two states, qrStart and
    // qrFillLimit, which take the month-start copies below.
    Arr2<float> accr{maxacc, maxown};

    // By operating rule, cfs.
    Arr1<float> divo{maxopr};

    // By plan, cfs.
    Arr1<float> pdem{maxplan};
    Arr1<float> pdemT{maxplan};
    Arr1<float> psuply{maxplan};
    Arr1<float> psuplyT{maxplan};
    Arr1<float> pevap{maxplan};
    Arr1<float> pwelpr{maxplan};
    Arr1<float> pplnuse{maxplan};
    Arr1<float> pdivp{maxplan};
    Arr1<float> plnwsrc{maxplan};

    // The target release of each reservoir as the days before this one left
    // it, cfs: the target release runs on over the days of a month (only
    // the monthly reset clears it), so a day's own is what it grew by.
    Arr1<float> tarrel{maxres};

    // Month-start copies, af: each reservoir's storage (volint and cursto0
    // of the month) and fill limit (rfillim, the remres of the month), each
    // account's content and fill limit (accr columns qrStart and
    // qrFillLimit), and each plan's storage psto1.
    Arr1<float> cursto{maxres};
    Arr1<float> rfillim{maxres};
    Arr1<float> accrStart{maxown};
    Arr1<float> accrFill{maxown};
    Arr1<float> psto1{maxplan};
};

TAVI_BLOCK(Daysum, daysum)

}  // namespace tav

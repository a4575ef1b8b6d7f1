// The day's results of a daily run: one record per river node (*.b49), per
// reservoir switched on and each of its accounts (*.b50) and per well
// structure (*.b65), with the values of the monthly records worked out from
// the day's values.
#pragma once

#include <cstdint>

namespace tav {

// Writes the records of day daycom.idy of month ind.mon of year ind.iyr;
// after the month's last day, zero records in its day slots up to the 31st.
// maxsta is the size of the node tables.  It reads the day's accounting
// (qdiv, qres, accr and the step accumulators, left as the day's handlers
// and end-of-day processes made them), the day's slot idcyc of the daily
// rings, the day's series (virind, divertd, diverirtd, ifrdemd, diverwd,
// diverirwd; under idaydem the diversions' demand demtot as the daily
// setup left it), cursto0 (the storage at the start of the day) and the
// day's target release (opr1.tarrel less daysum.tarrel).  It changes only
// the node demand table vir2.qdemand, wel.demwmo, callcom.rcallo and the
// work tables of outwrk; the accounting tables keep their acre-feet.
void dayoutr(std::int32_t maxsta);

}  // namespace tav

// The diversion structures of the fixed-format station file (*.dds): one
// record group per structure, each with one water user.
//
// getdiv fills the structure tables (cid.cdivid, name1.divnm, sy1.divnam,
// dv1.*, repx.ireptyp, daycomc.cdividy, daycom.idayd, callcom.icalst), the
// user tables (dv1.idvcom/area/dvaux, dv2.irturn, dv3.diveff/diveffa), the
// owner table (divownc), the diversion return table (dv2.nrtn/irnsta/
// pcttot/idlytb/crtndl), the counts (ind.numdiv, numuse, ndivin, idemsrc,
// numrtn, wel.numdxw) and registers the return nodes in the
// structure-node list.  It needs the control file and the network read
// first.  A file named "-1" means the data set has no diversions.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

// nin: the response file (its next record names the station file in the
// sequential form).  ionly and nwork are not used (the node marks of the
// registration are sized by the network).
void getdiv(std::int32_t nin, std::int32_t ionly, std::int32_t nwork);

// The demand codes of a diversion in a base-flow run (annual demands
// unused, IWR codes taken as historic), with the warnings of reader
// `routine`.
void baseflowCodes(std::string_view routine, std::int32_t& idvcom, const io::Text<12>& id);

}  // namespace tav

// The well structures of the fixed-format well station file (*.wes): one
// record group per well, each with its return and depletion lines.
//
// getwel fills the well tables of block wel (cdividw, divnmw, divnamw,
// idvstaw, idvonw, divcapw, admnw, idvcomw, areaw, diveffw, irturnw,
// dvauxw, idvdivw, idvwel of the diversions), the counts (numdivw, nsupw,
// nsolew, iadmnw, and numdxw for the well-only structures), the daily
// codes (daycomc.cdividyw, daycom.idayw), the well return and depletion
// tables, and registers their nodes in the structure-node list.  It needs
// the control file, the network and the diversions read first.
//
// It also writes the same wells as the free-format family (base name with
// wst, wef, wrf, wde) for the free-format reader; a conversion file whose
// name is an input of the data set is not written.
#pragma once

#include <cstdint>

namespace tav {

// nin: the response file (its next record names the station file in the
// sequential form).  ionly and nwork are not used (the node marks of the
// registration are sized by the network).
void getwel(std::int32_t nin, std::int32_t ionly, std::int32_t nwork);

// Well nw supplements diversion nd (idvdivw, the diversion's idvwel and
// nsupw), or, with nd 0, is a well-only structure (numdxw, nsolew).
// Returns whether it supplements a diversion.
bool tieWell(std::int32_t nw, std::int32_t nd);

}  // namespace tav

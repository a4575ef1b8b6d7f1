// The well structures of the free-format family: the station file (*.wst,
// unit 57), the monthly efficiency file (*.wef, unit 58, laid out as
// *.def), the return file (*.wrf, unit 59) and the depletion file (*.wde,
// unit 60); the last two are read by getrtnw2.
//
// getwel2 fills the well tables of block wel (cdividw, divnmw, divnamw,
// idvstaw, idvonw, divcapw, admnw, idvcomw, areaw, diveffw, diveffwa,
// irturnw, dvauxw, idvdivw, the return and depletion tables and the counts
// numdivw, nsupw, nsolew, iadmnw), the ties idvwel of the diversions and
// the well-only structures in numdxw, daycomc.cdividyw, daycom.idayw and
// sy4.ieffdef for the wells the efficiency file holds; it registers the
// return and depletion nodes in the structure-node list.  It needs the
// control file (iwell, the calendar row sy1.imomo), the network and the
// diversions read first.  With iwell 0 it reads nothing.
//
// The free format is that of the diversion family (io::readFreeEntry).
#pragma once

#include <cstdint>

namespace tav {

// nin, ionly and nwork are not used (the files come from the registry, the
// node marks of the registration are sized by the network).
void getwel2(std::int32_t nin, std::int32_t ionly, std::int32_t nwork);

}  // namespace tav

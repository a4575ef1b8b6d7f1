// The diversion structures of the free-format family: the station file
// (*.dst, unit 54), the monthly efficiency file (*.def, unit 55) and the
// return file (*.drf, unit 59, read by getrtn).
//
// getdiv2 fills the same tables as getdiv (cid.cdivid, name1.divnm,
// sy1.divnam, dv1.*, dv2.irturn and the return table, dv3.diveff/diveffa,
// repx.ireptyp, daycomc.cdividy, daycom.idayd, callcom.icalst, the owner
// pointers of divownc, the counts of ind and wel.numdxw), sets
// sy4.ieffdef for the structures the efficiency file holds, and registers
// the return nodes in the structure-node list.  It needs the control file
// (with the calendar row sy1.imomo) and the network read first.
//
// The family's free format: values separated by blanks or commas, texts
// with blanks in quotes, an entry may run over several records, comments
// and blank records anywhere (io::readFreeEntry).
#pragma once

#include <cstdint>

namespace tav {

// nin, ionly and nwork are not used (the files come from the registry, the
// node marks of the registration are sized by the network).
void getdiv2(std::int32_t nin, std::int32_t ionly, std::int32_t nwork);

}  // namespace tav

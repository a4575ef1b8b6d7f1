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
#include <string_view>

#include "common/array.h"
#include "frame/getfile.h"
#include "io/text.h"

namespace tav {

// nin, ionly and nwork are not used (the files come from the registry, the
// node marks of the registration are sized by the network).
void getdiv2(std::int32_t nin, std::int32_t ionly, std::int32_t nwork);

// A monthly efficiency file of the family (*.def, *.wef), open on unit past
// its top comments: per entry a structure ID and twelve efficiencies,
// January first.  Each ID is found among ids(1..n) by stafind (station
// type itype; a missing one stops); the structure's sy4.ieffdef becomes 1
// and eff(m, structure) the value of the calendar month of study month m
// (a later entry of a structure replaces an earlier one).  An entry that
// cannot be read stops through r; one past the first `limit` stops with
// tooMany and the limit, to the screen too when tooManyToScreen.
void readEfficiencies(std::int32_t unit, const Reader& r, const io::Text<256>& filena, std::int32_t limit,
                      std::string_view tooMany, bool tooManyToScreen, std::int32_t itype,
                      const Arr1<io::Text<12>>& ids, std::int32_t n, Arr2<float>& eff);

}  // namespace tav

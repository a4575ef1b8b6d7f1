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
// with blanks in quotes, an entry may run over several records; a record
// whose first non-blank character is "#" is a comment and may stand
// anywhere, even inside an entry; blank records are skipped the same way.
#pragma once

#include <cstdint>

#include "io/items.h"

namespace tav {

// nin, ionly and nwork are not used (the files come from the registry, the
// node marks of the registration are sized by the network).
void getdiv2(std::int32_t nin, std::int32_t ionly, std::int32_t nwork);

// One entry of a free-format station file, read into items past comment
// and blank records.
//   read: all items read (the rest of the entry's last record is dropped);
//   end:  the data ended before the entry began (end of file, or a record
//         beginning with the end mark);
//   bad:  a value could not be read, the data ended inside the entry, or a
//         record could not be read; the unit is left so that the last
//         record read is the entry's record to show (problemRecord).
// Items an entry leaves out (a "/" or an empty value) keep what they hold:
// the caller clears them first.
enum class FreeEntry { read, end, bad };
FreeEntry readFreeEntry(std::int32_t unit, io::InList items);

}  // namespace tav

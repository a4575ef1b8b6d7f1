// Small services every reader of the data set uses on its sequential text
// files: skip records, skip comment records ("#" in column 1), count the
// stations of a standard monthly file, find a structure by its identifier,
// change the case of a text, and the older open-and-position of the nine
// classic monthly files.
//
// None of them keeps anything between calls.  Each works on a unit its
// caller has opened and writes its messages to the log (ind.nlog) and the
// screen; a stop ends the run with code 1.
//
// A record that begins with character 26 (the end-of-file mark of old
// editors) ends the data of a file even when more records follow.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "frame/idfind.h"
#include "io/format.h"
#include "io/text.h"

namespace tav {

// The end-of-file mark some editors leave as a last record.
using io::endMark;
using io::endsData;

// Reads and discards n records of unit nf (n <= 0: nothing).  At the end of
// the file it says so in the log and returns; a read error stops the run.
void skip(std::int32_t nf, std::int32_t n);

// Skips the comment records at the position of nf and steps back over the
// first record that is not one, so the caller's next read gets it.  At the
// end of the file it returns with the file at its end.  A record beginning
// with the end mark ends the search like a data record: the caller's next
// read meets it.  A read error stops the run.
void skipn(std::int32_t nf);

// Skips comment records between data records.  iocode: 1 a data record
// follows (still unread), 2 end of the data (end of file or a record
// beginning with the end mark), 3 read error (the caller decides).
// Nothing is written to nlog.
void comment(std::int32_t nf, std::int32_t nlog, std::int32_t& iocode);

// As comment, with blank records skipped as well (free-format files): the
// result is 1 when a data record follows (still unread), 2 at the end of
// the data, 3 on a read error.
std::int32_t nextdata(std::int32_t nf, std::int32_t nlog);

// Counts the stations of a standard monthly file positioned at its first
// data record (numx, at most 1001: one year's records are counted until the
// first station ID comes round again), then rewinds it and positions it at
// the first record of year iystr (or of a year-0 record).  Comment records
// among the data records are passed over.  A file whose data begin after
// iystr stops the run.  kind is not printed; filena is
// named in the message.
void count(std::int32_t nlog, std::int32_t nf, std::int32_t& numx, std::int32_t iystr,
           const io::Text<16>& kind, const io::Text<256>& filena);

// ifound = the first i in 1..n with cidlst(i) equal to cidx (all 12
// characters), 0 when none.  A missing ID stops the run unless inoerr is
// not 0; itype is only printed.
void stafind(std::int32_t nlog, std::int32_t inoerr, std::int32_t itype, std::int32_t n,
             std::int32_t& ifound, const io::Text<12>& cidx, const Arr1<io::Text<12>>& cidlst);
// The same over the entries of an index built once (readers that look up
// many IDs): the first entry of the index with the ID.
void stafind(std::int32_t nlog, std::int32_t inoerr, std::int32_t itype, const IdIndex& index,
             std::int32_t& ifound, const io::Text<12>& cidx);

// A pointer table from counts: the count of entry i stands at p(i+1);
// afterwards p(1) = 1 and p(i+1) = p(i) + count, so the entries of i are
// p(i) .. p(i+1)-1, for i = 1..n.
void cumulative(Arr1<std::int32_t>& p, std::int32_t n);

// recout = recin, with the case of its first n characters changed: itype 1
// to lower case, any other value to upper case.
void adjcase(const io::Text<132>& recin, io::Text<132>& recout, std::int32_t n, std::int32_t itype);

// The older open-and-position of a classic monthly file (itype 1..10, see
// chekinLabel): reads the file name from the response file nin, opens it on
// nf, checks its header against the control file's year type and positions
// it at the first record of year iystr.  idummy 1: a dummy (blank) file, nf
// closed.  Stops when the file cannot be opened or does not cover iystr.
void chekin(std::int32_t nin, std::int32_t nf, std::int32_t itype, std::int32_t iystr,
            std::int32_t& idummy);

// The label chekin logs for its file kind (blank outside 1..9).
std::string_view chekinLabel(std::int32_t itype);

}  // namespace tav

// Numbered units: the files of a run, each opened on a unit number and then
// read and written by that number.
//
// Units 5 and 6 are always there: 5 reads the keyboard, 6 writes the screen
// (see console.h).  Every other unit must be opened first.  Reading a unit
// that is not open is a read error; writing one throws io::Error, since it
// is a fault of the program rather than of the data.  A unit opened with
// openNull takes writes and keeps nothing (a log switched off).
//
// Text units are sequential files of records (lines).  A record ends at an
// LF, at a CR and LF, or at a CR alone (the line end of older systems); a
// file converted twice may hold CRs doubled before its LFs, and they end one
// record.  A record read has its line end removed.  After some records
// have been read, backspace steps back over the last ones (at most
// backspaceDepth of them) and rewind goes back to the first.  Writing after
// reading replaces the rest of the file, as writing a sequential file does:
// what followed the position is gone.  Writes go to the file at once
// (buffered, flushed at close and on flush()).
//
// Direct units hold fixed-length binary records, numbered from 1.  Writing
// record n past the end extends the file; records in the gap read as zeros.
// Reading a record past the end is an end of file.  A direct unit is the
// only writer of its file while it is open: it keeps the file's size itself.
//
// Stream units are written as a plain run of bytes: each write appends its
// bytes to the file, with nothing between or around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace io {

enum class Status { ok, end, error };

// How an open treats an existing file:
//   old      the file must exist;
//   fresh    the file must not exist (Fortran's "new");
//   replace  created, or emptied when it exists;
//   unknown  opened when it exists (writes replace it from the position
//            written), created otherwise;
//   scratch  a temporary file without a name, gone at close.
enum class Open { old, fresh, replace, unknown, scratch };

enum class Access { sequential, direct, stream };

constexpr int keyboard = 5;
constexpr int screenUnit = 6;

// A fault of the program's use of the io layer (not of the data).
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opens `path` on `unit`, closing whatever the unit held.  Direct access
// needs the record length in bytes.  Returns false when the file cannot be
// opened; openError() then says why.
bool open(int unit, std::string_view path, Open status, Access access = Access::sequential,
          int recl = 0);
const std::string& openError();
// A unit that takes writes and keeps nothing.
void openNull(int unit);

void close(int unit);
// Closes every unit but the keyboard and the screen.
void closeAll();
bool isOpen(int unit);
// The name the unit was opened with ("" for none, the keyboard, the screen).
const std::string& nameOf(int unit);
void flush(int unit);

// Whether two paths are the same file as the file system sees them: the
// same file on disk when both exist ("./a.xcd", "a.xcd", "data/../a.xcd",
// a link to it), else the same absolute path.  An output that is the same
// file as an input would empty it.
bool sameFile(std::string_view a, std::string_view b);

// ---- sequential text records ----------------------------------------------

// Reads the next record into `rec`; with width > 0 a shorter record is
// padded with blanks to that width (a longer one is kept whole).
Status readRecord(int unit, std::string& rec, std::size_t width = 0);
// The last record read from the unit (for messages that show it).
const std::string& lastRecord(int unit);
// How many records have been read (or written) since the open or the last
// rewind.
long recordsRead(int unit);
// The deepest step back a text unit keeps the place of: one year of the
// historic gage records (a record per gage) and the record after them.
inline constexpr int backspaceDepth = 4096;
// How many of the records read the unit can step back over: all of them,
// or the last backspaceDepth.
long recordsKept(int unit);
// Steps back over the last n records read; n at least recordsRead goes
// back to the first.  A step back past the records kept (recordsKept) is
// an io::Error.
void backspace(int unit, int n = 1);
void rewind(int unit);
// Writes one record.
void writeLine(int unit, std::string_view line);

// ---- direct-access binary records -------------------------------------------

int recordLength(int unit);
// Reads record rec (1-based) into buf (recordLength bytes at most; a
// shorter buf takes the first bytes of the record).  end: the record is
// past the end of the file, or the file ends inside the bytes asked for.
// A record in a gap that a later write left reads as zeros.
Status readDirect(int unit, int rec, std::span<std::byte> buf);
// Writes record rec (1-based); a buf shorter than the record is padded with
// zeros, a longer one is a fault.
void writeDirect(int unit, int rec, std::span<const std::byte> buf);
// Writes records rec, rec + 1, ... in one write: buf holds a whole number
// of records (a month's block of results, say), one after the other.
void writeDirectRecords(int unit, int rec, std::span<const std::byte> buf);
// Reads records rec, rec + 1, ... in one read into buf, a whole number of
// records; end as readDirect's when the file does not hold them all.
Status readDirectRecords(int unit, int rec, std::span<std::byte> buf);

// ---- binary byte streams ----------------------------------------------------

// Appends the bytes to a stream unit.
void writeStream(int unit, std::span<const std::byte> buf);

}  // namespace io

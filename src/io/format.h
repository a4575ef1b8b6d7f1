// Edit-descriptor formats: a record layout written once, as in
// "(a12,a24,a12,i8,f8.0,1x,a12)", and used both to read fixed-column
// records and to write report lines.
//
// Descriptors (case does not matter):
//   Iw  Iw.m           integer
//   Fw.d  Ew.d  Ew.dEe  Dw.d  Gw.d   real (kP before E, D, F and G scales)
//   Aw  A              text (A alone: the length of the item)
//   nX  Tn  TLn  TRn   positioning
//   'text'  "text"     literal text (a doubled quote stands for one)
//   /                  end of the record
//   :                  stop here when no items are left
//   r(...)  rI8 ...    repeat counts on descriptors and groups
//
// Reading (readf / parsef):
//   * a record shorter than the format is read as if padded with blanks;
//   * numeric fields ignore blanks; an all-blank field reads as 0, but a
//     field with no digit in it ("-", "+", ".") is a read error;
//   * Fw.d without a decimal point in the field takes d implied decimals;
//     a sign and an exponent ("1.5E3", "1.5D3", "1.5+3") are accepted;
//   * a character that does not belong in a number is a read error; the
//     result says which field and columns;
//   * Aw into Text<N>: a field wider than N keeps its rightmost N characters,
//     a narrower one is padded with blanks; into std::string: the field as
//     it stands (A alone takes the rest of the record).
//
// Writing (writef / formatf):
//   * a value that does not fit its field fills it with "*";
//   * Fw.d rounds half away from zero on the exact value and keeps the
//     point ("F8.0" of 1.5 is "      2."); a value that rounds to zero is
//     written without a minus sign;
//   * Aw writes the text right-justified in w columns when shorter, its
//     first w characters when longer;
//   * trailing blanks of a written line are kept as the format makes them.
//
// Both: when the items outlast the format, the format starts again from
// the last top-level group (or from its beginning when it has none) on a
// new record, as Fortran's format reversion does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/items.h"
#include "io/units.h"

namespace io {

// A parsed format.  Parsing errors (a malformed format) are programming
// errors and throw std::invalid_argument.
class Format {
public:
    explicit Format(std::string_view layout);
    ~Format();
    Format(Format&&) noexcept;
    Format& operator=(Format&&) noexcept;

    const std::string& layout() const { return layout_; }

    struct Node;  // the parsed descriptor tree (format.cpp)
    const Node& root() const { return *root_; }

private:
    std::string layout_;
    std::unique_ptr<Node> root_;
};

// The parsed form of `layout`, parsed once and kept for later calls.
const Format& format(std::string_view layout);

// Result of a read.
struct ReadResult {
    Status status = Status::ok;
    std::string why;  // read errors: what failed, e.g. `bad integer "1x2" in columns 13-20`

    bool ok() const { return status == Status::ok; }
    bool end() const { return status == Status::end; }
    bool error() const { return status == Status::error; }
};

// ---- fixed-column (formatted) reads -------------------------------------

// Reads the next record(s) of a text unit by the format.
ReadResult readf(int unit, std::string_view layout, InList items);
// Internal read: the format applied to a text held in memory.  A "/" or a
// reversion moves to the next line of `text` (lines split at '\n').
ReadResult parsef(std::string_view text, std::string_view layout, InList items);

// ---- free-format (list-directed) reads ----------------------------------
//
// Values are separated by blanks or commas; texts may be quoted with ' or "
// (a doubled quote inside stands for one) and are otherwise read up to the
// next blank or comma; "r*value" repeats a value r times; an empty value
// between two commas leaves its variable unchanged; a "/" ends the read and
// leaves the remaining variables unchanged.  A read takes as many records as
// it needs and discards the rest of its last record.  Running out of records
// before all items are read is an end of file.
ReadResult readl(int unit, InList items);
ReadResult parsel(std::string_view text, InList items);

// ---- free-format entries -------------------------------------------------
//
// The free-format station files hold one entry per station, which may run
// over several records; a record whose first non-blank character is "#" is
// a comment and may stand anywhere, even inside an entry, and blank records
// are skipped the same way.  A record beginning with the end mark
// (character 26, left by old editors) ends the data of a file even when
// more records follow.
inline constexpr char endMark = '\x1a';
inline bool endsData(std::string_view rec) { return !rec.empty() && rec.front() == endMark; }

// One entry of a free-format station file, read into items past comment
// and blank records, in one pass over its records.
//   read: all items read (the rest of the entry's last record is dropped);
//   end:  the data ended before the entry began (end of file, or a record
//         beginning with the end mark);
//   bad:  a value could not be read, the data ended inside the entry, or a
//         record could not be read; the unit is left so that the last
//         record read is the entry's record to show.
// Items an entry leaves out (a "/" or an empty value) keep what they hold:
// the caller clears them first.
enum class FreeEntry { read, end, bad };
FreeEntry readFreeEntry(int unit, InList items);

// ---- edit-descriptor writes ----------------------------------------------

// Writes the record(s) the format makes to a text unit.
void writef(int unit, std::string_view layout, OutList items);
// Internal write: the record(s), joined by '\n' when there are several.
std::string formatf(std::string_view layout, OutList items);
// The same by the general edits alone, without the quick ones of the most
// common fields (Fw.d, Iw): what the quick edits must match.
std::string formatfGeneral(std::string_view layout, OutList items);

// ---- free-format (list-directed) writes -----------------------------------
//
// One rendering, used for every free-format line of the program:
//   * texts are written as they stand (a Text<N> with all N characters);
//   * a number is preceded by one blank unless the line so far already ends
//     in a blank; a line that starts with a number starts with one blank;
//   * integers with as many digits as they need;
//   * reals with up to 7 significant digits (4-byte) or 15 (8-byte), in
//     fixed notation when 0.001 <= |x| < 10^7 (10^15 for 8-byte) and in
//     exponent notation ("1.234568E+08") otherwise; trailing zeros after the
//     point are dropped but one digit stays ("2.0", "0.5", "0.0").
void writel(int unit, OutList items);
std::string formatl(OutList items);

}  // namespace io

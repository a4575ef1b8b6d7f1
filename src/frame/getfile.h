// Finding and opening the data files of a data set.
//
// A reader takes the name of its file from the registry slot of its file
// type (a keyword response file) or as the next record of the response
// file (the older sequential list).  A name beginning "-1" means the data
// set has no such file.  The response file's directory goes in front of a
// name that has none, and the file is opened as an existing one.
//
// The stops name the reader ("Datinp", "GetRes", ...):
//   "  <Routine>; Problem opening file: <name>"
//   " <Routine>; Problem. End of file # <unit> encountered"
//   " <Routine>; Problem reading file # <unit>" and the record
// and end the way that reader ends its stops.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "io/text.h"

namespace tav {

// How a reader reports the problems with its files.
struct Reader {
    std::string_view name;        // as its messages name it: "Datinp", "GetDiv", ...
    void (*stop)() = nullptr;     // how its stops end (never returns); nullptr: stopin(name)
    bool block = true;            // its file messages open a message block
    std::string_view fileLead = "   File name: ";  // what introduces a file name
};

[[noreturn]] void stopReader(const Reader& r);

// The name of the data file of registry slot `slot` into filena (whole:
// names are never cut).
void getfile(const Reader& r, std::int32_t iin, std::int32_t slot, io::Text<256>& filena);

// Whether a name says the data set has no such file.
inline bool nofile(const io::Text<256>& filena) { return filena.view().starts_with("-1"); }

// Puts the directory in front of filena, opens it on unit as an existing
// file and writes four blanks and the name to the log.
void openfile(const Reader& r, std::int32_t unit, io::Text<256>& filena);

// The file of registry slot `slot` (its name into filena), when the data
// set names one: a rule and `heading` to the log, then the file opened on
// unit and positioned past its top comments.  False, and nothing written,
// when the data set has none.
bool openSlot(const Reader& r, std::int32_t unit, std::int32_t slot, std::string_view heading,
              io::Text<256>& filena);

// Closes those of the units that are open.
void closeUnits(std::initializer_list<std::int32_t> units);

// The stop of a reader that met the end of a file where it needed more.
[[noreturn]] void endOfFile(const Reader& r, std::int32_t unit, const io::Text<256>& filena);
// The stop of a reader that could not read a record of a file.
[[noreturn]] void readError(const Reader& r, std::int32_t unit, const io::Text<256>& filena);

// The integer part (truncated toward zero) of a real read from the data
// set where the program needs an integer: a count, a code or a switch.  A
// value beyond the integers stops the run after the lines
//   "  <Routine>; Problem <what> = <value>"
//   "          is beyond the range of an integer (-2147483648 to 2147483647)"
// where `what` names the key or the field the value came from.
std::int32_t intValue(const Reader& r, float x, std::string_view what);

// The same for readers whose stops are the plain "Stopped in <Routine>".
inline void getfile(std::string_view routine, std::int32_t iin, std::int32_t slot, io::Text<256>& filena) {
    getfile(Reader{routine}, iin, slot, filena);
}
inline void openfile(std::string_view routine, std::int32_t unit, io::Text<256>& filena) {
    openfile(Reader{routine}, unit, filena);
}
[[noreturn]] inline void endOfFile(std::string_view routine, std::int32_t unit, const io::Text<256>& filena) {
    endOfFile(Reader{routine}, unit, filena);
}
[[noreturn]] inline void readError(std::string_view routine, std::int32_t unit, const io::Text<256>& filena) {
    readError(Reader{routine}, unit, filena);
}

}  // namespace tav

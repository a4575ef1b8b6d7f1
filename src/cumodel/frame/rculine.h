// The response file (*.rcu): one input file per line, tagged with its
// file type, in the forms
//   type = name      (blanks around "=" free; the name may be quoted "...")
//   name, type
// with "#" starting a comment.
#pragma once

#include <span>
#include <string_view>

#include "cumodel/data/files.h"
#include "io/text.h"

namespace cu {

// A file type: its short keyword (the extension of its files), its long
// keyword, the file name it sets and its label in the log.
struct RcuType {
    const char* key;
    const char* name;
    Fname Files::*var;
    const char* label;
};

// The 29 file types, in the order in which a type is looked up.
std::span<const RcuType> rcutypes();
// The row of a type, by either keyword (exact); nullptr when unknown.
const RcuType* rcutype(std::string_view type);

// Splits one line into the file name and the type; a comment line gives
// the type "comment_line", a line of neither form a blank type.  A type or
// name shorter than two characters, or a comma with nothing after it,
// stops the run.
void rculine(std::string_view line, Fname& name, io::Text<60>& type);
// The same without the stop: false (and a blank name and type) for a line
// rculine would stop on.
bool rcusplit(std::string_view line, Fname& name, io::Text<60>& type);

// Reads the response file (open on nrcu) to its end and stores the names
// of the types it knows, each in the log.
void rcuread();

}  // namespace cu

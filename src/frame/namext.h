// File names from the base name: the name of an output file (base name and
// extension) and the directory of the base name.
//
// Both "\" and "/" separate directories.  A name's extension begins at the
// first "." of its last component, so "..\run\basin" and "../v1.2/x" have
// none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

inline bool isPathSep(char c) { return c == '\\' || c == '/'; }

// Position (0-based) just past the directory part of `name`: 0 when it has
// none.
std::size_t dirEnd(std::string_view name);
// Position (0-based) where the stem of `name` ends: its first blank, or the
// first "." of its last component, or its length.
std::size_t stemEnd(std::string_view name);
// Whether the last component of the name (up to its first blank) holds a ".".
bool hasExtension(std::string_view name);

// filena = the stem of filbas, "." and ext.  A stem of maxfn characters
// gets no extension.
void namext(std::int32_t maxfn, const io::Text<256>& filbas, std::string_view ext,
            io::Text<256>& filena);

// The response file of base name filbas: the base name with the extension
// "rsp", or the base name itself when it has an extension of its own.
void rspname(const io::Text<256>& filbas, io::Text<256>& rsp);

// fpath1 = the directory of filbas, its last separator included (blank when
// it has none).  The stem must be 1 to 8 characters, or the run stops.
void getpath(std::int32_t maxfn, const io::Text<256>& filbas, io::Text<256>& fpath1);

// Puts the directory fpath1 in front of an input file name that has no
// directory of its own; a name "-1" (no file) is left alone.  What follows
// two blanks in the name is a remark and is dropped.  The name without its
// directory and extension must be 1 to 12 characters, and the whole name
// at most maxfn, or the run stops.
void putpath(std::int32_t maxfn, io::Text<256>& filrsp, const io::Text<256>& fpath1);

}  // namespace tav

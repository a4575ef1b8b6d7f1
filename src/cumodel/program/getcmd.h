// The command line of drumlex.
#pragma once

#include <string>

namespace cu {

// The arguments, separated by one blank, cut to `length` characters;
// blanks when there are none.  Each argument is taken whole: the main
// program finds a base name too long for its files from what it gets.
void getcmd(std::string& text, int length);

}  // namespace cu

// Passing over the lines of an input file that hold no data.
#pragma once

namespace cu {

// Positions an open file at its next line whose first non-blank character
// is not "#", passing over comment and blank lines.  At the end of the
// file it returns with the file at its end.
void skipcom(int unit);

// Reads n lines and discards them; an end of the file before them stops
// the run with a message naming the file.
void skiplin(int unit, int n);

}  // namespace cu

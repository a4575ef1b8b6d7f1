/*
 * Returns exactly `length` characters, cut or blank-padded, with a negative length taken as 0.
 */
#include "cumodel/program/getcmd.h"

#include "io/console.h"

namespace cu {

void getcmd(std::string& text, int length) {
    text = io::commandLine();
    text.resize(std::size_t(length < 0 ? 0 : length), ' ');
}

}  // namespace cu

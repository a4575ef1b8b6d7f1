/*
 * Throws the std::out_of_range behind checkIndex in checked builds; which counts the dimensions
 * from 1.
 */
#include "io/array.h"

namespace io {

void indexFault(int which, int i, const Dim& d) {
    throw std::out_of_range("array index " + std::to_string(which) + " is " + std::to_string(i) +
                            ", outside " + std::to_string(d.lo) + ".." + std::to_string(d.hi));
}

}  // namespace io

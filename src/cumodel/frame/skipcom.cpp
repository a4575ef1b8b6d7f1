#include "cumodel/frame/skipcom.h"

#include <cstdint>
#include <string>

#include "cumodel/data/limits.h"
#include "cumodel/frame/cumsg.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

void skipcom(int unit) {
    for (;;) {
        // A free-format read of one character passes over blank lines and
        // leading blanks: it takes the first non-blank character of the line.
        io::Text<1> c;
        if (!io::readl(unit, {c}).ok()) return;
        if (c.at(1) != '#') break;
    }
    io::backspace(unit);
}

void skiplin(int unit, int n) {
    std::string line;
    for (int k = 1; k <= n; ++k) {
        if (io::readRecord(unit, line) != io::Status::ok)
            custop({listed({"Skiplin; end of file ", io::nameOf(unit), " after", std::int32_t(k - 1), " of",
                            std::int32_t(n), " lines to skip"})});
    }
}

}  // namespace cu

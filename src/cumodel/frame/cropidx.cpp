/*
 * Finds a crop's number by scanning from 1, so the first of two equal names wins, and cuts a
 * name's extension at its last separator.
 */
#include "cumodel/frame/cropidx.h"

#include <string_view>

#include "cumodel/data/crops.h"

namespace cu {

int cropidx(const io::Text<30>& name) {
    for (int c = 1; c <= crops.ncrop; ++c)
        if (crops.cpname(c) == name) return c;
    return 0;
}

io::Text<10> cropext(const io::Text<30>& name) {
    const std::string_view v = name.view();
    const std::size_t at = v.find_last_of("._");
    if (at == std::string_view::npos) return {};
    return io::Text<10>(v.substr(at + 1, 10));
}

}  // namespace cu

// Names kept as six words of four characters, the way the report writers
// print them (6A4): word k of station i is a(k, i).
#pragma once

#include <string>
#include <string_view>

#include "common/array.h"
#include "io/text.h"

namespace tav {

inline void setWords(Arr2<io::Text<4>>& a, int i, std::string_view name) {
    const io::Text<24> n(name);
    for (int k = 1; k <= 6; ++k) a(k, i) = n.sub(std::size_t(4 * k - 3), std::size_t(4 * k));
}

inline std::string words(const Arr2<io::Text<4>>& a, int i) {
    std::string s;
    for (int k = 1; k <= 6; ++k) s += a(k, i).view();
    return s;
}

// The same name as one text of 24 characters.
inline io::Text<24> name24(const Arr2<io::Text<4>>& a, int i) { return io::Text<24>(words(a, i)); }

}  // namespace tav

// The small pieces every reader's messages are made of: a text as a
// string, and integers in the fixed widths the log and check-file lines
// give them ("(i5)" of 42 is "   42").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/format.h"
#include "io/text.h"

namespace tav {

inline std::string text(std::string_view s) { return std::string(s); }
// All N characters of t, trailing blanks included.
template <std::size_t N>
std::string text(const io::Text<N>& t) { return std::string(t.view()); }

// The fixed lines of a report, one record per format of the list (formats
// without items, such as "('Reservoir Account Summary')" or "()").
template <std::size_t N>
void writeLines(std::int32_t nf, const std::string_view (&formats)[N]) {
    for (std::string_view f : formats) io::writef(nf, f, {});
}

inline std::string i4(std::int32_t v) { return io::formatf("(i4)", {v}); }
inline std::string i5(std::int32_t v) { return io::formatf("(i5)", {v}); }
inline std::string i8(std::int32_t v) { return io::formatf("(i8)", {v}); }

}  // namespace tav

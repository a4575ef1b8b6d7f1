// The records of a water-right list (*.xwr), of an output-request file
// (*.xou) and of a dimension table, cut at their columns, so that a test can
// assert what a record holds apart from a kept file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/testkit.h"

namespace tav {

// One record; the texts without their blanks around.
struct XwrRecord {
    std::string rank, id, type, admin, onOff, str1, str2, amount, unit, name, strName1, strName2, t, k;
    std::size_t width = 0;  // 120 without structure names, 146 with, 180 with a second structure
};

// Columns from..to (1-based) of a line, trimmed; "" past its end.
inline std::string columns(std::string_view line, std::size_t from, std::size_t to) {
    if (line.size() < from) return "";
    std::string_view f = line.substr(from - 1, to - from + 1);
    const std::size_t b = f.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    const std::size_t e = f.find_last_not_of(' ');
    return std::string(f.substr(b, e - b + 1));
}

inline XwrRecord xwrRecord(std::string_view line) {
    const auto c = [&](std::size_t from, std::size_t to) { return columns(line, from, to); };
    return {c(1, 8),     c(10, 21),   c(23, 30),   c(35, 46),   c(47, 54),   c(57, 68),   c(70, 81),
            c(82, 93),   c(95, 95),   c(97, 120),  c(123, 146), c(149, 172), c(173, 176), c(177, 180),
            line.size()};
}

// The lines below the column header of a list, the blank lines between
// runs of rules and rights included.
inline std::vector<std::string> xwrLines(std::string_view text) {
    const std::vector<std::string> all = testkit::lines(text);
    std::size_t i = 0;
    while (i < all.size() && !all[i].starts_with("#_______")) ++i;
    return i + 2 <= all.size() ? std::vector<std::string>(all.begin() + std::ptrdiff_t(i + 2), all.end())
                               : std::vector<std::string>{};
}

// The records of an output-request file below its column header, each as
// its ID, type code and switch ("D1 DIV 0"; the end mark "-999  ").
inline std::vector<std::string> xouRecords(std::string_view text) {
    const std::vector<std::string> all = testkit::lines(text);
    auto r = std::find(all.begin(), all.end(), "#b----------eb-----------------------eb-exb---e");
    std::vector<std::string> out;
    if (r == all.end()) return out;
    for (++r; r != all.end(); ++r)
        out.push_back(columns(*r, 1, 12) + " " + columns(*r, 39, 41) + " " + columns(*r, 43, 47));
    return out;
}

// The rows of the dimension table of a log (below its heading of 8 lines
// from the form feed on).
inline std::vector<std::string> dimensionRows(std::string_view log) {
    const std::vector<std::string> all = testkit::lines(log);
    const auto ff = std::find(all.begin(), all.end(), "\f");
    if (all.end() - ff < 8) return {};
    // The rows, up to what the log receives after the table.
    const auto end = std::find_if(ff + 8, all.end(), [](const std::string& l) { return !l.starts_with("   "); });
    return std::vector<std::string>(ff + 8, end);
}

}  // namespace tav

// Small builders of the data files that the reader tests write.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/array.h"
#include "common/common.h"
#include "frame/getfn.h"
#include "input/daydata.h"
#include "input/getrin.h"
#include "io/stop.h"
#include "testkit/testkit.h"
#include "io/format.h"
#include "io/text.h"

namespace tav {

using testkit::lines;
using testkit::repeat;

// Elements from..n of an array.
template <class T>
std::vector<T> column(const Arr1<T>& a, int n, int from = 1) {
    std::vector<T> v;
    for (int i = from; i <= n; ++i) v.push_back(a(i));
    return v;
}

// A record of the river network: the node, named after its ID, and the
// node downstream (blank for an outlet).
inline std::string node(std::string_view id, std::string_view down) {
    return io::formatf("(a12,a24,a12,14x,f8.0)",
                       {io::Text<12>(id), io::Text<24>("node " + std::string(id)), io::Text<12>(down), 0.f}) +
           "\n";
}

// Reads the network `text` (as net.rin, the registered network file) into
// the model; a network that stops the read fails the test.
inline void readNetwork(const std::string& text) {
    ind.infile = 1;
    charx.filreg(slotRiverNetwork) = "net.rin";
    testkit::writeFile("net.rin", text);
    try {
        getrin(1, 0);
    } catch (const io::StopRun&) {
        ADD_FAILURE() << "the network of the test stopped the read";
    }
}

// A record of a daily file, as the program's own files hold it: the
// values of days 1, 2, ... (one value: every day), the others 0, and the
// month's total.
inline std::string dailyLine(int year, int month, std::string_view id, std::vector<float> v) {
    if (v.size() == 1) v.resize(31, v.front());
    v.resize(31, 0.0f);
    float total = 0;
    for (float x : v) total += x;
    return io::formatf(dailyRecord, {std::int32_t(year), std::int32_t(month), io::Text<12>(id), io::seq(v.data(), 31),
                                     total * 1.9835f}) +
           "\n";
}

}  // namespace tav

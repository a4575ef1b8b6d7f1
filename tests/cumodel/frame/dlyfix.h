// Fixtures of the daily-method tests: the daily climate files, written the
// way the files hold them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cutest {

// The value of station k (1-based in the file's list) on a day.
using Dayval = std::function<float(int k, int year, int month, int day)>;

// A daily climate file of the years yr1 .. yr2: its header, then a record
// per year, month and station (31 values each, days past the month's end
// too).
std::string dlyclim(int yr1, int yr2, const std::vector<std::string>& ids, const Dayval& v);

// A value the same on every day.
Dayval every(float v);

}  // namespace cutest

// Runs of drumlex in tests: of cumain in this process, or of the built
// program in its own, with what it shows and its exit status; and runs of
// the built tavilent on what drumlex hands over to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cutest {

struct Run {
    int status = 0;
    std::string out, err;
};

// One run of cumain in this process.
Run cumainRun(std::string_view commandLine, std::string keyboard = "");

// One run of the built drumlex in the working directory.
Run drumlex(const std::vector<std::string>& args, std::string_view keyboard = "");
// One run of the built tavilent there, which reads the files drumlex
// writes for it.
Run tavilent(const std::vector<std::string>& args);

}  // namespace cutest

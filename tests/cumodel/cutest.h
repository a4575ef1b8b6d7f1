// Test helpers of drumlex: a fresh data model and io layer per test, and
// the three console streams captured.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/stop.h"
#include "testkit/testkit.h"

namespace cutest {

using testkit::readFile;
using testkit::writeFile;

bool contains(std::string_view text, std::string_view part);

// Base of the tests: a scratch directory, standard output and the keyboard
// (testkit's console) and standard error captured, the data reset before
// and after.
class CuTest : public testkit::IoTest {
protected:
    CuTest();
    ~CuTest() override;
    std::string out() const { return console.screen(); }
    std::string err() const { return err_.str(); }
    // Runs fn and returns the exit status of the stop it ends with (-1 when
    // it returns).
    template <class F>
    int stops(F fn) {
        try {
            fn();
        } catch (const ::io::StopRun& s) {
            return s.code;
        }
        return -1;
    }
    // Opens `text`, written to `name`, on a unit.
    void openText(int unit, const std::string& name, std::string_view text);

private:
    std::ostringstream err_;
};

}  // namespace cutest

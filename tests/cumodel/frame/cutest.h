// Test helpers of drumlex: a fresh data model and io layer per test, and
// the three console streams captured.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/stop.h"
#include "testkit/testkit.h"

namespace cutest {

using testkit::readFile;
using testkit::writeFile;

bool contains(std::string_view text, std::string_view part);
// `text` with the first `from` in it replaced by `to` (a failure when it
// lacks one).
std::string replaced(std::string text, const std::string& from, const std::string& to);
// The lines of `text` that begin with `lead`.
std::vector<std::string> starting(const std::string& text, const std::string& lead);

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
    void clearErr() { err_.str(""); }

private:
    std::ostringstream err_;
};

// Base of the tests of an input reader: the log open on run.log, and the
// reader's files written under the names the response file would give.
class CuRead : public CuTest {
protected:
    CuRead();
    // What the log holds so far.
    std::string log();
    // Writes `text` as scen.<key> and names it for the response-file type
    // `key`.
    void input(std::string_view key, std::string_view text);
    // A fresh start for the next case of a table: the data reset, the
    // screens and the log emptied.
    void again();
};

}  // namespace cutest

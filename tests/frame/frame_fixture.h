// A fresh data model with the log on a file of the scratch directory.
#pragma once

#include <string>

#include "common/common.h"
#include "io/stop.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {

class FrameTest : public testkit::IoTest {
protected:
    FrameTest() {
        resetModel();
        io::open(ind.nlog, "run.log", io::Open::replace);
        io::open(ind.nchk, "run.chk", io::Open::replace);
    }
    ~FrameTest() override { resetModel(); }

    std::string log() {
        if (io::isOpen(ind.nlog)) io::flush(ind.nlog);
        return testkit::readFile(dir.path() / "run.log");
    }
    bool logHas(const std::string& part) { return log().find(part) != std::string::npos; }
    // What the check file holds so far.
    std::string chk() {
        if (io::isOpen(ind.nchk)) io::flush(ind.nchk);
        return testkit::readFile(dir.path() / "run.chk");
    }

    // A fresh log and screen, for the next case of a table (a stop closes
    // every unit).
    void fresh() {
        io::closeAll();
        io::open(ind.nlog, "run.log", io::Open::replace);
        io::open(ind.nchk, "run.chk", io::Open::replace);
        console.clear();
    }

    // Writes a file and opens it on a unit.
    static void openText(const std::string& name, const std::string& text, int unit) {
        testkit::writeFile(name, text);
        ASSERT_TRUE(io::open(unit, name, io::Open::old));
    }

    // The record the next read of a unit gets, or eof.
    static inline const std::string eof = "<end of file>";
    static std::string next(int unit) {
        std::string rec;
        return io::readRecord(unit, rec) == io::Status::ok ? rec : eof;
    }

    // Runs f and returns the code it stopped with (-1: no stop).
    template <class F>
    static int stopCode(F f) {
        try {
            f();
        } catch (const io::StopRun& s) {
            return s.code;
        }
        return -1;
    }
};

}  // namespace tav

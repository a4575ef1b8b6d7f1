// A fresh data model with the log on a file of the scratch directory.
#pragma once

#include <string>

#include "common/common.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {

class FrameTest : public testkit::IoTest {
protected:
    FrameTest() {
        resetModel();
        io::open(ind.nlog, "run.log", io::Open::replace);
    }
    ~FrameTest() override { resetModel(); }

    std::string log() {
        if (io::isOpen(ind.nlog)) io::flush(ind.nlog);
        return testkit::readFile(dir.path() / "run.log");
    }
};

}  // namespace tav

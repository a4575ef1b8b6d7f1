/*
 * Gives each test a freshly reset data model and a captured error screen, and puts input text on
 * units.
 */
#include "cutest.h"

#include "cumodel/cudata.h"
#include "io/console.h"
#include "io/units.h"

namespace cutest {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

CuTest::CuTest() {
    cu::resetData();
    io::setErrorScreen(&err_);
}

CuTest::~CuTest() {
    // err_ dies with this object, so the io layer must drop its pointer first.
    io::setErrorScreen(nullptr);
    io::setCommandLine("");
    cu::resetData();
}

void CuTest::openText(int unit, const std::string& name, std::string_view text) {
    writeFile(name, text);
    ASSERT_TRUE(io::open(unit, name, io::Open::old));
}

}  // namespace cutest

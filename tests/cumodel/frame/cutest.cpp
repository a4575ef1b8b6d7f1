/*
 * Gives each test a clean start and takes the traces of it away again. The constructor resets the
 * data and turns standard error into a string, and the destructor undoes both. The reader fixture
 * adds a log on run.log, which must be open before a reader reports anything.
 */
#include "cumodel/frame/cutest.h"

#include "cumodel/data/cudata.h"
#include "cumodel/data/limits.h"
#include "cumodel/frame/rculine.h"
#include "io/console.h"
#include "io/units.h"

namespace cutest {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The failed check does not end the test, so a missing `from` has to be handled here: the text
    // comes back unchanged.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::vector<std::string> starting(const std::string& text, const std::string& lead) {
    std::vector<std::string> r;
    for (const std::string& l : testkit::lines(text))
        if (l.starts_with(lead)) r.push_back(l);
    return r;
}

CuTest::CuTest() {
    cu::resetData();
    io::setErrorScreen(&err_);
}

CuTest::~CuTest() {
    // The io layer must let go of err_ before that stream is destroyed.
    io::setErrorScreen(nullptr);
    io::setCommandLine("");
    cu::resetData();
}

void CuTest::openText(int unit, const std::string& name, std::string_view text) {
    writeFile(name, text);
    ASSERT_TRUE(io::open(unit, name, io::Open::old));
}

CuRead::CuRead() { EXPECT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace)); }

std::string CuRead::log() {
    // Records still in the buffer would be missing from the file read next.
    if (io::isOpen(cu::nlog)) io::flush(cu::nlog);
    return readFile("run.log");
}

void CuRead::input(std::string_view key, std::string_view text) {
    const cu::RcuType* t = cu::rcutype(key);
    ASSERT_NE(t, nullptr) << key;
    const std::string name = "scen." + std::string(key);
    writeFile(name, text);
    // The table entry holds a pointer to the member of cu::files that keeps this type's name.
    cu::files.*t->var = name;
}

void CuRead::again() {
    cu::resetData();
    console.clear();
    clearErr();
    io::closeAll();
    EXPECT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
}

}  // namespace cutest

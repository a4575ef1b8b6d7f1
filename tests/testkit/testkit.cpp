#include "testkit/testkit.h"

#include <atomic>
#include <fstream>
#include <random>

#include "io/console.h"
#include "io/units.h"

namespace testkit {

ScratchDir::ScratchDir() {
    // Unique across the test processes that ctest runs side by side.
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (;;) {
        std::ostringstream name;
        name << "tavi-test-" << std::hex << rd() << rd();
        dir_ = base / name.str();
        if (fs::create_directory(dir_)) break;
    }
    previous_ = fs::current_path();
    fs::current_path(dir_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
}

Console::Console(std::string keyboard) : in_(std::move(keyboard)) {
    io::setScreen(&out_);
    io::setKeyboard(&in_);
}

Console::~Console() {
    io::setScreen(nullptr);
    io::setKeyboard(nullptr);
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, std::string_view text) {
    std::ofstream f(p, std::ios::binary);
    f.write(text.data(), std::streamsize(text.size()));
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t b = 0;
    while (b < text.size()) {
        std::size_t e = text.find('\n', b);
        if (e == std::string_view::npos) e = text.size();
        std::string_view l = text.substr(b, e - b);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        out.emplace_back(l);
        b = e + 1;
    }
    return out;
}

std::string lines(std::initializer_list<std::string_view> ls) {
    std::string s;
    for (std::string_view l : ls) (s += l) += '\n';
    return s;
}

std::string repeat(std::string_view s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

fs::path dataFile(std::string_view name) { return fs::path(TAVI_TEST_DATA) / name; }

IoTest::IoTest() { io::closeAll(); }
IoTest::~IoTest() { io::closeAll(); }

}  // namespace testkit

#include "frame/messages.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

constexpr int nf = 11;

class Messages : public FrameTest {};

TEST_F(Messages, TheProblemRecordIsTheFirstOfTheReadOrTheOldestKept) {
    // More records than a unit keeps the place of: a read that took more
    // shows the oldest record still kept, and the first record of the file
    // can always be shown.
    constexpr long total = io::backspaceDepth + 3;
    std::string text;
    for (long i = 1; i <= total; ++i) text += "r" + std::to_string(i) + "\n";
    struct Case {
        long back;
        std::string shown;
    } cases[] = {
        {0, "r" + std::to_string(total)},
        {2, "r" + std::to_string(total - 2)},
        {total - 1, "r1"},
        {total + 5, "r1"},
        {total - 2, "r4"},  // back over depth + 1 records: only depth are kept
        {io::backspaceDepth - 1, "r4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        fresh();
        openText("many.txt", text, nf);
        std::string rec;
        while (io::readRecord(nf, rec) == io::Status::ok) {
        }
        EXPECT_TRUE(problemRecord("Test", nf, "many.txt", 256, c.back));
        EXPECT_EQ(testkit::lines(log()).back(), c.shown);
    }
}

}  // namespace
}  // namespace tav

// Runs of the built drumlex, as a batch caller sees them: its exit status,
// standard output, standard error and log.
#include <filesystem>
#include <string>

#include "cutest.h"
#include "runs.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::drumlex;
using cutest::readFile;
using cutest::writeFile;

// The title line of a run, written to standard error and, with the scenario name after it, at the
// head of the log. It is compared in full, so a change of the program's title has to be made here
// too.
const std::string banner = "Drumlex Version 12.14  07/06/07 11:11PM\n";

class Drumlex : public cutest::CuTest {
protected:
    // Lays out a control file and the response file that names it, both under the base name scen.
    // No type but ccu is named, so a method that needs another input stops for want of it.
    void scenario(const std::string& ccu) {
        writeFile("scen.rcu", "# scenario\nscen.ccu, ccu\n");
        writeFile("scen.ccu", ccu);
    }
};

// With no scen.rcu written the run ends before its title line, so standard error stays empty. The
// log is created even so and repeats the message.
TEST_F(Drumlex, NoResponseFile) {
    const cutest::Run r = drumlex({"scen"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Response file not found.  Exiting program\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile("scen.log"), "Response file not found.  Exiting program\n");
}

TEST_F(Drumlex, ThePromptTakesTheNameWithoutItsTrailingBlanks) {
    // The typed line has three blanks after scen. The echo ends right after the name and the log
    // is scen.log, so the blanks are in neither.
    const cutest::Run r = drumlex({}, "scen   \n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, " Enter base name?\n 4 scen\nResponse file not found.  Exiting program\n");
    EXPECT_TRUE(fs::exists("scen.log"));
}

TEST_F(Drumlex, OnlyTheFirstArgumentCounts) {
    scenario("T1\nT2\nT3\n1990 1991\n2\n");
    const cutest::Run r = drumlex({"scen", "other", "-x"});
    EXPECT_EQ(r.err, banner);
    // Method 2 goes on to look for a file this scenario does not name, so the test compares just
    // the start of the output and leaves the exit status alone.
    EXPECT_TRUE(r.out.starts_with("Reading response file\nReading Control File\n")) << r.out;
    EXPECT_TRUE(readFile("scen.log").starts_with(banner + "Scenario name: scen "));
    EXPECT_FALSE(fs::exists("other.log"));
}

TEST_F(Drumlex, ANumberedError) {
    scenario("T1\nT2\nT3\n1990 1991\n1\n 1\none\n");
    const cutest::Run r = drumlex({"scen"});
    EXPECT_EQ(r.status, 1);
    const std::string text = "Scenario Control File problem with effective rainfall flag";
    // The message is a fixed field of 100 characters: this text has 58, so 42 blanks follow it
    // before the line ends.
    const std::string lines = " error encountered - program aborted\n Error 18. ->  " + text +
                              std::string(100 - text.size(), ' ') + "\n";
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\n" + lines);
    EXPECT_TRUE(readFile("scen.log").ends_with(lines));
}

TEST_F(Drumlex, MethodTwoReadsOnlyTheFirstSection) {
    // After the method the file holds nothing the first section could read.
    scenario("# other uses\nT1\nT2\nT3\n1990 1991\n2\nnot a line of the control file\n");
    const cutest::Run r = drumlex({"scen"});
    EXPECT_EQ(r.status, 1);
    // Reaching the summary and stopping for the missing oth file shows that the stray last line
    // was not read: a reader that went on to it would have stopped earlier, with a control file
    // error.
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\nStarting summary of other uses\n"
                     "No file of type oth (OtherUses) is named in the response file scen.rcu\n");
}

TEST_F(Drumlex, TheExampleOfOtherUsesRunsToItsEnd) {
    const fs::path example = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-oth";
    // The example's own .log and .net stay behind, so the kestrane.net looked for below can only
    // come from this run.
    for (const auto& e : fs::directory_iterator(example))
        if (e.path().extension() != ".log" && e.path().extension() != ".net")
            fs::copy_file(e.path(), e.path().filename());
    const cutest::Run r = drumlex({"kestrane"});
    // Warnings do not change the exit status; they show in the closing line of the output alone.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, banner);
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\nStarting summary of other uses\n"
                     "Successful Completion with warnings. See log file.\n");
    EXPECT_TRUE(fs::exists("kestrane.net"));
}

TEST_F(Drumlex, TheExampleStopsAtTheFirstStepNotBuilt) {
    const fs::path example = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-cu";
    for (const auto& e : fs::directory_iterator(example))
        if (e.path().extension() != ".log") fs::copy_file(e.path(), e.path().filename());
    const cutest::Run r = drumlex({"kestrane"});
    EXPECT_EQ(r.status, 1);
    // Progress goes to two streams: this step is announced on standard error, the earlier ones on
    // standard output. A message moved from one to the other breaks both comparisons.
    EXPECT_EQ(r.err, banner + "Writing consumptive use summary: \n");
    const std::string stop = "Step 18 of drumlex, the consumptive-use summaries, is not built yet.\n";
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\nReading climate station file\n"
                     "Processing Structure File\nReading Crop Characteristics File\nReading Acreage File\n"
                     "Reading Frost Date File\nSummarizing input to file *.sum and processing\n"
                     "Starting Blaney Criddle Process\nReading in *.kbc file\n Calculating consumptive use: \n"
                     "  finished\n" + stop);
    // The method's detail and binary files.
    EXPECT_TRUE(contains(readFile("kestrane.obc"), "\n 09153501    Canyon Canal"));
    // The length is checked, not the content, so a change in the number or size of the records
    // shows here but a wrong value does not.
    EXPECT_EQ(fs::file_size("kestrane.BD1"), 1765u);
    const std::string log = readFile("kestrane.log");
    // The blank that ends the sought text closes the file name, so a longer name would not match.
    EXPECT_TRUE(contains(log, "   Control filename = \n    kestrane.ccu "));
    EXPECT_TRUE(contains(log, "   Frost Date Data filename = \n    kestrane.fd "));
    EXPECT_TRUE(contains(log, "\nKestrane River Basin "));
    EXPECT_TRUE(contains(log, "\n Found and used orographic temperature adjustment for structure 09153501    "
                              "Canyon Canal                .  Adding -3.5 degrees F to temperatures of station "
                              "USC00051101 \n"));
    EXPECT_TRUE(log.ends_with("Reading in *.kbc file\nWriting consumptive use summary \n" + stop));
}

}  // namespace

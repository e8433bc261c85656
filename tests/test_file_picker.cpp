// The input-file picker: listing commands, pages of 16, answers.
#include <gtest/gtest.h>

#include <functional>

#include "app/file_picker.hpp"
#include "app/program_stop.hpp"
#include "app/shell.hpp"
#include "runs/flight_files.hpp"
#include "support/test_program.hpp"

namespace tolv7 {
namespace {

// Builds count names of the form stem + number + ".LOC", counting from 1: numbered(3) gives
// FLIGHT1.LOC, FLIGHT2.LOC and FLIGHT3.LOC. A count of 0 or less gives an empty list, which is how
// a test asks for a folder with no files.
std::vector<std::string> numbered(int count, const std::string& stem = "FLIGHT") {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i) + ".LOC");
    return names;
}

// A working folder and a program whose shell "lists" the given names.
struct Picker {
    // The answers are the keyboard input the picker reads, and os chooses which form of listing
    // command is built. The handler ignores the command it gets and writes this->listing in its
    // place, so a test sets listing before each pick. Because the lambda keeps this, a Picker is
    // used where it was built.
    explicit Picker(const std::string& answers, const std::string& os = "LINUX") : tp(answers) {
        tp->set.init.os = os;
        tp.shell.handler = [this](const std::string&) { test::write_listing(listing); };
    }
    // The screen keeps everything printed since construction, so a count includes every redraw of
    // a page and the output of earlier picks.
    int count(const std::string& text) const { return test::occurrences(tp.screen(), text); }
    test::TempDir dir;
    // Members are built in order of declaration, so the temporary folder is already the working
    // directory when tp is built, and relative names such as FILELIST.TXT are found inside that
    // folder.
    test::ScopedCwd cwd{dir.path()};
    test::TestProgram tp;
    std::vector<std::string> listing;
};

// The prompt depends on where the page lies: the short one for a single page, then first, last and
// middle pages. Tests count them to tell which pages were drawn.
const char kShortPrompt[] = "\n     Enter a file number or quit <Q,q>: \n";
const char kFirstPrompt[] = "\n     Enter a file number, next page <N,n>, or quit <Q,q>: \n";
const char kLastPrompt[] = "\n     Enter a file number, preivous page <P,p>, or quit <Q,q>: \n";
const char kMiddlePrompt[] = "\n     Enter a file number, next page <N,n>, preivous page <P,p>, or quit <Q,q>: \n";

TEST(FilePicker, SixteenNamesMakeOnePage) {
    // The answers 0, 17 and xy are each refused with a redraw, and 16 is taken. That is why the
    // page header, the prompt and entry 16 each appear 4 times, while the listing command runs
    // only once.
    Picker pk("0\n17\nxy\n16\n");
    pk.listing = numbered(16);
    PickOutcome out = pick_infile(*pk.tp, "LOC");
    EXPECT_EQ(out.result, PickResult::Picked);
    EXPECT_EQ(out.name, "FLIGHT16.LOC");
    EXPECT_EQ(pk.tp.shell.commands, std::vector<std::string>{"ls -1d -- *.LOC > FILELIST.TXT 2>/dev/null"});
    EXPECT_EQ(pk.count(kShortPrompt), 4);
    EXPECT_EQ(pk.count(" PAGE            1 OF            1\n \n     Showing available files 16 at a time.\n \n"), 4);
    // An entry's name is padded to 60 columns: FLIGHT16.LOC has 12 characters, plus 48 blanks.
    EXPECT_EQ(pk.count("          <16> FLIGHT16.LOC" + std::string(48, ' ') + "\n \n"), 4);
}

TEST(FilePicker, SeventeenNamesMakeTwoPagesAndPagingStaysInside) {
    // p on the first page is refused, so the first prompt appears twice. n moves to page 2. N on
    // the last page stays there. 1 is refused because it is not on the shown page. Page 2 and its
    // prompt are drawn 3 times before 17 is taken.
    Picker pk("p\nn\nN\n1\n17\n", "WIN");
    pk.listing = numbered(17);
    PickOutcome out = pick_infile(*pk.tp, "DEG");
    EXPECT_EQ(out.name, "FLIGHT17.LOC");
    // The handler ignores the command, so the DEG pattern still yields the .LOC names set in
    // listing.
    EXPECT_EQ(pk.tp.shell.commands, std::vector<std::string>{"DIR /B *.DEG > FILELIST.TXT 2>NUL"});
    EXPECT_EQ(pk.count(kFirstPrompt), 2);
    EXPECT_EQ(pk.count(kLastPrompt), 3);
    EXPECT_EQ(pk.count(" PAGE            2 OF            2\n"), 3);
}

TEST(FilePicker, MiddlePagesOfferBothWaysAndQuitGoesToTheMainMenu) {
    // 33 names give pages of 16, 16 and 1. The middle prompt appears once after the first n and
    // once after p, and q ends with MainMenu.
    Picker pk("n\nn\np\nq\n");
    pk.listing = numbered(33);
    EXPECT_EQ(pick_infile(*pk.tp, "BIG").result, PickResult::MainMenu);
    EXPECT_EQ(pk.tp.shell.commands, std::vector<std::string>{"ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null"});
    EXPECT_EQ(pk.count(kMiddlePrompt), 2);
    EXPECT_EQ(pk.count(" PAGE            3 OF            3\n"), 1);

    // 32 names fill exactly 2 pages, so n reaches page 2 of 2 and no empty third page. The input
    // then runs out and the picker throws.
    Picker two("n\n");
    two.listing = numbered(32);
    EXPECT_THROW(pick_infile(*two.tp, "BIG"), std::exception);  // the keyboard input ends
    EXPECT_EQ(two.count(" PAGE            2 OF            2\n"), 1);
}

TEST(FilePicker, NoFilesAndNoStaleEntries) {
    // The empty listing reads no answer, so n is first read by the second pick. There it pages to
    // entries 17 to 20, and 18 is taken. With only 3 new names, 18 is refused and 2 is taken, so
    // nothing from the 20 old entries remains.
    Picker pk("n\n18\n18\n2\n");
    pk.listing = {};
    PickOutcome none = pick_infile(*pk.tp, "LOC");
    EXPECT_EQ(none.result, PickResult::NoFiles);
    EXPECT_TRUE(none.name.empty());
    EXPECT_NE(pk.tp.screen().find("           No such files exist in this directory!"), std::string::npos);

    pk.listing = numbered(20, "OLD");
    EXPECT_EQ(pick_infile(*pk.tp, "LOC").name, "OLD18.LOC");
    pk.listing = numbered(3, "NEW");
    EXPECT_EQ(pick_infile(*pk.tp, "LOC").name, "NEW2.LOC");
}

TEST(FilePicker, NamesComeBackWholeAndManyAreCapped) {
    std::string long_name = std::string(70, 'L') + ".LOC";
    Picker pk("1\n2\n");
    // The blank line is not an entry, so the long name is number 1. Blanks around the third name
    // are trimmed from what is returned.
    pk.listing = {"", long_name, "  my flight.LOC  "};
    EXPECT_EQ(pick_infile(*pk.tp, "LOC").name, long_name);
    EXPECT_EQ(pick_infile(*pk.tp, "LOC").name, "my flight.LOC");
    // The screen cuts the 74-character name to 60 columns, but the pick returns it whole.
    EXPECT_NE(pk.tp.screen().find("          < 1> " + std::string(60, 'L') + "\n"), std::string::npos);

    // 805 names are capped at 800 for display, giving 800 / 16 = 50 pages. Six n answers reach
    // page 7, which holds entries 97 to 112. Entry 100 is shown as <**> because only two digits
    // can be typed.
    Picker many("n\nn\nn\nn\nn\nn\nq\n");
    many.listing = numbered(805);
    pick_infile(*many.tp, "LOC");
    EXPECT_EQ(many.count(" PAGE            7 OF           50\n"), 1);
    EXPECT_EQ(many.count("          <**> FLIGHT100.LOC"), 1);  // only 1 to 99 can be typed
    // read_filelist takes a cap: 1000 returns all 805 lines, and 800 stops at FLIGHT800.LOC.
    EXPECT_EQ(read_filelist(1000).size(), 805u);
    EXPECT_EQ(read_filelist(800).back(), "FLIGHT800.LOC");
}

TEST(FileList, OneListingCommandForEveryPatternAndSystem) {
    struct Case {
        const char* os;
        const char* pattern;
        const char* command;
    };
    // Any os other than LINUX here (including "WIN  " with trailing blanks and DOS) gives the DIR
    // form. With ls, the "--" makes a pattern beginning with "-" a name.
    for (const Case& c : {Case{"LINUX", "*.BIG", "ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null"},
                          Case{"LINUX", "-n.BIG", "ls -1d -- -n.BIG > FILELIST.TXT 2>/dev/null"},
                          Case{"WIN  ", "*.OUT", "DIR /B *.OUT > FILELIST.TXT 2>NUL"},
                          Case{"DOS", "-n.BIG", "DIR /B -n.BIG > FILELIST.TXT 2>NUL"}}) {
        Picker pk("", c.os);
        list_into_filelist(*pk.tp, c.pattern);
        EXPECT_EQ(pk.tp.shell.commands, std::vector<std::string>{c.command}) << c.os << " " << c.pattern;
    }
}

#ifndef _WIN32
// With the shell's own listing, a name beginning with "-" is offered beside
// the others (ls once took it for options and listed nothing).
TEST(FilePicker, NameBeginningWithADashIsOffered) {
    Picker pk("2\n");
    // This runs the real shell. LC_ALL=C sorts by bytes, so "-n.BIG" lists before "FLIGHTS.BIG"
    // and answer 2 is FLIGHTS.BIG. The prefix is added by the handler, so the recorded command
    // lacks it.
    pk.tp.shell.handler = [](const std::string& command) { SystemShell().run("LC_ALL=C " + command); };
    test::write_file("-n.BIG", "");
    test::write_file("FLIGHTS.BIG", "");
    PickOutcome out = pick_infile(*pk.tp, "BIG");
    EXPECT_EQ(out.result, PickResult::Picked);
    EXPECT_EQ(out.name, "FLIGHTS.BIG");
    EXPECT_EQ(pk.count("          < 1> -n.BIG" + std::string(54, ' ') + "\n"), 1);
    EXPECT_EQ(pk.tp.shell.commands, std::vector<std::string>{"ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null"});
}
#endif

TEST(FileList, TypeMustBeSafeForTheShell) {
    Picker pk("");
    // make_filelist returns whether the type was accepted. "A;B" is refused before any command
    // runs, so only the TXT listing is recorded.
    EXPECT_TRUE(make_filelist(*pk.tp, "TXT"));
    EXPECT_FALSE(make_filelist(*pk.tp, "A;B"));
    EXPECT_EQ(pk.tp.shell.commands, std::vector<std::string>{"ls -1d -- *.TXT > FILELIST.TXT 2>/dev/null"});
    EXPECT_NE(pk.tp.screen().find("           FILE NAME MAY HOLD ONLY LETTERS, DIGITS AND ._-*"), std::string::npos);
}

TEST(FileList, OldListIsRemovedBeforeEachListing) {
    Picker pk("");
    // A stale list exists and the handler writes nothing. The stop, together with the file being
    // gone, shows that the old list was removed before listing and not read as the result.
    test::write_file("FILELIST.TXT", "STALE.TXT\n");
    pk.tp.shell.handler = nullptr;  // the listing command writes nothing
    std::string message;
    EXPECT_EQ(test::stop_status([&] { make_filelist(*pk.tp, "TXT"); }, &message), kExitFileError);
    EXPECT_NE(message.find("FILELIST.TXT"), std::string::npos) << message;
    EXPECT_FALSE(test::fs::exists("FILELIST.TXT"));

    // A list that cannot be removed is never read as the new one.
    test::fs::create_directories("FILELIST.TXT/inside");
    EXPECT_EQ(test::stop_status([&] { make_filelist(*pk.tp, "TXT"); }, &message), kExitFileError);
    EXPECT_NE(message.find("FILELIST.TXT"), std::string::npos) << message;
    EXPECT_EQ(pk.tp.shell.commands.size(), 1u);
}

#ifndef _WIN32
// A listing into a full disk (the list a link to /dev/full, as the shell's
// redirection leaves it when nothing fits) is no listing of no files: every
// caller stops naming the list and the cause.
TEST(FileList, ListThatCannotBeWrittenStopsEveryCaller) {
    // Each caller runs against a fresh Picker, so no list or screen output carries over between
    // callers.
    const std::pair<const char*, std::function<void(Program&)>> callers[] = {
        {"make_filelist", [](Program& p) { make_filelist(p, "TXT"); }},
        {"pick_infile", [](Program& p) { pick_infile(p, "LOC"); }},
        {"pick_flt_files", [](Program& p) { pick_flt_files(p, "*.BIG"); }},
    };
    for (const auto& caller : callers) {
        SCOPED_TRACE(caller.first);
        const auto& call = caller.second;
        Picker pk("");
        // Writes to /dev/full fail as a full disk does. Each caller must stop with kExitFileError
        // and the exact message, and must not print either the no-files text or the none-found
        // text.
        pk.tp.shell.handler = [](const std::string&) { test::fs::create_symlink("/dev/full", "FILELIST.TXT"); };
        std::string message;
        EXPECT_EQ(test::stop_status([&] { call(*pk.tp); }, &message), kExitFileError);
        EXPECT_EQ(message, "FILELIST.TXT: could not be written (disk full or I/O error)");
        EXPECT_EQ(pk.tp.screen().find("No such files"), std::string::npos) << pk.tp.screen();
        EXPECT_EQ(pk.tp.screen().find("none found"), std::string::npos) << pk.tp.screen();
    }
}
#endif

TEST(FileList, FoldersThatFitThePatternAreDropped) {
    Picker pk("");
    // X.LOC is a folder that fits the pattern. The list keeps only the files, in the order they
    // were listed.
    test::fs::create_directories("X.LOC");
    pk.listing = {"A.LOC", "X.LOC", "B.LOC"};
    EXPECT_TRUE(make_filelist(*pk.tp, "LOC"));
    EXPECT_EQ(read_filelist(10), (std::vector<std::string>{"A.LOC", "B.LOC"}));
}

}  // namespace
}  // namespace tolv7

// Reading city-pair flight records, run options, flight file selection and archive names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "app/file_picker.hpp"
#include "app/program_stop.hpp"
#include "app/shell.hpp"
#include "app/text_lines.hpp"
#include "runs/archive_names.hpp"
#include "runs/big_flight_record.hpp"
#include "runs/flight_files.hpp"
#include "runs/flight_options.hpp"
#include "runs/flight_run_start.hpp"
#include "runs/flight_status.hpp"
#include "support/test_program.hpp"

namespace tolv7::test {
namespace {

// Each test parses text through rdbigflt, one record per next() call.
class BigRecord : public ::testing::Test {
protected:
    BigFlightRecord next() { return rdbigflt(*tp, *file); }
    void open(const std::string& text) {
        std::istringstream in(text);
        // emplace replaces the FlightFile from any earlier open, so each open starts a new file.
        file.emplace(in, "FLIGHTS.BIG");
    }
    std::vector<std::string> log() {
        // Opens the log file in the temporary folder and flushes, then returns that file's lines
        // for comparison.
        tp.log.open((dir.path() / "log").string());
        tp.log.flush();
        return read_lines(dir.path() / "log");
    }
    TempDir dir;
    TestProgram tp;
    std::optional<FlightFile> file;
};

TEST_F(BigRecord, ReadsAGoodRecordAndItsTotals) {
    // A step line holding only its altitude takes the minutes from the next
    // line; a remark after a step's numbers is not read.
    open("LHR-JFK BA117\n2019/06/15\n  EGLL\nKJFK\n2\n20\n35000\n300\n37000, 60 FL370\n25\n-----\n");
    // cruise is the sum of step minutes, 300 + 60 = 360, and total is climb + cruise + descent, 20
    // + 360 + 25 = 405. The name is padded to 30 characters and the airports to 6.
    BigFlightRecord r = next();
    EXPECT_EQ(r.status, FlightStatus::Computed);
    EXPECT_EQ(r.name, "LHR-JFK BA117                 ");
    EXPECT_EQ(r.date, "2019/06/15");
    EXPECT_EQ(r.origin, "EGLL  ");
    EXPECT_EQ(r.destination, "KJFK  ");
    EXPECT_EQ(r.steps, 2);
    EXPECT_EQ(r.climb, 20);
    EXPECT_EQ(r.step_feet[1], 37000);
    EXPECT_EQ(r.step_min[1], 60);
    EXPECT_EQ(r.descent, 25);
    EXPECT_EQ(r.cruise, 360);
    EXPECT_EQ(r.total, 405);
    EXPECT_EQ(next().status, FlightStatus::EndOfFile);
    // The log records each line as read. It exits with BAD= 0 after the computed record and BAD= 3
    // after the end-of-file read.
    auto lines = log();
    std::vector<std::string> expected = {
        " READINGLHR-JFK BA117                 ", " READING DATE2019/06/15", " OPORT EGLL  ",
        " DPORT KJFK  ", " STEPS            2", " CLIMB MIN           20",
        "        35000         300", "        37000          60", "           25 ----- ",
        " EXITING RDBIGFLT, BAD=           0", " EXITING RDBIGFLT, BAD=           3"};
    EXPECT_EQ(lines, expected);
}

TEST_F(BigRecord, MonthDatesAreMonthlyAverages) {
    // A month-first date becomes YYYY/MM/00, with day 00 marking a monthly average. Blanks around
    // are trimmed. A full YYYY/MM/DD passes unchanged, and dashes, a one-digit month or an empty
    // text give "".
    EXPECT_EQ(big_flight_date("05/2019"), "2019/05/00");
    EXPECT_EQ(big_flight_date("  2019/05 "), "2019/05/00");
    EXPECT_EQ(big_flight_date("2019/05/12"), "2019/05/12");
    EXPECT_EQ(big_flight_date("05/20/9"), "20/9/05/00");  // both slashes: month first wins
    EXPECT_EQ(big_flight_date("2019-05-12"), "");
    EXPECT_EQ(big_flight_date("2019/5/12"), "");
    EXPECT_EQ(big_flight_date(""), "");
}

TEST_F(BigRecord, BadDateSkipsToTheSeparator) {
    // The first record's dashed date makes it DateUnreadable, and reading resumes after the
    // "_____" line. The second record has no step lines, so cruise is 0 and total is climb 10 +
    // descent 5 = 15.
    open("A\n2019-05-12\nEGLL\nKJFK\n0\n10\n5\n_____\nB\n05/2019\nEGLL\nKJFK\n0\n10\n5\nEND\n");
    BigFlightRecord bad = next();
    EXPECT_EQ(bad.status, FlightStatus::DateUnreadable);
    BigFlightRecord good = next();
    EXPECT_EQ(good.status, FlightStatus::Computed);
    EXPECT_EQ(good.name.substr(0, 1), "B");
    EXPECT_EQ(good.date, "2019/05/00");
    EXPECT_EQ(good.steps, 0);
    EXPECT_EQ(good.cruise, 0);
    EXPECT_EQ(good.total, 15);
}

TEST_F(BigRecord, MoreThanTwentyStepsAreReadToTheEndAndRefused) {
    // All 21 step lines and the descent of the refused record are read, so the next record starts
    // cleanly. The 20-step record is accepted: its last step is 30000 + 19 × 100 = 31900, and
    // cruise is 20 × 10 = 200.
    std::string text = "LONG\n2019/06/15\nEGLL\nKJFK\n21\n10\n";
    for (int k = 0; k < 21; ++k) text += "35000 10\n";
    text += "10\n----\nNEXT\n2019/06/15\nEGLL\nKJFK\n20\n10\n";
    for (int k = 0; k < 20; ++k) text += std::to_string(30000 + k * 100) + " 10\n";
    text += "10\n----\n";
    open(text);
    EXPECT_EQ(next().status, FlightStatus::RecordUnreadable);
    BigFlightRecord twenty = next();
    EXPECT_EQ(twenty.status, FlightStatus::Computed);
    EXPECT_EQ(twenty.name.substr(0, 4), "NEXT");
    EXPECT_EQ(twenty.step_feet[19], 31900);
    EXPECT_EQ(twenty.cruise, 200);
}

// Whatever the separator, or with none, the record after a broken one is
// read: the skip ends at the first line where a whole record reads, or
// after a separator line.
TEST_F(BigRecord, UnreadableStepOrDescentCostsThatRecordOnly) {
    // The good record B follows each broken one. Its step altitude of -500 checks that a line
    // starting with "-" is not taken for a dashed separator.
    const std::string good = "B\n2019/06/15\nEGLL\nLFPG\n1\n15\n-500 15\n25\n----\n";
    const std::pair<const char*, const char*> cases[] = {
        {"A\n2019/06/15\nEGLL\nKJFK\n1\n10\n35000 ten\n10\n#", "line 7 is not a step's feet and minutes"},
        {"A\n2019/06/15\nEGLL\nKJFK\n1\n10\n35000 10\nten\n#", "line 8 is not the descent minutes"},
        // two steps announced, one given: the read of the second takes the
        // separator, or the next record's name
        {"A\n2019/06/15\nEGLL\nKJFK\n2\n10\n35000 10\n10\n#", "line 9 is not a step's feet and minutes"},
        // the descent left out
        {"A\n2019/06/15\nEGLL\nKJFK\n1\n10\n35000 10\n#", "line 8 is not the descent minutes"},
        // A number after the two would shift them: a thousands comma reads
        // as 36 ft for 0 minutes, then 430.
        {"A\n2019/06/15\nEGLL\nKJFK\n1\n430\n36,000 430\n25\n#", "line 7 holds a third number"},
        {"A\n2019/06/15\nEGLL\nKJFK\n2\n10\n35000 10\n37000\n20 5\n10\n#", "line 9 holds a third number"},
    };
    // Every broken record is paired with every separator form, including none. After each broken
    // record, B must read with nothing passed over and be followed by the end of the file.
    for (const char* separator : {"------\n", "END\n", "====\n", "*****\n", ""})
        for (const auto& [bad, detail] : cases) {
            std::string text = bad;
            // The "#" in each case marks where the separator goes.
            text.replace(text.find('#'), 1, separator);
            SCOPED_TRACE(text);
            open(text + good);
            BigFlightRecord a = next();
            EXPECT_EQ(a.status, FlightStatus::RecordUnreadable);
            EXPECT_EQ(a.detail, detail);
            BigFlightRecord b = next();
            EXPECT_EQ(b.status, FlightStatus::Computed);
            EXPECT_EQ(trim_right(b.name), "B");
            EXPECT_EQ(b.step_feet[0], -500);  // a negative altitude is no separator
            EXPECT_TRUE(b.passed_over.empty());
            EXPECT_EQ(next().status, FlightStatus::EndOfFile);
        }
    // A last record cut short by the end of the file keeps its own reason.
    open("A\n2019/06/15\nEGLL\nKJFK\n1\n10\n35000 ten\n10\n");
    BigFlightRecord cut = next();
    EXPECT_EQ(cut.status, FlightStatus::RecordUnreadable);
    EXPECT_EQ(cut.detail, "line 7 is not a step's feet and minutes");
    EXPECT_EQ(next().status, FlightStatus::EndOfFile);
}

// A record cut short by the end of the file says where; a last line alone
// is passed over, blank lines are nothing.
TEST_F(BigRecord, EndOfFileInsideARecord) {
    const std::tuple<const char*, FlightStatus, const char*, const char*> cases[] = {
        {"A\n2019/06/15\nEGLL\nKJFK\n2\n10\n35000 10\n", FlightStatus::EndOfFile,
         "the file ends inside the record, at line 7", ""},
        {"A\n2019/06/15\nEGLL\nKJFK\n1\n10\n35000 10\n", FlightStatus::EndOfFile,
         "the file ends inside the record, at line 7", ""},
        {"A\nbad date\nEGLL\n", FlightStatus::DateUnreadable, "line 2 holds \"bad date\"", ""},
        {"A\n", FlightStatus::EndOfFile, "", "line 1"},
        {"END\n\n\n", FlightStatus::EndOfFile, "", "line 1"},
        {"\n\n", FlightStatus::EndOfFile, "", ""},
    };
    for (const auto& [text, status, detail, passed] : cases) {
        SCOPED_TRACE(text);
        open(text);
        BigFlightRecord r = next();
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.detail, detail);
        // passed_item renders one PassedLines entry as "line N" or "lines A-B".
        EXPECT_EQ(r.passed_over.empty() ? "" : passed_item(r.passed_over[0]), passed);
    }
}

TEST_F(BigRecord, MissingAirportOrStepCountStopsTheRun) {
    open("A\n2019/06/15\nEGLL\n");
    EXPECT_EQ(stop_status([&] { next(); }), kExitFileError);
    open("A\n2019/06/15\nEGLL\nKJFK\nx\n");
    std::string message;
    EXPECT_EQ(stop_status([&] { next(); }, &message), kExitFileError);
    EXPECT_EQ(message, "FLIGHTS.BIG: line 5: the cruise steps are not a whole number");
    // A line that is missing is reported as missing.
    open("A\n2019/06/15\nEGLL\nKJFK\n1\n");
    EXPECT_EQ(stop_status([&] { next(); }, &message), kExitFileError);
    EXPECT_EQ(message, "FLIGHTS.BIG: line 6: the climb minutes are missing at the end of the file");
}

// A record of one cruise step; the separator line is left out when empty.
std::string one_step(const std::string& name, const std::string& date, const std::string& separator) {
    // One record is 8 lines, plus 1 when a separator is given; the line numbers in the tests below
    // follow from this.
    return name + "\n" + date + "\nEGLL\nKJFK\n1\n10\n35000 10\n10\n" + (separator.empty() ? "" : separator + "\n");
}

struct RecordSeen {
    FlightStatus status;
    std::string name;
    // Left empty in most cases, so a case usually lists only the status and the name.
    std::string passed = "";  // the lines passed over before it
};

struct SeparatorCase {
    // what labels the case in the trace, and records lists what successive next() calls return.
    const char* what;
    std::string text;
    std::vector<RecordSeen> records;
};

TEST_F(BigRecord, RecordWithoutItsSeparatorIsFollowedByTheNextOne) {
    using enum FlightStatus;
    const SeparatorCase cases[] = {
        {"a missing separator: the next record's name, a date and an origin follow",
         one_step("LHR-CDG BA304", "2019/06/15", "") + one_step("LHR-FRA LH903", "05/2019", "----"),
         {{Computed, "LHR-CDG BA304"}, {Computed, "LHR-FRA LH903"}, {EndOfFile, ""}}},
        {"blank lines in the separator's place are passed over",
         one_step("A", "2019/06/15", "\n") + one_step("B", "2019/06", "----"),
         {{Computed, "A"}, {Computed, "B"}, {EndOfFile, ""}}},
        {"a separator of any text", one_step("A", "2019/06/15", "END OF A") + one_step("B", "2019/06/16", "END"),
         {{Computed, "A"}, {Computed, "B"}, {EndOfFile, ""}}},
        // A line of dashes is a separator even before a name written as a date.
        {"a name written as a date after dashes",
         one_step("A", "2019/06/15", "-----") + one_step("2019/06/16", "2019/06/15", "-----"),
         {{Computed, "A"}, {Computed, "2019/06/16"}, {EndOfFile, ""}}},
        // A line of text before a name written as a date and its date: two
        // dates in a row make the first line a separator.
        {"a text separator before a name written as a date",
         one_step("A", "2019/06/15", "NEXT") + one_step("06/2019", "2019/06/15", "NEXT"),
         {{Computed, "A"}, {Computed, "06/2019"}, {EndOfFile, ""}}},
        // A name with a date the rule does not take begins a record when
        // the whole record after it reads.
        {"a missing separator before a record whose date cannot be read",
         one_step("A", "2019/06/15", "") + one_step("B", "2019-06-15", "----") + one_step("C", "2019/06/15", "----"),
         {{Computed, "A"}, {DateUnreadable, "B"}, {Computed, "C"}, {EndOfFile, ""}}},
        // Fewer lines than a record has, before the next record: no record,
        // passed over and named.
        {"text between records",
         one_step("A", "2019/06/15", "----") + "NOTE: crew change\n" + one_step("B", "2019/06/15", "----") +
             "NOTE 1\n\nNOTE 2\n" + one_step("C", "2019/06/15", "END") + "END\n" + one_step("D", "2019/06/15", ""),
         {{Computed, "A"}, {Computed, "B", "line 10"}, {Computed, "C", "lines 20-22"}, {Computed, "D", "line 32"},
          {EndOfFile, ""}}},
        {"text after a broken record's separator",
         "A\n2019/06/15\nEGLL\nKJFK\n1\n10\n36,000 430\n10\nEND\nNOTE\n" + one_step("B", "2019/06/15", ""),
         {{RecordUnreadable, "A"}, {Computed, "B", "line 10"}, {EndOfFile, ""}}},
        {"a last record without its separator is read to the end of the file",
         one_step("A", "2019/06/15", "----") + one_step("B", "2019/06/15", ""),
         {{Computed, "A"}, {Computed, "B"}, {EndOfFile, ""}}},
        // Read as a name, END would give a record whose counts are codes:
        // it is the separator, and the record after it is skipped by its
        // date alone.
        {"a text separator before a record named as a date whose date cannot be read",
         one_step("A", "2019/06/15", "END") + one_step("2019/06", "JUNE 2019", "----") +
             one_step("C", "2019/06/15", ""),
         {{Computed, "A"}, {DateUnreadable, "2019/06"}, {Computed, "C"}, {EndOfFile, ""}}},
        // A record whose step line cannot be read is still a record: the
        // line before it is its name.
        {"a missing separator before a record with an unreadable step",
         one_step("A", "2019/06/15", "") + "B\n2019/06/15\nEGLL\nKJFK\n1\n10\n36,000 430\n10\n----\n" +
             one_step("C", "2019/06/15", "----"),
         {{Computed, "A"}, {RecordUnreadable, "B"}, {Computed, "C"}, {EndOfFile, ""}}},
    };
    // For each case, one next() is read per expected record, and the name is compared without its
    // padding.
    for (const SeparatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.text);
        for (const RecordSeen& seen : c.records) {
            BigFlightRecord r = next();
            EXPECT_EQ(r.status, seen.status);
            EXPECT_EQ(trim_right(r.name), seen.name);
            std::string passed;
            // All passed-over items of a record are joined with ", " for comparison.
            for (const PassedLines& lines : r.passed_over) passed += (passed.empty() ? "" : ", ") + passed_item(lines);
            EXPECT_EQ(passed, seen.passed);
        }
    }
}

// Read from files with Windows and CR-only line ends (one beginning with a
// byte-order mark), opened as the runs open their input files.
TEST_F(BigRecord, MissingSeparatorInAFileWithWindowsOrCarriageReturnLineEnds) {
    // open_flight_file takes a relative name, so the working directory must be the folder where
    // OTHER.BIG is written.
    ScopedCwd cwd(dir.path());
    // A and B have no separator and C ends with "--", so the file has 8 + 8 + 9 = 25 lines.
    std::string text = one_step("A", "2019/06/15", "") + one_step("B", "2019/06/16", "") + one_step("C", "05/2019", "--");
    // This makes four files: with or without the leading bytes, and with "\r\n" or "\r" line ends.
    for (const char* start : {"", "\xEF\xBB\xBF"})
        for (const char* end : {"\r\n", "\r"}) {
            SCOPED_TRACE(::testing::PrintToString(std::string(start) + end));
            std::string written = start;
            // Every "\n" is swapped for the chosen line end; other characters are kept.
            for (char ch : text) written += ch == '\n' ? std::string(end) : std::string(1, ch);
            write_file("OTHER.BIG", written);
            std::ifstream flights = open_flight_file(*tp, "OTHER.BIG", 1, 1);
            FlightFile f{flights, "OTHER.BIG"};
            for (const char* name : {"A", "B", "C"}) {
                BigFlightRecord r = rdbigflt(*tp, f);
                EXPECT_EQ(r.status, FlightStatus::Computed) << name;
                EXPECT_EQ(r.name, pad_to(name, 30));
                EXPECT_EQ(r.origin, "EGLL  ") << name;
            }
            EXPECT_EQ(rdbigflt(*tp, f).status, FlightStatus::EndOfFile);
            // The count must be 25 for every line end, so a "\r\n" pair counts as one line, not
            // two.
            EXPECT_EQ(f.line, 25);  // every line counted once
        }
}

TEST(FlightStatus, SkipTextsAreFortyFiveCharacters) {
    // The numbers the check log writes; 4 is no status and reads as bad profile data.
    for (int s : {1, 2, 3, 5, 6, 7, 8, 9, 4}) EXPECT_EQ(badstr(static_cast<FlightStatus>(s)).size(), 45u) << s;
    EXPECT_EQ(badstr(FlightStatus::BadProfile), "  BAD PROFILE DATA...SKIPPING THIS FLIGHT    ");
    EXPECT_EQ(badstr(static_cast<FlightStatus>(7)), "  BAD DESTINATION PORT...SKIPPING THIS FLIGHT");
    // skip_reason gives the short text. For TooLong, the detail follows a colon.
    EXPECT_EQ(skip_reason(FlightStatus::BadProfile), "BAD PROFILE DATA");
    EXPECT_EQ(skip_reason(FlightStatus::TooLong, "2000 minutes, at most 1996"),
              "TRIP TIME >1996 MIN: 2000 minutes, at most 1996");
    EXPECT_EQ(skip_reason(FlightStatus::EndOfFile), "REACHED END OF BIG FILE");
}

TEST(ArchiveNames, LastDotCountsAndAnInputIsNeverOverwritten) {
    // The trailing blanks of the 30-character name are dropped, and only the part after the last
    // dot is replaced: ROUTE.A.DEG gives ROUTE.A.SUM. A name without a dot gets the extension
    // added.
    EXPECT_EQ(archive_name("ROUTES.BIG                    ", ".OUT"), "ROUTES.OUT");
    EXPECT_EQ(archive_name("ROUTE.A.DEG", ".SUM"), "ROUTE.A.SUM");
    EXPECT_EQ(archive_name("PLACES", ".ANS"), "PLACES.ANS");
    // When the input already has the result's extension, in any case, no name is given, so a
    // result never takes the input's name.
    EXPECT_EQ(archive_name("X.ANS", ".ANS"), std::nullopt);
    EXPECT_EQ(archive_name("x.ans", ".ANS"), std::nullopt);
    EXPECT_EQ(archive_name("R.DAT", ".DAT"), std::nullopt);

    // A result is written over nothing, an empty file or an earlier result of
    // its kind (as its run writes the first line), never over a user's file.
    TempDir dir;
    ScopedCwd cwd{dir.path()};
    // Each case gives the extension, the first content and whether a result may replace it. A .OUT
    // header needs its leading blank and may end in "\r\n". A .OUT header inside a .SUM is not
    // that kind's result, and an empty .DAT may be replaced.
    const std::tuple<const char*, const char*, bool> files[] = {
        {".OUT", " FLIGHTS FROM X.BIG                   \r\n PARTICLE", true},
        {".OUT", "FLIGHTS FROM X.BIG\n", false},
        {".SUM", " FLIGHT FROM X.DEG\n", true},
        {".SUM", "  CANNOT READ DATE...SKIPPING THIS FLIGHT    \n", true},
        {".SUM", " FLIGHTS FROM X.BIG\n", false},
        {".DAT", "  LAT(N)   LON(E)   DEPTH   STEP  DOSE RATE  TOTAL DOSE\n", true},
        {".DAT", "START-\nN,40,E,75,F,35000,2019/06/15,H12,P00,D2\nSTOP--\n", false},
        {".DAT", "", true},
        {".ANS", "     LAT,       LON,     ALTITUDE,    DATE,    HR, VCR(GV)", true},
        {".ANS", "Crew notes\n", false},
    };
    for (const auto& [extension, text, replaceable] : files) {
        // Every case rewrites the same X file, so each check sees only its own content.
        write_file(std::string("X") + extension, text);
        EXPECT_EQ(result_replaceable(std::string("X") + extension, extension), replaceable) << text;
    }
    // A file that does not exist may always be written.
    EXPECT_TRUE(result_replaceable("MISSING.OUT", ".OUT"));
}

class FlightFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler writes the test's listing as FILELIST.TXT in the folder, and the os makes
        // commands take the ls form.
        tp.shell.handler = [this](const std::string&) { write_file(dir.path() / "FILELIST.TXT", listing); };
        tp->set.init.os = "LINUX";
        tp.log.open((dir.path() / "log").string());
    }
    TempDir dir;
    // cwd comes before tp, so the program is built with the temporary folder as its working
    // directory.
    ScopedCwd cwd{dir.path()};
    TestProgram tp;
    std::string listing;
};

TEST_F(FlightFiles, PatternCountsTheListedFiles) {
    listing = "A.BIG\nB.BIG\nC.BIG\n";
    EXPECT_EQ(pick_flt_files(*tp, "*.BIG"), 3);
    EXPECT_EQ(tp.shell.commands.at(0), "ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null");
    auto lines = tp.screen_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  Using all local files found of type BIG.");
    // The file count is right-aligned in 12 columns.
    EXPECT_EQ(lines[1], "  Starting requested multifile run of           3 files.");
}

TEST_F(FlightFiles, PatternWithOneFileIsASingleRunNamedByThePattern) {
    listing = "ONLY.BIG\n";
    // Only the type is listed, as "*.BIG", so all files of that type count. One file found makes a
    // single run named by the pattern, padded to 30 characters.
    EXPECT_EQ(pick_flt_files(*tp, "A*.BIG"), 1);
    EXPECT_EQ(tp.shell.commands.at(0), "ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null");
    EXPECT_EQ(tp.screen_lines().at(0), "  Starting requested single file run: A*.BIG                        ");
}

TEST_F(FlightFiles, NamedFileIsListedWithAllThirtyCharacters) {
    tp->set.init.os = "WIN  ";
    write_file("FLT.big", "");
    EXPECT_EQ(pick_flt_files(*tp, "FLT.big"), 1);
    // The named file is padded to 30 characters inside the command: FLT.big has 7, plus 23 blanks.
    EXPECT_EQ(tp.shell.commands.at(0), "DIR /B FLT.big                        > FILELIST.TXT 2>NUL");
#ifndef _WIN32  // a file name cannot hold a star there
    write_file("*BIG", "");
    EXPECT_EQ(pick_flt_files(*tp, "*BIG"), 1);  // too short to be a pattern
#endif
}

TEST_F(FlightFiles, PatternFindingNothingStops) {
    listing = "";
    // A pattern that lists nothing stops with kExitFileError after two warning lines.
    EXPECT_EQ(stop_status([&] { pick_flt_files(*tp, "*.DEG"); }), kExitFileError);
    auto lines = tp.screen_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  Warning: Aborting requested multifile run. All");
    EXPECT_EQ(lines[1], "  files requested but none found of type DEG");
}

TEST_F(FlightFiles, NamesThatCouldRunShellCommandsAreRefused) {
    // With FEW menus, a name holding ";" or "$(" returns nullopt so the menu can ask again, and no
    // command is run.
    tp->set.init.menus = "FEW";  // the menus: a message, then back
    EXPECT_EQ(pick_flt_files(*tp, "A;rm -rf x.BIG"), std::nullopt);
    EXPECT_EQ(pick_flt_files(*tp, "$(x).BIG"), std::nullopt);
    // Unattended, a refused name ends with status 2 and is quoted.
    tp->set.init.menus = "NO!";
    std::string message;
    // Unattended, the name is quoted without its surrounding blanks. None of the three refused
    // names ran a command.
    EXPECT_EQ(stop_status([&] { pick_flt_files(*tp, "  my flights.BIG  "); }, &message), kExitFileError);
    EXPECT_NE(message.find("\"my flights.BIG\""), std::string::npos) << message;
    EXPECT_TRUE(tp.shell.commands.empty());
}

TEST_F(FlightFiles, NamedInputMustBeAFileAndBlanksAroundItAreTrimmed) {
    std::string message;
    // A missing named file is reported by its own name, not by FILELIST.TXT, and a folder is
    // refused. Both happen before any listing, so commands stays empty.
    EXPECT_EQ(stop_status([&] { pick_flt_files(*tp, "MISSING.BIG"); }, &message), kExitFileError);
    EXPECT_NE(message.find("MISSING.BIG"), std::string::npos) << message;
    EXPECT_EQ(message.find("FILELIST.TXT"), std::string::npos) << message;
    fs::create_directories("X.BIG");
    EXPECT_EQ(stop_status([&] { pick_flt_files(*tp, "X.BIG"); }, &message), kExitFileError);
    EXPECT_NE(message.find("X.BIG: is a folder"), std::string::npos) << message;
    EXPECT_TRUE(tp.shell.commands.empty());

    write_file("A.BIG", "");
    listing = "A.BIG\n";
    // Blanks before a named file are dropped before it is checked and listed.
    EXPECT_EQ(pick_flt_files(*tp, "  A.BIG"), 1);
    EXPECT_EQ(tp.shell.commands.at(0), "ls -1d -- A.BIG                          > FILELIST.TXT 2>/dev/null");
}

#ifndef _WIN32
// The shell lists the files itself: a name beginning with "-" is a name, not
// options of ls, whether a pattern finds it or it is named alone.
TEST_F(FlightFiles, NamesBeginningWithADashAreListedByTheShell) {
    // This runs the real shell. The folder -d.BIG fits the pattern but is dropped, so 2 files
    // count. The list is sorted before comparing because ls order depends on the locale here.
    tp.shell.handler = [](const std::string& command) { SystemShell().run(command); };
    write_file("-n.BIG", "");
    write_file("FLIGHTS.BIG", "");
    fs::create_directories("-d.BIG");  // a folder is no input file
    EXPECT_EQ(pick_flt_files(*tp, "*.BIG"), 2);
    std::vector<std::string> listed = read_filelist(10);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"-n.BIG", "FLIGHTS.BIG"}));

    // Named alone, -n.BIG is listed as a name, and the list holds only that file.
    EXPECT_EQ(pick_flt_files(*tp, "-n.BIG"), 1);
    EXPECT_EQ(read_filelist(10), std::vector<std::string>{"-n.BIG"});
    EXPECT_EQ(tp.shell.commands, (std::vector<std::string>{"ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null",
                                                           "ls -1d -- -n.BIG                         > FILELIST.TXT 2>/dev/null"}));
}
#endif

TEST(FlightOptions, FullDialogueWithADateAndTakeOffTime) {
    // Particle answer 0 gives code 38, the same value FEW leaves when it does not ask. n leads to
    // a typed date and then a take-off time.
    TestProgram tp("0\n2\nn\n2019/06/15\n1230\n");
    FlightOptions o = pick_flt_options(*tp);
    EXPECT_EQ(o.particle, 38);
    EXPECT_EQ(o.quantity, 2);
    EXPECT_EQ(o.run_date, "2019/06/15");
    EXPECT_EQ(o.takeoff, 1230);
    // Choosing options also writes gcr_model into the program's settings.
    EXPECT_EQ(tp->set.ini.gcr_model, 4);
    std::string screen = tp.screen();
    EXPECT_NE(screen.find("       SELECT RADIATION.\n"), std::string::npos);
    EXPECT_NE(screen.find("       <8> NM-64 COUNTS\n"), std::string::npos);
    EXPECT_NE(screen.find("       ENTER A UT TAKE-OFF TIME FOR FLIGHT(S)?\n"), std::string::npos);
}

TEST(FlightOptions, RefusedAnswersAreAskedAgain) {
    // For the particle, 38 and x are refused before 5 is taken. For the quantity, 9 and 0 are
    // refused before 4. A one-digit month is a wrong format. 2401, 1260 and 0975 are refused
    // before 2400; the last two fail on minutes, hence the count of 2.
    TestProgram tp("38\nx\n5\n9\n0\n4\nN\n2019/6/15\n2019/06/15\n2401\n1260\n0975\n2400\n");
    FlightOptions o = pick_flt_options(*tp);
    EXPECT_EQ(o.particle, 5);
    EXPECT_EQ(o.quantity, 4);
    EXPECT_EQ(o.takeoff, 2400);
    std::string screen = tp.screen();
    EXPECT_NE(screen.find("\n       Entry must be 0 to 37 \n"), std::string::npos);
    EXPECT_NE(screen.find("\n       Entry must be 1 to 8 \n"), std::string::npos);
    EXPECT_NE(screen.find("\n WRONG FORMAT: RE-ENTER\n"), std::string::npos);
    EXPECT_NE(screen.find("\n       Entry must be 0 to 2400 \n"), std::string::npos);
    EXPECT_EQ(occurrences(screen, "\n       Minutes must be 00 to 59 \n"), 2);
}

TEST(FlightOptions, DatesTheRunsCannotUseAreAskedAgain) {
    // 2019 is not a leap year, so February allows days 00 to 28. Month 00 is a yearly average,
    // which allows only day 00.
    const std::pair<const char*, const char*> cases[] = {
        {"2019/13/45", " MONTH 13 IS NOT 00 TO 12: RE-ENTER"},
        {"2019/02/30", " DAY 30 IS NOT 00 TO 28 IN 2019/02: RE-ENTER"},
        {"2019/00/15", " DAY 15 IS NOT 00 IN A YEARLY AVERAGE: RE-ENTER"},
        {"0000/06/15", " YEAR 0 IS NOT 1 OR LATER: RE-ENTER"},
        {"-019/06/15", " WRONG FORMAT: RE-ENTER"},
        {"2019/JU/15", " WRONG FORMAT: RE-ENTER"},
        {"04/1973", " WRONG FORMAT: RE-ENTER"},  // the dialogue asks for YYYY/MM/DD
    };
    // Each bad date is refused once, and then 2019/06/15 is taken, so the date prompt appears
    // exactly twice.
    for (const auto& [bad, refusal] : cases) {
        SCOPED_TRACE(bad);
        TestProgram tp(std::string("N\n") + bad + "\n2019/06/15\n1230\n");
        tp->set.init.menus = "FEW";
        FlightOptions o = pick_flt_options(*tp);
        EXPECT_EQ(o.run_date, "2019/06/15");
        EXPECT_EQ(o.takeoff, 1230);
        std::string screen = tp.screen();
        EXPECT_EQ(occurrences(screen, "\n" + std::string(refusal) + "\n"), 1) << screen;
        EXPECT_EQ(occurrences(screen, "       ENTER A DATE FOR FLIGHT(S) <YYYY/MM/DD>\n"), 2);
    }
}

TEST(FlightOptions, FewAsksOnlyTheDateAndMonthlyDatesNoTime) {
    // Day 00 marks a monthly date, so no take-off time is asked and takeoff stays 0. FEW asks
    // nothing about the particle or quantity.
    TestProgram tp("N\n2019/06/00\n");
    tp->set.init.menus = "FEW";
    FlightOptions o = pick_flt_options(*tp);
    EXPECT_EQ(o.particle, 38);
    EXPECT_EQ(o.quantity, 2);
    EXPECT_EQ(o.run_date, "2019/06/00");
    EXPECT_EQ(o.takeoff, 0);
    EXPECT_EQ(tp.screen().find("SELECT RADIATION"), std::string::npos);
}

TEST(FlightOptions, AnyAnswerButNOrATypedFileDateUsesTheFileDates) {
    // Both Y and a typed 0000/00/00 leave run_date as 0000/00/00, and no take-off is asked.
    for (const char* answers : {"Y\n", "N\n0000/00/00\n"}) {
        TestProgram tp(answers);
        tp->set.init.menus = "FEW";
        FlightOptions o = pick_flt_options(*tp);
        EXPECT_EQ(o.run_date, "0000/00/00") << answers;
        EXPECT_EQ(o.takeoff, 0) << answers;
        EXPECT_EQ(tp.screen().find("TAKE-OFF"), std::string::npos) << answers;
    }
}

class BatchOptions : public ::testing::Test {
protected:
    TempDir dir;
    // cwd comes before tp, so DEFAULT.INP is read from the temporary folder.
    ScopedCwd cwd{dir.path()};
    TestProgram tp;
};

TEST_F(BatchOptions, ValuesAreCheckedBeforeTheRun) {
    // The lines are the date, take-off, particle, quantity and input name. Particle 0 reads as 38,
    // and the name is padded to 30 characters.
    write_file("DEFAULT.INP", "2019/06/15\n1230\n   0\n   2\nFLIGHTS.BIG\n");
    FlightOptions o = batch_flight_options(*tp);
    EXPECT_EQ(o.particle, 38);
    EXPECT_EQ(o.takeoff, 1230);
    EXPECT_EQ(o.input_name, "FLIGHTS.BIG                   ");
    // Each file has one bad field: take-off above 2400, particle 38 or -1, quantity 9, minutes 60
    // or 75, month 13, 31 April, or an empty date.
    for (const char* bad : {"2019/06/15\n2401\n0\n2\nF.BIG\n", "2019/06/15\n0\n38\n2\nF.BIG\n",
                            "2019/06/15\n0\n0\n9\nF.BIG\n", "2019/06/15\n0\n-1\n2\nF.BIG\n",
                            "2019/06/15\n1260\n0\n2\nF.BIG\n", "2019/06/15\n0975\n0\n2\nF.BIG\n",
                            "2019/13/01\n0\n0\n2\nF.BIG\n", "2019/04/31\n0\n0\n2\nF.BIG\n", "\n0\n0\n2\nF.BIG\n"}) {
        write_file("DEFAULT.INP", bad);
        // A fresh program for each bad file keeps the screens apart, so each check sees only its
        // own refusal.
        TestProgram fatal;
        std::string message;
        EXPECT_EQ(stop_status([&] { batch_flight_options(*fatal); }, &message), kExitFatal) << bad;
        EXPECT_NE(fatal.screen().find("DEFAULT.INP LINE"), std::string::npos) << bad;
        // rfind with position 0 checks that the message starts with the file name and line.
        EXPECT_EQ(message.rfind("DEFAULT.INP, line ", 0), 0u) << message;
    }
    write_file("DEFAULT.INP", "2019/06/15\n0975\n0\n2\nF.BIG\n");
    std::string message;
    EXPECT_EQ(stop_status([&] { batch_flight_options(*tp); }, &message), kExitFatal);
    EXPECT_EQ(message, "DEFAULT.INP, line 2: take-off time 0975: minutes 75 are not 00 to 59");
    EXPECT_EQ(tp.screen_lines().at(0), std::string(16, ' ') + " DEFAULT.INP LINE 2: TAKE-OFF MINUTES MUST BE 00 TO 59");
    // Month first: April 1973, the form the runs read as 1973/04/00.
    write_file("DEFAULT.INP", "04/1973\n0\n0\n2\nFLIGHTS.BIG\n");
    // The month-first date is kept as written, padded to 10 characters: 7 plus 3 blanks.
    EXPECT_EQ(batch_flight_options(*tp).run_date, "04/1973   ");
}

}  // namespace
}  // namespace tolv7::test

// How the built program stops: for every kind of stop, its exit status and
// the one line on standard error that says why (the file, line, value and
// limit where there are any); and the causes named for files that cannot be
// opened or created.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#endif

#include "airports/airport_record.hpp"
#include "app/program_stop.hpp"
#include "support/data_tree_fixture.hpp"

namespace tolv7::test {
namespace {

// Runs the built tolv7 program in a prepared working folder for each kind of stop, then checks its
// exit status and the single line it writes on standard error; it also checks the cause strings
// from unreadable_cause, unwritable_cause and open_created directly. run_apart starts the program
// with a keyboard file and keeps standard output and standard error in separate files. Helpers
// such as set_menus, own_copy, drop_depths_above_30000_ft and make_pipe change the working folder
// before a run. For each StopCase the loop makes a fresh TreeWorkdir, writes a default batch file
// and location list, and then lets the case's arrange step override them.
struct Outcome {
    // On POSIX, -1 stays here when the shell did not end with an exit, for example when a signal
    // killed it; on Windows it holds whatever std::system returns.
    int status = -1;
    std::string console;  // standard output
    std::string errors;   // standard error
};

// Runs the built program in the working folder with `input` on its keyboard,
// its standard output and standard error kept apart.
Outcome run_apart(const std::string& input) {
    // The keyboard and capture files go in their own scratch folder, so they never mix with the
    // tree that the program reads in the working folder.
    TempDir scratch;
    write_file(scratch.path() / "stdin.txt", input);
    const std::string program = built_program(TOLV7_EXE).string();
    const std::string in = (scratch.path() / "stdin.txt").string();
    const std::string out = (scratch.path() / "stdout.txt").string();
    const std::string err = (scratch.path() / "stderr.txt").string();
    Outcome o;
#ifdef _WIN32
    // cmd strips the first and last quote of a command line that starts with a quote. The outer
    // pair is added so that the quotes around each path survive.
    std::string command = "\"\"" + program + "\" < \"" + in + "\" > \"" + out + "\" 2> \"" + err + "\"\"";
    o.status = std::system(command.c_str());
#else
    // A program that waits for ever (at a named pipe) fails the case after
    // the limit instead of holding the whole test run.
    std::string command = "timeout 60 '" + program + "' < '" + in + "' > '" + out + "' 2> '" + err + "'";
    // std::system returns a wait status, not the exit code. When timeout stops a hung program, it
    // exits normally with its own code, so the status check fails instead of giving -1.
    int raw = std::system(command.c_str());
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    // Shell redirection creates both capture files even when the program writes nothing, so an
    // empty string here means there was no output.
    o.console = read_file(out);
    o.errors = read_file(err);
    return o;
}

// TOLV.INI with its MENUS value replaced.
void set_menus(const std::string& value) {
    std::string ini = read_file("TOLV.INI");
    // Looks for the first "= " after the key and skips those two characters. For "MENUS     =
    // NO!\n", the text from "NO!" up to the line end is replaced.
    std::size_t at = ini.find("= ", ini.find("MENUS")) + 2;
    ini.replace(at, ini.find('\n', at) - at, value);
    write_file("TOLV.INI", ini);
}

// A folder of the tree that the fixture links to the shared tree, made the
// working folder's own copy so that a case may change it.
void own_copy(const std::string& folder) {
    if (!fs::is_symlink(folder)) return;  // copied already where links cannot be made
    // The link target is the shared tree. The link is removed and that folder is copied in its
    // place, so later writes stay inside this working folder.
    fs::path shared = fs::read_symlink(folder);
    fs::remove(folder);
    fs::copy(shared, folder, fs::copy_options::recursive);
}

// The depth table with every depth above 30,000 ft ten thousand times
// smaller. The spline through that drop dips below zero near 31,000 ft,
// inside the altitudes that the runs take, so a point there meets the
// engine's fatal stop for a depth out of range.
void drop_depths_above_30000_ft() {
    // The first two lines are a header and are kept as they are. Only data lines that read as two
    // numbers with a height above 30 (thousand ft) are rewritten.
    std::istringstream in(read_file("ATMOSPHERE/FT-GM.DAT"));
    std::string text, line;
    for (int n = 1; std::getline(in, line); ++n) {
        double kft = 0.0, depth = 0.0;
        if (n > 2 && std::sscanf(line.c_str(), "%lf %lf", &kft, &depth) == 2 && kft > 30.0) {
            char changed[64];
            // The height is rewritten as %9.2f and the depth as 7-digit E notation, scaled by
            // 1e-4. For example, a depth of 250 becomes 2.5000000E-02.
            std::snprintf(changed, sizeof changed, "%9.2f  %.7E", kft, depth * 1e-4);
            line = changed;
        }
        text += line + "\n";
    }
    write_file("ATMOSPHERE/FT-GM.DAT", text);
}

// A location list with one point between the START- and STOP-- lines. The default batch file in
// each case names it as P.LOC.
const char kPlaces[] = "START-\nN,51.5,W,0.5,F,35000,2019/06/15,H12,P00,D2\nSTOP--\n";

#ifndef _WIN32
// A named pipe in the place of a file, which no program writes to.
void make_pipe(const std::string& name) {
    // Any file already at the name is removed first, because mkfifo fails on an existing name. The
    // error code is ignored so that a missing name is not an error.
    std::error_code ignored;
    fs::remove(name, ignored);
    if (::mkfifo(name.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + name);
}
#endif

// One row of the stop table: how to spoil the working folder, what to type, the status expected,
// and the exact error line.
struct StopCase {
    const char* kind;
    std::function<void()> arrange;  // changes the working folder
    const char* keyboard;
    int status;
    std::string error;  // the whole line on standard error, without its line end
    // Cases marked true need named pipes or /dev/full and are skipped on Windows.
    bool posix_only = false;
};

TEST(ProgramStops, EachKindOfStopSaysWhyInOneLineWithItsStatus) {
    // The menu prompt exactly as the program prints it, quoted inside the expected end-of-input
    // line.
    const std::string menu_prompt = "Type 1, 2, 3, 4, 5, 6, or 7 and press <ENTER> .";
    const std::vector<StopCase> cases = {
        {"data file missing", [] { fs::remove("SOLARMOD/MORDATES.2K"); }, "", kExitFileError,
         "tolv7: " + tree_path_name("SOLARMOD/MORDATES.2K") + ": does not exist"},
        {"data folder missing", [] { fs::remove_all("SOLARMOD"); }, "", kExitFileError,
         "tolv7: " + tree_path_name("SOLARMOD/MV-DATES.L99") + ": does not exist (there is no folder SOLARMOD)"},
        {"folder in place of a data file",
         [] {
             // A file is replaced by an empty folder of the same name, so opening it for reading
             // meets a folder.
             fs::remove("AIRPORTS/CODES");
             fs::create_directory("AIRPORTS/CODES");
         },
         "", kExitFileError, "tolv7: " + tree_path_name("AIRPORTS/CODES") + ": is a folder, not a file"},
        {"batch file missing", [] { fs::remove("DEFAULT.INP"); }, "", kExitFileError,
         "tolv7: DEFAULT.INP: does not exist"},
        {"configuration without its END line", [] { write_file("TOLV.INI", "MENUS     = NO!\nOS        = LINUX\n"); },
         "", kExitFileError, "tolv7: TOLV.INI: ends after line 2 without its END line"},
        {"check log folder missing", [] { fs::remove_all("DIAGNOSE"); }, "", kExitFileError,
         "tolv7: " + tree_path_name("DIAGNOSE/TOLV7CHK.DAT") + ": cannot be created (its folder DIAGNOSE does not exist)"},
        {"folder in the way of the check log", [] { fs::create_directories("DIAGNOSE/TOLV7CHK.DAT"); }, "",
         kExitFileError,
         "tolv7: " + tree_path_name("DIAGNOSE/TOLV7CHK.DAT") + ": cannot be created (a folder of that name is in the way)"},
        {"file in place of the spectrum folder",
         [] {
             // The folder becomes an empty file, so creating the spectrum file inside it fails
             // because a file stands where its folder should be.
             fs::remove_all("GCR_MODELS");
             write_file("GCR_MODELS", "");
         },
         "", kExitFileError,
         "tolv7: " + tree_path_name("GCR_MODELS/ISO_GCR2.OUT") + ": cannot be created (GCR_MODELS is a file, not a folder)"},
        {"full disk under the spectrum file",
         [] {
             // /dev/full lets the open succeed but fails every write, so the stop comes at the
             // write, not at the open.
             fs::remove("GCR_MODELS/ISO_GCR2.OUT");
             fs::create_symlink("/dev/full", "GCR_MODELS/ISO_GCR2.OUT");
         },
         "", kExitFileError, "tolv7: GCR_MODELS/ISO_GCR2.OUT: could not be written (disk full or I/O error)", true},
        {"empty monthly potential table", [] { write_file("SOLARMOD/MV-DATES.L99", ""); }, "", kExitFileError,
         "tolv7: SOLARMOD/MV-DATES.L99: is empty: it needs at least one line month/year,potential (such as 12/2020,    "
         "1345)"},
        {"cutoff grid cut short",
         [] {
             own_copy("CUTOFFS");
             write_file("CUTOFFS/IGRF2010.1X1", "ONE\nTWO\n");
         },
         "", kExitFileError,
         "tolv7: " + tree_path_name("CUTOFFS/IGRF2010.1X1") + ": ends at line 2, before line 3888 of the grid"},
        {"damaged airport file",
         [] {
             // A line of 91 x characters put in front becomes record 1 of the airport file, and
             // its ELEVATION field does not read as a number.
             std::string airports = read_file("AIRPORTS/AIRPORTS.DAT");
             write_file("AIRPORTS/AIRPORTS.DAT", std::string(91, 'x') + "\n" + airports);
         },
         "", kExitFileError,
         "tolv7: " + tree_path_name("AIRPORTS/AIRPORTS.DAT") + ": record 1: ELEVATION is not a number"},
        // The listing command's own complaint stays off standard error.
        {"star run finding no file", [] { write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\n*.BIG\n"); }, "",
         kExitFileError, "tolv7: no input files of type BIG"},
        {"batch value beyond its range",
         [] {
             fs::copy_file(fs::path(TOLV7_SAMPLES_DIR) / "FLIGHTS.BIG", "FLIGHTS.BIG");
             write_file("DEFAULT.INP", "2019/06/15\n1200\n  99\n   2\nFLIGHTS.BIG\n");
         },
         "", kExitFatal, "tolv7: DEFAULT.INP, line 3: particle 99 is not 0 to 37"},
        {"depth table whose depths do not fall",
         [] {
             std::string table = read_file("ATMOSPHERE/FT-GM.DAT");
             std::size_t at = 0;
             for (int n = 1; n < 60; ++n) at = table.find('\n', at) + 1;
             table.replace(at + 11, 13, "      9.9E+29");
             write_file("ATMOSPHERE/FT-GM.DAT", table);
         },
         "", kExitFileError,
         "tolv7: ATMOSPHERE/FT-GM.DAT: line 60: the depth 9.9E+29 g/cm2 does not fall below the line before"},
        // A fatal stop of the engine keeps its detail, with the run's file and
        // its line or flight in front.
        {"engine stop in a location list",
         [] {
             // With the high depths shrunk, a point at 31000 falls where the spline goes below
             // zero.
             drop_depths_above_30000_ft();
             write_file("P.LOC", "START-\nN,51.5,W,0.5,F,31000,2019/06/15,H12,P00,D2\nSTOP--\n");
         },
         "", kExitFatal,
         "tolv7: P.LOC, line 2: depth -32.4730211 g/cm2 is outside the table's 0.0001 to 1035.0837 g/cm2"},
        {"engine stop in a city-pair flight",
         [] {
             // Date 0000/00/00 and hour 0 in the batch file make the sample city-pair flights run.
             // The first flight to meet the negative depth is named in quotes.
             drop_depths_above_30000_ft();
             fs::copy_file(fs::path(TOLV7_SAMPLES_DIR) / "FLIGHTS.BIG", "FLIGHTS.BIG");
             write_file("DEFAULT.INP", "0000/00/00\n   0\n   0\n   2\nFLIGHTS.BIG\n");
         },
         "", kExitFatal,
         "tolv7: FLIGHTS.BIG, flight \"LHR-FRA  LH903\": depth -2.774018272 g/cm2 is outside the table's 0.0001 to "
         "1035.0837 g/cm2"},
        {"engine stop in a waypoint flight",
         [] {
             // A waypoint run on the sample routes. Its message names only the file, with no line
             // or flight.
             drop_depths_above_30000_ft();
             fs::copy_file(fs::path(TOLV7_SAMPLES_DIR) / "ROUTES.DEG", "ROUTES.DEG");
             write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\nROUTES.DEG\n");
         },
         "", kExitFatal,
         "tolv7: ROUTES.DEG: depth -0.5547710126 g/cm2 is outside the table's 0.0001 to 1035.0837 g/cm2"},
        {"keyboard input ends at a menu", [] { set_menus("YES"); }, "", kExitEndOfInput,
         "tolv7: keyboard input ended at the prompt \"" + menu_prompt + "\""},
        {"keyboard input ends at a question", [] { set_menus("YES"); }, "4\n1\n", kExitEndOfInput,
         "tolv7: keyboard input ended at the prompt \"What year?\""},
        {"keyboard input ends at a pause", [] { set_menus("YES"); }, "5\n1\n1\n2019/06/00\n", kExitEndOfInput,
         "tolv7: keyboard input ended at the prompt \"Press a character then press <ENTER> to continue\""},
#ifndef _WIN32
        {"named pipe as the configuration", [] { make_pipe("TOLV.INI"); }, "", kExitFileError,
         "tolv7: TOLV.INI: is not a regular file", true},
        {"named pipe as the flight input",
         [] {
             // The batch file names FLIGHTS.BIG, but a pipe stands in its place, so reading it
             // must stop instead of waiting.
             write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\nFLIGHTS.BIG\n");
             make_pipe("FLIGHTS.BIG");
         },
         "", kExitFileError, "tolv7: FLIGHTS.BIG: is not a regular file", true},
        {"named pipe as a result file",
         [] {
             // Real flight input plus a pipe at the name of the result file, so the stop comes
             // when the result is opened for writing.
             fs::copy_file(fs::path(TOLV7_SAMPLES_DIR) / "FLIGHTS.BIG", "FLIGHTS.BIG");
             write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\nFLIGHTS.BIG\n");
             make_pipe("FLIGHTS.OUT");
         },
         "", kExitFileError, "tolv7: FLIGHTS.OUT: is not a regular file", true},
        {"named pipe as the spectrum file",
         [] {
             fs::copy_file(fs::path(TOLV7_SAMPLES_DIR) / "FLIGHTS.BIG", "FLIGHTS.BIG");
             write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\nFLIGHTS.BIG\n");
             make_pipe("GCR_MODELS/ISO_GCR2.OUT");
         },
         "", kExitFileError, "tolv7: GCR_MODELS/ISO_GCR2.OUT: is not a regular file", true},
        {"named pipe as the check log", [] { make_pipe("DIAGNOSE/TOLV7CHK.DAT"); }, "", kExitFileError,
         "tolv7: DIAGNOSE/TOLV7CHK.DAT: is not a regular file", true},
        // A failed write outranks a skip. Two airports keep the log in its
        // buffer, so that its only write, at the end, fails.
        {"check log that cannot be written after a skip",
         [] {
             // Only the first two airport lines are kept, followed by the end-of-file record. The
             // month 13 date makes the point a skip, and the check log is linked to /dev/full.
             std::istringstream airports(read_file("AIRPORTS/AIRPORTS.DAT"));
             std::string kept, line;
             for (int n = 0; n < 2 && std::getline(airports, line); ++n) kept += line + "\n";
             write_file("AIRPORTS/AIRPORTS.DAT", kept + end_of_file_record() + "\n");
             write_file("P.LOC", "START-\nN,51.5,W,0.5,F,35000,2019/13/15,H12,P00,D2\nSTOP--\n");
             fs::remove("DIAGNOSE/TOLV7CHK.DAT");
             fs::create_symlink("/dev/full", "DIAGNOSE/TOLV7CHK.DAT");
         },
         "", kExitFileError, "tolv7: DIAGNOSE/TOLV7CHK.DAT: could not be written (disk full or I/O error)", true},
#endif
        {"damaged line with control bytes",
         [] { write_file("FORBUSH/FORBUSH.DAT", "2012   3   8\a  0\x1b[2J  68\xff\n"); }, "", kExitFileError,
         "tolv7: " + tree_path_name("FORBUSH/FORBUSH.DAT") +
             ": line 1 \"2012   3   8\\x07  0\\x1b[2J  68\\xff\" cannot be read as Forbush data"},
        {"keyboard input ends at a question with notes",
         [] {
             set_menus("YES");
             fs::copy_file(fs::path(TOLV7_SAMPLES_DIR) / "FLIGHTS.BIG", "FLIGHTS.BIG");
         },
         "2\n1\n1\n0\n2\nN\n", kExitEndOfInput,
         "tolv7: keyboard input ended at the prompt \"ENTER A DATE FOR FLIGHT(S) <YYYY/MM/DD>\""},
        {"configuration missing", [] { fs::remove("TOLV.INI"); }, "", kExitFileError,
         "tolv7: TOLV.INI: does not exist (run tolv7 in a folder that holds its data tree, such as one written by "
         "make_data_tree DIR)"},
    };
    for (const StopCase& c : cases) {
        // Each failure report carries the case's kind, because all cases share one test.
        SCOPED_TRACE(c.kind);
#ifdef _WIN32
        if (c.posix_only) continue;
#endif
        // A fresh tree per case, so one case's changes never reach the next.
        TreeWorkdir wd;
        // Every case starts from a batch run of P.LOC; arrange only overwrites what that case
        // needs.
        write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\nP.LOC\n");
        write_file("P.LOC", kPlaces);
        c.arrange();
        Outcome o = run_apart(c.keyboard);
        EXPECT_EQ(o.status, c.status) << o.console << o.errors;
        // Fatal here, because the substr below would use size() - 1 on an empty string, which
        // wraps around.
        ASSERT_FALSE(o.errors.empty());
        // The first line end must also be the last character, which means exactly one line ending
        // in a line end.
        EXPECT_EQ(o.errors.find('\n'), o.errors.size() - 1) << o.errors;  // exactly one line
        std::string line = o.errors.substr(0, o.errors.size() - 1);
        EXPECT_EQ(line, c.error);
        // The tolv7: prefix belongs only on standard error; the console must never show it.
        EXPECT_EQ(o.console.find("tolv7:"), std::string::npos) << o.console;
    }
}

TEST(ProgramStops, ANormalEndSaysNothingOnStandardError) {
    // A normal batch run of the one-point list, and then a menu run that answers 7, must both exit
    // normally with standard error empty.
    TreeWorkdir wd;
    write_file("DEFAULT.INP", "2019/06/15\n1200\n   0\n   2\nP.LOC\n");
    write_file("P.LOC", kPlaces);
    Outcome o = run_apart("");
    EXPECT_EQ(o.status, kExitNormal) << o.console << o.errors;
    EXPECT_EQ(o.errors, "");
    // Switching MENUS to YES makes the second run read its answer from the keyboard file.
    set_menus("YES");
    o = run_apart("7\n");
    EXPECT_EQ(o.status, kExitNormal) << o.console << o.errors;
    EXPECT_EQ(o.errors, "");
}

// The causes named for a file that cannot be opened or created.
TEST(FileCauses, TheRealCauseIsNamed) {
    // A scratch working folder holding one file, one folder and, on POSIX, a pipe, so each cause
    // can be met.
    TempDir dir;
    ScopedCwd cwd(dir.path());
    write_file("FILE.DAT", "x\n");
    fs::create_directory("FOLDER");
#ifndef _WIN32
    make_pipe("PIPE");
#endif
    struct Case {
        std::function<std::string(const std::string&)> cause;
        const char* path;
        const char* expected;
    };
    // Each row pairs a cause function with a path and the exact cause text it must return.
    const Case cases[] = {
        {unreadable_cause, "MISSING.DAT", "does not exist"},
        {unreadable_cause, "NOWHERE/MISSING.DAT", "does not exist (there is no folder NOWHERE)"},
        {unreadable_cause, "FOLDER", "is a folder, not a file"},
        {unwritable_cause, "NOWHERE/NEW.DAT", "cannot be created (its folder NOWHERE does not exist)"},
        {unwritable_cause, "FOLDER", "cannot be created (a folder of that name is in the way)"},
        {unwritable_cause, "FILE.DAT/NEW.DAT", "cannot be created (FILE.DAT is a file, not a folder)"},
#ifndef _WIN32
        {unreadable_cause, "AIRPORTS\\AIRPORTS.DAT",
         "does not exist (the OS setting of TOLV.INI chose \\ in file names)"},
        {unwritable_cause, "/dev/full", "could not be written (disk full or I/O error)"},
        {unreadable_cause, "PIPE", "is not a regular file"},
        {unreadable_cause, "/dev/null", "is not a regular file"},
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(c.cause(c.path), c.expected) << c.path;
    // A missing file of a folder that exists names no folder.
    EXPECT_EQ(unreadable_cause("FOLDER/MISSING.DAT"), "does not exist");
    std::string message;
    // stop_status returns the status that open_created stopped with and fills message with the
    // path and cause, without the tolv7: prefix.
    EXPECT_EQ(stop_status([] { open_created("NOWHERE/NEW.DAT"); }, &message), kExitFileError);
    EXPECT_EQ(message, "NOWHERE/NEW.DAT: cannot be created (its folder NOWHERE does not exist)");
}

}  // namespace
}  // namespace tolv7::test

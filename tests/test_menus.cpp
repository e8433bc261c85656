// The menus: their screens, what every answer leads to, and the loop that
// shows them one after another.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <streambuf>

#include "app/program_stop.hpp"
#include "menus/flight_menu.hpp"
#include "menus/location_menu.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_state.hpp"
#include "menus/output_menu.hpp"
#include "menus/potential_menu.hpp"
#include "menus/solar_menu.hpp"
#include "support/data_tree_fixture.hpp"
#include "support/menu_rig.hpp"

namespace tolv7::test {
namespace {

// ---- screens, byte for byte ----

struct ScreenCase {
    const char* golden;
    std::function<NextMenu(Program&)> menu;
    const char* answer;  // leaves the menu at once
};

TEST(MenuScreens, EveryMenuIsDrawnExactly) {
    MenuState state;
    const ScreenCase cases[] = {
        {"main.txt", main_menu, "7\n"},
        {"flight.txt", menu_flight, "3\n"},
        {"location.txt", [&](Program& p) { return menu_locations(p, state); }, "6\n"},
        {"solar.txt", menu_solarmod, "4\n"},
        {"output.txt", menu_output, "6\n"},
        {"potential.txt", menu_potentials, "4\n"},
        // Entered once (the screen cleared), drawn again from the banner.
        {"lookup.txt", viewhp, "x\n2\n"},
    };
    for (const ScreenCase& c : cases) {
        MenuRig rig(c.answer);
        c.menu(*rig.tp);
        EXPECT_TRUE(matches_golden(std::string("menus/") + c.golden, rig.tp.screen()));
    }
}

// Each string below appears exactly once on the screen: the main menu's item 2 line with its
// ten-blank indent, and the output menu's prompt, which starts with five blanks rather than the
// deeper indent of the menu items.
TEST(MenuScreens, TheMainMenuCutsItemTwoAndTheOutputPromptHasNoIndent) {
    MenuRig main("7\n");
    main_menu(*main.tp);
    EXPECT_EQ(main.count("          <2>  Galactic cosmic radiation received on flights\n"), 1);
    MenuRig output("6\n");
    menu_output(*output.tp);
    EXPECT_EQ(output.count("\n     Type 1, 2, 3, 4, 5, 6, or 7 and press <ENTER> .\n"), 1);
}

// ---- answers ----

struct AnswerCase {
    const char* answers;
    NextMenu next;
    std::vector<std::string> commands;
    int screens = 1;  // how often the menu's title was drawn
};

// Gives every case a fresh rig and calls the menu again while it returns Same and its title has
// been drawn fewer times than the case's screens. It then checks the next menu, every shell
// command in order, and the number of title drawings. For example, "help\n" draws the title once,
// returns Same and stops at one screen.
void check_answers(const char* title, const std::function<NextMenu(Program&)>& menu,
                   const std::vector<AnswerCase>& cases) {
    for (const AnswerCase& c : cases) {
        MenuRig rig(c.answers);
        NextMenu next = NextMenu::Same;
        // An answer that redraws ends by reading past the input: count the
        // screens drawn until then.
        for (;;) {
            next = menu(*rig.tp);
            if (next != NextMenu::Same || rig.count(title) >= c.screens) break;
        }
        EXPECT_EQ(next, c.next) << title << " answers " << c.answers;
        EXPECT_EQ(rig.tp.shell.commands, c.commands) << title << " answers " << c.answers;
        EXPECT_EQ(rig.count(title), c.screens) << title << " answers " << c.answers;
    }
}

// Item 1 and the answer "12" both open HELP.TXT in the viewer. "help" stays on the menu without
// any shell command. In this menu q and Q end the program, while "8" followed by "0" redraws the
// title twice.
TEST(MenuAnswers, MainMenu) {
    check_answers("MAIN MENU", main_menu,
                  {{"1\n", NextMenu::Same, {"vi           'HELP.TXT'"}},
                   {"12\n", NextMenu::Same, {"vi           'HELP.TXT'"}},
                   {"help\n", NextMenu::Same, {}},
                   {"2\n", NextMenu::Flight, {}},
                   {"3\n", NextMenu::Airport, {}},
                   {"4\n", NextMenu::Location, {}},
                   {"5\n", NextMenu::SolarData, {}},
                   {"6\n", NextMenu::Output, {}},
                   {"7\n", NextMenu::Exit, {}},
                   {"q\n", NextMenu::Exit, {}},
                   {"Q\n", NextMenu::Exit, {}},
                   {"8\n0\n", NextMenu::Same, {}, 2},
                   // Empty lines are passed over without a redraw.
                   {"\n\n   \n2\n", NextMenu::Flight, {}}});
}

// With no flight files present, items 1 and 2 each run only the listing command for their
// extension and then go to the main menu. Neither q nor Q is accepted here, so the menu is drawn a
// second time.
TEST(MenuAnswers, FlightMenu) {
    // No flight file exists: each run gives its message, then the main menu.
    check_answers("FLIGHT MENU", menu_flight,
                  {{"1\n", NextMenu::Main, {"ls -1d -- *.BIG > FILELIST.TXT 2>/dev/null"}},
                   {"2\n", NextMenu::Main, {"ls -1d -- *.DEG > FILELIST.TXT 2>/dev/null"}},
                   {"3\n", NextMenu::Main, {}},
                   {"4\n", NextMenu::Exit, {}},
                   {"q\nQ\n", NextMenu::Same, {}, 2}});
}

// A message line: ten blanks, then the text right-aligned in 60 columns.
std::string message_row(const std::string& text) { return std::string(70 - text.size(), ' ') + text + "\n"; }

// A picked flight file that the run cannot take is refused by name as soon
// as it is picked: no question of the run options follows, nothing but the
// listing reaches the shell, and the main menu comes next.
TEST(FlightMenu, PickedNameTheRunCannotTakeIsRefusedBeforeAnyQuestion) {
    // Right-aligned on the screen by message_row: this 48-character text gets 22 leading blanks,
    // since 70 - 48 = 22.
    const std::string kCharacters = " FILE NAME MAY HOLD ONLY LETTERS, DIGITS AND ._-";
    // 27 + 4 = 31 characters, one more than the limit given in the refusal row.
    const std::string long_name = std::string(27, 'L') + ".BIG";  // 31 characters
    struct Case {
        const char* item;
        std::string name;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"1", "my flight.BIG", {" NOT RUN: my flight.BIG", kCharacters}},
        {"1", "A;rm x.BIG", {" NOT RUN: A;rm x.BIG", kCharacters}},
        {"2", "A*.DEG", {" NOT RUN: A*.DEG", kCharacters}},  // one file, never a pattern
        {"1", long_name, {" NOT RUN: " + long_name, " FILE NAME MAY HOLD AT MOST 30 CHARACTERS"}},
        {"1", "FLIGHTS.OUT", {" FLIGHTS.OUT WOULD BE ITS OWN RESULT FILE: NOT RUN"}},
        {"2", "ROUTE.SUM", {" ROUTE.SUM WOULD BE ITS OWN RESULT FILE: NOT RUN"}},
        {"2", "ROUTE.DAT", {" ROUTE.DAT WOULD BE ITS OWN RESULT FILE: NOT RUN"}},
    };
    // Each case answers the menu item, picks file 1 from a one-name listing, and answers the pause
    // with x, which MENUS YES brings up. The screen must show the refusal rows followed directly
    // by the pause prompt. It must show neither run question, and the listing must be the only
    // shell command.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig(std::string(c.item) + "\n1\nx\n", "YES");  // the item, file 1, the pause
        rig.listing = {c.name};
        EXPECT_EQ(menu_flight(*rig.tp), NextMenu::Main);
        std::string rows;
        for (const auto& row : c.rows) rows += message_row(row);
        EXPECT_EQ(rig.count("\n" + rows + " \n            Press a character then press <ENTER> to continue"), 1)
            << rig.tp.screen();
        EXPECT_EQ(rig.count("SELECT RADIATION"), 0);
        EXPECT_EQ(rig.count("USE DATES FROM FLIGHT DATA FILE"), 0);
        EXPECT_EQ(rig.tp.shell.commands.size(), 1u);
    }
}

// The lambda captures state by reference, so every case in this test shares one MenuState; none of
// these cases picks a list.
TEST(MenuAnswers, LocationMenu) {
    MenuState state;
    auto menu = [&](Program& p) { return menu_locations(p, state); };
    check_answers("LOCATION MENU", menu,
                  {{"2\n", NextMenu::Main, {"ls -1d -- *.LOC > FILELIST.TXT 2>/dev/null"}},
                   // No list was ever picked: the editor starts without a name.
                   {"3\n", NextMenu::Same, {"ls -1d -- *.LOC > FILELIST.TXT 2>/dev/null", "vi"}},
                   {"4\n", NextMenu::Main, {"ls -1d -- *.ANS > FILELIST.TXT 2>/dev/null"}},
                   {"5\n", NextMenu::Main, {"vi           'HELP.TXT'"}},
                   {"6\n", NextMenu::Main, {}},
                   {"7\n", NextMenu::Exit, {}},
                   {"q\nx\n", NextMenu::Same, {}, 2}});
}

// In this menu q and Q lead back to the main menu instead of ending the program; only item 5
// exits.
TEST(MenuAnswers, SolarDataMenu) {
    check_answers("SOLAR DATA MENU", menu_solarmod,
                  {{"1\n", NextMenu::Potential, {}},
                   {"3\n", NextMenu::Main, {"vi           'KP_INDEX/KP_INDEX.TXT'"}},
                   {"4\n", NextMenu::Main, {}},
                   {"q\n", NextMenu::Main, {}},
                   {"Q\n", NextMenu::Main, {}},
                   {"5\n", NextMenu::Exit, {}},
                   {"6\n0\n", NextMenu::Same, {}, 2}});
}

// "17" acts as item 1. The answers "q", "0" and "8" are each refused, giving three drawings of the
// title.
TEST(MenuAnswers, OutputMenu) {
    check_answers("OUTPUT MENU", menu_output,
                  {{"1\n", NextMenu::Main, {"vi           'TOLV.INI'"}},
                   {"17\n", NextMenu::Main, {"vi           'TOLV.INI'"}},
                   {"2\n", NextMenu::Main, {"vi           'DEFAULT.INP'"}},
                   {"3\n", NextMenu::Main, {"ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null"}},
                   {"4\n", NextMenu::Main, {"ls -1d -- *.SUM > FILELIST.TXT 2>/dev/null"}},
                   {"5\n", NextMenu::Main, {"ls -1d -- *.ANS > FILELIST.TXT 2>/dev/null"}},
                   {"6\n", NextMenu::Main, {}},
                   {"7\n", NextMenu::Exit, {}},
                   {"q\n0\n8\n", NextMenu::Same, {}, 3}});
}

// "21" acts as item 2. "6" returns Same after a single drawing of the title, so here no redraw
// happens inside the call.
TEST(MenuAnswers, PotentialMenu) {
    check_answers("HELIOCENTRIC POTENTIAL MENU", menu_potentials,
                  {{"1\n", NextMenu::LookUp, {}},
                   {"2\n", NextMenu::Main, {"vi           'SOLARMOD/MV-DATES.L99'"}},
                   {"21\n", NextMenu::Main, {"vi           'SOLARMOD/MV-DATES.L99'"}},
                   {"3\n", NextMenu::Main, {"vi           'SOLARMOD/MORDATES.2K'"}},
                   {"4\n", NextMenu::Main, {}},
                   {"5\n", NextMenu::Exit, {}},
                   {"q\n", NextMenu::Exit, {}},
                   {"6\n", NextMenu::Same, {}}});
}

// The blank line, "x" and "1 " (a digit with a trailing blank) each cause a redraw, giving three
// screens before the final "1" goes to the potential menu.
TEST(MenuAnswers, LookUpScreenWithoutADate) {
    check_answers("VIEW HELIOCENTRIC POTENTIALS", viewhp,
                  {{"1\n", NextMenu::Potential, {}},
                   {"2\n", NextMenu::Main, {}},
                   {"3\n", NextMenu::Exit, {}},
                   {"q\n", NextMenu::Exit, {}},
                   {"Q\n", NextMenu::Exit, {}},
                   // An empty line and any other single character redraw.
                   {"\nx\n1 \n", NextMenu::Potential, {}, 3}});
}

// The rig has no input. The screen must hold exactly these four lines, the two instructions in the
// order the functions are called, with nothing drawn around them.
TEST(MenuAnswers, AddingPotentialsShowsTheInstructionsBeforeTheViewer) {
    MenuRig rig("");
    add2l99(*rig.tp);
    addadaily(*rig.tp);
    EXPECT_EQ(rig.tp.screen(),
              " ADD NEW DATE AND POTENTIAL TO END OF FILE MV-DATES\n"
              " E.G. 12/2020,   1345\n"
              " ADD NEW DATE AND POTENTIAL TO END OF FILE MORDATES.2K\n"
              " E.G. 2020/12/25,   1345\n");
}

// First visit: item 3 picks ALPS.LOC and edits it. Second visit: the listing is empty, but the
// name kept in state is edited again, after the listing command still runs. Third visit: q in the
// picker returns Main and runs only the listing. All three calls must share the same state object.
TEST(MenuAnswers, ALocationListPickedForEditingIsKeptBetweenVisits) {
    MenuRig rig("3\n1\n3\n3\nq\n");
    rig.listing = {"ALPS.LOC"};
    MenuState state;
    EXPECT_EQ(menu_locations(*rig.tp, state), NextMenu::Same);
    rig.listing.clear();
    EXPECT_EQ(menu_locations(*rig.tp, state), NextMenu::Same);  // no list now: the kept one
    rig.listing = {"ALPS.LOC", "ANDES.LOC"};
    EXPECT_EQ(menu_locations(*rig.tp, state), NextMenu::Main);  // q in the picker
    EXPECT_EQ(rig.tp.shell.commands,
              (std::vector<std::string>{"ls -1d -- *.LOC > FILELIST.TXT 2>/dev/null", "vi           'ALPS.LOC'", "ls -1d -- *.LOC > FILELIST.TXT 2>/dev/null",
                                        "vi           'ALPS.LOC'", "ls -1d -- *.LOC > FILELIST.TXT 2>/dev/null"}));
}

// next starts as Exit, so the check that it equals Main shows that the call returned a value. A
// stop_status of -1 shows that no stop happened.
TEST(MenuAnswers, AnUnreadableLocationListIsReportedAndTheMenuComesBack) {
    MenuRig rig("2\n1\n");
    write_file("EMPTY.LOC", "");
    rig.listing = {"EMPTY.LOC"};
    MenuState state;
    NextMenu next = NextMenu::Exit;
    EXPECT_EQ(stop_status([&] { next = menu_locations(*rig.tp, state); }), -1);  // no stop outside batch mode
    EXPECT_EQ(next, NextMenu::Main);
    EXPECT_EQ(rig.count("CANNOT READ LOCATIONS, FILE IS CORRUPT OR EMPTY"), 1) << rig.tp.screen();
}

// The two calls consume one answer each: item 2 runs a list and item 3 edits one. The log is
// flushed before the file is read back.
TEST(MenuAnswers, LocationItemsNoteTheirStartInTheCheckLog) {
    MenuRig rig("2\n3\n");
    rig.tp.log.open("CHECK.LOG");
    MenuState state;
    menu_locations(*rig.tp, state);
    menu_locations(*rig.tp, state);
    rig.tp.log.flush();
    std::string log = read_file("CHECK.LOG");
    EXPECT_NE(log.find(" CALLING READIT\n"), std::string::npos);
    EXPECT_NE(log.find(" CALLING NEWLOCS\n"), std::string::npos);
}

// ---- the loop ----

TEST(MenuLoop, OutputItemOneReadsTheEditedSettingsAtOnce) {
    // MENUS YES pauses after the first "no such files" message; the edit sets
    // FEW (no pause) and a Windows shell for the next listing.
    MenuRig rig("6\n3\nx\n6\n1\n6\n3\n7\n", "YES");
    // Stands in for the user's edit: when the viewer opens TOLV.INI, the hook rewrites it with
    // MENUS FEW and OS WIN.
    rig.on_command = [](const std::string& command) {
        if (command == "vi           'TOLV.INI'")
            write_file("TOLV.INI", "MENUS     = FEW\nOS        = WIN\nVIEWER    = vi\nEND\n");
    };
    // Trace: output menu, archive listing (no files, a pause under YES, answered with x), output
    // menu, edit of TOLV.INI, output menu, and an archive listing that now uses the Windows
    // command with no pause. The final 7 exits, so the main menu is drawn four times.
    EXPECT_EQ(stop_status([&] { menu_main(*rig.tp); }), -1);
    EXPECT_EQ(rig.tp.shell.commands, (std::vector<std::string>{"ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null", "vi           'TOLV.INI'",
                                                              "DIR /B *.OUT > FILELIST.TXT 2>NUL"}));
    EXPECT_EQ(rig.tp->set.init.menus, "FEW");
    EXPECT_EQ(rig.count("MAIN MENU"), 4);
}

// A run from the menus that left items out shows what it left out and
// pauses before the next menu (MENUS FEW goes straight on); a run that left
// nothing out goes straight on.
TEST(MenuLoop, ARunThatSkippedSomethingShowsItsSummaryAndPauses) {
    // The summary is wrapped across two rows; each row starts with ten blanks and is padded with
    // trailing blanks.
    const std::string summary = "          1 of 1 place line skipped in TYPO.LOC: line 2 (MORE FIELDS  \n"
                                "          THAN ITS FORM)                                              \n";
    const std::string pause = " \n            Press a character then press <ENTER> to continue\n";
    struct Case {
        const char* menus;
        const char* answers;
        bool pauses;
    };
    // Both cases run TYPO.LOC (item 4, item 2, file 1) and then CLEAN.LOC (file 2) before
    // answering 7. Only the MENUS NO answers contain the x for a pause, and only after the first
    // run.
    for (const Case& c : {Case{"NO ", "4\n2\n1\nx\n4\n2\n2\n7\n", true}, Case{"FEW", "4\n2\n1\n4\n2\n2\n7\n", false}}) {
        SCOPED_TRACE(c.menus);
        MenuRig rig(c.answers, c.menus);
        write_file("TYPO.LOC", "START-\nN,51.5,W,0.5,F,35,000,2019/06/15,H12,P00,D2\n! a comment\nSTOP--\n");
        write_file("CLEAN.LOC", "START-\n! a comment\nSTOP--\n");
        rig.listing = {"TYPO.LOC", "CLEAN.LOC"};
        EXPECT_EQ(stop_status([&] { menu_main(*rig.tp); }), -1);
        const std::string screen = rig.tp.screen();
        // Only TYPO.LOC leaves a line out. The run of CLEAN.LOC, whose one inner line is a
        // comment, adds no second summary and no pause.
        EXPECT_EQ(occurrences(screen, summary + (c.pauses ? pause : "")), 1) << screen;
        EXPECT_EQ(rig.count("Press a character"), c.pauses ? 1 : 0) << screen;
        // The skip record is empty once the menus have shown it, so one run's skips do not carry
        // into the next.
        EXPECT_FALSE(rig.tp->runs.skips.any());
    }
}

// Each answer list ends just where the named read comes. For example, "look-up" goes solar menu,
// potential menu, look-up screen, and then finds no more input. Each case must stop with the
// end-of-input status.
TEST(MenuLoop, EndOfInputAtEveryKindOfReadStopsWithStatusThree) {
    struct Case {
        const char* what;
        const char* answers;
        std::vector<std::string> listing;
        const char* menus;
    };
    const Case cases[] = {
        {"menu", "", {}, "FEW"},
        {"menu after empty lines", "\n\n", {}, "FEW"},
        {"look-up", "5\n1\n1\n", {}, "FEW"},
        {"archive picker", "6\n3\n", {"A.OUT"}, "FEW"},
        {"input-file picker", "4\n3\n", {"A.LOC"}, "FEW"},
        {"message pause", "6\n4\n", {}, "YES"},
        {"Forbush pause", "5\n2\n", {}, "FEW"},
    };
    for (const Case& c : cases) {
        MenuRig rig(c.answers, c.menus);
        rig.listing = c.listing;
        EXPECT_EQ(stop_status([&] { menu_main(*rig.tp); }), kExitEndOfInput) << c.what;
    }
}

// Discards everything written to it.
class NullBuffer : public std::streambuf {
protected:
    // Returns c itself rather than end-of-file, so the stream never sees a failed write.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Each trip goes to the flight menu, back to the main menu, and opens help, so every trip runs the
// viewer once. The shell hook records the address of one of its own locals. One distinct address
// across all 20,000 calls means each viewer call runs at the same stack depth, so menu visits do
// not nest calls.
TEST(MenuLoop, TwentyThousandRoundTripsKeepTheStackFlat) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    write_file("TOLV.INI", "VIEWER    = vi\nEND\n");
    std::string answers;
    constexpr int kTrips = 20000;
    for (int i = 0; i < kTrips; ++i) answers += "2\n3\n1\n";  // flight, back to main, help
    answers += "7\n";
    std::istringstream in(answers);
    NullBuffer null_buffer;
    std::ostream out(&null_buffer);
    Console console(in, out);
    RecordingShell shell;
    CheckLog log;
    Program program(console, shell, log);
    // start_up is never called here, so the system name is set directly on the settings.
    program.set.init.os = "LINUX";
    // Every help viewer runs at the same stack depth when no visit nests.
    std::set<std::uintptr_t> depths;
    int viewers = 0;
    shell.handler = [&](const std::string&) {
        int marker = 0;
        depths.insert(reinterpret_cast<std::uintptr_t>(&marker));
        ++viewers;
    };
    shell.commands.reserve(kTrips);
    EXPECT_EQ(stop_status([&] { menu_main(program); }), -1);  // a normal return: status 0
    EXPECT_EQ(viewers, kTrips);
    EXPECT_EQ(depths.size(), 1u);
}

// "q" leaves through the main menu with status 0. Without it, the input ends at the main menu's
// read and the program exits with the end-of-input status.
TEST(MenuLoop, TheBuiltProgramEndsWithZeroAtExitAndThreeAtEndOfInput) {
    tree::TreeOptions options;
    options.menus = "YES";
    TreeWorkdir wd(options);
    std::string console;
    EXPECT_EQ(run_executable(wd.path(), "2\n3\nq\n", &console), 0) << console;
    EXPECT_NE(console.find("FLIGHT MENU"), std::string::npos);
    EXPECT_EQ(run_executable(wd.path(), "2\n3\n", &console), kExitEndOfInput);
}

}  // namespace
}  // namespace tolv7::test

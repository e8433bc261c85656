// The archive picker: listing, pages of 16, answers, and the name handed to
// the viewer.
#include <gtest/gtest.h>

#include "app/shell.hpp"
#include "menus/archive_picker.hpp"
#include "support/menu_rig.hpp"

namespace tolv7::test {
namespace {

// Builds the names RUN1.<type> up to RUN<count>.<type> in numeric order. For example, archives(3,
// "SUM") gives RUN1.SUM, RUN2.SUM and RUN3.SUM, and a count of zero gives an empty list.
std::vector<std::string> archives(int count, const std::string& type = "OUT") {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("RUN" + std::to_string(i) + "." + type);
    return names;
}

TEST(ArchivePicker, SeventeenArchivesMakeTwoPagesDrawnExactly) {
    // The answer "n" moves to page 2 and "q" quits, so both pages are drawn for the golden screen.
    // With 16 names a page, page 2 holds RUN17.OUT alone.
    MenuRig rig("n\nq\n");
    rig.listing = archives(17);
    EXPECT_EQ(pickfromlist(*rig.tp, "OUT"), PickResult::MainMenu);
    EXPECT_TRUE(matches_golden("menus/picker_17.txt", rig.tp.screen()));
    // Quitting sends only the listing command to the shell and never starts the viewer.
    EXPECT_EQ(rig.tp.shell.commands, std::vector<std::string>{"ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null"});
}

TEST(ArchivePicker, NoArchiveGivesTheMessageWithThePauseOnlyUnderMenusYes) {
    // Under YES the message waits for an answer, which "x" gives. Under FEW the input is empty, so
    // that call must finish without reading anything.
    MenuRig paused("x\n", "YES");
    EXPECT_EQ(pickfromlist(*paused.tp, "SUM"), PickResult::NoFiles);
    EXPECT_TRUE(matches_golden("menus/no_files_paused.txt", paused.tp.screen()));
    MenuRig quiet("", "FEW");
    EXPECT_EQ(pickfromlist(*quiet.tp, "SUM"), PickResult::NoFiles);
    EXPECT_TRUE(matches_golden("menus/no_files.txt", quiet.tp.screen()));
}

TEST(ArchivePicker, SixteenArchivesMakeOnePage) {
    // On the only page both "n" and "p" draw it again. The prompt and the header each appear three
    // times before 16 picks RUN16.SUM.
    MenuRig rig("n\np\n16\n");
    rig.listing = archives(16, "SUM");
    EXPECT_EQ(pickfromlist(*rig.tp, "SUM"), PickResult::Picked);
    EXPECT_EQ(rig.count("\n          Enter a file number or quit <Q,q>: \n"), 3);
    EXPECT_EQ(rig.count(" PAGE            1 OF            1\n"), 3);
    // The viewer's name is padded to 13 columns ("vi" plus 11 spaces), and the file name follows
    // in single quotes.
    EXPECT_EQ(rig.tp.shell.commands, (std::vector<std::string>{"ls -1d -- *.SUM > FILELIST.TXT 2>/dev/null", "vi           'RUN16.SUM'"}));
}

TEST(ArchivePicker, EightyArchivesFillFivePagesAndAnEightyFirstIsNotOffered) {
    // Four "n" answers reach page 5 and the fifth "n" redraws it. The prompt that offers both N
    // and P is therefore drawn three times, on pages 2 to 4.
    MenuRig full("n\nn\nn\nn\nn\n80\n");
    full.listing = archives(80, "ANS");
    EXPECT_EQ(pickfromlist(*full.tp, "ANS"), PickResult::Picked);
    EXPECT_EQ(full.count(" PAGE            5 OF            5\n"), 2);  // N on the last page stays
    EXPECT_EQ(full.count("\n          Enter a file number, see next page <N,n>, see preivous page <P,p>, "
                         "or quit <Q,q>: \n"),
              3);
    EXPECT_EQ(full.count("\n          Enter a file number, see preivous page <P,p>, or quit <Q,q>: \n"), 2);
    EXPECT_EQ(full.tp.shell.commands.back(), "vi           'RUN80.ANS'");

    // With 81 names there are still five pages, so "81" on page 5 is refused and the page is
    // redrawn. That gives six " OF 5" headers, and only "q" ends the call.
    MenuRig over("n\nn\nn\nn\n81\nq\n");
    over.listing = archives(81, "ANS");
    EXPECT_EQ(pickfromlist(*over.tp, "ANS"), PickResult::MainMenu);
    EXPECT_EQ(over.count("RUN81"), 0);
    EXPECT_EQ(over.count(" OF            5\n"), 6);
    EXPECT_EQ(over.tp.shell.commands.size(), 1u);
}

TEST(ArchivePicker, AnswersNotShownOnThePageShowTheSamePageAgain) {
    // On page 1 of 17: the previous page, 0, a blank answer, a negative
    // number, a number of page 2, one past the count, a letter with more
    // after it, other text; then file 2.
    MenuRig rig("p\n0\n\"  \"\n-1\n17\n99\nNX\nab\n2\n");
    rig.listing = archives(17);
    EXPECT_EQ(pickfromlist(*rig.tp, "OUT"), PickResult::Picked);
    // Each of the eight refused answers redraws page 1, so it is drawn nine times before "2" is
    // taken.
    EXPECT_EQ(rig.count(" PAGE            1 OF            2\n"), 9);
    EXPECT_EQ(rig.count(" PAGE            2 OF            2\n"), 0);
    EXPECT_EQ(rig.tp.shell.commands, (std::vector<std::string>{"ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null", "vi           'RUN2.OUT'"}));

    // On page 2: numbers of page 1 are not taken either; 123 counts as 12.
    MenuRig second("n\n1\n123\n16\n17\n");
    second.listing = archives(17);
    EXPECT_EQ(pickfromlist(*second.tp, "OUT"), PickResult::Picked);
    // After "n", the answers 1, 123 (read as 12) and 16 each redraw page 2, for four drawings in
    // all before 17 picks RUN17.OUT.
    EXPECT_EQ(second.count(" PAGE            2 OF            2\n"), 4);
    EXPECT_EQ(second.tp.shell.commands.back(), "vi           'RUN17.OUT'");
}

TEST(ArchivePicker, ALaterCallWithFewerArchivesOffersNoEarlierName) {
    // The first call quits at once. The second sees only three names, so it refuses 5 and 20,
    // which the first listing had, and takes 3.
    MenuRig rig("q\n5\n20\n3\n");
    rig.listing = archives(20);
    EXPECT_EQ(pickfromlist(*rig.tp, "OUT"), PickResult::MainMenu);
    rig.listing = archives(3);
    // Only the screen written by the second call is searched, because the first call drew
    // RUN4.OUT.
    std::size_t before = rig.tp.screen().size();
    EXPECT_EQ(pickfromlist(*rig.tp, "OUT"), PickResult::Picked);
    std::string later = rig.tp.screen().substr(before);
    EXPECT_EQ(later.find("RUN4.OUT"), std::string::npos);
    EXPECT_EQ(rig.tp.shell.commands.back(), "vi           'RUN3.OUT'");
}

TEST(ArchivePicker, TheViewerGetsTheWholeNameQuotedForTheShell) {
    std::string long_name = std::string(51, 'L') + ".OUT";  // 55 characters
    MenuRig rig("1\n2\n3\n4\n");
    rig.listing = {long_name, "A;>X;.OUT", "it's $(rm x).OUT", "-n.OUT"};
    // Each call lists again and takes the next answer, so listing and viewer commands alternate. A
    // quote inside the name is closed, escaped and reopened, as in 'it'\''s.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pickfromlist(*rig.tp, "OUT"), PickResult::Picked);
    // A name beginning with "-" is not taken for the viewer's options.
    EXPECT_EQ(rig.tp.shell.commands,
              (std::vector<std::string>{"ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null", "vi           '" + long_name + "'",
                                        "ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null", "vi           'A;>X;.OUT'",
                                        "ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null", "vi           'it'\\''s $(rm x).OUT'",
                                        "ls -1d -- *.OUT > FILELIST.TXT 2>/dev/null", "vi           './-n.OUT'"}));

    // Under WIN the listing uses DIR /B and the name goes in double quotes, with no "./" before a
    // leading "-".
    MenuRig windows("1\n2\n", "FEW", "WIN");
    windows.listing = {"A;>X;.ANS", "-n.ANS"};
    EXPECT_EQ(pickfromlist(*windows.tp, "ANS"), PickResult::Picked);
    EXPECT_EQ(pickfromlist(*windows.tp, "ANS"), PickResult::Picked);
    EXPECT_EQ(windows.tp.shell.commands,
              (std::vector<std::string>{"DIR /B *.ANS > FILELIST.TXT 2>NUL", "vi           \"A;>X;.ANS\"",
                                        "DIR /B *.ANS > FILELIST.TXT 2>NUL", "vi           \"-n.ANS\""}));
}

#ifndef _WIN32
TEST(ArchivePicker, ANameWithShellCharactersIsShownNeverRun) {
    // A real shell lists a real archive and runs the viewer "cat" on it.
    MenuRig rig("1\n");
    // With the viewer set to cat, the command pads "cat" to the same 13 columns.
    write_file("TOLV.INI", "VIEWER    = cat\nEND\n");
    write_file("A;>X;.ANS", "archive\n");
    // Listing commands run as they are, while the viewer's output goes to /dev/null. The test then
    // checks only what the commands did to the files.
    rig.tp.shell.handler = [](const std::string& command) {
        bool listing = command.find("FILELIST.TXT") != std::string::npos;
        SystemShell().run(listing ? command : command + " > /dev/null");
    };
    EXPECT_EQ(pickfromlist(*rig.tp, "ANS"), PickResult::Picked);
    EXPECT_EQ(rig.tp.shell.commands.back(), "cat          'A;>X;.ANS'");
    // An unquoted ">" would have made the shell create a file named X.
    EXPECT_FALSE(fs::exists("X"));
    EXPECT_TRUE(fs::exists("A;>X;.ANS"));
}
#endif

}  // namespace
}  // namespace tolv7::test

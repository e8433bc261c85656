// Vertical cutoff from the epoch grids: the page layout, interpolation
// inside a cell, wrapping, epochs, altitude, the grid files and their cache.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "app/program_stop.hpp"
#include "engine/cutoff_grid.hpp"
#include "engine/findcut.hpp"
#include "engine/kp_adjust.hpp"
#include "support/data_tree_fixture.hpp"

namespace tolv7 {
namespace {

using test::stop_status;
using test::TreeWorkdir;
namespace fs = std::filesystem;

tree::TreeOptions grid_tree(tree::CutoffShape shape) {
    tree::TreeOptions o;
    o.cutoffs = shape;
    return o;
}

// The linear test grid of the tree builder: value at integer degrees.
double linear(int epoch, double lat, double lon) { return (epoch - 1900) + 0.5 * lat + 0.25 * lon; }

struct Cut {
    double vcut = 0.0;
    double skycut = 0.0;
    double skypass = 0.0;
    double skywt = 0.0;
};

Cut cut(Program& p, double date, double lat, double lon, double alt_km = 10.0) {
    Cut c;
    findcut(p, 1, 1, date, lat, lon, alt_km, c.vcut, {&c.skycut, 1}, {&c.skypass, 1}, {&c.skywt, 1});
    return c;
}

// A program in the working folder that skips the storm step (a yearly
// average), so that the vertical cutoff is the grid interpolation alone.
void quiet(test::TestProgram& tp) {
    tp->set.init.os = "LINUX";
    tp->engine.useaves = {-1, 0, 0};
}

// Interpolation inside a cell of a linear grid is exact, and every coordinate here is a multiple
// of 0.25, so exact equality holds. The 1960 date lies before the epoch turnover, so only the 1965
// grid is used.
TEST(CutoffInterpolation, IsExactOnALinearGridAcrossPagesAndBlocks) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    test::TestProgram tp;
    quiet(tp);
    // Worked example: linear(1965, 39.5, 19.5) = 65 + 19.75 + 4.875 = 89.625.
    const double points[][2] = {{39.5, 19.5}, {9.5, 39.5},    {-0.5, 19.5},  {-39.5, 39.5}, {79.5, 0.5},
                                {-9.5, 100.5}, {49.5, 339.5}, {-79.5, 219.25}, {12, 34},      {-45.75, 180.0}};
    for (const auto& pt : points) {
        SCOPED_TRACE(testing::Message() << pt[0] << " " << pt[1]);
        EXPECT_EQ(cut(*tp, 1960.0, pt[0], pt[1]).vcut, linear(1965, pt[0], pt[1]));
    }
}

TEST(CutoffInterpolation, WrapsLongitudesAndUsesThe89RowNearThePoles) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    test::TestProgram tp;
    quiet(tp);
    // 359.5 lies between column 359 and column 0.
    double between = 0.5 * linear(1965, 45, 359) + 0.5 * linear(1965, 45, 0);
    EXPECT_EQ(cut(*tp, 1960.0, 45, 359.5).vcut, between);
    EXPECT_EQ(cut(*tp, 1960.0, 45, -0.5).vcut, between);
    // Longitudes are reduced modulo 360: 360 lands on column 0, 720.25 on 0.25 and -359 on 1.
    EXPECT_EQ(cut(*tp, 1960.0, 45, 360.0).vcut, linear(1965, 45, 0));
    EXPECT_EQ(cut(*tp, 1960.0, 45, 720.25).vcut, linear(1965, 45, 0.25));
    EXPECT_EQ(cut(*tp, 1960.0, 45, -359.0).vcut, linear(1965, 45, 1));
    // A longitude a hair below 0 wraps to 360 itself, which is column 0.
    EXPECT_EQ(cut(*tp, 1960.0, 45, -1e-20).vcut, linear(1965, 45, 0));
    // Beyond 89 degrees both rows are the 89 row (the 90 row is never used).
    EXPECT_EQ(cut(*tp, 1960.0, 89.5, 10.5).vcut, linear(1965, 89, 10.5));
    // At the pole itself, as just above 89, both rows of the cell are the 89 row, so the value
    // equals that row interpolated in longitude.
    EXPECT_EQ(cut(*tp, 1960.0, 90.0, 10.5).vcut, linear(1965, 89, 10.5));
    EXPECT_EQ(cut(*tp, 1960.0, -89.5, 10.5).vcut, linear(1965, -89, 10.5));
}

// A latitude or longitude that is NaN or infinite stops the program as fatal before any grid is
// read.
TEST(CutoffInterpolation, RefusesAPlaceThatIsNotANumber) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The stop's own message names both values.
    struct Case {
        double lat, lon;
        const char* detail;
    };
    // Each case starts its own program, since the previous one stopped. Finite values print with
    // one decimal, and non-finite ones print as NaN, Infinity or -Infinity.
    for (const Case& c : {Case{nan, 10.0, "cutoff lookup: latitude NaN, longitude 10.0: both must be finite numbers"},
                          Case{10.0, nan, "cutoff lookup: latitude 10.0, longitude NaN: both must be finite numbers"},
                          Case{10.0, inf,
                               "cutoff lookup: latitude 10.0, longitude Infinity: both must be finite numbers"},
                          Case{-inf, 0.0,
                               "cutoff lookup: latitude -Infinity, longitude 0.0: both must be finite numbers"}}) {
        test::TestProgram tp;
        quiet(tp);
        std::string message;
        // stop_status returns the exit status of the stop and stores the stop's own detail
        // message.
        EXPECT_EQ(stop_status([&] { cut(*tp, 1960.0, c.lat, c.lon); }, &message), kExitFatal);
        EXPECT_EQ(message, c.detail);
        // The screen carries a general notice and the abort line, separately from the detail
        // message.
        EXPECT_NE(tp.screen().find("latitude or longitude is not a number"), std::string::npos);
        EXPECT_NE(tp.screen().find("Fatal error, aborting program!"), std::string::npos);
    }
}

TEST(CutoffEpochs, PairTurnsOverAboutHalfAYearBeforeEachEpoch) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    test::TestProgram tp;
    quiet(tp);
    // x = 0.5 * 30.5 + 0.25 * 120.5 = 15.25 + 30.125 = 45.375.
    double x = 0.5 * 30.5 + 0.25 * 120.5;  // the place's share of the linear grid
    // At 1964.45 the turnover has not been reached, so the 1965 grid is used unextrapolated.
    EXPECT_EQ(cut(*tp, 1964.45, 30.5, 120.5).vcut, 65 + x);  // 1965 alone
    // 1965 and 1980, extrapolated back from 1965: Rc = Rl + (Rl - Ru) / (1965 - 1980) * (date - 1965).
    EXPECT_DOUBLE_EQ(cut(*tp, 1964.46, 30.5, 120.5).vcut, (65 + x) + (1964.46 - 1965));
    EXPECT_DOUBLE_EQ(cut(*tp, 1972.5, 30.5, 120.5).vcut, (65 + x) + (1972.5 - 1965));
    // The lower grid of the pair here is 1990, so the result is 90 + x + 2.
    EXPECT_DOUBLE_EQ(cut(*tp, 1992.0, 30.5, 120.5).vcut, (90 + x) + (1992.0 - 1990));
    EXPECT_DOUBLE_EQ(cut(*tp, 2009.45, 30.5, 120.5).vcut, (100 + x) + (2009.45 - 2000));
    // From 2009.46 on only the 2010 grid applies. Later dates, such as 2030 below, are not
    // extrapolated further.
    EXPECT_EQ(cut(*tp, 2009.46, 30.5, 120.5).vcut, 110 + x);  // 2010 alone
    EXPECT_EQ(cut(*tp, 2030.0, 30.5, 120.5).vcut, 110 + x);
}

TEST(CutoffAltitude, FactorIsOneUpTo20KmAndFallsAbove) {
    // Up to and including 20 km the factor is exactly 1, so the grid value passes unchanged.
    EXPECT_EQ(vcaltadj(1, 19.99), 1.0);
    EXPECT_EQ(vcaltadj(1, 20.0), 1.0);
    // Grid 6 is for 20 km: (6391 / 6401) to the power 2.0353000164031982
    // (mpmath).
    EXPECT_DOUBLE_EQ(vcaltadj(6, 30.0), 0.99682291189512729);
    EXPECT_LT(vcaltadj(6, 30.0), 1.0);

    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    test::TestProgram tp;
    quiet(tp);
    // 19.99 km is below the altitude limit, so vcut is the plain grid value.
    EXPECT_EQ(cut(*tp, 1960.0, 12, 34, 19.99).vcut, linear(1965, 12, 34));
    // Above 20 km the interpolated cutoff is multiplied by the factor of grid 1, the grid findcut
    // is called with here.
    EXPECT_DOUBLE_EQ(cut(*tp, 1960.0, 12, 34, 30.0).vcut, linear(1965, 12, 34) * vcaltadj(1, 30.0));
}

TEST(CutoffGridFiles, AllSixMustExistAtTheFirstCall) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    fs::remove_all(wd.path() / "CUTOFFS");  // a link to the shared tree (or a copy): use a copy of its own
    fs::copy(test::shared_tree(grid_tree(tree::CutoffShape::Linear)) / "CUTOFFS", wd.path() / "CUTOFFS");
    // Only the 1995 grid is removed from this folder's own copy, leaving the shared tree
    // untouched.
    fs::remove(wd.path() / "CUTOFFS/IGRF1995.1X1");
    test::TestProgram tp;
    quiet(tp);
    std::string what;
    // The 1960 date needs only the 1965 grid, yet the lookup still stops with a file error. The
    // message names the missing path.
    EXPECT_EQ(stop_status([&] { cut(*tp, 1960.0, 0, 0); }, &what), kExitFileError);  // the 1965 grid alone
    EXPECT_NE(what.find("CUTOFFS/IGRF1995.1X1"), std::string::npos);
}

TEST(CutoffGridFiles, AnUnreadableLatitudeLineStopsNamingFileAndLine) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    fs::remove_all(wd.path() / "CUTOFFS");
    fs::copy(test::shared_tree(grid_tree(tree::CutoffShape::Linear)) / "CUTOFFS", wd.path() / "CUTOFFS");
    auto lines = test::read_lines(wd.path() / "CUTOFFS/IGRF2000.1X1");
    // Changing the heading line does not cause the stop, so its content is not parsed as data.
    lines[0] = "a heading line may hold anything";
    lines[216 + 66 - 1] = "   39  " + std::string(6 * 20, 'x');  // page 2, latitude 39
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    test::write_file(wd.path() / "CUTOFFS/IGRF2000.1X1", text);
    test::TestProgram tp;
    quiet(tp);
    std::string what;
    EXPECT_EQ(stop_status([&] { cut(*tp, 1960.0, 0, 0); }, &what), kExitFileError);
    EXPECT_NE(what.find("CUTOFFS/IGRF2000.1X1"), std::string::npos);
    EXPECT_NE(what.find("line 282 "), std::string::npos);

    // A file that ends before its last page is unreadable as well.
    lines.resize(3000);
    text.clear();
    for (const auto& l : lines) text += l + "\n";
    test::write_file(wd.path() / "CUTOFFS/IGRF2000.1X1", text);
    test::TestProgram tp2;
    quiet(tp2);
    EXPECT_EQ(stop_status([&] { cut(*tp2, 1960.0, 0, 0); }, &what), kExitFileError);
    EXPECT_NE(what.find("CUTOFFS/IGRF2000.1X1"), std::string::npos);
}

TEST(CutoffGridFiles, ValuesReadAsSixColumnFieldsWithTwoImpliedDecimals) {
    auto lines = test::read_lines(test::shared_tree(grid_tree(tree::CutoffShape::Zero)) / "CUTOFFS/IGRF2010.1X1");
    // Page 1, latitude 0 (line 108): plain values, no point, inner blanks,
    // an exponent, a blank field, a sign; the rest of the line missing.
    lines[107] = "    0    1.23  0.50   123  1 23 1.2E1         .75 14.99";
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    std::istringstream in(text);
    CutoffGrid grid = parse_cutoff_grid(in, "grid");
    const double expected[] = {1.23, 0.5, 1.23, 1.23, 12.0, 0.0, 0.75, 14.99, 0.0};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(vmcr(grid, 0, k), expected[k]) << k;
    // The value at first index 1 keeps the Zero tree's 0, so the edited line does not spill into
    // it.
    EXPECT_EQ(vmcr(grid, 1, 0), 0.0);
}

TEST(CutoffGridFiles, NegativeOrNonNumericCutoffStopsNamingTheFileAndLine) {
    auto lines = test::read_lines(test::shared_tree(grid_tree(tree::CutoffShape::Zero)) / "CUTOFFS/IGRF2010.1X1");
    // Both a negative value and a non-number in the second field stop the parse as a file error.
    for (const char* bad : {"    0    1.23 -0.50", "    0    1.23   nan"}) {
        SCOPED_TRACE(bad);
        auto damaged = lines;
        damaged[107] = bad;
        std::string text;
        for (const auto& l : damaged) text += l + "\n";
        std::istringstream in(text);
        std::string message;
        EXPECT_EQ(test::stop_status([&] { parse_cutoff_grid(in, "CUTOFFS/IGRF2010.1X1"); }, &message), kExitFileError);
        EXPECT_NE(message.find("CUTOFFS/IGRF2010.1X1: line 108"), std::string::npos) << message;
    }
}

TEST(CutoffGridFiles, ParsedGridsGiveTheSameValuesAsReadingAfresh) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Dipole));
    test::TestProgram cached;
    test::TestProgram fresh;
    quiet(cached);
    quiet(fresh);
    // With caching off, every grid is read afresh for each lookup.
    fresh->engine.caching = false;
    // The steps of 41.3 degrees latitude and 97.3 degrees longitude reach poles-adjacent rows and
    // longitudes outside 0 to 360. The dates span every epoch pair.
    for (double date : {1960.3, 1977.9, 1994.2, 2005.5, 2019.25})
        for (double lat = -90.0; lat <= 90.0; lat += 41.3)
            for (double lon = -200.0; lon <= 400.0; lon += 97.3) {
                Cut a = cut(*cached, date, lat, lon, 11.0);
                Cut b = cut(*fresh, date, lat, lon, 11.0);
                // ASSERT stops at the first difference, and the bitwise equality shown is
                // required.
                ASSERT_EQ(a.vcut, b.vcut) << date << " " << lat << " " << lon;
                ASSERT_EQ(a.skycut, b.skycut);
                ASSERT_EQ(a.skywt, b.skywt);
            }
}

TEST(CutoffLog, IsWrittenFromItsBeginningByTheFirstCallOfARun) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Zero));
    // Lines left from an earlier run must be gone after this run's first call.
    test::write_file(wd.path() / "DIAGNOSE/DIAGNOSE.SKY", "an earlier run's line\nand another\n");
    test::TestProgram tp;
    quiet(tp);
    // The yearly average skips the Kp step and logs the skip line.
    cut(*tp, 2019.5, 10, 10);
    // Clearing every average switch makes the second call run the Kp adjustment, which logs a
    // "Found Kp=" line.
    tp->engine.useaves = {0, 0, 0};
    cut(*tp, 2019.5, 10, 10);
    auto lines = test::read_lines(wd.path() / "DIAGNOSE/DIAGNOSE.SKY");
    // Exactly two lines means the file was rewritten from its start rather than appended to.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " SKIPPED KP BASED ADJUSTMENT, TIME SCALE TOO LONG");
    EXPECT_EQ(lines[1].substr(0, 9), "Found Kp=");
}

TEST(CutoffFindcut, LeavesTheSkyArraysAloneWithoutBandsOrSectors) {
    TreeWorkdir wd(grid_tree(tree::CutoffShape::Linear));
    test::TestProgram tp;
    quiet(tp);
    double vcut = -1.0;
    double c = 7.0, s = 7.0, w = 7.0;
    // A zero band count in one call and a zero sector count in the other still set vcut but write
    // nothing to the sky values.
    findcut(*tp, 1, 0, 1960.0, 12, 34, 5.0, vcut, {&c, 1}, {&s, 1}, {&w, 1});
    findcut(*tp, 0, 1, 1960.0, 12, 34, 5.0, vcut, {&c, 1}, {&s, 1}, {&w, 1});
    EXPECT_EQ(vcut, linear(1965, 12, 34));
    EXPECT_EQ(c, 7.0);
    EXPECT_EQ(s, 7.0);
    EXPECT_EQ(w, 7.0);
}

TEST(DipoleTree, CutoffIsHighestNearTheGeomagneticEquatorAndNearZeroAtThePoles) {
    TreeWorkdir wd;
    test::TestProgram tp;
    quiet(tp);
    double highest = 0.0;
    // Scanning -30 to 30 degrees at 1-degree steps at longitude 0 finds the equatorial maximum,
    // expected between 14 and 15.
    for (double lat = -30.0; lat <= 30.0; lat += 1.0) highest = std::max(highest, cut(*tp, 2019.5, lat, 0.0).vcut);
    EXPECT_GT(highest, 14.0);
    EXPECT_LT(highest, 15.0);
    EXPECT_LT(cut(*tp, 2019.5, 80.0, 287.0).vcut, 0.05);   // near the boreal geomagnetic pole
    EXPECT_LT(cut(*tp, 2019.5, -80.0, 107.0).vcut, 0.05);  // and the austral one
    // The equatorial cutoff in 1960 exceeds that of 2019 on this tree.
    EXPECT_GT(cut(*tp, 1960.0, 0.0, 0.0).vcut, cut(*tp, 2019.5, 0.0, 0.0).vcut);  // the dipole weakens
}

}  // namespace
}  // namespace tolv7

/*
 * Asks the user, one question at a time on the console, for a single place and time and shows the
 * dose rate there. onespot drives the dialogue: the date (ask_date), a hemisphere letter and
 * unsigned degrees for latitude and then longitude, and an altitude turned into a depth in g/cm2.
 * It then takes the particle and dose type, calls dose, and shows the result screen. Each ask_
 * helper loops until its answer passes the check it is given, so only accepted values leave it,
 * and most answers are also written to the check log through echo. The averaging switches in
 * p.engine.useaves are shared state: onespot clears them, ask_date and ymdh2t add to them, and
 * onespot sets them outright before calling dose.
 */
#include "runs/single_place.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "airports/port_lookup.hpp"
#include "app/calendar.hpp"
#include "app/console_echo.hpp"
#include "app/console_routines.hpp"
#include "app/conversions.hpp"
#include "app/fortran_format.hpp"
#include "app/text_lines.hpp"
#include "engine/altitude_depth.hpp"
#include "engine/coefficient_lookup.hpp"
#include "engine/dose.hpp"
#include "engine/dose_labels.hpp"
#include "engine/helio_potential.hpp"
#include "engine/shower_library.hpp"
#include "runs/particle_menus.hpp"
#include "runs/place_limits.hpp"
#include "runs/run_context.hpp"

namespace tolv7 {

namespace {

void say(const RunContext& p, const char* text) { p.con.line(ListLine() << text); }

// A value shown to the user and kept in the check log.
void echo(const RunContext& p, const std::string& line) { echo_line(p.con, p.log, line); }

// Asks until the first n characters of the answer read as a whole number
// that `possible` accepts; anything else gets `refusal` and the question again.
template <typename Possible>
std::int32_t ask_integer(const RunContext& p, std::initializer_list<const char*> question, int n, Possible possible,
                         const std::string& refusal) {
    for (;;) {
        for (const char* line : question) say(p, line);
        std::string answer = readkb(p, n);
        // An answer whose first n characters are not a number gives no value and is refused the
        // same way as one that `possible` rejects; the whole question is then shown again.
        auto value = char2int(answer, n);
        if (value && possible(*value)) return *value;
        p.con.line(ListLine() << refusal);
    }
}

struct DateAnswer {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 0 a yearly average
    std::int32_t day = 0;    // 0 a monthly average
    std::int32_t hour = 0;   // 0 a daily average
};

// Year, month, day and hour, each asked until the date so far is one the
// runs would compute (possible_date), so that no impossible date reaches
// the engine.
DateAnswer ask_date(const RunContext& p) {
    // A reference to the engine's averaging switches: answering 0 for the month or the day turns
    // on the yearly or the monthly average here and ends the dialogue early.
    auto& aves = p.engine.useaves;
    DateAnswer d;
    // Month, day and hour are passed as 0, so only the year itself is judged here.
    d.year = ask_integer(p, {"     What year?"}, 4, [](std::int32_t y) { return possible_date({y, 0, 0, 0}); },
                         "     YEAR MUST BE " + std::to_string(kFirstYear) + " OR LATER!");
    d.month = ask_integer(p, {"     What month (ENTER 0 FOR YEARLY AVERAGE)?"}, 2,
                          [&](std::int32_t m) { return possible_date({d.year, m, 0, 0}); },
                          "     MONTH MUST BE 0 TO 12!");
    // With month 0, day and hour stay 0, so the later ymdh2t call sees every part after the year
    // as zero.
    if (d.month == 0) {
        add_average_switches(aves, true, false, false);
        return d;
    }
    d.day = ask_integer(p, {"     What day (ENTER 0 FOR MONTHLY AVERAGE)?"}, 2,
                        [&](std::int32_t day) { return possible_date({d.year, d.month, day, 0}); },
                        "     DAY MUST BE 0 TO " + std::to_string(dimo(d.year, d.month)) + "!");
    if (d.day == 0) {
        add_average_switches(aves, false, true, false);
        return d;
    }
    // The hour is checked only against 0 to kLastHour, not through possible_date.
    d.hour = ask_integer(p, {"     What hour (e.g. 14) in UT?", "    (ENTER 0 FOR DAILY AVERAGE)?"}, 2,
                         [](std::int32_t h) { return h >= 0 && h <= kLastHour; },
                         "     HOUR MUST BE 0 TO " + std::to_string(kLastHour) + "!");
    return d;
}

// One hemisphere letter out of two; anything else gets `refusal` and the
// question again (after `before`, when given).
char ask_hemisphere(const RunContext& p, const char* before, std::initializer_list<const char*> question, const char* letters,
                    const char* refusal) {
    for (;;) {
        if (before) p.con.line(before);
        for (const char* line : question) say(p, line);
        // Only the first character of the answer counts, and it must match one of the two letters
        // exactly as given.
        char letter = readkb(p, 1)[0];
        // The letter goes to the check log only when diagnostics are on, while the other answers
        // are echoed every time.
        if (diagnostics_on(p.set.init)) echo(p, ListLine() << letter);
        if (letter == letters[0] || letter == letters[1]) return letter;
        say(p, refusal);
    }
}

// Minutes or seconds of an angle, echoed; asked until 0 to 59.
std::int32_t ask_angle_part(const RunContext& p, const char* question, const char* refusal) {
    for (;;) {
        say(p, question);
        std::string answer = readkb(p, 2);
        // The answer is echoed before it is checked, so refused minutes and seconds reach the
        // check log too.
        echo(p, ListLine() << answer);
        auto value = char2int(answer, 2);
        if (value && possible_angle_part(*value)) return *value;
        say(p, refusal);
    }
}

// Unsigned degrees: fractional when the answer holds a point, otherwise the
// first `whole_digits` characters as degrees followed by minutes and seconds.
// Asked again, after `refusal`, until `possible` accepts the degrees. The
// hemisphere letter gives the sign, so degrees with a minus sign are refused.
double ask_degrees(const RunContext& p, const char* question, int whole_digits, bool (*possible)(double),
                   const char* refusal) {
    auto taken = [&](const std::string& text, double degrees) { return !minus_signed(text) && possible(degrees); };
    for (;;) {
        say(p, question);
        std::string answer = readkb(p, 12);
        // A point anywhere in the answer makes the whole answer a fractional reading. For example,
        // "51.5" gives 51.5 degrees, and no minutes or seconds are asked.
        if (answer.find('.') != std::string::npos) {
            auto value = char2real(answer, 12);
            if (value) {
                echo(p, ListLine() << "USING FRACTIONAL DEGREES");
                if (taken(answer, *value)) return *value;
            }
            say(p, refusal);
            continue;
        }
        // Otherwise only the first whole_digits characters are read as degrees (2 for latitude, 3
        // for longitude), and the rest of the answer is ignored. For example, "5128" with 2 digits
        // gives 51 degrees.
        std::string whole = answer.substr(0, static_cast<std::size_t>(whole_digits));
        echo(p, ListLine() << whole);
        auto degrees = char2int(whole, whole_digits);
        if (!degrees || !taken(whole, *degrees)) {
            say(p, refusal);
            continue;
        }
        std::int32_t minutes =
            ask_angle_part(p, "      MINUTES (UP TO 2 CHARACTERS).", "     MINUTES MUST BE 0 TO 59!");
        std::int32_t seconds =
            ask_angle_part(p, "      SECONDS (UP TO 2 CHARACTERS).", "     SECONDS MUST BE 0 TO 59!");
        // The check above judged the whole degrees alone, so the value that includes the minutes
        // and seconds is checked again.
        double value = record_degrees(*degrees, minutes, seconds);
        if (possible(value)) return value;
        say(p, refusal);  // 90 degrees and some minutes
    }
}

struct Altitude {
    char unit = 'G';
    double depth = 0.0;  // g/cm2
};

Altitude ask_altitude(const RunContext& p) {
    for (;;) {
        say(p, "      ALTITUDE");
        say(p, "      ARE UNITS FT, KM, OR G/CM^2 <F/K/G>.");
        // Only the first character picks the unit. It is judged after a number has been read, so
        // an unknown unit loses that altitude too and starts again at the unit question.
        char unit = readkb(p, 1)[0];
        std::optional<double> altitude;
        while (!altitude) {
            say(p, "      ENTER ALTITUDE.");
            altitude = read_kb_real(p);
        }
        echo(p, ListLine() << *altitude);
        // An altitude beyond the engine's bounds is asked again, with them.
        bool known_unit = unit == 'F' || unit == 'K' || unit == 'G';
        // The range check runs only for F, K or G. An unknown unit skips it, matches neither
        // return below, and loops.
        if (known_unit && !engine_takes(p, unit, *altitude)) {
            AltitudeRange range = altitude_range(p, unit);
            say(p, ("     ALTITUDE MUST BE " + range.lowest + " TO " + range.highest + " " + range.unit + "!").c_str());
            continue;
        }
        if (unit == 'F' || unit == 'K') {
            bool feet = unit == 'F';
            // Feet and kilometres are converted to a depth in g/cm2. A G altitude is returned
            // below unchanged, as a depth already.
            double depth = feet ? ft2gpcms(p, *altitude) : km2depth(p, *altitude);
            echo(p, ListLine() << "CONVERTED " << *altitude << (feet ? " ft TO " : " km TO ") << depth);
            return {unit, depth};
        }
        if (unit == 'G') return {unit, *altitude};
    }
}

// The defaults, all particles and dose type 2, are what a run with few dialogues uses, since the
// questions are then skipped.
struct Selection {
    int particle = kAllParticles;  // 1-38
    int dose_type = 2;  // 1-8
};

Selection ask_selection(const RunContext& p) {
    Selection s;
    if (!few_dialogues(p.set.init)) {
        int code = ask_particle(p, "      Entry must be 0 to 37", true);
        // Menu code 0 stands for all particles and is stored as kAllParticles.
        s.particle = code == 0 ? kAllParticles : code;
        echo(p, ListLine() << s.particle);
        p.con.line(" ");
        s.dose_type = ask_dose_type(p, DoseMenu::Place);
    }
    echo(p, ListLine() << "dose type is" << s.dose_type);
    return s;
}

// The dose line of the result screen for a dose type: caption and unit
// 32 characters each.
std::string dose_line(int dose_type, double rate, int particle) {
    const DoseQuantityTexts& t = dose_quantity_texts(dose_type);
    ListLine line;
    // The rate follows the caption padded to 32 characters. The particle's name is placed before
    // the unit only when the quantity's texts say it names one.
    line << pad_to(t.place_caption, 32) << rate;
    if (t.place_names_particle) line << partstr(particle);
    line << pad_to(t.place_unit, 32);
    return line;
}

}  // namespace

AltitudeRange altitude_range(const RunContext& p, char unit) {
    // Any unit other than F or K gets the fixed g/cm2 range.
    if (unit != 'F' && unit != 'K') return {"0.0001", "1035.0837", "G/CM^2"};
    AltitudeBounds b = altitude_bounds(p);
    if (unit == 'F') {
        auto whole = [](double feet) { return std::to_string(static_cast<long long>(feet)); };
        // The bounds are in feet and are rounded inward: the lowest up, the highest to whole feet,
        // so every value shown is one the engine takes.
        return {whole(std::ceil(b.lowest)), whole(b.highest_whole_feet()), "FT"};
    }
    constexpr double kShown = 1.0e4;  // 4 decimals
    // Kilometres are also rounded inward at 4 decimals. For example, a lowest bound of 0.12345 km
    // becomes ceil(1234.5)/1e4 = 0.1235.
    return {trim(fmt_f(std::ceil(ft2km(b.lowest) * kShown) / kShown, 12, 4)),
            trim(fmt_f(std::floor(ft2km(b.highest) * kShown) / kShown, 12, 4)), "KM"};
}

double ymdh2t(const RunContext& p, std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour) {
    // A zero month, day or hour adds the matching average before the parts become a decimal year.
    add_average_switches(p.engine.useaves, month == 0, day == 0, hour == 0);
    return decimal_year(year, month, day, hour);
}

void onespot(const RunContext& p) {
    p.log.line(ListLine() << "CALLING ONESPOT");
    auto& aves = p.engine.useaves;
    // Cleared first, so averages turned on earlier do not carry into this place.
    aves = average_switches(false, false, false);

    auto [year, month, day, hour] = ask_date(p);

    char ns = ask_hemisphere(p, " ", {"     LATITUDE", "     NORTH OR SOUTH <N/S>?"}, "NS",
                             "     ENTRY MUST BE 'N' OR 'S'!");
    // The hemisphere gives the sign: S makes the latitude negative, and W below makes the
    // longitude negative.
    double latitude = (ns == 'S' ? -1 : 1) * ask_degrees(p, "      DEGREES LATITUDE (UP TO 12 CHARACTERS).", 2,
                                                         possible_latitude, "     LATITUDE MUST BE 0 TO 90 DEGREES!");
    char ew = ask_hemisphere(p, nullptr, {"      LONGITUDE", "      EAST OR WEST <E/W>."}, "EW",
                             "     ENTRY MUST BE 'E' OR 'W'!");
    double longitude = (ew == 'W' ? -1 : 1) * ask_degrees(p, "      DEGREES (UP TO 12 CHARACTERS).", 3,
                                                          possible_longitude,
                                                          "     LONGITUDE MUST BE 0 TO 360 DEGREES!");

    p.con.line(" ");
    Altitude altitude = ask_altitude(p);

    p.con.line(" ");
    // The heliocentric potential is looked up from year, month and day only; the hour plays no
    // part.
    std::int32_t potential = date2hp(p, year, month, day);
    p.log.line(ListLine() << " HELIOCENTRIC POTENTIAL USED WILL  BE " << potential << " MV");

    Selection s = ask_selection(p);
    // Particle and dose type are combined into the single kind code that dose takes.
    int dose_kind = dose_kind_of(s.particle, s.dose_type);
    p.con.line(" ");
    p.log.line(ListLine() << "Converting ymdh data to T");
    double t = ymdh2t(p, year, month, day, hour);
    // Set outright from which parts are zero, replacing whatever ask_date and ymdh2t added.
    aves = average_switches(month == 0, day == 0, hour == 0);

    p.log.line(ListLine() << "SENDING data to DOSE" << latitude << longitude << altitude.depth << t << dose_kind << 4
                          << 0);
    // The engine turns its longitude into 0-360; the screen shows it signed.
    double engine_longitude = longitude;
    double rate = dose(p, latitude, engine_longitude, altitude.depth, t, dose_kind, 4, 0, 0);

    cls(p);
    p.con.line(" ");
    p.con.line(ListLine() << "DATE                     " << t);
    p.con.line(ListLine() << "HELIOCENTRIC POTENTIAL   " << potential << " MV");
    p.con.line(ListLine() << "LATITUDE                 " << latitude << ns);
    p.con.line(ListLine() << "LONGITUDE                " << longitude << ew);
    p.con.line(ListLine() << "ALTITUDE                 " << altitude.depth << " g/cm^2");
    // The vertical cutoff rigidity is read from the engine after the dose call.
    p.con.line(ListLine() << "VERTICAL CUTOFF RIGIDITY " << p.engine.vcut << " GV");
    p.con.line(ListLine() << "PARTICLE                 " << partstr(s.particle));
    echo(p, dose_line(s.dose_type, rate, s.particle));
    oops(p, " ");
}

}  // namespace tolv7

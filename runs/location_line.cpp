#include "runs/location_line.hpp"

#include <array>
#include <cctype>
#include <optional>

#include "app/calendar.hpp"
#include "app/conversions.hpp"
#include "app/fixed_columns.hpp"
#include "app/text_lines.hpp"
#include "engine/shower_library.hpp"
#include "runs/place_limits.hpp"

namespace tolv7 {

namespace {

// A numeric field between two commas: real when it holds a point, else an
// integer; an empty field gives 0.
std::optional<double> number_between(const std::string& line, int left_comma, int right_comma) {
    std::string field = column_text(line, left_comma + 1, right_comma - 1);
    int n = static_cast<int>(field.size());
    if (field.find('.') != std::string::npos) return char2real(field, n);
    auto value = char2int(field, n);
    if (!value) return std::nullopt;
    return static_cast<double>(*value);
}

// The integer in `width` columns after the marker letter, or nullopt.
std::optional<int> after_marker(const std::string& line, char marker, bool last, int width) {
    std::size_t at = last ? line.rfind(marker) : line.find(marker);
    if (at == std::string::npos) return std::nullopt;
    int col = static_cast<int>(at) + 1;
    std::string field = column_text(line, col + 1, col + width);
    auto value = char2int(field, width);
    if (!value) return std::nullopt;
    return *value;
}

int commas_after_first_column(const std::string& line) {
    int count = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i] == ',') ++count;
    return count;
}

// The date text: 4 columns before the first "/" to 5 after it, written as
// YYYY/MM/DD. Empty when it is a date the runs compute, else why not.
std::string read_date(const std::string& line, LocationLine& out) {
    std::size_t slash = line.find('/');
    if (slash == std::string::npos || slash < 4) return "NO DATE YYYY/MM/DD";
    int col = static_cast<int>(slash) + 1;
    out.ymd = column_text(line, col - 4, col + 5);
    std::optional<CalendarDate> date;
    if (out.ymd[7] == '/') date = date2ymd(out.ymd);  // month-first dates are not read
    if (!date) return "DATE " + trim(out.ymd) + " IS NOT YYYY/MM/DD";
    out.year = date->year;
    out.month = date->month;
    out.day = date->day;
    if (!possible_date(CalendarDate{out.year, out.month, out.day, 0})) return "NO SUCH DATE " + out.ymd;
    return "";
}

LocationLine improper(const std::string& reason) {
    LocationLine out;
    out.reason = reason;
    return out;
}

char capital(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether the text begins with a number: a digit, or a sign or a point before one.
bool begins_with_number(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

LocationLine parse_location_line(const std::string& text) {
    LocationLine out;
    if (!text.empty() && text[0] == '!') {
        out.kind = LocationKind::Comment;
        return out;
    }
    // Blanks before the form's letter are no part of the line.
    std::string line = trim_left(text.substr(0, kLocationLineWidth));
    const char form = line.empty() ? ' ' : capital(line[0]);
    const std::string after = line.empty() ? "" : line.substr(1);
    const std::string next = trim_left(after);
    const bool comma_next = !next.empty() && next[0] == ',';
    // N 51.5,W,... is a place line whose first comma was left out; Next leg
    // or Santiago crew base is a remark.
    const bool number = next.size() < after.size() && begins_with_number(next);
    if ((form != 'N' && form != 'S' && form != 'A') || (!comma_next && !number)) {
        out.kind = LocationKind::Remark;
        return out;
    }
    if (!comma_next) return improper(std::string("NO COMMA AFTER ") + line[0]);
    // Empty fields after the last one, as a spreadsheet writes them, are no fields.
    line.erase(line.find_last_not_of(" ,") + 1);
    const bool coordinates = form != 'A';
    out.kind = coordinates ? LocationKind::Coordinates : LocationKind::Airport;

    int commas = commas_after_first_column(line);
    if (commas < (coordinates ? 6 : 4)) return improper("FEWER FIELDS THAN ITS FORM");
    // A comma more than the form has splits a field: 35,000 would be read as
    // 35 feet.
    if (commas > (coordinates ? kCoordinateLineCommas : kAirportLineCommas))
        return improper("MORE FIELDS THAN ITS FORM");
    std::array<int, 10> comma = findcommas(line, kLocationLineWidth);

    if (std::string why = read_date(line, out); !why.empty()) return improper(why);
    auto hour = after_marker(line, 'H', !coordinates, 2);
    auto particle = after_marker(line, 'P', !coordinates, 2);
    auto quantity = after_marker(line, 'D', !coordinates, 1);
    if (!hour) return improper("NO HOUR Hhh");
    if (!particle) return improper("NO PARTICLE Ppp");
    if (!quantity) return improper("NO QUANTITY Dq");
    if (*particle < 0 || *particle > 37) return improper("PARTICLE " + std::to_string(*particle) + " IS NOT 0 TO 37");
    if (*quantity < 1 || *quantity > kDoseQuantities)
        return improper("QUANTITY " + std::to_string(*quantity) + " IS NOT 1 TO " + std::to_string(kDoseQuantities));
    if (*hour < 0 || *hour > kLastHour)
        return improper("HOUR " + std::to_string(*hour) + " IS NOT 0 TO " + std::to_string(kLastHour));
    out.hour = *hour;
    out.particle = *particle == 0 ? 38 : *particle;
    out.quantity = *quantity;

    auto at = [&](int comma_number) { return comma[static_cast<std::size_t>(comma_number - 1)]; };
    auto char_before = [&](int comma_number) { return column_text(line, at(comma_number) - 1, at(comma_number) - 1)[0]; };
    auto written = [&](int left) { return column_text(line, at(left) + 1, at(left + 1) - 1); };
    auto field = [&](int left) { return number_between(line, at(left), at(left + 1)); };
    // Degrees between two commas, unsigned: the reason when they are not.
    auto degrees = [&](int left, const char* what, char letter, bool hemisphere, bool (*possible)(double),
                       const char* limit, double& value) -> std::string {
        std::string text = written(left);
        auto number = field(left);
        if (!number) return std::string(what) + " " + trim(text) + " IS NOT A NUMBER";
        if (hemisphere && minus_signed(text)) return std::string("MINUS SIGN BESIDE ") + letter;
        if (!possible(*number)) return std::string(what) + " " + trim(text) + " IS BEYOND " + limit;
        value = *number;
        return "";
    };
    int altitude_left = 3;
    if (coordinates) {
        // The letters as the dialogues read them: the reasons quote them as written.
        out.ns = form;
        if (auto why = degrees(1, "LATITUDE", line[0], true, possible_latitude, "90", out.latitude); !why.empty())
            return improper(why);
        const char ew = char_before(3);
        if (is_letter(ew) && capital(ew) != 'E' && capital(ew) != 'W')
            return improper(std::string("LONGITUDE LETTER ") + ew + " IS NOT E OR W");
        out.ew = capital(ew);
        if (auto why = degrees(3, "LONGITUDE", ew, is_letter(ew), possible_longitude, "360", out.longitude);
            !why.empty())
            return improper(why);
        altitude_left = 5;
    } else {
        out.icao = pad_to(trim(written(1)), 6);
    }
    const char unit = char_before(altitude_left);
    if (is_letter(unit) && capital(unit) != 'F' && capital(unit) != 'K' && capital(unit) != 'G')
        return improper(std::string("UNIT ") + unit + " IS NOT F, K OR G");
    out.unit = capital(unit);
    out.altitude_text = trim(written(altitude_left));
    auto altitude = field(altitude_left);
    if (!altitude) return improper("ALTITUDE " + out.altitude_text + " IS NOT A NUMBER");
    out.altitude = *altitude;
    return out;
}

}  // namespace tolv7

#pragma once
// One line of a location list (*.LOC): a comment, a remark, a place given by
// its coordinates, a place given by an airport's ICAO code, or an improper
// line.
#include <string>

namespace tolv7 {

// The columns of a list line that count.
inline constexpr int kLocationLineWidth = 66;

// Comment: "!" in column 1, skipped. Remark: a line that is no place line,
// reported in the results but not counted. Improper: a place line that
// cannot be computed.
enum class LocationKind { Comment, Remark, Coordinates, Airport, Improper };

// The commas of each form written out in full: a coordinate line
// N,lat,W,lon,F,alt,YYYY/MM/DD,Hhh,Ppp,Dq and an airport line
// A,code,F,alt,YYYY/MM/DD,Hhh,Ppp,Dq. The date and the markers may also be
// set apart by blanks, so a line may have fewer, down to the commas that
// frame its fields (six and four).
inline constexpr int kCoordinateLineCommas = 9;
inline constexpr int kAirportLineCommas = 7;

struct LocationLine {
    LocationKind kind = LocationKind::Improper;
    char ns = ' ';          // N or S, the form's letter (coordinate line)
    char ew = ' ';          // the character before comma 3, E or W as a capital (coordinate line)
    double latitude = 0;    // unsigned degrees as written (coordinate line)
    double longitude = 0;   // unsigned degrees as written (coordinate line)
    std::string icao;       // 6 characters (airport line)
    char unit = ' ';        // F feet, K kilometres, G or anything but a letter g/cm2
    double altitude = 0;    // in its unit, as written
    std::string altitude_text;  // the altitude field, blanks at both ends removed
    std::string ymd;        // the 10-character date text
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int particle = 0;       // 1-38, 0 stored as 38
    int quantity = 0;       // 1-8
    std::string reason;     // why an improper line is one ("MORE FIELDS THAN ITS FORM")
};

// Reads a line of at most 66 columns. A line is a place line when, blanks
// aside and case ignored, it begins with N, S or A followed by a comma, or
// by blanks and a number (then it is improper: its first comma is missing);
// any other line is a remark, or a comment when column 1 is "!". Letters
// read as their capitals (n s a, e w, f k g); another letter where the
// longitude's or the unit's stands makes the line improper. Commas and
// blanks after the last field are no fields. A place line that lacks a
// marker or the date, has fewer commas than the fields of its form need or
// more than its form has, a field that is not a number, a particle above 37
// or a quantity outside 1-8, a date or hour that cannot be (year 0 or below,
// month above 12, day past the month's end, hour outside 0-24), a latitude
// above 90 or a longitude outside -360 to 360 degrees, or degrees written
// with a minus sign beside their hemisphere letter, is improper, with its
// reason in capitals.
LocationLine parse_location_line(const std::string& line);

}  // namespace tolv7

#pragma once
// The city-pair flight record of a *.BIG file and its reader.
#include <array>
#include <istream>
#include <string>
#include <vector>

#include "runs/flight_status.hpp"

namespace tolv7 {

struct RunContext;

inline constexpr int kMaxCruiseSteps = 20;

// Lines of a flight file, numbered from 1, that belong to no record: text
// between records that cannot begin one.
struct PassedLines {
    int first = 0;
    int last = 0;
};

// What the console and the run's summary call lines passed over.
inline constexpr char kNotARecord[] = "NOT PART OF A FLIGHT RECORD";

struct BigFlightRecord {
    std::string name;         // 30 characters
    std::string date;         // 10 characters, after the date rule
    std::string origin;       // 6 characters
    std::string destination;  // 6 characters
    int climb = 0;
    int steps = 0;
    std::array<int, kMaxCruiseSteps> step_feet{};
    std::array<int, kMaxCruiseSteps> step_min{};
    int descent = 0;
    int cruise = 0;
    int total = 0;
    // Computed (read); DateUnreadable; RecordUnreadable (an unreadable step
    // or descent line, a step line with a number after its two, more steps
    // than the tables hold); EndOfFile (the end of the file, or a record cut
    // short by it).
    FlightStatus status = FlightStatus::Computed;
    // Why a record was not read, in a few lower-case words naming its line
    // ("line 23 holds a third number"); empty when it was.
    std::string detail;
    // The lines passed over before this record (or before the end of the
    // file), in file order.
    std::vector<PassedLines> passed_over;
};

// A city-pair flight file: its lines, read once, and where the reader
// stands in them.
class FlightFile {
public:
    // Takes every line of `in`; a read error stops the run (status 2).
    FlightFile(std::istream& in, std::string name);
    const std::vector<std::string>& lines() const { return lines_; }

    std::string name;
    int line = 0;             // lines taken so far: the number of the last line read
    std::string flight = "";  // the name line of the record being read
    int record = 0;           // records begun, the one being read included
    int record_line = 0;      // the line the record being read begins on

private:
    std::vector<std::string> lines_;
};

// The date rule of line 2: "MM/YYYY" and "YYYY/MM" become "YYYY/MM/00",
// "YYYY/MM/DD" stays; anything else gives an empty text.
std::string big_flight_date(const std::string& text);

// The record last read as messages name it: flight 4 "LHR-CDG" at line 20.
std::string flight_item(const FlightFile& file, const BigFlightRecord& r);

// Lines passed over as messages name them: "line 19", "lines 19-22".
std::string passed_item(const PassedLines& lines);

// Reads the next record, writing its trace lines to the check log. A record
// that cannot be read costs itself only: it ends where the next record
// begins (a line at which a whole record reads) or after a separator line,
// whichever comes first. The separator line may be left out: a record read
// to its descent then ends there, at the end of the file or where the next
// record begins. Text between records that cannot be one is passed over
// and listed with the record after it.
BigFlightRecord rdbigflt(const RunContext& p, FlightFile& file);

}  // namespace tolv7

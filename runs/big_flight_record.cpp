// Reading city-pair flight records. The file's lines are read once; a
// record is read from any line of them without side effects (RecordReader),
// so that "does a record begin here" is just a reading that works, and a
// record that cannot be read is passed over by a scan for the next line at
// which one does.
#include "runs/big_flight_record.hpp"

#include <algorithm>
#include <optional>

#include "app/check_log.hpp"
#include "app/fixed_columns.hpp"
#include "app/fortran_format.hpp"
#include "app/free_form.hpp"
#include "app/program_stop.hpp"
#include "app/text_lines.hpp"
#include "runs/run_context.hpp"

namespace tolv7 {

namespace {

using Lines = std::vector<std::string>;

constexpr char kLettersAndDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Name, date, origin, destination, steps, climb and descent: a record
// without cruise steps. Fewer lines with text between two records are no
// record.
constexpr int kShortestRecordLines = 7;

bool holds_text(const std::string& line) { return line.find_first_of(kLettersAndDigits) != std::string::npos; }

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// A value that can only be a record's separator: a text holding "-" or "_"
// that is not a number (a negative altitude is no separator).
bool separator_text(const FreeRecord& rec, std::size_t i) {
    std::string text = trim_right(rec.text(i, 80));
    return text.find_first_of("-_") != std::string::npos && !rec.integer(i);
}

// A line that can only be a separator: its first value holds "-" or "_"
// and is no number, or it holds something but no letter or digit ("====").
bool separator_line(const std::string& line) {
    if (blank(line)) return false;
    if (!holds_text(line)) return true;
    bool ended = false;
    std::vector<FreeItem> items = split_free_items(line, ended);
    return !items.empty() && separator_text(FreeRecord(std::move(items)), 0);
}

// Whether the first value after those of the read is a number: a thousands
// comma ("36,000 430" reads as 36 ft for 0 minutes, then 430) or a stray
// figure. Text after the values is a remark and stays ignored.
bool number_follows(const FreeRecord& rec) {
    for (const FreeItem& item : rec.rest())
        if (!item.null) return FreeRecord({item}).real(0).has_value();
    return false;
}

enum class Read { Ok, End, Error };

// One reading of a record from a line, and what it found.
struct Reading {
    BigFlightRecord record;
    std::size_t next = 0;            // the line after the last one taken (= lines taken)
    std::vector<std::string> trace;  // its check-log lines, the descent's aside
    // A line without which the run stops ("line 5: the cruise steps are not
    // a whole number"); empty when there is none.
    std::string stop;
    bool dated = false;          // the date rule took the date line
    bool descent_read = false;   // read through the descent without a fault (the date aside)
    // After a step or descent line that cannot be read: the line after the
    // last one the record may still hold, its separator included (0 else),
    // and the first line of the failed read, from which the next record is
    // looked for (a line left out makes the read take the next record's
    // name).
    std::size_t record_end = 0;
    std::size_t look_from = 0;
};

// Reads one record from lines[first] on, keeping its trace lines instead of
// writing them. A trial reading stops as soon as it knows whether a record
// begins there.
class RecordReader {
public:
    RecordReader(const Lines& lines, std::size_t first, bool trial) : lines_(lines), trial_(trial), tracing_(!trial) {
        r_.next = first;
    }

    Reading read() && {
        if (!name_and_date() || !airports() || !counts()) return std::move(r_);
        // A dated record begins here whatever its steps hold: they cost it
        // only.
        if (trial_ && r_.dated) return std::move(r_);
        if (steps() && descent()) after_descent();
        return std::move(r_);
    }

private:
    BigFlightRecord& rec() { return r_.record; }
    std::string taken() const { return std::to_string(r_.next); }
    void trace(const std::string& text) {
        if (tracing_) r_.trace.push_back(text);
    }

    Read values(std::size_t count, std::optional<FreeRecord>& rec) {
        // An undated record is whole only without blank lines: they are not
        // passed over in search of its values (which could take every blank
        // line of the file at every line a scan looks at).
        if (!r_.dated && r_.next < lines_.size() && blank(lines_[r_.next])) return Read::End;
        rec = read_free(lines_, r_.next, count);
        return rec ? Read::Ok : Read::End;
    }

    // `separator_read` is set when a failed read took in its record's
    // separator; `number_after`, when given, is set when a number follows
    // the values read.
    Read ints(std::size_t count, int* out, bool* separator_read = nullptr, bool* number_after = nullptr) {
        std::optional<FreeRecord> rec;
        read_from_ = r_.next;
        if (values(count, rec) == Read::End) return Read::End;
        for (std::size_t i = 0; i < count; ++i) {
            auto v = rec->integer(i);
            if (!v || *v < INT32_MIN || *v > INT32_MAX) {
                if (separator_read)
                    for (std::size_t j = 0; j < count; ++j)
                        *separator_read = *separator_read || separator_text(*rec, j);
                return Read::Error;
            }
            out[i] = static_cast<int>(*v);
        }
        if (number_after) *number_after = number_follows(*rec);
        return Read::Ok;
    }

    Read text(std::size_t width, std::string& out) {
        std::optional<FreeRecord> rec;
        if (values(1, rec) == Read::End) return Read::End;
        out = rec->text(0, width);
        return Read::Ok;
    }

    // A line the run cannot do without is missing or wrong: a dated record
    // stops the run there; an undated one is no whole record.
    bool stop(const std::string& what) {
        if (r_.dated) r_.stop = what;
        return false;
    }

    // The line after the last one taken is missing.
    bool missing(const std::string& what) { return stop("line " + std::to_string(r_.next + 1) + ": " + what); }

    // The end of the file inside a dated record (past its date line).
    bool ends_inside() {
        if (!r_.dated) return false;
        rec().status = FlightStatus::EndOfFile;
        rec().detail = "the file ends inside the record, at line " + taken();
        return false;
    }

    // A step or descent line that cannot be read: `left` lines of the record
    // (its separator included) may still follow it.
    bool unreadable(const std::string& why, std::size_t left, bool separator_read) {
        if (!r_.dated) return false;
        rec().status = FlightStatus::RecordUnreadable;
        rec().detail = "line " + taken() + " " + why;
        r_.record_end = separator_read ? r_.next : r_.next + left;
        r_.look_from = read_from_;
        return false;
    }

    bool name_and_date() {
        if (r_.next >= lines_.size()) {
            rec().status = FlightStatus::EndOfFile;
            return false;
        }
        rec().name = column_text(lines_[r_.next++], 1, 30);
        if (r_.next >= lines_.size()) {  // a last line alone
            rec().status = FlightStatus::EndOfFile;
            return false;
        }
        std::string written_date = column_text(lines_[r_.next++], 1, 10);
        trace(ListLine() << "READING" << rec().name);
        trace(ListLine() << "READING DATE" << written_date);
        rec().date = big_flight_date(written_date);
        r_.dated = !rec().date.empty();
        if (r_.dated) return true;
        rec().date = written_date;
        rec().status = FlightStatus::DateUnreadable;
        rec().detail = "line " + taken() + " holds \"" + trim(written_date) + "\"";
        tracing_ = false;  // the rest is read only to see whether it is whole
        return true;
    }

    bool airports() {
        if (text(6, rec().origin) == Read::End) return missing("the origin airport is missing");
        rec().origin = pad_to(trim_left(rec().origin), 6);
        trace(ListLine() << "OPORT " << rec().origin);
        if (text(6, rec().destination) == Read::End) return missing("the destination airport is missing");
        rec().destination = pad_to(trim_left(rec().destination), 6);
        trace(ListLine() << "DPORT " << rec().destination);
        return true;
    }

    // A count the record cannot be read without.
    bool count(int* value, const std::string& what) {
        std::size_t line = r_.next + 1;
        Read got = ints(1, value);
        if (got == Read::End) return missing(what + " are missing at the end of the file");
        if (got == Read::Error) return stop("line " + std::to_string(line) + ": " + what + " are not a whole number");
        return true;
    }

    bool counts() {
        if (!count(&rec().steps, "the cruise steps") || !count(&rec().climb, "the climb minutes")) return false;
        trace(ListLine() << "STEPS " << rec().steps);
        trace(ListLine() << "CLIMB MIN " << rec().climb);
        // A record read only to see whether it is whole holds a step count
        // a record can have.
        return r_.dated || (rec().steps >= 0 && rec().steps <= kMaxCruiseSteps);
    }

    // The cruise steps (altitude in feet, minutes); the tables keep the
    // first twenty. A number after a step's two would shift its values, so
    // its line cannot be read.
    bool steps() {
        for (int k = 0; k < rec().steps; ++k) {
            int step[2] = {0, 0};
            bool separator_read = false;
            bool number_after = false;
            Read got = ints(2, step, &separator_read, &number_after);
            std::size_t left = static_cast<std::size_t>(rec().steps - 1 - k) + 2;  // steps, descent, separator
            if (got == Read::End) return ends_inside();
            if (got == Read::Error) return unreadable("is not a step's feet and minutes", left, separator_read);
            if (number_after) return unreadable("holds a third number", left, false);
            if (k < kMaxCruiseSteps) {
                rec().step_feet[static_cast<std::size_t>(k)] = step[0];
                rec().step_min[static_cast<std::size_t>(k)] = step[1];
            }
            trace(ListLine() << step[0] << step[1]);
        }
        return true;
    }

    bool descent() {
        bool separator_read = false;
        Read got = ints(1, &rec().descent, &separator_read);
        if (got == Read::End) return ends_inside();
        if (got == Read::Error) return unreadable("is not the descent minutes", 1, separator_read);
        r_.descent_read = true;
        return true;
    }

    // Cruise and total minutes of a record read whole; more steps than the
    // tables hold, or a sum past the range of an int, make it unreadable.
    void after_descent() {
        if (!r_.dated) return;
        BigFlightRecord& r = rec();
        if (r.steps > kMaxCruiseSteps) {
            r.status = FlightStatus::RecordUnreadable;
            r.detail = std::to_string(r.steps) + " cruise steps, at most " + std::to_string(kMaxCruiseSteps);
            return;
        }
        long long cruise = 0;
        for (int k = 0; k < r.steps; ++k) cruise += r.step_min[static_cast<std::size_t>(k)];
        long long total = cruise + r.climb + r.descent;
        if (cruise > INT32_MAX || cruise < INT32_MIN || total > INT32_MAX || total < INT32_MIN) {
            r.status = FlightStatus::RecordUnreadable;
            r.detail = "its minutes add up to " + std::to_string(total);
            return;
        }
        r.cruise = static_cast<int>(cruise);
        r.total = static_cast<int>(total);
    }

    const Lines& lines_;
    const bool trial_;
    bool tracing_;  // a record read for good traces its lines, an undated one only its name and date
    std::size_t read_from_ = 0;  // the line the last read of numbers began on
    Reading r_;
};

// Whether a record begins at line j: a name, a date the date rule takes and
// then every line without which the run would stop (a step or descent line
// that cannot be read, or the end of the file, costs that record only); or
// a name, a date the rule does not take and a whole record after it. A
// separator such as END before a record is no name: the record it would
// begin does not read.
bool record_starts(const Lines& lines, std::size_t j) {
    Reading t = RecordReader(lines, j, true).read();
    return t.dated ? t.stop.empty() : t.descent_read;
}

enum class ScanEnd { RecordStart, Separator, FileEnd };

struct Resume {
    std::size_t at = 0;        // the line reading goes on from
    std::size_t text_end = 0;  // the end of the lines passed over, a separator line not counted
    ScanEnd end = ScanEnd::FileEnd;
};

// Where reading goes on after lines no record could be read from, looking
// from line `from` on: at the first line that begins a record, after the
// first separator line, or at the end of the file.
Resume resume(const Lines& lines, std::size_t from) {
    for (std::size_t j = from; j < lines.size(); ++j) {
        if (separator_line(lines[j])) return {j + 1, j, ScanEnd::Separator};
        if (record_starts(lines, j)) return {j, j, ScanEnd::RecordStart};
    }
    return {lines.size(), lines.size(), ScanEnd::FileEnd};
}

// After a record read through its descent, the line in the separator's
// place (blank lines passed over): it is the next record's name when a
// record begins there, and the separator otherwise. Returns the separator's
// first value (blanks when there is none) and leaves the file after it, or
// at the next record's name.
std::string separator_place(FlightFile& f, std::size_t from) {
    const Lines& lines = f.lines();
    std::size_t next = from;
    std::optional<FreeRecord> rec = read_free(lines, next, 1);
    if (!rec) {
        f.line = static_cast<int>(lines.size());
        return std::string(6, ' ');
    }
    std::size_t at = next - 1;  // the line that held the value
    if (holds_text(lines[at]) && record_starts(lines, at)) {
        f.line = static_cast<int>(at);
        return std::string(6, ' ');
    }
    f.line = static_cast<int>(next);
    return rec->text(0, 6);
}

// Lines `first` to `end` (exclusive) that hold a letter or digit, as one
// group; nullopt when none does.
std::optional<PassedLines> text_lines_in(const Lines& lines, std::size_t first, std::size_t end) {
    std::optional<PassedLines> group;
    for (std::size_t j = first; j < end; ++j) {
        if (!holds_text(lines[j])) continue;
        int number = static_cast<int>(j) + 1;
        if (!group) group = PassedLines{number, number};
        group->last = number;
    }
    return group;
}

int lines_with_something(const Lines& lines, std::size_t first, std::size_t end) {
    return static_cast<int>(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                          lines.begin() + static_cast<std::ptrdiff_t>(end),
                                          [](const std::string& line) { return !blank(line); }));
}

}  // namespace

FlightFile::FlightFile(std::istream& in, std::string file_name) : name(std::move(file_name)) {
    std::string text;
    while (read_line(in, text)) lines_.push_back(text);
    if (in.bad()) stop_file_error(name, "could not be read (I/O error)");
}

std::string big_flight_date(const std::string& text) {
    std::string date = trim(pad_to(text, 10));
    Columns c(date);
    if (date.size() == 7 && c.text(3, 3) == "/") return c.text(4, 7) + "/" + c.text(1, 2) + "/00";
    if (date.size() == 7 && c.text(5, 5) == "/") return c.text(1, 7) + "/00";
    if (date.size() == 10 && c.text(5, 5) == "/") return date;
    return "";
}

std::string flight_item(const FlightFile& file, const BigFlightRecord& r) {
    return "flight " + std::to_string(file.record) + " \"" + trim(r.name) + "\" at line " +
           std::to_string(file.record_line);
}

std::string passed_item(const PassedLines& lines) {
    if (lines.first == lines.last) return "line " + std::to_string(lines.first);
    return "lines " + std::to_string(lines.first) + "-" + std::to_string(lines.last);
}

BigFlightRecord rdbigflt(const RunContext& p, FlightFile& f) {
    const Lines& lines = f.lines();
    std::vector<PassedLines> passed;
    auto finish = [&](BigFlightRecord r) {
        r.passed_over = std::move(passed);
        p.log.line(ListLine() << "EXITING RDBIGFLT, BAD=" << static_cast<int>(r.status));
        return r;
    };

    // Lines that begin no record: a few lines of text before the next
    // record are passed over; more (or those that run to a separator or the
    // end of the file) are a record whose date cannot be read.
    std::optional<Resume> undated;
    for (;;) {
        auto i = static_cast<std::size_t>(f.line);
        if (i >= lines.size()) {
            BigFlightRecord end;
            end.status = FlightStatus::EndOfFile;
            return finish(end);
        }
        Reading t = RecordReader(lines, i, true).read();
        if (t.dated || t.descent_read) break;
        Resume scan = resume(lines, i + 1);
        int content = lines_with_something(lines, i, scan.text_end);
        bool record = content >= kShortestRecordLines || (content > 1 && scan.end != ScanEnd::RecordStart);
        if (record) {
            undated = scan;
            break;
        }
        if (auto group = text_lines_in(lines, i, scan.text_end)) passed.push_back(*group);
        f.line = static_cast<int>(scan.at);
    }

    auto first = static_cast<std::size_t>(f.line);
    ++f.record;
    f.record_line = f.line + 1;
    Reading t = RecordReader(lines, first, false).read();
    BigFlightRecord& r = t.record;
    f.flight = trim_right(r.name);
    for (const std::string& line : t.trace) p.log.line(line);
    if (!t.stop.empty()) stop_file_error(f.name, t.stop);
    f.line = static_cast<int>(t.next);

    if (undated) {
        f.line = static_cast<int>(undated->at);
    } else if (t.record_end != 0) {
        // A step or descent line that cannot be read: the record ends where
        // the next one begins, after a separator line or with the lines it
        // may still hold, whichever comes first.
        Resume scan = resume(lines, t.look_from);
        f.line = static_cast<int>(std::min(scan.at, std::max(t.next, t.record_end)));
    } else if (t.descent_read) {
        std::string separator = separator_place(f, t.next);
        if (t.dated) p.log.line(ListLine() << r.descent << separator);
    }
    return finish(std::move(r));
}

}  // namespace tolv7

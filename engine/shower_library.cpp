/*
 * Loads the shower library: one fixed-column text file per slot, each holding, for every energy,
 * two header lines and then one record per depth and particle. Each record's dose-quantity fields
 * come in pairs; the first of a pair goes into ftdcc and the second into ftdccs, at the position
 * shower_index gives. loadftdccs opens every slot's file, reads each one whole into memory and
 * walks it with LineCursor. It checks each record's integer columns and converts its numbers with
 * shower_field, then adjusts the top depth of both tables before handing them to the engine. A
 * missing line or an unreadable field ends the program through stop_file_error, naming the file,
 * the line and the columns.
 */
#include "engine/shower_library.hpp"

#include <charconv>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/fixed_columns.hpp"
#include "app/fortran_format.hpp"
#include "app/program_stop.hpp"
#include "app/text_lines.hpp"
#include "engine/engine_context.hpp"

namespace tolv7 {

namespace {

constexpr int kRecordsPerBlock = kShowerDepths * kShowerParticles;
// Each energy block is two header lines followed by one record per depth and particle; ended_early
// reports against the total these give.
constexpr int kLinesPerBlock = 2 + kRecordsPerBlock;
constexpr int kLinesPerFile = kShowerEnergies * kLinesPerBlock;
constexpr int kFieldWidth = 10;
constexpr int kFirstNumberColumn = 21;
constexpr int kRecordWidth = 180;
// A field without a point takes its last three digits as decimals, so 12345 reads as 12.345.
constexpr int kImpliedDecimals = 3;

// Factor of the top depth's own value in the top-of-atmosphere adjustment.
constexpr double kTopDepthShare = 0.12999999523162842;
static_assert(kTopDepthShare == double(0.13f));

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a field in one pass: the digits of the mantissa and the power of ten
// that the point, the exponent and the implied decimals give are gathered
// into a compact number text that std::from_chars converts with correct
// rounding, as the general field reader does. Anything unusual (and every
// field that is not a number) goes to the general field reader, which
// applies the same rules.
std::optional<double> quick_field(std::string_view f) {
    // The buffer has room for a sign, at most 24 digits, the 'e' and a power of at most six
    // characters.
    char text[48];
    std::size_t used = 0;
    std::size_t i = 0;
    const std::size_t n = f.size();
    while (i < n && is_blank(f[i])) ++i;
    // An all-blank field reads as zero.
    if (i == n) return 0.0;
    if (f[i] == '+' || f[i] == '-') {
        if (f[i] == '-') text[used++] = '-';
        ++i;
    }
    int decimals = 0;
    bool point = false;
    bool digits = false;
    for (; i < n; ++i) {
        char c = f[i];
        // Blanks inside the number are skipped, so "1 2.5" reads as 12.5.
        if (is_blank(c)) continue;
        if (is_digit(c)) {
            // A longer mantissa goes to the general reader rather than past the end of text.
            if (used == 24) return std::nullopt;
            text[used++] = c;
            digits = true;
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    int exponent = 0;
    if (i < n) {
        char c = f[i];
        // An exponent may start with a letter or directly with its sign: "1.5+3" reads as 1500.
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++i;
        else if (c != '+' && c != '-') return std::nullopt;
        while (i < n && is_blank(f[i])) ++i;
        bool negative_exponent = false;
        if (i < n && (f[i] == '+' || f[i] == '-')) negative_exponent = f[i++] == '-';
        int exponent_digits = 0;
        for (; i < n; ++i) {
            if (is_blank(f[i])) continue;
            // Any trailing non-digit, or a fifth exponent digit, sends the field to the general
            // reader.
            if (!is_digit(f[i]) || exponent_digits == 4) return std::nullopt;
            exponent = exponent * 10 + (f[i] - '0');
            ++exponent_digits;
        }
        if (exponent_digits == 0) return std::nullopt;
        if (negative_exponent) exponent = -exponent;
    }
    // For example, "1.5E2" gathers 15 with one decimal and exponent 2, so power is 1 and the text
    // is 15e1 = 150; "250" without a point gives 250e-3 = 0.25.
    int power = exponent - decimals - (point ? 0 : kImpliedDecimals);
    text[used++] = 'e';
    auto end = std::to_chars(text + used, text + sizeof text, power).ptr;
    double value = 0.0;
    auto result = std::from_chars(text, end, value);
    // Out-of-range results also fall back to the general reader.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

bool integer_field_ok(std::string_view f) {
    for (char c : f)
        if (!is_blank(c) && !is_digit(c)) return parse_fixed_int(f).has_value();
    return true;
}

// The lines of a file held in memory, without their line ends (LF, CR LF
// or a lone CR, as every file's).
class LineCursor {
public:
    explicit LineCursor(const std::string& text) : text_(text) {}
    bool next(std::string_view& line) {
        // number_ counts the lines read so far, so after a failed next it equals the number of
        // lines the file has.
        if (!next_line(text_, pos_, line)) return false;
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

std::string read_whole(std::ifstream& in, const std::string& path) {
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when the size cannot be found.
    if (size < 0) stop_file_error(path, "cannot be read");
    std::string text(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(text.data(), size)) stop_file_error(path, "cannot be read");
    return text;
}

// `record` is the line as read (padded to the record width).
[[noreturn]] void unreadable(const std::string& path, int line, std::string_view record, int first, int last) {
    std::string field(record.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
    stop_file_error(path, "line " + std::to_string(line) + ": \"" + field + "\" in columns " + std::to_string(first) +
                              "-" + std::to_string(last) + " is not a number");
}

[[noreturn]] void ended_early(const std::string& path, int lines_read) {
    stop_file_error(path, "ends after line " + std::to_string(lines_read) + " of " + std::to_string(kLinesPerFile));
}

void read_shower_file(std::ifstream& in, const std::string& path, int slot, std::vector<double>& ftdcc,
                      std::vector<double>& ftdccs) {
    const std::string text = read_whole(in, path);
    LineCursor lines(text);
    std::string_view line;
    char padded[kRecordWidth];
    for (int e = 1; e <= kShowerEnergies; ++e) {
        for (int header = 0; header < 2; ++header)  // two header lines, not used
            if (!lines.next(line)) ended_early(path, lines.number());
        for (int d = 1; d <= kShowerDepths; ++d) {
            for (int p = 1; p <= kShowerParticles; ++p) {
                if (!lines.next(line)) ended_early(path, lines.number());
                // The view then points into padded, which the next short record overwrites; each
                // record is used up before that happens.
                if (line.size() < kRecordWidth) {  // a short record reads as padded with blanks
                    std::memset(padded, ' ', sizeof padded);
                    std::memcpy(padded, line.data(), line.size());
                    line = std::string_view(padded, sizeof padded);
                }
                // Columns 3-20 hold three integer fields that are checked here but never stored.
                if (!integer_field_ok(line.substr(2, 10))) unreadable(path, lines.number(), line, 3, 12);
                if (!integer_field_ok(line.substr(12, 4))) unreadable(path, lines.number(), line, 13, 16);
                if (!integer_field_ok(line.substr(16, 4))) unreadable(path, lines.number(), line, 17, 20);
                for (int q = 1; q <= kDoseQuantities; ++q) {
                    std::size_t at = shower_index(slot, e, d, p, q);
                    for (int k = 0; k < 2; ++k) {
                        // Fields run in pairs from column 21: quantity q's first field starts at
                        // 21 + 20(q-1) and its second 10 columns later, so q = 2 uses columns
                        // 41-50 and 51-60.
                        int first = kFirstNumberColumn + (2 * (q - 1) + k) * kFieldWidth;
                        auto value = shower_field(line.substr(static_cast<std::size_t>(first - 1), kFieldWidth));
                        if (!value) unreadable(path, lines.number(), line, first, first + kFieldWidth - 1);
                        (k == 0 ? ftdcc : ftdccs)[at] = *value;
                    }
                }
            }
        }
    }
}

// At the top of the atmosphere the quantities 2 to 8 take the level below
// plus a share of their own value.
void adjust_top_depth(std::vector<double>& table) {
    // Quantity 1 keeps the values as read. Only the top depth is written and only the depth below
    // it is read, so the loop order does not matter. For example, a top value of 10 over 4 gives
    // 0.13*10 + 4 = 5.3.
    for (int q = 2; q <= kDoseQuantities; ++q)
        for (int p = 1; p <= kShowerParticles; ++p)
            for (int e = 1; e <= kShowerEnergies; ++e)
                for (int s = 1; s <= kShowerSlots; ++s) {
                    double& top = table[shower_index(s, e, kShowerDepths, p, q)];
                    top = kTopDepthShare * top + table[shower_index(s, e, kShowerDepths - 1, p, q)];
                }
}

}  // namespace

std::optional<double> shower_field(std::string_view field) {
    // The readers are tried in order, and the last one applies the same three implied decimals as
    // quick_field.
    if (auto value = plain_real_field(field)) return value;
    if (auto value = quick_field(field)) return value;
    return parse_fixed_real(field, kImpliedDecimals);
}

void loadftdccs(const EngineContext& p) {
    const std::string os = pad_to(p.set.init.os, 3);
    p.con.line(ListLine() << "OS is " << os);
    std::vector<std::string> paths;
    std::vector<std::ifstream> files(kShowerSlots);
    // Every slot's file is opened before any of them is read.
    for (int s = 0; s < kShowerSlots; ++s) {
        paths.push_back(os_path(p.set.init, "SHOWERS", kShowerFiles[static_cast<std::size_t>(s)]));
        open_existing(files[static_cast<std::size_t>(s)], paths.back(), std::ios::binary);
    }
    std::vector<double> ftdcc(kShowerValues);
    std::vector<double> ftdccs(kShowerValues);
    for (int s = 0; s < kShowerSlots; ++s) {
        auto i = static_cast<std::size_t>(s);
        // Slots are numbered from 1 in shower_index, hence s + 1.
        read_shower_file(files[i], paths[i], s + 1, ftdcc, ftdccs);
        files[i].close();
    }
    // This runs once, after all slots are read, so each top value is scaled exactly once.
    adjust_top_depth(ftdcc);
    adjust_top_depth(ftdccs);
    // The tables reach the engine only after every file has been read without a stop.
    p.engine.ftdcc = std::move(ftdcc);
    p.engine.ftdccs = std::move(ftdccs);
}

}  // namespace tolv7

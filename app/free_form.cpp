/*
 * Splits a line into free-form items, then gathers a fixed number of items across as many lines as
 * one read needs. One template does the gathering, and the two read_free overloads give it their
 * lines, one from a stream and one from lines held in memory. Items past the count on the last
 * line are kept apart as the record's rest, and missing items are filled with nulls.
 */
#include "app/free_form.hpp"

#include <iterator>

#include "app/fixed_columns.hpp"
#include "app/text_lines.hpp"

namespace tolv7 {

std::vector<FreeItem> split_free_items(std::string_view line, bool& ended) {
    std::vector<FreeItem> items;
    ended = false;
    std::size_t i = 0;
    // "1,2" gives two values, "1,,2" gives 1, a null and 2, and a leading comma gives a null first
    // item.
    bool after_value = false;  // a comma right after a value only separates
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == ',') {
            if (!after_value) items.push_back(FreeItem{"", true});
            after_value = false;
            ++i;
        } else if (c == '/') {
            // Whatever follows the slash on this line is ignored; the caller stops reading lines.
            ended = true;
            break;
        } else if (c == '\'' || c == '"') {
            std::string text;
            ++i;
            while (i < line.size()) {
                if (line[i] == c) {
                    // 'it''s' gives the text it's.
                    if (i + 1 < line.size() && line[i + 1] == c) {  // doubled quote
                        text.push_back(c);
                        i += 2;
                        continue;
                    }
                    // A quote left open takes the rest of the line as its text.
                    ++i;
                    break;
                }
                text.push_back(line[i++]);
            }
            items.push_back(FreeItem{text, false});
            after_value = true;
        } else {
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',' && line[i] != '/') ++i;
            items.push_back(FreeItem{std::string(line.substr(start, i - start)), false});
            after_value = true;
        }
    }
    return items;
}

std::string FreeRecord::text(std::size_t i, std::size_t width) const {
    return pad_to(is_null(i) ? std::string() : items_[i].text, width);
}

std::optional<long long> FreeRecord::integer(std::size_t i) const {
    if (is_null(i)) return 0LL;
    const std::string& t = items_[i].text;
    // Only a quoted text can hold a blank, and it is refused as a number.
    if (t.find(' ') != std::string::npos) return std::nullopt;
    return parse_fixed_int(t);
}

std::optional<double> FreeRecord::real(std::size_t i) const {
    if (is_null(i)) return 0.0;
    const std::string& t = items_[i].text;
    if (t.find(' ') != std::string::npos) return std::nullopt;
    return parse_fixed_real(t, 0);
}

namespace {

// One read of `count` values from the lines that `next_line` gives in turn.
template <class NextLine>
std::optional<FreeRecord> read_free_from(NextLine next_line, std::size_t count, bool need_all) {
    std::vector<FreeItem> items;
    std::string line;
    // Lines are taken until the count is reached or a slash ends the read.
    while (items.size() < count) {
        if (!next_line(line)) {
            // At the end of input with some items gathered and need_all off, the missing items
            // become nulls.
            if (items.empty() || need_all) return std::nullopt;
            break;
        }
        bool ended = false;
        for (auto& item : split_free_items(line, ended)) items.push_back(std::move(item));
        if (ended) break;
    }
    std::vector<FreeItem> rest;
    // With a count of 2, the line "1 2 3" gives the items 1 and 2, and 3 goes to rest.
    if (items.size() > count) {
        rest.assign(std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(count)),
                    std::make_move_iterator(items.end()));
        items.resize(count);
    }
    while (items.size() < count) items.push_back(FreeItem{"", true});
    return FreeRecord(std::move(items), std::move(rest));
}

}  // namespace

std::optional<FreeRecord> read_free(std::istream& in, std::size_t count, bool need_all, int* lines_read) {
    return read_free_from(
        [&](std::string& line) {
            if (!read_line(in, line)) return false;
            // Counted only for lines actually taken, so the count excludes the line that reached
            // the end of input.
            if (lines_read) ++*lines_read;
            return true;
        },
        count, need_all);
}

std::optional<FreeRecord> read_free(const std::vector<std::string>& lines, std::size_t& next, std::size_t count,
                                    bool need_all) {
    return read_free_from(
        [&](std::string& line) {
            if (next >= lines.size()) return false;
            // next moves past every line taken, including a line ended by a slash.
            line = lines[next++];
            return true;
        },
        count, need_all);
}

}  // namespace tolv7

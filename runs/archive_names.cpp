#include "runs/archive_names.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/console_routines.hpp"
#include "app/program_stop.hpp"
#include "app/text_lines.hpp"

namespace tolv7 {

namespace {

// The first line of each kind of result, as its run writes it.
struct ResultKind {
    const char* extension;
    bool (*begins)(const std::string& first_line);
};
const ResultKind kResultKinds[] = {
    // City-pair run: the input's name.
    {".OUT", [](const std::string& l) { return l.starts_with(" FLIGHTS FROM "); }},
    // Waypoint run: the input's name, or the skip line of its flight.
    {".SUM",
     [](const std::string& l) {
         return l.starts_with(" FLIGHT FROM ") || trim_right(l).ends_with("...SKIPPING THIS FLIGHT");
     }},
    // Waypoint run: the titles of the step lines.
    {".DAT", [](const std::string& l) { return l.starts_with("  LAT(N)   LON(E)   DEPTH"); }},
    // Location run: the titles of the result lines.
    {".ANS", [](const std::string& l) { return l.starts_with("     LAT,       LON,     ALTITUDE,"); }},
};

// Longer than any first line that the kinds look at.
constexpr std::size_t kFirstLineRead = 128;

}  // namespace

std::optional<std::string> archive_name(const std::string& input_name, const std::string& extension) {
    std::string input = trim_right(input_name);
    std::size_t dot = input.rfind('.');
    std::string archive = (dot == std::string::npos ? input : input.substr(0, dot)) + extension;
    // Windows file names ignore case, so X.ans and X.ANS are one file there.
    if (upper_case(archive) == upper_case(input)) return std::nullopt;
    return archive;
}

bool result_replaceable(const std::string& path, const std::string& extension) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::status(path, error))) return true;
    std::ifstream in(path, std::ios::binary);
    std::string first(kFirstLineRead, '\0');
    in.read(first.data(), static_cast<std::streamsize>(first.size()));
    first.resize(static_cast<std::size_t>(in.gcount()));
    if (first.empty()) return true;  // empty, or it cannot be read: the writing says why
    first.resize(std::min(first.find_first_of("\r\n"), first.size()));
    for (const ResultKind& kind : kResultKinds)
        if (extension == kind.extension) return kind.begins(first);
    return true;
}

bool foreign_result_refused(const AppContext& p, const std::string& input, const std::string& result,
                            const std::string& extension) {
    if (result_replaceable(result, extension)) return false;
    if (batch_mode(p.set.init))
        stop_file_error(result, "is not a result file; it is kept and " + trim_right(input) + " is not run");
    oops(p, " " + result + " IS NOT A RESULT FILE: NOT RUN");
    return true;
}

}  // namespace tolv7

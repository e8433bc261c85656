#pragma once
// Names of the result archives written beside an input file, and the check
// that a result is written only over an earlier result of its kind.
#include <optional>
#include <string>

#include "app/app_context.hpp"

namespace tolv7 {

// The input name up to its last "." followed by the extension (".OUT",
// ".SUM", ".DAT", ".ANS"); a name without "." keeps all of it. nullopt when
// the archive would be the input file itself.
std::optional<std::string> archive_name(const std::string& input_name, const std::string& extension);

// Whether a result with the extension may be written over `path`: a missing
// or empty file, anything that is not a regular file (a device such as
// /dev/full stays writable, so that a full disk is reported), or a file whose
// first line begins as its run writes the results of that kind. Anything
// else is a user's file, such as a location list CREW.DAT beside CREW.DEG.
bool result_replaceable(const std::string& path, const std::string& extension);

// The result file `result` of `input`, when result_replaceable refuses it:
// a batch job stops with status 2 naming it, the menus say so and go on.
// True when the input was refused.
bool foreign_result_refused(const AppContext& p, const std::string& input, const std::string& result,
                            const std::string& extension);

}  // namespace tolv7

/*
 * Counts the items of each input and records the ones left out, then words summaries of them.
 * SkipGroup::skipped counts an item and records it, while passed_over records input with counted
 * set to false and does not count it. Both return the console line from skipped_line. SkipTally
 * keeps its groups in a deque, in the order begun, and joins their summaries.
 */
#include "runs/skip_tally.hpp"

#include <algorithm>

namespace tolv7 {

namespace {

// "1 of 1 flight", "2 of 12 flights": the noun without its plural s for one.
std::string counted(const std::string& noun, int count) {
    // Only a count of exactly 1 drops a final s; 0 keeps the plural.
    if (count == 1 && !noun.empty() && noun.back() == 's') return noun.substr(0, noun.size() - 1);
    return noun;
}

}  // namespace

std::string skipped_line(const SkippedItem& skip) { return " SKIPPED " + skip.item + ": " + skip.reason; }

std::string SkipGroup::skipped(const std::string& item, const std::string& reason) {
    ++items_;
    skipped_.push_back({item, reason});
    return skipped_line(skipped_.back());
}

std::string SkipGroup::passed_over(const std::string& what, const std::string& reason) {
    skipped_.push_back({what, reason, false});
    return skipped_line(skipped_.back());
}

std::string SkipGroup::summary() const {
    if (skipped_.empty()) return "";
    // The "N of M" count includes only counted entries, while the listing below and its "and N
    // more" include passed-over input too.
    auto items_skipped = std::count_if(skipped_.begin(), skipped_.end(), [](const SkippedItem& s) { return s.counted; });
    std::string text = std::to_string(items_skipped) + " of " + std::to_string(items_) + " " +
                       counted(noun_, items_) + " skipped in " + input_ + ":";
    std::size_t listed = std::min(skipped_.size(), SkipTally::kListed);
    for (std::size_t i = 0; i < listed; ++i)
        text += (i == 0 ? " " : ", ") + skipped_[i].item + " (" + skipped_[i].reason + ")";
    // For example, 7 entries with kListed 5 name the first five and add " and 2 more".
    if (skipped_.size() > listed) text += " and " + std::to_string(skipped_.size() - listed) + " more";
    return text;
}

SkipGroup& SkipTally::begin(const std::string& input, const std::string& noun) {
    return groups_.emplace_back(input, noun);
}

bool SkipTally::any() const {
    // Passed-over input alone also makes this true.
    for (const auto& group : groups_)
        if (!group.skips().empty()) return true;
    return false;
}

std::string SkipTally::summary() const {
    std::string text;
    for (const auto& group : groups_) {
        std::string part = group.summary();
        if (part.empty()) continue;
        if (!text.empty()) text += "; ";
        text += part;
    }
    return text;
}

}  // namespace tolv7

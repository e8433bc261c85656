/*
 * Writes a complete synthetic data tree into a directory and helps callers avoid clobbering an
 * existing one. tree_files gives the fixed list of relative paths in the tree; remove_links and
 * existing_tree_files both walk that list, so they see only paths named there. write_data_tree
 * clears links, creates two folders and then calls each section writer in a fixed order. It writes
 * unconditionally, so a caller that wants to protect a tree checks existing_tree_files first and
 * reports with overwrite_refusal.
 */
#include "tools/data_tree.hpp"

#include <fstream>
#include <stdexcept>

#include "engine/cutoff_grid.hpp"
#include "engine/shower_library.hpp"

namespace tolv7::tree {

// Binary mode keeps "\n" line ends untranslated on every platform. The stream state is checked
// after writing, so it catches both a failed open and a failed write, and reports either as
// runtime_error naming the path.
void write_text_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

namespace {

// A link among the tree's files or folders inside `dir` is removed, so that
// the tree is written there and never through the link to a file or folder
// elsewhere. `dir` itself may be a link.
void remove_links(const fs::path& dir) {
    for (const fs::path& file : tree_files()) {
        fs::path at = dir;
        for (const fs::path& part : file) {
            at /= part;
            // Every prefix is tested: for "AIRPORTS/CODES" it tests dir/AIRPORTS, then
            // dir/AIRPORTS/CODES. symlink_status does not follow links, so the link itself is
            // removed and its target is left alone.
            if (fs::is_symlink(fs::symlink_status(at))) fs::remove(at);
        }
    }
}

}  // namespace

void write_data_tree(const fs::path& dir, const TreeOptions& options) {
    // This runs before create_directories so that no folder is created through a link.
    remove_links(dir);
    fs::create_directories(dir / "DIAGNOSE");
    fs::create_directories(dir / "GCR_MODELS");
    write_config(dir, options);
    write_atmosphere(dir, options);
    write_showers(dir, options);
    write_cutoffs(dir, options);
    write_solar_modulation(dir, options);
    write_forbush(dir, options);
    write_kp_index(dir, options);
    write_airports(dir, options);
    write_help(dir, options);
}

const std::vector<fs::path>& tree_files() {
    // Built once on first call; C++ static initialisation makes that thread-safe.
    static const std::vector<fs::path> files = [] {
        std::vector<fs::path> f = {"TOLV.INI",
                                   "AIRPORTS/NEWPORTS.DAT",
                                   "AIRPORTS/CODES",
                                   "SOLARMOD/MV-DATES.L99",
                                   "SOLARMOD/MORDATES.2K",
                                   "KP_INDEX/KP_INDEX.TXT",
                                   "FORBUSH/FORBUSH.DAT",
                                   "AIRPORTS/AIRPORTS.DAT",
                                   "ATMOSPHERE/FT-GM.DAT",
                                   "HELP.TXT"};
        for (int slot = 0; slot < kShowerSlots; ++slot)
            f.push_back(fs::path("SHOWERS") / kShowerFiles[static_cast<std::size_t>(slot)]);
        for (const char* grid : kCutoffGridFiles) f.push_back(fs::path("CUTOFFS") / grid);
        return f;
    }();
    return files;
}

std::vector<fs::path> existing_tree_files(const fs::path& dir) {
    std::vector<fs::path> existing;
    for (const fs::path& file : tree_files()) {
        std::error_code error;
        // The error_code overload makes an unreadable path count as absent instead of throwing.
        // symlink_status makes a dangling link count as present.
        if (fs::exists(fs::symlink_status(dir / file, error))) existing.push_back(file);
    }
    return existing;
}

std::string overwrite_refusal(const std::string& dir, const std::vector<fs::path>& existing) {
    constexpr std::size_t kNamed = 3;
    std::string names;
    for (std::size_t i = 0; i < existing.size() && i < kNamed; ++i)
        names += (i == 0 ? "" : ", ") + existing[i].generic_string();
    // With 5 existing files this gives "A, B, C and 2 more".
    if (existing.size() > kNamed) names += " and " + std::to_string(existing.size() - kNamed) + " more";
    return "make_data_tree: " + dir + " already holds files of a data tree (" + names +
           "):\nwriting over them would lose what was changed or added there (user airports,\n"
           "potentials, settings). Nothing was written; give --force to write the tree anyway.\n";
}

void write_config(const fs::path& dir, const TreeOptions& o) {
    auto line = [](const std::string& key, const std::string& value) {
        std::string text = key;
        // Pads or cuts the key to 10 characters, so "OS" gives "OS        = value".
        text.resize(10, ' ');
        return text + "= " + value + "\n";
    };
    write_text_file(dir / "TOLV.INI", "; synthetic settings written by make_data_tree\n" +
                                          line("MENUS", o.menus) + line("OS", o.os) + line("DISPLAY", "DOS") +
                                          line("VIEWER", "less") + line("OUTPUT", "FILE") + line("END", ""));
}

}  // namespace tolv7::tree

#pragma once
// The check log DIAGNOSE/TOLV7CHK.DAT. Lines written before the log is open
// (the first configuration reading) are kept and written once it opens.
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace tolv7 {

class CheckLog {
public:
    // The detail lines (those of each dose computation and each point of a
    // flight, and each flight's trace) stop once the log holds this many
    // bytes, so that a long batch run cannot fill the disk with them; the
    // lines of each flight, file or place line are still written. Tests
    // lower it.
    static constexpr std::uintmax_t kPerCallLimit = 100'000'000;
    std::uintmax_t per_call_limit = kPerCallLimit;

    // What the runs are computing (a flight, a place line, a waypoint file),
    // as the line that tells where the detail lines stop names it; empty
    // outside a run. A LogItem names it.
    const std::string& current_item() const { return current_item_; }

    // Whether a computation that begins now writes its per-call lines.
    enum class PerCall {
        Write,          // the log holds fewer than per_call_limit bytes
        LeaveOutFirst,  // the first computation past the limit: it writes the one line that says so
        LeaveOut
    };
    // Called as a computation begins; the detail lines from then on are
    // written or left out as it says, until the next one begins.
    PerCall begin_call();
    // The bytes of the lines given since the log was opened, a line end
    // counted as one.
    std::uintmax_t bytes() const { return bytes_; }
    // A detail line (of the computation under way, of a point of the flight
    // it belongs to, of a flight's trace): written unless the computation
    // begun last began past the limit.
    void detail_line(const std::string& text) {
        if (call_logged_) line(text);
    }

    // A write that fails (full disk, I/O error) stops the program (status 2)
    // once; later lines are dropped, so that the stop is not repeated on the
    // way out.
    void line(const std::string& text);
    // Creates or writes over the log; a failure stops the program (status 2).
    void open(const std::string& path);
    bool is_open() const { return file_.is_open(); }
    // Flushes; a failed write stops the program (status 2).
    void flush();

private:
    friend class LogItem;
    void check();
    std::ofstream file_;
    std::string path_;
    bool failed_ = false;
    std::vector<std::string> pending_;
    std::uintmax_t bytes_ = 0;  // the lines given since the log was opened, with their line ends
    bool per_call_stopped_ = false;
    bool call_logged_ = true;
    std::string current_item_;
};

// Names the item the runs are computing as the log's current item for its
// lifetime, then gives back the name it found, on every way out.
class LogItem {
public:
    LogItem(CheckLog& log, std::string name) : log_(log), kept_(std::move(log.current_item_)) {
        log_.current_item_ = std::move(name);
    }
    ~LogItem() { log_.current_item_ = std::move(kept_); }
    LogItem(const LogItem&) = delete;
    LogItem& operator=(const LogItem&) = delete;

private:
    CheckLog& log_;
    std::string kept_;
};

}  // namespace tolv7

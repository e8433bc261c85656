/*
 * Runs city-pair flight files into their results. For each listed file, run_big_file writes a
 * header to the file's .OUT archive and appends a section to the shared report. It then asks
 * big_flt_dose for one flight after another until a flight comes back with the EndOfFile status. A
 * computed flight gets a result line, a console line and, if the report setting is 1, a report
 * entry; any other status gets its badstr line and may be counted as skipped in the file's tally.
 */
#include "runs/city_pair_run.hpp"

#include <fstream>
#include <functional>

#include "app/conversions.hpp"
#include "app/fortran_format.hpp"
#include "app/program_stop.hpp"
#include "app/text_lines.hpp"
#include "engine/dose_labels.hpp"
#include "runs/big_flight_dose.hpp"
#include "runs/big_flight_report.hpp"
#include "runs/flight_run_start.hpp"
#include "runs/flight_status.hpp"
#include "runs/run_context.hpp"
#include "runs/skip_tally.hpp"
#include "runs/stop_context.hpp"

namespace tolv7 {

namespace {

const char kReportFile[] = "TOLV-7.RPT";

void put(std::ostream& file, const std::string& line) { file << line << '\n'; }

// All flights of one input file into its .OUT file and the report.
void run_big_file(const RunContext& p, const FlightOptions& o, const std::string& filename, int number, int count) {
    std::ifstream in = open_flight_file(p, filename, number, count);
    auto out_name = result_file_name(p, filename, ".OUT");
    // Without a result file name, nothing is written for this file and it is not run.
    if (!out_name) return;
    // The report is opened for appending, so each file's section follows those of earlier files.
    std::ofstream report = open_created(kReportFile, std::ios::app);
    put(report, ListLine() << "======> " + filename);
    std::ofstream out = open_created(*out_name);
    put(out, ListLine() << "FLIGHTS FROM " + filename);
    put(out, ListLine() << "PARTICLE " << o.particle << " DOSEKIND" << o.quantity);
    put(out, ListLine() << "GCR MODEL " << p.set.ini.gcr_model << " SUPERPOSITION " << p.set.ini.superposition
                        << " YMD " << pad_to(o.run_date, 10));
    flush_checked(out, *out_name);
    flush_checked(report, kReportFile);

    // The constructor reads every line of the input before any flight is computed.
    FlightFile flights{in, trim_right(filename)};
    SkipGroup& tally = p.runs.skips.begin(flights.name, "flights");
    for (;;) {
        BigFlightDose f;
        try {
            f = big_flt_dose(p, flights, o.run_date, o.takeoff, o.particle, o.quantity);
        } catch (const ProgramStop& stop) {
            // flights.flight holds the name line of the record being read, so the stop names both
            // the file and the flight.
            rethrow_naming(stop, flights.name + ", flight \"" + flights.flight + "\"");
        }
        for (const PassedLines& lines : f.record.passed_over)
            p.con.line(tally.passed_over(passed_item(lines), kNotARecord));
        if (f.status == FlightStatus::Computed) {
            tally.computed();
            put(out, big_result_line(f.record, f.dose, o.particle, o.quantity));
            flush_checked(out, *out_name);
            p.con.line(ListLine() << "FINISHED " << f.record.name);
            if (p.set.ini.report == 1)
                big_flt_rpt(p, report, f.record.name, f.record.origin, f.record.destination, f.date, f.dose,
                            o.quantity);
        } else {
            put(out, badstr(f.status));
            // The end of the file is written to the .OUT file but not to the report.
            if (f.status != FlightStatus::EndOfFile) put(report, badstr(f.status));
            // The end of the file is no flight, unless it cut a record short.
            if (f.status != FlightStatus::EndOfFile || !f.detail.empty())
                p.con.line(tally.skipped(flight_item(flights, f.record), skip_reason(f.status, f.detail)));
        }
        // Each flight reaches the disk before the next is computed.
        flush_checked(out, *out_name);
        flush_checked(report, kReportFile);
        // Only the end of the file ends the loop; an unreadable record only costs itself.
        if (f.status == FlightStatus::EndOfFile) break;
    }
    close_checked(out, *out_name);
    in.close();
    close_checked(report, kReportFile);
    p.log.line(ListLine() << "AT END OF FILE");
    p.con.line(ListLine() << " Finished " << filename);
}

}  // namespace

std::string big_result_line(const BigFlightRecord& r, double dose, int particle, int quantity) {
    // dkstr fills this 39-character label with the dose quantity's name.
    std::string label(39, ' ');
    dkstr(label, quantity);
    return pad_to(r.name, 30) + " " + pad_to(r.origin, 6) + " " + pad_to(r.destination, 6) + " " +
           fmt_e(dose, 11, 4) + " " + "   " + label + " " + partstr(particle);
}

NextMenu runbig(const RunContext& p) {
    QuietDiagnostics quiet(p.set.init);
    // std::ref binds p by reference; run_listed_files supplies the options, the padded file name,
    // the file's number and the count.
    FlightRunStart run = run_listed_files(p, "BIG", std::bind_front(run_big_file, std::ref(p)));
    return run.started ? NextMenu::Main : run.leave;
}

}  // namespace tolv7

/*
 * Writes the lines of one dose computation to the check log, the console and the trace file. The
 * constructor opens the trace file and takes the processor time. starting opens the check log's
 * per-call block, the methods in between add lines as the computation proceeds, and finished
 * writes the end lines and closes the file; the program stops if the close fails. The destructor
 * closes the file only when finished did not, as after an early stop. Trace-file and console lines
 * are written only with the trace on, except the per-bin line, which bin always writes to the
 * file.
 */
#include "engine/dose_trace.hpp"

#include "app/fortran_format.hpp"
#include "app/processor_time.hpp"
#include "app/program_stop.hpp"
#include "engine/shower_library.hpp"

namespace tolv7 {

namespace {

// Written to the check log at every start, and to the console and the trace file as well when the
// trace is on.
const char* const kLoading = "Loading fluence conversion coefficients";

}  // namespace

DoseTrace::DoseTrace(CheckLog& log, Console& con, RewrittenFile& dap, const std::string& dap_path, bool trace)
    : log_(log), con_(con), dap_(dap), trace_(trace), entry_(processor_seconds_single()), last_lap_(entry_) {
    dap_.open(dap_path);
}

DoseTrace::~DoseTrace() {
    if (dap_.is_open()) dap_.close();
}

void DoseTrace::traced_line(const std::string& text) {
    if (trace_) dap_ << text << '\n';
}

// Only the call at which the check log first passes its limit writes the notice below, through
// line rather than as a detail line, naming the item, time and place from which lines are left
// out.
void DoseTrace::starting(const DoseCall& c) {
    // A computation's check-log lines are written whole or not at all.
    if (log_.begin_call() == CheckLog::PerCall::LeaveOutFirst) {
        const std::string& item = log_.current_item();
        // The current item, when there is one, is named before the computation's time and place.
        std::string from = item.empty() ? "" : item + ", ";
        log_.line(ListLine() << "Check log past " + std::to_string(log_.per_call_limit) +
                                    " bytes: the lines of each dose computation and flight point, and each "
                                    "flight's trace, are left out from " +
                                    from + "the computation at T=" + list_real_text(c.date) + ", LAT " +
                                    list_real_text(c.latitude) + ", LON " + list_real_text(c.longitude) + " on");
    }
    std::string starting = ListLine() << " Starting " << c.latitude << c.longitude << c.depth << c.date << c.dose_kind
                                      << c.gcr_model << c.test << c.superposition;
    log_.detail_line(starting);
    log_.detail_line(ListLine() << kLoading);
    if (trace_) {
        traced_line(starting);
        con_.line(ListLine() << kLoading);
        traced_line(ListLine() << kLoading);
    }
}

void DoseTrace::lap(const char* title, bool traced) {
    // Times are single precision: the difference is taken in float and only then widened.
    const float now = processor_seconds_single();
    std::string line = ListLine() << title << static_cast<double>(now - last_lap_);
    last_lap_ = now;
    log_.detail_line(line);
    if (traced) traced_line(line);
}

void DoseTrace::spectrum(std::span<const double> energy, std::span<const double> flux) {
    // trace_ is part of the loop test, so nothing is done when the trace is off.
    for (int z = 1; trace_ && z <= kFoldElements; ++z)
        for (int i = 1; i <= kFoldBins; ++i)
            traced_line(ListLine() << z << energy[fold_flux_index(z, i)] << flux[fold_flux_index(z, i)]);
}

void DoseTrace::filters(double vcut, double skycut, double skypass, double skyweight) {
    traced_line(ListLine() << "Geophysical and magnetic filters built");
    traced_line(ListLine() << " Vertical cutoff rigidity = " << vcut);
    traced_line(ListLine() << " SkyCut Skypass Skyweight");
    traced_line(ListLine() << skycut << skypass << skyweight);
}

void DoseTrace::forbush(double factor) { traced_line(ListLine() << " GCR Adjusted by " << factor << "for Forbush effects"); }

void DoseTrace::calculating() {
    if (!trace_) return;
    traced_line(ListLine() << "Calculating Dose Rate");
    con_.line(ListLine() << "Calculating Dose Rate");
}

void DoseTrace::dose_kind_outside(int dose_kind) {
    log_.detail_line(ListLine() << "Warning, dose kind" << dose_kind
                                << (" is outside 1 to " + std::to_string(kDoseKinds) + "; the dose rate is 0"));
}

void DoseTrace::bin(const FoldStep& s, const BinTraceContext& c) {
    const BinCoefficients& k = s.coefficients;
    log_.detail_line(ListLine() << "z,e,i,ii" << s.z << s.i << 1 << 1);
    log_.detail_line(ListLine() << "Rigidities" << s.lr << s.ur);
    log_.detail_line(ListLine() << "UE:" << s.ue << " LE:" << s.le << " LL:" << s.last_ec);
    log_.detail_line(ListLine() << "Skycut" << c.skycut << "Vcut" << c.vcut);
    log_.detail_line(ListLine() << "Sky " << c.weight << " afluence " << s.last_o);
    log_.detail_line(ListLine() << "zenith step:" << c.zenith);
    log_.detail_line(ListLine() << "flux" << s.flux << " norm" << kFoldNorm);
    log_.detail_line(ListLine() << "dosekind, alt" << c.dose_kind << c.depth);
    log_.detail_line(ListLine() << "Slant:" << 1.0 << " nonvertical alt:" << c.depth_used);
    log_.detail_line(ListLine() << "hifix:" << k.h << " hdfix: " << 1.0);
    log_.detail_line(ListLine() << "ftdcc " << k.u << " dd " << s.term << " VS " << s.sum.variance);
    log_.detail_line(ListLine() << "dose=" << s.sum.rate);
    // This line goes to the trace file whether or not the trace is on, in fixed columns.
    dap_ << " z,e,ftdcc,dose,flux" << fmt_i(s.z, 4) << fmt_i(s.i, 4) << fmt_e(k.u, 12, 4) << fmt_e(s.sum.rate, 12, 4)
         << fmt_e(s.flux, 12, 4) << '\n';
}

void DoseTrace::finished(const DoseCall& c, double rate) {
    std::string adjusted = ListLine() << " Adjusted Dose of type " << c.dose_kind << " is " << rate;
    if (trace_) {
        traced_line(adjusted);
        con_.line(adjusted);
    }
    log_.detail_line(fmt_a(" Finished: ", 11) + fmt_e(c.latitude, 12, 4) + fmt_e(c.longitude, 12, 4) +
                     fmt_e(c.depth, 12, 4) + fmt_e(c.date, 12, 4) + fmt_i(c.dose_kind, 4) + fmt_i(c.gcr_model, 4) +
                     fmt_i(c.test, 4) + fmt_i(c.superposition, 4));
    log_.detail_line(adjusted);
    // Measured from the constructor, not from the last lap.
    const double seconds = processor_seconds_single() - entry_;
    log_.detail_line(ListLine() << " Doserate calculation time in seconds." << seconds);
    // close reports whether the file was written; if it was not, the program stops and names the
    // file's path.
    if (!dap_.close()) stop_unwritable(dap_.path());
}

}  // namespace tolv7

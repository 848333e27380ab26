// pendulums-stability: where the vibrated pivot holds a chain of one to five rods upright, from
// the Floquet multipliers of the linearised equations, as a table and as a chart.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "hosts/shared/language_choice.h"
#include "pendulums/version.h"
#include "screen/canvas.h"
#include "services/output_file.h"
#include "services/same_file.h"
#include "services/standard_output.h"
#include "services/stop_signals.h"
#include "services/usable_cores.h"
#include "tools/common/progress_bar.h"
#include "tools/common/report.h"
#include "tools/export/picture.h"
#include "tools/stability/chart.h"
#include "tools/stability/stability_args.h"
#include "tools/stability/stability_map.h"
#include "tools/stability/stability_summary.h"
#include "words/catalogue.h"
#include "words/formatted.h"

namespace pendulums {
namespace {

constexpr const char* tool = "pendulums-stability";

int report(const std::string& message) {
  return reportFailure(tool, message);
}

// The workers count finished points; this shows the count on the bar, ten times a second, until
// the map is done.
class ProgressWatch {
 public:
  ProgressWatch(const std::atomic<std::size_t>& done, std::size_t total)
      : done_(done), bar_(tool, static_cast<long long>(std::max<std::size_t>(total, 1))) {
    if (bar_.shown()) thread_ = std::thread([this] { run(); });
  }
  ~ProgressWatch() {
    finished_ = true;
    if (thread_.joinable()) thread_.join();
    bar_.finish();
  }
  ProgressWatch(const ProgressWatch&) = delete;
  ProgressWatch& operator=(const ProgressWatch&) = delete;

 private:
  void run() {
    while (!finished_) {
      bar_.update(static_cast<long long>(done_.load()));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  const std::atomic<std::size_t>& done_;
  ProgressBar bar_;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

bool writeChart(const StabilityMap& map, const PictureLayout& layout, OutputFile& file,
                std::string& error) {
  Canvas canvas;
  drawStabilityChart(canvas, map);
  std::vector<std::uint8_t> bytes;
  if (!encodePng(canvas.raster(), layout, bytes, error)) return false;
  file.write(bytes.data(), bytes.size());
  return file.commit(error);
}

int run(int argc, char** argv) {
  chooseLanguage(languageOfEnvironment());
  const StabilityArgs args = parseStabilityArgs(argc, argv);
  if (!args.ok()) {
    std::fprintf(stderr, "%s: %s\n", tool, args.error.c_str());
    return 2;
  }
  if (args.help) {
    std::fputs(stabilityUsage(), stdout);
    return exitAfterStandardOutput(tool, 0, words().programs.standardOutputFailedFormat);
  }
  if (args.version) {
    std::printf("%s %s\n", tool, versionText);
    return exitAfterStandardOutput(tool, 0, words().programs.standardOutputFailedFormat);
  }

  // The files are there to be written before the map is computed, so that a path that cannot be
  // written fails at once. Signals are caught first: opening a FIFO may wait for its reader.
  catchStopSignals();
  OutputFile csv, png;
  std::string error;
  if (!args.csv.empty() && !args.png.empty() && nameSameFile(args.csv, args.png)) {
    std::fprintf(stderr, "%s: %s\n", tool,
                 formatted(words().programs.sameFileFormat, "--png", "--csv").c_str());
    return 2;
  }
  if (!args.csv.empty() && !csv.open(args.csv, error)) return report("--csv: " + error);
  if (!args.png.empty() && !png.open(args.png, error)) return report("--png: " + error);

  ChainParams params;
  params.links = args.links;
  params.c = args.c;
  // As many threads as the process may run at once, and never more than there are points.
  const int threads = static_cast<int>(std::min<std::size_t>(
      static_cast<std::size_t>(usableCores()), std::max<std::size_t>(1, args.grid.points())));
  std::atomic<std::size_t> done{0};
  const auto start = std::chrono::steady_clock::now();
  StabilityMap map;
  {
    ProgressWatch watch(done, args.grid.points());
    map = computeStabilityMap(args.grid, params, threads, &done, &stopSignal());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (stopSignal() != 0) return reportStopped(tool);

  if (csv.isOpen()) {
    const std::string text = stabilityCsv(map);
    csv.write(text.data(), text.size());
    if (!csv.commit(error)) return report("--csv: " + error);
  }
  if (png.isOpen() && !writeChart(map, args.layout, png, error)) return report("--png: " + error);
  printStabilitySummary(map, seconds, threads);
  return exitAfterStandardOutput(tool, 0, words().programs.standardOutputFailedFormat);
}

}  // namespace
}  // namespace pendulums

int main(int argc, char** argv) {
  return pendulums::run(argc, argv);
}

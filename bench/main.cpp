#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Prints as usual and keeps each benchmark's fastest time per iteration, so that the speed
// targets can be checked as ratios within one run on one machine, and for each benchmark and
// argument its seconds per iteration and its counters, for the goals in seconds.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
      // A benchmark of several arguments is told apart by them: BM_ChainFloquetBatch/3.
      const std::string name = run.run_name.args.empty()
                                   ? run.run_name.function_name
                                   : run.run_name.function_name + "/" + run.run_name.args;
      const double t = run.GetAdjustedRealTime();
      auto it = fastest.find(name);
      if (it == fastest.end() || t < it->second) fastest[name] = t;
    }
    // The goals in seconds take the median repetition, or the only one.
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations <= 0) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name + "/" + run.run_name.args;
      measured[name + " s"] = run.real_accumulated_time / static_cast<double>(run.iterations);
      for (const auto& [counter, value] : run.counters) measured[name + " " + counter] = value;
    }
  }
  std::map<std::string, double> fastest;
  std::map<std::string, double> measured;
};

struct Target {
  const char* numerator;
  const char* denominator;
  double most;
  // What one iteration of the numerator does, in iterations of the denominator: the batch
  // takes eight points where the scalar kernel takes one.
  double numeratorShare = 1;
};

constexpr Target benchTargets[] = {
    {"BM_DrawFrame", "BM_ClearViewport", 1.5},
    {"BM_Present", "BM_Fill32", 3.0},
    // The Floquet kernel at least three times faster per point than the scalar one.
    {"BM_ChainFloquetBatch/3", "BM_ChainFloquetPointScalar/3", 1 / 3.0, 8},
    {"BM_ChainFloquetBatch/5", "BM_ChainFloquetPointScalar/5", 1 / 3.0, 8},
};

// Goals in the measure's own units: "BENCHMARK/ARGS s" is the seconds per iteration, any other
// ending a counter.
struct Goal {
  const char* measure;
  double most;
};

constexpr Goal benchGoals[] = {
    // The map whole after a change, with the window's pool, while the refresh keeps 60 a second.
    {"BM_LabMapFillPooled/3 s", 0.1},
    {"BM_LabMapFillPooled/5 s", 0.3},
    {"BM_LabMapFillPooled/3 p99_refresh_ms", 16.7},
    {"BM_LabMapFillPooled/5 p99_refresh_ms", 16.7},
    {"BM_LabMapFillPooledDamped/5 s", 0.3},
    {"BM_LabMapFillPooledDamped/5 p99_refresh_ms", 16.7},
};

}  // namespace

int main(int argc, char** argv) {
  // Other work on the machine only ever slows a repetition down, so each benchmark is repeated
  // and its fastest repetition counts. Flags given on the command line come later and win.
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=5",
              aggregates = "--benchmark_report_aggregates_only=true";
  args.push_back(repetitions.data());
  args.push_back(aggregates.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  int missed = 0;
  for (const Target& t : benchTargets) {
    auto n = reporter.fastest.find(t.numerator), d = reporter.fastest.find(t.denominator);
    if (n == reporter.fastest.end() || d == reporter.fastest.end() || d->second <= 0) continue;
    const double ratio = n->second / t.numeratorShare / d->second;
    const bool met = ratio <= t.most;
    if (!met) ++missed;
    std::fflush(stdout);
    std::printf("ratio %s%s / %s = %.3f (target <= %.3g): %s\n", t.numerator,
                t.numeratorShare == 1 ? "" : " per point", t.denominator, ratio, t.most,
                met ? "met" : "NOT MET");
  }
  for (const Goal& g : benchGoals) {
    const auto it = reporter.measured.find(g.measure);
    if (it == reporter.measured.end()) continue;
    const bool met = it->second <= g.most;
    if (!met) ++missed;
    std::fflush(stdout);
    std::printf("goal %s = %.4g (target <= %.4g): %s\n", g.measure, it->second, g.most,
                met ? "met" : "NOT MET");
  }
  return missed == 0 ? 0 : 1;
}

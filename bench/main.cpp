#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Prints as usual and keeps each benchmark's fastest time per iteration, so that the speed
// targets can be checked as ratios within one run on one machine.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
      const std::string name = run.run_name.function_name;
      const double t = run.GetAdjustedRealTime();
      auto it = fastest.find(name);
      if (it == fastest.end() || t < it->second) fastest[name] = t;
    }
  }
  std::map<std::string, double> fastest;
};

struct Target {
  const char* numerator;
  const char* denominator;
  double most;
};

constexpr Target benchTargets[] = {
    {"BM_DrawFrame", "BM_ClearViewport", 1.5},
    {"BM_Present", "BM_Fill32", 3.0},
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
    const double ratio = n->second / d->second;
    const bool met = ratio <= t.most;
    if (!met) ++missed;
    std::fflush(stdout);
    std::printf("ratio %s / %s = %.3f (target <= %.1f): %s\n", t.numerator, t.denominator, ratio,
                t.most, met ? "met" : "NOT MET");
  }
  return missed == 0 ? 0 : 1;
}

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Prints as usual and keeps each benchmark's fastest time per iteration, so that the speed
// targets can be checked as ratios within one run on one machine.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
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

constexpr Target kTargets[] = {
    {"BM_DrawFrame", "BM_ClearViewport", 1.5},
    {"BM_Present", "BM_Fill32", 3.0},
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  int missed = 0;
  for (const Target& t : kTargets) {
    auto n = reporter.fastest.find(t.numerator), d = reporter.fastest.find(t.denominator);
    if (n == reporter.fastest.end() || d == reporter.fastest.end() || d->second <= 0) continue;
    const double ratio = n->second / d->second;
    const bool met = ratio <= t.most;
    if (!met) ++missed;
    std::printf("ratio %s / %s = %.3f (target <= %.1f): %s\n", t.numerator, t.denominator, ratio,
                t.most, met ? "met" : "NOT MET");
  }
  return missed == 0 ? 0 : 1;
}

// pendulums-stability: where the vibrated pivot holds the upright triple pendulum up, from the
// Floquet multipliers of the linearised equations, as a table and as a chart.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "presentation/scene_table.h"
#include "tools/export/picture.h"
#include "tools/files/output_file.h"
#include "tools/stability/chart.h"
#include "tools/stability/floquet.h"
#include "tools/stability/stability_map.h"

namespace pendulums {
namespace {

constexpr const char* kUsage =
    "usage: pendulums-stability [--a MIN:MAX] [--w MIN:MAX] [--grid NAxNW] [--c C]\n"
    "                           [--png FILE] [--stretch] [--scale N] [--csv FILE]\n"
    "  --a MIN:MAX   vibration amplitudes, rod lengths (default 0:0.1)\n"
    "  --w MIN:MAX   vibration angular frequencies (default 10:150)\n"
    "  --grid NAxNW  points along a and along w (default 281x561, one per chart pixel)\n"
    "  --c C         damping (default 0.2)\n"
    "  --png FILE    the chart, 640 x 480 (the 640 x 350 raster stretched to 4:3)\n"
    "  --stretch     accepted for the renderer's sake: the chart is always stretched\n"
    "  --scale N     repeat the chart's rows and columns N times (1 to 8)\n"
    "  --csv FILE    one row per point: a,w,maxModulus,stable\n";

constexpr int kMaxGridSide = 5000;
constexpr long kMaxPoints = 4'000'000;
constexpr double kMaxA = 10, kMaxW = 10000, kMaxC = 100;

struct Options {
  MapGrid grid;
  double c = 0.2;
  std::string png, csv;
  PictureLayout layout{true, 1};
};

// One line naming the bad argument, then exit status 2.
[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "pendulums-stability: %s\n", message.c_str());
  std::exit(2);
}

bool parseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

bool parseInt(const std::string& s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 9) return false;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
  }
  const long v = std::strtol(s.c_str(), nullptr, 10);
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

void parseRange(const std::string& name, const std::string& value, double limit, double& lo,
                double& hi) {
  const auto colon = value.find(':');
  if (colon == std::string::npos || !parseDouble(value.substr(0, colon), lo) ||
      !parseDouble(value.substr(colon + 1), hi) || !(lo >= 0) || !(lo < hi) || hi > limit) {
    fail(name + ": '" + value +
         "' is not MIN:MAX with 0 <= MIN < MAX <= " + std::to_string(static_cast<int>(limit)));
  }
}

Options parseArguments(int argc, char** argv) {
  Options o;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    }
    if (arg == "--stretch") continue;
    const bool takesValue = arg == "--a" || arg == "--w" || arg == "--grid" || arg == "--c" ||
                            arg == "--png" || arg == "--scale" || arg == "--csv";
    if (!takesValue) fail("unknown argument '" + arg + "' (see --help)");
    if (k + 1 >= argc) fail(arg + ": a value must follow");
    const std::string value = argv[++k];
    if (arg == "--a") {
      parseRange(arg, value, kMaxA, o.grid.aMin, o.grid.aMax);
    } else if (arg == "--w") {
      parseRange(arg, value, kMaxW, o.grid.wMin, o.grid.wMax);
    } else if (arg == "--grid") {
      const auto x = value.find('x');
      if (x == std::string::npos || !parseInt(value.substr(0, x), 2, kMaxGridSide, o.grid.na) ||
          !parseInt(value.substr(x + 1), 2, kMaxGridSide, o.grid.nw)) {
        fail("--grid: '" + value + "' is not NAxNW with whole numbers from 2 to " +
             std::to_string(kMaxGridSide));
      }
      if (static_cast<long>(o.grid.na) * o.grid.nw > kMaxPoints) {
        fail("--grid: '" + value + "' has more than " + std::to_string(kMaxPoints) + " points");
      }
    } else if (arg == "--c") {
      if (!parseDouble(value, o.c) || !(o.c >= 0) || o.c > kMaxC) {
        fail("--c: '" + value + "' is not a damping from 0 to " +
             std::to_string(static_cast<int>(kMaxC)));
      }
    } else if (arg == "--scale") {
      if (!parseInt(value, 1, 8, o.layout.scale)) {
        fail("--scale: '" + value + "' is not a whole number from 1 to 8");
      }
    } else if (value.empty()) {
      fail(arg + ": the file name is empty");
    } else if (arg == "--png") {
      o.png = value;
    } else {
      o.csv = value;
    }
  }
  return o;
}

// Redraws one line of standard error until the map is done.
class ProgressBar {
 public:
  ProgressBar(const std::atomic<std::size_t>& done, std::size_t total)
      : done_(done), total_(std::max<std::size_t>(total, 1)) {
    if (isatty(STDERR_FILENO)) thread_ = std::thread([this] { run(); });
  }
  ~ProgressBar() {
    finished_ = true;
    if (thread_.joinable()) {
      thread_.join();
      std::fputs("\r\033[K", stderr);
    }
  }

 private:
  void run() {
    while (!finished_) {
      const std::size_t d = done_.load();
      const int width = 40, filled = static_cast<int>(d * width / total_);
      std::fprintf(stderr, "\rpendulums-stability [%s%s] %3d%%",
                   std::string(static_cast<std::size_t>(filled), '#').c_str(),
                   std::string(static_cast<std::size_t>(width - filled), '.').c_str(),
                   static_cast<int>(d * 100 / total_));
      std::fflush(stderr);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  const std::atomic<std::size_t>& done_;
  std::size_t total_;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

// The stable stretch of amplitudes around a, at this w, to a part in 1e6 of a; empty when a is
// unstable.
bool stableInterval(ModelParams p, double& lo, double& hi) {
  if (!computeFloquet(p).stable) return false;
  auto edge = [&](double inside, double outside) {
    for (int k = 0; k < 60 && std::fabs(outside - inside) > 1e-7 * std::fabs(p.a); ++k) {
      ModelParams q = p;
      q.a = (inside + outside) / 2;
      (computeFloquet(q).stable ? inside : outside) = q.a;
    }
    return (inside + outside) / 2;
  };
  // Walk outwards in steps of 1% until the state is lost, then bisect.
  auto walk = [&](double factor) {
    double inside = p.a;
    for (int k = 0; k < 400; ++k) {
      ModelParams q = p;
      q.a = inside * factor;
      if (!computeFloquet(q).stable) return edge(inside, q.a);
      inside = q.a;
    }
    return inside;
  };
  lo = walk(0.99);
  hi = walk(1.01);
  return true;
}

void printSummary(const Options& o, const StabilityMap& map, double seconds, int threads) {
  ModelParams p = map.params;
  const auto f = normalModeFrequencies(p);
  const ClassicalBand band = classicalBand(p);
  std::size_t stable = 0;
  for (unsigned char s : map.stable) stable += s;
  const double points = static_cast<double>(map.grid.points());
  std::printf("normal-mode frequencies: %.4f %.4f %.4f\n", f[0], f[1], f[2]);
  std::printf("classical band: %.4f / w < a < %.5f\n", band.lowerA(1), band.upperA());
  std::printf(
      "grid %d x %d, a %g..%g, w %g..%g, c %g: %.3f s on %d threads, %.0f points/s per thread\n",
      o.grid.na, o.grid.nw, o.grid.aMin, o.grid.aMax, o.grid.wMin, o.grid.wMax, o.c, seconds,
      threads, points / seconds / threads);
  std::printf("stable: %zu of %.0f points\n", stable, points);
  for (int k = 0; k < sceneCount; ++k) {
    const Scene& row = sceneTable[static_cast<std::size_t>(k)];
    p.a = row.a;
    p.w = row.w;
    p.c = row.c;
    const FloquetResult r = computeFloquet(p);
    std::printf("scene %d: a %g, w %g, c %g: max |multiplier| %.6f, %s", k, row.a, row.w, row.c,
                r.maxModulus, r.stable ? "stable" : "unstable");
    double lo = 0, hi = 0;
    if (stableInterval(p, lo, hi)) {
      std::printf(" (stable for %.5f < a < %.5f at this w; classical %.5f..%.5f)", lo, hi,
                  band.lowerA(row.w), band.upperA());
    }
    std::printf("\n");
  }
}

int run(int argc, char** argv) {
  const Options o = parseArguments(argc, argv);
  ModelParams params;
  params.c = o.c;

  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<std::size_t> done{0};
  const auto start = std::chrono::steady_clock::now();
  StabilityMap map;
  {
    ProgressBar bar(done, o.grid.points());
    map = computeStabilityMap(o.grid, params, threads, &done);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::string error;
  if (!o.csv.empty()) {
    const std::string csv = stabilityCsv(map);
    if (!writeFileAtomically(o.csv, csv.data(), csv.size(), error)) fail("--csv: " + error);
  }
  if (!o.png.empty()) {
    HeadlessHost host;
    Screen screen(host);
    drawStabilityChart(screen, map);
    if (!writePng(o.png, screen.raster(), o.layout, error)) fail("--png: " + error);
  }
  printSummary(o, map, seconds, threads);
  return 0;
}

}  // namespace
}  // namespace pendulums

int main(int argc, char** argv) {
  return pendulums::run(argc, argv);
}

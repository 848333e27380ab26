// The laboratory driven by any script of keys and pointer events: every key of its table and any
// other, presses, drags and releases anywhere (the bobs and the map most often) in any order,
// refreshes between them (a picture at some), from a start at the ends of every setting's range
// and with wild angles and speeds. After each step of the script: the chain's state finite, a held
// rod one the chain has, the settings in their ranges, and t never going back but by a reset or a
// scene.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "laboratory/lab_key_table.h"
#include "laboratory/lab_keys.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_pointer.h"
#include "laboratory/laboratory.h"
#include "screen/screen.h"

namespace pendulums {
namespace {

// Enough to reach several resets and losses, little enough that an input runs in under a
// millisecond: no refresh after the twelfth, nor once the towers have taken mostChainSteps
// Runge-Kutta steps; a refresh that starts below it runs whole, so the fastest drive at the
// largest w still takes its 600 steps in one.
constexpr int mostSteps = 120;
constexpr int mostRefreshes = 12;
constexpr long long mostChainSteps = 100;
constexpr int mostPictures = 1;
// The map and the verdicts at their least, one Runge-Kutta step a refresh and a verdict: the
// same code as at full work, where nearly all of an input's time went into those steps.
constexpr long long mapWork = 1;
constexpr int verdictSteps = 1;
// The run's record in a ring that wraps within an input's refreshes: the full ten minutes' ring,
// made and zeroed anew for each input, cost a third of its time.
constexpr int recordRows = 5;

[[noreturn]] void fail(const char* what, const LabState& lab) {
  std::fprintf(stderr, "lab script fuzz: %s (links %d, a %g, w %g, c %g, t %g, rod %d)\n", what,
               lab.params.links, lab.params.a, lab.params.w, lab.params.c, lab.state.t(),
               lab.draggedRod);
  std::abort();
}

double pick(FuzzedDataProvider& in, std::initializer_list<double> ends, double most) {
  const std::size_t k = in.ConsumeIntegralInRange<std::size_t>(0, ends.size());
  if (k < ends.size()) return ends.begin()[k];
  return in.ConsumeFloatingPointInRange(0.0, most);
}

LabSettings startFrom(FuzzedDataProvider& in) {
  LabSettings s;
  s.links = in.ConsumeIntegralInRange(1, maxLinks);
  s.linksGiven = true;
  s.a = pick(in, {0, aMost, 0.04, 0.001}, aMost);
  s.w = pick(in, {0, wMost, 70, 1}, wMost);
  s.c = pick(in, {0, cMost, 0.2}, cMost);
  s.aGiven = s.wGiven = s.cGiven = true;
  if (in.ConsumeBool()) {
    s.tiltCount = s.links;
    for (int i = 0; i < s.links; ++i) {
      s.tilt[static_cast<std::size_t>(i)] = pick(in, {3.14159, -3.14159, 1e-300, 1.5}, 6.3) - 3;
    }
  }
  if (in.ConsumeBool()) {
    s.spinCount = s.links;
    for (int i = 0; i < s.links; ++i) {
      s.spin[static_cast<std::size_t>(i)] = pick(in, {1000, -1000, 0}, 200) - 100;
    }
  }
  if (in.ConsumeBool()) s.scene = in.ConsumeIntegralInRange(0, 9);
  return s;
}

// A key of the table, most often, or any character or key without one.
KeyPress anyKey(FuzzedDataProvider& in) {
  const auto rows = labKeyRows();
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1: {
      const LabKeyRow& row = rows[in.ConsumeIntegralInRange<std::size_t>(0, rows.size() - 1)];
      const std::string chars = row.characters;
      if (row.scanCode != 0 && (chars.empty() || in.ConsumeBool())) {
        return KeyPress::extended(row.scanCode);
      }
      if (chars.empty()) return KeyPress::character('?');
      return KeyPress::character(
          chars[in.ConsumeIntegralInRange<std::size_t>(0, chars.size() - 1)]);
    }
    case 2:
      return KeyPress::character(static_cast<char>(in.ConsumeIntegral<std::uint8_t>()));
    default:
      return KeyPress::extended(in.ConsumeIntegral<std::uint8_t>());
  }
}

// Near a bob, on the map, or anywhere, off the raster too (the event keeps it on).
void anyPixel(FuzzedDataProvider& in, const Laboratory& lab, int& x, int& y) {
  namespace L = lab_layout;
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: {  // a bob's pixel, found by the laboratory's own reach
      const int rod = in.ConsumeIntegralInRange(0, maxLinks - 1);
      for (int tries = 0; tries < 4; ++tries) {
        x = in.ConsumeIntegralInRange(L::tower.left, L::tower.right);
        y = in.ConsumeIntegralInRange(L::tower.top, L::tower.bottom);
        if (labBobAt(lab.state(), x, y) == rod) return;
      }
      return;
    }
    case 1:
      x = in.ConsumeIntegralInRange(L::map.left, L::map.right);
      y = in.ConsumeIntegralInRange(L::map.top, L::map.bottom);
      return;
    case 2:
      x = in.ConsumeIntegralInRange(L::tower.left, L::tower.right);
      y = in.ConsumeIntegralInRange(L::tower.top, L::tower.bottom);
      return;
    default:
      x = in.ConsumeIntegralInRange(-100, 800);
      y = in.ConsumeIntegralInRange(-100, 500);
      return;
  }
}

void check(const LabState& lab, double tBefore, int resetsBefore, bool sceneLoaded) {
  const int links = chainLinks(lab.params);
  if (lab.params.links != links) fail("links out of range", lab);
  if (!labStateFinite(lab)) fail("state not finite", lab);
  if (lab.draggedRod < -1 || lab.draggedRod >= links) fail("held rod the chain lacks", lab);
  if (lab.portraitRod < 0 || lab.portraitRod >= links) fail("portrait of a rod it lacks", lab);
  if (!(lab.params.a >= 0 && lab.params.a <= aMost) || !(lab.params.w >= 0) ||
      lab.params.w > wMost || !(lab.params.c >= 0) || lab.params.c > cMost) {
    fail("a setting out of its range", lab);
  }
  if (lab.state.t() < tBefore && lab.resets == resetsBefore && !sceneLoaded) {
    fail("t went back unannounced", lab);
  }
  if (lab.speedLevel < LabState::slowestLevel || lab.speedLevel > LabState::fastestLevel) {
    fail("speed out of range", lab);
  }
}

}  // namespace
}  // namespace pendulums

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pendulums;
  FuzzedDataProvider in(data, size);
  const LabSettings settings = startFrom(in);
  std::string error;
  if (!checkLabSettings(settings, error)) std::abort();
  // Made once and set anew for each input, the screen as cleared as a new one (the laboratory
  // empties the pointer's queue; no key goes through the screen), the laboratory in the same
  // memory: a fresh quarter megabyte mapped and zeroed each time cost more than many a script.
  static HeadlessHost host;
  static Screen screen(host);
  static std::optional<Laboratory> lab;
  lab.reset();
  screen.setMode();
  LabStart start = resolveLabStart(settings);
  start.mapWork = mapWork;
  start.verdictSteps = verdictSteps;
  start.recordRows = recordRows;
  lab.emplace(screen, start);
  int refreshes = 0;
  int pictures = 0;
  for (int step = 0; step < mostSteps && in.remaining_bytes() > 0; ++step) {
    const LabState& s = lab->state();
    const double t = s.state.t();
    const int resets = s.resets;
    bool sceneLoaded = false;
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0:
      case 1: {
        if (refreshes == mostRefreshes ||
            lab->state().steps + lab->compare().second.steps >= mostChainSteps) {
          break;
        }
        ++refreshes;
        // A picture, with the background, costs more than the rest of a refresh: one in sixteen
        // draws, at most mostPictures an input, and the views' coverage keeps the inputs whose
        // pictures reach more; the script picks the refresh, so any state it reaches can be drawn.
        const bool draw = in.ConsumeIntegralInRange(0, 15) == 0 && pictures < mostPictures;
        pictures += draw ? 1 : 0;
        lab->setDrawing(draw);
        lab->refreshWork();
        break;
      }
      case 2: {
        const KeyPress key = anyKey(in);
        sceneLoaded = labCommandForKey(key).action == LabAction::loadScene;
        if (!lab->applyKey(key)) return 0;  // Escape: the laboratory is left
        break;
      }
      default: {
        const auto kind =
            static_cast<PointerEvent::Kind>(in.ConsumeIntegralInRange(1, 3));  // press..release
        int x = 0, y = 0;
        anyPixel(in, *lab, x, y);
        lab->applyPointer(PointerEvent::at(kind, x, y));
        break;
      }
    }
    check(lab->state(), t, resets, sceneLoaded);
  }
  return 0;
}

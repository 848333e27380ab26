// Counts every allocation made after start-up while the whole presentation runs: thousands of
// frames of every scene, the speed keys and the interrupt included. The host, screen and
// sequencer are made and the scripts built before; from the first panel on there must be none.
//
// A plain program rather than a test framework, so that nothing else allocates while counting.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "laboratory/laboratory.h"
#include "presentation/sequencer.h"
#include "screen/screen.h"

namespace {

bool counting = false;
long allocations = 0;

void* allocate(std::size_t size) {
  if (counting) ++allocations;
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) std::abort();
  return p;
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  if (counting) ++allocations;
  const auto a = static_cast<std::size_t>(align);
  void* p = std::aligned_alloc(a, (size + a - 1) / a * a);
  if (p == nullptr) std::abort();
  return p;
}

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return allocateAligned(size, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace pendulums {
namespace {

constexpr int framesPerScene = 2000;

// Counts steps per scene without allocating, and counts allocations from the moment start-up is
// over (the first panel) to the end of the run.
class StepCounter : public RunObserver {
 public:
  long steps[10] = {};
  void phaseBegins(const RunState& run) override {
    if (run.phase == Phase::panel && run.phaseIndex == 0) counting = true;
    if (run.phase == Phase::ended) counting = false;
  }
  void afterStep(const RunState& run) override { ++steps[run.phaseIndex]; }
};

using Item = HeadlessHost::Item;

std::vector<Item> wholePresentation() {
  std::vector<Item> script{HeadlessHost::press(' ')};
  for (int k = 0; k < 10; ++k) {
    script.push_back(HeadlessHost::press(' '));
    for (int f = 1; f < framesPerScene; ++f) {
      // A few speed keys on the way, so that their path runs too.
      const bool speed = f % 500 == 250;
      script.push_back(speed ? HeadlessHost::press(f % 1000 == 250 ? 'h' : 'k')
                             : HeadlessHost::nothing());
    }
    script.push_back(HeadlessHost::press(KeyPress::extended(72)));
  }
  for (int n = 0; n < 3; ++n) script.push_back(HeadlessHost::press('x'));
  return script;
}

std::vector<Item> interruptedInScene5() {
  std::vector<Item> script{HeadlessHost::press(' ')};
  for (int k = 0; k < 5; ++k) {
    script.push_back(HeadlessHost::press(' '));
    script.push_back(HeadlessHost::press(' '));
  }
  script.push_back(HeadlessHost::press(' '));
  for (int f = 0; f < 100; ++f) script.push_back(HeadlessHost::nothing());
  script.push_back(HeadlessHost::interrupt());
  for (int f = 0; f < 40; ++f) script.push_back(HeadlessHost::press('a'));
  return script;
}

struct Run {
  const char* name;
  HeadlessHost host;
  StepCounter counter;
  Screen screen{host};
  Sequencer sequencer{screen, &counter};
  explicit Run(const char* n, std::vector<Item> script) : name(n), host(std::move(script)) {}
};

// The fill's work list at its deepest: before any viewport is set the whole screen is the
// viewport. Every other row is broken into 320 one-pixel runs, and the whole rows between join
// them, so each whole row taken from the list puts the 320 runs above it there at once.
bool worstCaseFill(long& fillAllocations) {
  HeadlessHost host;
  auto screen = new Screen(host);
  screen->setMode();
  for (int y = Raster::height - 2; y >= 0; y -= 2) {
    for (int x = 1; x < Raster::width; x += 2) {
      screen->drawLine(PointF{float(x), float(y)}, PointF{float(x), float(y)}, 4);
    }
  }
  const long before = allocations;
  counting = true;
  screen->paint(PointF{0, float(Raster::height - 1)}, 4);
  counting = false;
  fillAllocations = allocations - before;
  bool filled = true;
  for (std::uint8_t p : screen->raster().pixels) filled = filled && p == 4;
  delete screen;
  if (!filled) std::printf("worst-case fill: the screen was not filled\n");
  return filled;
}

bool check(Run& run, bool whole) {
  bool ok = run.host.handBacks() == 1;
  if (whole) {
    ok = ok && run.sequencer.runState().sceneNumber == 10 && run.host.scriptUsedUp();
    // Three steps a frame, more while "h" has the animation faster than the scenes' own step.
    for (long s : run.counter.steps) ok = ok && s >= 3L * framesPerScene;
  }
  if (!ok) std::printf("%s: the run did not go as scripted\n", run.name);
  return ok;
}

// The laboratory over every key it reads, at every speed, for each number of links, with the
// map filling and starting again, the help, resets, the compare view and a state driven to
// overflow; counted
// from its first refresh to its end.
class LabCounter : public LabObserver {
 public:
  long steps = 0;
  double largest = 0;  // the largest angular velocity seen: the overflow's way there
  void labBegins(const LabState&) override { counting = true; }
  void afterStep(const LabState& lab) override {
    ++steps;
    for (int i = 0; i < maxLinks; ++i) largest = std::max(largest, std::fabs(lab.state.omega(i)));
  }
};

std::vector<Item> labScript() {
  std::vector<Item> script;
  auto keys = [&](const char* text, int quiet) {
    for (const char* c = text; *c != 0; ++c) script.push_back(HeadlessHost::press(*c));
    for (int i = 0; i < quiet; ++i) script.push_back(HeadlessHost::nothing());
  };
  keys("", 200);
  keys("++++++", 300);  // 16 times, beyond the fastest
  keys("--------------", 100);
  keys("++++ [][]", 20);
  keys(" . . .", 10);
  keys(" ?x", 10);
  script.push_back(HeadlessHost::press(KeyPress::extended(59)));
  script.push_back(HeadlessHost::press(KeyPress::extended(75)));
  script.push_back(HeadlessHost::press(KeyPress::extended(77)));
  for (const char* k : {"n", "n", "N", "N", "N", "N", "n", "n", "n", "n", "n"}) keys(k, 200);
  keys("aAzZwWxXcvpr0123456789", 50);
  // The compare view on, its second tower chosen and set, off and on again, and left on for the
  // rest: its own clock, its verdicts and the links, scenes and resets of both.
  keys("t", 100);
  keys("oAWzxo[]cvnN5", 50);
  keys("tt", 100);
  // w 1000 and a 1, the keys' most, with five links: from upright even steps of 1/32 of a
  // period cannot follow it, and it overflows.
  keys("nnnn", 0);
  for (int i = 0; i < 100; ++i) keys("WA", 0);
  keys("r", 100);
  keys("r3", 200);
  script.push_back(HeadlessHost::press('\x1b'));
  return script;
}

bool labRun(long& labAllocations) {
  auto host = new HeadlessHost(labScript());
  auto screen = new Screen(*host);
  auto counter = new LabCounter;
  auto lab = new Laboratory(*screen, resolveLabStart(LabSettings{}), counter);
  const long before = allocations;
  lab->run();
  counting = false;
  labAllocations = allocations - before;
  const bool ok = host->scriptUsedUp() && counter->steps > 10000 && counter->largest > 1e8;
  if (!ok) {
    std::printf("laboratory: the run did not go as scripted: %ld steps, largest %g\n",
                counter->steps, counter->largest);
  }
  delete lab;
  delete counter;
  delete screen;
  delete host;
  return ok;
}

}  // namespace
}  // namespace pendulums

int main() {
  using namespace pendulums;
  auto whole = new Run("whole presentation", wholePresentation());
  auto interrupted = new Run("interrupted in scene 5", interruptedInScene5());

  whole->sequencer.run();
  interrupted->sequencer.run();

  bool ok = check(*whole, true) && check(*interrupted, false);
  std::printf("%ld allocations after start-up over %d frames of every scene\n", allocations,
              framesPerScene);
  long fillAllocations = 0;
  ok = worstCaseFill(fillAllocations) && ok;
  std::printf("%ld allocations in the fill with the most runs\n", fillAllocations);
  ok = ok && fillAllocations == 0;
  long labAllocations = 0;
  ok = labRun(labAllocations) && ok;
  std::printf("%ld allocations in the laboratory after start-up\n", labAllocations);
  ok = ok && labAllocations == 0;
  delete whole;
  delete interrupted;
  return ok && allocations == 0 ? 0 : 1;
}

// The browser host: the core built for wasm32-wasi, driven by web/pendulums.js.
//
// The core's loop blocks in Screen::pollKey; after wasm-opt --asyncify the one import that
// suspends, pendulums.present, unwinds the stack back to JavaScript, which resumes it at the next
// refresh that is due. Keys reach the program through an inbox in linear memory that JavaScript
// fills while the program is suspended; nothing else here runs concurrently.

#include <cstddef>
#include <cstdint>

#include "presentation/run_state.h"
#include "presentation/sequencer.h"
#include "screen/host.h"
#include "screen/palette.h"
#include "screen/screen.h"

#define PENDULUMS_IMPORT(name) __attribute__((import_module("pendulums"), import_name(name)))
#define PENDULUMS_EXPORT(name) extern "C" __attribute__((export_name(name)))

extern "C" {
// Hands the RGBA raster to the canvas and suspends until the next refresh is due.
PENDULUMS_IMPORT("present") void pendulumsPresent(const std::uint32_t* rgba);
PENDULUMS_IMPORT("handBack") void pendulumsHandBack();
PENDULUMS_IMPORT("phase") void pendulumsPhase(int phase, int index);
}

namespace pendulums {
namespace {

// Filled by JavaScript, emptied here. Both counters only grow (modulo 2^32), so written - read is
// the number waiting; JavaScript drops a press when that reaches the capacity, as a keyboard
// buffer would.
struct KeyInbox {
  static constexpr std::uint32_t capacity = 32;  // a power of two: the counters wrap cleanly
  std::uint32_t written = 0;
  std::uint32_t read = 0;
  std::uint32_t request = 0;            // 0 none, 1 interrupt, 2 quit; cleared when read
  std::uint8_t keys[capacity][2] = {};  // {c, 0} a character; {0, code} a key without one
};

// The layout binaryen's asyncify expects: where the saved stack grows from, where it must stop.
struct AsyncifyData {
  std::uint32_t next = 0;
  std::uint32_t end = 0;
  std::uint8_t stack[64 * 1024] = {};
};

KeyInbox inbox;
AsyncifyData asyncifyData;
std::uint32_t rgba[Raster::width * Raster::height];

constexpr std::uint32_t opaqueRgba(std::uint32_t rrggbb) {
  // ImageData is bytes R, G, B, A; linear memory is little-endian.
  return 0xFF000000u | ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

class BrowserHost final : public Host {
 public:
  BrowserHost() {
    for (std::size_t i = 0; i < 16; ++i) lookup_[i] = opaqueRgba(kPalette[i]);
  }

  void refresh(const Raster& raster) override {
    const std::uint8_t* src = raster.pixels.data();
    for (std::size_t i = 0; i < raster.pixels.size(); ++i) rgba[i] = lookup_[src[i] & 15];
    pendulumsPresent(rgba);
  }

  HostRequest pumpEvents(KeyQueue& keys) override {
    while (inbox.written != inbox.read) {
      const std::uint8_t* entry = inbox.keys[inbox.read % KeyInbox::capacity];
      keys.push(entry[0] != 0 ? KeyPress::character(static_cast<char>(entry[0]))
                              : KeyPress::extended(entry[1]));
      ++inbox.read;
    }
    const std::uint32_t request = inbox.request;
    inbox.request = 0;
    if (request == 1) return HostRequest::interrupt;
    if (request == 2) return HostRequest::quit;
    return HostRequest::none;
  }

  void handBack() override { pendulumsHandBack(); }

 private:
  std::uint32_t lookup_[16] = {};
};

class PhaseReporter final : public RunObserver {
 public:
  void phaseBegins(const RunState& run) override {
    pendulumsPhase(static_cast<int>(run.phase), run.phaseIndex);
  }
};

// Made when the instance starts, before pendulums_run, so nothing is constructed mid-run.
BrowserHost host;
PhaseReporter reporter;
Screen screen(host);
Sequencer sequencer(screen, &reporter);
const RunState* liveRun = nullptr;

}  // namespace
}  // namespace pendulums

PENDULUMS_EXPORT("pendulums_inbox") pendulums::KeyInbox* pendulumsInbox() {
  return &pendulums::inbox;
}

PENDULUMS_EXPORT("pendulums_inbox_capacity") std::uint32_t pendulumsInboxCapacity() {
  return pendulums::KeyInbox::capacity;
}

PENDULUMS_EXPORT("pendulums_asyncify_data") pendulums::AsyncifyData* pendulumsAsyncifyData() {
  return &pendulums::asyncifyData;
}

PENDULUMS_EXPORT("pendulums_asyncify_stack_size") std::uint32_t pendulumsAsyncifyStackSize() {
  return sizeof pendulums::asyncifyData.stack;
}

// One component of the running state (0 to 6: the three angles, the three angular velocities,
// the time), for the page's tests; 0 when nothing runs or i is out of range.
PENDULUMS_EXPORT("pendulums_state") double pendulumsState(int i) {
  if (pendulums::liveRun == nullptr || i < 0 || i >= pendulums::PendulumState::size) return 0;
  return pendulums::liveRun->state[i];
}

// The whole presentation; returns when it has ended. Called once per instance: to start again the
// page makes a fresh instance, so no state of one run survives into the next.
PENDULUMS_EXPORT("pendulums_run") void pendulumsRun() {
  pendulums::liveRun = &pendulums::sequencer.runState();
  pendulums::sequencer.run();
  pendulums::liveRun = nullptr;
}

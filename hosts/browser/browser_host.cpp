// The browser host: the core built for wasm32-wasi, driven by pendulums.js.
//
// The core's loop blocks in Screen::pollKey; after wasm-opt --asyncify the one import that
// suspends, pendulums.present, unwinds the stack back to JavaScript, which resumes it at the next
// refresh that is due. The page hands each keydown to pendulums_key while the program is
// suspended, and the presses wait in an inbox until the next pump; nothing else here runs
// concurrently.

#include <cstddef>
#include <cstdint>

#include "hosts/browser/page_keys.h"
#include "presentation/run_state.h"
#include "presentation/sequencer.h"
#include "screen/host.h"
#include "screen/palette_expansion.h"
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

// The layout binaryen's asyncify expects: where the saved stack grows from, where it must stop.
struct AsyncifyData {
  std::uint32_t next = 0;
  std::uint32_t end = 0;
  std::uint8_t stack[64 * 1024] = {};
};

AsyncifyData asyncifyData;
std::uint32_t rgba[Raster::width * Raster::height];
PageKeys pageKeys;
// Where the page writes a keydown's code and key, one after the other, for pendulums_key.
char keyText[128];
bool presentationEnded = false;

class BrowserHost final : public Host {
 public:
  void refresh(const Raster& raster) override {
    expandRasterAs(PixelOrder::rgbaBytes, raster, rgba, Raster::width);
    pendulumsPresent(rgba);
  }

  HostRequest pumpEvents(KeyQueue& keys) override {
    return pageKeys.drain(keys) ? HostRequest::interrupt : HostRequest::none;
  }

  void handBack() override { pendulumsHandBack(); }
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

PENDULUMS_EXPORT("pendulums_key_text") char* pendulumsKeyText() {
  return pendulums::keyText;
}

PENDULUMS_EXPORT("pendulums_key_text_size") std::uint32_t pendulumsKeyTextSize() {
  return sizeof pendulums::keyText;
}

// One keydown: its code and key are the first codeLength and the next keyLength bytes of the key
// text. Returns the answer of page_keys.h: whether the page keeps the event, whether it switches
// full screen, and what the key meant.
PENDULUMS_EXPORT("pendulums_key")
int pendulumsKey(int codeLength, int keyLength, int ctrl, int alt, int altGraph, int meta,
                 int repeat, int composing) {
  constexpr int size = sizeof pendulums::keyText;
  if (codeLength < 0 || keyLength < 0 || codeLength > size || keyLength > size - codeLength) {
    return 0;
  }
  pendulums::PageKeyDown event;
  event.code = std::string_view(pendulums::keyText, static_cast<std::size_t>(codeLength));
  event.key =
      std::string_view(pendulums::keyText + codeLength, static_cast<std::size_t>(keyLength));
  event.ctrl = ctrl != 0;
  event.alt = alt != 0;
  event.altGraph = altGraph != 0;
  event.meta = meta != 0;
  event.repeat = repeat != 0;
  event.composing = composing != 0;
  return pendulums::pageKeys.keyDown(event, !pendulums::presentationEnded);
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
  pendulums::presentationEnded = true;
}

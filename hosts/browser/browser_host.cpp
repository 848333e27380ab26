// The browser host: the core built for wasm32-wasi, driven by pendulums.js.
//
// The core's loop blocks in Screen::pollKey; after wasm-opt --asyncify the one import that
// suspends, pendulums.present, unwinds the stack back to JavaScript, which resumes it at the next
// refresh that is due. The page hands each keydown to pendulums_key and each pointer event to
// pendulums_pointer while the program is suspended, and they wait until the next pump; nothing
// else here runs concurrently. An instance runs either the presentation or the laboratory, once.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hosts/browser/page_keys.h"
#include "laboratory/lab_address.h"
#include "laboratory/lab_settings.h"
#include "laboratory/laboratory.h"
#include "presentation/run_state.h"
#include "presentation/sequencer.h"
#include "screen/host.h"
#include "screen/palette_expansion.h"
#include "screen/raster_changes.h"
#include "screen/screen.h"

#define PENDULUMS_IMPORT(name) __attribute__((import_module("pendulums"), import_name(name)))
#define PENDULUMS_EXPORT(name) extern "C" __attribute__((export_name(name)))

extern "C" {
// Hands the RGBA raster to the canvas, with the rectangle around all that changed since the last
// present (empty for none), and suspends until the next refresh is due.
PENDULUMS_IMPORT("present")
void pendulumsPresent(const std::uint32_t* rgba, int x, int y, int width, int height);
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
bool runEnded = false;
// The laboratory's address: the page writes it here for pendulums_lab_prepare, which answers
// with its one-line message in the same place when it refuses it.
char labText[512];
// The address of the settings the laboratory last stood at, for the page's location.
char labAddress[256];

class BrowserHost final : public Host {
 public:
  // Only what changed goes to the canvas: on a text panel nothing, in a scene the rods' area. The
  // page copies one rectangle around it all: a copy onto a canvas costs more for each call than
  // for each pixel, and a refresh's changes lie close together.
  void refresh(const Raster& raster) override {
    int count = 0;
    if (wholeNext_) {
      shown_ = raster;
      changed_[0] = Rect{0, 0, Raster::width, Raster::height};
      count = 1;
      wholeNext_ = false;
    } else {
      count = changedRects(raster, shown_, changed_);
      copyRects(raster, changed_, count, shown_);
    }
    int left = Raster::width, top = Raster::height, right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
      const Rect& r = changed_[static_cast<std::size_t>(i)];
      expandRowsAs(PixelOrder::rgbaBytes, raster, r.y, r.h, rgba, Raster::width);
      left = std::min(left, r.x);
      top = std::min(top, r.y);
      right = std::max(right, r.x + r.w);
      bottom = std::max(bottom, r.y + r.h);
    }
    if (count == 0) left = top = right = bottom = 0;
    pendulumsPresent(rgba, left, top, right - left, bottom - top);
  }

  HostRequest pumpEvents(KeyQueue& keys) override {
    return pageKeys.drain(keys) ? HostRequest::interrupt : HostRequest::none;
  }

  // The page blanks the canvas: whatever comes next is drawn whole.
  void handBack() override {
    wholeNext_ = true;
    pendulumsHandBack();
  }

 private:
  Raster shown_;
  ChangedRects changed_{};
  bool wholeNext_ = true;
};

class PhaseReporter final : public RunObserver {
 public:
  void phaseBegins(const RunState& run) override {
    pendulumsPhase(static_cast<int>(run.phase), run.phaseIndex);
  }
};

// Keeps the settings of each refresh for the address, and counts each change of them.
class LabFollower final : public LabObserver {
 public:
  void labBegins(const LabState& lab) override {
    live = &lab;
    take(lab);
  }
  void afterRefresh(const LabState& lab) override {
    if (chainLinks(lab.params) != chainLinks(params) || lab.params.a != params.a ||
        lab.params.w != params.w || lab.params.c != params.c || lab.tilt != tilt) {
      take(lab);
    }
  }

  const LabState* live = nullptr;
  ChainParams params;
  std::array<double, kMaxLinks> tilt{};
  int version = 0;

 private:
  void take(const LabState& lab) {
    params = lab.params;
    tilt = lab.tilt;
    ++version;
  }
};

// Made when the instance starts, before pendulums_run, so nothing is constructed mid-run.
BrowserHost host;
PhaseReporter reporter;
Screen screen(host);
Sequencer sequencer(screen, &reporter);
const RunState* liveRun = nullptr;
LabSettings labSettings;
LabFollower labFollower;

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
  return pendulums::pageKeys.keyDown(event, !pendulums::runEnded);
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

// The colour numbers of the raster last presented, row by row, for the page's tests.
PENDULUMS_EXPORT("pendulums_raster") const std::uint8_t* pendulumsRaster() {
  return pendulums::screen.raster().pixels.data();
}

// The whole presentation; returns when it has ended. Called once per instance: to start again the
// page makes a fresh instance, so no state of one run survives into the next.
PENDULUMS_EXPORT("pendulums_run") void pendulumsRun() {
  pendulums::liveRun = &pendulums::sequencer.runState();
  pendulums::sequencer.run();
  pendulums::liveRun = nullptr;
  pendulums::runEnded = true;
}

// A press (1), a drag (2) or a release (3) of the pointer at raster pixel (x, y).
PENDULUMS_EXPORT("pendulums_pointer") void pendulumsPointer(int kind, int x, int y) {
  using Kind = pendulums::PointerEvent::Kind;
  if (kind < 1 || kind > 3 || pendulums::runEnded) return;
  const Kind kinds[] = {Kind::press, Kind::drag, Kind::release};
  pendulums::host.pointer().push(pendulums::PointerEvent::at(kinds[kind - 1], x, y));
}

PENDULUMS_EXPORT("pendulums_lab_text") char* pendulumsLabText() {
  return pendulums::labText;
}

PENDULUMS_EXPORT("pendulums_lab_text_size") std::uint32_t pendulumsLabTextSize() {
  return sizeof pendulums::labText;
}

// The laboratory's settings from the first `length` bytes of the lab text ("links=3&a=0.05"...),
// before pendulums_lab_run. 0 when they are taken; otherwise the settings are the defaults and
// the lab text holds the one-line message, its length returned.
PENDULUMS_EXPORT("pendulums_lab_prepare") int pendulumsLabPrepare(int length) {
  constexpr int size = sizeof pendulums::labText;
  std::string error;
  pendulums::LabSettings settings;
  if (length < 0 || length >= size) {
    error = "the address is longer than " + std::to_string(size - 1) + " characters";
  } else {
    const std::string_view text(pendulums::labText, static_cast<std::size_t>(length));
    if (pendulums::parseLabAddress(text, settings, error)) {
      pendulums::labSettings = settings;
      return 0;
    }
  }
  pendulums::labSettings = pendulums::LabSettings{};
  const std::size_t n = std::min(error.size(), sizeof pendulums::labText - 1);
  error.copy(pendulums::labText, n);
  pendulums::labText[n] = 0;
  return static_cast<int>(n);
}

// The laboratory in place of the presentation, once per instance, as pendulums_run is.
PENDULUMS_EXPORT("pendulums_lab_run") void pendulumsLabRun() {
  pendulums::runLaboratory(pendulums::screen, pendulums::labSettings, &pendulums::labFollower);
  pendulums::labFollower.live = nullptr;
  pendulums::runEnded = true;
}

// Counts the changes of the laboratory's settings, so that the page writes its address only then.
PENDULUMS_EXPORT("pendulums_lab_settings_version") int pendulumsLabSettingsVersion() {
  return pendulums::labFollower.version;
}

// Writes the address of the settings the laboratory last stood at into the lab address; returns
// its length.
PENDULUMS_EXPORT("pendulums_lab_address") int pendulumsLabAddress() {
  const pendulums::LabFollower& f = pendulums::labFollower;
  return static_cast<int>(pendulums::writeLabAddress(f.params, f.tilt, pendulums::labAddress,
                                                     sizeof pendulums::labAddress));
}

PENDULUMS_EXPORT("pendulums_lab_address_text") char* pendulumsLabAddressText() {
  return pendulums::labAddress;
}

// What the laboratory shows, for the page's tests: 0 a, 1 w, 2 c, 3 links, 4 t, 5 paused,
// 6 the speed's level, 7 the help shown, 8 the steps, 9 the rod the pointer holds (-1 none),
// 10 to 14 the angles, 15 to 19 the angular velocities, 20 the portrait's rod; 0 when no
// laboratory runs.
PENDULUMS_EXPORT("pendulums_lab_reading") double pendulumsLabReading(int i) {
  const pendulums::LabState* lab = pendulums::labFollower.live;
  if (lab == nullptr || i < 0) return 0;
  const pendulums::ChainState& s = lab->state;
  switch (i) {
    case 0:
      return lab->params.a;
    case 1:
      return lab->params.w;
    case 2:
      return lab->params.c;
    case 3:
      return pendulums::chainLinks(lab->params);
    case 4:
      return s.t();
    case 5:
      return lab->paused ? 1 : 0;
    case 6:
      return lab->speedLevel;
    case 7:
      return lab->helpShown ? 1 : 0;
    case 8:
      return static_cast<double>(lab->steps);
    case 9:
      return lab->draggedRod;
    default:
      break;
  }
  if (i < 10 + pendulums::kMaxLinks) return s.theta(i - 10);
  if (i < 10 + 2 * pendulums::kMaxLinks) return s.omega(i - 10 - pendulums::kMaxLinks);
  return i == 20 ? lab->portraitRod : 0;
}

#pragma once

// What one instance of the WebAssembly holds for the page, made when the instance starts, before
// pendulums_run, so that nothing is constructed mid-run. An instance runs once: to start again the
// page makes a fresh instance, so no state of one run survives into the next.

#include <array>
#include <cstdint>
#include <string>

#include "hosts/browser/browser_host.h"
#include "hosts/browser/page_pacer.h"
#include "hosts/shared/run_mode.h"
#include "laboratory/lab_address.h"
#include "laboratory/lab_state.h"
#include "laboratory/laboratory.h"
#include "presentation/run_state.h"
#include "screen/screen.h"

namespace pendulums {

// Tells the page each phase of the presentation, and keeps the running state for its tests.
class PhaseReporter final : public RunObserver {
 public:
  void phaseBegins(const RunState& run) override;

  const RunState* live = nullptr;
};

// Keeps the settings of each refresh for the address, with the state the run last started from,
// and counts each change of them. A state at time 0 is a start: the first, after a reset or a
// scene, or a bob dragged before the first step; a reset amid the steps starts from the tilt.
// With them the scene line shown and the compare view's settings (lab_address.h).
class LabFollower final : public LabObserver {
 public:
  void labAttached(Laboratory& laboratory) override {
    this->laboratory = &laboratory;
    laboratory.takeMapCellsFromOutside(mapOutside);
  }
  void labCompare(const LabCompare& compare) override;
  void labBegins(const LabState& lab) override;
  void afterRefresh(const LabState& lab) override;

  // The values typed into the page's fields, each applied at the next refresh's end, where the
  // keys are (pendulums_lab_set).
  void type(LabTypedValue which, double value);

  Laboratory* laboratory = nullptr;
  // Whether the page's workers find the map's cells (pendulums_map_outside).
  bool mapOutside = false;
  const LabState* live = nullptr;
  const LabCompare* liveCompare = nullptr;
  ChainParams params;
  ChainState start;
  LabAddressExtras extras;
  int version = 0;

 private:
  void take(const LabState& lab, const ChainState& from, const LabAddressExtras& now);
  void followRecording();
  LabAddressExtras extrasOf(const LabState& lab) const;

  static constexpr int typedValues = static_cast<int>(LabTypedValue::stopAt) + 1;
  std::array<double, typedValues> typed_{};
  std::array<bool, typedValues> typedPending_{};
  int resets_ = 0;
};

// The layout binaryen's asyncify expects: where the saved stack grows from, where it must stop.
struct AsyncifyData {
  std::uint32_t next = 0;
  std::uint32_t end = 0;
  std::uint8_t stack[64 * 1024] = {};
};

struct PageInstance {
  AsyncifyData asyncify;
  BrowserHost host;
  Screen screen{host};
  PhaseReporter reporter;
  LabFollower labFollower;
  PagePacer pacer;
  RunMode mode;  // the presentation, unless pendulums_lab_prepare chose the laboratory
  bool runEnded = false;
  // Where the page writes a keydown's code and key, one after the other, for pendulums_key.
  char keyText[128] = {};
  // The laboratory's address: the page writes it here for pendulums_lab_prepare, which answers
  // with its one-line message in the same place when it refuses it.
  char labText[512] = {};
  // The address of the settings the laboratory last stood at, for the page's location: as long as
  // the longest it can be, five angles and five speeds of 24 characters each included.
  char labAddress[512] = {};
  // The last CSV asked for (pendulums_lab_run_csv, pendulums_lab_map_csv).
  std::string csv;
};

extern PageInstance page;

}  // namespace pendulums

#pragma once

#include "laboratory/lab_angle_trace.h"
#include "laboratory/lab_help.h"
#include "laboratory/lab_compare.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_portrait.h"
#include "laboratory/lab_settings.h"
#include "laboratory/lab_state.h"
#include "screen/pointer.h"
#include "screen/screen.h"
#include "sim/chain_floquet.h"

namespace pendulums {

// The laboratory's loop: each refresh takes its steps, a slice of the map and draws, then reads
// one key and every pointer event. Everything is made by the constructor; a refresh allocates
// nothing.
class Laboratory {
 public:
  // The map's share of a refresh, in the work units of LabMap::advance: about half a millisecond on
  // one core, so that a refresh stays well under two.
  static constexpr long long mapWorkPerRefresh = 36000;

  Laboratory(Screen& screen, const LabStart& start, LabObserver* observer = nullptr);

  // Until Escape, or until the run ends otherwise (the window closed, a signal, the break
  // prompt answered).
  void run();

  // One refresh's work before its key: the steps, the map's slice and the picture.
  void refreshWork();
  // For tests that follow the state alone: the refreshes leave the picture as it is while off.
  // The program and the page keep it on.
  void setDrawing(bool on) { drawing_ = on; }
  // What a key does, as run() applies it. False for Escape.
  bool applyKey(const KeyPress& key);
  // What a pointer event does, as run() applies each after the key.
  void applyPointer(const PointerEvent& e);

  // The first tower: the only one unless the compare view is on.
  const LabState& state() const { return lab_; }
  const LabCompare& compare() const { return compare_; }
  const LabMap& map() const { return map_; }
  const LabPortrait& portrait() const { return portrait_; }
  const LabAngleTrace& angleTrace() const { return trace_; }

 private:
  class StepFanOut : public LabObserver {
   public:
    StepFanOut(LabPortrait& portrait, LabObserver* next) : portrait_(portrait), next_(next) {}
    void afterStep(const LabState& lab) override;

   private:
    LabPortrait& portrait_;
    LabObserver* next_;
  };

  void restartMap();
  void turnHelp(LabHelpTurn turn);

  Screen& screen_;
  LabObserver* observer_;
  LabState lab_;
  LabCompare compare_;
  LabMap map_;
  LabPortrait portrait_;
  LabAngleTrace trace_;
  ChainClassicalBand band_;
  StepFanOut fanOut_;
  long long mapWork_;
  bool backgroundDue_ = true;
  bool drawing_ = true;
};

// The laboratory from its settings on a screen of its own, as the program and the page start
// it; the screen is handed back at the end.
void runLaboratory(Screen& screen, const LabSettings& settings, LabObserver* observer = nullptr);

}  // namespace pendulums

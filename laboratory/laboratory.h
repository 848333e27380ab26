#pragma once

#include <string_view>

#include "laboratory/lab_actions.h"
#include "laboratory/lab_angle_trace.h"
#include "laboratory/lab_compare.h"
#include "laboratory/lab_help.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_portrait.h"
#include "laboratory/lab_run_record.h"
#include "laboratory/lab_settings.h"
#include "laboratory/lab_state.h"
#include "screen/pointer.h"
#include "screen/screen.h"
#include "sim/chain_floquet.h"
#include "words/language.h"

namespace pendulums {

// The values the page types in (Laboratory::setValue).
enum class LabTypedValue { links, a, w, c, rodCentimetres, stopAt };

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
  // What a command does, as a key's does once the help is away.
  void applyCommand(const LabCommand& command);
  // A value typed in, by the keys' path: a, w and c by as many of their steps as reach it (put on
  // their grid and kept in range), links one at a time; the rod length shown and the stop time as
  // given (a negative stop time: none), armed afresh when it is still to come.
  void setValue(LabTypedValue which, double value);
  // What a pointer event does, as run() applies each after the key.
  void applyPointer(const PointerEvent& e);

  // For a host that finds the map's cells elsewhere (other threads, the page's workers): its
  // refreshes then leave the map to the jobs it hands out and the results it brings back, which
  // are shown in the coarse-to-fine order as the refreshes' own slices would show them. Changes
  // restart the map as ever; the results of jobs handed out before are then ignored.
  void takeMapCellsFromOutside(bool on) { mapOutside_ = on; }
  bool nextMapJob(LabMapJob& job) { return map_.nextJob(job); }
  int acceptMapResult(const LabMapResult& result) { return map_.accept(result); }

  // The first tower: the only one unless the compare view is on.
  const LabState& state() const { return lab_; }
  const LabCompare& compare() const { return compare_; }
  const LabMap& map() const { return map_; }
  const LabPortrait& portrait() const { return portrait_; }
  const LabAngleTrace& angleTrace() const { return trace_; }
  const LabRunRecord& runRecord() const { return record_; }

  // A host's line, such as what a save did, in place of the key line for noticeRefreshes
  // refreshes; cut to the band's width. A line shown again each refresh stays.
  static constexpr int noticeRefreshes = 4 * 60;
  void showNotice(std::string_view text);
  const char* notice() const { return noticeLeft_ > 0 ? notice_ : ""; }

  // The record key's wish: the window records the screen while it is on, and shows the length
  // with showRecording; endRecording turns it off when the recording stopped by itself.
  bool recording() const { return recording_; }
  void endRecording() { recording_ = false; }
  // "REC 12.3 s" in the key band until the next refresh but one.
  void showRecording(double seconds);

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
  LabRunRecord record_;
  long long mapWork_;
  bool backgroundDue_ = true;
  unsigned wordsChanges_ = languageChanges();  // words/language.h's, when they were last printed
  bool drawing_ = true;
  bool mapOutside_ = false;
  char notice_[4 * 78 + 1] = {};  // the key band's 78 characters, UTF-8
  int noticeLeft_ = 0;            // refreshes
  bool keyLineDue_ = false;
  bool recording_ = false;
};

// The laboratory from its settings on a screen of its own, as the program and the page start
// it; the screen is handed back at the end.
void runLaboratory(Screen& screen, const LabSettings& settings, LabObserver* observer = nullptr);

}  // namespace pendulums

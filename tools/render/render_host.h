#pragma once

#include <string>

#include "hosts/headless/headless_host.h"
#include "laboratory/lab_state.h"
#include "presentation/run_state.h"
#include "screen/screen.h"
#include "tools/common/progress_bar.h"
#include "tools/render/render_args.h"
#include "tools/render/render_recorder.h"
#include "tools/render/render_script.h"
#include "tools/render/trajectory_csv.h"

namespace pendulums {

// The window the renderer runs the presentation or the laboratory in. As host it answers each poll
// as the script says; as observer it follows the phases and steps; what it is shown goes to the
// recorder, the trajectory and the progress bar.
class RenderHost : public HeadlessHost, public RunObserver, public LabObserver {
 public:
  explicit RenderHost(const RenderArgs& args);

  bool openOutputs(std::string& error);
  // The screen whose raster is the start-up picture.
  void attach(const Screen& screen) { screen_ = &screen; }
  // After the run: the outputs appear, or none of those not yet committed. The exit status.
  int finish();

  HostRequest pumpEvents(KeyQueue& keys) override;
  void phaseBegins(const RunState& run) override;
  void afterStep(const RunState& run) override;
  // The laboratory's trajectory: row 0 as it begins, then one after each step.
  void labCompare(const LabCompare& compare) override;
  void labBegins(const LabState& lab) override;
  void afterStep(const LabState& lab) override;

 protected:
  void onRefresh(const Raster& raster) override;

 private:
  const RenderArgs& args_;
  const Screen* screen_ = nullptr;
  RenderScript script_;
  RenderRecorder recorder_;
  TrajectoryCsv trajectory_;
  const LabCompare* compare_ = nullptr;  // the laboratory's, for the second tower's columns
  ProgressBar progress_;
  // The laboratory's losses of the motion seen so far, and the last one's t: the first is told
  // as it happens, the count at the end.
  int losses_ = 0;
  double lastLostAt_ = 0;
};

}  // namespace pendulums

#pragma once

#include <string>

#include "hosts/headless/headless_host.h"
#include "presentation/run_state.h"
#include "screen/screen.h"
#include "tools/common/progress_bar.h"
#include "tools/render/render_args.h"
#include "tools/render/render_recorder.h"
#include "tools/render/render_script.h"
#include "tools/render/trajectory_csv.h"

namespace pendulums {

// The window the renderer runs the presentation in. As host it answers each poll as the script
// says; as observer it follows the phases and steps; what it is shown goes to the recorder, the
// trajectory and the progress bar.
class RenderHost : public HeadlessHost, public RunObserver {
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

 protected:
  void onRefresh(const Raster& raster) override;

 private:
  const RenderArgs& args_;
  const Screen* screen_ = nullptr;
  RenderScript script_;
  RenderRecorder recorder_;
  TrajectoryCsv trajectory_;
  ProgressBar progress_;
};

}  // namespace pendulums

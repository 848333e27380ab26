// The same walk through the presentation, built twice: natively and for wasm32-wasi (run under
// node's WASI). The page's tests compare the two, and the page's rasters with the native one.
//
//   twin screens [DIR]         one line per screen: name and FNV-1a hash of its raster; with DIR,
//                              also DIR/NAME.bin, the raster's 640 x 350 colour numbers
//   twin trajectory K FRAMES   scene K for FRAMES frames: t, angles and velocities after each
//
// Every wait is answered by one key at its first poll, except where a frame count is asked for.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "presentation/run_state.h"
#include "presentation/sequencer.h"
#include "screen/host.h"
#include "screen/screen.h"
#include "tests/support/digest.h"

namespace {

using pendulums::Phase;

class TwinHost final : public pendulums::Host, public pendulums::RunObserver {
 public:
  int holdScene = -1;  // the animation kept running for holdFrames frames
  long long holdFrames = 0;
  long long sceneOneFrame = 5;  // the frame of scene 1 recorded as "scene-1"
  bool screens = false;
  bool trajectory = false;
  const char* dir = nullptr;
  const pendulums::RunState* run = nullptr;

  void phaseBegins(const pendulums::RunState& r) override {
    phase_ = r.phase;
    index_ = r.phaseIndex;
    refreshes_ = 0;
  }

  void refresh(const pendulums::Raster& raster) override {
    ++refreshes_;
    if (screens) recordScreen(raster);
    if (trajectory && phase_ == Phase::animation && index_ == holdScene) {
      const auto& s = run->state;
      std::printf("%lld %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", refreshes_, s[6], s[0], s[1],
                  s[2], s[3], s[4], s[5]);
    }
  }

  pendulums::HostRequest pumpEvents(pendulums::KeyQueue& keys) override {
    const bool holding =
        phase_ == Phase::animation && ((index_ == holdScene && refreshes_ < holdFrames) ||
                                       (screens && index_ == 1 && refreshes_ < sceneOneFrame));
    if (!holding) keys.push(pendulums::KeyPress::character('x'));
    return pendulums::HostRequest::none;
  }

  void handBack() override {}

 private:
  void recordScreen(const pendulums::Raster& raster) {
    char name[32] = {0};
    if (refreshes_ == 1 && phase_ == Phase::title) {
      std::snprintf(name, sizeof name, "title");
    } else if (refreshes_ == 1 && phase_ == Phase::panel) {
      std::snprintf(name, sizeof name, "panel-%d", index_);
    } else if (refreshes_ == 1 && phase_ == Phase::closing) {
      std::snprintf(name, sizeof name, "closing-%d", index_);
    } else if (refreshes_ == sceneOneFrame && phase_ == Phase::animation && index_ == 1) {
      std::snprintf(name, sizeof name, "scene-1");
    } else {
      return;
    }
    std::printf("%s %016" PRIx64 "\n", name, pendulums::test::digestOf(raster));
    if (dir == nullptr) return;
    const std::string path = std::string(dir) + "/" + name + ".bin";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr ||
        std::fwrite(raster.pixels.data(), 1, raster.pixels.size(), f) != raster.pixels.size()) {
      std::fprintf(stderr, "twin: cannot write %s\n", path.c_str());
      std::exit(1);
    }
    std::fclose(f);
  }

  Phase phase_ = Phase::starting;
  int index_ = 0;
  long long refreshes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  static TwinHost host;
  if (argc >= 2 && std::strcmp(argv[1], "screens") == 0) {
    host.screens = true;
    host.dir = argc >= 3 ? argv[2] : nullptr;
  } else if (argc == 4 && std::strcmp(argv[1], "trajectory") == 0) {
    host.trajectory = true;
    host.holdScene = std::atoi(argv[2]);
    host.holdFrames = std::atoll(argv[3]);
  } else {
    std::fprintf(stderr, "usage: twin screens [DIR] | twin trajectory SCENE FRAMES\n");
    return 2;
  }
  static pendulums::Screen screen(host);
  static pendulums::Sequencer sequencer(screen, &host);
  host.run = &sequencer.runState();
  sequencer.run();
  return 0;
}

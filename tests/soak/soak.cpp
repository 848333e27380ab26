// Long headless runs of the real presentation: scene 8 for ten million frames, scene 7 as long
// past its fall, and a million presses against the key queue during scene 9. Resident memory is
// read after each long scene's first thousand frames and after its last; it must stay flat.
//   pendulums-soak [FRAMES]   (default 10000000 per long scene)

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "presentation/run_state.h"
#include "presentation/sequencer.h"
#include "screen/screen.h"

namespace pendulums {
namespace {

// The exact resident size from /proc/self/smaps_rollup, which walks the page tables (statm and
// status may lag by many pages). Plain system calls into the stack: nothing is allocated, and
// main calls it once first so that its own code is resident before anything is measured.
long residentKilobytes() {
  char text[8192] = {};
  const int fd = open("/proc/self/smaps_rollup", O_RDONLY);
  if (fd < 0) return -1;
  std::size_t used = 0;
  for (ssize_t got;
       used < sizeof text - 1 && (got = read(fd, text + used, sizeof text - 1 - used)) > 0;) {
    used += static_cast<std::size_t>(got);
  }
  close(fd);
  const char* p = std::strstr(text, "\nRss:");
  if (p == nullptr) return -1;
  p += 5;
  while (*p == ' ') ++p;
  long kb = 0;
  for (; *p >= '0' && *p <= '9'; ++p) kb = kb * 10 + (*p - '0');
  return kb;
}

constexpr std::uint64_t warmUpFrames = 1000;
constexpr int floodScene = 9;
constexpr int floodPumps = 1000, pressesPerPump = 1000;
constexpr std::uint64_t floodStartFrame = 100;

struct LongScene {
  int scene;
  std::uint64_t frames = 0;  // drawn so far
  std::uint64_t fellAt = 0;  // the first frame with a rod more than a right angle from upright
  long kbAfterWarmUp = 0, kbAtEnd = 0;
  double seconds = 0;
};

// Presses a key at every text screen and ends every scene after one frame, except the long
// scenes, which get nothing until their frame count is reached, and the flood scene.
class SoakHost : public Host, public RunObserver {
 public:
  explicit SoakHost(std::uint64_t frames) : target_(frames) {}

  LongScene longScenes[2] = {{7}, {8}};
  std::uint64_t floodAccepted = 0, floodDropped = 0, framesAfterFlood = 0;
  long kbBeforeFlood = 0, kbAfterFlood = 0;
  int handBacks = 0;

  void phaseBegins(const RunState& run) override {
    phase_ = run.phase;
    index_ = run.phaseIndex;
    frame_ = 0;
    if (phase_ == Phase::animation) started_ = std::chrono::steady_clock::now();
  }

  void afterStep(const RunState& run) override {
    if (run.phase != Phase::animation) return;
    for (LongScene& s : longScenes) {
      if (s.scene != run.phaseIndex || s.fellAt != 0) continue;
      for (int i = PendulumState::theta1; i <= PendulumState::theta3; ++i) {
        if (std::fabs(run.state[i]) > std::numbers::pi / 2) s.fellAt = frame_ + 1;
      }
    }
  }

  void refresh(const Raster&) override {}
  void handBack() override { ++handBacks; }

  HostRequest pumpEvents(KeyQueue& keys) override {
    if (phase_ != Phase::animation) {
      keys.push(KeyPress::character(' '));
      return HostRequest::none;
    }
    ++frame_;  // one poll per frame
    for (LongScene& s : longScenes) {
      if (s.scene != index_) continue;
      s.frames = frame_;
      if (frame_ == warmUpFrames) s.kbAfterWarmUp = residentKilobytes();
      if (frame_ == target_) {
        s.kbAtEnd = residentKilobytes();
        s.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        keys.push(KeyPress::character('x'));
      }
      return HostRequest::none;
    }
    if (index_ == floodScene) return flood(keys);
    keys.push(KeyPress::character(' '));
    return HostRequest::none;
  }

 private:
  // A held speed key: a thousand presses in each of a thousand pumps, then one "x". The scene
  // must end once the presses that the queue kept are used up.
  HostRequest flood(KeyQueue& keys) {
    const std::uint64_t end = floodStartFrame + floodPumps;
    if (frame_ == floodStartFrame) kbBeforeFlood = residentKilobytes();
    if (frame_ >= floodStartFrame && frame_ < end) {
      for (int i = 0; i < pressesPerPump; ++i) {
        if (keys.push(KeyPress::character('k'))) {
          ++floodAccepted;
        } else {
          ++floodDropped;
        }
      }
    } else if (frame_ == end) {
      kbAfterFlood = residentKilobytes();
      keys.push(KeyPress::character('x'));
    }
    if (frame_ >= end) framesAfterFlood = frame_ - end;
    return HostRequest::none;
  }

  std::uint64_t target_;
  Phase phase_ = Phase::starting;
  int index_ = 0;
  std::uint64_t frame_ = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace
}  // namespace pendulums

int main(int argc, char** argv) {
  using namespace pendulums;
  std::uint64_t frames = 10000000;
  if (argc > 1) frames = std::strtoull(argv[1], nullptr, 10);
  if (frames <= warmUpFrames) {
    std::fprintf(stderr, "pendulums-soak: FRAMES must be more than %llu\n",
                 static_cast<unsigned long long>(warmUpFrames));
    return 2;
  }

  residentKilobytes();
  auto host = std::make_unique<SoakHost>(frames);
  auto screen = std::make_unique<Screen>(*host);
  auto sequencer = std::make_unique<Sequencer>(*screen, host.get());
  sequencer->run();

  bool ok = host->handBacks == 1 && sequencer->runState().sceneNumber == 10;
  // A few kilobytes of slack: the C library may touch a page of its own now and then.
  constexpr long slackKb = 16;
  for (const LongScene& s : host->longScenes) {
    const long growth = s.kbAtEnd - s.kbAfterWarmUp;
    char fell[64] = "never fell";
    if (s.fellAt != 0) {
      std::snprintf(fell, sizeof fell, "fell at frame %llu",
                    static_cast<unsigned long long>(s.fellAt));
    }
    std::printf(
        "scene %d: %llu frames in %.1f s (%.0f frames/s), %s; resident %ld kB after %llu frames, "
        "%ld kB after the last (%+ld kB)\n",
        s.scene, static_cast<unsigned long long>(s.frames), s.seconds,
        s.seconds > 0 ? static_cast<double>(s.frames) / s.seconds : 0.0, fell, s.kbAfterWarmUp,
        static_cast<unsigned long long>(warmUpFrames), s.kbAtEnd, growth);
    ok = ok && s.frames == frames && s.kbAfterWarmUp > 0 && growth <= slackKb;
  }
  // The queue keeps 64 presses; after the flood, those 64 frames and then the "x".
  const std::uint64_t presses = std::uint64_t{floodPumps} * pressesPerPump;
  std::printf(
      "flood in scene %d: %llu presses, %llu queued, %llu dropped; scene ended %llu frames after "
      "the flood; resident %ld kB before, %ld kB after (%+ld kB)\n",
      floodScene, static_cast<unsigned long long>(presses),
      static_cast<unsigned long long>(host->floodAccepted),
      static_cast<unsigned long long>(host->floodDropped),
      static_cast<unsigned long long>(host->framesAfterFlood), host->kbBeforeFlood,
      host->kbAfterFlood, host->kbAfterFlood - host->kbBeforeFlood);
  ok = ok && host->floodAccepted + host->floodDropped == presses &&
       host->framesAfterFlood <= KeyQueue::capacity + 1 &&
       host->kbAfterFlood - host->kbBeforeFlood <= slackKb;
  std::printf("soak: %s\n", ok ? "memory flat, every scene ended" : "FAILED");
  return ok ? 0 : 1;
}

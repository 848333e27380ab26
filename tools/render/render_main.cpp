// The headless renderer: the program's own sequencer, runner and screen, driven by a scripted
// host that records what the window would show. Usage: pendulums-render --help
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "hosts/headless/headless_host.h"
#include "presentation/run_state.h"
#include "presentation/sequencer.h"
#include "screen/screen.h"
#include "tools/export/gif_writer.h"
#include "tools/export/picture.h"
#include "tools/files/output_file.h"
#include "tools/render/render_args.h"

namespace pendulums {

namespace {

constexpr int kGifDelay = 2;      // centiseconds: the shortest delay browsers honour
constexpr int kDropEvery = 6;     // 60 polls a second shown as 50 frames of 2 cs
constexpr long long kHold = 240;  // polls a text screen is held in the presentation, 4 s
constexpr int kTextScreens = 14;  // title, ten panels, three closing screens

volatile std::sig_atomic_t gStopSignal = 0;

void onStopSignal(int signal) {
  gStopSignal = signal;
}

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

// A bar on standard error, redrawn only when its percentage moves; silent unless a terminal.
class Progress {
 public:
  explicit Progress(long long total) : total_(total), shown_(isatty(2) != 0 && total > 0) {}

  void update(long long done) {
    if (!shown_) return;
    const int percent = static_cast<int>(done >= total_ ? 100 : done * 100 / total_);
    if (percent == percent_) return;
    percent_ = percent;
    char bar[41];
    for (int i = 0; i < 40; ++i) bar[i] = i < percent * 40 / 100 ? '#' : '.';
    bar[40] = 0;
    std::fprintf(stderr, "\rpendulums-render [%s] %3d%%", bar, percent);
    std::fflush(stderr);
  }
  void finish() {
    if (shown_ && percent_ >= 0) std::fputc('\n', stderr);
    shown_ = false;
  }

 private:
  long long total_;
  bool shown_;
  int percent_ = -1;
};

// The scripted host and the observer in one: it knows the phase from the sequencer, answers each
// poll as the request needs, and records the rasters it is shown.
class RenderSession : public HeadlessHost, public RunObserver {
 public:
  explicit RenderSession(const RenderArgs& args) : args_(args), progress_(progressTotal(args)) {}

  void attach(const Screen& screen) { screen_ = &screen; }

  bool openOutputs(std::string& error) {
    if (!args_.png.empty() && !png_.open(args_.png, error)) return false;
    if (!args_.gif.empty() && !gif_.open(args_.gif, error)) return false;
    if (!args_.trajectory.empty()) {
      if (args_.trajectory == "-") {
        trajectory_.openStandardOutput();
      } else if (!trajectory_.open(args_.trajectory, error)) {
        return false;
      }
      static const char kHeader[] = "step,t,theta1,theta2,theta3,omega1,omega2,omega3,drawTime\n";
      trajectory_.write(kHeader, sizeof kHeader - 1);
    }
    return true;
  }

  // After the run: the outputs appear, or none of those not yet committed.
  int finish() {
    progress_.finish();
    if (gStopSignal != 0) {
      std::fprintf(stderr, "pendulums-render: stopped by a signal; nothing written\n");
      return 128 + gStopSignal;
    }
    if (!error_.empty()) return report(error_);
    if (!captured_) return report("the run ended before the requested picture");
    std::string error;
    if (png_.isOpen()) {
      std::vector<std::uint8_t> bytes;
      if (!encodePng(*picture_, PictureLayout{args_.stretch, 1}, bytes, error)) {
        return report(error);
      }
      png_.write(bytes.data(), bytes.size());
      if (!png_.commit(error)) return report(error);
    }
    if (!args_.gif.empty() && !gif_.finish(error)) return report(error);
    if (trajectory_.isOpen() && !trajectory_.commit(error)) return report(error);
    return 0;
  }

  // HeadlessHost: one refresh is one poll of the keyboard, 1/60 s of the window.
  void onRefresh(const Raster& raster) override {
    ++pollInPhase_;
    ++polls_;
    if (done_ || !error_.empty()) return;
    switch (args_.mode) {
      case RenderArgs::Mode::screen:
        if (phase_ == targetPhase() && index_ == args_.screenIndex && pollInPhase_ == 1) {
          capture(raster);
        }
        break;
      case RenderArgs::Mode::scene:
        if (inTargetScene()) {
          const long long frame = pollInPhase_;
          record(raster, frame);
          progress_.update(frame);
          if (frame == args_.frames || endsScene(frame)) capture(raster);
        }
        break;
      case RenderArgs::Mode::presentation:
        record(raster, polls_);
        progress_.update(polls_);
        break;
      case RenderArgs::Mode::none:
      case RenderArgs::Mode::help:
        break;
    }
  }

  HostRequest pumpEvents(KeyQueue& keys) override {
    if (done_ || !error_.empty() || gStopSignal != 0) return HostRequest::quit;
    const bool press = args_.mode == RenderArgs::Mode::presentation
                           ? pollInPhase_ == (phase_ == Phase::animation ? args_.frames : kHold)
                           : !inTargetScene() || keyAfter(pollInPhase_) != 0;
    if (press) {
      const char key = inTargetScene() ? keyAfter(pollInPhase_) : ' ';
      keys.push(KeyPress::character(key));
    }
    return HostRequest::none;
  }

  // RunObserver
  void phaseBegins(const RunState& run) override {
    phase_ = run.phase;
    index_ = run.phaseIndex;
    pollInPhase_ = 0;
    if (done_) return;
    // The whole presentation is the request: it is complete once the run ends by itself.
    if (args_.mode == RenderArgs::Mode::presentation && phase_ == Phase::ended) captured_ = true;
    if (args_.mode == RenderArgs::Mode::screen && args_.screen == RenderArgs::ScreenKind::startup &&
        phase_ == Phase::title && screen_ != nullptr) {
      // Start-up has prepared the screen; the title is not printed yet.
      capture(screen_->raster());
    }
    if (inTargetScene()) writeRow(run, 0);
  }

  void afterStep(const RunState& run) override {
    if (!done_ && inTargetScene()) writeRow(run, ++steps_);
  }

 private:
  static long long progressTotal(const RenderArgs& args) {
    if (args.mode == RenderArgs::Mode::scene) return args.frames;
    if (args.mode == RenderArgs::Mode::presentation) return kTextScreens * kHold + 10 * args.frames;
    return 0;
  }

  static int report(const std::string& error) {
    std::fprintf(stderr, "pendulums-render: %s\n", error.c_str());
    return 1;
  }

  Phase targetPhase() const {
    switch (args_.screen) {
      case RenderArgs::ScreenKind::startup:
        return Phase::starting;  // captured when the title phase begins, not at a poll
      case RenderArgs::ScreenKind::title:
        return Phase::title;
      case RenderArgs::ScreenKind::panel:
        return Phase::panel;
      case RenderArgs::ScreenKind::closing:
        return Phase::closing;
    }
    return Phase::ended;
  }

  bool inTargetScene() const {
    return args_.mode == RenderArgs::Mode::scene && phase_ == Phase::animation &&
           index_ == args_.scene;
  }

  char keyAfter(long long frame) const {
    for (const RenderArgs::KeyAt& k : args_.keys) {
      if (k.frame == frame) return k.key;
      if (k.frame > frame) break;
    }
    return 0;
  }

  bool endsScene(long long frame) const {
    const char key = keyAfter(frame);
    return key != 0 && key != 'h' && key != 'k';
  }

  void capture(const Raster& raster) {
    if (!args_.png.empty()) {
      picture_ = std::make_unique<Raster>(raster);
    }
    captured_ = true;
    done_ = true;
  }

  void record(const Raster& raster, long long candidate) {
    if (args_.gif.empty() || candidate % kDropEvery == 0) return;
    std::string error;
    if (!gif_.addFrame(raster, kGifDelay, error)) error_ = error;
  }

  void writeRow(const RunState& run, long long step) {
    if (!trajectory_.isOpen()) return;
    const PendulumState& s = run.state;
    char line[512];
    const int n =
        std::snprintf(line, sizeof line, "%lld,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g\n",
                      step, s[PendulumState::time], s[PendulumState::theta1],
                      s[PendulumState::theta2], s[PendulumState::theta3], s[PendulumState::omega1],
                      s[PendulumState::omega2], s[PendulumState::omega3], run.drawTime);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof line) {
      trajectory_.write(line, static_cast<std::size_t>(n));
    }
  }

  const RenderArgs& args_;
  const Screen* screen_ = nullptr;
  Progress progress_;
  OutputFile png_;
  OutputFile trajectory_;
  GifWriter gif_;
  std::unique_ptr<Raster> picture_;
  Phase phase_ = Phase::starting;
  int index_ = 0;
  long long pollInPhase_ = 0;
  long long polls_ = 0;
  long long steps_ = 0;
  bool captured_ = false;
  bool done_ = false;
  std::string error_;
};

int runRender(const RenderArgs& args) {
  auto session = std::make_unique<RenderSession>(args);
  std::string error;
  if (!session->openOutputs(error)) {
    std::fprintf(stderr, "pendulums-render: %s\n", error.c_str());
    return 1;
  }
  catchStopSignals();
  auto screen = std::make_unique<Screen>(*session);
  session->attach(*screen);
  auto sequencer = std::make_unique<Sequencer>(*screen, session.get());
  sequencer->run();
  return session->finish();
}

}  // namespace

}  // namespace pendulums

int main(int argc, char** argv) {
  const pendulums::RenderArgs args = pendulums::parseRenderArgs(argc, argv);
  if (!args.ok()) {
    std::fprintf(stderr, "pendulums-render: %s\n", args.error.c_str());
    return 2;
  }
  if (args.mode == pendulums::RenderArgs::Mode::help) {
    std::fputs(pendulums::renderUsage(), stdout);
    return 0;
  }
  return pendulums::runRender(args);
}

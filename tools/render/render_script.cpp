#include "tools/render/render_script.h"

namespace pendulums {

namespace {

constexpr long long hold = 240;  // polls a text screen is held in the presentation, 4 s
constexpr int textScreens = 14;  // title, ten panels, three closing screens

}  // namespace

long long RenderScript::expectedFrames() const {
  if (args_.mode == RenderArgs::Mode::scene || args_.mode == RenderArgs::Mode::lab) {
    return args_.frames;
  }
  if (args_.mode == RenderArgs::Mode::presentation) {
    return textScreens * hold + 10 * args_.frames;
  }
  return 0;
}

// One refresh is one poll of the keyboard, 1/60 s of the window.
RenderScript::Refresh RenderScript::refresh() {
  ++pollInPhase_;
  ++polls_;
  Refresh r;
  if (done_) return r;
  switch (args_.mode) {
    case RenderArgs::Mode::screen:
      if (phase_ == targetPhase() && index_ == args_.screenIndex && pollInPhase_ == 1) {
        capture();
        r.capture = true;
      }
      break;
    case RenderArgs::Mode::scene:
      if (inTargetScene()) {
        r.record = true;
        r.frame = pollInPhase_;
        if (r.frame == args_.frames || endsScene(r.frame)) {
          capture();
          r.capture = true;
        }
      }
      break;
    case RenderArgs::Mode::presentation:
      r.record = true;
      r.frame = polls_;
      break;
    case RenderArgs::Mode::lab:
      // The laboratory's refreshes are the frames from the first; no key of its ends it.
      r.record = true;
      r.frame = polls_;
      if (r.frame == args_.frames) {
        capture();
        r.capture = true;
      }
      break;
    case RenderArgs::Mode::none:
    case RenderArgs::Mode::help:
    case RenderArgs::Mode::version:
      break;
  }
  return r;
}

char RenderScript::keyForPoll() const {
  if (args_.mode == RenderArgs::Mode::lab) return keyAfter(polls_);
  const bool press = args_.mode == RenderArgs::Mode::presentation
                         ? pollInPhase_ == (phase_ == Phase::animation ? args_.frames : hold)
                         : !inTargetScene() || keyAfter(pollInPhase_) != 0;
  if (!press) return 0;
  return inTargetScene() ? keyAfter(pollInPhase_) : ' ';
}

RenderScript::PhaseStart RenderScript::phaseBegins(Phase phase, int index) {
  phase_ = phase;
  index_ = index;
  pollInPhase_ = 0;
  PhaseStart start;
  if (done_) return start;
  // The whole presentation is the request: it is complete once the run ends by itself.
  if (args_.mode == RenderArgs::Mode::presentation && phase_ == Phase::ended) complete_ = true;
  if (args_.mode == RenderArgs::Mode::screen && args_.screen == RenderArgs::ScreenKind::startup &&
      phase_ == Phase::title) {
    capture();
    start.capture = true;
  }
  start.firstRow = inTargetScene();
  return start;
}

bool RenderScript::rowAfterStep(long long& step) {
  if (done_ || !(inTargetScene() || args_.mode == RenderArgs::Mode::lab)) return false;
  step = ++steps_;
  return true;
}

Phase RenderScript::targetPhase() const {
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

bool RenderScript::inTargetScene() const {
  return args_.mode == RenderArgs::Mode::scene && phase_ == Phase::animation &&
         index_ == args_.scene;
}

char RenderScript::keyAfter(long long frame) const {
  for (const RenderArgs::KeyAt& k : args_.keys) {
    if (k.frame == frame) return k.key;
    if (k.frame > frame) break;
  }
  return 0;
}

bool RenderScript::endsScene(long long frame) const {
  const char key = keyAfter(frame);
  return key != 0 && key != 'h' && key != 'k';
}

void RenderScript::capture() {
  complete_ = true;
  done_ = true;
}

}  // namespace pendulums

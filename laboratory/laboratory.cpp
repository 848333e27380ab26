#include "laboratory/laboratory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "laboratory/lab_clock.h"
#include "laboratory/lab_help.h"
#include "laboratory/lab_keys.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_pointer.h"
#include "laboratory/lab_view.h"
#include "laboratory/rod_length.h"
#include "screen/palette.h"
#include "screen/utf8.h"
#include "words/catalogue.h"
#include "words/language.h"

namespace pendulums {

void Laboratory::StepFanOut::afterStep(const LabState& lab) {
  portrait_.afterStep(lab);
  if (next_ != nullptr) next_->afterStep(lab);
}

Laboratory::Laboratory(Screen& screen, const LabStart& start, LabObserver* observer)
    : screen_(screen),
      observer_(observer),
      lab_(makeLabState(start)),
      fanOut_(portrait_, observer),
      record_(start.recordRows),
      mapWork_(start.mapWork > 0 ? start.mapWork : mapWorkPerRefresh) {
  makeLabCompare(compare_, start, lab_);
  restartMap();
  // A recording that starts with the map whole: every cell before the first refresh.
  if (start.mapFilled) {
    while (!map_.complete()) map_.advance(mapWorkPerRefresh);
  }
  // Whatever the pointer did before the laboratory began is not meant for it.
  screen_.pointer().clear();
  screen_.pointer().want();
}

void Laboratory::restartMap() {
  map_.restart(lab_.params);
  band_ = chainClassicalBand(lab_.params);
}

void Laboratory::refreshWork() {
  // A bob held in either tower holds both, so that they stay at one time.
  const bool held = lab_.draggedRod >= 0 || (compare_.on && compare_.second.draggedRod >= 0);
  if (!lab_.helpShown && !held && (!lab_.paused || lab_.stepPending)) {
    lab_.stepPending = false;
    const int resets = lab_.resets;
    const long long steps = lab_.steps;
    if (compare_.on) {
      shareLabControls(lab_, compare_.second);
      advanceLabRefreshPair(lab_, &fanOut_, compare_.second);
    } else {
      advanceLabRefresh(lab_, &fanOut_);
    }
    if (lab_.resets != resets) {
      portrait_.clear();
      trace_.clear();
      record_.clear();
    }
    portrait_.sample(lab_);
    trace_.sample(lab_);
    if (lab_.steps != steps) record_.sample(lab_);
  }
  if (!mapOutside_) map_.advance(mapWork_);
  shareLabControls(lab_, compare_.second);
  if (!drawing_) return;
  // Another language: the title and the key line are printed again in it, the rest is every
  // refresh's.
  if (languageChanges() != wordsChanges_) {
    wordsChanges_ = languageChanges();
    backgroundDue_ = true;
    keyLineDue_ = true;
  }
  if (backgroundDue_) {
    drawLabBackground(screen_);
    backgroundDue_ = false;
  }
  drawLabRefresh(screen_, LabPicture{lab_, map_, portrait_, trace_, band_, compare_});
  if (noticeLeft_ > 0) {
    if (!lab_.helpShown) drawLabKeyBand(screen_, notice_, yellow);
    keyLineDue_ = --noticeLeft_ == 0;
  } else if (keyLineDue_ && !lab_.helpShown) {
    drawLabKeyBand(screen_, labKeyLine().text, lightCyan);
    keyLineDue_ = false;
  }
}

void Laboratory::showRecording(double seconds) {
  char text[4 * (labKeyBandWidth + 1) + 1];
  const int n = std::snprintf(text, sizeof text, words().lab.recordingFormat, seconds);
  // Told whole, before the band cuts it.
  reportTextRoom(text, 2, {lab_layout::keyRow, 2, 1 + labKeyBandWidth, "key band"});
  const std::size_t length = n > 0 ? std::min(static_cast<std::size_t>(n), sizeof text - 1) : 0;
  showNotice(std::string_view(text, length));
  noticeLeft_ = 2;
}

void Laboratory::showNotice(std::string_view text) {
  const std::size_t n = std::min(sizeof notice_ - 1, bytesOfCells(text, labKeyBandWidth));
  text.copy(notice_, n);
  notice_[n] = 0;
  noticeLeft_ = n > 0 ? noticeRefreshes : 0;
  keyLineDue_ = n == 0;
}

bool Laboratory::applyKey(const KeyPress& key) {
  const LabCommand k = labCommandForKey(key);
  if (k.action == LabAction::leave) return false;
  if (lab_.helpShown) {
    // A key turns the help's pages or leaves it, and does nothing else.
    turnHelp(labHelpTurnForKey(key));
    return true;
  }
  if (k.action == LabAction::record) {
    recording_ = !recording_;
    return true;
  }
  if (k.action == LabAction::help) {
    lab_.helpShown = true;
    lab_.helpPage = 0;
    return true;
  }
  if (k.action == LabAction::switchPortraitScale) {
    // Fixed holds the scale the portrait shows now, so that what follows is drawn alike.
    const bool fixed = lab_.portraitScale.fixed;
    lab_.portraitScale = portrait_.automaticScale();
    lab_.portraitScale.fixed = !fixed;
    return true;
  }
  applyCommand(k);
  return true;
}

void Laboratory::applyCommand(const LabCommand& k) {
  const int resets = lab_.resets;
  const int rod = lab_.portraitRod;
  const LabChange change = applyLabCompareCommand(lab_, compare_, k);
  if (change.map) restartMap();
  if (lab_.resets != resets || rod != lab_.portraitRod || k.action == LabAction::loadScene) {
    portrait_.clear();
  }
  // A new number of links resets the chain too.
  if (lab_.resets != resets || k.action == LabAction::loadScene) {
    trace_.clear();
    record_.clear();
  }
}

void Laboratory::setValue(LabTypedValue which, double value) {
  const auto stepsTo = [&](double from, double step) {
    return static_cast<int>(std::round(value / step) - std::round(from / step));
  };
  const ChainParams& p = lab_.params;
  switch (which) {
    case LabTypedValue::links: {
      const int links = static_cast<int>(std::lround(value));
      while (chainLinks(lab_.params) != links) {
        const int before = chainLinks(lab_.params);
        LabCommand k;
        k.action = links > before ? LabAction::moreLinks : LabAction::fewerLinks;
        applyCommand(k);
        if (chainLinks(lab_.params) == before) break;
      }
      return;
    }
    case LabTypedValue::a:
    case LabTypedValue::w:
    case LabTypedValue::c: {
      LabCommand k;
      k.action = LabAction::change;
      k.setting = which == LabTypedValue::a   ? LabSetting::a
                  : which == LabTypedValue::w ? LabSetting::w
                                              : LabSetting::c;
      const double from = which == LabTypedValue::a ? p.a : which == LabTypedValue::w ? p.w : p.c;
      k.steps = stepsTo(from, labSmallStep(k.setting));
      if (k.steps != 0) applyCommand(k);
      return;
    }
    case LabTypedValue::rodCentimetres:
      lab_.units.rodCentimetres = std::clamp(value, rodCentimetresLeast, rodCentimetresMost);
      return;
    case LabTypedValue::stopAt:
      // A time still to come is armed afresh; one already passed waits for the next reset, which
      // arms it as it arms every stop time.
      lab_.stopAt = value;
      lab_.stopArmed = value >= 0 && lab_.state.t() < value;
      return;
  }
}

void Laboratory::applyPointer(const PointerEvent& e) {
  if (lab_.helpShown) {
    // A tap turns to the next page and leaves after the last, so that a touch screen needs no
    // keyboard for any of it.
    if (e.kind == PointerEvent::Kind::press) turnHelp(LabHelpTurn::next);
    return;
  }
  const bool held = lab_.draggedRod >= 0;
  if (compare_.on) {
    applyLabComparePointer(lab_, compare_, e);
  } else {
    applyLabPointer(lab_, e);
  }
  // Let go, the chain goes on from a new state: the portrait's trace of the old one ends.
  if (held && lab_.draggedRod < 0) portrait_.clear();
}

void Laboratory::turnHelp(LabHelpTurn turn) {
  const int page = labHelpPageAfter(lab_.helpPage, turn);
  if (page >= 0) {
    lab_.helpPage = page;
    return;
  }
  // The help covered the surround too.
  lab_.helpShown = false;
  lab_.helpPage = 0;
  backgroundDue_ = true;
}

void Laboratory::run() {
  if (observer_ != nullptr) {
    observer_->labAttached(*this);
    observer_->labCompare(compare_);
    observer_->labBegins(lab_);
  }
  for (;;) {
    refreshWork();
    const KeyPress key = screen_.pollKey();
    if (screen_.ended() || !applyKey(key)) return;
    for (PointerEvent e = screen_.pointer().pop(); !e.empty(); e = screen_.pointer().pop()) {
      applyPointer(e);
    }
    if (observer_ != nullptr) observer_->afterRefresh(lab_);
  }
}

void runLaboratory(Screen& screen, const LabSettings& settings, LabObserver* observer) {
  auto laboratory = std::make_unique<Laboratory>(screen, resolveLabStart(settings), observer);
  laboratory->run();
  screen.shutdown();
}

}  // namespace pendulums

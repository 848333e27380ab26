#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/raster.h"
#include "screen/ring_buffer.h"

namespace pendulums {

// A mouse button or a finger going down, moving while down, and coming up, at a raster pixel
// (0 to 639 across, 0 to 349 down), whatever the window's size.
struct PointerEvent {
  enum class Kind : std::uint8_t { none, press, drag, release };
  Kind kind = Kind::none;
  std::int16_t x = 0;
  std::int16_t y = 0;

  bool empty() const { return kind == Kind::none; }
  // Kept on the raster, so that a reader can index with it.
  static constexpr PointerEvent at(Kind kind, int x, int y) {
    const int cx = x < 0 ? 0 : x >= Raster::width ? Raster::width - 1 : x;
    const int cy = y < 0 ? 0 : y >= Raster::height ? Raster::height - 1 : y;
    return PointerEvent{kind, static_cast<std::int16_t>(cx), static_cast<std::int16_t>(cy)};
  }
};

// Pointer events wait here in the order made, in a fixed size like the keys. Drags one after
// another merge into the latest, so that a moving finger fills nothing. When a burst of gestures
// between two refreshes fills it anyway, room is made by what the reader would miss least, and
// never by losing the last press nor the last release after it: a rod taken is always let go.
class PointerQueue {
 public:
  static constexpr std::size_t capacity = 16;

  bool push(const PointerEvent& e) {
    if (e.empty()) return false;
    if (e.kind == PointerEvent::Kind::drag && !events_.empty() &&
        events_.back().kind == PointerEvent::Kind::drag) {
      events_.back() = e;
      return true;
    }
    if (events_.full()) makeRoom();
    return events_.push(e);
  }
  PointerEvent pop() { return events_.pop(); }
  void clear() { events_.clear(); }
  std::size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }

  // A reader says it takes the pointer, so that a host that hides its cursor from a reader that
  // does not (the presentation) shows it and passes the pointer on from then.
  void want() { wanted_ = true; }
  bool wanted() const { return wanted_; }

 private:
  using Kind = PointerEvent::Kind;

  Kind kindAt(std::size_t i) const { return events_[i].kind; }
  // Frees at least one place in a full queue. First what changes nothing the reader does: a drag
  // just before a release (the release turns the rod to its own place), and a drag or a second
  // release just after a release (no rod is held then). Then, oldest first, a drag before a
  // press, a whole tap or gesture that a later press follows, a press that another one follows.
  // No two drags stand together, so four events or more always hold one of these.
  void makeRoom() {
    const std::size_t n = events_.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (kindAt(i) == Kind::drag && kindAt(i + 1) == Kind::release) {
        events_.erase(i);
        return;
      }
      if (kindAt(i) == Kind::release && kindAt(i + 1) != Kind::press) {
        events_.erase(i + 1);
        return;
      }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (kindAt(i) == Kind::drag && kindAt(i + 1) == Kind::press) {
        events_.erase(i);
        return;
      }
    }
    for (std::size_t i = 0; i + 2 < n; ++i) {
      if (kindAt(i) == Kind::press && kindAt(i + 1) == Kind::release &&
          kindAt(i + 2) == Kind::press) {
        events_.erase(i);
        events_.erase(i);
        return;
      }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
      if (kindAt(i) == Kind::press && kindAt(i + 1) == Kind::press) {
        events_.erase(i);
        return;
      }
    }
  }

  RingBuffer<PointerEvent, capacity> events_;
  bool wanted_ = false;
};

}  // namespace pendulums

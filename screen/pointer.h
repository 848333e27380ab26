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
// another merge into the latest, so that a moving finger fills nothing; an event that arrives
// while the queue is full is dropped, which only happens when nothing reads the pointer.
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
  RingBuffer<PointerEvent, capacity> events_;
  bool wanted_ = false;
};

}  // namespace pendulums

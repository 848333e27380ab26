#pragma once

#include <cstddef>

#include "screen/key_press.h"
#include "screen/ring_buffer.h"

namespace pendulums {

// Presses wait here in the order made. Like a keyboard buffer it has a fixed size: a press that
// arrives while it is full is dropped, so a held or flooded key can never grow memory.
class KeyQueue {
 public:
  static constexpr std::size_t capacity = 64;

  // Returns false when the press was dropped because the queue is full.
  bool push(const KeyPress& key) { return !key.empty() && presses_.push(key); }
  KeyPress pop() { return presses_.pop(); }
  void clear() { presses_.clear(); }
  std::size_t size() const { return presses_.size(); }
  bool empty() const { return presses_.empty(); }

 private:
  RingBuffer<KeyPress, capacity> presses_;
};

}  // namespace pendulums

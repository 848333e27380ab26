#pragma once

#include <array>
#include <cstddef>

#include "screen/key_press.h"

namespace pendulums {

// Presses wait here in the order made. Like a keyboard buffer it has a fixed size: a press that
// arrives while it is full is dropped, so a held or flooded key can never grow memory.
class KeyQueue {
 public:
  static constexpr std::size_t capacity = 64;

  // Returns false when the press was dropped because the queue is full.
  bool push(const KeyPress& key) {
    if (key.empty() || count_ == capacity) return false;
    entries_[(head_ + count_) % capacity] = key;
    ++count_;
    return true;
  }
  KeyPress pop() {
    if (count_ == 0) return KeyPress::none();
    KeyPress key = entries_[head_];
    head_ = (head_ + 1) % capacity;
    --count_;
    return key;
  }
  void clear() { head_ = count_ = 0; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<KeyPress, capacity> entries_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace pendulums

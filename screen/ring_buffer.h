#pragma once

#include <array>
#include <cstddef>

namespace pendulums {

// A first-in first-out queue of fixed size, so that no flood of input can grow memory. What it
// does when full is its owner's policy; it only says that it is.
template <typename T, std::size_t N>
class RingBuffer {
 public:
  static constexpr std::size_t capacity = N;

  // Returns false, keeping nothing, when the buffer is full.
  bool push(const T& item) {
    if (count_ == N) return false;
    entries_[(head_ + count_) % N] = item;
    ++count_;
    return true;
  }
  // The oldest item, taken out; T{} when there is none.
  T pop() {
    if (count_ == 0) return T{};
    T item = entries_[head_];
    head_ = (head_ + 1) % N;
    --count_;
    return item;
  }
  // The newest item; only while not empty.
  T& back() { return entries_[(head_ + count_ - 1) % N]; }
  // The i-th item from the oldest; only for i < size().
  const T& operator[](std::size_t i) const { return entries_[(head_ + i) % N]; }
  // Takes out the i-th item from the oldest, the others keeping their order; only for i < size().
  void erase(std::size_t i) {
    for (; i + 1 < count_; ++i) entries_[(head_ + i) % N] = entries_[(head_ + i + 1) % N];
    --count_;
  }
  void clear() { head_ = count_ = 0; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == N; }

 private:
  std::array<T, N> entries_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace pendulums

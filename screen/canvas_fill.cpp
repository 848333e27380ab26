#include <algorithm>
#include <cstddef>
#include <cstring>

#include "screen/canvas.h"

namespace pendulums {

namespace {

// A fill's runs are a few pixels long: word stores in line cost less than a call of memset.
// Stores that overlap cover every length without a loop over single pixels. n is at least 1.
void fillShort(std::uint8_t* p, int n, std::uint8_t c) {
  const std::uint64_t word = 0x0101010101010101ull * c;
  if (n >= 8) {
    for (int i = 0; i + 8 < n; i += 8) std::memcpy(p + i, &word, 8);
    std::memcpy(p + n - 8, &word, 8);
  } else if (n >= 4) {
    std::memcpy(p, &word, 4);
    std::memcpy(p + n - 4, &word, 4);
  } else {
    p[0] = c;
    p[n / 2] = c;
    p[n - 1] = c;
  }
}

// Past this many pixels a run's end is sought by memchr, and the run coloured by memset.
constexpr int longRun = 16;

}  // namespace

void Canvas::paint(PointF seed, int colour) {
  if (!modeOn_ || !validColour(colour)) return;
  double sx, sy;
  if (!toPixel(seed, sx, sy)) return;
  if (sx < viewport_.left || sx > viewport_.right || sy < viewport_.top || sy > viewport_.bottom) {
    return;
  }
  const auto c = static_cast<std::uint8_t>(colour);
  const int xs = static_cast<int>(sx), ys = static_cast<int>(sy);
  if (raster_.at(xs, ys) == c) return;

  // Each run is widened to its full extent and coloured as soon as it is found, so no run is
  // found twice and the work list never holds more runs than the viewport can contain. A run
  // remembers the run it was found from: that stretch of the row it came from is already
  // coloured and is not looked at again.
  auto claimRun = [&](int x, int y, int dir, int parentLeft, int parentRight) {
    std::uint8_t* row = &raster_.pixels[static_cast<std::size_t>(y * Raster::width)];
    int l = x, r = x;
    while (l > viewport_.left && row[l - 1] != c) --l;
    // Most runs end within a few pixels; a long one, the whole width of a cleared screen, is
    // looked through for its end at once.
    const int near = std::min<int>(viewport_.right, x + longRun);
    while (r < near && row[r + 1] != c) ++r;
    if (r == near && r < viewport_.right) {
      const void* end = std::memchr(row + r + 1, c, static_cast<std::size_t>(viewport_.right - r));
      r = end != nullptr ? static_cast<int>(static_cast<const std::uint8_t*>(end) - row) - 1
                         : viewport_.right;
    }
    if (r - l >= longRun) {
      std::memset(row + l, c, static_cast<std::size_t>(r - l + 1));
    } else {
      fillShort(row + l, r - l + 1, c);
    }
    spans_.push_back(Span{static_cast<std::int16_t>(y), static_cast<std::int16_t>(l),
                          static_cast<std::int16_t>(r), static_cast<std::int16_t>(dir),
                          static_cast<std::int16_t>(parentLeft),
                          static_cast<std::int16_t>(parentRight)});
    return r;
  };
  // Claims every run of row ny that touches columns from..to.
  auto scan = [&](const Span& span, int ny, int from, int to) {
    const std::uint8_t* row = &raster_.pixels[static_cast<std::size_t>(ny * Raster::width)];
    for (int x = from; x <= to; ++x) {
      if (row[x] != c) x = claimRun(x, ny, ny - span.y, span.left, span.right);
    }
  };
  spans_.clear();
  claimRun(xs, ys, 0, 0, -1);
  while (!spans_.empty()) {
    const Span span = spans_.back();
    spans_.pop_back();
    for (int ny = span.y - 1; ny <= span.y + 1; ny += 2) {
      if (ny < viewport_.top || ny > viewport_.bottom) continue;
      if (span.dir != 0 && ny == span.y - span.dir) {
        scan(span, ny, span.left, std::min<int>(span.right, span.parentLeft - 1));
        scan(span, ny, std::max<int>(span.left, span.parentRight + 1), span.right);
      } else {
        scan(span, ny, span.left, span.right);
      }
    }
  }
}

}  // namespace pendulums

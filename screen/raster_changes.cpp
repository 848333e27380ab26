/*
 * Finds where two rasters differ and copies just those places from one to the other. changedRects
 * makes at most one rectangle per band, with rowChange widening the band's column bounds row by
 * row; copyRects then takes that list together with its count.
 */
#include "screen/raster_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pendulums {

namespace {

// Where the first change in a row is, and its last, 8 pixels at a time.
bool rowChange(const std::uint8_t* now, const std::uint8_t* before, int& first, int& last) {
  static_assert(Raster::width % 8 == 0);
  int x = 0;
  for (; x < Raster::width; x += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, now + x, 8);
    std::memcpy(&b, before + x, 8);
    if (a != b) break;
  }
  if (x == Raster::width) return false;
  // The scan from the right stops at block x at the latest, which is known to differ, so the two
  // byte loops below always meet a difference and need no bounds test.
  int y = Raster::width - 8;
  for (; y > x; y -= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, now + y, 8);
    std::memcpy(&b, before + y, 8);
    if (a != b) break;
  }
  while (now[x] == before[x]) ++x;
  int end = y + 7;
  while (now[end] == before[end]) --end;
  // Widens what earlier rows of the band found; an equal row has returned before this and leaves
  // both bounds alone.
  first = std::min(first, x);
  last = std::max(last, end);
  return true;
}

}  // namespace

int changedRects(const Raster& now, const Raster& before, ChangedRects& out) {
  int count = 0;
  for (int band = 0; band < changeBands; ++band) {
    const int top = band * changeBandRows;
    const int bottom = std::min(Raster::height, top + changeBandRows);
    int first = Raster::width, last = -1, firstRow = -1, lastRow = -1;
    for (int y = top; y < bottom; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * Raster::width;
      if (rowChange(now.pixels.data() + at, before.pixels.data() + at, first, last)) {
        if (firstRow < 0) firstRow = y;
        lastRow = y;
      }
    }
    if (firstRow >= 0) {
      // Changes at column 100 of row 3 and column 130 of row 9 give {100, 3, 31, 7}. Entries from
      // count on keep their old contents.
      out[static_cast<std::size_t>(count++)] =
          Rect{first, firstRow, last - first + 1, lastRow - firstRow + 1};
    }
  }
  return count;
}

void copyRects(const Raster& from, const ChangedRects& changed, int count, Raster& to) {
  for (int i = 0; i < count; ++i) {
    const Rect& r = changed[static_cast<std::size_t>(i)];
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::size_t at =
          static_cast<std::size_t>(y) * Raster::width + static_cast<std::size_t>(r.x);
      std::memcpy(to.pixels.data() + at, from.pixels.data() + at, static_cast<std::size_t>(r.w));
    }
  }
}

}  // namespace pendulums

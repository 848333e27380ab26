#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/raster.h"
#include "screen/raster_changes.h"

namespace pendulums {

// The whole multiples stop at this side, about 60 MB of texture for the accelerated path: beyond
// it the linear step enlarges a little instead, which a screen that large hides.
inline constexpr int upscaleSideLimit = 4096;

// The picture as the accelerated path draws it, computed on the processor: the raster enlarged
// by whole multiples (nearest neighbour), then scaled linearly to the letterbox area with the
// texture filter's rule (texel centres, clamped at the edges). Each output pixel of that depends
// on at most two raster columns and two raster rows, so the weights are worked out once per area
// and only the changed part of the raster need be scaled again.
class SoftwareScaler {
 public:
  // The area's size and the side the enlargement is capped at. Allocates: only when the area
  // changes size, never for a refresh of the same window.
  void setArea(int width, int height, int maxSide);
  int areaWidth() const { return static_cast<int>(columns_.size()); }
  int areaHeight() const { return static_cast<int>(rows_.size()); }

  // The sixteen colours as the output's 32-bit pixels: four 8-bit channels, in whatever order
  // the output keeps them, each blended on its own.
  void setPalette(const std::array<std::uint32_t, 16>& pixels) { palette_ = pixels; }

  // Writes the part of the area that depends on the raster's `changed` pixels into `out`, the
  // area's top-left pixel with rows `pitch` pixels apart; returns that part (empty for none).
  Rect scale(const Raster& raster, const Rect& changed, std::uint32_t* out, int pitch);
  Rect scaleAll(const Raster& raster, std::uint32_t* out, int pitch) {
    return scale(raster, Rect{0, 0, Raster::width, Raster::height}, out, pitch);
  }

 private:
  // One output column's (or row's) two raster columns and the second's weight out of 256.
  struct Tap {
    std::uint16_t first = 0, second = 0, weight = 0;
  };
  static void makeTaps(int outputs, int side, int multiple, std::vector<Tap>& taps,
                       std::vector<int>& firstUse, std::vector<int>& lastUse);
  const std::uint32_t* scaledRow(const Raster& raster, int row, int x0, int x1);

  std::vector<Tap> columns_, rows_;
  // For each raster column (row), the first and last output column (row) that reads it.
  std::vector<int> firstColumnUse_, lastColumnUse_, firstRowUse_, lastRowUse_;
  std::array<std::uint32_t, 16> palette_{};
  // Two raster rows scaled across, the rows they hold: the output's rows read raster rows in
  // order, so each is scaled across once per call.
  std::array<std::vector<std::uint32_t>, 2> line_;
  std::array<int, 2> lineRow_{-1, -1};
};

}  // namespace pendulums

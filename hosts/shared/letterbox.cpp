/*
 * Fits the picture into an output, maps output points back to raster pixels, and sizes the
 * enlarged copy. The rectangle from letterbox is what the other two take as their area.
 */
#include "hosts/shared/letterbox.h"

#include <algorithm>
#include <cmath>

#include "screen/raster.h"

namespace pendulums {

PixelRect letterbox(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  const long long ow = outputWidth, oh = outputHeight;
  PixelRect r;
  // Compares the shapes without dividing, in long long so the products cannot overflow. 1920 x
  // 1080 gives 5760 > 4320: full height, width 1440, and 240 left on each side.
  if (ow * 3 > oh * 4) {
    r.h = outputHeight;
    r.w = static_cast<int>((oh * 4 + 1) / 3);
  } else {
    r.w = outputWidth;
    r.h = static_cast<int>((ow * 3 + 2) / 4);
  }
  r.w = std::min(r.w, outputWidth);
  r.h = std::min(r.h, outputHeight);
  r.x = (outputWidth - r.w) / 2;
  r.y = (outputHeight - r.h) / 2;
  return r;
}

RasterPoint rasterPointAt(const PixelRect& area, double x, double y) {
  if (area.w <= 0 || area.h <= 0 || !(x == x) || !(y == y)) return {};
  // Kept on the raster before it becomes an int, so that no point converts out of range.
  auto pixel = [](double at, int start, int size, int pixels) {
    const double p = std::floor((at - start) * pixels / size);
    return static_cast<int>(std::clamp(p, 0.0, pixels - 1.0));
  };
  RasterPoint r;
  r.x = pixel(x, area.x, area.w, Raster::width);
  r.y = pixel(y, area.y, area.h, Raster::height);
  r.onPicture = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
  return r;
}

UpscaleSize upscaleFor(const PixelRect& area, int maxSide) {
  auto multiple = [maxSide](int want, int side) {
    // Rounds up: a width of 1000 over 640 gives 2, a copy 1280 wide, unless maxSide allows less.
    int m = std::max(1, (want + side - 1) / side);
    return std::max(1, std::min(m, maxSide / side));
  };
  return UpscaleSize{Raster::width * multiple(area.w, Raster::width),
                     Raster::height * multiple(area.h, Raster::height)};
}

}  // namespace pendulums

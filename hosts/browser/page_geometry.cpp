// The picture's geometry, asked of the program rather than written again in JavaScript: the
// raster's size, the letterbox and the raster pixel under a point of it, as the window has them,
// and the enlargement by whole pixels with its cap.

#include <cstdint>

#include "hosts/browser/page_exports.h"
#include "hosts/shared/letterbox.h"
#include "hosts/shared/software_scaler.h"
#include "screen/raster.h"

namespace pendulums {
namespace {

// Each answer of more than one number is written here and read by the page at once.
std::int32_t numbers[4];

}  // namespace
}  // namespace pendulums

PENDULUMS_EXPORT("pendulums_raster_width") int pendulumsRasterWidth() {
  return pendulums::Raster::width;
}

PENDULUMS_EXPORT("pendulums_raster_height") int pendulumsRasterHeight() {
  return pendulums::Raster::height;
}

// The picture's place in an output of width x height: x, y, w, h, four 32-bit numbers.
PENDULUMS_EXPORT("pendulums_letterbox")
const std::int32_t* pendulumsLetterbox(int width, int height) {
  const pendulums::PixelRect r = pendulums::letterbox(width, height);
  pendulums::numbers[0] = r.x;
  pendulums::numbers[1] = r.y;
  pendulums::numbers[2] = r.w;
  pendulums::numbers[3] = r.h;
  return pendulums::numbers;
}

// The raster pixel under point (x, y) of an output of width x height, the picture letterboxed in
// it as the window's is: x, y, and 1 when the point is on the picture, else 0.
PENDULUMS_EXPORT("pendulums_raster_point")
const std::int32_t* pendulumsRasterPoint(int width, int height, double x, double y) {
  const pendulums::RasterPoint p =
      pendulums::rasterPointAt(pendulums::letterbox(width, height), x, y);
  pendulums::numbers[0] = p.x;
  pendulums::numbers[1] = p.y;
  pendulums::numbers[2] = p.onPicture ? 1 : 0;
  return pendulums::numbers;
}

// The raster enlarged by whole pixels for an area of width x height, as the window enlarges it
// before its linear step: w and h.
PENDULUMS_EXPORT("pendulums_upscale") const std::int32_t* pendulumsUpscale(int width, int height) {
  const pendulums::UpscaleSize s =
      pendulums::upscaleFor(pendulums::PixelRect{0, 0, width, height}, pendulums::upscaleSideLimit);
  pendulums::numbers[0] = s.w;
  pendulums::numbers[1] = s.h;
  return pendulums::numbers;
}

// The most either side of that enlargement may be.
PENDULUMS_EXPORT("pendulums_upscale_side_limit") int pendulumsUpscaleSideLimit() {
  return pendulums::upscaleSideLimit;
}

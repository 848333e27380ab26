#pragma once

namespace pendulums {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The largest 4:3 area that fits the output, centred; the rest is the black border.
PixelRect letterbox(int outputWidth, int outputHeight);

// The raster pixel under a point of the same output, in its units, and whether the point lies on
// the picture at all (the border does not); off it, the nearest pixel of the picture's edge.
struct RasterPoint {
  int x = 0, y = 0;
  bool onPicture = false;
};
RasterPoint rasterPointAt(const PixelRect& area, double x, double y);

// The size of the nearest-neighbour copy of the raster: whole multiples of 640 and 350, each the
// least that covers the area, so that the final linear step only ever shrinks. Each multiple is
// capped so that the copy fits `maxSide` (and is never below 1).
struct UpscaleSize {
  int w = 0, h = 0;
};
UpscaleSize upscaleFor(const PixelRect& area, int maxSide);

}  // namespace pendulums
